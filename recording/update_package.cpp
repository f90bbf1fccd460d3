// The software update (see update_package.h).
#include "recording/update_package.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/startup.h"
#include "core/texts/recording_texts.h"
#include "core/texts/system_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "recording/storage_volumes.h"
#include "settings/legacy_menu.h"
#include "settings/run_guards.h"

std::atomic<uint8_t> UpdateFailed = 0;

namespace {

constexpr const char* kTrailer = "CHK=";
constexpr uint32_t kTrailerLength = 4;
constexpr uint32_t kTrailerSearchStart = 19;  // "CHK=" begins within the last 19 bytes
constexpr uint32_t kTrailerSearchEnd = 5;
constexpr uint32_t kEntrySlack = 20;  // bytes between the last entry and "CHK="
constexpr size_t kMaxEntryName = 64;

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
bool ReadEntries(const uint8_t* data, uint32_t trailer, std::vector<UpdateEntry>* entries) {
  uint32_t pos = 0;
  while (pos + kEntrySlack < trailer) {
    UpdateEntry e;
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

bool SameName(std::string_view a, std::string_view b) {
  return plat::EqualsNoCase(plat::Cp1252ToUtf16(a), plat::Cp1252ToUtf16(b));
}

// Every target checked before anything is written: each name once (the
// volume does not tell case apart), none naming the install's own folders or
// the package's copy, and no target that is a folder.
bool TargetsSound(const std::vector<UpdateEntry>& entries, const std::string& package_copy) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& name = entries[i].name;
    if (SameName(name, kUpdateStagingFolder) || SameName(name, kUpdateBackupFolder) || SameName(name, package_copy))
      return false;
    for (size_t j = 0; j < i; ++j)
      if (SameName(name, entries[j].name)) return false;
    const uint32_t attributes = plat::GetFileAttributes(std::string_view(std::string(BasePath) + name));
    if (attributes != plat::kAttrInvalid && (attributes & plat::kAttrDirectory) != 0) return false;
  }
  return true;
}

void RemoveFolder(const char* folder) {
  const std::u16string path = plat::Cp1252ToUtf16(std::string(BasePath) + folder);
  if (plat::GetFileAttributes(path) != plat::kAttrInvalid) plat::DeleteTree(path);
}

// The files written into the staging folder, then moved in place one by one,
// each old file kept in the backup folder until every new one is in place.
// False when one cannot be written or moved: the files moved so far go back,
// and the application folder is as it was.
bool Unpack(const uint8_t* data, const std::vector<UpdateEntry>& entries) {
  const std::string base = BasePath;
  const std::string staging = base + kUpdateStagingFolder + "\\";
  const std::string backup = base + kUpdateBackupFolder + "\\";
  RemoveFolder(kUpdateStagingFolder);  // what a broken install left
  RemoveFolder(kUpdateBackupFolder);
  bool ok = plat::CreateDirectory(std::string_view(base + kUpdateStagingFolder)) &&
            plat::CreateDirectory(std::string_view(base + kUpdateBackupFolder));
  for (size_t i = 0; ok && i < entries.size(); ++i)
    ok = WriteWhole(staging + entries[i].name, data + entries[i].offset, entries[i].length);
  // Moved: 1 the old file is in the backup folder, 2 the new one is in place too.
  std::vector<uint8_t> moved(entries.size(), 0);
  for (size_t i = 0; ok && i < entries.size(); ++i) {
    const std::string target = base + entries[i].name;
    if (plat::GetFileAttributes(std::string_view(target)) != plat::kAttrInvalid) {
      ok = plat::MoveFile(std::string_view(target), std::string_view(backup + entries[i].name));
      if (!ok) break;
      moved[i] = 1;
    }
    ok = plat::ReplaceFile(std::string_view(staging + entries[i].name), std::string_view(target));
    if (ok) moved[i] = 2;
  }
  bool restored = true;
  if (!ok) {
    for (size_t i = entries.size(); i-- > 0;) {
      const std::string target = base + entries[i].name;
      const bool had_old = plat::GetFileAttributes(std::string_view(backup + entries[i].name)) != plat::kAttrInvalid;
      if (moved[i] == 2) restored = plat::DeleteFile(std::string_view(target)) && restored;
      if (moved[i] != 0 && had_old)
        restored = plat::MoveFile(std::string_view(backup + entries[i].name), std::string_view(target)) && restored;
    }
  }
  RemoveFolder(kUpdateStagingFolder);
  // An old file that could not be put back stays in the backup folder.
  if (restored) RemoveFolder(kUpdateBackupFolder);
  return ok;
}

}  // namespace

bool ReadUpdatePackage(const uint8_t* data, uint32_t size, std::vector<UpdateEntry>* entries) {
  entries->clear();
  const int64_t trailer = FindTrailer(data, size);
  if (trailer < 0 || !SumMatches(data, size, static_cast<uint32_t>(trailer))) return false;
  if (!ReadEntries(data, static_cast<uint32_t>(trailer), entries)) {
    entries->clear();
    return false;
  }
  return true;
}

uint8_t FindUpdatePackage(char* name, uint32_t size) {
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(std::string_view(kUpdatePackagePattern), &entry);
  if (h == plat::kInvalidFind) return 0;
  plat::FindClose(h);
  std::snprintf(name, size, "%s", plat::Utf16ToCp1252(entry.name).c_str());
  return (entry.attributes & plat::kAttrDirectory) == 0 ? 1 : 0;
}

UsbUpdateMenuState UsbUpdateMenu = {};

namespace {
// The question's items: "Annuler" and "Valider".
constexpr uint8_t kCancelConfirmQuestion = 1;

void AddUpdateLine(const char* text) {
  UsbUpdateMenuState& m = UsbUpdateMenu;
  if (m.LineCount < kUsbUpdateLines) std::snprintf(m.Lines[m.LineCount++], kUsbUpdateLineSize, "%s", text);
}
}  // namespace

void UpdateFromUsbMenu() {
  UsbUpdateMenu = {};
  if (WarnIfRunning()) return;
  // The wait text stays above the outcome.
  AddUpdateLine(GetLangText(TxtPleaseWait));
  if (RefreshMediaPresence() == 0) {
    AddUpdateLine(GetLangText(TxtNoStorageMedium));
    return;
  }
  char name[kUsbUpdateLineSize] = {};
  if (FindUpdatePackage(name, sizeof name) == 0) {
    AddUpdateLine(GetLangText(TxtUpdateFileMissing));
    return;
  }
  // The panel again: the package to install and the question.
  UsbUpdateMenu.LineCount = 0;
  AddUpdateLine(GetLangText(TxtUpdateRecovering));
  AddUpdateLine(name);
  AskMenuConfirmation([](uint32_t, uint32_t, uint32_t) { RunUpdateInstall(); }, kCancelConfirmQuestion);
  UsbUpdateMenu.Asked = 1;
}

uint32_t InstallUpdatePackage() {
  char name[256];
  if (FindUpdatePackage(name, sizeof name) == 0) return 1;
  const std::string source = std::string("\\USB HD\\") + name;
  const std::string copy = std::string(BasePath) + name;
  // Only a regular file opens (a pipe or a device is refused at once).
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
  uint32_t read = 0;
  bool ok = h != plat::kInvalidFile && plat::ReadFile(h, buffer.get(), size, &read);
  if (h != plat::kInvalidFile) plat::CloseFile(h);
  std::vector<UpdateEntry> entries;
  ok = ok && ReadUpdatePackage(buffer.get(), read, &entries) && TargetsSound(entries, name) &&
       Unpack(buffer.get(), entries);
  // The copy goes whether the package was installed or refused: a refused
  // one must not fill the internal flash.
  plat::DeleteFile(std::string_view(copy));
  return ok ? 0 : 1;
}

void RunUpdateInstall() {
  if (InstallUpdatePackage() != 0) UpdateFailed = 1;
}
