// Wnd_Fichier: the file window (window kWndFichier). On the left the folder
// tree of the volume shown, on the right the files of the selected folder,
// newest first, each with the icon of its type, its size and its date; below
// them the free space of the volume as a text and a bar; on the right the
// keys the opening page's context allows. The volume keys switch between the
// SD card and the USB disk, the multi-selection keys give the file items
// check boxes, the exit key hands the chosen folder back to the opener. The
// other keys are the file actions (ui/system/file_actions.h).
#include "ui/system/wnd_fichier.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "acquisition/clock_time.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/recording_texts.h"
#include "core/texts/system_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/xaml/application.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/image_source.h"
#include "platform/xaml/layout_loader.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/text_block.h"
#include "recording/storage_volumes.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/file_actions.h"
#include "ui/system/system_pages.h"

const char VolumeNames[kFileVolumeCount][16] = {"\\SD card", "\\USB HD"};
const char16_t VolumeRootsW[kFileVolumeCount][16] = {u"\\SD card\\", u"\\USB HD\\"};

uint8_t FileOpenMode = 0;
uint8_t FileBrowseVolume = 0;
uint8_t FolderListActive = 0;
uint8_t FileWindowExited = 0;
uint8_t MultiSelectMode = 0;
int32_t FolderIndex = -1;
int32_t FileIndex = -1;
uint8_t FolderListEnabled = 1;
uint8_t FileListEnabled = 1;
uint8_t UsbRootAllowed = 1;
char16_t CurrentFolderPattern[kFolderPatternChars] = {};
char16_t FilePathExchange[kFilePathExchangeChars] = {};

namespace {

// Children of grdFichier.
enum : int {
  kFolderList = 0,
  kFileList = 1,
  kSdKey = 2,
  kUsbKey = 3,
  kCopyToUsbKey = 4,
  kCopyToSdKey = 5,
  kOpenKey = 6,
  kNameKey = 7,
  kReplaceKey = 8,
  kNewFolderKey = 9,
  kDeleteKey = 10,
  kExitKey = 11,
  kFreeSpaceText = 12,
  kUsedSpaceBar = 13,
  kMultiOnKey = 14,
  kMultiOffKey = 15,
};
// Children of a file item (the check box only in multi-selection mode).
constexpr int kItemCheckBox = 1;

constexpr const char* kPictureFolder = "\\FLASHDISK\\Pictures\\";
// The icon of each file type.
constexpr const char* kTypePictures[] = {"interrogation.png", "photo.png", "package_utilities.png", "grapheft.png",
                                         "ModeEPA.png"};
constexpr uint32_t kExtensionChars = 10;
constexpr size_t kDetailTextSize = 101;
constexpr size_t kSizeTextSize = 32;

constexpr float kItemHeight = 56;
constexpr float kIconSize = 40;

// The wide text into a buffer of cap characters, cut and terminated.
void CopyWide(char16_t* dst, size_t cap, std::u16string_view src) {
  if (cap == 0) return;
  const size_t n = std::min(src.size(), cap - 1);
  std::copy_n(src.data(), n, dst);
  dst[n] = u'\0';
}

// The part of a path from its second backslash on ("\SD card\A\" -> "\A\").
std::u16string_view FromSecondBackslash(std::u16string_view path) {
  const size_t first = path.find(u'\\');
  const size_t second = first == std::u16string_view::npos ? first : path.find(u'\\', first + 1);
  return second == std::u16string_view::npos ? std::u16string_view() : path.substr(second);
}

uint8_t BrowsedVolume() { return FileBrowseVolume < kFileVolumeCount ? FileBrowseVolume : 0; }

}  // namespace

class Wnd_Fichier final : public CustomUserControl {
 public:
  ~Wnd_Fichier() override {
    if (current_ == this) current_ = nullptr;
  }
  // The file window that loaded last, while it exists.
  static Wnd_Fichier* Current() { return current_; }

  void ListRoot();
  void ShowFreeSpace();
  void FillFiles(std::u16string_view pattern);
  void UpdateFileKeys();
  void UpdateVolumeKeys();
  uint32_t CheckedFiles() const;
  void RelistSelected();
  // The name of the selected file item; none when none is.
  std::optional<std::string> SelectedFileName() const;
  const std::string* SelectedFolderName() const;
  std::vector<std::string> CheckedNames() const;
  plat::xaml::ListBox* FolderList() { return lstDossier_.get(); }
  plat::xaml::ListBox* FileList() { return lstFichier_.get(); }
  void ShowKey(int child, bool shown) { Show(child, shown); }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnFolderListTouched(Object* sender, MouseEventArgs* args);
  HRESULT OnFolderSelected(Object* sender, RoutedEventArgs* args);
  HRESULT OnFileListTouched(Object* sender, MouseEventArgs* args);
  HRESULT OnFileSelected(Object* sender, RoutedEventArgs* args);
  HRESULT OnItemCheckClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT SwitchVolume();
  HRESULT Exit();

  void ListSubfolders(const std::u16string& path, int depth);
  void AddFolderItem(std::u16string_view display, const std::u16string& path);
  // The full path of file item i; its element (made when the list shows it).
  std::string FileItemName(size_t i) const;
  plat::xaml::Ref<plat::xaml::UIElement> MakeFileItem(size_t i);
  plat::xaml::ImageSource* TypePicture(FileType type);
  void Show(int child, bool shown) { ShowChild(grdFichier_.get(), child, shown ? 1 : 0); }

  plat::xaml::Ref<plat::xaml::Grid> grdFichier_;
  plat::xaml::Ref<plat::xaml::ListBox> lstDossier_, lstFichier_;
  plat::xaml::Ref<plat::xaml::Button> keys_[12];  // btngrdFichier_2 .. btngrdFichier_13
  static const ElementBinding kElements[15];

  std::vector<std::string> folder_names_;  // the name of each folder item
  // The files listed, in list order, their folder ("\SD card\A\") and
  // whether their items carry check boxes.
  std::vector<plat::FindData> files_;
  std::string files_prefix_;
  bool files_checked_ = false;
  plat::xaml::Ref<plat::xaml::ImageSource> pictures_[std::size(kTypePictures)];
  bool rebuilding_ = false;  // the folder list is being rebuilt: a preselection lists nothing yet
  plat::xaml::Ref<plat::xaml::Brush> detail_brush_;
  static Wnd_Fichier* current_;
};

Wnd_Fichier* Wnd_Fichier::current_ = nullptr;

const ElementBinding Wnd_Fichier::kElements[15] = {
    Bind<&Wnd_Fichier::grdFichier_>("grdFichier"),       Bind<&Wnd_Fichier::lstDossier_>("lstDossier"),
    Bind<&Wnd_Fichier::lstFichier_>("lstFichier"),       BindAt<&Wnd_Fichier::keys_, 0>("btngrdFichier_2"),
    BindAt<&Wnd_Fichier::keys_, 1>("btngrdFichier_3"),   BindAt<&Wnd_Fichier::keys_, 2>("btngrdFichier_4"),
    BindAt<&Wnd_Fichier::keys_, 3>("btngrdFichier_5"),   BindAt<&Wnd_Fichier::keys_, 4>("btngrdFichier_6"),
    BindAt<&Wnd_Fichier::keys_, 5>("btngrdFichier_7"),   BindAt<&Wnd_Fichier::keys_, 6>("btngrdFichier_8"),
    BindAt<&Wnd_Fichier::keys_, 7>("btngrdFichier_9"),   BindAt<&Wnd_Fichier::keys_, 8>("btngrdFichier_10"),
    BindAt<&Wnd_Fichier::keys_, 9>("btngrdFichier_11"),  BindAt<&Wnd_Fichier::keys_, 10>("btngrdFichier_12"),
    BindAt<&Wnd_Fichier::keys_, 11>("btngrdFichier_13"),
};

void Wnd_Fichier::AttachHandlers() {
  AttachMouseDown(lstDossier_.get(), &Wnd_Fichier::OnFolderListTouched);
  AttachMouseDown(lstFichier_.get(), &Wnd_Fichier::OnFileListTouched);
  if (lstDossier_) lstDossier_->SelectionChanged.Add(MakeXamlDelegate(this, &Wnd_Fichier::OnFolderSelected).get());
  if (lstFichier_) lstFichier_->SelectionChanged.Add(MakeXamlDelegate(this, &Wnd_Fichier::OnFileSelected).get());
  for (auto& key : keys_) AttachClick(key.get(), &Wnd_Fichier::OnButtonClick);
  AttachLoaded(grdFichier_.get(), &Wnd_Fichier::OnGridLoaded);
}

HRESULT Wnd_Fichier::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  current_ = this;
  MultiSelectMode = 0;
  InstallFileListPictures();
  if (const plat::xaml::ResourceDictionary* resources = plat::xaml::Application::Instance().Resources())
    detail_brush_ =
        plat::xaml::Ref<plat::xaml::Brush>(dynamic_cast<plat::xaml::Brush*>(resources->FindObject("DetailBrush")));
  UpdateFileKeys();
  lstDossier_->SetIsEnabled(FolderListEnabled != 0);
  lstFichier_->SetIsEnabled(FileListEnabled != 0);
  FolderListActive = FolderListEnabled;
  FolderIndex = -1;
  ListRoot();
  UpdateVolumeKeys();
  FilePathExchange[0] = u'\0';
  ShowFreeSpace();
  FolderListActive = FolderListEnabled;
  return kHrOk;
}

// ---- the folder tree ----

void Wnd_Fichier::ListRoot() {
  const uint8_t v = BrowsedVolume();
  uint32_t capacity = 0;
  const char* folder = GetCurrentFolder(&capacity);
  const std::string current(folder, strnlen(folder, capacity));
  std::u16string pattern = VolumeRootsW[v];
  pattern += plat::Cp1252ToUtf16(current.empty() ? std::string_view() : std::string_view(current).substr(1));
  pattern += u'*';
  CopyWide(CurrentFolderPattern, kFolderPatternChars, pattern);

  const int selected = lstDossier_->GetSelectedIndex();
  std::string listed = selected >= 0 && size_t(selected) < folder_names_.size()
                           ? folder_names_[size_t(selected)]
                           : plat::Utf16ToCp1252(std::u16string(VolumeRootsW[v]) + u"*");
  rebuilding_ = true;
  lstDossier_->ClearItems();
  folder_names_.clear();
  AddFolderItem(VolumeRootsW[v], u"");
  std::u16string root = VolumeRootsW[v];
  root.pop_back();
  ListSubfolders(root, 1);
  rebuilding_ = false;
  // The current folder preselected: its files are the ones listed.
  const int now = lstDossier_->GetSelectedIndex();
  if (now >= 0 && size_t(now) < folder_names_.size()) listed = folder_names_[size_t(now)];
  FillFiles(plat::Cp1252ToUtf16(listed));
}

// Depth first, in the order of the enumeration. Only plain folders are
// walked (a folder with any other attribute bit, such as a link, is not), no
// deeper than kFolderDepthMax levels and no further than kFolderItemMax
// items; a path that would not fit the pattern buffer is left out whole.
void Wnd_Fichier::ListSubfolders(const std::u16string& path, int depth) {
  std::vector<std::u16string> names;
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(path + u"\\*", &entry);
  if (h == plat::kInvalidFind) return;
  do {
    if (entry.attributes == plat::kAttrDirectory) names.push_back(entry.name);
  } while (plat::FindNextFile(h, &entry));
  plat::FindClose(h);
  for (const std::u16string& name : names) {
    if (folder_names_.size() >= size_t(kFolderItemMax)) return;
    const std::u16string sub = path + u"\\" + name;
    if (sub.size() + 2 >= kFolderPatternChars) continue;  // "\*" and the end would not fit
    AddFolderItem(name, sub);
    if (depth < kFolderDepthMax) ListSubfolders(sub, depth + 1);
  }
}

void Wnd_Fichier::AddFolderItem(std::u16string_view display, const std::u16string& path) {
  std::u16string text(display);
  bool first = true;
  for (size_t i = 1; i < path.size() && i < kFolderPatternChars; i++) {
    if (path[i] != u'\\') continue;
    text = (first ? u"\t\u25BA" : u"\t\t") + text;
    first = false;
  }
  auto item = plat::xaml::ListBoxItem::Create();
  const std::u16string name = path.empty() ? std::u16string(VolumeRootsW[BrowsedVolume()]) + u"*" : path + u"\\*";
  item->SetName(plat::Utf16ToCp1252(name));
  SetContentText(item.get(), text.c_str());
  if (lstDossier_->AddElement(item.get()) != kHrOk) return;
  folder_names_.push_back(item->GetName());
  if (FolderIndex == -1 && name == CurrentFolderPattern) {
    FolderIndex = int32_t(lstDossier_->ItemCount() - 1);
    lstDossier_->SetSelectedIndex(FolderIndex);
  }
}

// ---- the file list ----

plat::xaml::ImageSource* Wnd_Fichier::TypePicture(FileType type) {
  plat::xaml::Ref<plat::xaml::ImageSource>& picture = pictures_[type];
  if (!picture) {
    const std::optional<std::string> host = plat::HostPath(std::string(kPictureFolder) + kTypePictures[type]);
    auto bitmap = plat::xaml::BitmapImage::Create();
    if (host && !HrFailed(bitmap->LoadFile(*host))) picture = bitmap;
  }
  return picture.get();
}

// The folder is read once: its entries that are not exactly folders are
// counted and kept in that one read, then sorted in memory. The items are
// made as the list shows them.
void Wnd_Fichier::FillFiles(std::u16string_view pattern) {
  lstFichier_->ClearItems();
  files_.clear();
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(pattern, &entry);
  if (h == plat::kInvalidFind) return;
  std::vector<plat::FindData> entries;
  do {
    if (entry.attributes != plat::kAttrDirectory) entries.push_back(std::move(entry));
  } while (plat::FindNextFile(h, &entry));
  plat::FindClose(h);
  if (entries.empty()) return;
  // Newest first; equal times keep the order of the enumeration.
  std::vector<int64_t> times(entries.size());
  std::vector<size_t> order(entries.size());
  for (size_t i = 0; i < entries.size(); i++) {
    times[i] = plat::SystemTimeToMs(entries[i].times.modified);
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return times[a] > times[b]; });
  files_.reserve(entries.size());
  for (size_t i : order) files_.push_back(std::move(entries[i]));
  files_prefix_ = plat::Utf16ToCp1252(pattern.substr(0, pattern.size() - 1));
  files_checked_ = MultiSelectMode == 1;
  lstFichier_->SetItemSource(files_.size(), [this](size_t i) { return MakeFileItem(i); });
}

std::string Wnd_Fichier::FileItemName(size_t i) const { return files_prefix_ + plat::Utf16ToCp1252(files_[i].name); }

plat::xaml::Ref<plat::xaml::UIElement> Wnd_Fichier::MakeFileItem(size_t i) {
  const plat::FindData& e = files_[i];
  auto item = plat::xaml::Grid::Create();
  item->SetHeight(kItemHeight);
  item->ColumnDefinitions().Add(plat::xaml::ColumnDefinition::Create(plat::xaml::GridLength::Pixels(52)).get());
  item->ColumnDefinitions().Add(plat::xaml::ColumnDefinition::Create().get());
  item->RowDefinitions().Add(plat::xaml::RowDefinition::Create().get());
  item->RowDefinitions().Add(plat::xaml::RowDefinition::Create().get());

  char16_t ext[kExtensionChars];
  const FileType type = GetFileType(e.name.c_str(), ext, kExtensionChars);
  auto image = plat::xaml::Image::Create();
  image->SetWidth(kIconSize);
  image->SetHeight(kIconSize);
  image->SetGridRowSpan(2);
  if (plat::xaml::ImageSource* picture = TypePicture(type)) image->SetSource(picture);
  if (AddChild(item.get(), image.get()) != kHrOk) return nullptr;
  if (files_checked_) {
    auto box = plat::xaml::CheckBox::Create();
    box->SetWidth(kIconSize);
    box->SetHeight(kIconSize);
    box->SetGridRowSpan(2);
    box->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Center);
    box->SetVerticalAlignment(plat::xaml::VerticalAlignment::Center);
    box->Click.Add(MakeXamlDelegate(this, &Wnd_Fichier::OnItemCheckClick).get());
    if (AddChild(item.get(), box.get()) != kHrOk) return nullptr;
  }
  auto name = plat::xaml::TextBlock::Create();
  name->SetText(e.name);
  name->SetGridColumn(1);
  name->SetVerticalAlignment(plat::xaml::VerticalAlignment::Bottom);
  if (AddChild(item.get(), name.get()) != kHrOk) return nullptr;

  char size_text[kSizeTextSize];
  FormatFileSize(e.size, size_text, sizeof size_text);
  char time_text[kTimeTextSize] = {}, date_text[kDateTextSize] = {};
  FormatDateTime(ClockTimeFromSystemTime(e.times.modified), time_text, date_text, 1);
  char detail_text[kDetailTextSize];
  std::snprintf(detail_text, sizeof detail_text, "%s - %s %s", size_text, date_text, time_text);
  auto detail = plat::xaml::TextBlock::Create();
  detail->SetText(plat::Cp1252ToUtf16(detail_text));
  detail->SetFontSize(15);
  if (detail_brush_) SetTextBlockForeground(detail.get(), detail_brush_.get());
  detail->SetGridColumn(1);
  detail->SetGridRow(1);
  detail->SetVerticalAlignment(plat::xaml::VerticalAlignment::Top);
  if (AddChild(item.get(), detail.get()) != kHrOk) return nullptr;

  item->SetName(FileItemName(i));
  return item;
}

// Only the items made can have been checked.
std::vector<std::string> Wnd_Fichier::CheckedNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < lstFichier_->ItemCount() && i < files_.size(); i++) {
    plat::xaml::ListBoxItem* made = lstFichier_->MadeItemAt(i);
    auto* item = made ? dynamic_cast<plat::xaml::Panel*>(made->GetContentElement()) : nullptr;
    auto* box = item ? dynamic_cast<plat::xaml::ToggleButton*>(item->Children().At(kItemCheckBox)) : nullptr;
    if (box && box->GetIsChecked()) names.push_back(FileItemName(i));
  }
  return names;
}

uint32_t Wnd_Fichier::CheckedFiles() const { return uint32_t(CheckedNames().size()); }

std::optional<std::string> Wnd_Fichier::SelectedFileName() const {
  const int i = lstFichier_->GetSelectedIndex();
  if (i < 0 || size_t(i) >= files_.size()) return std::nullopt;
  return FileItemName(size_t(i));
}

const std::string* Wnd_Fichier::SelectedFolderName() const {
  const int i = lstDossier_->GetSelectedIndex();
  return i >= 0 && size_t(i) < folder_names_.size() ? &folder_names_[size_t(i)] : nullptr;
}

void Wnd_Fichier::RelistSelected() {
  const int i = lstDossier_->GetSelectedIndex();
  if (i < 0 || size_t(i) >= folder_names_.size()) return;
  FolderIndex = i;
  FillFiles(plat::Cp1252ToUtf16(folder_names_[size_t(i)]));
  lstFichier_->SetSelectedIndex(-1);
  UpdateFileKeys();
}

// ---- free space and keys ----

void Wnd_Fichier::ShowFreeSpace() {
  uint64_t free = 0, total = 0;
  const char* volume = VolumeNames[BrowsedVolume()];
  if (PathExists(volume)) {
    const std::string root = std::string(volume) + "\\";
    free = plat::VolumeFreeBytes(root);
    total = plat::VolumeTotalBytes(root);
    if (free == UINT64_MAX || total == UINT64_MAX) free = total = 0;
  }
  char free_text[kSizeTextSize], total_text[kSizeTextSize], text[3 * kSizeTextSize + 40];
  FormatFileSize(free, free_text, sizeof free_text);
  FormatFileSize(total, total_text, sizeof total_text);
  std::snprintf(text, sizeof text, "%s %s %s", free_text, GetLangText(TxtFreeSpaceOn), total_text);
  SetChildText(grdFichier_.get(), kFreeSpaceText, text);
  // More free space than the volume holds (a report of the medium) counts as
  // nothing used.
  const float used = total == 0 ? 100.0f : free >= total ? 0.0f : float((total - free) * 100 / total);
  SetSliderValue(grdFichier_.get(), kUsedSpaceBar, used);
}

void Wnd_Fichier::UpdateFileKeys() {
  const uint32_t checked = MultiSelectMode == 1 ? CheckedFiles() : 0;
  if (checked >= 2) {
    for (int k : {kOpenKey, kNameKey, kReplaceKey, kNewFolderKey}) Show(k, false);
    Show(kDeleteKey, true);
    return;
  }
  int32_t index;
  if (FolderListActive == 1)
    index = FolderIndex = lstDossier_->GetSelectedIndex();
  else
    index = FileIndex = lstFichier_->GetSelectedIndex();
  // The volume root (the first folder item) is never deleted.
  Show(kDeleteKey, index >= 0 && !(FolderListActive == 1 && index == 0));
  switch (Shared(Prefs.FileContext)) {
    case 0:
    case 2:
      FolderListEnabled = 1;
      FileListEnabled = 1;
      if (FileOpenMode != 1) {
        Show(kOpenKey, false);
        Show(kNameKey, true);
        Show(kReplaceKey, Shared(Prefs.FileContext) == 0 && FolderListActive == 0 && FileIndex >= 0);
        Show(kNewFolderKey, true);
      } else {
        Show(kOpenKey, FolderListActive == 0 && FileIndex >= 0);
        Show(kNameKey, false);
        Show(kReplaceKey, false);
        Show(kNewFolderKey, false);
      }
      break;
    case 1:
      UsbRootAllowed = 0;
      FileOpenMode = 0;
      Show(kOpenKey, false);
      Show(kReplaceKey, false);
      if (FolderListEnabled == 0) {
        Show(kNameKey, true);
        Show(kNewFolderKey, false);
      }
      if (FileListEnabled == 0) {
        Show(kNameKey, false);
        Show(kNewFolderKey, true);
      }
      break;
    case 3:
      if (FolderListEnabled == 0) Show(kOpenKey, FileIndex >= 0);
      if (FileListEnabled == 0) Show(kOpenKey, false);
      Show(kNameKey, false);
      Show(kReplaceKey, false);
      Show(kNewFolderKey, false);
      break;
    default: break;
  }
}

void Wnd_Fichier::UpdateVolumeKeys() {
  const bool usb = BrowsedVolume() == 1;
  Show(kSdKey, usb);
  Show(kUsbKey, !usb && UsbRootAllowed == 1);
  Show(kCopyToUsbKey, !usb);
  Show(kCopyToSdKey, usb);
}

// ---- handlers ----

HRESULT Wnd_Fichier::OnFolderListTouched(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  FolderListActive = FolderListEnabled == 1 ? 1 : 0;
  UpdateFileKeys();
  lstFichier_->SetSelectedIndex(-1);
  return kHrOk;
}

HRESULT Wnd_Fichier::OnFolderSelected(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (rebuilding_) return kHrOk;  // the rebuild lists the preselected folder itself
  RelistSelected();
  return kHrOk;
}

HRESULT Wnd_Fichier::OnFileListTouched(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  FolderListActive = FileListEnabled != 1 ? 1 : 0;
  UpdateFileKeys();
  return kHrOk;
}

HRESULT Wnd_Fichier::OnFileSelected(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  UpdateFileKeys();
  return kHrOk;
}

HRESULT Wnd_Fichier::OnItemCheckClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  UpdateFileKeys();
  return kHrOk;
}

HRESULT Wnd_Fichier::OnButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kSdKey:
    case kUsbKey: return SwitchVolume();
    case kCopyToUsbKey: FileWindowCopy(1); break;
    case kCopyToSdKey: FileWindowCopy(0); break;
    case kOpenKey: FileWindowOpen(); break;
    case kNameKey: FileWindowEnterName(); break;
    case kReplaceKey: FileWindowReplace(); break;
    case kNewFolderKey: FileWindowNewFolder(); break;
    case kDeleteKey: FileWindowDelete(); break;
    case kExitKey: return Exit();
    case kMultiOnKey:
      MultiSelectMode = 1;
      Show(kMultiOnKey, false);
      Show(kMultiOffKey, true);
      RelistSelected();
      break;
    case kMultiOffKey:
      MultiSelectMode = 0;
      Show(kMultiOnKey, true);
      Show(kMultiOffKey, false);
      RelistSelected();
      break;
    default: break;
  }
  return kHrOk;
}

HRESULT Wnd_Fichier::SwitchVolume() {
  if (BrowsedVolume() == 1) {
    FileBrowseVolume = 0;
    SetConfigByteLocked(&Setup.RecordingVolume, 0);
  } else {
    if (CountPresentMedia() == 0) {
      ShowError(GetLangText(TxtNoStorageMedium));
      return kHrFail;
    }
    FileBrowseVolume = 1;
    SetConfigByteLocked(&Setup.RecordingVolume, 1);
  }
  FolderIndex = -1;
  lstDossier_->SetSelectedIndex(-1);
  ListRoot();
  UpdateVolumeKeys();
  ShowFreeSpace();
  return kHrOk;
}

HRESULT Wnd_Fichier::Exit() {
  const int selected = lstDossier_->GetSelectedIndex();
  if (FileListEnabled == 0 && selected >= 0 && size_t(selected) < folder_names_.size()) {
    std::string name = folder_names_[size_t(selected)];
    if (!name.empty() && name.back() == '*') name.pop_back();
    const std::string folder = plat::Utf16ToCp1252(FromSecondBackslash(plat::Cp1252ToUtf16(name)));
    if (Shared(Prefs.FileContext) == 1) {
      // The recording folder is one level below the root at most (what the
      // setup check keeps): a deeper one is refused here, not replaced later.
      if (!IsSafeVolumeFolder(folder.c_str())) {
        ShowError(GetLangText(TxtRecordFolderLevel));
        return kHrOk;
      }
      CopyNarrow(Setup.RecordFolder, sizeof Setup.RecordFolder, folder);
    } else if (Shared(Prefs.FileContext) == 3) {
      CopyNarrow(Prefs.ChartImageFolder, sizeof Prefs.ChartImageFolder, folder);
    }
  }
  if (Shared(Prefs.FileContext) == 1) {
    const uint8_t v = SharedIndexBelow(Setup.RecordingVolume, kFileVolumeCount);
    std::u16string path = VolumeRootsW[v];
    const std::string_view folder(Setup.RecordFolder, strnlen(Setup.RecordFolder, sizeof Setup.RecordFolder));
    path += plat::Cp1252ToUtf16(folder.empty() ? folder : folder.substr(1));
    path += plat::Cp1252ToUtf16(
        std::string_view(Setup.RecordFileStem, strnlen(Setup.RecordFileStem, sizeof Setup.RecordFileStem)));
    CopyWide(FilePathExchange, kFilePathExchangeChars, path);
  }
  ResetFileSelection();
  FileWindowExited = 1;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Fichier)

// ---- the operations ----

void ResetFileSelection() {
  FileOpenMode = 0;
  FileBrowseVolume = 0;
  FolderIndex = -1;
  FolderListActive = 0;
  UsbRootAllowed = 1;
}

void ListRootFolder() {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->ListRoot();
}

void FormatFreeSpace() {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->ShowFreeSpace();
}

void FillFileList(const char16_t* pattern, uint32_t length) {
  if (Wnd_Fichier* w = Wnd_Fichier::Current(); w && pattern && length > 0)
    w->FillFiles(std::u16string_view(pattern, length));
}

uint32_t CountFiles(const char16_t* pattern) {
  if (!pattern) return 0;
  plat::FindData entry;
  const plat::FindHandle h = plat::FindFirstFile(std::u16string_view(pattern), &entry);
  if (h == plat::kInvalidFind) return 0;
  uint32_t n = 0;
  do {
    if (entry.attributes != plat::kAttrDirectory) n++;
  } while (plat::FindNextFile(h, &entry));
  plat::FindClose(h);
  return n;
}

FileType GetFileType(const char16_t* name, char16_t* ext, uint32_t size) {
  const std::u16string_view n(name ? name : u"");
  const size_t dot = n.rfind(u'.');
  std::u16string e = dot == std::u16string_view::npos ? std::u16string() : std::u16string(n.substr(dot + 1));
  if (size > 0) e.resize(std::min<size_t>(e.size(), size - 1));
  if (ext && size > 0) CopyWide(ext, size, e);
  // The record tests see the case as it stands.
  if (e.find(u"rec") != std::u16string::npos) return kFileRecord;
  if (e.find(u"Rec") != std::u16string::npos) return kFileNetworkRecord;
  for (char16_t& c : e)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  for (const char16_t* picture : {u"bmp", u"png", u"jpg", u"jpeg", u"tiff"})
    if (e.find(picture) != std::u16string::npos) return kFilePicture;
  if (e.find(u"cnf") != std::u16string::npos) return kFileSetup;
  return kFileOther;
}

void FormatFileSize(uint64_t size, char* out, uint32_t out_size) {
  if (!out || out_size == 0) return;
  uint64_t unit = 1;
  char letter = ' ';
  if (size / 1024 != 0) unit = 1024, letter = 'k';
  if (size / 1048576 != 0) unit = 1048576, letter = 'M';
  if (size / 1073741824 != 0) unit = 1073741824, letter = 'G';
  std::snprintf(out, out_size, "%.2f %c%s", double(size) / double(unit), letter, GetLangText(TxtByteLetter));
}

void UpdateFileButtons() {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->UpdateFileKeys();
}

void UpdateVolumeButtons() {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->UpdateVolumeKeys();
}

uint32_t CountCheckedFiles() {
  Wnd_Fichier* w = Wnd_Fichier::Current();
  return w ? w->CheckedFiles() : 0;
}

void RelistSelectedFolder() {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->RelistSelected();
}

int GetSelectedFileParts(char* folder, uint32_t folder_size, char* name, uint32_t name_size, char* ext,
                         uint32_t ext_size) {
  Wnd_Fichier* w = Wnd_Fichier::Current();
  const std::optional<std::string> selected = w ? w->SelectedFileName() : std::nullopt;
  if (!selected) {
    ShowError(GetLangText(TxtSelectFile));
    return 1;
  }
  const std::string_view path(*selected);
  CopyNarrow(PathBuffer, kPathBufferSize, path);
  const size_t slash = path.rfind('\\');
  if (ext) {
    const size_t dot = path.rfind('.');
    CopyNarrow(ext, ext_size, dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1));
  }
  if (name) CopyNarrow(name, name_size, slash == std::string_view::npos ? path : path.substr(slash + 1));
  if (folder) {
    const std::u16string wide = plat::Cp1252ToUtf16(path.substr(0, slash == std::string_view::npos ? 0 : slash + 1));
    CopyNarrow(folder, folder_size, plat::Utf16ToCp1252(FromSecondBackslash(wide)));
  }
  return 0;
}

std::string SelectedFolderItem() {
  Wnd_Fichier* w = Wnd_Fichier::Current();
  const std::string* name = w ? w->SelectedFolderName() : nullptr;
  return name ? *name : std::string();
}

std::string SelectedFileItem() {
  Wnd_Fichier* w = Wnd_Fichier::Current();
  return w ? w->SelectedFileName().value_or(std::string()) : std::string();
}

std::vector<std::string> CheckedFileItems() {
  Wnd_Fichier* w = Wnd_Fichier::Current();
  return w ? w->CheckedNames() : std::vector<std::string>();
}

void SelectFolderItem(int32_t index) {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->FolderList()->SetSelectedIndex(index);
}

void SelectFileItem(int32_t index) {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->FileList()->SetSelectedIndex(index);
}

void ShowDeleteButton(bool shown) {
  if (Wnd_Fichier* w = Wnd_Fichier::Current()) w->ShowKey(kDeleteKey, shown);
}

void PathTailW(const char16_t* path, char16_t* out, uint32_t out_bytes) {
  if (!out || out_bytes < sizeof(char16_t)) return;
  const std::u16string_view p(path ? path : u"");
  const size_t slash = p.rfind(u'\\');
  CopyWide(out, out_bytes / sizeof(char16_t), slash == std::u16string_view::npos ? p : p.substr(slash + 1));
}

void PathTailA(const char* path, char* out, uint32_t out_size) {
  const std::string_view p(path ? path : "");
  const size_t slash = p.rfind('\\');
  CopyNarrow(out, out ? out_size : 0, slash == std::string_view::npos ? p : p.substr(slash + 1));
}

void ExtractAfterColonW(const char16_t* text, char* out, uint32_t size) {
  const std::u16string_view t(text ? text : u"");
  const size_t colon = t.rfind(u" : ");
  CopyNarrow(out, out ? size : 0, plat::Utf16ToCp1252(colon == std::u16string_view::npos ? t : t.substr(colon + 3)));
}

void CopyBeforeSubstringW(const char16_t* text, const char16_t* key, char16_t* out, uint32_t out_bytes) {
  if (!out || out_bytes < sizeof(char16_t)) return;
  const std::u16string_view t(text ? text : u""), k(key ? key : u"");
  const size_t at = k.empty() ? std::u16string_view::npos : t.find(k);
  CopyWide(out, out_bytes / sizeof(char16_t),
           at == std::u16string_view::npos ? std::u16string_view() : t.substr(0, at));
}

void InstallFileListPictures() {
  // A picture that cannot come shows as missing, as on an image without it.
  for (const char* name : kTypePictures)
    static_cast<void>(plat::InstallProgramFile(std::string(QAR_RESOURCE_DIR) + "/images/" + name,
                                               std::string(kPictureFolder) + name));
}

void ResetFileWindowState() {
  ResetFileSelection();
  FolderListActive = 0;
  FileWindowExited = 0;
  MultiSelectMode = 0;
  FileIndex = -1;
  FolderListEnabled = 1;
  FileListEnabled = 1;
  CurrentFolderPattern[0] = u'\0';
  FilePathExchange[0] = u'\0';
}
