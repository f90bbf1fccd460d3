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

// The name of a package's copy in the application folder (the install
// deletes every such file when it ends).
bool PackageCopyName(std::string_view name) {
  return plat::WildcardMatch(plat::Cp1252ToUtf16(kUpdatePackagePattern + std::strlen("\\USB HD\\")),
                             plat::Cp1252ToUtf16(name));
}

// Every target checked before anything is written: each name once (the
// volume does not tell case apart), none naming the install's own folders,
// its journal or a package's copy, and no target that is a folder.
bool TargetsSound(const std::vector<UpdateEntry>& entries, const std::string& package_copy) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& name = entries[i].name;
    if (SameName(name, kUpdateStagingFolder) || SameName(name, kUpdateBackupFolder) || SameName(name, package_copy) ||
        SameName(name, kUpdateJournalFile) || SameName(name, kUpdateJournalTemp) || PackageCopyName(name))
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
  // What cannot go stays: a staging folder left makes the next install's
  // CreateDirectory fail, which refuses that install.
  if (plat::GetFileAttributes(path) != plat::kAttrInvalid) static_cast<void>(plat::DeleteTree(path));
}

bool Exists(const std::string& path) { return plat::GetFileAttributes(std::string_view(path)) != plat::kAttrInvalid; }

// ---- the install's journal ----
// Written once every new file is whole in the staging folder, before the
// first old file moves: from then on an install cut by a power loss or a
// kill is completed at the next start (forward), or, when a move failed, its
// undoing is (back). It names every file and whether an old one was there.
// Written to a temporary file and renamed over, so it is whole or absent.
struct JournalEntry {
  std::string name;
  bool had_old = false;
};
struct Journal {
  bool forward = true;
  std::vector<JournalEntry> entries;
};
constexpr const char* kJournalForward = "forward";
constexpr const char* kJournalBack = "back";
constexpr uint32_t kJournalMaxBytes = 1u << 20;

std::string AppPath(const std::string& name) { return std::string(BasePath) + name; }

bool WriteJournal(const Journal& j) {
  std::string text = std::string(j.forward ? kJournalForward : kJournalBack) + "\n";
  for (const JournalEntry& e : j.entries) text += std::string(e.had_old ? "1 " : "0 ") + e.name + "\n";
  const std::string temp = AppPath(kUpdateJournalTemp);
  if (!WriteWhole(temp, reinterpret_cast<const uint8_t*>(text.data()), static_cast<uint32_t>(text.size())) ||
      !plat::ReplaceFile(std::string_view(temp), std::string_view(AppPath(kUpdateJournalFile)))) {
    static_cast<void>(plat::DeleteFile(std::string_view(temp)));  // the failed write is what is told
    return false;
  }
  return true;
}

// The journal as written, or false when there is none or it is not one.
bool ReadJournal(Journal* j) {
  const plat::FileHandle h = plat::OpenFile(std::string_view(AppPath(kUpdateJournalFile)), plat::OpenMode::ReadShared);
  if (h == plat::kInvalidFile) return false;
  const int64_t size = plat::FileSize(h);
  std::string text(size > 0 && size <= kJournalMaxBytes ? static_cast<size_t>(size) : 0, '\0');
  uint32_t read = 0;
  const bool ok =
      !text.empty() && plat::ReadFile(h, text.data(), static_cast<uint32_t>(text.size()), &read) && read == text.size();
  static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
  if (!ok || text.back() != '\n') return false;
  size_t at = 0;
  bool first = true;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (first) {
      if (line != kJournalForward && line != kJournalBack) return false;
      j->forward = line == kJournalForward;
      first = false;
      continue;
    }
    if (line.size() < 3 || (line[0] != '0' && line[0] != '1') || line[1] != ' ' || !PlainFileName(line.substr(2)))
      return false;
    j->entries.push_back(JournalEntry{line.substr(2), line[0] == '1'});
  }
  return !first;
}

// Every new file of the journal moved in place, each old one kept in the
// backup folder first. A file whose staged copy is gone is in place already
// (an install cut after its move goes on from the next one). False when a
// move fails.
bool MoveStagedFiles(const Journal& j) {
  const std::string staging = AppPath(kUpdateStagingFolder) + "\\";
  const std::string backup = AppPath(kUpdateBackupFolder) + "\\";
  for (const JournalEntry& e : j.entries) {
    const std::string staged = staging + e.name, target = AppPath(e.name), kept = backup + e.name;
    if (!Exists(staged)) continue;
    if (e.had_old && Exists(target) && !Exists(kept) &&
        !plat::MoveFile(std::string_view(target), std::string_view(kept)))
      return false;
    if (!plat::ReplaceFile(std::string_view(staged), std::string_view(target))) return false;
  }
  return true;
}

// Every file of the journal as it was before the install: a new file that
// had no old one goes, an old one comes back from the backup folder. Taken
// again after a cut, it ends the same. False when a file could not be put
// back (it stays in the backup folder).
bool PutBackOldFiles(const Journal& j) {
  const std::string staging = AppPath(kUpdateStagingFolder) + "\\";
  const std::string backup = AppPath(kUpdateBackupFolder) + "\\";
  bool restored = true;
  for (size_t i = j.entries.size(); i-- > 0;) {
    const JournalEntry& e = j.entries[i];
    const std::string target = AppPath(e.name), kept = backup + e.name;
    if (e.had_old) {
      if (Exists(kept)) restored = plat::ReplaceFile(std::string_view(kept), std::string_view(target)) && restored;
    } else if (!Exists(staging + e.name) && Exists(target)) {
      restored = plat::DeleteFile(std::string_view(target)) && restored;
    }
  }
  return restored;
}

// Every file of the backup folder put back in the application folder.
bool PutBackKeptFiles() {
  std::vector<std::u16string> names;
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(std::string_view(AppPath(kUpdateBackupFolder) + "\\*"), &entry);
  if (h != plat::kInvalidFind) {
    do {
      if ((entry.attributes & plat::kAttrDirectory) == 0) names.push_back(entry.name);
    } while (plat::FindNextFile(h, &entry));
    plat::FindClose(h);
  }
  bool restored = true;
  for (const std::u16string& n : names) {
    const std::string name = plat::Utf16ToCp1252(n);
    restored = plat::ReplaceFile(std::string_view(AppPath(kUpdateBackupFolder) + "\\" + name),
                                 std::string_view(AppPath(name))) &&
               restored;
  }
  return restored;
}

// The copies of update packages the install made in the application folder.
void DeletePackageCopies() {
  std::vector<std::u16string> names;
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(std::string_view(AppPath("*")), &entry);
  if (h != plat::kInvalidFind) {
    do {
      if ((entry.attributes & plat::kAttrDirectory) == 0 && PackageCopyName(plat::Utf16ToCp1252(entry.name)))
        names.push_back(entry.name);
    } while (plat::FindNextFile(h, &entry));
    plat::FindClose(h);
  }
  // A copy that cannot be deleted stays; the install is told by its own result.
  for (const std::u16string& n : names) static_cast<void>(plat::DeleteFile(plat::Cp1252ToUtf16(BasePath) + n));
}

// What an install leaves when it ends, in an order that a cut anywhere in it
// leaves the journal (so the next start ends it) or nothing: the old files,
// the package's copy, the staged files, then the journal.
void EndInstall(bool keep_backup) {
  if (!keep_backup) RemoveFolder(kUpdateBackupFolder);
  DeletePackageCopies();
  RemoveFolder(kUpdateStagingFolder);
  // A journal file that cannot be deleted is found, and the install ended
  // again, at the next start.
  static_cast<void>(plat::DeleteFile(std::string_view(AppPath(kUpdateJournalTemp))));
  if (!keep_backup) static_cast<void>(plat::DeleteFile(std::string_view(AppPath(kUpdateJournalFile))));
}

// The journal's moves made; when one fails, the journal turned back and the
// old files put back. True when the new files are all in place.
bool CompleteJournal(Journal j) {
  if (j.forward && MoveStagedFiles(j)) {
    EndInstall(false);
    return true;
  }
  j.forward = false;
  WriteJournal(j);
  // An old file that could not be put back stays in the backup folder, and
  // the journal with it: the next start tries again.
  EndInstall(!PutBackOldFiles(j));
  return false;
}

// The files written into the staging folder; then the journal, and the
// files moved in place one by one, each old file kept in the backup folder
// until every new one is in place. False when one cannot be written or
// moved: the files moved so far go back, and the application folder is as
// it was.
bool Unpack(const uint8_t* data, const std::vector<UpdateEntry>& entries) {
  const std::string staging = AppPath(kUpdateStagingFolder) + "\\";
  bool ok = plat::CreateDirectory(std::string_view(AppPath(kUpdateBackupFolder)));
  for (size_t i = 0; ok && i < entries.size(); ++i)
    ok = WriteWhole(staging + entries[i].name, data + entries[i].offset, entries[i].length);
  Journal j;
  for (const UpdateEntry& e : entries) j.entries.push_back(JournalEntry{e.name, Exists(AppPath(e.name))});
  if (!ok || !WriteJournal(j)) {
    EndInstall(false);
    return false;
  }
  return CompleteJournal(j);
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
  // What an install cut earlier left is ended first.
  CompleteInterruptedUpdate();
  char name[256];
  if (FindUpdatePackage(name, sizeof name) == 0) return 1;
  const std::string source = std::string("\\USB HD\\") + name;
  const std::string copy = std::string(BasePath) + name;
  // Only a regular file opens (a pipe or a device is refused at once).
  const plat::FileHandle probe = plat::OpenFile(std::string_view(source), plat::OpenMode::ReadShared);
  if (probe == plat::kInvalidFile) return 1;
  const int64_t full_size = plat::FileSize(probe);
  static_cast<void>(plat::CloseFile(probe));  // read only: nothing to lose
  if (full_size < 0) return 1;
  uint32_t size = static_cast<uint32_t>(full_size);
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size == 0 ? 1 : size]);
  if (!buffer) return 1;
  // The staging folder is made before anything else is written: while it is
  // there, the next start knows an install was under way.
  if (!plat::CreateDirectory(std::string_view(std::string(BasePath) + kUpdateStagingFolder))) return 1;
  bool ok = plat::CopyFile(std::string_view(source), std::string_view(copy), false);
  const plat::FileHandle h =
      ok ? plat::OpenFile(std::string_view(copy), plat::OpenMode::ReadShared) : plat::kInvalidFile;
  uint32_t read = 0;
  ok = h != plat::kInvalidFile && plat::ReadFile(h, buffer.get(), size, &read);
  if (h != plat::kInvalidFile) static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
  std::vector<UpdateEntry> entries;
  ok = ok && ReadUpdatePackage(buffer.get(), read, &entries) && TargetsSound(entries, name);
  if (!ok) {
    // The copy goes whether the package was installed or refused: a refused
    // one must not fill the internal flash.
    EndInstall(false);
    return 1;
  }
  return Unpack(buffer.get(), entries) ? 0 : 1;
}

void CompleteInterruptedUpdate() {
  Journal j;
  if (ReadJournal(&j)) {
    CompleteJournal(j);
    return;
  }
  if (!Exists(AppPath(kUpdateJournalFile)) && !Exists(AppPath(kUpdateStagingFolder)) &&
      !Exists(AppPath(kUpdateBackupFolder)) && !Exists(AppPath(kUpdateJournalTemp)))
    return;
  // No journal: the install was cut before its first move, so every old file
  // is in place and what the install had written goes. (Files in the backup
  // folder, kept by an install whose journal cannot be read, are put back.)
  EndInstall(!PutBackKeptFiles());
}

void RunUpdateInstall() {
  if (InstallUpdatePackage() != 0) UpdateFailed = 1;
}
