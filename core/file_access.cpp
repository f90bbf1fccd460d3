// The file access layer (see file_access.h).
#include "core/file_access.h"

#include <cstdio>
#include <cstring>

#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/setup_texts.h"
#include "platform/os/files.h"

uint32_t SaveFileHandle = 0;
plat::CriticalSection SaveFileLock;
std::atomic<uint8_t> RecordFileState{kFileStateNone};
uint8_t DiskErrorFlag = 255;
std::atomic<uint64_t> VolumeFreeBytes = 0;
char PathBuffer[kPathBufferSize] = {};

namespace {

// Both 0, the empty slot, and kInvalidFileHandle count as no file.
bool ValidHandle(uint32_t h) { return h != 0 && h != kInvalidFileHandle; }

// The state a failed creation leaves, from the reason the system gave.
uint8_t CreateFailureState(uint32_t error) {
  switch (error) {
    case plat::kErrAccessDenied: return kFileStateWriteProtected;
    case plat::kErrInvalidName: return kFileStateNameError;
    case plat::kErrDiskFull: return kFileStateDiskFull;
    default: return kFileStateDiskError;
  }
}

}  // namespace

const char* RecordFileStateText(uint8_t state) {
  switch (state) {
    case kFileStateNone:
    case kFileStateOpen: return GetLangText(TxtFileStateBlank);
    case kFileStateWriteProtected: return GetLangText(TxtFileStateWriteProtected);
    case kFileStateDiskError: return GetLangText(TxtFileStateDiskError);
    case kFileStateExists: return GetLangText(TxtFileStateExists);
    case kFileStateNameError: return GetLangText(TxtFileStateNameError);
    case kFileStateFileFull: return GetLangText(TxtFileStateFileFull);
    // The disk-full state has no case of its own, so it shares this text with any value not
    // listed.
    default: return GetLangText(TxtFileStateDiskFull);
  }
}

uint32_t SaveLastError() { return plat::GetLastError(); }

uint32_t FileOpen(const char* path, uint32_t read_only, uint32_t* handle) {
  const plat::FileHandle h =
      plat::OpenFile(path, read_only ? plat::OpenMode::ReadShared : plat::OpenMode::ReadWriteOpenAlways);
  *handle = h;
  return h == plat::kInvalidFile ? 1 : 0;
}

uint32_t FileCreate(const char* path, uint32_t /*unused*/, uint32_t* handle) {
  *handle = plat::OpenFile(path, plat::OpenMode::CreateAlways);
  // Success is reported even when the creation failed; callers must test the handle, as
  // CreateStorageFile and WriteFileAtomically do with ValidHandle.
  return 0;
}

uint32_t FileMissing(const char* path) {
  const plat::FileHandle h = plat::OpenFile(path, plat::OpenMode::ReadExclusive);
  // Any failed open counts as missing, whatever the reason.
  if (h == plat::kInvalidFile) return 1;
  static_cast<void>(plat::CloseFile(h));  // opened to look: nothing to lose
  return 0;
}

uint32_t FileDelete(const char* path) { return plat::DeleteFile(path) ? 0 : 1; }

uint32_t FileRead(uint32_t handle, void* buf, uint32_t len, uint32_t* count) {
  uint32_t n = 0;
  if (!plat::ReadFile(handle, buf, len, &n)) {
    *count = 0;
    return SaveLastError();
  }
  *count = n;
  return 0;
}

uint32_t FileWrite(uint32_t handle, const void* buf, uint32_t len, uint32_t* count) {
  uint32_t n = 0;
  const bool ok = plat::WriteFile(handle, buf, len, &n);
  // A short write returns 0 but also sets the count to 0: with 60 of 100 bytes written the caller
  // sees no error and a count of 0. Callers must therefore compare the count with len as well as
  // test the result.
  if (ok && n == len) {
    *count = n;
    return 0;
  }
  *count = 0;
  return ok ? 0 : SaveLastError();
}

uint32_t FileSeek(uint32_t handle, int32_t distance, void* /*unused*/, uint32_t method) {
  if (method > 2) return plat::kErrInvalidParameter;
  if (plat::SeekFile(handle, distance, static_cast<int>(method)) < 0) return SaveLastError();
  return 0;
}

uint64_t FileGetSize(uint32_t handle) {
  const int64_t size = plat::FileSize(handle);
  if (size < 0) return ~uint64_t{0};
  // The size call of the system reports 32 bits; all ones there is its failure value.
  const uint32_t low = static_cast<uint32_t>(size);
  // All ones is the failure value for both cases, so a caller has one value to test.
  if (low == 0xFFFFFFFFu) return ~uint64_t{0};
  return low;
}

uint32_t FileClose(uint32_t* slot) {
  // The flush runs even for an empty slot. The slot is cleared before the close, so a close that
  // fails still leaves no old handle behind to be closed twice.
  FlushDiskCache();
  const uint32_t h = *slot;
  *slot = 0;
  if (h == 0) return 0;
  if (!plat::CloseFile(h)) return SaveLastError();
  return 0;
}

void FlushDiskCache() { plat::FlushDiskCache(); }

uint8_t SaveVolumeOf(uint8_t source) {
  if (source == 1) return Shared(Setup.RecordingVolume);
  return Shared(Prefs.FileContext) != 0 ? Prefs.OtherVolume : Prefs.BrowseVolume;
}

const char* StorageVolumeRoot(uint8_t volume) { return volume == 1 ? "\\USB HD" : "\\SD card"; }

// The result is always 0; the outcome is in RecordFileState, which starts as open and is corrected
// by whichever step fails.
uint32_t CreateStorageFile(uint8_t source, const char* path) {
  const uint8_t volume = SaveVolumeOf(source);
  VolumeFreeBytes = plat::VolumeFreeBytes(StorageVolumeRoot(volume));
  DiskErrorFlag = 255;
  RecordFileState = kFileStateOpen;
  // Read as signed, the all-ones value is -1, so this one test catches both an unreadable volume
  // and one with no free bytes. The next line tells them apart.
  if (static_cast<int64_t>(VolumeFreeBytes) <= 0) {
    RecordFileState = VolumeFreeBytes == ~uint64_t{0} ? kFileStateDiskError : kFileStateDiskFull;
    return 0;
  }
  FileCreate(path, 0, &SaveFileHandle);
  // One more attempt after a failed creation. The slot is zeroed first, so FileClose only flushes
  // the disk cache and closes nothing; then whatever stands at the path is deleted and the
  // creation repeated.
  if (!ValidHandle(SaveFileHandle)) {
    SaveFileHandle = 0;
    FileClose(&SaveFileHandle);
    FileDelete(path);
    FileCreate(path, 0, &SaveFileHandle);
  }
  if (!ValidHandle(SaveFileHandle)) {
    // A file that could not be created is never reported as open.
    RecordFileState = CreateFailureState(SaveLastError());
  }
  return 0;
}

// Checks by creating: the file named in PathBuffer is created, or emptied if it exists, and stays
// open in SaveFileHandle when that succeeds.
uint32_t CheckStorageFreeSpace(uint8_t source) { return CreateStorageFile(source, PathBuffer); }

uint32_t WriteSaveFile(const void* buf, uint32_t len) {
  uint32_t count = 0;
  const uint32_t error = FileWrite(SaveFileHandle, buf, len, &count);
  if (error != 0 && RecordFileState == kFileStateOpen) RecordFileState = kFileStateDiskError;
  // FileWrite counts 0 on any failure, so a failed write of a non-empty
  // buffer ends as a full disk.
  if (count != len) RecordFileState = kFileStateDiskFull;
  return count;
}

void AppFilePath(char* dst, const char* name) { std::snprintf(dst, kPathBufferSize, "%s%s", BasePath, name); }

// Writes a temporary file beside the target, flushes and closes it, and only then puts it in the
// target's place. A failure before the replacement leaves the old file at path untouched.
uint32_t WriteFileAtomically(const char* path, const void* data, uint32_t len) {
  char temp[kPathBufferSize + 8];
  std::snprintf(temp, sizeof temp, "%s.tmp", path);
  uint32_t h = 0;
  FileCreate(temp, 0, &h);
  if (!ValidHandle(h)) {
    const uint32_t e = SaveLastError();
    // A failed creation must not return 0, which means success, so a missing system error becomes
    // a write fault.
    return e != 0 ? e : plat::kErrWriteFault;
  }
  uint32_t count = 0;
  uint32_t error = FileWrite(h, data, len, &count);
  // FileWrite reports a short write only through its count, so it is turned into an error here,
  // before the replacement could install an incomplete file.
  if (error == 0 && count != len) error = plat::kErrDiskFull;
  if (error == 0 && !plat::FlushFile(h)) error = SaveLastError();
  // The file is closed whatever happened before, but the close error is used only when no earlier
  // step failed, so the first cause is the one returned.
  const uint32_t close_error = FileClose(&h);
  if (error == 0) error = close_error;
  if (error == 0 && !plat::ReplaceFile(temp, path)) error = SaveLastError();
  if (error != 0) {
    FileDelete(temp);
    // Deleting the temporary file may change the last error, so the cause is put back for callers
    // that read it through SaveLastError.
    plat::SetLastError(error);
  }
  return error;
}

uint32_t ReadFileImage(const char* path, bool create_missing, void* buf, uint32_t len, uint32_t* count) {
  *count = 0;
  uint32_t h = 0;
  // A failed open returns plain 1, not the system's error code. With create_missing the file is
  // opened for reading and writing, which creates it when absent, so the read then finds it empty.
  if (FileOpen(path, create_missing ? 0 : 1, &h) != 0) return 1;
  // A file shorter than len is not turned into an error here; the caller learns the length from
  // the count.
  const uint32_t error = FileRead(h, buf, len, count);
  static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
  return error;
}

void ResetFileAccessState() {
  // Only a real handle is closed; the invalid value is simply dropped by the next line.
  if (SaveFileHandle != 0 && SaveFileHandle != kInvalidFileHandle) FileClose(&SaveFileHandle);
  SaveFileHandle = 0;
  RecordFileState = kFileStateNone;
  DiskErrorFlag = 255;
  VolumeFreeBytes = 0;
  std::memset(PathBuffer, 0, sizeof PathBuffer);
}
