// The copy job (see file_copy.h).
#include "recording/file_copy.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/background.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/text_export.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/legacy_file_manager.h"
#include "recording/storage_volumes.h"

std::atomic<uint8_t> CopyState = kCopyIdle;
uint32_t CopyItemNumber = 0;
uint64_t CopyBytesLeft = 0;
uint64_t CopyBytesTotal = 0;
uint8_t SelectionIsFile = 0;

namespace {

// The heap block of a copy: the four paths, then the data of one chunk.
struct CopyBuffer {
  char source_folder[kCopyPathSize];
  char dest_folder[kCopyPathSize];
  char source_file[kCopyPathSize];
  char dest_file[kCopyPathSize];
  uint8_t data[kCopyChunkBytes];
  uint8_t spare[10];
};
static_assert(sizeof(CopyBuffer) == kCopyBufferBytes, "the copy buffer is one 500,010-byte block");
static_assert(offsetof(CopyBuffer, data) == 4 * kCopyPathSize, "the data follow the four paths");

struct CopyJob {
  CopyBuffer* buffer = nullptr;
  // The source and destination of the file being copied (the copy holds its
  // own source handle: the shared save handle may be a record being written).
  uint32_t source = 0;
  uint32_t dest = 0;
  // The state of the first failure of this copy (0 none), shown at its end.
  uint8_t failure = kFileStateNone;
};
CopyJob Job;
// A step against the cancel key of the progress popup.
plat::CriticalSection CopyLock;

bool Copy(char* dst, const char* src) {
  const size_t n = std::strlen(src);
  if (n >= kCopyPathSize) return false;
  std::memcpy(dst, src, n + 1);
  return true;
}

bool Join(char* dst, const char* a, const char* b) {
  const int n = std::snprintf(dst, kCopyPathSize, "%s%s", a, b);
  return n >= 0 && static_cast<uint32_t>(n) < kCopyPathSize;
}

void CloseFiles() {
  if (Job.source != 0) FileClose(&Job.source);
  if (Job.dest != 0) FileClose(&Job.dest);
}

// The file being copied did not arrive whole: its files closed, the partial
// destination removed, the failure kept for the end of the copy.
void AbandonFile(uint8_t state) {
  CloseFiles();
  if (Job.buffer != nullptr) FileDelete(Job.buffer->dest_file);
  if (Job.failure == kFileStateNone) Job.failure = state;
}

void ReleaseBuffer() {
  delete Job.buffer;
  Job.buffer = nullptr;
}

// The item name of a path: what follows its last "\" (a closing "\" is not a
// separator of its own).
const char* ItemName(const char* path, size_t* length) {
  size_t n = std::strlen(path);
  while (n > 0 && path[n - 1] == '\\') --n;
  size_t start = n;
  while (start > 0 && path[start - 1] != '\\') --start;
  *length = n - start;
  return path + start;
}

void StartCopy(const char* root) {
  RefreshMediaPresence();
  if (UsbDiskPresent == 0) {
    ShowNoMediaPopup();
    return;
  }
  if (CopyState != kCopyIdle) return;  // one copy at a time
  RecordFileState = kFileStateOpen;
  size_t name_length = 0;
  const char* name = ItemName(PathBuffer, &name_length);
  char dest[kCopyPathSize];
  const int n = std::snprintf(dest, sizeof dest, "%s\\%.*s", root, static_cast<int>(name_length), name);
  char source[kCopyPathSize];
  if (name_length == 0 || n < 0 || static_cast<uint32_t>(n) >= sizeof dest ||
      std::strlen(PathBuffer) >= sizeof source) {
    RecordFileState = kFileStateNameError;
    PostFileErrorText();
    return;
  }
  std::snprintf(source, sizeof source, "%.*s", static_cast<int>(name + name_length - PathBuffer), PathBuffer);
  const bool file = SelectionIsFile != 0;
  if (!file && name[0] == '.') {
    RecordFileState = kFileStateDiskError;
    PostFileErrorText();
    return;
  }
  if (file && PathExists(dest)) {
    RecordFileState = kFileStateExists;
    PostFileErrorText();
    return;
  }
  CriticalSectionHold hold(CopyLock);
  if (file) PostAppMessage(kMsgCopyProgress);
  FreeFileListBuffers();
  Job = CopyJob{};
  Job.buffer = new (std::nothrow) CopyBuffer;
  if (Job.buffer == nullptr) {
    if (file) PostAppMessage(kMsgRemoveTopPopup);
    RecordFileState = kFileStateDiskError;
    PostFileErrorText();
    return;
  }
  if (file) {
    Copy(Job.buffer->source_file, source);
    Copy(Job.buffer->dest_file, dest);
    CopyState = kCopyOpenFile;
    return;
  }
  CopyItemNumber = 1;
  Copy(Job.buffer->source_folder, source);
  Copy(Job.buffer->dest_folder, dest);
  // There already, or not to be made: the opens of its files tell.
  static_cast<void>(plat::CreateDirectory(std::string_view(dest)));
  CopyState = kCopyNextItem;
  PostAppMessage(kMsgCopyProgress);
}

void OpenNextFile() {
  CopyBuffer& b = *Job.buffer;
  CloseFiles();
  RecordFileState = kFileStateOpen;
  if (FileOpen(b.source_file, 1, &Job.source) != 0) {
    Job.source = 0;
    RecordFileState = kFileStateDiskError;
    AbandonFile(RecordFileState);
    CopyState = SelectionIsFile != 0 ? kCopyFinish : kCopyNextItem;
    return;
  }
  FileCreate(b.dest_file, 0, &Job.dest);
  if (Job.dest == kInvalidFileHandle) {
    Job.dest = 0;
    const uint32_t error = SaveLastError();
    RecordFileState = error == plat::kErrAccessDenied ? kFileStateWriteProtected : kFileStateDiskError;
    CloseFiles();
    if (Job.failure == kFileStateNone) Job.failure = RecordFileState;
    CopyState = SelectionIsFile != 0 ? kCopyFinish : kCopyNextItem;
    return;
  }
  const uint64_t size = FileGetSize(Job.source);
  CopyBytesTotal = CopyBytesLeft = size == ~0ull ? 0 : size;
  CopyState = kCopyChunk;
}

void CopyChunk() {
  CopyBuffer& b = *Job.buffer;
  RequestBackgroundServices();
  uint32_t read = 0, written = 0;
  if (FileRead(Job.source, b.data, kCopyChunkBytes, &read) != 0) {
    RecordFileState = kFileStateDiskError;
  } else if (read > 0 && (FileWrite(Job.dest, b.data, read, &written) != 0 || written != read)) {
    RecordFileState = SaveLastError() == plat::kErrDiskFull ? kFileStateDiskFull : kFileStateDiskError;
  } else if (read == 0 && CopyBytesLeft > 0) {
    RecordFileState = kFileStateDiskError;  // the file ended before its size
  }
  CopyBytesLeft -= written < CopyBytesLeft ? written : CopyBytesLeft;
  if (RecordFileState == kFileStateOpen) {
    if (CopyBytesLeft == 0) {
      ProgressPercent = 100;
    } else {
      const auto done = static_cast<float>(CopyBytesLeft) * 100.0f / static_cast<float>(CopyBytesTotal);
      const int percent = 100 - static_cast<int>(done);
      ProgressPercent = static_cast<uint8_t>(percent < 0 ? 0 : percent > 99 ? 99 : percent);
    }
  }
  if (CopyBytesLeft > 0 && RecordFileState == kFileStateOpen) return;
  if (RecordFileState == kFileStateOpen) {
    CloseFiles();
  } else {
    AbandonFile(RecordFileState);
  }
  CopyState = SelectionIsFile != 0 ? kCopyFinish : kCopyNextItem;
}

void FindNextItem() {
  CopyBuffer& b = *Job.buffer;
  char item[kCopyPathSize];
  uint32_t countdown = CopyItemNumber;
  const uint32_t kind = CopyFolderRecursive(b.source_folder, item, sizeof item, &countdown);
  ++CopyItemNumber;
  if (kind == 0) {
    CopyState = kCopyFinish;
    return;
  }
  const char* below = item + std::strlen(b.source_folder);
  if (!Copy(b.source_file, item) || !Join(b.dest_file, b.dest_folder, below)) {
    if (Job.failure == kFileStateNone) Job.failure = kFileStateNameError;
    return;
  }
  if (kind == 2) {
    // There already, or not to be made: the opens of its files tell.
    static_cast<void>(plat::CreateDirectory(std::string_view(b.dest_file)));
  } else if (!PathExists(b.dest_file)) {
    CopyState = kCopyOpenFile;
  }
}

void Finish() {
  PostAppMessage(kMsgRemoveTopPopup);
  ProgressPercent = 0;
  CloseFiles();
  ReleaseBuffer();
  CopyState = kCopyIdle;
  if (Job.failure != kFileStateNone) {
    RecordFileState = Job.failure;
    PostFileErrorText();
  }
}

}  // namespace

void CopyRecordFileToUsb() { StartCopy(StorageVolumeRoot(1)); }
void CopyRecordFileToSd() { StartCopy(StorageVolumeRoot(0)); }

void StepFileCopy() {
  if (CopyState == kCopyIdle) return;  // every background cycle: nothing to wait for
  CriticalSectionHold hold(CopyLock);
  if (Job.buffer == nullptr) return;
  switch (CopyState.load()) {
    case kCopyOpenFile:
      OpenNextFile();
      if (CopyState == kCopyChunk) CopyChunk();
      break;
    case kCopyChunk: CopyChunk(); break;
    case kCopyNextItem: FindNextItem(); break;
    case kCopyFinish: Finish(); break;
    default: break;
  }
}

void FreeCopyBuffer() {
  CriticalSectionHold hold(CopyLock);
  if (CopyState == kCopyIdle) return;
  ProgressPercent = 0;
  if (CopyState == kCopyChunk) AbandonFile(kFileStateNone);
  CloseFiles();
  ReleaseBuffer();
  CopyState = kCopyIdle;
}

uint32_t CopyFolderRecursive(const char* folder, char* out, uint32_t out_size, uint32_t* countdown) {
  char pattern[kCopyPathSize];
  if (!Join(pattern, folder, "\\*")) return 0;
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(std::string_view(pattern), &entry);
  if (h == plat::kInvalidFind) return 0;
  uint32_t result = 0;
  do {
    // A link to a folder is not followed: it may lead back into a folder the
    // walk is already inside, and the copy would never end.
    if ((entry.attributes & plat::kAttrDirectory) && (entry.attributes & plat::kAttrReparsePoint)) continue;
    char full[kCopyPathSize];
    const std::string name = plat::Utf16ToCp1252(entry.name);
    if (std::snprintf(full, sizeof full, "%s\\%s", folder, name.c_str()) >= static_cast<int>(sizeof full)) continue;
    --*countdown;
    const bool is_folder = (entry.attributes & plat::kAttrDirectory) != 0;
    if (*countdown == 0) {
      std::snprintf(out, out_size, "%s", full);
      result = is_folder ? 2 : 1;
      break;
    }
    if (is_folder) {
      result = CopyFolderRecursive(full, out, out_size, countdown);
      if (result != 0) break;
    }
  } while (plat::FindNextFile(h, &entry));
  plat::FindClose(h);
  return result;
}

void ReadFileCreationTime(const char* path, plat::SystemTime* out) {
  const plat::FileHandle h = plat::OpenFile(std::string_view(path), plat::OpenMode::ReadShared);
  if (h == plat::kInvalidFile) return;
  plat::FileTimes t;
  if (plat::GetFileTimes(h, &t)) *out = t.created;
  static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
}

void ResetFileCopyState() {
  CriticalSectionHold hold(CopyLock);
  CloseFiles();
  ReleaseBuffer();
  Job = CopyJob{};
  CopyState = kCopyIdle;
  CopyItemNumber = 0;
  CopyBytesLeft = CopyBytesTotal = 0;
  SelectionIsFile = 0;
}
