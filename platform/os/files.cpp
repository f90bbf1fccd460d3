/*
 * Offers Windows-style file calls (numbered handles, a last-error code, backslash paths, wildcard
 * searches) on top of POSIX ones. Volumes are plain folders below the data root. A path goes
 * through Resolve, which matches names without regard to case and refuses what leads out of the
 * volume; the calls then act on the host path it gives. Open files, searches, sharing counts and
 * simulated volume faults live in tables guarded by one mutex, while the last error is kept per
 * thread. Calls that change a volume consult its fault state and mark the disk cache unflushed, so
 * that FlushDiskCache can skip the sync when nothing was marked since the last one.
 */
#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <vector>

#include "platform/os/codepage.h"
#include "platform/os/data_root.h"
#include "platform/os/detail/host_time.h"
#include "platform/os/detail/split_parts.h"

namespace plat {

namespace {

// Per thread, so a failure on one thread does not hide the code of another. Several calls leave it
// untouched on success: read it after a failure, not to find out whether there was one.
thread_local uint32_t t_last_error = 0;

struct VolumeInfo {
  const char* root;      // instrument root
  const char16_t* name;  // first path component
  const char* folder;    // folder of the data root
};
// Indexed by the numeric value of Volume, and VolumeOfParts casts a row number back to one: the
// rows must keep the order of the enum.
constexpr VolumeInfo kVolumes[kVolumeCount] = {
    {"\\flashdisk", u"flashdisk", "flashdisk"},
    {"\\SD card", u"SD card", "sdcard"},
    {"\\USB HD", u"USB HD", "usbhd"},
};

// A fault as it was set, plus the counters that run down while it is active. SetVolumeFault loads
// the counters again from the fault.
struct FaultState {
  VolumeFault fault;
  // Has a meaning only while fault.full_after_bytes is set.
  uint64_t remaining = 0;     // bytes left before the volume is full
  // Has a meaning only while fault.killed_after_changes is set.
  uint64_t changes_left = 0;  // changes before the process is killed
};

// One open handle. It owns fd until CloseFile.
struct Slot {
  int fd = -1;
  // Real path, links resolved, as taken at the open. It is the key into g_open_count and
  // g_exclusive, so CloseFile has to use this very string to take the handle out again.
  std::string host;
  Volume volume = Volume::FlashDisk;
  bool exclusive = false;
  bool writable = false;
};

// A folder listing taken as a whole by FindFirstFile. Files made or deleted later do not show up
// in a search already running.
struct FindState {
  std::vector<FindData> entries;
  // Index of the entry the next FindNextFile hands out.
  size_t next = 0;
};

// Guards the tables, the faults and the handle counters below. It is not recursive: BeforeChange,
// Protected and Busy lock it themselves and must not be called with it held, while
// BeforeChangeLocked, SlotOf and AttrsOf expect the caller to hold it.
std::mutex g_mu;
std::map<FileHandle, Slot> g_files;
// Handles per real path, whatever their mode. A count of 0 means the same as no entry.
std::map<std::string, int> g_open_count;
std::map<std::string, bool> g_exclusive;
std::map<FindHandle, FindState> g_finds;
std::map<std::string, uint32_t> g_extra_attrs;  // hidden/archive bits kept by the platform
FaultState g_faults[kVolumeCount];
// Counts up; closing a handle does not give its number back, so a stale handle is not found in
// g_files.
FileHandle g_next_handle = 0x100;
FindHandle g_next_find = 0x100;
// Calls of FlushDiskCache, including those that found nothing to write; g_sync_count holds those
// that went on to the sync.
std::atomic<uint64_t> g_flush_count{0};
// Set by every call that may change what the medium holds; a flush with
// nothing changed since the one before has nothing to write.
std::atomic<bool> g_unflushed{true};
std::atomic<uint64_t> g_sync_count{0};
void MarkUnflushed() { g_unflushed.store(true, std::memory_order_release); }

// A change of the volume is about to be made (g_mu held): the process ends
// here when its fault says so.
void BeforeChangeLocked(Volume v) {
  // Counts calls, not bytes: one WriteFile is one change, whatever its length.
  FaultState& fs = g_faults[static_cast<int>(v)];
  if (!fs.fault.killed_after_changes) return;
  // With killed_after_changes = 2 the first two changes pass (2, 1, 0) and the third ends the
  // process before it is made. SIGKILL cannot be caught, so no handler or destructor runs.
  if (fs.changes_left == 0) ::kill(::getpid(), SIGKILL);
  fs.changes_left--;
}
void BeforeChange(Volume v) {
  std::lock_guard<std::mutex> lk(g_mu);
  BeforeChangeLocked(v);
}

// Several errno values share one code, and an unlisted one is told as access denied. EIO becomes
// the write fault; ReadFile sets its read fault itself and does not come through here.
uint32_t ErrnoToError(int e) {
  switch (e) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrAccessDenied;
    case EEXIST: return kErrAlreadyExists;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case EMFILE:
    case ENFILE: return kErrTooManyOpenFiles;
    case ENOTEMPTY: return kErrDirNotEmpty;
    case EINVAL: return kErrInvalidParameter;
    case ENAMETOOLONG: return kErrInvalidName;
    case EIO: return kErrWriteFault;
    default: return kErrAccessDenied;
  }
}

// Returns false so that a bool call can end with "return Fail(code)". Calls with another result
// type set the code here and then return their own failure value.
bool Fail(uint32_t code) {
  t_last_error = code;
  return false;
}

std::vector<std::u16string> SplitPath(std::u16string_view p) {
  return detail::SplitParts(p, [](char16_t c) { return c == u'\\' || c == u'/'; });
}

// Checks one component, counted in UTF-16 units. The two slashes need no test, since SplitPath has
// already cut the path at them.
bool ValidName(std::u16string_view n, bool allow_wild) {
  if (n.empty() || n.size() > 255) return false;
  for (char16_t c : n) {
    if (c < 32) return false;
    switch (c) {
      case u'<':
      case u'>':
      case u':':
      case u'"':
      case u'|': return false;
      case u'*':
      case u'?':
        if (!allow_wild) return false;
        break;
      default: break;
    }
  }
  return true;
}

bool HasWild(std::u16string_view n) { return n.find_first_of(u"*?") != std::u16string_view::npos; }

// An empty result means that the path does not exist or cannot be resolved; callers must test for
// it before comparing.
std::string RealPathOf(const std::string& p) {
  char buf[PATH_MAX];
  if (::realpath(p.c_str(), buf)) return buf;
  return {};
}

// Both arguments must be real paths. The test for '/' behind the prefix keeps neighbours apart:
// with root /d/usbhd, the path /d/usbhd/a is inside and /d/usbhd2/a is not.
bool Inside(const std::string& real, const std::string& root) {
  return real == root ||
         (real.size() > root.size() && real.compare(0, root.size(), root) == 0 && real[root.size()] == '/');
}

struct Resolved {
  Volume volume;
  // Host path with the spelling found on the disk. Links in it are not resolved, so code that
  // needs the identity of the file passes it through RealPathOf.
  std::string host;
  // Empty when the path names just the volume.
  std::u16string last;  // last component as given (patterns)
  std::string parent;   // host path of the folder holding the last component
};

std::optional<Volume> VolumeOfParts(const std::vector<std::u16string>& parts) {
  if (parts.empty()) return std::nullopt;
  for (int v = 0; v < kVolumeCount; v++)
    if (EqualsNoCase(parts[0], kVolumes[v].name)) return static_cast<Volume>(v);
  return std::nullopt;
}

// Finds the entry of dir whose name matches `name` without regard to case.
std::optional<std::string> MatchEntry(const std::string& dir, std::u16string_view name) {
  // The exact spelling is tried first: it saves reading the folder, and it wins when two entries
  // differ only in case.
  const std::string exact = Utf16ToUtf8(name);
  struct stat st;
  // lstat, so that a link leading nowhere still counts as an entry. Resolve then decides about it.
  if (::lstat((dir + "/" + exact).c_str(), &st) == 0) return exact;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    if (EqualsNoCase(Utf8ToUtf16(e->d_name), name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

// Resolves an instrument path. allow_wild: the last component may be a pattern.
std::optional<Resolved> Resolve(std::u16string_view path, bool allow_wild = false) {
  // Walks the path one component at a time, from the volume folder down. A missing component is no
  // error here: the caller gets the path it would have, and its own system call tells that it is
  // missing.
  const auto parts = SplitPath(path);
  std::vector<std::u16string> clean;
  for (const auto& p : parts) {
    if (p == u".") continue;
    // Refused outright rather than folded away, even where it would stay inside the volume.
    if (p == u"..") {
      Fail(kErrAccessDenied);
      return std::nullopt;
    }
    clean.push_back(p);
  }
  const auto vol = VolumeOfParts(clean);
  if (!vol) {
    Fail(kErrPathNotFound);
    return std::nullopt;
  }
  const std::string vdir = VolumeHostFolder(*vol);
  const std::string vreal = RealPathOf(vdir);
  // No folder for the volume means that the medium is not in.
  if (vreal.empty()) {
    Fail(kErrPathNotFound);
    return std::nullopt;
  }
  // A path with the volume alone skips the loop: host and parent are then both the volume folder
  // and last stays empty.
  Resolved r{*vol, vdir, {}, vdir};
  std::string cur = vdir;
  bool exists = true;
  for (size_t i = 1; i < clean.size(); i++) {
    const bool last = i + 1 == clean.size();
    if (!ValidName(clean[i], allow_wild && last)) {
      Fail(kErrInvalidName);
      return std::nullopt;
    }
    r.parent = cur;
    if (last) r.last = clean[i];
    std::string name;
    // Below a missing folder there is nothing to match, so the names are taken as given. With no
    // folder New, "\SD card\New\a.txt" becomes .../sdcard/New/a.txt. A pattern is not looked up
    // either.
    if (exists && !(last && HasWild(clean[i]))) {
      if (auto m = MatchEntry(cur, clean[i])) {
        name = *m;
      } else {
        exists = false;
        name = Utf16ToUtf8(clean[i]);
      }
    } else {
      name = Utf16ToUtf8(clean[i]);
    }
    cur += "/" + name;
    if (exists) {
      // A link (or anything) must stay inside the volume.
      const std::string real = RealPathOf(cur);
      // An empty real path means that cur leads nowhere: it is a pattern, or a link to nothing.
      // The lstat below tells them apart. A link is refused, since creating a file through it
      // could reach outside the volume.
      if (real.empty() || !Inside(real, vreal)) {
        struct stat st;
        if (::lstat(cur.c_str(), &st) == 0) {  // present but pointing outside
          Fail(kErrAccessDenied);
          return std::nullopt;
        }
        exists = false;
      }
    }
  }
  r.host = cur;
  return r;
}

// Narrow paths are in code page 1252, while host names are UTF-8. The byte 0xE4 is widened to
// U+00E4 here and becomes the bytes C3 A4 on the host.
std::u16string Widen(std::string_view s) { return Cp1252ToUtf16(s); }

SystemTime HostMsToLocal(int64_t ms) { return MsToSystemTime(detail::HostUtcToInstrumentLocalMs(ms)); }

// Linux keeps no creation time that can be set: a set one is kept in an
// extended attribute of the file (it goes with the file when it is renamed
// and is gone when the file is deleted). Without one, the earlier of the
// modification and status-change times stands for it.
constexpr const char* kCreatedAttr = "user.qar.created";

// Cuts the nanoseconds down to whole milliseconds: 5 s and 250999999 ns give 5250.
int64_t StatMs(const struct timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }

// Reads through fd when there is one, otherwise by path. False sends TimesOf to its fallback.
bool ReadCreatedAttr(int fd, const std::string& host, int64_t* host_ms) {
  // Room for 23 characters and a zero; a 64-bit number needs at most 20 with its sign. The value
  // comes without an ending zero, so the zeroed buffer supplies it.
  char text[24] = {};
  const ssize_t n = fd >= 0 ? ::fgetxattr(fd, kCreatedAttr, text, sizeof text - 1)
                            : ::getxattr(host.c_str(), kCreatedAttr, text, sizeof text - 1);
  // Covers a missing or empty attribute, one too long for the buffer, and a host volume that has
  // no attributes.
  if (n <= 0) return false;
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  // The whole text must be a number; trailing characters make it invalid.
  if (end == text || *end != 0) return false;
  *host_ms = v;
  return true;
}

// The times go out as created, accessed, written. Without a kept time, a file modified at 1000
// whose status changed at 5000 counts as created at 1000.
FileTimes TimesOf(const struct stat& st, int fd, const std::string& host) {
  const int64_t m = StatMs(st.st_mtim);
  int64_t created = std::min(m, StatMs(st.st_ctim));
  int64_t kept = 0;
  if (ReadCreatedAttr(fd, host, &kept)) created = kept;
  return FileTimes{HostMsToLocal(created), HostMsToLocal(StatMs(st.st_atim)), HostMsToLocal(m)};
}

// Needs g_mu held. The host argument should be the real path, because SetFileAttributes files the
// extra bits under it.
uint32_t AttrsOf(const std::string& host, const struct stat& st) {
  uint32_t a = 0;
  if (S_ISDIR(st.st_mode))
    a |= kAttrDirectory;
  else if (!S_ISREG(st.st_mode))
    a |= kAttrDevice;
  if (!(st.st_mode & S_IWUSR)) a |= kAttrReadOnly;
  auto it = g_extra_attrs.find(host);
  if (it != g_extra_attrs.end()) a |= it->second;
  // The normal attribute stands alone: it is given just when no other bit applies.
  if (a == 0) a = kAttrNormal;
  return a;
}

}  // namespace

uint32_t GetLastError() { return t_last_error; }
void SetLastError(uint32_t code) { t_last_error = code; }

// Looks at the text of the path only: the volume need not be present, and the last error stays as
// it was.
std::optional<Volume> VolumeOfPath(std::u16string_view path) { return VolumeOfParts(SplitPath(path)); }
std::optional<Volume> VolumeOfPath(std::string_view path) { return VolumeOfPath(Widen(path)); }
const char* VolumeRoot(Volume v) { return kVolumes[static_cast<int>(v)].root; }

// Gives the folder whether or not it exists; VolumePresent tells that.
std::string VolumeHostFolder(Volume v) { return DataRoot() + "/" + kVolumes[static_cast<int>(v)].folder; }

bool VolumePresent(Volume v) {
  struct stat st;
  return ::stat(VolumeHostFolder(v).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool SetVolumePresent(Volume v, bool present) {
  MarkUnflushed();
  const std::string dir = VolumeHostFolder(v);
  // A volume already present is a success and keeps its content. mkdir makes one level, so the
  // data root must exist.
  if (present) return ::mkdir(dir.c_str(), 0755) == 0 || errno == EEXIST;
  if (!VolumePresent(v)) return true;
  // The medium is taken out: its folder goes with its content.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return !ec;
}

// The file need not exist, but its volume must be present.
std::optional<std::string> HostPath(std::u16string_view path) {
  auto r = Resolve(path);
  if (!r) return std::nullopt;
  return r->host;
}
std::optional<std::string> HostPath(std::string_view path) { return HostPath(Widen(path)); }

FileHandle OpenFile(std::u16string_view path, OpenMode mode) {
  // Every mode but the two reads may create or cut the file.
  if (mode != OpenMode::ReadShared && mode != OpenMode::ReadExclusive) MarkUnflushed();
  auto r = Resolve(path);
  if (!r) return kInvalidFile;
  // Held until the handle is entered in the tables. Otherwise two threads could both pass the
  // sharing test below and both get an exclusive handle.
  std::lock_guard<std::mutex> lk(g_mu);
  const FaultState& fs = g_faults[static_cast<int>(r->volume)];
  const bool writes = mode != OpenMode::ReadShared && mode != OpenMode::ReadExclusive;
  if (writes && fs.fault.write_protected) {
    Fail(kErrAccessDenied);
    return kInvalidFile;
  }
  // Counted before the tests that follow, so an open for writing that is refused below still uses
  // up a change.
  if (writes) BeforeChangeLocked(r->volume);
  const bool creates =
      mode == OpenMode::CreateAlways || mode == OpenMode::CreateNew || mode == OpenMode::ReadWriteOpenAlways;
  // Hits the modes that may create a file, even when the file is already there.
  if (creates && fs.fault.fail_creates) {
    Fail(kErrWriteFault);
    return kInvalidFile;
  }
  struct stat st;
  const bool exists = ::stat(r->host.c_str(), &st) == 0;
  // Only regular files are opened: a folder, a FIFO, a socket or a device
  // under a file's name is refused (opening a FIFO would wait for a writer).
  if (exists && !S_ISREG(st.st_mode)) {
    Fail(kErrAccessDenied);
    return kInvalidFile;
  }
  if (exists) {
    const std::string real = RealPathOf(r->host);
    // An exclusive handle blocks any further open of the file, and an exclusive open needs a file
    // with no handle at all. Other combinations are let through, two writers included.
    if (g_exclusive[real] || (mode == OpenMode::ReadExclusive && g_open_count[real] > 0)) {
      Fail(kErrSharingViolation);
      return kInvalidFile;
    }
  }
  int flags = 0;
  switch (mode) {
    case OpenMode::ReadShared:
    case OpenMode::ReadExclusive: flags = O_RDONLY; break;
    case OpenMode::ReadWriteOpenAlways: flags = O_RDWR | O_CREAT; break;
    case OpenMode::ReadWriteExisting: flags = O_RDWR; break;
    case OpenMode::CreateAlways: flags = O_RDWR | O_CREAT | O_TRUNC; break;
    case OpenMode::CreateNew: flags = O_RDWR | O_CREAT | O_EXCL; break;
  }
  // O_EXCL still guards against a file that appears after this test; that case is told as
  // kErrAlreadyExists through ErrnoToError.
  if (mode == OpenMode::CreateNew && exists) {
    Fail(kErrFileExists);
    return kInvalidFile;
  }
  // Without waiting, so that a FIFO put there since the look above cannot
  // hold the file layer; what was opened is checked once more.
  const int fd = ::open(r->host.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    // When the mode would have created the file, ENOENT can only mean that a folder above it is
    // missing.
    Fail(errno == ENOENT && creates ? kErrPathNotFound : ErrnoToError(errno));
    return kInvalidFile;
  }
  struct stat opened;
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    Fail(kErrAccessDenied);
    return kInvalidFile;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // Taken after the open, because a file that was just created had no real path before it.
  const std::string real = RealPathOf(r->host);
  // A new file must not inherit the hidden or archive bit of an earlier one with the same name.
  if (!exists) g_extra_attrs.erase(real);
  const FileHandle h = g_next_handle++;
  g_files[h] = Slot{fd, real, r->volume, mode == OpenMode::ReadExclusive, writes};
  g_open_count[real]++;
  if (mode == OpenMode::ReadExclusive) g_exclusive[real] = true;
  // A successful open can leave kErrAlreadyExists behind: that is how the caller learns that the
  // file was there before the call.
  t_last_error = exists && (mode == OpenMode::CreateAlways || mode == OpenMode::ReadWriteOpenAlways) ? kErrAlreadyExists
                                                                                                     : kErrNone;
  return h;
}

FileHandle OpenFile(std::string_view path, OpenMode mode) { return OpenFile(Widen(path), mode); }

// Call with g_mu held, and do not use the pointer after releasing it: CloseFile may erase the
// slot.
static Slot* SlotOf(FileHandle h) {
  auto it = g_files.find(h);
  if (it == g_files.end()) {
    Fail(kErrInvalidHandle);
    return nullptr;
  }
  return &it->second;
}

// Success with fewer bytes than asked for, or with 0, means that the end of the file was reached.
bool ReadFile(FileHandle h, void* buf, uint32_t len, uint32_t* read) {
  if (read) *read = 0;
  int fd;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    Slot* s = SlotOf(h);
    if (!s) return false;
    if (g_faults[static_cast<int>(s->volume)].fault.fail_reads) return Fail(kErrReadFault);
    // Copied out so that the read runs without the lock and a slow medium does not hold up other
    // files. The caller must not close the handle on another thread meanwhile.
    fd = s->fd;
  }
  size_t done = 0;
  auto* p = static_cast<char*>(buf);
  while (done < len) {
    const ssize_t n = ::read(fd, p + done, len - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(kErrReadFault);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  if (read) *read = static_cast<uint32_t>(done);
  t_last_error = kErrNone;
  return true;
}

// On failure *written still tells how many bytes went out.
bool WriteFile(FileHandle h, const void* buf, uint32_t len, uint32_t* written) {
  MarkUnflushed();
  if (written) *written = 0;
  int fd;
  uint64_t allowed = len;
  FaultState* fs;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    Slot* s = SlotOf(h);
    if (!s) return false;
    if (!s->writable) return Fail(kErrAccessDenied);
    fs = &g_faults[static_cast<int>(s->volume)];
    if (fs->fault.fail_writes) return Fail(kErrWriteFault);
    BeforeChangeLocked(s->volume);
    if (fs->fault.full_after_bytes) {
      // Simulates a volume that fills up. With 100 bytes remaining and a len of 150, 100 are
      // written, remaining drops to 0 and the call fails with kErrDiskFull. Taking the share under
      // the lock keeps two writers from spending the same bytes.
      allowed = std::min<uint64_t>(len, fs->remaining);
      fs->remaining -= allowed;
    }
    fd = s->fd;
  }
  size_t done = 0;
  const auto* p = static_cast<const char*>(buf);
  while (done < allowed) {
    const ssize_t n = ::write(fd, p + done, allowed - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (written) *written = static_cast<uint32_t>(done);
      return Fail(ErrnoToError(errno));
    }
    done += static_cast<size_t>(n);
  }
  if (written) *written = static_cast<uint32_t>(done);
  // The loop ends short of len only when the fault cut allowed; a real write error has already
  // returned above.
  if (done < len) return Fail(kErrDiskFull);
  t_last_error = kErrNone;
  return true;
}

// Works out the target position itself, so that a negative one gets its own error before the file
// position moves. In a file of 10 bytes, method 2 with distance -4 gives 6, while -11 gives -1 and
// fails.
int64_t SeekFile(FileHandle h, int64_t distance, int method) {
  std::lock_guard<std::mutex> lk(g_mu);
  Slot* s = SlotOf(h);
  if (!s) return -1;
  // Methods 0, 1 and 2 count from the start, the current position and the end.
  const int whence = method == 0 ? SEEK_SET : method == 1 ? SEEK_CUR : method == 2 ? SEEK_END : -1;
  if (whence < 0) {
    Fail(kErrInvalidParameter);
    return -1;
  }
  const off_t cur = ::lseek(s->fd, 0, SEEK_CUR);
  struct stat st;
  ::fstat(s->fd, &st);
  const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? cur : st.st_size;
  if (base + distance < 0) {
    Fail(kErrNegativeSeek);
    return -1;
  }
  const off_t r = ::lseek(s->fd, static_cast<off_t>(base + distance), SEEK_SET);
  if (r < 0) {
    Fail(ErrnoToError(errno));
    return -1;
  }
  t_last_error = kErrNone;
  return r;
}

int64_t FileSize(FileHandle h) {
  std::lock_guard<std::mutex> lk(g_mu);
  Slot* s = SlotOf(h);
  if (!s) return -1;
  struct stat st;
  if (::fstat(s->fd, &st) != 0) {
    Fail(ErrnoToError(errno));
    return -1;
  }
  return st.st_size;
}

// Cuts or extends the file to the current position, so the caller seeks first. At position 100 in
// a file of 40 bytes, 60 zero bytes are added.
bool SetEndOfFile(FileHandle h) {
  MarkUnflushed();
  std::lock_guard<std::mutex> lk(g_mu);
  Slot* s = SlotOf(h);
  if (!s) return false;
  BeforeChangeLocked(s->volume);
  const off_t cur = ::lseek(s->fd, 0, SEEK_CUR);
  if (cur < 0 || ::ftruncate(s->fd, cur) != 0) return Fail(ErrnoToError(errno));
  return true;
}

bool FlushFile(FileHandle h) {
  int fd;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    Slot* s = SlotOf(h);
    if (!s) return false;
    // The wait for the medium happens outside the lock, so other files stay usable.
    fd = s->fd;
  }
  if (::fsync(fd) != 0) return Fail(ErrnoToError(errno));
  return true;
}

// The handle is gone even when this returns false: the slot is erased before the error is told, so
// a failed close must not be repeated.
bool CloseFile(FileHandle h) {
  std::lock_guard<std::mutex> lk(g_mu);
  Slot* s = SlotOf(h);
  if (!s) return false;
  const int rc = ::close(s->fd);
  if (--g_open_count[s->host] <= 0) g_open_count.erase(s->host);
  if (s->exclusive) g_exclusive.erase(s->host);
  // s points into this entry, so its host and exclusive flag have to be used before the erase.
  g_files.erase(h);
  if (rc != 0) return Fail(ErrnoToError(errno));
  t_last_error = kErrNone;
  return true;
}

int OpenFileCount() {
  std::lock_guard<std::mutex> lk(g_mu);
  return static_cast<int>(g_files.size());
}

bool GetFileTimes(FileHandle h, FileTimes* out) {
  std::lock_guard<std::mutex> lk(g_mu);
  Slot* s = SlotOf(h);
  if (!s) return false;
  struct stat st;
  if (::fstat(s->fd, &st) != 0) return Fail(ErrnoToError(errno));
  // With the descriptor at hand the creation time is read through it, which still works after the
  // file was renamed.
  if (out) *out = TimesOf(st, s->fd, s->host);
  return true;
}

bool GetFileTimes(std::string_view path, FileTimes* out) {
  auto r = Resolve(Widen(path));
  if (!r) return false;
  struct stat st;
  if (::stat(r->host.c_str(), &st) != 0) return Fail(ErrnoToError(errno));
  if (out) *out = TimesOf(st, -1, r->host);
  return true;
}

static bool Protected(Volume v);

bool SetFileTimes(std::string_view path, const SystemTime& created, const SystemTime& accessed,
                  const SystemTime& written) {
  MarkUnflushed();
  auto r = Resolve(Widen(path));
  if (!r) return false;
  if (Protected(r->volume)) return Fail(kErrAccessDenied);
  BeforeChange(r->volume);
  // Converting time 0 yields the offset from host to instrument time, which is then subtracted
  // from each given time. An offset of 3600000 turns 10:00 local into 09:00 on the host. This
  // takes the offset to be the same for all three times.
  const int64_t to_host = detail::HostUtcToInstrumentLocalMs(0);
  auto spec = [&](const SystemTime& t) {
    const int64_t ms = SystemTimeToMs(t) - to_host;
    struct timespec ts;
    ts.tv_sec = static_cast<time_t>(ms / 1000);
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    // The nanoseconds must lie in 0 to 999999999, but division rounds towards zero. For ms = -1500
    // it gives -1 s and -500000000 ns, which becomes -2 s and +500000000 ns.
    if (ts.tv_nsec < 0) {
      ts.tv_nsec += 1000000000L;
      ts.tv_sec -= 1;
    }
    return ts;
  };
  // utimensat wants the access time first, then the modification time.
  const struct timespec ts[2] = {spec(accessed), spec(written)};
  if (::utimensat(AT_FDCWD, r->host.c_str(), ts, 0) != 0) return Fail(ErrnoToError(errno));
  // Decimal host milliseconds, the form ReadCreatedAttr parses. A longer form would also need a
  // larger buffer there.
  const std::string text = std::to_string(SystemTimeToMs(created) - to_host);
  // A host volume without extended attributes keeps only the write time,
  // which then stands for the creation time when it is the earlier one.
  if (::setxattr(r->host.c_str(), kCreatedAttr, text.data(), text.size(), 0) != 0 && errno != ENOTSUP)
    return Fail(ErrnoToError(errno));
  return true;
}

static bool Protected(Volume v) {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_faults[static_cast<int>(v)].fault.write_protected;
}

// Compares real paths, so a file opened through a link or in another spelling counts as the same.
// The value is tested besides the presence, because a lookup in OpenFile can leave an entry of 0.
static bool Busy(const std::string& host) {
  std::lock_guard<std::mutex> lk(g_mu);
  const std::string real = RealPathOf(host);
  return !real.empty() && g_open_count.count(real) && g_open_count[real] > 0;
}

bool DeleteFile(std::u16string_view path) {
  MarkUnflushed();
  auto r = Resolve(path);
  if (!r) return false;
  if (Protected(r->volume)) return Fail(kErrAccessDenied);
  struct stat st;
  // lstat, because a link is deleted itself and not what it points to.
  if (::lstat(r->host.c_str(), &st) != 0) return Fail(kErrFileNotFound);
  if (S_ISDIR(st.st_mode)) return Fail(kErrAccessDenied);
  if (Busy(r->host)) return Fail(kErrSharingViolation);
  // Comes after the checks, so a refused delete does not use up a change.
  BeforeChange(r->volume);
  if (::unlink(r->host.c_str()) != 0) return Fail(ErrnoToError(errno));
  std::lock_guard<std::mutex> lk(g_mu);
  g_extra_attrs.erase(r->host);
  return true;
}

bool MoveFile(std::u16string_view from, std::u16string_view to) {
  MarkUnflushed();
  auto a = Resolve(from);
  auto b = Resolve(to);
  if (!a || !b) return false;
  if (Protected(a->volume) || Protected(b->volume)) return Fail(kErrAccessDenied);
  struct stat st;
  if (::lstat(a->host.c_str(), &st) != 0) return Fail(kErrFileNotFound);
  // A rename that only changes the case of the name is allowed.
  if (::lstat(b->host.c_str(), &st) == 0 && RealPathOf(a->host) != RealPathOf(b->host)) return Fail(kErrAlreadyExists);
  if (Busy(a->host)) return Fail(kErrSharingViolation);
  BeforeChange(a->volume);
  if (::rename(a->host.c_str(), b->host.c_str()) != 0) {
    // The two paths lie on different host file systems, where rename cannot work. The source is
    // deleted only after a complete copy; if that delete fails, both files remain.
    if (errno == EXDEV) {
      if (!CopyFile(from, to, true)) return false;
      return DeleteFile(from);
    }
    return Fail(ErrnoToError(errno));
  }
  return true;
}

// Unlike MoveFile it takes the place of an existing target. The rename swaps the name in one step,
// so the target is either the old file or the new one.
bool ReplaceFile(std::string_view from_narrow, std::string_view to_narrow) {
  MarkUnflushed();
  auto a = Resolve(Widen(from_narrow));
  auto b = Resolve(Widen(to_narrow));
  if (!a || !b) return false;
  // Across volumes there may be no rename, and a copy could be broken off halfway.
  if (a->volume != b->volume) return Fail(kErrAccessDenied);
  if (Protected(a->volume)) return Fail(kErrAccessDenied);
  struct stat st;
  if (::lstat(a->host.c_str(), &st) != 0) return Fail(kErrFileNotFound);
  if (S_ISDIR(st.st_mode)) return Fail(kErrAccessDenied);
  if (::lstat(b->host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(kErrAccessDenied);
  if (Busy(a->host) || Busy(b->host)) return Fail(kErrSharingViolation);
  BeforeChange(a->volume);
  if (::rename(a->host.c_str(), b->host.c_str()) != 0) return Fail(ErrnoToError(errno));
  // Flushing the folder makes the new name last. The data of the file is not flushed here: the
  // caller must have done that before, or a power loss could leave the new name with incomplete
  // content.
  const std::string folder = std::filesystem::path(b->host).parent_path().string();
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// Built on the handle calls above, so sharing rules and volume faults apply to copies too.
// progress may be null; when it returns false the copy is given up.
static bool CopyFileBody(std::u16string_view from, std::u16string_view to, bool fail_if_exists,
                         CopyProgressFn progress) {
  const FileHandle in = OpenFile(from, OpenMode::ReadShared);
  if (in == kInvalidFile) return false;
  const FileHandle out = OpenFile(to, fail_if_exists ? OpenMode::CreateNew : OpenMode::CreateAlways);
  if (out == kInvalidFile) {
    // Saved first, because a successful CloseFile resets the last error.
    const uint32_t e = GetLastError();
    static_cast<void>(CloseFile(in));  // read only: nothing to lose
    return Fail(e);
  }
  std::vector<char> buf(1 << 16);
  bool ok = true;
  uint32_t err = 0;
  const int64_t size = FileSize(in);
  const uint64_t total = size > 0 ? uint64_t(size) : 0;
  uint64_t done = 0;
  // An empty file never gets to the report in the loop, so progress is called once here and can
  // still abort.
  if (progress && total == 0 && !progress(0, 0)) ok = false, err = kErrRequestAborted;
  while (ok) {
    uint32_t n = 0;
    if (!ReadFile(in, buf.data(), static_cast<uint32_t>(buf.size()), &n)) {
      ok = false;
      err = GetLastError();
      break;
    }
    if (n == 0) break;
    uint32_t w = 0;
    if (!WriteFile(out, buf.data(), n, &w)) {
      ok = false;
      err = GetLastError();
      break;
    }
    done += w;
    // The source may grow while it is copied. With total 100 and 130 bytes done, 130 of 130 is
    // told, so done does not pass the total.
    if (progress && !progress(std::max(total, done), done)) ok = false, err = kErrRequestAborted;
  }
  static_cast<void>(CloseFile(in));  // read only: nothing to lose
  // A copy whose last bytes did not reach the medium is no copy.
  if (!CloseFile(out) && ok) {
    ok = false;
    err = GetLastError();
  }
  if (!ok) {
    // Has to come after CloseFile(out), since DeleteFile refuses a file with an open handle. It
    // may change the last error, which is why err is set again below.
    static_cast<void>(DeleteFile(to));  // no half copy is left behind; the first error is the one told
    return Fail(err);
  }
  return true;
}

bool CopyFile(std::u16string_view from, std::u16string_view to, bool fail_if_exists) {
  MarkUnflushed();
  return CopyFileBody(from, to, fail_if_exists, nullptr);
}

bool CopyFileWithProgress(std::u16string_view from, std::u16string_view to, CopyProgressFn progress) {
  MarkUnflushed();
  // An existing target is refused, not overwritten.
  return CopyFileBody(from, to, true, progress);
}

// Below an already resolved and checked host path: the entry and, for a real
// folder, everything in it. The first error met is kept in *err.
static void DeleteHostTree(Volume volume, const std::string& host, uint32_t* err) {
  struct stat st;
  // lstat, so that a link to a folder is removed as a link and the folder behind it is left alone.
  if (::lstat(host.c_str(), &st) != 0) {
    if (*err == kErrNone) *err = kErrFileNotFound;
    return;
  }
  if (S_ISDIR(st.st_mode)) {
    // The names are gathered before anything is deleted: removing entries during readdir could
    // make it miss some, and no folder stays open while the recursion goes deeper.
    std::vector<std::string> names;
    if (DIR* d = ::opendir(host.c_str())) {
      while (dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
      ::closedir(d);
    }
    // Goes on after a failure and deletes what it can. With one file still open, *err keeps
    // kErrSharingViolation, and the rmdir that then fails on the folder does not replace it.
    for (const std::string& n : names) DeleteHostTree(volume, host + "/" + n, err);
    BeforeChange(volume);
    if (::rmdir(host.c_str()) != 0 && *err == kErrNone) *err = ErrnoToError(errno);
    return;
  }
  if (Busy(host)) {
    if (*err == kErrNone) *err = kErrSharingViolation;
    return;
  }
  BeforeChange(volume);
  if (::unlink(host.c_str()) != 0) {
    if (*err == kErrNone) *err = ErrnoToError(errno);
    return;
  }
  std::lock_guard<std::mutex> lk(g_mu);
  g_extra_attrs.erase(host);
}

bool DeleteTree(std::u16string_view path) {
  MarkUnflushed();
  auto r = Resolve(path);
  if (!r) return false;
  const std::string root = VolumeHostFolder(r->volume);
  // Refuses the volume folder itself, which is what Resolve gives for a path with no more than the
  // volume name, and whatever does not lie below it.
  if (r->host == root || r->host.size() <= root.size() || r->host.compare(0, root.size(), root) != 0 ||
      r->host[root.size()] != '/')
    return Fail(kErrAccessDenied);
  if (Protected(r->volume)) return Fail(kErrAccessDenied);
  uint32_t err = kErrNone;
  DeleteHostTree(r->volume, r->host, &err);
  return err == kErrNone ? true : Fail(err);
}

bool CreateDirectory(std::u16string_view path) {
  MarkUnflushed();
  auto r = Resolve(path);
  if (!r) return false;
  if (Protected(r->volume)) return Fail(kErrAccessDenied);
  BeforeChange(r->volume);
  // Makes one level only: ENOENT means that the folder above is missing.
  if (::mkdir(r->host.c_str(), 0755) != 0) return Fail(errno == ENOENT ? kErrPathNotFound : ErrnoToError(errno));
  return true;
}

bool RemoveDirectory(std::u16string_view path) {
  MarkUnflushed();
  auto r = Resolve(path);
  if (!r) return false;
  // Removing this folder would take the volume out; that is left to SetVolumePresent.
  if (r->host == VolumeHostFolder(r->volume)) return Fail(kErrAccessDenied);
  if (Protected(r->volume)) return Fail(kErrAccessDenied);
  BeforeChange(r->volume);
  // The folder must be empty, otherwise this fails with kErrDirNotEmpty.
  if (::rmdir(r->host.c_str()) != 0) return Fail(ErrnoToError(errno));
  return true;
}

uint32_t GetFileAttributes(std::u16string_view path) {
  auto r = Resolve(path);
  if (!r) return kAttrInvalid;
  struct stat st;
  if (::stat(r->host.c_str(), &st) != 0) {
    Fail(kErrFileNotFound);
    return kAttrInvalid;
  }
  std::lock_guard<std::mutex> lk(g_mu);
  return AttrsOf(RealPathOf(r->host), st);
}

bool SetFileAttributes(std::string_view path, uint32_t attributes) {
  MarkUnflushed();
  auto r = Resolve(Widen(path));
  if (!r) return false;
  struct stat st;
  if (::stat(r->host.c_str(), &st) != 0) return Fail(kErrFileNotFound);
  BeforeChange(r->volume);
  mode_t m = st.st_mode & 07777;
  // Setting read-only takes the write bit from everyone, clearing it gives the bit back to the
  // owner alone: 0664 becomes 0444 and then 0644.
  m = (attributes & kAttrReadOnly) ? (m & ~0222) : (m | S_IWUSR);
  if (::chmod(r->host.c_str(), m) != 0) return Fail(ErrnoToError(errno));
  std::lock_guard<std::mutex> lk(g_mu);
  // Replaces the earlier extra bits. They are held in memory, so they end with the process; other
  // bits of attributes are ignored.
  g_extra_attrs[RealPathOf(r->host)] = attributes & (kAttrHidden | kAttrArchive);
  return true;
}

bool DeleteFile(std::string_view p) { return DeleteFile(Widen(p)); }
bool MoveFile(std::string_view a, std::string_view b) { return MoveFile(Widen(a), Widen(b)); }
bool CopyFile(std::string_view a, std::string_view b, bool f) { return CopyFile(Widen(a), Widen(b), f); }
bool CreateDirectory(std::string_view p) { return CreateDirectory(Widen(p)); }

// Works on the host files directly, without handles or volume faults. After the path is resolved,
// a failure shows in the result and not in the last error.
bool InstallProgramFile(const std::string& host_source, std::string_view path) {
  MarkUnflushed();
  const std::optional<std::string> host = HostPath(path);
  if (!host) return false;
  std::error_code ec;
  // A file already there is kept as it is, even if it differs from the source.
  if (std::filesystem::exists(*host, ec)) return true;
  std::filesystem::create_directories(std::filesystem::path(*host).parent_path(), ec);
  // Copied under a temporary name in the same folder and then renamed, so that a half-copied file
  // does not appear under the final name.
  const std::string tmp = *host + ".tmp";
  // The comma runs the rename and then tests ec; it is reached only when the copy succeeded.
  if (!std::filesystem::copy_file(host_source, tmp, std::filesystem::copy_options::overwrite_existing, ec) ||
      (std::filesystem::rename(tmp, *host, ec), ec)) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}
bool RemoveDirectory(std::string_view p) { return RemoveDirectory(Widen(p)); }
uint32_t GetFileAttributes(std::string_view p) { return GetFileAttributes(Widen(p)); }

bool FileExists(std::string_view path) {
  const uint32_t a = GetFileAttributes(path);
  // Whatever is not a folder counts as a file here.
  return a != kAttrInvalid && !(a & kAttrDirectory);
}

bool DirectoryExists(std::string_view path) {
  const uint32_t a = GetFileAttributes(path);
  return a != kAttrInvalid && (a & kAttrDirectory);
}

// Goes through both strings once and, on a mismatch, returns to the last star and lets it take one
// more character. For "*ab" and "aab" the star first takes nothing, fails at the second a, then
// takes one a, and the rest matches.
bool WildcardMatch(std::u16string_view pat, std::u16string_view name) {
  // By Windows custom this pattern also matches names without a dot.
  if (pat == u"*.*") pat = u"*";
  size_t p = 0, n = 0, star = std::u16string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == u'?' || FoldCase(pat[p]) == FoldCase(name[n]))) {
      p++;
      n++;
    } else if (p < pat.size() && pat[p] == u'*') {
      // star keeps the place of the star, mark the first character it has not taken yet.
      star = p++;
      mark = n;
    } else if (star != std::u16string_view::npos) {
      // Going back to the last star is enough: what an earlier star took need not change, since
      // the last one can cover any further characters.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == u'*') p++;
  return p == pat.size();
}

// Reads the whole folder at once, filters and sorts it, and only then makes a handle. No match is
// a failure with kErrFileNotFound, not an empty search.
FindHandle FindFirstFile(std::u16string_view pattern, FindData* out) {
  auto r = Resolve(pattern, true);
  if (!r) return kInvalidFind;
  std::u16string pat = r->last;
  std::string dir = r->parent;
  if (pat.empty()) {  // the volume root itself: list it
    pat.assign(1, u'*');
    dir = r->host;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) {
    Fail(kErrPathNotFound);
    return kInvalidFind;
  }
  FindState fs;
  const std::string volume_real = RealPathOf(VolumeHostFolder(r->volume));
  // The folder's own real path, once: an entry that is no link is in it.
  const std::string dir_real = RealPathOf(dir);
  while (dirent* e = ::readdir(d)) {
    const std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    const std::u16string wn = Utf8ToUtf16(n);
    if (!WildcardMatch(pat, wn)) continue;
    const std::string host = dir + "/" + n;
    struct stat st;
    // The entry may have gone since readdir gave its name.
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const bool link = S_ISLNK(st.st_mode);
    if (link && ::stat(host.c_str(), &st) != 0) continue;  // dangling link
    // Resolving a real path costs several system calls per name, so it is kept for links and for
    // the case where the folder's own path is unknown.
    const std::string real = link || dir_real.empty() ? RealPathOf(host) : dir_real + "/" + n;
    // A link that leads out of the volume is left out of the listing, in line with Resolve, which
    // would refuse it.
    if (real.empty() || !Inside(real, volume_real)) continue;
    FindData fd;
    fd.name = wn;
    {
      std::lock_guard<std::mutex> lk(g_mu);
      fd.attributes = AttrsOf(real, st);
    }
    if (link) fd.attributes = (fd.attributes & ~kAttrNormal) | kAttrReparsePoint;
    fd.size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    fd.times = TimesOf(st, -1, host);
    fs.entries.push_back(std::move(fd));
  }
  ::closedir(d);
  // Name order, the case folded once per name. The keys hold each folded
  // character high byte first: their byte order is the characters' order,
  // and bytes compare fast.
  std::vector<std::string> keys;
  keys.reserve(fs.entries.size());
  for (const FindData& e : fs.entries) {
    std::string k(e.name.size() * 2, '\0');
    for (size_t i = 0; i < e.name.size(); i++) {
      const char16_t c = FoldCase(e.name[i]);
      // U+0142 gives the bytes 01 42 and sorts behind U+00FF with 00 FF. With the low byte first
      // the two would change places. std::string compares its bytes as unsigned, so values above
      // 0x7F are in order too.
      k[2 * i] = static_cast<char>(c >> 8);
      k[2 * i + 1] = static_cast<char>(c & 0xFF);
    }
    keys.push_back(std::move(k));
  }
  // Indexes are sorted instead of entries, so that keys and entries stay matched and each entry is
  // moved just once afterwards.
  std::vector<size_t> order(fs.entries.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  std::sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<FindData> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(std::move(fs.entries[i]));
  fs.entries.swap(sorted);
  if (fs.entries.empty()) {
    Fail(kErrFileNotFound);
    return kInvalidFind;
  }
  if (out) *out = fs.entries[0];
  // Entry 0 was handed out by this call.
  fs.next = 1;
  std::lock_guard<std::mutex> lk(g_mu);
  const FindHandle h = g_next_find++;
  g_finds[h] = std::move(fs);
  t_last_error = kErrNone;
  return h;
}

FindHandle FindFirstFile(std::string_view pattern, FindData* out) { return FindFirstFile(Widen(pattern), out); }

bool FindNextFile(FindHandle h, FindData* out) {
  std::lock_guard<std::mutex> lk(g_mu);
  auto it = g_finds.find(h);
  if (it == g_finds.end()) return Fail(kErrInvalidHandle);
  // The handle stays valid at the end and gives the same answer again; FindClose releases the
  // listing.
  if (it->second.next >= it->second.entries.size()) return Fail(kErrNoMoreFiles);
  if (out) *out = it->second.entries[it->second.next];
  it->second.next++;
  return true;
}

bool FindClose(FindHandle h) {
  std::lock_guard<std::mutex> lk(g_mu);
  if (!g_finds.erase(h)) return Fail(kErrInvalidHandle);
  return true;
}

uint64_t VolumeFreeBytes(std::string_view path) {
  const auto v = VolumeOfPath(path);
  // UINT64_MAX stands for unknown. A caller must test for it, or it reads as a huge amount of
  // space.
  if (!v || !VolumePresent(*v)) return UINT64_MAX;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    const FaultState& fs = g_faults[static_cast<int>(*v)];
    // A fixed free space takes priority over what full_after_bytes has left.
    if (fs.fault.free_bytes) return *fs.fault.free_bytes;
    if (fs.fault.full_after_bytes) return fs.remaining;
  }
  struct statvfs sv;
  if (::statvfs(VolumeHostFolder(*v).c_str(), &sv) != 0) return UINT64_MAX;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1000 blocks of 4096
  // give 4096000 bytes. The numbers are those of the host file system that holds the folder.
  return static_cast<uint64_t>(sv.f_bavail) * sv.f_frsize;
}

// Faults do not change the total; they affect the free space.
uint64_t VolumeTotalBytes(std::string_view path) {
  const auto v = VolumeOfPath(path);
  if (!v || !VolumePresent(*v)) return UINT64_MAX;
  struct statvfs sv;
  if (::statvfs(VolumeHostFolder(*v).c_str(), &sv) != 0) return UINT64_MAX;
  return static_cast<uint64_t>(sv.f_blocks) * sv.f_frsize;
}

void FlushDiskCache() {
  g_flush_count++;
  // The flag is cleared before the sync, not after it: a change marked while the sync runs sets it
  // again, and the next flush will not skip it.
  if (!g_unflushed.exchange(false, std::memory_order_acq_rel)) return;
  g_sync_count++;
  std::vector<int> fds;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    // Descriptors are gathered under the lock and synced outside it, so that opens and writes need
    // not wait for the medium.
    for (auto& [h, s] : g_files)
      if (s.writable) fds.push_back(s.fd);
  }
  for (int fd : fds) ::fdatasync(fd);
  // syncfs covers the whole file system of the data root, and with it files already closed,
  // renames and new folders, which the descriptors above do not reach.
  const int dfd = ::open(DataRoot().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::syncfs(dfd);
    ::close(dfd);
  }
}

uint64_t DiskCacheFlushCount() { return g_flush_count; }
uint64_t DiskSyncCount() { return g_sync_count; }

void SetVolumeFault(Volume v, const VolumeFault& fault) {
  std::lock_guard<std::mutex> lk(g_mu);
  FaultState& fs = g_faults[static_cast<int>(v)];
  // Replaces the earlier fault and restarts both counters, even if the same fault is set again.
  // The 0 for an unset limit is not used, as the limit itself is tested first.
  fs.fault = fault;
  fs.remaining = fault.full_after_bytes.value_or(0);
  fs.changes_left = fault.killed_after_changes.value_or(0);
}

void ClearVolumeFaults() {
  std::lock_guard<std::mutex> lk(g_mu);
  for (auto& f : g_faults) f = FaultState{};
}

}  // namespace plat
