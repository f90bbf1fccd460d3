// The legacy file manager screen: a list of the files of the current folder
// of the current file context (recording/storage_volumes.h), filtered by kind
// and sorted by time, or of its folders, with actions to load, copy, paste,
// delete and create folders. The screen takes the legacy file-manager input
// (settings/legacy_input.h); its items are MenuRecords' kMiFiles* records.
// Every path it builds stays on its volume: names are checked as one path
// component, and the platform refuses a path that would leave its volume.
//
// Live code releases the lists (the file-list release of the run and
// record-view code) and asks whether they exist (the run key).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/file_access.h"

// One entry of the file list (56 bytes): the name (the extension removed, a
// long name cut to 16 characters behind the marker byte 1), the kind byte,
// the last-write time (100 ns ticks since 1601) and the size.
struct FileListEntry {
  char Name[32];
  uint8_t Kind;
  uint8_t Pad[7];
  uint64_t LastWriteTime;
  uint64_t Size;
};
static_assert(sizeof(FileListEntry) == 56, "a file list entry is 56 bytes");
static_assert(offsetof(FileListEntry, LastWriteTime) == 40 && offsetof(FileListEntry, Size) == 48);
constexpr uint32_t kFileListCapacity = 1000;
constexpr uint32_t kFileListFilled = 999;  // at most this many are filled
constexpr uint32_t kFolderFileListBytes = 1232;
// The folder view's second column: file names of 56 bytes, at most 20.
constexpr uint32_t kFolderFileNameBytes = 56;
constexpr uint32_t kFolderFilesShown = 20;
constexpr char kLongNameMarker = 1;

// Kind bytes by extension.
enum : uint8_t {
  kFileKindSetup = 0,        // ".cnf"
  kFileKindRecord = 1,       // ".rec", ".REC"
  kFileKindRecordMixed = 2,  // ".Rec"
  kFileKindSummary = 3,      // ".lst"
  kFileKindText = 4,         // ".txt"
  kFileKindPicture = 6,      // ".bmp"
  kFileKindFolder = 7,
  kFileKindNoExtension = 8,
};
// What a list shows (FileListKind).
enum : uint8_t {
  kListSetupFiles = 1,  // ".cnf" and ".lst"
  kListRecords = 2,     // ".rec" in any case and ".txt" in lower case
  kListPictures = 3,    // ".bmp"
  kListPictures2 = 4,
};

// The two heap lists while the screen is shown, null otherwise.
extern FileListEntry* FileListEntries;
extern uint8_t* FolderFileEntries;

// ---- the screen ----
constexpr int kFileRowTextSize = 96;
constexpr int kFileManagerRows = 20;  // rows of a page
constexpr int kFileLineTextSize = 96;
struct LegacyFileManagerState {
  uint32_t FileListCount;
  uint32_t FirstShown;  // the first entry of the page
  int8_t SelectedRow;   // row of the page, -1 none
  uint8_t RowsPerPage;
  uint8_t RowHeight;
  uint8_t FileListKind;
  uint8_t FolderMode;
  uint32_t FolderFileCount;
  uint8_t VolumeChoice;             // the medium item's working byte
  char Clipboard[kPathBufferSize];  // "Copier"'s file, empty when none
  // Run after a load (the list opens again): null none.
  void (*CompletionRoutine)();
  // "Retour" (null: the main menu).
  void (*ReturnRoutine)();
  // The delete question is up (1 file, 2 folder).
  uint8_t DeleteQuestion;
  // The file "Valider" replaces and the save it repeats then.
  char OverwritePath[kPathBufferSize];
  void (*OverwriteRepeat)();
  void (*OverwriteSavedReturn)(uint32_t, uint32_t, uint32_t);  // the page's "Retour" meanwhile
  // What the screen shows (the legacy drawing draws nothing).
  char Rows[kFileManagerRows][kFileRowTextSize];
  char FolderFiles[kFolderFilesShown][kFileRowTextSize];
  char Location[kFileLineTextSize];
  char FreeSpace[kFileLineTextSize];
  char Question[kFileLineTextSize];  // "Confirmer", "Attention : " and the folder
  uint8_t RowCount;
  uint8_t ScrollBarShown;
  uint32_t ListBuilds;  // lists built (tests)
};
extern LegacyFileManagerState FileManager;
// Geometry of the rows (screen pixels): below the title lines, across the
// panel from its left edge to the menu column.
constexpr int16_t kFileListTop = 80;

// Releases both lists and clears their pointers.
void FreeFileListBuffers();
// The run state reset (ResetRunState) when the file list exists.
void ResetRunStateIfFileList();

// Builds the list of the current folder of the current file context.
void LoadLegacyFileList();
// The screen on the current list: the level's items, the list built and shown,
// the file-manager input.
void OpenLegacyFileManager();
// After a paste or a deletion: the volume choice and "Retour" by the file
// context, the list built again and shown.
void RefreshLegacyFileManager();
// The main menu's file manager: unless a run blocks menu actions or no medium
// is present: the recording context (on the SD card without a USB disk), the
// folder view, the folder that exists.
void OpenFileManagerFromMenu();
// The list of file kind `kind` in file context `context`, with a completion
// routine run after each load (the list opens again) and the return.
void OpenLegacyFileList(uint8_t context, uint8_t kind, void (*completion)(), void (*return_routine)());
// The picture list of file context 3.
void OpenPictureFileList();
// The rows of the page, the location and the free space (and the folder's
// files in the folder view).
void FileManagerList();
void DrawFileListColumns();
// The file-manager input: the soft keys, then a touch on a row selects it.
void HandleFileManagerInput(uint8_t direction);
// The path of the selected entry into out (PathBuffer size); false when no
// entry is selected.
bool SelectedEntryPath(char* out);
// PathBuffer from the 16-character name being created (inner blanks become
// "_", trailing blanks are cut), in the current folder.
void BuildPathFromEditedName();

// ---- the actions (the items' handlers) ----
void FileManagerGoTo();
void FileManagerLoad();
void FileManagerCopy();
void FileManagerPaste();
void FileManagerAskDelete();
// empty_folder: "Vider" (the folder is made again, empty).
void FileManagerDelete(uint8_t empty_folder);
void FileManagerScroll(int direction);
void FileManagerCreateFolder();
void FileManagerMediumChanged();
// The overwrite question of a save that met an existing file: "Retour" and
// "Valider"; "Valider" deletes the file at `path` and runs `repeat`.
void AskFileOverwrite(const char* path, void (*repeat)());
void ValidateFileOverwrite();

// The items' handlers.
void OnFilesGoToItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesLoadItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesCopyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesPasteItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesDeleteItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesConfirmDeleteItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesEmptyFolderItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesUpItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesDownItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesMediumItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFilesFolderItem(uintptr_t item, uint32_t index, uint32_t index4);
// "Création" "Répertoire": the 16-character name through the text entry,
// whose "Valider" makes the folder.
void OnFilesCreateFolderItem(uintptr_t item, uint32_t index, uint32_t index4);
// The name the folder creation edits (16 characters, starting blank).
extern char NewFolderName[17];

// Deletes the folder at path with everything in it (links are taken away,
// never followed; a volume root and a path of more than 129 characters are
// refused). 1 when the folder itself went.
uint8_t DeleteFolderRecursive(const char16_t* path);

// Tests: the file manager as at start (lists freed).
void ResetLegacyFileManagerState();
