#include "recording/storage_volumes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/recording_texts.h"
#include "platform/os/files.h"

uint8_t SdCardPresent = 1;
uint8_t UsbDiskPresent = 0;
uint8_t StorageMediaCount = 1;
char LocationText[kLocationTextSize] = {};

namespace {

constexpr uint32_t kLabelMax = 24;  // characters of a volume label taken into a text

struct FolderSlot {
  char* text;
  uint32_t capacity;
};

FolderSlot FolderOfContext(uint8_t context) {
  switch (context) {
    case 0: return {Prefs.BrowseFolder, sizeof Prefs.BrowseFolder};
    case 1: return {Setup.RecordFolder, sizeof Setup.RecordFolder};
    case 2: return {Prefs.FolderText57B, sizeof Prefs.FolderText57B};
    default: return {Prefs.ChartImageFolder, sizeof Prefs.ChartImageFolder};
  }
}

uint8_t* VolumeByteOfContext(uint8_t context) {
  switch (context) {
    case 0: return &Prefs.BrowseVolume;
    case 1: return &Setup.RecordingVolume;
    default: return &Prefs.OtherVolume;
  }
}

// Copies at most n - 1 bytes and terminates.
void CopyBounded(char* dst, const char* src, size_t n) {
  if (n == 0) return;
  size_t i = 0;
  for (; i + 1 < n && src[i] != 0; ++i) dst[i] = src[i];
  dst[i] = 0;
}

}  // namespace

uint8_t PathExists(const char* path) {
  // A file, a folder or a volume root (which a search of its own content would
  // miss when it is empty).
  return plat::GetFileAttributes(path) != plat::kAttrInvalid ? 1 : 0;
}

uint8_t CountPresentMedia() { return PathExists("\\USB HD"); }

uint8_t RefreshMediaPresence() {
  // The SD card's volume can be missing here (the data root without it): it
  // counts as present only while it is there.
  SdCardPresent = PathExists("\\SD card");
  UsbDiskPresent = CountPresentMedia();
  StorageMediaCount = static_cast<uint8_t>(SdCardPresent + UsbDiskPresent);
  return UsbDiskPresent;
}

void ShowNoMediaPopup() { PostAppTextMessage(kMsgErrorText, GetLangText(TxtNoStorageMedium)); }

uint8_t WarnIfNoMedia() {
  RefreshMediaPresence();
  if (StorageMediaCount != 0) return 0;
  ShowNoMediaPopup();
  return 1;
}

uint8_t GetCurrentVolume() {
  uint8_t* volume = VolumeByteOfContext(Shared(Prefs.FileContext));
  if (*volume != 1) return 0;
  if (RefreshMediaPresence() == 0) {
    *volume = 0;
    return 0;
  }
  return 1;
}

uint8_t* CurrentVolumeByte() { return VolumeByteOfContext(Shared(Prefs.FileContext)); }

char* GetCurrentFolder(uint32_t* capacity) {
  const FolderSlot slot = FolderOfContext(Shared(Prefs.FileContext));
  if (capacity) *capacity = slot.capacity;
  return slot.text;
}

uint64_t GetVolumeFreeBytes(uint8_t volume) { return plat::VolumeFreeBytes(StorageVolumeRoot(volume)); }

void EnsureCurrentFolder() {
  if (Prefs.FolderMarker != kFolderMarkerValue) {
    // Folder strings not yet initialised (a new preferences image): a string
    // that is no folder path ("\" first, terminated within its 255
    // characters) becomes the root; a path that is one (the setup's recording
    // folder, already checked with the setup) is kept.
    for (uint8_t context = 0; context < 4; ++context) {
      const FolderSlot slot = FolderOfContext(context);
      const size_t limit = std::min<size_t>(slot.capacity, kFolderTextMax + 1);
      if (slot.text[0] != '\\' || strnlen(slot.text, limit) >= limit) std::memset(slot.text, 0, slot.capacity);
    }
  }
  const char* root = StorageVolumeRoot(GetCurrentVolume());
  uint32_t capacity = 0;
  char* folder = GetCurrentFolder(&capacity);
  // The folder with its leading "\" and a closing one.
  char given[kFolderTextMax + 2] = {};
  CopyBounded(given, folder, sizeof given - 1);
  given[0] = '\\';
  size_t n = std::strlen(given);
  if (given[n - 1] != '\\' && n + 1 < sizeof given) given[n++] = '\\';
  given[n] = 0;

  // The working path: root + "\" + each level that exists.
  char work[kFolderTextMax + 40] = {};
  std::snprintf(work, sizeof work, "%s\\", root);
  const size_t root_len = std::strlen(root);
  size_t pos = 1;
  while (pos < n && pos < kFolderTextMax + 1) {
    size_t end = pos;
    while (end < n && given[end] != '\\') ++end;
    const size_t level_len = end - pos < kFolderLevelMax ? end - pos : kFolderLevelMax;
    if (level_len == 0) break;
    const size_t before = std::strlen(work);
    if (before + level_len + 2 > sizeof work) break;
    std::memcpy(work + before, given + pos, level_len);
    work[before + level_len] = 0;
    if (!PathExists(work)) {
      work[before] = 0;
      break;
    }
    work[before + level_len] = '\\';
    work[before + level_len + 1] = 0;
    pos = end + 1;
  }
  // folder = the working path without the root, one closing "\".
  char result[kFolderTextMax + 40] = {};
  CopyBounded(result, work + root_len, sizeof result);
  size_t r = std::strlen(result);
  while (r > 1 && result[r - 1] == '\\' && result[r - 2] == '\\') result[--r] = 0;
  if (r == 0 || result[r - 1] != '\\') {
    result[r++] = '\\';
    result[r] = 0;
  }
  CopyBounded(folder, result, capacity);
  Prefs.FolderMarker = kFolderMarkerValue;
}

char* BuildCurrentFolderPath(char* out) {
  EnsureCurrentFolder();
  std::snprintf(out, kFolderTextMax + 32, "%s%.255s", StorageVolumeRoot(GetCurrentVolume()), GetCurrentFolder());
  return out;
}

uint32_t FormatVolumeAndFolder(char* text, uint32_t width) {
  EnsureCurrentFolder();
  const char* label = GetLangTextItem(TxtVolumeLabels, GetCurrentVolume());
  const char* folder = GetCurrentFolder();
  const size_t label_len = std::min<size_t>(std::strlen(label), kLabelMax);
  const size_t folder_len = std::strlen(folder);
  std::memcpy(text, label, label_len);
  size_t n = label_len;
  if (label_len + folder_len + 1 >= width) {
    text[n++] = '.';
    text[n++] = '.';
    const size_t skip = label_len + folder_len + 4 - width;
    if (skip < folder_len) {
      std::memcpy(text + n, folder + skip, folder_len - skip);
      n += folder_len - skip;
    }
  } else {
    std::memcpy(text + n, folder, folder_len);
    n += folder_len;
  }
  text[n] = 0;
  return static_cast<uint32_t>(folder_len);
}

uint32_t FormatCurrentLocation() {
  std::memset(LocationText, 0, sizeof LocationText);
  return FormatVolumeAndFolder(LocationText, 15);
}

uint8_t CompareFileNames(const char* a, const char* b) {
  char x[128] = {};
  char y[128] = {};
  CopyBounded(x, a, sizeof x);
  CopyBounded(y, b, sizeof y);
  for (char* p = x; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  for (char* p = y; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  return std::strcmp(x, y) == 0 ? 0 : 1;
}
