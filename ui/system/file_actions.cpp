// The file window's actions: copy, delete, name entry, replace, new folder
// and open (the open's replay question is Wnd_Play, wnd_play.cpp). Every
// action asks first and goes on in the one-shot result handler of that
// popup. The workers get their paths by value from the user-interface thread
// and never touch PathBuffer nor an element: they post main-window messages
// or hand a call to the user-interface thread.
#include "ui/system/file_actions.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/text_export.h"
#include "core/texts/setup_texts.h"
#include "core/texts/system_texts.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/xaml/control.h"
#include "platform/xaml/events.h"
#include "recording/file_copy.h"
#include "recording/record_loading.h"
#include "recording/record_reader.h"
#include "recording/storage_volumes.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/system_pages.h"
#include "ui/system/wnd_fichier.h"

uint64_t FolderSizeTotal = 0;

namespace {

constexpr uint32_t kCopyStartDelayMs = 100;  // the file window fades out meanwhile
constexpr uint32_t kRecordNameMaxChars = 12;
constexpr size_t kPictureNameChars = 33;
constexpr size_t kExtensionBytes = 4;

using ResultDelegate = plat::xaml::Delegate<plat::xaml::BoolChangedEventArgs>;
// A closed-callback's continuation, run on the user-interface thread after
// the popup's own handling (its fade-out started) has returned.
using ResultHandler = void (*)();

struct FileActionsState {
  // The result delegates of this action; kept until the next action starts
  // (a delegate is never released while it runs).
  std::vector<plat::xaml::Ref<ResultDelegate>> delegates;
  ResultHandler pending = nullptr;
  std::shared_ptr<plat::Thread> worker;
  // The file the replace deletes, kept by the user-interface thread for the
  // save that follows.
  std::string replace_path;
  // What the workers left for the user-interface thread.
  std::atomic<uint32_t> delete_error{plat::kErrNone};
  std::atomic<uint32_t> replace_error{plat::kErrNone};
};

FileActionsState& St() {
  static FileActionsState state;
  return state;
}

std::u16string Wide(std::string_view text) { return plat::Cp1252ToUtf16(text); }
std::string Narrow(std::u16string_view text) { return plat::Utf16ToCp1252(text); }

// "\SD card\A\*" -> "\SD card\A\"; "\SD card\A\" -> "\SD card\A".
std::string WithoutStar(std::string name) {
  if (!name.empty() && name.back() == '*') name.pop_back();
  return name;
}
std::string WithoutSlash(std::string name) {
  if (!name.empty() && name.back() == '\\') name.pop_back();
  return name;
}

// The part of a path from its second backslash on ("\SD card\A\" -> "\A\").
std::string FromSecondBackslash(std::string_view path) {
  const size_t first = path.find('\\');
  const size_t second = first == std::string_view::npos ? first : path.find('\\', first + 1);
  return second == std::string_view::npos ? std::string() : std::string(path.substr(second));
}

uint8_t BrowsedVolume() { return FileBrowseVolume < kFileVolumeCount ? FileBrowseVolume : 0; }
uint8_t OtherVolume() { return BrowsedVolume() == 0 ? 1 : 0; }

void RunPendingResult() {
  const ResultHandler handler = St().pending;
  St().pending = nullptr;
  if (handler) handler();
}

// The one-shot handler of the popup's result signal: on the change to
// enabled (to disabled as well with on_disable), detached and then run once
// the popup's own handling has returned. False without a popup.
bool AttachResult(plat::xaml::UserControl* popup, ResultHandler handler, bool on_disable = false) {
  if (!popup) return false;
  auto delegate = plat::xaml::MakeDelegate<plat::xaml::BoolChangedEventArgs>(
      [handler, on_disable](plat::xaml::Object* sender, plat::xaml::BoolChangedEventArgs* args) {
        auto* control = dynamic_cast<plat::xaml::Control*>(sender);
        if (!control || !args) return kHrInvalidArg;
        if (!args->new_value && !on_disable) return kHrOk;
        for (const auto& d : St().delegates) control->IsEnabledChanged.Remove(d.get());
        St().pending = handler;
        PostUiCall(&RunPendingResult);
        return kHrOk;
      });
  popup->IsEnabledChanged.Add(delegate.get());
  St().delegates.push_back(delegate);
  return true;
}

plat::xaml::UserControl* TopPopup() { return PopupDepth ? PopupControls[PopupDepth].get() : nullptr; }

// A popup of the id on top after the opening, or null.
plat::xaml::UserControl* TopIf(uint32_t id) { return PopupWindowIdAt(PopupDepth) == id ? TopPopup() : nullptr; }

// Starts a worker, created running; it ends itself.
void StartWorker(const char* name, std::function<uint32_t()> body) {
  St().worker = plat::Thread::Create(name, std::move(body), false);
}

// The text keyboard with the prompt and an empty text.
plat::xaml::UserControl* OpenKeyboard(const char* prompt, uint32_t max_chars) {
  PrepareTextKeyboard(prompt, "", max_chars);
  return OpenWindowForResult(kWndTexte);
}

// The keyboard's accepted text sanitised; false (and the error window) when it
// names nothing that may be created.
// The typed name made safe; false when none is left.
bool TypedName(std::u16string* name) {
  char16_t text[kTextPadMaxText + 1];
  std::copy(std::begin(TextPadExchange.text), std::end(TextPadExchange.text), text);
  text[kTextPadMaxText] = u'\0';
  SanitizeFileName(text);
  if (!IsUsableFileName(text)) return false;
  *name = text;
  return true;
}

bool TakeTypedName(std::u16string* name) {
  if (TypedName(name)) return true;
  ShowError(GetLangText(TxtInvalidFileName));
  return false;
}

// ---- copy ----

void CopyFilesToOtherVolume(std::vector<std::u16string> paths, uint8_t destination) {
  plat::Sleep(kCopyStartDelayMs);
  const std::u16string root = Wide(VolumeNames[destination]);
  for (const std::u16string& path : paths) {
    const size_t slash = path.rfind(u'\\');
    const std::u16string target = root + (slash == std::u16string::npos ? u"\\" + path : path.substr(slash));
    (void)plat::CopyFileWithProgress(path, target, &CopyProgressRoutine);  // a failed copy is skipped
  }
  PostAppMessage(kMsgRemoveTopPopup);
}

void OnCopyConfirmed() {
  CloseWindow(1);
  if (AttentionAnswer.load() != 1) return;
  const std::string item = FolderListActive == 1 ? SelectedFolderItem() : SelectedFileItem();
  SelectionIsFile = 1;
  if (!item.empty() && MultiSelectMode == 0) {
    RemoveTopWindow();
    std::string source = item;
    uint64_t size = 0;
    if (source.size() >= 2 && source.compare(source.size() - 2, 2, "\\*") == 0) {
      source.resize(source.size() - 2);
      SelectionIsFile = 0;
      FolderSizeTotal = 0;
      AddFolderSize(Wide(source).c_str());
      size = FolderSizeTotal;
    } else {
      plat::FindData entry;
      const plat::FindHandle h = plat::FindFirstFile(Wide(source), &entry);
      if (h != plat::kInvalidFind) {
        size = entry.size;
        plat::FindClose(h);
      }
    }
    CopyNarrow(PathBuffer, kPathBufferSize, source);
    uint64_t free = plat::VolumeFreeBytes(std::string(VolumeNames[OtherVolume()]) + "\\");
    if (free == UINT64_MAX) free = 0;
    if (size <= free)
      PostBackgroundCall(BrowsedVolume() == 0 ? &DeferredCopyFileToUsb : &DeferredCopyFileToSd);
    else
      PostAppTextMessage(kMsgErrorText, GetLangText(TxtFileStateDiskFull));
    return;
  }
  const std::vector<std::string> checked = MultiSelectMode == 1 ? CheckedFileItems() : std::vector<std::string>();
  if (checked.empty()) return;
  std::vector<std::u16string> paths;
  for (const std::string& p : checked) paths.push_back(Wide(p));
  PostAppMessage(kMsgCopyProgress);
  const uint8_t destination = OtherVolume();
  StartWorker("CopyFileThread", [paths = std::move(paths), destination]() mutable {
    CopyFilesToOtherVolume(std::move(paths), destination);
    return 0u;
  });
}

// ---- delete ----

void DisableTopPopup() {
  if (plat::xaml::UserControl* top = TopPopup()) top->SetIsEnabled(false);
}

void OnDeleteFinished() {
  const std::string folder = SelectedFolderItem();
  // The item before the deleted one (the lists' refill clears the selection).
  const int32_t folder_index = FolderIndex - 1;
  const int32_t file_index = FileIndex - 1;
  // A quick delete may end while the information window is still fading in:
  // that fade ends first (it would hold up the next popup).
  if (FadeInPending == 1) CloseWindow(0);
  RemoveTopWindow();
  const uint32_t error = St().delete_error.exchange(plat::kErrNone);
  if (error != plat::kErrNone) {
    // The lists show what is left on the volume.
    ListRootFolder();
    UpdateFileButtons();
    FormatFreeSpace();
    ShowError(RecordFileStateText(error == plat::kErrAccessDenied ? kFileStateWriteProtected : kFileStateDiskError));
    return;
  }
  if (FolderListActive == 1) {
    ListRootFolder();
    FolderIndex = folder_index;
    SelectFolderItem(FolderIndex);
    FolderListActive = 1;
    FolderIndex = folder_index;
    ShowDeleteButton(FolderIndex > 0);  // the root item is never deleted
  } else {
    const std::u16string pattern = folder.empty() ? std::u16string(VolumeRootsW[BrowsedVolume()]) + u"*" : Wide(folder);
    FillFileList(pattern.c_str(), uint32_t(pattern.size()));
    FileIndex = file_index;
    SelectFileItem(FileIndex);
    FileIndex = file_index;
    ShowDeleteButton(FileIndex >= 0);
  }
  FormatFreeSpace();
}

void OnDeleteConfirmed() {
  RemoveClosedWindow();
  if (AttentionAnswer.load() != 1) return;
  std::vector<std::u16string> targets;
  const std::string folder = SelectedFolderItem();
  const std::string file = SelectedFileItem();
  const std::vector<std::string> checked = MultiSelectMode == 1 ? CheckedFileItems() : std::vector<std::string>();
  if (!checked.empty()) {
    // Checked files are what the user chose, whichever list was touched last.
    for (const std::string& p : checked) targets.push_back(Wide(p));
  } else if (FolderListActive == 1 && !folder.empty()) {
    if (FolderIndex == 0 || folder == Narrow(VolumeRootsW[BrowsedVolume()]) + "*") {
      ShowError(GetLangText(TxtRootNotDeleted));
      return;
    }
    targets.push_back(Wide(WithoutSlash(WithoutStar(folder))));
  } else if (FolderListActive == 0 && !file.empty() && MultiSelectMode == 0) {
    targets.push_back(Wide(file));
  }
  if (targets.empty()) return;
  ShowInfo(GetLangText(TxtRemovingFiles));
  if (!AttachResult(TopIf(kWndInfo), &OnDeleteFinished, true)) return;
  // The record reader lets go of its file before anything is deleted.
  CloseRecordReadHandle();
  St().delete_error = plat::kErrNone;
  StartWorker("DeleteFilesThread", [targets = std::move(targets)]() {
    uint32_t error = plat::kErrNone;
    for (const std::u16string& t : targets)
      if (!plat::DeleteTree(t) && error == plat::kErrNone) error = plat::GetLastError();
    St().delete_error = error;
    PostUiCall(&DisableTopPopup);
    return error == plat::kErrNone ? 0u : 1u;
  });
}

// ---- name entry ----

void OnSetupNameEntered() {
  CloseWindow(1);
  if (TextPadExchange.accepted != 1) return;
  std::u16string name;
  if (!TakeTypedName(&name)) return;
  const std::string folder_item = SelectedFolderItem();
  std::string path;
  uint32_t capacity = 0;
  char* setup_folder = GetCurrentFolder(&capacity);
  if (folder_item.empty()) {
    path = std::string(VolumeNames[BrowsedVolume()]) + "\\" + Narrow(name) + ".cnf";
    CopyNarrow(setup_folder, capacity, "\\");
    FolderIndex = 0;
  } else {
    const std::string folder = WithoutStar(folder_item);
    path = folder + Narrow(name) + ".cnf";
    const std::string part = FromSecondBackslash(folder);
    CopyNarrow(setup_folder, capacity, part.empty() ? "\\" : part);
  }
  CopyNarrow(PathBuffer, kPathBufferSize, path);
  PostBackgroundCall(&DeferredSaveSetupAs);
}

// The path is left before the file window closes: its opener takes it with
// the close's result signal.
void OnRecordNameEntered() {
  std::u16string name;
  const bool accepted = TextPadExchange.accepted == 1;
  if (!accepted || !TypedName(&name)) {
    CloseWindow(1);
    if (accepted) ShowError(GetLangText(TxtInvalidFileName));
    return;
  }
  const std::string folder_item = SelectedFolderItem();
  const std::u16string base =
      folder_item.empty() ? std::u16string(VolumeRootsW[BrowsedVolume()]) : Wide(WithoutStar(folder_item));
  const std::u16string path = base + name;
  CopyNarrow(PathBuffer, kPathBufferSize, Narrow(path));
  // The full path in the form the acquisition pages take apart.
  const size_t n = std::min<size_t>(path.size(), kFilePathExchangeChars - 1);
  std::copy_n(path.data(), n, FilePathExchange);
  FilePathExchange[n] = u'\0';
  CopyNarrow(Setup.RecordFileStem, sizeof Setup.RecordFileStem, Narrow(name));
  ResetFileSelection();
  CloseWindow(1);
}

// ---- replace ----

// On the user-interface thread after the replace worker's delete.
void FinishReplace() {
  const uint32_t error = St().replace_error.exchange(plat::kErrNone);
  if (error != plat::kErrNone) {
    ShowError(RecordFileStateText(error == plat::kErrAccessDenied ? kFileStateWriteProtected : kFileStateDiskError));
    return;
  }
  CopyNarrow(PathBuffer, kPathBufferSize, St().replace_path);
  PostBackgroundCall(&DeferredSaveSetupAs);
}

void OnReplaceConfirmed() {
  CloseWindow(1);
  if (AttentionAnswer.load() != 1) return;
  St().replace_path = PathBuffer;  // GetSelectedFileParts left the selected file there
  ResetFileSelection();
  CloseRecordReadHandle();
  St().replace_error = plat::kErrNone;
  StartWorker("ReplaceSetupFileThread", [path = Wide(St().replace_path)]() {
    const bool deleted = plat::DeleteTree(path);
    St().replace_error = deleted ? plat::kErrNone : plat::GetLastError();
    PostUiCall(&FinishReplace);
    PostAppMessage(kMsgRemoveTopPopup);
    return deleted ? 0u : 1u;
  });
}

// ---- new folder ----

void OnNewFolderEntered() {
  RemoveTopWindow();
  if (TextPadExchange.accepted != 1) return;
  std::u16string name;
  if (!TakeTypedName(&name)) return;
  const std::string folder_item = SelectedFolderItem();
  const std::u16string target =
      (folder_item.empty() ? std::u16string(VolumeRootsW[BrowsedVolume()]) : Wide(WithoutStar(folder_item))) + name;
  if (!plat::CreateDirectory(target)) {
    ShowError(GetLangText(TxtCannotCreateFolder));
    return;
  }
  const std::string folder = FromSecondBackslash(Narrow(target)) + "\\";
  // The recording folder stays one level below the root (the setup check's rule).
  if (Shared(Prefs.FileContext) != 1 || IsSafeVolumeFolder(folder.c_str())) {
    uint32_t capacity = 0;
    char* current = GetCurrentFolder(&capacity);
    CopyNarrow(current, capacity, folder);
  }
  FolderIndex = -1;
  ListRootFolder();
  FormatFreeSpace();
  UpdateFileButtons();
}

// ---- open ----

void OnLoadSetupConfirmed() {
  if (AttentionAnswer.load() == 1) PostBackgroundCall(&DeferredLoadSetupFile);
  CloseWindow(1);
}

bool ExtensionHasAny(const char* ext, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (std::strstr(ext, k)) return true;
  return false;
}

// The selected file in PathBuffer and its folder as the setup folder; false
// (after the error window) when no file is selected or it is no setup file.
bool TakeSelectedSetupFile() {
  uint32_t capacity = 0;
  char* setup_folder = GetCurrentFolder(&capacity);
  char folder[512];
  char ext[kExtensionBytes + 1];
  if (GetSelectedFileParts(folder, sizeof folder, nullptr, 0, ext, sizeof ext) != 0) return false;
  CopyNarrow(setup_folder, capacity, folder);
  if (!ExtensionHasAny(ext, {"CNF", "cnf"})) {
    ShowError(GetLangText(TxtNotSetupFile));
    return false;
  }
  return true;
}

void OpenSetupFile() {
  if (!TakeSelectedSetupFile()) return;
  if (ShowAttention(GetLangText(TxtLoadSetupQuestion)) == kHrOk)
    AttachResult(TopIf(kWndAttention), &OnLoadSetupConfirmed);
}

void OpenRecordFile() {
  char folder[256];
  if (GetSelectedFileParts(folder, sizeof folder, nullptr, 0, nullptr, 0) != 0) return;
  if (CheckRecordFile() == 0) {
    uint32_t capacity = 0;
    char* replay_folder = GetCurrentFolder(&capacity);
    CopyNarrow(replay_folder, capacity, folder);
    OpenWindow(kWndPlay);
    return;
  }
  char message[512];
  if (RecordFileState == kRecordReadBadMagic)
    std::snprintf(message, sizeof message, "%s\n%s\n%s", GetLangText(TxtFileErrorWarning),
                  GetLangText(TxtHeaderWrongForMode), GetLangText(TxtOrFileEmpty));
  else
    std::snprintf(message, sizeof message, "%s\n%s", GetLangText(TxtAttentionCaps), GetLangText(TxtEmptyFile));
  ResetFileSelection();
  CloseWindow(0);
  ProgressPercent = 255;
  ShowError(message);
}

void OpenPictureFile() {
  uint32_t capacity = 0;
  char* picture_folder = GetCurrentFolder(&capacity);
  char folder[256], name[kPictureNameChars];
  char ext[kExtensionBytes + 1];
  if (GetSelectedFileParts(folder, sizeof folder, name, sizeof name, ext, sizeof ext) != 0) return;
  CopyNarrow(picture_folder, capacity, folder);
  if (!ExtensionHasAny(ext, {"BMP", "bmp", "PNG", "png", "TIFF", "tiff", "JPEG", "jpeg", "JPG", "jpg"})) {
    ShowError(GetLangText(TxtUnsupportedFormat));
    return;
  }
  CopyNarrow(Setup.PictureFileName, sizeof Setup.PictureFileName, name);
  ResetFileSelection();
  CloseWindow(1);
}

// Every action starts afresh: the delegates of the last one are no longer running.
void BeginAction() { St().delegates.clear(); }

}  // namespace

// ---- the keys ----

void FileWindowCopy(uint8_t to_usb) {
  BeginAction();
  char question[256];
  std::snprintf(question, sizeof question, "%s %s ?", GetLangText(TxtCopyThisFile),
                GetLangText(to_usb ? TxtCopyToUsbKey : TxtCopyToSdCard));
  if (ShowAttention(question) == kHrOk) AttachResult(TopIf(kWndAttention), &OnCopyConfirmed);
}

void FileWindowOpen() {
  BeginAction();
  switch (Shared(Prefs.FileContext)) {
    case 0: OpenSetupFile(); break;
    case 2: OpenRecordFile(); break;
    case 3: OpenPictureFile(); break;
    default: break;  // the key is never shown in context 1
  }
}

void FileWindowEnterName() {
  BeginAction();
  const bool setup = Shared(Prefs.FileContext) == 0;
  AttachResult(OpenKeyboard(GetLangText(TxtFileNamePrompt), setup ? kFileNameMaxChars : kRecordNameMaxChars),
               setup ? &OnSetupNameEntered : &OnRecordNameEntered);
}

void FileWindowReplace() {
  BeginAction();
  if (!TakeSelectedSetupFile()) return;
  if (ShowAttention(GetLangText(TxtReplaceFile)) == kHrOk) AttachResult(TopIf(kWndAttention), &OnReplaceConfirmed);
}

void FileWindowNewFolder() {
  BeginAction();
  AttachResult(OpenKeyboard(GetLangText(TxtNewFolderPrompt), kFileNameMaxChars), &OnNewFolderEntered);
}

void FileWindowDelete() {
  BeginAction();
  const bool checked = MultiSelectMode == 1 && CountCheckedFiles() > 0;
  const bool folder = FolderListActive == 1 && !checked;
  if (folder && FolderIndex == 0) {
    ShowError(GetLangText(TxtRootNotDeleted));
    return;
  }
  if (ShowAttention(GetLangText(folder ? TxtEraseFolder : TxtEraseFile)) == kHrOk)
    AttachResult(TopIf(kWndAttention), &OnDeleteConfirmed);
}

// ---- the helpers ----

void SanitizeFileName(char16_t* text) {
  if (!text) return;
  for (uint32_t i = 0; i <= kFileNameMaxChars; i++) {
    if (text[i] == u'\0') return;
    if (i == kFileNameMaxChars) {
      text[i] = u'\0';
      return;
    }
    if (std::u16string_view(u"\\/:*?\"<>|").find(text[i]) != std::u16string_view::npos) text[i] = u'_';
  }
}

bool IsUsableFileName(const char16_t* text) {
  if (!text) return false;
  const std::u16string_view t(text);
  return !t.empty() && t != u"." && t != u"..";
}

void AddFolderSize(const char16_t* folder) {
  if (!folder) return;
  const std::u16string path(folder);
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(path + u"\\*", &entry);
  if (h == plat::kInvalidFind) return;
  do {
    if (entry.attributes & plat::kAttrDirectory) {
      if (!(entry.attributes & plat::kAttrReparsePoint)) AddFolderSize((path + u"\\" + entry.name).c_str());
    } else {
      FolderSizeTotal += entry.size;
    }
  } while (plat::FindNextFile(h, &entry));
  plat::FindClose(h);
}

bool CopyProgressRoutine(uint64_t total_bytes, uint64_t transferred_bytes) {
  ProgressPercent = total_bytes == 0 ? 100 : uint8_t(std::min<uint64_t>(transferred_bytes * 100 / total_bytes, 100));
  return true;
}

std::shared_ptr<plat::Thread> LastFileWorker() { return St().worker; }

void ResetFileActionsState() {
  FileActionsState& s = St();
  s.delegates.clear();
  s.worker.reset();
  s.replace_path.clear();
  s.delete_error = plat::kErrNone;
  s.replace_error = plat::kErrNone;
  FolderSizeTotal = 0;
}
