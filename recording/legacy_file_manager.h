// The file lists of the legacy file manager screen. The legacy screens take
// no input in this system, so nothing builds the lists; live code still
// releases them (the file-list release of the run and record-view code) and
// asks whether they exist (the run key).
#pragma once
#include <cstddef>
#include <cstdint>

// One entry of the file list (56 bytes): the name (the extension removed, a
// long name cut to 16 characters), the kind byte, the last-write time and
// the size.
struct FileListEntry {
  char Name[32];
  uint8_t Kind;
  uint8_t Pad[7];
  uint64_t LastWriteTime;
  uint64_t Size;
};
static_assert(sizeof(FileListEntry) == 56, "a file list entry is 56 bytes");
static_assert(offsetof(FileListEntry, LastWriteTime) == 40 && offsetof(FileListEntry, Size) == 48);
constexpr uint32_t kFileListCapacity = 1000;
constexpr uint32_t kFolderFileListBytes = 1232;

// The two heap lists while the screen is shown, null otherwise.
extern FileListEntry* FileListEntries;
extern uint8_t* FolderFileEntries;

// Releases both lists and clears their pointers.
void FreeFileListBuffers();
// The run state reset (ResetRunState) when the file list exists.
void ResetRunStateIfFileList();
