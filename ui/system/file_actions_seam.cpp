// Stand-in for the file window's copy, open, name, replace, new-folder and
// delete actions until they are built.
#include "core/call_trace.h"
#include "ui/system/file_actions.h"

void FileWindowCopy(uint8_t to_usb) { NoteSeamCall("FileWindowCopy", to_usb); }
void FileWindowOpen() { NoteSeamCall("FileWindowOpen"); }
void FileWindowEnterName() { NoteSeamCall("FileWindowEnterName"); }
void FileWindowReplace() { NoteSeamCall("FileWindowReplace"); }
void FileWindowNewFolder() { NoteSeamCall("FileWindowNewFolder"); }
void FileWindowDelete() { NoteSeamCall("FileWindowDelete"); }
