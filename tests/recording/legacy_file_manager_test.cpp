// The file lists of the legacy file manager: released with their pointers
// cleared, and the run state reset by the run key only while a list exists.
#include "recording/legacy_file_manager.h"

#include <gtest/gtest.h>

#include "acquisition/run_display.h"
#include "support/recording_fixture.h"

namespace {

using LegacyFileManager = qar_test::RecordingFixture;

TEST_F(LegacyFileManager, TheListsAreReleasedAndTheRunResetOnlyWhileOneExists) {
  FullScreenFlag = 1;
  ResetRunStateIfFileList();  // no list: nothing is reset
  EXPECT_EQ(FullScreenFlag, 1);
  FileListEntries = new FileListEntry[kFileListCapacity];
  FolderFileEntries = new uint8_t[kFolderFileListBytes];
  ResetRunStateIfFileList();
  EXPECT_EQ(FullScreenFlag, 0);
  FreeFileListBuffers();
  EXPECT_EQ(FileListEntries, nullptr);
  EXPECT_EQ(FolderFileEntries, nullptr);
  FreeFileListBuffers();  // twice is harmless
  FullScreenFlag = 1;
  ResetRunStateIfFileList();
  EXPECT_EQ(FullScreenFlag, 1);
  FullScreenFlag = 0;
}

}  // namespace
