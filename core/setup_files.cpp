// The setup and preferences files (see setup_files.h).
#include "core/setup_files.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_convert.h"
#include "core/setup_rules.h"
#include "platform/os/files.h"
#include "recording/recording_services.h"
#include "settings/run_guards.h"
#include "settings/settings_services.h"

std::atomic<uint8_t> SetupFileStartState{kSetupFileTaken};
std::atomic<uint8_t> PrefsFileStartState{kSetupFileTaken};

namespace {

constexpr uint16_t kSetupLoadedMarker = 0x1234;
constexpr int kRefusedCopyNames = 99;  // ".refused", ".refused2" .. ".refused99"

// What the start-up found of one of the application's files.
struct AppFileState {
  char refused_copy[kPathBufferSize] = "";  // name of the kept copy
  bool save_blocked = false;                // the refused file is still in place: never overwritten
};
AppFileState g_setup_file;
AppFileState g_prefs_file;

// Reads exactly len bytes from an open file.
bool ReadExactly(uint32_t h, void* buf, uint32_t len) {
  uint32_t count = 0;
  return FileRead(h, buf, len, &count) == 0 && count == len;
}

// How a setup file was found.
enum class SetupImageResult { kTaken, kRefused, kUnreadable };

// Reads and takes the image of an open setup file: taken, refused for what
// it holds, or not read whole (a medium error: nothing can be said of it).
SetupImageResult TakeSetupImage(uint32_t* h) {
  const uint64_t size = FileGetSize(*h);
  std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[kSetupBlockSize]);
  if (!work) return SetupImageResult::kUnreadable;
  const auto outcome = [](bool read, bool taken) {
    return !read ? SetupImageResult::kUnreadable : taken ? SetupImageResult::kTaken : SetupImageResult::kRefused;
  };
  switch (size) {
    case kSetupImage6900Size: {
      const bool read = ReadExactly(*h, work.get(), kSetupImage6900Size);
      FileClose(h);
      return outcome(read, read && ConvertSetup6900(work.get()) == 1);
    }
    case kSetupImage74600Size: {
      const bool read = ReadExactly(*h, work.get(), kSetupImage74600Read);
      FileClose(h);
      return outcome(read, read && ConvertSetup74600(work.get()) == 1);
    }
    case kSetupBlockSize: {
      const bool read = ReadExactly(*h, work.get(), kSetupBlockSize);
      FileClose(h);
      // An image of this size with another layout version is not taken.
      int16_t version;
      std::memcpy(&version, work.get(), sizeof version);
      if (!read || version != kSetupVersion) return outcome(read, false);
      std::memcpy(&Setup, work.get(), kSetupBlockSize);
      return SetupImageResult::kTaken;
    }
    default: return size == UINT64_MAX ? SetupImageResult::kUnreadable : SetupImageResult::kRefused;
  }
}

// Opens, takes and applies a setup file (LoadSetupFile's work, the run
// guard aside).
SetupImageResult LoadSetupImage(const char* path) {
  CriticalSectionHold hold(ChannelSetupLock);  // the image is taken and checked whole
  uint32_t h = 0;
  if (FileOpen(path, 1, &h) != 0) return SetupImageResult::kUnreadable;
  const SetupImageResult result = TakeSetupImage(&h);
  if (h != 0) FileClose(&h);
  if (result != SetupImageResult::kTaken) return result;
  // The current folder of the recording context, then the whole check.
  Shared(Prefs.FileContext) = 1;
  EnsureCurrentFolder();
  ApplySetup();
  std::memset(Prefs.LastSetupName, 0, sizeof Prefs.LastSetupName);
  GetFileStem(Prefs.LastSetupName, path);
  Prefs.SetupLoadedMarker = kSetupLoadedMarker;
  return result;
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

// The refused file at path goes to the first free name path + ".refused",
// ".refused2", ...; false when none could be used.
bool KeepRefusedFile(const char* path, AppFileState* state) {
  char copy[kPathBufferSize];
  for (int n = 1; n <= kRefusedCopyNames; ++n) {
    if (n == 1)
      std::snprintf(copy, sizeof copy, "%s%s", path, kRefusedSetupSuffix);
    else
      std::snprintf(copy, sizeof copy, "%s%s%d", path, kRefusedSetupSuffix, n);
    if (plat::GetFileAttributes(copy) != plat::kAttrInvalid) continue;
    if (!plat::MoveFile(path, copy)) return false;
    const char* name = std::strrchr(copy, '\\');
    std::snprintf(state->refused_copy, sizeof state->refused_copy, "%s", name ? name + 1 : copy);
    return true;
  }
  return false;
}

// A refused file that stays where it is: this run's saves leave it untouched.
void KeepInPlace(const char* path, AppFileState* state) {
  state->save_blocked = true;
  const char* name = std::strrchr(path, '\\');
  std::snprintf(state->refused_copy, sizeof state->refused_copy, "%s", name ? name + 1 : path);
}

// What is at an application file's path: missing, a regular file, or
// something no file can be read from or saved to (a folder, a FIFO, a link
// leading out of the volume).
enum class AppFileKind { kMissing, kFile, kNotAFile };
AppFileKind KindOfAppFile(const char* path) {
  const uint32_t attributes = plat::GetFileAttributes(path);
  const uint32_t error = plat::GetLastError();
  if (attributes == plat::kAttrInvalid && (error == plat::kErrFileNotFound || error == plat::kErrPathNotFound))
    return AppFileKind::kMissing;
  if (attributes == plat::kAttrInvalid || (attributes & (plat::kAttrDirectory | plat::kAttrDevice)) != 0)
    return AppFileKind::kNotAFile;
  return AppFileKind::kFile;
}

// Takes the application's setup file at path, or the factory setup; tells
// what it found in SetupFileStartState.
void LoadApplicationSetup(const char* path) {
  const AppFileKind kind = KindOfAppFile(path);
  if (kind == AppFileKind::kMissing) {
    SetupFileStartState = kSetupFileMissing;
    InitSetupDefaults();
    return;
  }
  if (kind == AppFileKind::kNotAFile) {
    std::fprintf(stderr, "Setup file %s is not a regular file: the factory setup is used and cannot be saved\n", path);
    SetupFileStartState = kSetupFileNotAFile;
    g_setup_file.save_blocked = true;
    InitSetupDefaults();
    return;
  }
  const SetupImageResult result = LoadSetupImage(path);
  if (result == SetupImageResult::kTaken) {
    SetupFileStartState = kSetupFileTaken;
    return;
  }
  // A file that could not be read is left where it is (a later start may
  // read it); one that was read and refused is moved aside.
  if (result == SetupImageResult::kUnreadable || !KeepRefusedFile(path, &g_setup_file))
    KeepInPlace(path, &g_setup_file);
  std::fprintf(stderr, "Setup file %s refused: kept as %s; the factory setup is used\n", path,
               g_setup_file.refused_copy);
  SetupFileStartState = kSetupFileRefused;
  InitSetupDefaults();
}

// Reads the application's preferences file at path into Prefs: up to 1,920
// bytes, Brightness 31 when fewer were read. A file of another size is
// damaged: what it holds is taken all the same, and it is moved aside
// before a save can replace it; one that cannot be read or is no file is
// left where it is and never overwritten during the run.
void LoadApplicationPrefs(const char* path) {
  const AppFileKind kind = KindOfAppFile(path);
  if (kind == AppFileKind::kMissing) {
    PrefsFileStartState = kSetupFileMissing;
    return;
  }
  if (kind == AppFileKind::kNotAFile) {
    std::fprintf(stderr, "Preferences file %s is not a regular file: it cannot be read or saved\n", path);
    PrefsFileStartState = kSetupFileNotAFile;
    g_prefs_file.save_blocked = true;
    return;
  }
  uint32_t h = 0;
  if (FileOpen(path, 1, &h) != 0) {
    KeepInPlace(path, &g_prefs_file);
    PrefsFileStartState = kSetupFileRefused;
    return;
  }
  const uint64_t size = FileGetSize(h);
  uint32_t count = 0;
  const bool read = FileRead(h, &Prefs, sizeof Prefs, &count) == 0;
  // A short file keeps what it holds; the brightness is then restored.
  if (!read || count < sizeof Prefs) Shared(Prefs.Brightness) = 31;
  FileClose(&h);
  if (read && size == sizeof Prefs) {
    PrefsFileStartState = kSetupFileTaken;
    return;
  }
  if (!read || !KeepRefusedFile(path, &g_prefs_file)) KeepInPlace(path, &g_prefs_file);
  std::fprintf(stderr, "Preferences file %s is damaged (%llu bytes): kept as %s\n", path,
               static_cast<unsigned long long>(size == UINT64_MAX ? 0 : size), g_prefs_file.refused_copy);
  PrefsFileStartState = kSetupFileRefused;
}

}  // namespace

void GetFileStem(char* dst, const char* path) {
  dst[0] = 0;
  // The instrument's paths separate their folders by "\"; a "/" path is taken too.
  const char* slash = std::strrchr(path, '/');
  const char* back = std::strrchr(path, '\\');
  if (back != nullptr && (slash == nullptr || back > slash)) slash = back;
  if (slash == nullptr) return;
  char stem[kPathBufferSize];
  std::snprintf(stem, sizeof stem, "%s", slash + 1);
  if (char* dot = std::strrchr(stem, '.')) *dot = 0;
  stem[17] = 0;
  std::memcpy(dst, stem, std::strlen(stem) + 1);
}

uint32_t LoadSetupFile(const char* path) {
  if (PostWarnIfRecording()) return kSetupLoadBusy;
  return LoadSetupImage(path) == SetupImageResult::kTaken ? kSetupLoadTaken : kSetupLoadRefused;
}

void LoadConfigFiles() {
  char path[kPathBufferSize];
  AppFilePath(path, kSetupFileName);
  g_setup_file = AppFileState{};
  LoadApplicationSetup(path);
  AppFilePath(path, kPrefsFileName);
  g_prefs_file = AppFileState{};
  LoadApplicationPrefs(path);
}

const char* RefusedSetupCopyName() { return g_setup_file.refused_copy; }
const char* RefusedPrefsCopyName() { return g_prefs_file.refused_copy; }

void ResetSetupFileState() {
  g_setup_file = AppFileState{};
  g_prefs_file = AppFileState{};
  SetupFileStartState = kSetupFileTaken;
  PrefsFileStartState = kSetupFileTaken;
}

namespace {
// A live image is written as it stood at one moment: the frame chain and the
// background services change it under the channel set-up lock meanwhile.
uint32_t SaveLiveImage(const char* path, const void* image, uint32_t size) {
  std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[size]);
  if (!copy) {
    plat::SetLastError(plat::kErrWriteFault);
    return plat::kErrWriteFault;
  }
  {
    CriticalSectionHold hold(ChannelSetupLock);
    std::memcpy(copy.get(), image, size);
  }
  return WriteFileAtomically(path, copy.get(), size);
}
}  // namespace

uint32_t SaveSetupFile() {
  if (g_setup_file.save_blocked) {
    plat::SetLastError(plat::kErrAccessDenied);
    return plat::kErrAccessDenied;
  }
  char path[kPathBufferSize];
  AppFilePath(path, kSetupFileName);
  return SaveLiveImage(path, &Setup, sizeof Setup);
}

uint32_t SavePrefsFile() {
  if (g_prefs_file.save_blocked) {
    plat::SetLastError(plat::kErrAccessDenied);
    return plat::kErrAccessDenied;
  }
  char path[kPathBufferSize];
  AppFilePath(path, kPrefsFileName);
  return SaveLiveImage(path, &Prefs, sizeof Prefs);
}

uint32_t SaveConfigFiles() {
  if (AppConfigChanged) SaveConfApp();
  if (SaveFileHandle != 0) OpenRecordFileAtEnd();
  Prefs.BrowseVolume = 1;
  // The background thread may still end a run (and set it) meanwhile.
  Shared(Prefs.FileContext) = 0;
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
