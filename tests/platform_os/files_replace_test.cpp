// Replacing a file in one step by renaming another over it.
#include <gtest/gtest.h>

#include "platform/os/files.h"
#include "support/temp_root.h"

namespace {

TEST(FilesReplace, RenamesOverAnExistingFileOrCreatesIt) {
  qar_test::TempRoot root;
  root.Write("flashdisk/a.tmp", "new");
  root.Write("flashdisk/A.cnf", "old");
  // The target is named a.cnf while the disk holds A.cnf; on a host that tells case apart, a plain
  // rename would leave two files.
  EXPECT_TRUE(plat::ReplaceFile("\\flashdisk\\a.tmp", "\\flashdisk\\a.cnf"));
  EXPECT_EQ(root.Read("flashdisk/A.cnf"), "new");  // the existing name, whatever the case given
  EXPECT_FALSE(root.Exists("flashdisk/a.tmp"));
  root.Write("flashdisk/b.tmp", "b");
  EXPECT_TRUE(plat::ReplaceFile("\\flashdisk\\b.tmp", "\\flashdisk\\b.cnf"));
  EXPECT_EQ(root.Read("flashdisk/b.cnf"), "b");
}

TEST(FilesReplace, RefusesWhatItCannotReplaceInOneStep) {
  qar_test::TempRoot root;
  root.Write("flashdisk/a.tmp", "new");
  root.Write("flashdisk/a.cnf", "old");
  root.Write("sdcard/a.cnf", "card");
  // The target exists here, so the error speaks of the missing source.
  EXPECT_FALSE(plat::ReplaceFile("\\flashdisk\\missing.tmp", "\\flashdisk\\a.cnf"));
  EXPECT_EQ(plat::GetLastError(), plat::kErrFileNotFound);
  EXPECT_FALSE(plat::ReplaceFile("\\flashdisk\\a.tmp", "\\SD card\\a.cnf"));  // another volume
  // A handle that only reads, in shared mode, is enough to block the replacement of its file.
  const plat::FileHandle h = plat::OpenFile("\\flashdisk\\a.cnf", plat::OpenMode::ReadShared);
  EXPECT_FALSE(plat::ReplaceFile("\\flashdisk\\a.tmp", "\\flashdisk\\a.cnf"));
  EXPECT_EQ(plat::GetLastError(), plat::kErrSharingViolation);
  // Closed before the fault is set, so that the next refusal can come from the write protection
  // alone.
  EXPECT_TRUE(plat::CloseFile(h));
  plat::VolumeFault fault;
  fault.write_protected = true;
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  EXPECT_FALSE(plat::ReplaceFile("\\flashdisk\\a.tmp", "\\flashdisk\\a.cnf"));
  plat::ClearVolumeFaults();
  // After the refusals both targets hold their old contents: a failed replace leaves no half-done
  // state.
  EXPECT_EQ(root.Read("flashdisk/a.cnf"), "old");
  EXPECT_EQ(root.Read("sdcard/a.cnf"), "card");
}

}  // namespace
