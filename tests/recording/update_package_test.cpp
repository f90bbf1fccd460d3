// The software update package: a package made by the test's own builder
// (written from the package format, sharing nothing with the reader) is
// unpacked into the application folder; a wrong sum, a name that would leave
// the folder, a length past the package, a failing write, a target that
// cannot be replaced, a move that fails half way and a pipe named as the
// package leave every file as it was and nothing of the package on the flash;
// the trailer and the slack before it are taken where the format puts them.
#include "recording/update_package.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "platform/os/files.h"
#include "recording/storage_volumes.h"
#include "settings/legacy_menu.h"
#include "support/engine_harness.h"
#include "support/peer_process.h"
#include "support/recording_reset.h"
#include "support/temp_root.h"
#include "support/update_package_builder.h"
#include "ui/shell/app_shell.h"

namespace {

using qar_test::BuildPackage;
using qar_test::kToolSumOffset;

class UpdatePackage : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.Write("flashdisk/police.bin", "old font");
    UpdateFailed = 0;
  }
  void Offer(const std::string& package, const std::string& name = "VersionQAR810_710_3.02.bin") {
    root_.Write("usbhd/" + name, package);
  }
  // Every file of the application folder but the package's own copy.
  std::vector<std::pair<std::string, std::string>> AppFiles() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_.Host("flashdisk"))) {
      const std::string rel = std::filesystem::relative(e.path(), root_.Host("flashdisk")).string();
      if (e.is_regular_file() && rel.rfind("VersionQAR", 0) != 0)
        files.emplace_back(rel, root_.Read("flashdisk/" + rel));
    }
    std::sort(files.begin(), files.end());
    return files;
  }
  void ExpectRefusedUntouched() {
    const auto before = AppFiles();
    RunUpdateInstall();
    EXPECT_EQ(UpdateFailed, 1);
    EXPECT_EQ(AppFiles(), before);
    ExpectNothingLeftBehind();
  }
  // Neither the install's folders nor the package's copy stay on the flash.
  void ExpectNothingLeftBehind() {
    EXPECT_FALSE(root_.Exists("flashdisk/UpdateStaging"));
    EXPECT_FALSE(root_.Exists("flashdisk/UpdateBackup"));
    for (const auto& e : std::filesystem::directory_iterator(root_.Host("flashdisk")))
      EXPECT_NE(e.path().filename().string().rfind("VersionQAR", 0), 0u) << e.path();
  }

  qar_test::TempRoot root_{true};
};

TEST_F(UpdatePackage, ABuiltPackageInstallsEveryFileWhole) {
  std::string big(300000, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + 3);
  Offer(BuildPackage({{"empty.txt", ""}, {"qar810.dat", big}, {"police.bin", "new font"}}));
  EXPECT_EQ(InstallUpdatePackage(), 0u);
  EXPECT_EQ(root_.Read("flashdisk/qar810.dat"), big);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "new font");
  EXPECT_TRUE(root_.Exists("flashdisk/empty.txt"));
  EXPECT_EQ(root_.Read("flashdisk/empty.txt"), "");
  // The package's copy on the internal flash and the staging folder are gone;
  // the package stays on the USB disk.
  EXPECT_FALSE(root_.Exists("flashdisk/VersionQAR810_710_3.02.bin"));
  EXPECT_FALSE(root_.Exists("flashdisk/UpdateStaging"));
  EXPECT_TRUE(root_.Exists("usbhd/VersionQAR810_710_3.02.bin"));
  RunUpdateInstall();
  EXPECT_EQ(UpdateFailed, 0);
}

TEST_F(UpdatePackage, AnUnsoundPackageWritesNothing) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"sum one too high", BuildPackage({{"police.bin", "new font"}}, "\r\n", 1)},
      {"traversing name", BuildPackage({{"..\\..\\sdcard\\evil.bin", "x"}, {"police.bin", "new font"}})},
      {"name with a folder", BuildPackage({{"sub\\police.bin", "x"}, {"police.bin", "new font"}})},
      {"forward slash", BuildPackage({{"../police.bin", "x"}, {"police.bin", "new font"}})},
      {"empty name", BuildPackage({{"", "x"}, {"police.bin", "new font"}})},
      {"no trailer", std::string("police.bin\0"
                                 "3\0"
                                 "abc\r\n",
                                 18)},
  };
  for (const auto& [what, package] : cases) {
    SCOPED_TRACE(what);
    Offer(package);
    ExpectRefusedUntouched();
    EXPECT_FALSE(root_.Exists("sdcard/evil.bin"));
    EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font");
    UpdateFailed = 0;
  }
}

TEST_F(UpdatePackage, ALengthPastThePackageIsRefused) {
  // An entry that claims more bytes than the package holds before "CHK=".
  std::string body = std::string("police.bin\0", 11) + "999999" + std::string("\0", 1) + "new font\r\n";
  uint32_t sum = 0;
  for (unsigned char c : body) sum += c;
  Offer(body + "CHK=" + std::to_string(sum + kToolSumOffset));
  ExpectRefusedUntouched();
  // Digits that are no number.
  body = std::string("police.bin\0", 11) + "8x" + std::string("\0", 1) + "new font\r\n";
  sum = 0;
  for (unsigned char c : body) sum += c;
  Offer(body + "CHK=" + std::to_string(sum + kToolSumOffset));
  ExpectRefusedUntouched();
}

TEST_F(UpdatePackage, TheTrailerIsSearchedOnlyInTheLast19Bytes) {
  // "CHK=" plus 16 digits of padding: it begins 20 bytes before the end.
  std::string package = BuildPackage({{"police.bin", "new font"}});
  const size_t at = package.rfind("CHK=");
  std::string far =
      package.substr(0, at) + "CHK=" + std::string(16 - (package.size() - at - 4), '0') + package.substr(at + 4);
  ASSERT_EQ(far.size() - far.rfind("CHK="), 20u);
  Offer(far);
  ExpectRefusedUntouched();
  // 19 bytes before the end (15 digits) is found.
  std::string near =
      package.substr(0, at) + "CHK=" + std::string(15 - (package.size() - at - 4), '0') + package.substr(at + 4);
  Offer(near);
  EXPECT_EQ(InstallUpdatePackage(), 0u);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "new font");
}

TEST_F(UpdatePackage, BytesWithin20OfTheTrailerAreNoEntry) {
  // A tail of 20 bytes that looks like an entry is ignored; the one before is unpacked.
  const std::string tail = std::string(
      "ghost.bin\0"
      "1\0"
      "zzzzzzz",
      20);
  Offer(BuildPackage({{"police.bin", "new font"}}, tail));
  EXPECT_EQ(InstallUpdatePackage(), 0u);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "new font");
  EXPECT_FALSE(root_.Exists("flashdisk/ghost.bin"));
}

TEST_F(UpdatePackage, AFailingWriteReportsFailureAndKeepsTheOldFiles) {
  Offer(BuildPackage({{"qar810.dat", std::string(5000, 'q')}, {"police.bin", "new font"}}));
  // The package's copy on the internal flash fits, the unpacked files do not.
  plat::VolumeFault fault;
  fault.full_after_bytes = root_.Read("usbhd/VersionQAR810_710_3.02.bin").size() + 100;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  RunUpdateInstall();
  plat::ClearVolumeFaults();
  EXPECT_EQ(UpdateFailed, 1);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font");
  EXPECT_FALSE(root_.Exists("flashdisk/qar810.dat"));
  EXPECT_FALSE(root_.Exists("flashdisk/UpdateStaging"));
}

// Packages whose unpacked files cannot all be put in place: each is refused
// before the first file moves, whatever comes first in the package.
TEST_F(UpdatePackage, APackageWithATargetThatCannotBeReplacedChangesNothing) {
  root_.Write("flashdisk/Fonts/readme.txt", "a folder of the application");
  // Entries long enough to be taken (an entry within 20 bytes of the trailer is not).
  const std::string x(40, 'x');
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a target that is a folder", BuildPackage({{"police.bin", "new font"}, {"Fonts", x}})},
      {"a name twice", BuildPackage({{"police.bin", "new font"}, {"police.bin", x}})},
      {"a name twice but for its case", BuildPackage({{"police.bin", "new font"}, {"POLICE.BIN", x}})},
      {"named like the staging folder", BuildPackage({{"police.bin", "new font"}, {"UpdateStaging", x}})},
      {"named like the folder of the old files", BuildPackage({{"police.bin", "new font"}, {"updatebackup", x}})},
      {"named like the package's own copy",
       BuildPackage({{"police.bin", "new font"}, {"VersionQAR810_710_3.02.bin", x}})},
  };
  for (const auto& [what, package] : cases) {
    SCOPED_TRACE(what);
    Offer(package);
    ExpectRefusedUntouched();
    EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font");
    EXPECT_EQ(root_.Read("flashdisk/Fonts/readme.txt"), "a folder of the application");
    UpdateFailed = 0;
  }
}

// A move that fails after others have been made (a target the program holds
// open): the files already moved go back, the old ones are all in place.
TEST_F(UpdatePackage, AMoveThatFailsPutsBackEveryFileAlreadyMoved) {
  root_.Write("flashdisk/qar810.dat", "old data");
  Offer(BuildPackage({{"new.txt", "a new file"}, {"police.bin", "new font"}, {"qar810.dat", "new data"}}));
  const plat::FileHandle held = plat::OpenFile(std::string_view("\\FlashDisk\\qar810.dat"), plat::OpenMode::ReadShared);
  ASSERT_NE(held, plat::kInvalidFile);
  ExpectRefusedUntouched();
  EXPECT_TRUE(plat::CloseFile(held));
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font");
  EXPECT_EQ(root_.Read("flashdisk/qar810.dat"), "old data");
  EXPECT_FALSE(root_.Exists("flashdisk/new.txt"));
  // Once the file is free the same package installs.
  UpdateFailed = 0;
  RunUpdateInstall();
  EXPECT_EQ(UpdateFailed, 0);
  EXPECT_EQ(root_.Read("flashdisk/qar810.dat"), "new data");
  EXPECT_EQ(root_.Read("flashdisk/new.txt"), "a new file");
  ExpectNothingLeftBehind();
}

// A pipe named as the package is refused at once (reading it would wait for
// a writer that never comes).
TEST_F(UpdatePackage, APipeNamedAsThePackageIsRefusedAtOnce) {
  const std::string pipe = root_.Host("usbhd/VersionQAR810_710_3.02.bin");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  std::thread install([&] {
    RunUpdateInstall();
    done = true;
  });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const bool ended = done;
  // Let a stuck install go: writers open and close the pipe until it ends.
  while (!done) {
    const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  install.join();
  EXPECT_TRUE(ended);
  EXPECT_EQ(UpdateFailed, 1);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font");
  ExpectNothingLeftBehind();
}

// An install cut by a kill (a child process installing the package, killed
// in place of its first, second, ... change of the flash: while the package
// is copied, while the files are staged, between the moves, while the
// leftovers go), then a start: the application folder holds all the old
// files or all the new ones, never a mix, and nothing of the install stays.
TEST_F(UpdatePackage, AnInstallCutByAKillIsEndedAtTheNextStart) {
  // Eight files, five of them replacing old ones; the first one long enough
  // for the package's copy to take several writes.
  constexpr int kFiles = 8, kReplaced = 5;
  std::vector<qar_test::PackageItem> items;
  std::vector<std::pair<std::string, std::string>> old_files, new_files;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "file" + std::to_string(i) + ".bin";
    items.push_back({name, std::string(i == 0 ? 150000 : 4096, static_cast<char>('a' + i)) + "new " + name});
    new_files.emplace_back(name, items.back().data);
    if (i < kReplaced) old_files.emplace_back(name, "old " + name);
  }
  new_files.emplace_back("police.bin", "old font");
  old_files.emplace_back("police.bin", "old font");
  std::sort(old_files.begin(), old_files.end());
  std::sort(new_files.begin(), new_files.end());
  const std::string package = BuildPackage(items);
  const std::string log = root_.Host("child.log");
  int old_seen = 0, new_seen = 0;
  for (uint64_t changes = 0;; ++changes) {
    SCOPED_TRACE("killed after " + std::to_string(changes) + " changes");
    for (const auto& [name, data] : old_files) root_.Write("flashdisk/" + name, data);
    Offer(package);
    const pid_t child = qar_test::SpawnLogged({QAR_UPDATE_INSTALL_CHILD, root_.dir(), std::to_string(changes)}, log);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "status " << status << root_.Read("child.log");
    // The next start.
    CompleteInterruptedUpdate();
    const auto files = AppFiles();
    if (files == old_files)
      ++old_seen;
    else if (files == new_files)
      ++new_seen;
    else
      ADD_FAILURE() << "a mix of old and new files";
    ExpectNothingLeftBehind();
    EXPECT_FALSE(root_.Exists("flashdisk/UpdateInstall.lst"));
    EXPECT_FALSE(root_.Exists("flashdisk/UpdateInstall.tmp"));
    if (!killed) break;  // the install ran whole: every point has been cut
    // Back to the old files for the next point.
    std::filesystem::remove_all(root_.Host("flashdisk"));
    std::filesystem::create_directories(root_.Host("flashdisk"));
    ASSERT_LT(changes, 1000u);
  }
  // Cuts before the journal leave the old files, cuts after it the new ones.
  EXPECT_GT(old_seen, kFiles);
  EXPECT_GT(new_seen, kFiles);
}

// The instrument's own start ends an install cut among its moves (some old
// files in the backup folder, some new ones in place) before it reads a file
// of the application folder.
TEST(UpdateInstallStart, TheStartEndsAnInstallCutAmongItsMoves) {
  qar_test::EngineOptions o;
  o.usb_disk = true;
  o.start = false;
  qar_test::EngineHarness engine(o);
  qar_test::TempRoot& root = engine.root();
  std::vector<qar_test::PackageItem> items;
  for (int i = 0; i < 12; ++i) items.push_back({"file" + std::to_string(i) + ".bin", "new " + std::to_string(i)});
  items.push_back({"police.bin", "new font"});
  root.Write("usbhd/VersionQAR810_710_3.02.bin", BuildPackage(items));
  bool mixed = false;
  for (uint64_t changes = 20; changes < 200 && !mixed; changes += 4) {
    for (const auto& item : items) root.Write("flashdisk/" + item.name, "old");
    const std::string log = root.Host("child.log");
    const pid_t child = qar_test::SpawnLogged({QAR_UPDATE_INSTALL_CHILD, root.dir(), std::to_string(changes)}, log);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the install ended before its moves were cut";
    int moved = 0;
    for (const auto& item : items) moved += root.Read("flashdisk/" + item.name) == item.data ? 1 : 0;
    mixed = moved > 0 && moved < static_cast<int>(items.size());
  }
  ASSERT_TRUE(mixed);
  engine.Start();
  for (const auto& item : items) EXPECT_EQ(root.Read("flashdisk/" + item.name), item.data) << item.name;
  for (const char* left : {"UpdateStaging", "UpdateBackup", "UpdateInstall.lst", "VersionQAR810_710_3.02.bin"})
    EXPECT_FALSE(root.Exists(std::string("flashdisk/") + left)) << left;
}

TEST_F(UpdatePackage, WithoutAPackageOrUsbDiskNothingIsInstalled) {
  EXPECT_EQ(InstallUpdatePackage(), 1u);
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, false));
  RunUpdateInstall();
  EXPECT_EQ(UpdateFailed, 1);
}

// The legacy action "Récupération fichier": refused while a run goes on,
// the wait text, then the missing disk or package, or the package's name
// and the question whose confirmation installs it.
TEST_F(UpdatePackage, TheLegacyActionFindsThePackageAndAsksBeforeInstalling) {
  const uint8_t language = CurrentLanguage();
  SetCurrentLanguage(kLangFrench);
  ResetLegacyMenuState();
  auto lines = [] {
    std::vector<std::string> v;
    for (int i = 0; i < UsbUpdateMenu.LineCount; ++i) v.emplace_back(UsbUpdateMenu.Lines[i]);
    return v;
  };
  // A run goes on: the stop-first window, nothing else.
  Prefs.RecorderState = 1;
  ErrorText[0] = u'\0';
  UpdateFromUsbMenu();
  EXPECT_NE(ErrorText[0], u'\0');
  EXPECT_TRUE(lines().empty());
  Prefs.RecorderState = 0;

  // No package on the disk.
  UpdateFromUsbMenu();
  EXPECT_EQ(lines(), (std::vector<std::string>{"Attendez svp . . .", "Fichier release absent ou corrompu"}));
  EXPECT_EQ(UsbUpdateMenu.Asked, 0);

  // The package: its name, and the question; its confirmation installs it.
  Offer(BuildPackage({{"police.bin", "new font"}}));
  UpdateFromUsbMenu();
  EXPECT_EQ(lines(), (std::vector<std::string>{"Récupération fichier", "VersionQAR810_710_3.02.bin"}));
  EXPECT_EQ(UsbUpdateMenu.Asked, 1);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "old font") << "nothing before the confirmation";
  ConfirmMenuQuestion(0, 0, 0);
  EXPECT_EQ(UpdateFailed, 0);
  EXPECT_EQ(root_.Read("flashdisk/police.bin"), "new font");
  ResetLegacyMenuState();
  SetCurrentLanguage(language);
}

// Without the USB disk the action says so.
TEST(UpdatePackageLegacy, WithoutAUsbDiskTheActionSaysSo) {
  qar_test::TempRoot root;  // no USB disk
  // No run nor recording going: a run left by an earlier test would refuse the action first.
  qar_test::ResetRecordingState();
  Prefs.RecorderState = 0;
  const uint8_t language = CurrentLanguage();
  SetCurrentLanguage(kLangFrench);
  UpdateFromUsbMenu();
  ASSERT_EQ(UsbUpdateMenu.LineCount, 2);
  EXPECT_STREQ(UsbUpdateMenu.Lines[0], "Attendez svp . . .");
  EXPECT_STREQ(UsbUpdateMenu.Lines[1], "Pas de disque ou de clé USB ");
  EXPECT_EQ(UsbUpdateMenu.Asked, 0);
  SetCurrentLanguage(language);
}

}  // namespace
