// The file access layer: the plain wrappers, the shared save file and its state.
#include "core/file_access.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "platform/os/files.h"
#include "setup_fixture.h"

namespace {

// root_ is the folder tree behind the device paths: "\\flashdisk\\" is seen there as flashdisk/
// and "\\SD card\\" as sdcard/.
class FileAccess : public qar_test::SetupFixture {};

TEST_F(FileAccess, OpenReadOnlyNeedsTheFileOpenAlwaysCreatesIt) {
  uint32_t h = 0;
  // Mode 1 opens only an existing file and returns 1 for a missing one; mode 0 creates it.
  EXPECT_EQ(FileOpen("\\flashdisk\\new.bin", 1, &h), 1u);
  EXPECT_EQ(h, kInvalidFileHandle);
  EXPECT_EQ(FileOpen("\\flashdisk\\new.bin", 0, &h), 0u);
  EXPECT_NE(h, kInvalidFileHandle);
  EXPECT_EQ(FileGetSize(h), 0u);
  // FileClose takes the address of the handle because it also resets it to 0.
  EXPECT_EQ(FileClose(&h), 0u);
  EXPECT_EQ(h, 0u);
  EXPECT_TRUE(root_.Exists("flashdisk/new.bin"));
}

TEST_F(FileAccess, CreateInAMissingFolderLeavesTheInvalidHandle) {
  uint32_t h = 0;
  // The return value is 0 even though nothing was created, so a caller has to test the handle.
  EXPECT_EQ(FileCreate("\\SD card\\NoSuchFolder\\x.rec", 0, &h), 0u);
  EXPECT_EQ(h, kInvalidFileHandle);
}

TEST_F(FileAccess, ReadWriteSeekSizeAndDelete) {
  uint32_t h = 0;
  FileCreate("\\SD card\\data.bin", 0, &h);
  ASSERT_NE(h, kInvalidFileHandle);
  // Starts at 99 so that a count left unwritten would be noticed.
  uint32_t count = 99;
  EXPECT_EQ(FileWrite(h, "abcdef", 6, &count), 0u);
  EXPECT_EQ(count, 6u);
  EXPECT_EQ(FileGetSize(h), 6u);
  EXPECT_EQ(FileSeek(h, 2, reinterpret_cast<void*>(0x1234), 0), 0u);  // the third argument never matters
  char buf[8] = {};
  // From offset 2 only four of the six bytes remain. A short read is still a success, and the
  // zeroed buffer ends the string.
  EXPECT_EQ(FileRead(h, buf, 8, &count), 0u);
  EXPECT_EQ(count, 4u);
  EXPECT_STREQ(buf, "cdef");
  // The position is 6 after the read, so a move of -10 from there would end at -4.
  EXPECT_NE(FileSeek(h, -10, nullptr, 1), 0u);  // before the start: the system error
  FileClose(&h);
  EXPECT_EQ(FileDelete("\\SD card\\data.bin"), 0u);
  EXPECT_EQ(FileDelete("\\SD card\\data.bin"), 1u);
}

TEST_F(FileAccess, MissingAlsoWhileAnotherHandleHoldsTheFile) {
  root_.Write("sdcard/held.cnf", "x");
  EXPECT_EQ(FileMissing("\\SD card\\held.cnf"), 0u);
  EXPECT_EQ(FileMissing("\\SD card\\nothing.cnf"), 1u);
  uint32_t h = 0;
  FileOpen("\\SD card\\held.cnf", 1, &h);
  // A result of 1 does not prove that the file is absent: a file held open by another handle gives
  // it too.
  EXPECT_EQ(FileMissing("\\SD card\\held.cnf"), 1u);
  FileClose(&h);
  EXPECT_EQ(FileMissing("\\SD card\\held.cnf"), 0u);
}

TEST_F(FileAccess, CloseOfAnEmptySlotStillFlushes) {
  // The flush counter keeps running across tests, so only its increase is compared.
  const uint64_t before = plat::DiskCacheFlushCount();
  uint32_t slot = 0;
  EXPECT_EQ(FileClose(&slot), 0u);
  EXPECT_EQ(plat::DiskCacheFlushCount(), before + 1);
}

TEST_F(FileAccess, FailedWriteReportsZeroBytes) {
  plat::VolumeFault fault;
  // Three of the six bytes would fit, but a failed write reports 0 and not a partial count.
  fault.full_after_bytes = 3;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  uint32_t h = 0;
  FileCreate("\\SD card\\full.bin", 0, &h);
  uint32_t count = 99;
  EXPECT_EQ(FileWrite(h, "abcdef", 6, &count), plat::kErrDiskFull);
  EXPECT_EQ(count, 0u);
  FileClose(&h);
}

// The free-space check decides whether the save file is made at all.
TEST_F(FileAccess, FreeSpaceDecidesTheSaveState) {
  // 999 and 1000 free bytes both open the file, so only zero counts as full here. The largest
  // 64-bit value is taken as a query error, not as ample room.
  struct Case {
    uint64_t free_bytes;
    uint8_t state;
    bool created;
  } const cases[] = {
      {0, kFileStateDiskFull, false},
      {999, kFileStateOpen, true},
      {1000, kFileStateOpen, true},
      {~uint64_t{0}, kFileStateDiskError, false},
  };
  for (const Case& c : cases) {
    plat::VolumeFault fault;
    fault.free_bytes = c.free_bytes;
    plat::SetVolumeFault(plat::Volume::SdCard, fault);
    // CheckStorageFreeSpace takes no path; it creates the file named in PathBuffer. Deleting that
    // file first makes the existence check below speak for this case alone.
    std::strcpy(PathBuffer, "\\SD card\\save.rec");
    FileDelete(PathBuffer);
    EXPECT_EQ(CheckStorageFreeSpace(1), 0u);
    EXPECT_EQ(RecordFileState, c.state) << c.free_bytes;
    EXPECT_EQ(VolumeFreeBytes, c.free_bytes);
    EXPECT_EQ(DiskErrorFlag, 255);
    EXPECT_EQ(root_.Exists("sdcard/save.rec"), c.created) << c.free_bytes;
    // The handle is shared and stays open after the check, so each round closes it before the path
    // is used again.
    FileClose(&SaveFileHandle);
  }
}

TEST_F(FileAccess, SaveVolumeFollowsTheSourceAndTheFileContext) {
  ::Setup.RecordingVolume = 1;
  // Source 1 follows the recording volume. Source 0 follows the browse volume in file context 0
  // and the other volume in context 2; the values differ so that a mix-up shows.
  Prefs.BrowseVolume = 0;
  Prefs.OtherVolume = 1;
  Prefs.FileContext = 0;
  EXPECT_EQ(SaveVolumeOf(1), 1);
  EXPECT_EQ(SaveVolumeOf(0), 0);
  Prefs.FileContext = 2;
  EXPECT_EQ(SaveVolumeOf(0), 1);
  EXPECT_STREQ(StorageVolumeRoot(0), "\\SD card");
  EXPECT_STREQ(StorageVolumeRoot(1), "\\USB HD");
  // No USB disk: the volume of the save cannot be queried.
  std::strcpy(PathBuffer, "\\SD card\\x.rec");
  // The path names the SD card, but source 1 selects volume 1, and the state follows that volume.
  CheckStorageFreeSpace(1);
  EXPECT_EQ(RecordFileState, kFileStateDiskError);
}

// A file that could not be created is never reported as open.
TEST_F(FileAccess, FailedCreationIsNotAnOpenFile) {
  plat::VolumeFault fault;
  fault.fail_creates = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  CreateStorageFile(0, "\\SD card\\x.cnf");
  EXPECT_EQ(RecordFileState, kFileStateDiskError);
  EXPECT_EQ(SaveFileHandle, kInvalidFileHandle);
  // Writing through the invalid handle replaces the disk error with a full disk, so the cause of a
  // failed creation must be read before any write.
  EXPECT_EQ(WriteSaveFile("abc", 3), 0u);
  EXPECT_EQ(RecordFileState, kFileStateDiskFull) << "a write that wrote nothing ends as a full disk";

  fault = {};
  fault.write_protected = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  CreateStorageFile(0, "\\SD card\\x.cnf");
  EXPECT_EQ(RecordFileState, kFileStateWriteProtected);
  // With the faults cleared, the missing folder alone causes the next error.
  plat::ClearVolumeFaults();
  CreateStorageFile(0, "\\SD card\\NoFolder\\x.cnf");
  EXPECT_EQ(RecordFileState, kFileStateDiskError);
}

// A failed write of a non-empty buffer ends as a full disk, whatever the
// error; a failed write of nothing gives a disk error.
TEST_F(FileAccess, CountingWriteStates) {
  std::strcpy(PathBuffer, "\\SD card\\w.rec");
  CheckStorageFreeSpace(0);
  ASSERT_EQ(RecordFileState, kFileStateOpen);
  EXPECT_EQ(WriteSaveFile("abcd", 4), 4u);
  // A return of 0 is no failure by itself; the state tells a successful empty write from a failed
  // one.
  EXPECT_EQ(WriteSaveFile("", 0), 0u);
  EXPECT_EQ(RecordFileState, kFileStateOpen);

  plat::VolumeFault fault;
  fault.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  EXPECT_EQ(WriteSaveFile("abcd", 4), 0u);
  EXPECT_EQ(RecordFileState, kFileStateDiskFull);
  // Set back by hand, since the failure above left the full-disk state and the next check must see
  // what this write sets.
  RecordFileState = kFileStateOpen;
  EXPECT_EQ(WriteSaveFile("", 0), 0u);
  EXPECT_EQ(RecordFileState, kFileStateDiskError);

  RecordFileState = kFileStateOpen;
  fault = {};
  // Two of the four bytes would fit, yet the write counts as 0.
  fault.full_after_bytes = 2;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  EXPECT_EQ(WriteSaveFile("abcd", 4), 0u);
  EXPECT_EQ(RecordFileState, kFileStateDiskFull);
  FileClose(&SaveFileHandle);
}

TEST_F(FileAccess, StateTexts) {
  SetCurrentLanguage(kLangFrench);
  EXPECT_STREQ(RecordFileStateText(0), " ");
  EXPECT_STREQ(RecordFileStateText(1), " ");
  // The literal is split because "c" is a hex digit and would be read as part of the escape \xE9.
  EXPECT_STREQ(RecordFileStateText(2),
               "Protection \xE9"
               "criture");
  EXPECT_STREQ(RecordFileStateText(3), "Erreur disque");
  EXPECT_STREQ(RecordFileStateText(4), "Le fichier existe d\xE9j\xE0");
  EXPECT_STREQ(RecordFileStateText(6), "Le fichier\nest plein !");
  EXPECT_STREQ(RecordFileStateText(7), "Disque plein");
  EXPECT_STREQ(RecordFileStateText(9), "Disque plein");
  SetCurrentLanguage(kLangEnglish);
  EXPECT_STREQ(RecordFileStateText(5), "Name error");
  // A state beyond the known codes falls back to the text that 7 and 9 also give.
  EXPECT_STREQ(RecordFileStateText(200), "Disk full");
  SetCurrentLanguage(kLangFrench);
}

TEST_F(FileAccess, AtomicWriteKeepsTheOldFileWhenTheVolumeIsFull) {
  root_.Write("flashdisk/app.bin", "old contents");
  EXPECT_EQ(WriteFileAtomically("\\flashdisk\\app.bin", "new", 3), 0u);
  EXPECT_EQ(root_.Read("flashdisk/app.bin"), "new");
  plat::VolumeFault fault;
  // Ten bytes of room cannot take the 100 new ones. The write fails, the contents from the first
  // call survive, and no temporary file stays behind.
  fault.full_after_bytes = 10;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  const std::string big(100, 'x');
  EXPECT_EQ(WriteFileAtomically("\\flashdisk\\app.bin", big.data(), 100), plat::kErrDiskFull);
  EXPECT_EQ(root_.Read("flashdisk/app.bin"), "new");
  EXPECT_FALSE(root_.Exists("flashdisk/app.bin.tmp"));
}

}  // namespace
