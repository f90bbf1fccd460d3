// The file window's actions beyond browsing: the copy to the other volume,
// opening the selected setup, record or picture, the name entry, replacing a
// setup file, a new folder and the delete. Each asks first (a question or
// the text keyboard) and goes on in that popup's result handler.
// User-interface thread; they work on the file window that loaded last.
#pragma once
#include <cstdint>

void FileWindowCopy(uint8_t to_usb);  // keys 4 (to the USB disk) and 5 (to the SD card)
void FileWindowOpen();                // key 6
void FileWindowEnterName();           // key 7
void FileWindowReplace();             // key 8
void FileWindowNewFolder();           // key 9
void FileWindowDelete();              // key 10
