// The setup and preferences files: the 34,008-byte setup image ("qar810.cnf" in
// BasePath, user-named ".cnf" files on the storage volumes, "\SD card\SETUP_ERROR.cnf"
// before a factory reset) and the 1,920-byte preferences image ("qar810.bbb").
// Files are the images as they stand in memory. The application files are written
// atomically: a crash or a full volume during a save leaves the previous file whole.
//
// Not re-entrant (the save handle and PathBuffer are shared): never two at a time.
#pragma once
#include <atomic>
#include <cstdint>

constexpr char kSetupFileName[] = "qar810.cnf";  // in BasePath
constexpr char kPrefsFileName[] = "qar810.bbb";  // in BasePath
// The copy of the setup before a factory reset.
constexpr char kSetupErrorPath[] = "\\SD card\\SETUP_ERROR.cnf";

// Loads a setup image into Setup by its size: 34,008 bytes with version 50, or an
// older 6,900- or 74,600-byte image through its converter; then ApplySetup.
// kSetupLoadTaken; kSetupLoadRefused (missing, unreadable, no regular file,
// another size, another version, an older image its converter refuses); or,
// while a run goes on or its record is still being written, kSetupLoadBusy
// with the stop-first warning posted and no file read (the running record
// keeps the setup it was started with). Setup is left as it was unless taken.
enum : uint32_t { kSetupLoadTaken = 0, kSetupLoadRefused = 1, kSetupLoadBusy = 2 };
uint32_t LoadSetupFile(const char* path);
// Start-up: "qar810.cnf" (factory setup when it is not usable) and "qar810.bbb".
// A "qar810.cnf" that is refused is first moved aside to "qar810.cnf.refused"
// (".refused2" and on when that name is taken), so the user's bytes are kept;
// when it cannot be moved, it is left in place and never overwritten during
// the run. A "qar810.cnf" that is no regular file (a folder, a FIFO, a link
// leading out of the volume) is left alone. A "qar810.bbb" of another size
// than 1,920 bytes is read as far as it goes and kept aside the same way; one
// that cannot be read or is no file is left in place and not saved over.
// All of it is told on the cover's start-up report (SetupFileStartState,
// PrefsFileStartState).
void LoadConfigFiles();

// What the start-up found of "qar810.cnf" and of "qar810.bbb" (written by
// the start-up before the cover page reads it).
enum : uint8_t {
  kSetupFileTaken = 0,
  kSetupFileMissing = 1,   // a new data root: the start-up values, nothing to tell
  kSetupFileRefused = 2,   // kept under RefusedSetupCopyName() (RefusedPrefsCopyName())
  kSetupFileNotAFile = 3,  // the file cannot be saved there
};
extern std::atomic<uint8_t> SetupFileStartState;
extern std::atomic<uint8_t> PrefsFileStartState;
constexpr char kRefusedSetupSuffix[] = ".refused";
// The file names (without folder) the refused setup and preferences are kept under.
const char* RefusedSetupCopyName();
const char* RefusedPrefsCopyName();
// Clears what the start-up found (tests).
void ResetSetupFileState();
// The two application files; 0 or the system error of the write. A refused
// file that could not be kept aside is not overwritten (access denied).
uint32_t SaveSetupFile();
uint32_t SavePrefsFile();
// The complete save (shutdown, after a factory reset, the brightness window):
// "ConfApp.bin" when changed, setup, preferences, usage counters; 0 or the first
// system error.
uint32_t SaveConfigFiles();
// The copy of the setup before a factory reset: "\SD card\SETUP_ERROR.cnf".
void SaveSetupErrorFile();
// Saves the setup as path + ".cnf" (a path without extension; the full name is
// left in PathBuffer). While a run goes on: the stop-first warning and its non-zero
// result, nothing saved. Otherwise 0, with the outcome in RecordFileState: 1
// written, 4 the file exists (left untouched), 5 a name that may not be used,
// 2, 3 or 7 a medium error (no partial file is left).
uint32_t SaveSetupAs(const char* path);

// The remote store and recall commands: the name of a setup file on the SD card
// ("\SD card\" + name + ".cnf"). A name holding "\", "/", ":", ".." or another
// character a file name cannot hold is refused: RecordFileState = 5 and 1.
uint32_t StoreSetupOnCard(const char* name);
// LoadSetupFile's result, or kSetupLoadRefused for a name that may not be used.
uint32_t RecallSetupFromCard(const char* name);

// The name part of a path (after its last "\" or "/", before its last ".", at
// most 17 characters; empty when the path holds neither).
void GetFileStem(char* dst, const char* path);
