// The file lists of the legacy file manager (see legacy_file_manager.h).
#include "recording/legacy_file_manager.h"

#include "acquisition/run_display.h"

FileListEntry* FileListEntries = nullptr;
uint8_t* FolderFileEntries = nullptr;

void FreeFileListBuffers() {
  delete[] FileListEntries;
  FileListEntries = nullptr;
  delete[] FolderFileEntries;
  FolderFileEntries = nullptr;
}

void ResetRunStateIfFileList() {
  if (FileListEntries != nullptr) ResetRunState();
}
