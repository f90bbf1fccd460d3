// The version window as the configuration page opens it (window 8): the
// versions of the program, the FPGA design and the board; the update from
// the USB disk refused without a disk or a package, asked for with the name
// of the first package, installed on the background thread behind a wait
// notice without a key, and its outcome shown. An update that cannot be
// queued does not leave the wait notice behind.
#include <gtest/gtest.h>
#include <string>

#include "acquisition/fpga.h"
#include "core/lang_text.h"
#include "core/startup.h"
#include "platform/os/files.h"
#include "platform/xaml/grid.h"
#include "recording/update_package.h"
#include "support/system_window_fixture.h"
#include "support/update_package_builder.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/message_exchange.h"
#include "ui/system/system_pages.h"

namespace {

using qar_test::UiDriver;

class VersionWindow : public qar_test::SystemWindowTest {
 protected:
  void SetUp() override {
    SystemWindowTest::SetUp();
    ResetVersionWindowState();
    UpdateFailed = 0;
  }
  void TearDown() override {
    ResetVersionWindowState();
    InfoWindowClosable = 0;
    SystemWindowTest::TearDown();
  }
  void OpenVersion() { ASSERT_NE(Open(kWndVersion, 0), nullptr); }
  std::string VersionLine(size_t child) {
    return plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>("grdVersion")->Children().At(child)));
  }
  void PlugUsb() { ASSERT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true)); }
  void Offer(const std::string& name, const std::string& package) { root_.Write("usbhd/" + name, package); }
  static std::string GoodPackage() { return qar_test::BuildPackage({{"police.bin", "new font"}}); }
  // The update key pressed (the calls it posted stay queued).
  void PressUpdate() {
    ASSERT_TRUE(Tap(In<Button>("btngrdVersion_2").get()));
    Advance(5);
  }
  void CloseInfo() {
    ASSERT_TRUE(Tap(Find<Button>(Top(), "btnInfoExit").get()));
    Advance(10);
  }
  bool InfoKeyShown() { return UiDriver::Visible(Find<Button>(Top(), "btnInfoExit").get()); }
  // The background thread's pass: the queued calls run, then their hand-back.
  void RunBackground() {
    RunBackgroundCalls();
    Advance(5);
  }
};

TEST_F(VersionWindow, ItShowsTheProgramDesignAndBoardVersions) {
  FpgaVersion = 0x52;
  BoardRevision = 0;
  OpenVersion();
  char firmware[80] = {};
  FormatFirmwareVersion(firmware);
  EXPECT_EQ(VersionLine(0), std::string("Version:") + firmware + "\nXil : 0x52 A");
  EXPECT_EQ(VersionLine(1), "Modification version");
  RemoveTopWindow();
  BoardRevision = 1;
  SetCurrentLanguage(kLangEnglish);
  OpenVersion();
  EXPECT_EQ(VersionLine(0).substr(VersionLine(0).find('\n')), "\nXil : 0x52 B");
  EXPECT_EQ(VersionLine(1), "Software update");
  // The exit key closes it.
  TapIn("btngrdVersion_3");
  Advance(10);
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(VersionWindow, WithoutADiskOrAPackageTheUpdateIsRefused) {
  OpenVersion();
  PressUpdate();
  EXPECT_EQ(InfoShown(), "Pas de disque ou de cl\xE9 USB ");
  EXPECT_TRUE(InfoKeyShown());
  CloseInfo();
  Advance(10);
  PlugUsb();
  Offer("Version_other.bin", GoodPackage());  // not the package's name
  PressUpdate();
  EXPECT_EQ(InfoShown(), "Fichier release absent ou corrompu");
  EXPECT_TRUE(InfoKeyShown());
  EXPECT_EQ(PendingBackgroundCalls(), 0);
}

TEST_F(VersionWindow, YesInstallsBehindAWaitNoticeAndAsksForARestart) {
  PlugUsb();
  Offer("VersionQAR810_710_3.02.bin", GoodPackage());
  Offer("VersionQAR810_710_3.03.bin", GoodPackage());
  OpenVersion();
  PressUpdate();
  EXPECT_EQ(Question(),
            "R\xE9"
            "cup\xE9"
            "ration fichier VersionQAR810_710_3.02.bin");
  Answer(true);
  // The wait notice alone over the version window, without its key, disabled.
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndVersion, kWndInfo}));
  EXPECT_EQ(InfoShown(), "Attendez svp . . .");
  EXPECT_FALSE(InfoKeyShown());
  EXPECT_FALSE(Top()->GetIsEnabled());
  ASSERT_EQ(PendingBackgroundCalls(), 1);
  EXPECT_EQ(PendingBackgroundCallAt(0), DeferredRunUpdate);
  RunBackground();
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "new font");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndVersion, kWndInfo}));
  EXPECT_EQ(InfoShown(), "Relancer l'enregistreur");
  EXPECT_TRUE(InfoKeyShown());
  CloseInfo();
  Advance(10);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndVersion});
}

TEST_F(VersionWindow, APackageThatFailsItsCheckIsReported) {
  PlugUsb();
  root_.Write("flashdisk/police.bin", "old font");
  Offer("VersionQAR810_710_3.02.bin", qar_test::BuildPackage({{"police.bin", "new font"}}, "\r\n", 1));
  OpenVersion();
  PressUpdate();
  Answer(true);
  RunBackground();
  EXPECT_EQ(UpdateFailed, 1);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndVersion, kWndInfo}));
  EXPECT_EQ(InfoShown(), "Fichier release absent ou corrompu");
}

TEST_F(VersionWindow, NoChangesNothing) {
  PlugUsb();
  Offer("VersionQAR810_710_3.02.bin", GoodPackage());
  const std::string font = root_.Read("flashdisk/police.bin");
  OpenVersion();
  PressUpdate();
  Answer(false);
  Advance(10);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndVersion});
  EXPECT_EQ(PendingBackgroundCalls(), 0);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), font);
}

TEST_F(VersionWindow, AnUpdateThatCannotBeQueuedLeavesNoWaitNotice) {
  PlugUsb();
  Offer("VersionQAR810_710_3.02.bin", GoodPackage());
  OpenVersion();
  PressUpdate();
  // The queue full with other calls for as long as the post waits.
  for (int i = 0; i < kCallQueueSlots; i++) PostBackgroundCall(CommitConfig);
  Answer(true);
  EXPECT_EQ(DroppedBackgroundCalls(), 1u);
  ResetCallQueueState();
  Advance(10);
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndVersion, kWndInfo}));
  EXPECT_EQ(InfoShown(), "Fichier release absent ou corrompu");
  EXPECT_TRUE(InfoKeyShown());
}

}  // namespace

namespace {

TEST_F(VersionWindow, TheWindowIsDrawnWithItsTextsAndKeys) {
  FpgaVersion = 0x52;
  BoardRevision = 0;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenVersion();
    SavePicture(std::string("ui_wnd_version") + (lang == kLangFrench ? "_fr" : "_en"));
    EXPECT_TRUE(UiDriver::Visible(In<Button>("btngrdVersion_2").get()));
    RemoveTopWindow();
  }
}

}  // namespace
