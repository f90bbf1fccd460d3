// Volumes and files. An instrument path ("\SD card\FolderREC\File_Record_0001.rec",
// "/usb hd/prodqar810", "\flashdisk\qar810.cnf") names its volume in its first
// component, matched without regard to case, and the volume is a folder of the
// data root (sdcard/, usbhd/, flashdisk/). Later components are matched
// without regard to case as well, as on the FAT-like media. A path that would
// leave its volume ("..", a link pointing out) is refused.
//
// Results follow the system's conventions: false / an invalid handle, and the
// calling thread's last error holds the reason (codes below).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/clock.h"

namespace plat {

// Error codes of the calling thread (the instrument's system error numbers).
enum : uint32_t {
  kErrNone = 0,
  kErrFileNotFound = 2,
  kErrPathNotFound = 3,
  kErrTooManyOpenFiles = 4,
  kErrAccessDenied = 5,
  kErrInvalidHandle = 6,
  kErrNoMoreFiles = 18,
  kErrNotReady = 21,
  kErrWriteFault = 29,
  kErrReadFault = 30,
  kErrSharingViolation = 32,
  kErrHandleEof = 38,
  kErrFileExists = 80,
  kErrInvalidParameter = 87,
  kErrDiskFull = 112,
  kErrInvalidName = 123,
  kErrNegativeSeek = 131,
  kErrDirNotEmpty = 145,
  kErrAlreadyExists = 183,
  kErrRequestAborted = 1235,
};
uint32_t GetLastError();
void SetLastError(uint32_t code);

enum class Volume { FlashDisk = 0, SdCard = 1, UsbHd = 2 };
constexpr int kVolumeCount = 3;

// The volume a path names, or nothing.
std::optional<Volume> VolumeOfPath(std::string_view path);
std::optional<Volume> VolumeOfPath(std::u16string_view path);
// The instrument's root name of a volume: "\flashdisk", "\SD card", "\USB HD".
const char* VolumeRoot(Volume v);
// A volume is present when its folder exists in the data root.
bool VolumePresent(Volume v);
// Creates or removes the volume's folder (tests, the USB disk plugged in).
[[nodiscard]] bool SetVolumePresent(Volume v, bool present);
std::string VolumeHostFolder(Volume v);

// The host path of an instrument path, resolved as the open calls do; nothing
// when it is refused. Missing trailing components keep the case given.
std::optional<std::string> HostPath(std::string_view path);
std::optional<std::string> HostPath(std::u16string_view path);

// ---- files ----
using FileHandle = uint32_t;
constexpr FileHandle kInvalidFile = 0xFFFFFFFFu;

enum class OpenMode {
  ReadShared,           // read; others may read and write; must exist
  ReadWriteOpenAlways,  // read and write; others may read and write; created when missing
  ReadWriteExisting,    // read and write; must exist
  CreateAlways,         // write (and read); new empty file, an existing one is truncated
  CreateNew,            // write; fails with kErrFileExists when the file exists
  ReadExclusive,        // read, no sharing: fails with kErrSharingViolation while another handle holds the file
};

[[nodiscard]] FileHandle OpenFile(std::string_view path, OpenMode mode);
[[nodiscard]] FileHandle OpenFile(std::u16string_view path, OpenMode mode);
// read < len only at the end of the file.
[[nodiscard]] bool ReadFile(FileHandle h, void* buf, uint32_t len, uint32_t* read);
// A short write (volume full) returns false with kErrDiskFull and *written
// holding what did reach the file.
[[nodiscard]] bool WriteFile(FileHandle h, const void* buf, uint32_t len, uint32_t* written);
// method: 0 from the start, 1 from the current position, 2 from the end.
// Returns the new position, or -1 (kErrNegativeSeek before the start).
[[nodiscard]] int64_t SeekFile(FileHandle h, int64_t distance, int method);
int64_t FileSize(FileHandle h);
// Cuts the file at the current position.
[[nodiscard]] bool SetEndOfFile(FileHandle h);
[[nodiscard]] bool FlushFile(FileHandle h);
[[nodiscard]] bool CloseFile(FileHandle h);
int OpenFileCount();

struct FileTimes {
  SystemTime created;
  SystemTime accessed;
  SystemTime modified;
};
// Times in the instrument's local time.
[[nodiscard]] bool GetFileTimes(FileHandle h, FileTimes* out);
[[nodiscard]] bool GetFileTimes(std::string_view path, FileTimes* out);
// Gives the file its creation, last-access and last-write times (local time);
// each reads back through GetFileTimes and the listings.
[[nodiscard]] bool SetFileTimes(std::string_view path, const SystemTime& created, const SystemTime& accessed,
                                const SystemTime& written);

// ---- names ----
constexpr uint32_t kAttrReadOnly = 0x01;
constexpr uint32_t kAttrHidden = 0x02;
constexpr uint32_t kAttrDirectory = 0x10;
constexpr uint32_t kAttrArchive = 0x20;
// Neither a folder nor a regular file (a FIFO, a socket, a device): never opened.
constexpr uint32_t kAttrDevice = 0x40;
constexpr uint32_t kAttrNormal = 0x80;
// A listed entry that is a link (to a file or a folder of its volume).
constexpr uint32_t kAttrReparsePoint = 0x400;
constexpr uint32_t kAttrInvalid = 0xFFFFFFFFu;

[[nodiscard]] bool DeleteFile(std::string_view path);
[[nodiscard]] bool MoveFile(std::string_view from, std::string_view to);  // fails when `to` exists
// Renames `from` over `to` in one step, replacing an existing `to` (both on one
// volume; neither may be held open), then makes the rename reach the medium.
// Whoever opens `to` sees the old file or the new one, never a mix.
[[nodiscard]] bool ReplaceFile(std::string_view from, std::string_view to);
[[nodiscard]] bool CopyFile(std::string_view from, std::string_view to, bool fail_if_exists);
// A file of the program's own (a host path: its resources) copied to the
// instrument path when nothing is there yet, its folder made; false when it
// could not be copied. What the OS image of the instrument holds (its
// pictures) comes to a data root this way.
[[nodiscard]] bool InstallProgramFile(const std::string& host_source, std::string_view path);
[[nodiscard]] bool CreateDirectory(std::string_view path);
[[nodiscard]] bool RemoveDirectory(std::string_view path);  // must be empty
uint32_t GetFileAttributes(std::string_view path);          // kAttrInvalid when missing
[[nodiscard]] bool SetFileAttributes(std::string_view path, uint32_t attributes);
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);

// Wide forms of the name calls.
[[nodiscard]] bool DeleteFile(std::u16string_view path);
[[nodiscard]] bool MoveFile(std::u16string_view from, std::u16string_view to);
[[nodiscard]] bool CopyFile(std::u16string_view from, std::u16string_view to, bool fail_if_exists);
// The copy with a progress routine, called after each block written with the
// file's total and the bytes written so far (0 and 0 once for an empty file);
// false from it cancels the copy (kErrRequestAborted), which leaves nothing.
// Fails with kErrFileExists when `to` exists.
using CopyProgressFn = bool (*)(uint64_t total_bytes, uint64_t transferred_bytes);
[[nodiscard]] bool CopyFileWithProgress(std::u16string_view from, std::u16string_view to, CopyProgressFn progress);
// Deletes a file, or a folder with everything below it (links are removed,
// never followed). A volume root is refused (kErrAccessDenied), as is a path
// outside the volumes. The walk goes on past an entry it cannot delete (held
// open, write-protected medium) and the result is false with that entry's
// error; what could be deleted is gone.
[[nodiscard]] bool DeleteTree(std::u16string_view path);
[[nodiscard]] bool CreateDirectory(std::u16string_view path);
[[nodiscard]] bool RemoveDirectory(std::u16string_view path);
uint32_t GetFileAttributes(std::u16string_view path);

// ---- listing ----
struct FindData {
  std::u16string name;  // the name only, as stored
  uint32_t attributes = 0;
  uint64_t size = 0;
  FileTimes times;
};
using FindHandle = uint32_t;
constexpr FindHandle kInvalidFind = 0xFFFFFFFFu;
// pattern: a folder path whose last component may hold '*' and '?'
// (matched without regard to case). Entries come sorted by name without
// regard to case; "." and ".." are not listed.
[[nodiscard]] FindHandle FindFirstFile(std::string_view pattern, FindData* out);
[[nodiscard]] FindHandle FindFirstFile(std::u16string_view pattern, FindData* out);
[[nodiscard]] bool FindNextFile(FindHandle h, FindData* out);  // false + kErrNoMoreFiles at the end
// Closing a listing loses nothing: its result (false for a handle that is no
// listing) may go unread.
bool FindClose(FindHandle h);
bool WildcardMatch(std::u16string_view pattern, std::u16string_view name);

// ---- space and cache ----
// Free bytes of the volume a path names; all ones when the volume is absent
// or cannot be queried.
uint64_t VolumeFreeBytes(std::string_view path);
uint64_t VolumeTotalBytes(std::string_view path);
// The disk-cache flush of the storage device: every open file reaches the
// medium. A flush with no change since the one before writes nothing.
void FlushDiskCache();

// ---- fault injection (tests) ----
struct VolumeFault {
  // Writes beyond this many more bytes fail short with kErrDiskFull.
  std::optional<uint64_t> full_after_bytes;
  bool fail_writes = false;  // every write fails with kErrWriteFault
  bool fail_reads = false;
  bool fail_creates = false;
  std::optional<uint64_t> free_bytes;  // reported free space
  bool write_protected = false;        // opens for writing fail with kErrAccessDenied
  // The process is killed (SIGKILL) in place of the change that would follow
  // this many more changes of the volume (each write, creation, truncation,
  // rename, delete, folder made or removed, attribute or time set): a save or
  // an install cut at a chosen point, as a power loss or a kill cuts it.
  std::optional<uint64_t> killed_after_changes;
};
void SetVolumeFault(Volume v, const VolumeFault& fault);
void ClearVolumeFaults();
// Counts of flushes (tests look at them).
uint64_t DiskCacheFlushCount();
uint64_t DiskSyncCount();  // the flushes that had changes to write

}  // namespace plat
