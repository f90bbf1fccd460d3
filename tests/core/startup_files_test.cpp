// What the start-up leaves in the data root and in its texts: the render
// plug-in swap, the product name file, the version texts, the factory reset
// at a start with the power button held, the registry set-ups.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/startup.h"
#include "platform/os/files.h"
#include "platform/os/registry.h"
#include "remote/common_commands.h"
#include "remote/version_banner.h"
#include "support/engine_harness.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
namespace reg = plat::registry;

// Gives the options for a harness whose start-up has not run, so a test can first place files or
// set a volume fault and then call Start() itself, or call one start-up function alone. The power
// button state goes in here because the harness takes its options at construction.
EngineOptions NotStarted(bool power_button_held = false) {
  EngineOptions o;
  o.start = false;
  o.power_button_held = power_button_held;
  return o;
}

TEST(StartupFiles, RenderPluginIsSwappedByRenamingOnly) {
  EngineHarness engine(NotStarted());
  engine.root().Write("flashdisk/System/xrrendererddraw.dll", "new plug-in");
  engine.root().Write("flashdisk/System/xamlrenderplugin.dll", "old plug-in");
  engine.Start();
  EXPECT_FALSE(engine.root().Exists("flashdisk/System/xrrendererddraw.dll"));
  EXPECT_EQ(engine.root().Read("flashdisk/System/xamlrenderplugin.dll"), "new plug-in");
  EXPECT_EQ(engine.root().Read("flashdisk/System/xamlrenderpluginEx.dll"), "old plug-in");
  // Nothing named by a file of the data root is started.
  for (const auto& p : plat::ProcessLog()) EXPECT_EQ(p.path, u"\\FlashDisk\\watchdog.exe");
}

TEST(StartupFiles, WithoutThePluginMarkerNothingIsRenamed) {
  EngineHarness engine(NotStarted());
  // Only the plug-in under its normal name is present. With no xrrendererddraw.dll to take its
  // place, moving it away would leave the system without a plug-in, so it has to stay.
  engine.root().Write("flashdisk/System/xamlrenderplugin.dll", "old plug-in");
  engine.Start();
  EXPECT_EQ(engine.root().Read("flashdisk/System/xamlrenderplugin.dll"), "old plug-in");
  EXPECT_FALSE(engine.root().Exists("flashdisk/System/xamlrenderpluginEx.dll"));
}

TEST(StartupFiles, ProductNameFileIsCreatedAndTheBannerNamesTheModel) {
  // Both passes run the full start-up, because the options keep their default start. Model 710
  // sets ModelFlag to 1, and 810 leaves it at 0.
  for (int model : {810, 710}) {
    EngineOptions o;
    o.model = model;
    EngineHarness engine(o);
    EXPECT_TRUE(engine.root().Exists("flashdisk/name.dat"));
    EXPECT_STREQ(MakerNameText, "VELQOR");
    EXPECT_STREQ(ModelNameText, model == 710 ? "QAR710" : "QAR810");
    EXPECT_STREQ(ProductBannerText, model == 710 ? "VELQOR QAR710 version:" : "VELQOR QAR810 version:");
    EXPECT_EQ(ModelFlag, model == 710 ? 1u : 0u);
  }
}

TEST(StartupFiles, UnwritableProductNameKeepsTheBuiltInTexts) {
  EngineHarness engine(NotStarted());
  plat::VolumeFault fault;
  fault.fail_creates = true;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  // Called directly, without the rest of the start-up, so the texts checked below are the ones
  // this call leaves when no file can be created on the flash disk. The built-in banner ends in
  // "version " with a space, while the banner of a normal start ends in "version:".
  LoadProductName();
  plat::ClearVolumeFaults();
  EXPECT_STREQ(MakerNameText, "VELQOR");
  EXPECT_STREQ(ModelNameText, "QAR810");
  EXPECT_STREQ(ProductBannerText, "VELQOR QAR810 version ");
}

TEST(StartupFiles, FirmwareVersionCarriesItsSuffixes) {
  struct Row {
    uint8_t production;
    const char* suffix;
    const char* text;
  };
  // The four rows are all combinations of the production flag and the suffix. When both are
  // present, TST_PROD comes first.
  const Row rows[] = {
      {0, "", " 2.10(HW2.4)"},
      {1, "", " 2.10(HW2.4) TST_PROD"},
      {0, "_FTP_Flash", " 2.10(HW2.4)_FTP_Flash"},
      {1, "_FTP_Flash", " 2.10(HW2.4) TST_PROD_FTP_Flash"},
  };
  for (const Row& r : rows) {
    ProductionTestFlag = r.production;
    std::strcpy(VersionSuffixText, r.suffix);
    char text[80];
    const int n = FormatFirmwareVersion(text);
    EXPECT_STREQ(text, r.text);
    // The result is the text length without the terminating zero: 12 for the first row, 12 + 9 =
    // 21 with " TST_PROD", and 31 when "_FTP_Flash" is added as well.
    EXPECT_EQ(n, static_cast<int>(std::strlen(r.text)));
  }
  // This test has no harness and writes the globals directly, so it clears them again to keep its
  // last row out of later tests in the same process.
  ProductionTestFlag = 0;
  VersionSuffixText[0] = '\0';
}

// The version banner is built once the settings are in: a production-test
// unit started with the power button held (a factory reset) carries both
// suffixes, whole, and the identification reply gives it.
TEST(StartupFiles, TheVersionBannerCarriesTheSuffixesOfTheStart) {
  EngineHarness engine(NotStarted(/*power_button_held=*/true));
  // The marker file is empty: its presence alone makes this a production-test unit.
  engine.root().Write("usbhd/prodqar810", "");
  engine.Start();
  EXPECT_EQ(ProductionTestFlag, 1);
  EXPECT_EQ(FactoryResetDone, 1);
  EXPECT_STREQ(VersionBanner, "VELQOR QAR810 version: 2.10(HW2.4) TST_PROD_FTP_Flash");
  char ident[200];
  FormatIdentification(ident, sizeof ident);
  EXPECT_EQ(std::string(ident), std::string(VersionBanner) + " (N:12345)");
}

// The factory reset keeps the user's setup file as it was: the copy on the
// SD card holds the bytes of "qar810.cnf", not the block that was never
// loaded, and the language of the preferences survives.
TEST(StartupFactoryReset, KeepsTheUsersSetupAndLanguage) {
  EngineHarness engine(NotStarted(/*power_button_held=*/true));
  std::string setup(34008, '\0');
  // The bytes run 3, 10, 17 and so on, reaching 255 at index 36 and wrapping to 6 at index 37. A
  // zeroed, shifted or default block therefore cannot pass for the user's setup, and the first
  // byte, 3, differs from the 50 expected in the factory setup.
  for (size_t i = 0; i < setup.size(); i++) setup[i] = static_cast<char>(i * 7 + 3);
  engine.root().Write("flashdisk/qar810.cnf", setup);
  // Only the language is set in this image. Its brightness byte at 0x2a stays 0, so the 31
  // expected after the start must come from the reset and not from this file.
  std::string prefs(1920, '\0');
  prefs[0] = 2;  // German
  engine.root().Write("flashdisk/qar810.bbb", prefs);
  engine.root().Write("sdcard/SETUP_ERROR.cnf", "an older copy");
  engine.Start();

  EXPECT_EQ(engine.root().Read("sdcard/SETUP_ERROR.cnf"), setup);
  EXPECT_FALSE(engine.root().Exists("sdcard/SETUP_ERROR.tmp"));
  EXPECT_EQ(Prefs.Language, 2);
  EXPECT_EQ(Prefs.Brightness, 31);
  EXPECT_EQ(FactoryResetDone, 1);
  EXPECT_STREQ(VersionSuffixText, "_FTP_Flash");
  // The factory setup and the cleared preferences replaced the files.
  const std::string saved_setup = engine.root().Read("flashdisk/qar810.cnf");
  // Stops the test on a short or missing file, so the index below stays inside the string. The
  // preferences size is checked the same way before offset 0x2a is read.
  ASSERT_EQ(saved_setup.size(), 34008u);
  EXPECT_NE(saved_setup, setup);
  EXPECT_EQ(saved_setup[0], 50);  // the layout version
  const std::string saved_prefs = engine.root().Read("flashdisk/qar810.bbb");
  ASSERT_EQ(saved_prefs.size(), 1920u);
  EXPECT_EQ(saved_prefs[0], 2);      // the language survived
  EXPECT_EQ(saved_prefs[0x2a], 31);  // the brightness
}

TEST(StartupFiles, APlainStartLoadsTheSetupAndPreferences) {
  EngineHarness engine(NotStarted());
  std::string prefs(1920, '\0');
  prefs[0] = 4;      // Italian
  // 17 differs from the 31 that a factory reset leaves, so the check below tells loaded
  // preferences from cleared ones.
  prefs[0x2a] = 17;  // brightness
  engine.root().Write("flashdisk/qar810.bbb", prefs);
  engine.Start();
  EXPECT_EQ(Prefs.Language, 4);
  EXPECT_EQ(Prefs.Brightness, 17);
  EXPECT_EQ(FactoryResetDone, 0);
  EXPECT_FALSE(engine.root().Exists("sdcard/SETUP_ERROR.cnf"));
}

// With no qar810.cnf there is nothing to copy, and the reset must not delete or empty the copy
// from an earlier one. The test writes no preferences either, so the language to keep is 0.
TEST(StartupFactoryReset, WithoutASetupFileAnOlderCopyStays) {
  EngineHarness engine(NotStarted(/*power_button_held=*/true));
  engine.root().Write("sdcard/SETUP_ERROR.cnf", "an older copy");
  engine.Start();
  EXPECT_EQ(engine.root().Read("sdcard/SETUP_ERROR.cnf"), "an older copy");
  EXPECT_EQ(Prefs.Language, 0);
}

TEST(StartupFactoryReset, AFullSdCardLeavesNoHalfCopy) {
  EngineHarness engine(NotStarted(/*power_button_held=*/true));
  engine.root().Write("flashdisk/qar810.cnf", std::string(34008, 'x'));
  engine.root().Write("sdcard/SETUP_ERROR.cnf", "an older copy");
  plat::VolumeFault fault;
  // The setup is 34008 bytes, so the card fills up after 1000 of them, in the middle of the copy.
  // The older copy must survive and the partial temporary file must be gone.
  fault.full_after_bytes = 1000;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  engine.Start();
  plat::ClearVolumeFaults();
  EXPECT_EQ(engine.root().Read("sdcard/SETUP_ERROR.cnf"), "an older copy");
  EXPECT_FALSE(engine.root().Exists("sdcard/SETUP_ERROR.tmp"));
}

TEST(StartupFiles, FtpTemporaryFileIsHidden) {
  EngineHarness engine(NotStarted());
  engine.root().Write("sdcard/ftpd.tmp", "x");
  engine.Start();
  // The file written as sdcard/ftpd.tmp is seen by the platform calls under \SD card. Other
  // attribute bits may be set too, so only the hidden bit is tested.
  EXPECT_NE(plat::GetFileAttributes(std::string_view("\\SD card\\ftpd.tmp")) & plat::kAttrHidden, 0u);
}

TEST(StartupRegistry, WebServerRootsNeedTheirKey) {
  EngineHarness engine(NotStarted());
  // The OS image holds the key; without it nothing is written.
  EXPECT_TRUE(reg::KeyExists(reg::Root::LocalMachine, "Comm\\HTTPD\\VROOTS"));
  EXPECT_EQ(reg::DeleteKey(reg::Root::LocalMachine, "Comm\\HTTPD\\VROOTS"), 0);
  EXPECT_EQ(SetupHttpdVroots(), 1);
  EXPECT_FALSE(reg::KeyExists(reg::Root::LocalMachine, "Comm\\HTTPD\\VROOTS\\/"));

  // The parent key is created again but empty, so every value read below was written by the second
  // SetupHttpdVroots() call.
  EXPECT_EQ(reg::CreateKey(reg::Root::LocalMachine, "Comm\\HTTPD\\VROOTS"), 0);
  EXPECT_EQ(SetupHttpdVroots(), 0);
  std::u16string s;
  // Starts at a value that is never expected, so a read that leaves it untouched fails the
  // comparison.
  uint32_t d = 7;
  const auto lm = reg::Root::LocalMachine;
  EXPECT_EQ(reg::GetString(lm, "Comm\\HTTPD\\VROOTS", "Default", &s), 0);
  EXPECT_EQ(s, u"\\FlashDisk\\www\\index.html");
  // The backslash separates keys, while the forward slash belongs to the key's name: "/",
  // "/FileSystem" and "/WebService" are three sibling keys under VROOTS.
  EXPECT_EQ(reg::GetString(lm, "Comm\\HTTPD\\VROOTS\\/", "Default", &s), 0);
  EXPECT_EQ(s, u"$REDIRECT");
  EXPECT_EQ(reg::GetString(lm, "Comm\\HTTPD\\VROOTS\\/", "Redirect", &s), 0);
  EXPECT_EQ(s, u"\\WebService\\index.html");
  EXPECT_EQ(reg::GetDword(lm, "Comm\\HTTPD\\VROOTS\\/", "a", &d), 0);
  EXPECT_EQ(d, 1u);
  EXPECT_EQ(reg::GetString(lm, "Comm\\HTTPD\\VROOTS\\/FileSystem", "Default", &s), 0);
  EXPECT_EQ(s, u"\\SD Card\\");
  EXPECT_EQ(reg::GetString(lm, "Comm\\HTTPD\\VROOTS\\/WebService", "UserList", &s), 0);
  EXPECT_EQ(s, u"ADMIN");
}

TEST(StartupRegistry, TaskbarAutoHidesAndIsNotOnTop) {
  EngineHarness engine(NotStarted());
  EXPECT_EQ(reg::DeleteKey(reg::Root::LocalMachine, "SOFTWARE\\Microsoft\\Shell"), 0);
  // Without the Shell key the set-up must report failure. Only a non-zero result is required, not
  // a particular code.
  EXPECT_NE(SetupTaskbar(), 0);
  EXPECT_EQ(reg::CreateKey(reg::Root::LocalMachine, "SOFTWARE\\Microsoft\\Shell"), 0);
  EXPECT_EQ(SetupTaskbar(), 0);
  uint32_t d = 7;
  EXPECT_EQ(reg::GetDword(reg::Root::LocalMachine, "SOFTWARE\\Microsoft\\Shell\\AutoHide", "Default", &d), 0);
  EXPECT_EQ(d, 1u);
  EXPECT_EQ(reg::GetDword(reg::Root::LocalMachine, "SOFTWARE\\Microsoft\\Shell\\OnTop", "Default", &d), 0);
  EXPECT_EQ(d, 0u);
}

}  // namespace
