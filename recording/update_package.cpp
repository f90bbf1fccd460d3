// The software update (see update_package.h).
#include "recording/update_package.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "core/startup.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"

std::atomic<uint8_t> UpdateFailed = 0;

namespace {

constexpr const char* kTrailer = "CHK=";
constexpr uint32_t kTrailerLength = 4;
constexpr uint32_t kTrailerSearchStart = 19;  // "CHK=" begins within the last 19 bytes
constexpr uint32_t kTrailerSearchEnd = 5;
constexpr uint32_t kEntrySlack = 20;  // bytes between the last entry and "CHK="
constexpr size_t kMaxEntryName = 64;

struct Entry {
  std::string name;
  uint32_t offset;  // of the data in the package
  uint32_t length;
};

// The position of "CHK=" (searched from each start position to the end of the
// data or a NUL byte; the first found wins), or -1.
int64_t FindTrailer(const uint8_t* data, uint32_t size) {
  for (uint32_t back = kTrailerSearchStart; back >= kTrailerSearchEnd; --back) {
    if (size < back) continue;
    for (uint32_t i = size - back; i + kTrailerLength <= size && data[i] != 0; ++i)
      if (std::memcmp(data + i, kTrailer, kTrailerLength) == 0) return i;
  }
  return -1;
}

// The sum test: the digits after "CHK=" minus the sum of the bytes before it.
bool SumMatches(const uint8_t* data, uint32_t size, uint32_t trailer) {
  uint32_t sum = 0;
  for (uint32_t i = 0; i < trailer; ++i) sum += data[i];
  uint64_t stated = 0;
  uint32_t digits = 0;
  for (uint32_t i = trailer + kTrailerLength; i < size && data[i] >= '0' && data[i] <= '9'; ++i, ++digits) {
    stated = stated * 10 + (data[i] - '0');
    if (stated > 0xFFFFFFFFull) return false;
  }
  if (digits == 0) return false;
  return static_cast<uint32_t>(stated) - sum == kUpdateChecksumOffset;
}

// A name the package may write: a plain file name of the application folder.
bool PlainFileName(const std::string& name) {
  if (name.empty() || name.size() > kMaxEntryName || name.find("..") != std::string::npos) return false;
  for (const unsigned char c : name)
    if (c < 32 || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
        c == '|')
      return false;
  return true;
}

// A NUL-ended text at *pos that ends before limit.
bool TakeText(const uint8_t* data, uint32_t limit, uint32_t* pos, std::string* out) {
  const void* nul = std::memchr(data + *pos, 0, limit - *pos);
  if (nul == nullptr) return false;
  const auto end = static_cast<uint32_t>(static_cast<const uint8_t*>(nul) - data);
  out->assign(reinterpret_cast<const char*>(data + *pos), end - *pos);
  *pos = end + 1;
  return true;
}

// Every entry of the package, or false when one is not sound.
bool ReadEntries(const uint8_t* data, uint32_t trailer, std::vector<Entry>* entries) {
  uint32_t pos = 0;
  while (pos + kEntrySlack < trailer) {
    Entry e;
    std::string digits;
    if (!TakeText(data, trailer, &pos, &e.name) || !PlainFileName(e.name)) return false;
    if (!TakeText(data, trailer, &pos, &digits) || digits.empty() || digits.size() > 10) return false;
    uint64_t length = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return false;
      length = length * 10 + static_cast<uint64_t>(c - '0');
    }
    if (length > trailer - pos) return false;  // the data must end before "CHK="
    e.offset = pos;
    e.length = static_cast<uint32_t>(length);
    pos += e.length;
    entries->push_back(std::move(e));
  }
  return !entries->empty();
}

bool WriteWhole(const std::string& path, const uint8_t* data, uint32_t length) {
  const plat::FileHandle h = plat::OpenFile(std::string_view(path), plat::OpenMode::CreateAlways);
  if (h == plat::kInvalidFile) return false;
  uint32_t written = 0;
  bool ok = length == 0 || (plat::WriteFile(h, data, length, &written) && written == length);
  ok = plat::FlushFile(h) && ok;
  return plat::CloseFile(h) && ok;
}

void RemoveStaging(const std::string& folder, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) plat::DeleteFile(std::string_view(folder + e.name));
  plat::RemoveDirectory(std::string_view(folder.substr(0, folder.size() - 1)));
}

// The files written beside the application folder, then moved over the old
// ones; false (and no file moved) when one could not be written whole.
bool Unpack(const uint8_t* data, const std::vector<Entry>& entries) {
  const std::string base = BasePath;
  const std::string staging = base + kUpdateStagingFolder + "\\";
  RemoveStaging(staging, entries);  // what a broken install left
  if (!plat::CreateDirectory(std::string_view(base + kUpdateStagingFolder)) &&
      !plat::DirectoryExists(std::string_view(base + kUpdateStagingFolder)))
    return false;
  for (const Entry& e : entries) {
    if (!WriteWhole(staging + e.name, data + e.offset, e.length)) {
      RemoveStaging(staging, entries);
      return false;
    }
  }
  bool ok = true;
  for (const Entry& e : entries)
    ok = plat::ReplaceFile(std::string_view(staging + e.name), std::string_view(base + e.name)) && ok;
  RemoveStaging(staging, entries);
  return ok;
}

}  // namespace

uint8_t FindUpdatePackage(char* name, uint32_t size) {
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(std::string_view(kUpdatePackagePattern), &entry);
  if (h == plat::kInvalidFind) return 0;
  plat::FindClose(h);
  std::snprintf(name, size, "%s", plat::Utf16ToCp1252(entry.name).c_str());
  return (entry.attributes & plat::kAttrDirectory) == 0 ? 1 : 0;
}

uint32_t InstallUpdatePackage() {
  char name[256];
  if (FindUpdatePackage(name, sizeof name) == 0) return 1;
  const std::string source = std::string("\\USB HD\\") + name;
  const std::string copy = std::string(BasePath) + name;
  const plat::FileHandle probe = plat::OpenFile(std::string_view(source), plat::OpenMode::ReadShared);
  if (probe == plat::kInvalidFile) return 1;
  const int64_t full_size = plat::FileSize(probe);
  plat::CloseFile(probe);
  if (full_size < 0) return 1;
  uint32_t size = static_cast<uint32_t>(full_size);
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size == 0 ? 1 : size]);
  if (!buffer) return 1;
  if (!plat::CopyFile(std::string_view(source), std::string_view(copy), false)) return 1;
  const plat::FileHandle h = plat::OpenFile(std::string_view(copy), plat::OpenMode::ReadShared);
  if (h == plat::kInvalidFile) return 1;
  uint32_t read = 0;
  const bool read_ok = plat::ReadFile(h, buffer.get(), size, &read);
  plat::CloseFile(h);
  if (!read_ok) return 1;
  size = read;
  const int64_t trailer = FindTrailer(buffer.get(), size);
  if (trailer < 0 || !SumMatches(buffer.get(), size, static_cast<uint32_t>(trailer))) return 1;
  std::vector<Entry> entries;
  if (!ReadEntries(buffer.get(), static_cast<uint32_t>(trailer), &entries)) return 1;
  if (!Unpack(buffer.get(), entries)) return 1;
  plat::DeleteFile(std::string_view(copy));
  return 0;
}

void RunUpdateInstall() {
  if (InstallUpdatePackage() != 0) UpdateFailed = 1;
}
