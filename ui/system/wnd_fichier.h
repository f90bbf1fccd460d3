// The file window (Wnd_Fichier, window kWndFichier): the state its openers
// set and read, and its operations. A page sets Prefs.FileContext (0 setup
// files, 1 the recording folder and record-name stem, 2 record files, 3
// pictures), in contexts 0 and 2 FileOpenMode, in contexts 1 and 3
// FolderListEnabled and FileListEnabled (a folder choice 1 and 0, a file or
// name choice 0 and 1), optionally UsbRootAllowed = 0, then opens the
// window and attaches a result handler to it; the handler reads PathBuffer,
// the context's current folder, the record-name stem, the picture name and
// FileWindowExited.
//
// The state lives for the whole run and keeps its values from one opening
// to the next. Everything here runs on the user-interface thread; the
// operations work on the file window that loaded last (nothing when none is
// open).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The two volumes of the user's files: 0 the SD card, 1 the USB disk.
constexpr int kFileVolumeCount = 2;
extern const char VolumeNames[kFileVolumeCount][16];       // "\SD card", "\USB HD"
extern const char16_t VolumeRootsW[kFileVolumeCount][16];  // "\SD card\", "\USB HD\"

constexpr uint32_t kFolderPatternChars = 1000;
constexpr uint32_t kFilePathExchangeChars = 260;

extern uint8_t FileOpenMode;       // contexts 0 and 2: 1 open an existing file, 0 save or choose
extern uint8_t FileBrowseVolume;   // the volume shown
extern uint8_t FolderListActive;   // 1: the folder list is the active list
extern uint8_t FileWindowExited;   // 1 after the exit key; the opener tests and clears it
extern uint8_t MultiSelectMode;    // file items carry check boxes
extern int32_t FolderIndex;        // selected folder item, -1 none
extern int32_t FileIndex;          // selected file item, -1 none
extern uint8_t FolderListEnabled;  // the folder list takes input
extern uint8_t FileListEnabled;    // the file list takes input
extern uint8_t UsbRootAllowed;     // the USB-disk key may be shown
// Volume root + the context's current folder (without its leading "\") + "*".
extern char16_t CurrentFolderPattern[kFolderPatternChars];
// Context 1, after the exit key: volume root + recording folder + record-name
// stem, the full path the acquisition pages take apart.
extern char16_t FilePathExchange[kFilePathExchangeChars];

// The listing limits: folders deeper than this many levels below the root
// are not walked, and the folder list stops at this many items.
constexpr int kFolderDepthMax = 16;
constexpr int kFolderItemMax = 1000;

// The file types of the list's icons.
enum FileType : uint8_t { kFileOther = 0, kFilePicture = 1, kFileSetup = 2, kFileRecord = 3, kFileNetworkRecord = 4 };

// FileOpenMode 0, the SD card, no folder selected, the folder list not
// active, the USB key allowed.
void ResetFileSelection();
// The folder tree and the file list again (ListRootFolder) and the
// free-space text and bar (FormatFreeSpace) are in ui/system/system_pages.h.
// The file list of the pattern (a folder path ending with "*"), newest first.
void FillFileList(const char16_t* pattern, uint32_t length);
// Entries of the pattern that are not exactly folders (attribute word 0x10).
uint32_t CountFiles(const char16_t* pattern);
// The type by the name's extension; the extension (after the last '.', empty
// without one) into ext, cut to size characters with the end.
FileType GetFileType(const char16_t* name, char16_t* ext, uint32_t size);
// "1.50 kB": the size in the largest unit of 1,024 it reaches, two decimals,
// the unit letter (a blank below 1,024) and the byte letter of the language.
void FormatFileSize(uint64_t size, char* out, uint32_t out_size);
void UpdateFileButtons();    // the keys 6..10 by context, mode and selection
void UpdateVolumeButtons();  // the keys 2..5 by the volume shown
uint32_t CountCheckedFiles();
void RelistSelectedFolder();
// The selected file: PathBuffer = its full path; its folder from the second
// backslash on ("\FolderREC\"), name and extension into the buffers given
// (each may be null), cut and terminated. 1 (after the error window "select
// a file") when no file is selected, else 0.
int GetSelectedFileParts(char* folder, uint32_t folder_size, char* name, uint32_t name_size, char* ext,
                         uint32_t ext_size);
// The text after the last backslash (the whole text without one).
void PathTailW(const char16_t* path, char16_t* out, uint32_t out_bytes);
void PathTailA(const char* path, char* out, uint32_t out_size);
// The file name of a chosen path: the text after its last " : " (the whole
// text without one), narrowed into out and cut to size - 1 characters.
void ExtractAfterColonW(const char16_t* text, char* out, uint32_t size);
// The part of text before the first key; empty when the key is missing or
// stands at the start.
void CopyBeforeSubstringW(const char16_t* text, const char16_t* key, char16_t* out, uint32_t out_bytes);
// The items of the file window (their names: full paths, a folder item's
// ending with "\*"); empty or none without a window or a selection.
std::string SelectedFolderItem();
std::string SelectedFileItem();
std::vector<std::string> CheckedFileItems();  // in list order
// The list's selected item (-1 none).
void SelectFolderItem(int32_t index);
void SelectFileItem(int32_t index);
void ShowDeleteButton(bool shown);

// The list pictures into the flash disk's Pictures folder, where missing.
void InstallFileListPictures();

// The state as at start-up (tests).
void ResetFileWindowState();
