// The file window's actions beyond browsing: the copy to the other volume,
// opening the selected setup, record or picture, the name entry, replacing a
// setup file, a new folder and the delete. Each asks first (a question or
// the text keyboard) and goes on in that popup's result handler.
// User-interface thread; they work on the file window that loaded last.
//
// The long work runs on worker threads (the multi-copy, the delete, the
// replace's delete), created running; each gets its paths by value, ends
// itself and reaches the user interface only through main-window messages
// (9 the copy progress popup, 11 the top popup removed, 16 an error text) and
// calls handed to the user-interface thread.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/os/thread.h"
#include "platform/xaml/panel.h"
#include "ui/shell/hresult.h"

void FileWindowCopy(uint8_t to_usb);  // keys 4 (to the USB disk) and 5 (to the SD card)
void FileWindowOpen();                // key 6
void FileWindowEnterName();           // key 7
void FileWindowReplace();             // key 8
void FileWindowNewFolder();           // key 9
void FileWindowDelete();              // key 10

// The most characters a typed file or folder name keeps.
constexpr uint32_t kFileNameMaxChars = 16;
// Each of \ / : * ? " < > | becomes '_'; the text ends after 16 characters.
void SanitizeFileName(char16_t* text);
// A name that, after SanitizeFileName, may name a file: not empty, not "."
// nor "..".
bool IsUsableFileName(const char16_t* text);

// The sum of the file sizes below a folder, added up by AddFolderSize.
extern uint64_t FolderSizeTotal;
void AddFolderSize(const char16_t* folder);
// The copy worker's progress routine: ProgressPercent = transferred x 100 /
// total (100 for an empty file); the copy goes on.
bool CopyProgressRoutine(uint64_t total_bytes, uint64_t transferred_bytes);

// The replay question's OK: every popup closed, the record in PathBuffer
// replayed, the time-chart page refreshed when it exists.
void StartReplayAndRefresh();

// Tests: the last worker started (null before any), and the state as at start-up.
std::shared_ptr<plat::Thread> LastFileWorker();
void ResetFileActionsState();
