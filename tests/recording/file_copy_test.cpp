// The copy job of the file manager page: a file copied chunk by chunk with its
// progress, a folder tree copied item by item with an existing file skipped,
// the refusals (no USB disk, an existing file, a dot folder), a destination
// that fills up, the cancel key, and the creation time of the calibration
// file.
#include "recording/file_copy.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "core/main_window.h"
#include "core/text_export.h"
#include "platform/os/files.h"
#include "support/message_log.h"
#include "support/temp_root.h"

namespace {

class FileCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(kLangFrench);
    ResetFileCopyState();
    ResetFileAccessState();
    ProgressPercent = 0;
  }
  void TearDown() override { ResetFileCopyState(); }

  static std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131) >> 3);
    return s;
  }
  void Select(const char* path, bool file) {
    std::strcpy(PathBuffer, path);
    SelectionIsFile = file ? 1 : 0;
  }
  // Background cycles until the job is idle again; the progress after each.
  std::vector<int> RunCopy(int limit = 100) {
    std::vector<int> progress;
    for (int i = 0; i < limit && CopyState != kCopyIdle; ++i) {
      StepFileCopy();
      progress.push_back(ProgressPercent);
    }
    return progress;
  }

  qar_test::TempRoot root_{true};
  qar_test::MessageLog messages_;
};

TEST_F(FileCopy, AMillionByteFileIsCopiedInThreeChunks) {
  const std::string data = Pattern(1000000);
  root_.Write("sdcard/FolderREC/File_Record_0001.rec", data);
  Select("\\SD card\\FolderREC\\File_Record_0001.rec", true);
  CopyRecordFileToUsb();
  EXPECT_EQ(CopyState, kCopyOpenFile);
  EXPECT_EQ(messages_.Codes(), std::vector<uint32_t>{kMsgCopyProgress});
  // Open and the first 498,000 bytes, the next 498,000, the last 4,000; then
  // the finish removes the popup.
  EXPECT_EQ(RunCopy(), (std::vector<int>{50, 99, 100, 0}));
  EXPECT_EQ(root_.Read("usbhd/File_Record_0001.rec"), data);
  EXPECT_EQ(messages_.Codes(), (std::vector<uint32_t>{kMsgCopyProgress, kMsgRemoveTopPopup}));
  EXPECT_EQ(CopyState, kCopyIdle);
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST_F(FileCopy, AnEmptyFileReportsItsWholeCopy) {
  root_.Write("usbhd/empty.txt", "");
  Select("\\USB HD\\empty.txt", true);
  CopyRecordFileToSd();
  EXPECT_EQ(RunCopy(), (std::vector<int>{100, 0}));
  EXPECT_TRUE(root_.Exists("sdcard/empty.txt"));
  EXPECT_TRUE(messages_.Errors().empty());
}

TEST_F(FileCopy, RefusalsSayWhyAndStartNothing) {
  root_.Write("sdcard/FolderREC/a.rec", "abc");
  root_.Write("usbhd/a.rec", "old");
  root_.Write("sdcard/.hidden/x.rec", "x");
  struct Case {
    const char* path;
    bool file;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"\\SD card\\FolderREC\\a.rec", true, "Le fichier existe déjà"},
      {"\\SD card\\.hidden", false, "Erreur disque"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    messages_.Clear();
    Select(c.path, c.file);
    CopyRecordFileToUsb();
    EXPECT_EQ(CopyState, kCopyIdle);
    EXPECT_EQ(messages_.Errors(), std::vector<std::string>{c.error});
  }
  EXPECT_EQ(root_.Read("usbhd/a.rec"), "old");
  EXPECT_FALSE(root_.Exists("usbhd/.hidden"));
  // Both copies need the USB disk.
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, false));
  messages_.Clear();
  Select("\\SD card\\FolderREC\\a.rec", true);
  CopyRecordFileToSd();
  EXPECT_EQ(CopyState, kCopyIdle);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Pas de disque ou de clé USB "});
}

TEST_F(FileCopy, AFolderTreeIsCopiedAndAnExistingFileSkipped) {
  root_.Write("sdcard/Runs/one.rec", "1111");
  root_.Write("sdcard/Runs/Sub/two.rec", Pattern(600000));
  root_.Write("sdcard/Runs/Sub/Deeper/three.txt", "333");
  root_.Write("usbhd/Runs/one.rec", "kept");
  Select("\\SD card\\Runs", false);
  CopyRecordFileToUsb();
  EXPECT_EQ(CopyState, kCopyNextItem);
  RunCopy();
  EXPECT_EQ(CopyState, kCopyIdle);
  EXPECT_EQ(root_.Read("usbhd/Runs/one.rec"), "kept");
  EXPECT_EQ(root_.Read("usbhd/Runs/Sub/two.rec"), Pattern(600000));
  EXPECT_EQ(root_.Read("usbhd/Runs/Sub/Deeper/three.txt"), "333");
  EXPECT_TRUE(messages_.Errors().empty());
  EXPECT_EQ(messages_.Codes(), (std::vector<uint32_t>{kMsgCopyProgress, kMsgRemoveTopPopup}));
}

// Links that lead back into the tree (two to their own folder, one to the
// folder above) are not followed: the copy ends, with every real file and
// nothing of the links; a link to a file is copied as the file.
TEST_F(FileCopy, AFolderWithLoopingLinksIsCopiedOnceAndEnds) {
  root_.Write("sdcard/Runs/one.rec", "1111");
  root_.Write("sdcard/Runs/Sub/two.rec", "2222");
  for (const char* link : {"sdcard/Runs/again", "sdcard/Runs/more"})
    std::filesystem::create_directory_symlink(".", root_.Host(link));
  std::filesystem::create_directory_symlink("..", root_.Host("sdcard/Runs/Sub/up"));
  std::filesystem::create_symlink("one.rec", root_.Host("sdcard/Runs/same.rec"));
  Select("\\SD card\\Runs", false);
  CopyRecordFileToUsb();
  const std::vector<int> steps = RunCopy(1000);
  EXPECT_EQ(CopyState, kCopyIdle);
  EXPECT_LT(steps.size(), 20u);
  EXPECT_EQ(root_.Read("usbhd/Runs/one.rec"), "1111");
  EXPECT_EQ(root_.Read("usbhd/Runs/same.rec"), "1111");
  EXPECT_EQ(root_.Read("usbhd/Runs/Sub/two.rec"), "2222");
  for (const char* link : {"usbhd/Runs/again", "usbhd/Runs/more", "usbhd/Runs/Sub/up"})
    EXPECT_FALSE(root_.Exists(link));
  EXPECT_TRUE(messages_.Errors().empty());
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST_F(FileCopy, TheFolderWalkNumbersItemsDepthFirst) {
  root_.Write("sdcard/T/a.txt", "");
  root_.Write("sdcard/T/B/c.txt", "");
  root_.Write("sdcard/T/d.txt", "");
  std::vector<std::string> items;
  for (uint32_t n = 1; n < 10; ++n) {
    char out[kCopyPathSize];
    uint32_t countdown = n;
    const uint32_t kind = CopyFolderRecursive("\\SD card\\T", out, sizeof out, &countdown);
    if (kind == 0) break;
    items.push_back(std::to_string(kind) + " " + out);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"1 \\SD card\\T\\a.txt", "2 \\SD card\\T\\B", "1 \\SD card\\T\\B\\c.txt",
                                             "1 \\SD card\\T\\d.txt"}));
}

TEST_F(FileCopy, AFullDestinationEndsTheCopyWithoutAPartialFile) {
  root_.Write("sdcard/big.rec", Pattern(1000000));
  Select("\\SD card\\big.rec", true);
  plat::VolumeFault fault;
  fault.full_after_bytes = 700000;
  plat::SetVolumeFault(plat::Volume::UsbHd, fault);
  CopyRecordFileToUsb();
  const std::vector<int> progress = RunCopy();
  EXPECT_LE(progress.size(), 3u);  // the job does not stay in its chunk state
  EXPECT_EQ(CopyState, kCopyIdle);
  EXPECT_FALSE(root_.Exists("usbhd/big.rec"));
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Disque plein"});
  EXPECT_EQ(plat::OpenFileCount(), 0);
  // A medium that fails every write says "Erreur disque".
  messages_.Clear();
  fault = {};
  fault.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::UsbHd, fault);
  CopyRecordFileToUsb();
  RunCopy();
  EXPECT_FALSE(root_.Exists("usbhd/big.rec"));
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Erreur disque"});
}

TEST_F(FileCopy, TheCancelKeyEndsTheCopyAndRemovesThePartialFile) {
  root_.Write("sdcard/big.rec", Pattern(1000000));
  Select("\\SD card\\big.rec", true);
  CopyRecordFileToUsb();
  StepFileCopy();
  EXPECT_EQ(CopyState, kCopyChunk);
  EXPECT_EQ(ProgressPercent, 50);
  FreeCopyBuffer();
  EXPECT_EQ(CopyState, kCopyIdle);
  EXPECT_EQ(ProgressPercent, 0);
  EXPECT_FALSE(root_.Exists("usbhd/big.rec"));
  EXPECT_EQ(plat::OpenFileCount(), 0);
  StepFileCopy();  // nothing left to do
  FreeCopyBuffer();
  EXPECT_EQ(CopyState, kCopyIdle);
}

TEST_F(FileCopy, TheCreationTimeOfAFileIsReadAndAMissingFileLeavesItsValue) {
  root_.Write("flashdisk/Etal12345.bin", "cal");
  plat::SystemTime t = {};
  ReadFileCreationTime("\\FlashDisk\\Etal12345.bin", &t);
  EXPECT_GE(t.year, 2000);
  plat::SystemTime kept = {};
  kept.year = 1999;
  ReadFileCreationTime("\\FlashDisk\\missing.bin", &kept);
  EXPECT_EQ(kept.year, 1999);
}

}  // namespace
