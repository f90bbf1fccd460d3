// The setup and preferences files (see setup_files.h).
#include "core/setup_files.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/service_files.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_convert.h"
#include "core/setup_rules.h"
#include "platform/os/files.h"
#include "recording/recording_services.h"
#include "settings/settings_services.h"

namespace {

constexpr uint16_t kSetupLoadedMarker = 0x1234;

// Reads exactly len bytes from an open file.
bool ReadExactly(uint32_t h, void* buf, uint32_t len) {
  uint32_t count = 0;
  return FileRead(h, buf, len, &count) == 0 && count == len;
}

// Reads and takes the image of an open setup file; true when it was taken.
bool TakeSetupImage(uint32_t* h) {
  const uint64_t size = FileGetSize(*h);
  std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[kSetupBlockSize]);
  if (!work) return false;
  switch (size) {
    case kSetupImage6900Size: {
      const bool read = ReadExactly(*h, work.get(), kSetupImage6900Size);
      FileClose(h);
      return read && ConvertSetup6900(work.get()) == 1;
    }
    case kSetupImage74600Size: {
      const bool read = ReadExactly(*h, work.get(), kSetupImage74600Read);
      FileClose(h);
      return read && ConvertSetup74600(work.get()) == 1;
    }
    case kSetupBlockSize: {
      const bool read = ReadExactly(*h, work.get(), kSetupBlockSize);
      FileClose(h);
      // An image of this size with another layout version is not taken.
      int16_t version;
      std::memcpy(&version, work.get(), sizeof version);
      if (!read || version != kSetupVersion) return false;
      std::memcpy(&Setup, work.get(), kSetupBlockSize);
      return true;
    }
    default:
      return false;
  }
}

// The path with ".cnf" in PathBuffer; false when it does not fit.
bool ComposeSetupPath(const char* path) {
  const int n = std::snprintf(PathBuffer, kPathBufferSize, "%s.cnf", path);
  return n > 0 && static_cast<uint32_t>(n) < kPathBufferSize;
}

// A path may name folders, but none of its components may be "..", and the name
// itself must be one a file may carry.
bool SetupPathAllowed(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  if (!IsSafeFileName(name)) return false;
  return std::strstr(path, "..") == nullptr;
}

}  // namespace

void GetFileStem(char* dst, const char* path) {
  dst[0] = 0;
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return;
  char stem[kPathBufferSize];
  std::snprintf(stem, sizeof stem, "%s", slash + 1);
  if (char* dot = std::strrchr(stem, '.')) *dot = 0;
  stem[17] = 0;
  std::memcpy(dst, stem, std::strlen(stem) + 1);
}

uint32_t LoadSetupFile(const char* path) {
  uint32_t h = 0;
  if (FileOpen(path, 1, &h) != 0) return 1;
  const bool taken = TakeSetupImage(&h);
  if (h != 0) FileClose(&h);
  if (!taken) return 1;
  // The current folder of the recording context, then the whole check.
  Prefs.FileContext = 1;
  EnsureCurrentFolder();
  ApplySetup();
  std::memset(Prefs.LastSetupName, 0, sizeof Prefs.LastSetupName);
  GetFileStem(Prefs.LastSetupName, path);
  Prefs.SetupLoadedMarker = kSetupLoadedMarker;
  return 0;
}

void LoadConfigFiles() {
  char path[kPathBufferSize];
  AppFilePath(path, kSetupFileName);
  if (LoadSetupFile(path) == 1) InitSetupDefaults();
  AppFilePath(path, kPrefsFileName);
  uint32_t h = 0;
  if (FileOpen(path, 1, &h) != 0) return;
  uint32_t count = 0;
  // A short file keeps what it holds; the brightness is then restored.
  if (FileRead(h, &Prefs, sizeof Prefs, &count) != 0 || count < sizeof Prefs) Prefs.Brightness = 31;
  FileClose(&h);
}

uint32_t SaveSetupFile() {
  char path[kPathBufferSize];
  AppFilePath(path, kSetupFileName);
  return WriteFileAtomically(path, &Setup, sizeof Setup);
}

uint32_t SavePrefsFile() {
  char path[kPathBufferSize];
  AppFilePath(path, kPrefsFileName);
  return WriteFileAtomically(path, &Prefs, sizeof Prefs);
}

uint32_t SaveConfigFiles() {
  if (AppConfigChanged) SaveConfApp();
  if (SaveFileHandle != 0) OpenRecordFileAtEnd();
  Prefs.BrowseVolume = 1;
  Prefs.FileContext = 0;
  uint32_t error = SaveSetupFile();
  const uint32_t prefs_error = SavePrefsFile();
  if (error == 0) error = prefs_error;
  SaveSnifferFile();
  FlushDiskCache();
  return error;
}

void SaveSetupErrorFile() {
  const char* const path = kSetupErrorPath;
  std::snprintf(PathBuffer, kPathBufferSize, "%s", path);
  FileClose(&SaveFileHandle);
  // Written beside the old copy first, so that a failed write replaces nothing.
  char temp[kPathBufferSize];
  std::snprintf(temp, sizeof temp, "%s.tmp", path);
  FileCreate(temp, 0, &SaveFileHandle);
  RecordFileState = SaveFileHandle != kInvalidFileHandle ? kFileStateOpen : kFileStateDiskError;
  WriteSaveFile(&Setup, sizeof Setup);
  const bool written = RecordFileState == kFileStateOpen;
  FileClose(&SaveFileHandle);
  if (!written || !plat::ReplaceFile(temp, path)) FileDelete(temp);
}

uint32_t SaveSetupAs(const char* path) {
  if (const uint32_t running = PostWarnIfRunning()) return running;
  if (!SetupPathAllowed(path) || !ComposeSetupPath(path)) {
    RecordFileState = kFileStateNameError;
    return 0;
  }
  if (FileMissing(PathBuffer) == 0) {
    RecordFileState = kFileStateExists;  // nothing is overwritten
    return 0;
  }
  CreateStorageFile(0, PathBuffer);
  if (RecordFileState != kFileStateOpen) {
    if (SaveFileHandle == kInvalidFileHandle) SaveFileHandle = 0;
    return 0;
  }
  WriteSaveFile(&Setup, sizeof Setup);
  FileClose(&SaveFileHandle);
  // A file that could not be written whole is not left behind.
  if (RecordFileState != kFileStateOpen) FileDelete(PathBuffer);
  return 0;
}

namespace {

// "\SD card\" + name + ext for the remote store and recall; false (state 5) for a
// name that may not become a path component.
bool CardSetupPath(char* dst, const char* name, const char* ext) {
  if (!IsSafeFileName(name)) {
    RecordFileState = kFileStateNameError;
    return false;
  }
  std::snprintf(dst, kPathBufferSize, "\\SD card\\%s%s", name, ext);
  return true;
}

}  // namespace

uint32_t StoreSetupOnCard(const char* name) {
  char path[kPathBufferSize];
  return CardSetupPath(path, name, "") ? SaveSetupAs(path) : 1;
}

uint32_t RecallSetupFromCard(const char* name) {
  char path[kPathBufferSize];
  return CardSetupPath(path, name, ".cnf") ? LoadSetupFile(path) : 1;
}
