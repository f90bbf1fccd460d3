// The legacy file manager (see legacy_file_manager.h).
#include "recording/legacy_file_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "acquisition/buzzer.h"
#include "acquisition/run_display.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/record_loading.h"
#include "recording/recording_services.h"
#include "recording/storage_volumes.h"
#include "settings/config_handlers.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/message_records.h"
#include "settings/run_guards.h"
#include "settings/system_menus.h"
#include "settings/text_entry.h"
#include "ui/shell/app_shell.h"

// Both buffers are owned here: LoadLegacyFileList allocates them anew on each call and
// FreeFileListBuffers releases them. Null means that no list is loaded.
FileListEntry* FileListEntries = nullptr;
uint8_t* FolderFileEntries = nullptr;
LegacyFileManagerState FileManager = {};

// The name the "Création" "Répertoire" item edits (its record points at it).
char NewFolderName[kFolderLevelMax + 1] = {};

namespace {

constexpr size_t kMaxListedNameChars = 24;  // a name of 25 characters or more is skipped
constexpr size_t kShownNameChars = 16;
constexpr uint32_t kPasteChunk = 100000;
constexpr uint32_t kPasteBuffer = 120000;
constexpr size_t kDeletePathLimit = 129;
constexpr uint32_t kLocationWidth = 42;
constexpr int kSizeColumn = 11;
constexpr uint8_t kFileContextSetup = 0, kFileContextRecording = 1, kFileContextRecords = 2, kFileContextPictures = 3;

// MenuState.Position keeps a pointer to this, so it must outlive the screen.
MenuPosition FileManagerPosition = {};

void EmptyHook() {}
// The handler of the "Répertoire" item and the hook of the list refresh:
// nothing to do.
void OnFolderItem() {}
void NotifyFileListRefreshed() {}

// The last dot decides. The kind must carry enough to rebuild the extension later, since the list
// drops it from the name; hence ".Rec" has a kind of its own, while ".REC" shares that of ".rec"
// and comes back in lower case.
uint8_t KindOfName(const std::string& name, bool folder) {
  if (folder) return kFileKindFolder;
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return kFileKindNoExtension;
  const std::string ext = name.substr(dot);
  if (ext == ".cnf") return kFileKindSetup;
  if (ext == ".rec" || ext == ".REC") return kFileKindRecord;
  if (ext == ".Rec") return kFileKindRecordMixed;
  std::string lower = ext;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == ".lst") return kFileKindSummary;
  if (lower == ".txt") return kFileKindText;
  if (lower == ".bmp") return kFileKindPicture;
  return kFileKindNoExtension;
}

// The way back from KindOfName, used by SelectedEntryPath to complete a listed name. A folder gets
// nothing added.
const char* ExtensionOfKind(uint8_t kind) {
  switch (kind) {
    case kFileKindSetup: return ".cnf";
    case kFileKindRecord: return ".rec";
    case kFileKindRecordMixed: return ".Rec";
    case kFileKindSummary: return ".lst";
    case kFileKindText:
    case kFileKindNoExtension: return ".txt";
    case kFileKindPicture: return ".bmp";
    default: return "";
  }
}

// A file the list of this kind keeps, by its last four characters.
bool KeptByKind(const std::string& name, uint8_t list_kind) {
  // Too short to hold an extension; the substr below would also be given a start before the name.
  if (name.size() < 4) return false;
  const std::string tail = name.substr(name.size() - 4);
  std::string lower = tail;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  switch (list_kind) {
    case kListSetupFiles: return lower == ".cnf" || lower == ".lst";
    // ".txt" counts only in lower case, while the other extensions are matched in any case.
    case kListRecords: return lower == ".rec" || tail == ".txt";
    case kListPictures:
    case kListPictures2: return lower == ".bmp";
    default: return false;
  }
}

// 100 ns ticks since 1601-01-01 of a local time.
uint64_t TicksOf(const plat::SystemTime& t) {
  // Days from the civil date (proleptic Gregorian).
  const int y = t.year - (t.month <= 2 ? 1 : 0);
  // Years are counted from March, so a leap day falls at the end of its year, and are grouped in
  // eras of 400 years, each 146097 days long.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned m = t.month;
  // The day within the March-based year: 1 March is 0 and 1 January is 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the day number of 1970-01-01 in this count. For that date the era is 4 and doe is
  // 135080, and 584388 + 135080 - 719468 gives 0.
  const int64_t days_since_1970 = static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
  constexpr int64_t kDays1601To1970 = 134774;
  const int64_t seconds = (days_since_1970 + kDays1601To1970) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
  // A second is 10,000,000 ticks and a millisecond 10,000.
  return static_cast<uint64_t>(seconds) * 10000000ull + t.milliseconds * 10000ull;
}

// The inverse of TicksOf down to the second; the milliseconds are lost in the first division and
// not filled in.
plat::SystemTime TimeOfTicks(uint64_t ticks) {
  plat::SystemTime t;
  const int64_t seconds = static_cast<int64_t>(ticks / 10000000ull);
  constexpr int64_t kDays1601To1970 = 134774;
  const int64_t z = seconds / 86400 - kDays1601To1970 + 719468;
  const int64_t rest = seconds % 86400;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March = 0, so 10 and 11 are January and February, which belong to the next
  // calendar year; the year line adds that 1.
  const unsigned mp = (5 * doy + 2) / 153;
  t.day = static_cast<uint16_t>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<uint16_t>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<uint16_t>(static_cast<int64_t>(yoe) + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<uint16_t>(rest / 3600);
  t.minute = static_cast<uint16_t>(rest / 60 % 60);
  t.second = static_cast<uint16_t>(rest % 60);
  return t;
}

// The folder path of the current file context ("\SD card\FolderREC\").
std::string CurrentFolderPath() {
  // Callers append a file name directly to the result, so it has to end with a backslash.
  char path[kFolderTextMax + 40];
  BuildCurrentFolderPath(path);
  return path;
}

void SetCurrentContext(uint8_t context) { Shared(Prefs.FileContext) = context; }

// The entry under the selection, or null when there is no list, no selected row or a row past the
// end. With FirstShown 14, row 3 is entry 17. The pointer leads into FileListEntries and dies with
// the next LoadLegacyFileList or FreeFileListBuffers.
const FileListEntry* SelectedEntry() {
  if (FileListEntries == nullptr || FileManager.SelectedRow < 0) return nullptr;
  const uint32_t i = FileManager.FirstShown + static_cast<uint32_t>(FileManager.SelectedRow);
  return i < FileManager.FileListCount ? &FileListEntries[i] : nullptr;
}

bool IsParentEntry(const FileListEntry& e) { return e.Kind == kFileKindFolder && std::strcmp(e.Name, "..") == 0; }

// The items of the level by the view.
void PlaceFileManagerItems() {
  // The number of items differs between the views, so all slots are emptied first; the running
  // slot then leaves no gap when the paste item is absent.
  for (uint8_t slot = 0; slot < kMenuSlots; ++slot) PlaceMenuItem(slot, nullptr);
  uint8_t slot = 0;
  PlaceMenuItem(slot++, MenuRecord(kMiReturn));
  PlaceMenuItem(slot++, MenuRecord(kMiFilesMedium));
  if (FileManager.FolderMode) {
    PlaceMenuItem(slot++, MenuRecord(kMiFilesGoTo));
    PlaceMenuItem(slot++, MenuRecord(kMiFilesCreateFolder));
    // Offered only while FileManagerCopy has left a path to paste.
    if (FileManager.Clipboard[0] != 0) PlaceMenuItem(slot++, MenuRecord(kMiFilesPaste));
    PlaceMenuItem(slot++, MenuRecord(kMiFilesDelete));
  } else {
    PlaceMenuItem(slot++, MenuRecord(kMiFilesLoad));
    PlaceMenuItem(slot++, MenuRecord(kMiFilesCopy));
    PlaceMenuItem(slot++, MenuRecord(kMiFilesDelete));
  }
  PlaceMenuItem(slot++, MenuRecord(kMiFilesUp));
  PlaceMenuItem(slot++, MenuRecord(kMiFilesDown));
  if (FileManager.FolderMode == 0) PlaceMenuItem(slot, MenuRecord(kMiFilesFolder));
}

void ShowMessage(MessageRecordId id) { PostMessageRecord(id); }

// The screen again on the list as it is now.
void ShowScreen() {
  // Rebuilds the menu and rows around the list already in memory, without reading the folder;
  // callers that changed files load it first. The view, file kind and clipboard must be set
  // before, as PlaceFileManagerItems chooses by them.
  ClearMenuTree();
  MenuState.Position = &FileManagerPosition;
  MenuState.MenuLevelCount = 1;
  MenuLevelTitles[0] = &TxtMenuDirectory;
  // A delete question still open is dropped, so FileManagerDelete does nothing until it is asked
  // again.
  FileManager.DeleteQuestion = 0;
  FileManager.Question[0] = 0;
  FileManager.VolumeChoice = GetCurrentVolume();
  PlaceFileManagerItems();
  LegacyScreenId = kLegacyScreenFileManager;
  LegacyInputMode = kInputFileManager;
  FileManagerList();
  RefreshMenuPage();
  CurrentMessageBox = nullptr;  // what the actions reported is posted already
  RedrawMenu();
}

void ReturnFromFileManager(uint32_t, uint32_t, uint32_t) {
  // The lists go before the opener's routine runs, so that routine finds none loaded.
  FreeFileListBuffers();
  if (FileManager.ReturnRoutine)
    FileManager.ReturnRoutine();
  else
    OpenMainMenu();
}

// A name of one path component: no separator, no "..", nothing the medium
// cannot hold.
bool SafeComponent(const char* name) { return name[0] != 0 && IsSafeFileName(name); }

// Copies the file in chunks and gives true only when the data has been written, flushed, closed
// and put under the final name.
bool CopyWhole(const char* from, const char* to) {
  const plat::FileHandle in = plat::OpenFile(std::string_view(from), plat::OpenMode::ReadShared);
  if (in == plat::kInvalidFile) return false;
  // The copy goes to a file beside the destination, which then replaces it:
  // a failed copy leaves the destination as it was.
  const std::string temporary = std::string(to) + ".tmp";
  // CreateAlways empties a temporary file left from an earlier copy.
  const plat::FileHandle out = plat::OpenFile(std::string_view(temporary), plat::OpenMode::CreateAlways);
  if (out == plat::kInvalidFile) {
    static_cast<void>(plat::CloseFile(in));  // read only: nothing to lose
    return false;
  }
  const auto buffer = std::make_unique<uint8_t[]>(kPasteBuffer);
  bool ok = true;
  for (;;) {
    uint32_t got = 0;
    // A failed read and the end of the file are different: the end is a successful read of 0
    // bytes.
    if (!plat::ReadFile(in, buffer.get(), kPasteChunk, &got)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    uint32_t written = 0;
    // A short write, as on a full volume, counts as a failure too.
    if (!plat::WriteFile(out, buffer.get(), got, &written) || written != got) {
      ok = false;
      break;
    }
  }
  // The call stands before "&& ok" so that the flush and the close below happen even after a
  // failed copy. The file must be closed before it is renamed.
  ok = plat::FlushFile(out) && ok;
  ok = plat::CloseFile(out) && ok;
  static_cast<void>(plat::CloseFile(in));  // read only: nothing to lose
  // An existing destination is replaced, a new one is simply moved into place.
  if (ok && plat::FileExists(to))
    ok = plat::ReplaceFile(temporary, to);
  else if (ok)
    ok = plat::MoveFile(temporary, to);
  if (!ok) static_cast<void>(plat::DeleteFile(std::string_view(temporary)));  // the failure is the one told
  return ok;
}

// The name part of a path (after its last "\").
const char* NameOfPath(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

// Compares the resolved host paths without regard to case, so two spellings of one file match. A
// path that does not resolve matches nothing.
bool SameFile(const char* a, const char* b) {
  const auto ha = plat::HostPath(std::string_view(a)), hb = plat::HostPath(std::string_view(b));
  if (!ha || !hb) return false;
  std::string la = *ha, lb = *hb;
  for (char& c : la) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : lb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return la == lb;
}

// After the folder name's text entry: the folder made in the current folder.
void FinishFolderCreation(uint32_t, uint32_t, uint32_t) {
  // The text entry had taken over the return key, so its callback is handed back to the list
  // before the folder is made.
  CloseTextEntry();
  MenuState.MenuReturnCallback = ReturnFromFileManager;
  FileManagerCreateFolder();
}
void LeaveFolderCreation(uint32_t, uint32_t, uint32_t) {
  // The typed name is dropped and the list in memory is shown again, as nothing on the volume has
  // changed.
  CloseTextEntry();
  MenuState.MenuReturnCallback = ReturnFromFileManager;
  ShowScreen();
}

void ConfirmLoadedRecord(uint32_t, uint32_t, uint32_t) {
  StartRecordReplay();
  if (FileManager.CompletionRoutine) FileManager.CompletionRoutine();
}

}  // namespace

// ---- the lists ----
void FreeFileListBuffers() {
  // Setting both pointers to null makes a second call do nothing and lets ResetRunStateIfFileList
  // tell whether a list is loaded.
  delete[] FileListEntries;
  FileListEntries = nullptr;
  delete[] FolderFileEntries;
  FolderFileEntries = nullptr;
}

void ResetRunStateIfFileList() {
  if (FileListEntries != nullptr) ResetRunState();
}

// Reads the current folder into fresh buffers. The folder view puts folders into FileListEntries
// and plain files into FolderFileEntries; a file view keeps only files of its kind, newest first.
// Scroll position and selection start over, and pointers to old entries are no longer valid.
void LoadLegacyFileList() {
  ++FileManager.ListBuilds;
  FileManager.FirstShown = 0;
  FileManager.SelectedRow = -1;
  SelectionIsFile = FileManager.FolderMode ? 0 : FileManager.FileListKind;
  const std::string folder = CurrentFolderPath();
  FreeFileListBuffers();
  FileListEntries = new FileListEntry[kFileListCapacity]();
  FolderFileEntries = new uint8_t[kFolderFileListBytes]();
  FileManager.FileListCount = 0;
  FileManager.FolderFileCount = 0;
  // A reference to the shared count, which the lambda below advances with each entry.
  uint32_t& count = FileManager.FileListCount;
  // Stores one entry without checking the capacity, so the scan loop has to stop in time.
  auto add = [&](const std::string& name, uint8_t kind, const plat::FindData* found) {
    FileListEntry& e = FileListEntries[count++];
    std::string shown = name;
    if (kind != kFileKindFolder && kind != kFileKindNoExtension) shown = name.substr(0, name.rfind('.'));
    // A long name is cut to 16 characters and its first one replaced by the marker:
    // "ABCDEFGHIJKLMNOPQR.rec" shows the marker followed by "BCDEFGHIJKLMNOP". The real name
    // cannot be rebuilt from that, so loading a file and entering or deleting a folder refuse
    // marked names.
    if (shown.size() > kShownNameChars) {
      shown = shown.substr(0, kShownNameChars);
      shown[0] = kLongNameMarker;
    }
    std::snprintf(e.Name, sizeof e.Name, "%s", shown.c_str());
    e.Kind = kind;
    e.LastWriteTime = found ? TicksOf(found->times.modified) : 0;
    e.Size = found ? found->size : 0;
  };
  if (FileManager.FolderMode) add("..", kFileKindFolder, nullptr);
  plat::FindData found;
  const plat::FindHandle h = plat::FindFirstFile(std::string_view(folder + "*"), &found);
  if (h != plat::kInvalidFind) {
    do {
      if (count >= kFileListFilled) break;
      const std::string name = plat::Utf16ToCp1252(found.name);
      // In this do-while loop "continue" goes to FindNextFile in the condition, so a skipped name
      // still moves the search on.
      if (name.size() > kMaxListedNameChars) continue;
      const bool is_folder = (found.attributes & plat::kAttrDirectory) != 0;
      if (FileManager.FolderMode) {
        if (is_folder) {
          if (name != ".") add(name, kFileKindFolder, &found);
        } else if (FileManager.FolderFileCount < kFolderFilesShown) {
          // The buffer is a row of fixed-width slots; DrawFileListColumns steps through it with
          // the same width.
          char* slot = reinterpret_cast<char*>(FolderFileEntries) + FileManager.FolderFileCount * kFolderFileNameBytes;
          std::snprintf(slot, kFolderFileNameBytes, "%s", name.c_str());
          ++FileManager.FolderFileCount;
        }
        // In this view a plain file does not enter FileListEntries, so it is shown but cannot be
        // selected.
        continue;
      }
      if (is_folder || !KeptByKind(name, FileManager.FileListKind)) continue;
      add(name, KindOfName(name, false), &found);
    } while (plat::FindNextFile(h, &found));
    plat::FindClose(h);
  }
  // The folder view keeps the order of the search. Its first ".." has time 0 and would sink to the
  // end in a newest-first sort.
  if (FileManager.FolderMode) return;
  // Newest first (a selection sort).
  for (uint32_t i = 0; i + 1 < count; ++i) {
    uint32_t newest = i;
    for (uint32_t j = i + 1; j < count; ++j)
      if (FileListEntries[j].LastWriteTime > FileListEntries[newest].LastWriteTime) newest = j;
    if (newest != i) std::swap(FileListEntries[i], FileListEntries[newest]);
  }
}

// Formats the page that starts at FirstShown from the entries in memory. Touch and scroll call it
// after changing the position, so they need no new folder read.
void FileManagerList() {
  std::memset(FileManager.Rows, 0, sizeof FileManager.Rows);
  FileManager.RowCount = 0;
  const uint32_t count = FileManager.FileListCount;
  FileManager.ScrollBarShown = count > FileManager.RowsPerPage ? 1 : 0;
  const uint64_t free_bytes = GetVolumeFreeBytes(GetCurrentVolume());
  // Also refreshes the shared value from which the recording progress line works out the time
  // left.
  VolumeFreeBytes = free_bytes;
  if (count == 0 || FileListEntries == nullptr) {
    // All bits set in the free space stands for a volume that could not be read, told apart here
    // from an empty folder. The message takes row 0 although no entry lies behind it;
    // HandleFileManagerInput checks against FileListCount, so it cannot be selected.
    std::snprintf(FileManager.Rows[0], kFileRowTextSize, "%s",
                  free_bytes == ~0ull ? GetLangText(TxtMsgDiskErrorSpaced) : GetLangText(TxtFilesNone));
    FileManager.RowCount = 1;
  } else {
    for (uint32_t row = 0; row < FileManager.RowsPerPage && row < kFileManagerRows; ++row) {
      const uint32_t i = FileManager.FirstShown + row;
      // The last page may be shorter than the screen.
      if (i >= count) break;
      const FileListEntry& e = FileListEntries[i];
      if (e.Kind == kFileKindFolder) {
        std::snprintf(FileManager.Rows[row], kFileRowTextSize, "%-16.16s", e.Name);
      } else {
        const plat::SystemTime t = TimeOfTicks(e.LastWriteTime);
        char size[32];
        FormatByteSizeText(size, e.Size);
        // The name is padded or cut to 16 characters and the size right-aligned in 11, so the
        // columns stay in line: "1.500 K" gets four spaces in front.
        std::snprintf(FileManager.Rows[row], kFileRowTextSize, "%-16.16s %02u/%02u/%04u %02u:%02u %*s", e.Name, t.day,
                      t.month, t.year, t.hour, t.minute, kSizeColumn, size);
      }
      FileManager.RowCount = static_cast<uint8_t>(row + 1);
    }
  }
  FormatVolumeAndFolder(FileManager.Location, kLocationWidth);
  char size[32];
  FormatByteSizeText(size, free_bytes);
  std::snprintf(FileManager.FreeSpace, kFileLineTextSize, "%s %s", size, GetLangText(TxtFreeSpaceOn));
  DrawFileListColumns();
}

void DrawFileListColumns() {
  // Cleared before the view is tested, so the files of an earlier folder view do not stay on a
  // file view.
  std::memset(FileManager.FolderFiles, 0, sizeof FileManager.FolderFiles);
  if (!FileManager.FolderMode || FolderFileEntries == nullptr) return;
  // Counted apart from i, so the skipped work file leaves no empty line.
  uint32_t shown = 0;
  for (uint32_t i = 0; i < FileManager.FolderFileCount && i < kFolderFilesShown; ++i) {
    const char* name = reinterpret_cast<const char*>(FolderFileEntries) + i * kFolderFileNameBytes;
    if (CompareFileNames(name, "FTPD.tmp") == 0) continue;  // the file server's work file
    std::snprintf(FileManager.FolderFiles[shown++], kFileRowTextSize, "%s", name);
  }
}

// ---- the screen ----
namespace {

// The list from its first row, read anew and shown; "Retour" leaves it.
void ShowFreshFileList() {
  // The page size and row height are set before anything is drawn, since FileManagerList pages by
  // the one and HandleFileManagerInput divides by the other. The load has to precede ShowScreen,
  // which only draws.
  FileManagerPosition = FreshMenuPosition();
  FileManager.RowsPerPage = kFileManagerRows;
  FileManager.RowHeight = static_cast<uint8_t>(kMenuLineHeight);
  MenuState.MenuReturnCallback = ReturnFromFileManager;
  LoadLegacyFileList();
  ShowScreen();
}

}  // namespace

void OpenLegacyFileManager() {
  OpenMenuScreen();
  ShowFreshFileList();
}

void RefreshLegacyFileManager() {
  // The context keeps its volume choice; "Retour" stays the opener's.
  NotifyFileListRefreshed();
  // Used after anything that may have changed the folder or its contents; selection and scroll
  // position start over with the reload.
  FileManager.VolumeChoice = GetCurrentVolume();
  MenuState.MenuReturnCallback = ReturnFromFileManager;
  LoadLegacyFileList();
  ShowScreen();
}

void OpenFileManagerFromMenu() {
  // The medium is asked about only when the menu action itself is allowed.
  if (IsMenuActionBlocked() != 0 || WarnIfNoMedia() != 0) return;
  SetCurrentContext(kFileContextRecording);
  // Without a medium the recording volume falls back to 0, as FileManagerMediumChanged does for a
  // choice of 1.
  if (RefreshMediaPresence() == 0) Shared(Setup.RecordingVolume) = 0;
  FileManager.FolderMode = 1;
  FileManager.FileListKind = 0;
  FileManager.CompletionRoutine = nullptr;
  // With no routine here, the return key opens the main menu.
  FileManager.ReturnRoutine = nullptr;
  EnsureCurrentFolder();
  OpenLegacyFileManager();
}

void OpenLegacyFileList(uint8_t context, uint8_t kind, void (*completion)(), void (*return_routine)()) {
  OpenMenuScreen();  // releases the lists (context 1)
  // The current folder depends on the file context, so the context is set before
  // EnsureCurrentFolder and the load.
  SetCurrentContext(context);
  FileManager.FolderMode = 0;
  FileManager.FileListKind = kind;
  FileManager.CompletionRoutine = completion;
  FileManager.ReturnRoutine = return_routine;
  EnsureCurrentFolder();
  ShowFreshFileList();
}

void OpenPictureFileList() { OpenLegacyFileList(kFileContextPictures, kListPictures2, nullptr, nullptr); }

// Joins the folder, the shown name and the extension of the kind. A cut name therefore yields a
// path with the marker in it, which callers have to test for. Out must hold kPathBufferSize
// characters and is left untouched when nothing is selected.
bool SelectedEntryPath(char* out) {
  const FileListEntry* e = SelectedEntry();
  if (e == nullptr) return false;
  std::snprintf(out, kPathBufferSize, "%s%s%s", CurrentFolderPath().c_str(), e->Name, ExtensionOfKind(e->Kind));
  return true;
}

void BuildPathFromEditedName() {
  char name[kFolderLevelMax + 1] = {};
  std::memcpy(name, NewFolderName, kFolderLevelMax);
  // The padding is trimmed before spaces become underscores, or it would turn into underscores
  // too: "AB C" followed by padding gives "AB_C".
  TrimTrailingSpaces(name);
  for (char* p = name; *p; ++p)
    if (*p == ' ') *p = '_';
  std::snprintf(PathBuffer, kPathBufferSize, "%s%s", CurrentFolderPath().c_str(), name);
}

void HandleFileManagerInput(uint8_t direction) {
  SoftKeyTouch(direction);
  const int16_t x = LegacyTouchX, y = LegacyTouchY;
  // A row height of 0 would divide by zero below, and a touch just above the list would round to
  // row 0.
  if (x < MenuPanelLeft() || x >= MenuColumn() || y < kFileListTop || FileManager.RowHeight == 0) return;
  // With rows 20 high, a touch 45 below the top of the list is row 2.
  const int row = (y - kFileListTop) / FileManager.RowHeight;
  // A touch on an empty row under the last entry leaves the selection as it was.
  if (row >= FileManager.RowsPerPage ||
      FileManager.FirstShown + static_cast<uint32_t>(row) >= FileManager.FileListCount)
    return;
  FileManager.SelectedRow = static_cast<int8_t>(row);
  FileManagerList();
}

// ---- the actions ----
void FileManagerGoTo() {
  const FileListEntry* e = SelectedEntry();
  if (e == nullptr || e->Kind != kFileKindFolder) return;
  uint32_t capacity = 0;
  char* folder = GetCurrentFolder(&capacity);
  // A folder text without a leading backslash is taken as the root.
  std::string f = folder[0] == '\\' ? folder : "\\";
  if (f.back() != '\\') f += '\\';
  if (IsParentEntry(*e)) {
    // Back to the parent ("\" at the last).
    f.pop_back();
    // From "\A\B\" the last backslash is already gone, and cutting after the one before it leaves
    // "\A\". The root has become empty by now, finds no backslash and stays "\".
    const size_t slash = f.rfind('\\');
    f = slash == std::string::npos ? "\\" : f.substr(0, slash + 1);
  } else {
    // A cut name does not tell which folder is meant, and an unsafe one could lead out of the
    // current folder.
    if (!SafeComponent(e->Name) || e->Name[0] == kLongNameMarker) {
      ShowMessage(kMsgRecBadFileName);
      return;
    }
    f += std::string(e->Name) + "\\";
  }
  // Two limits apply: the longest folder text and the buffer with its terminating zero. A refusal
  // leaves the current folder unchanged.
  if (f.size() > kFolderTextMax || f.size() + 1 > capacity) {
    ShowMessage(kMsgRecBadFileName);
    return;
  }
  // GetCurrentFolder hands out the stored text itself, so this write changes the current folder.
  // The refresh then frees the entries, and e may not be used after it.
  std::snprintf(folder, capacity, "%s", f.c_str());
  RefreshLegacyFileManager();
}

void FileManagerLoad() {
  const FileListEntry* e = SelectedEntry();
  if (e == nullptr || FileManager.FolderMode) return;
  char path[kPathBufferSize];
  SelectedEntryPath(path);
  // A cut name (its marker in front) names no file: said so, nothing tried.
  const size_t n = std::strlen(path);
  // Position n - 5 is the last character before a four-character extension; the search through the
  // name covers the marker that LoadLegacyFileList puts first.
  if ((n >= 5 && path[n - 5] == kLongNameMarker) || std::strchr(e->Name, kLongNameMarker) != nullptr) {
    ShowMessage(kMsgRecBadFileName);
    return;
  }
  // These kinds appear in the lists, but there is nothing to load from them.
  if (e->Kind == kFileKindSummary || e->Kind == kFileKindText) {
    ShowMessage(kMsgRecTextFile);
    return;
  }
  std::snprintf(PathBuffer, kPathBufferSize, "%s", path);
  switch (FileManager.FileListKind) {
    case kListSetupFiles:
      // Non-zero is a failure: the list stays open and the completion routine is not called.
      if (LoadSetupFile(PathBuffer) != 0) {
        ShowMessage(kMsgRecCannotOpen);
        return;
      }
      ApplyPaletteBrushes();
      NotifyFileLoaded();
      if (FileManager.CompletionRoutine) FileManager.CompletionRoutine();
      return;
    case kListRecords:
      AskLoadRecordFile();
      if (RecordLoadQuestion == kNoRecordQuestion) return;  // refused: reported by the check
      SaveAndClearMenuLevel();
      // Stopping is offered for each question; going on and the configuration item appear only for
      // kLoadRecordQuestion.
      PlaceMenuItem(0, MenuRecord(kMiLoadStop));
      if (RecordLoadQuestion == kLoadRecordQuestion) {
        PlaceMenuItem(1, MenuRecord(kMiLoadConfirm));
        PlaceMenuItem(2, MenuRecord(kMiLoadConfiguration));
        MenuState.MenuConfirmCallback = ConfirmLoadedRecord;
      }
      RefreshMenuPage();
      RedrawMenu();
      return;
    default: return;  // a picture list loads nothing
  }
}

void FileManagerCopy() {
  char path[kPathBufferSize];
  if (!SelectedEntryPath(path) || FileManager.FolderMode) return;
  // The path is copied out because the refresh below frees the entry it was built from.
  std::snprintf(FileManager.Clipboard, sizeof FileManager.Clipboard, "%s", path);
  // The folder view of the SD card, for the destination.
  SetCurrentContext(kFileContextRecording);
  Shared(Setup.RecordingVolume) = 0;
  // The folder view, together with a filled clipboard, is what makes PlaceFileManagerItems offer
  // the paste item.
  FileManager.FolderMode = 1;
  FileManager.FileListKind = 0;
  EnsureCurrentFolder();
  RefreshLegacyFileManager();
}

void FileManagerPaste() {
  if (FileManager.Clipboard[0] == 0) return;
  char destination[kPathBufferSize];
  // The result is the length the whole path would need, so a value at or above the buffer size
  // means it was cut, and the paste is refused. A file of the same name already in the folder is
  // replaced without a question.
  const int n = std::snprintf(destination, sizeof destination, "%s%s", CurrentFolderPath().c_str(),
                              NameOfPath(FileManager.Clipboard));
  // A file pasted onto itself would be emptied before it is read.
  if (n <= 0 || n >= static_cast<int>(sizeof destination) || SameFile(FileManager.Clipboard, destination) ||
      !CopyWhole(FileManager.Clipboard, destination)) {
    ShowMessage(kMsgRecImpossible);
    return;
  }
  // Emptied only after success, so a failed paste can be tried again in another folder.
  FileManager.Clipboard[0] = 0;
  RefreshLegacyFileManager();
}

void FileManagerAskDelete() {
  const FileListEntry* e = SelectedEntry();
  if (e == nullptr) return;
  // The parent entry can be entered but not deleted; it only sounds the error tone.
  if (IsParentEntry(*e)) {
    PendingToneSequence = kToneRunKeyError;
    return;
  }
  // The list's menu is put aside here; both ways out of the question, return and
  // FileManagerDelete, restore it.
  SaveAndClearMenuLevel();
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  PlaceMenuItem(1, MenuRecord(kMiFilesConfirmDelete));
  if (FileManager.FolderMode) {
    PlaceMenuItem(2, MenuRecord(kMiFilesEmptyFolder));
    std::snprintf(FileManager.Question, kFileLineTextSize, "%s%s", GetLangText(TxtFilesAttention), e->Name);
    // A non-zero value arms FileManagerDelete, which returns at once without it.
    FileManager.DeleteQuestion = 2;
  } else {
    std::snprintf(FileManager.Question, kFileLineTextSize, "%s", GetLangText(TxtFilesConfirm));
    FileManager.DeleteQuestion = 1;
  }
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) {
    RestoreMenuLevel();
    // The return key goes back to leaving the list; ShowScreen then clears the question.
    MenuState.MenuReturnCallback = ReturnFromFileManager;
    ShowScreen();
  };
  RefreshMenuPage();
  RedrawMenu();
}

void FileManagerDelete(uint8_t empty_folder) {
  const FileListEntry* e = SelectedEntry();
  if (e == nullptr || FileManager.DeleteQuestion == 0 || IsParentEntry(*e)) return;
  char path[kPathBufferSize];
  // Built while the entry and its folder are still current; the refresh at the end frees the list.
  SelectedEntryPath(path);
  MenuState.MenuReturnCallback = ReturnFromFileManager;
  RestoreMenuLevel();
  ShowMessage(kMsgRecPleaseWait);
  bool ok;
  if (FileManager.FolderMode) {
    // The recursive delete must not start from a name with a separator or "..", nor from a cut
    // name that may stand for another folder.
    if (!SafeComponent(e->Name) || e->Name[0] == kLongNameMarker) {
      ok = false;
    } else {
      const std::u16string wide = plat::Cp1252ToUtf16(path);
      ok = DeleteFolderRecursive(wide.c_str()) == 1;
      // Emptying a folder means deleting it whole and making it again, so it succeeds only when
      // both steps do.
      if (ok && empty_folder) ok = plat::CreateDirectory(std::string_view(path));
    }
  } else {
    // A record in replay is closed and deselected before its file is deleted, so the replay does
    // not keep a handle to it.
    if (ReplayFileName[0] != 0 && SameFile(ReplayFileName, path)) {
      CloseRecordReadHandle();
      ClearReplaySelection();
    }
    ok = FileDelete(path) == 0;
  }
  if (!ok) {
    ShowMessage(kMsgRecImpossible);
    // After a failure the list in memory is shown again without a new folder read.
    ShowScreen();
    return;
  }
  RefreshLegacyFileManager();
}

void FileManagerScroll(int direction) {
  // A page less one row, so the last row seen becomes the first one after scrolling down.
  const uint32_t step = FileManager.RowsPerPage > 1 ? FileManager.RowsPerPage - 1u : 1u;
  if (direction < 0) {
    // The position is unsigned, so a step larger than it goes to 0 instead of wrapping.
    FileManager.FirstShown = FileManager.FirstShown > step ? FileManager.FirstShown - step : 0;
  } else if (FileManager.FirstShown + step < FileManager.FileListCount) {
    // With 25 entries and 10 rows the page starts at 0, 9 and 18; the next step would reach 27,
    // past the end, so it stays at 18.
    FileManager.FirstShown += step;
  }
  // The selected row counts from the top of the page and would point at another entry after the
  // move.
  FileManager.SelectedRow = -1;
  FileManagerList();
}

void FileManagerCreateFolder() {
  char name[kFolderLevelMax + 1] = {};
  std::memcpy(name, NewFolderName, kFolderLevelMax);
  // The field is padded with spaces. Unlike BuildPathFromEditedName, spaces inside the name are
  // kept.
  TrimTrailingSpaces(name);
  TrimLeadingSpaces(name);
  char path[kPathBufferSize];
  const int n = std::snprintf(path, sizeof path, "%s%s", CurrentFolderPath().c_str(), name);
  // A name of spaces alone is empty after trimming and is refused here too.
  if (!SafeComponent(name) || n <= 0 || n >= static_cast<int>(sizeof path)) {
    ShowMessage(kMsgRecBadFileName);
  } else if (!plat::CreateDirectory(std::string_view(path))) {
    ShowMessage(kMsgRecDiskError);
  }
  // The list is read again after a failure as well, which also brings the screen back after the
  // text entry.
  RefreshLegacyFileManager();
}

void FileManagerMediumChanged() {
  uint8_t choice = FileManager.VolumeChoice;
  // Volume 1 needs its medium; without it the user is told and volume 0 is taken.
  if (choice == 1 && RefreshMediaPresence() == 0) {
    ShowNoMediaPopup();
    choice = 0;
  }
  *CurrentVolumeByte() = choice;
  // The folder of the newly chosen volume has to exist before the refresh reads it.
  EnsureCurrentFolder();
  RefreshLegacyFileManager();
}

void AskFileOverwrite(const char* path, void (*repeat)()) {
  std::snprintf(FileManager.OverwritePath, sizeof FileManager.OverwritePath, "%s", path);
  FileManager.OverwriteRepeat = repeat;
  // Saved before the question installs its own callback; both answers put it back. There is one
  // slot for the path, routine and callback, so only one such question can be open at a time.
  FileManager.OverwriteSavedReturn = MenuState.MenuReturnCallback;
  AskMenuConfirmation([](uint32_t, uint32_t, uint32_t) { ValidateFileOverwrite(); }, kQuestionBackValidate);
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) {
    // An empty path marks the question as answered, so a late confirmation deletes nothing.
    FileManager.OverwritePath[0] = 0;
    MenuState.MenuReturnCallback = FileManager.OverwriteSavedReturn;
    RestoreMenuLevel();
    RefreshMenuPage();
    RedrawMenu();
  };
  RefreshMenuPage();
}

void ValidateFileOverwrite() {
  // The file named when the question was asked, not whatever the shared path
  // buffer holds by now.
  if (FileManager.OverwritePath[0] == 0) return;
  FileDelete(FileManager.OverwritePath);
  // Cleared before the repeat runs: if the repeated action asks again, its new path is not wiped.
  FileManager.OverwritePath[0] = 0;
  MenuState.MenuReturnCallback = FileManager.OverwriteSavedReturn;
  // The menu under the question comes back before the repeat, so whatever that shows replaces the
  // original menu and not the question's.
  RestoreMenuLevel();
  RefreshMenuPage();
  if (FileManager.OverwriteRepeat) FileManager.OverwriteRepeat();
  RedrawMenu();
}

uint8_t DeleteFolderRecursive(const char16_t* path) {
  std::u16string folder = path;
  // Tested again at each level of the recursion. A subfolder whose path is longer stays, and then
  // its parent cannot be removed either.
  if (folder.size() > kDeletePathLimit) return 0;
  // A volume root is not a folder to delete. The path is compared in the form
  // the volume resolves it to, not by its length: "\SD card\.", "\sd card\\."
  // or "\SD card/." name the root as "\SD card" does ("." and doubled or
  // mixed separators dropped, names matched without regard to case, ".."
  // refused).
  const auto volume = plat::VolumeOfPath(std::u16string_view(folder));
  const auto host = plat::HostPath(std::u16string_view(folder));
  // A path that resolves to no volume or host path is refused as well.
  if (!volume || !host || *host == plat::VolumeHostFolder(*volume)) return 0;
  while (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) folder.pop_back();
  // A link (to "..", to ".", to any folder of the volume) goes as a link,
  // chosen or met in the tree: what it points at stays.
  plat::FindData found;
  // Looks up the folder itself, not its contents, to read its attributes before anything is
  // deleted.
  plat::FindHandle h = plat::FindFirstFile(std::u16string_view(folder), &found);
  if (h == plat::kInvalidFind) return 0;
  plat::FindClose(h);
  if ((found.attributes & plat::kAttrReparsePoint) != 0) return plat::DeleteFile(std::u16string_view(folder)) ? 1 : 0;
  h = plat::FindFirstFile(std::u16string_view(folder + u"\\*"), &found);
  if (h != plat::kInvalidFind) {
    do {
      const std::u16string full = folder + u"\\" + found.name;
      // Tested before the directory bit: a link to a folder can carry both, and the recursion
      // would then delete what it points at.
      if ((found.attributes & plat::kAttrReparsePoint) != 0) {
        // What cannot be deleted stays, and the folder's own removal below
        // fails for it: that is the result told.
        if (!plat::DeleteFile(std::u16string_view(full)))
          static_cast<void>(plat::RemoveDirectory(std::u16string_view(full)));
      } else if ((found.attributes & plat::kAttrDirectory) != 0) {
        // The result is not needed here: whatever remains makes the removal of this folder fail.
        DeleteFolderRecursive(full.c_str());
      } else {
        static_cast<void>(plat::DeleteFile(std::u16string_view(full)));
      }
    } while (plat::FindNextFile(h, &found));
    // The search is closed before the folder it was reading is removed.
    plat::FindClose(h);
  }
  // Only an empty folder can be removed, so 1 means that the whole tree is gone.
  return plat::RemoveDirectory(std::u16string_view(folder)) ? 1 : 0;
}

void ResetLegacyFileManagerState() {
  FreeFileListBuffers();
  FileManager = {};
  // The cleared state would hold 0, which selects the first row; -1 stands for no selection.
  FileManager.SelectedRow = -1;
  FileManager.RowsPerPage = kFileManagerRows;
  FileManager.RowHeight = static_cast<uint8_t>(kMenuLineHeight);
  std::memset(NewFolderName, 0, sizeof NewFolderName);
  FileManagerPosition = {};
  EmptyHook();
}

// ---- the item handlers (records in MenuRecords) ----
void OnFilesGoToItem(uintptr_t, uint32_t, uint32_t) { FileManagerGoTo(); }
void OnFilesLoadItem(uintptr_t, uint32_t, uint32_t) { FileManagerLoad(); }
void OnFilesCopyItem(uintptr_t, uint32_t, uint32_t) { FileManagerCopy(); }
void OnFilesPasteItem(uintptr_t, uint32_t, uint32_t) { FileManagerPaste(); }
void OnFilesDeleteItem(uintptr_t, uint32_t, uint32_t) { FileManagerAskDelete(); }
void OnFilesConfirmDeleteItem(uintptr_t, uint32_t, uint32_t) { FileManagerDelete(0); }
void OnFilesEmptyFolderItem(uintptr_t, uint32_t, uint32_t) { FileManagerDelete(1); }
void OnFilesUpItem(uintptr_t, uint32_t, uint32_t) { FileManagerScroll(-1); }
void OnFilesDownItem(uintptr_t, uint32_t, uint32_t) { FileManagerScroll(+1); }
void OnFilesMediumItem(uintptr_t, uint32_t, uint32_t) { FileManagerMediumChanged(); }
void OnFilesFolderItem(uintptr_t, uint32_t, uint32_t) { OnFolderItem(); }
void OnFilesCreateFolderItem(uintptr_t, uint32_t, uint32_t) {
  // The entry field is a fixed width of spaces that the user types over; FileManagerCreateFolder
  // trims what is left.
  std::memset(NewFolderName, ' ', kFolderLevelMax);
  NewFolderName[kFolderLevelMax] = 0;
  // If the entry cannot open, the list and its callbacks stay as they are.
  if (!OpenTextEntry(1)) return;
  // "Valider" makes the folder; "Retour" leaves it unmade.
  PlaceMenuItem(1, MenuRecord(kMiConfirm));
  // Both callbacks are set after the entry has opened, and each hands the return key back to the
  // list when it runs.
  MenuState.MenuConfirmCallback = FinishFolderCreation;
  MenuState.MenuReturnCallback = LeaveFolderCreation;
  RefreshMenuPage();
}
