// The file access layer: small wrappers around the platform's file calls that take
// narrow (Windows-1252) instrument paths and report failure by small integer
// results, and the one shared "save" file through which every writer of a user
// file works (a setup saved under a name, the factory-reset copy of the setup, an
// export of shown data, a record file).
//
// How a save is opened: build the path (in PathBuffer or an own buffer); test it
// with FileMissing and, when it exists, set RecordFileState = 4 and ask the own
// overwrite question instead of creating; otherwise CheckStorageFreeSpace or
// CreateStorageFile; go on only when RecordFileState is 1; write with
// WriteSaveFile; end with FileClose(&SaveFileHandle).
//
// The layer takes no lock: the save slot, the state byte and PathBuffer are shared,
// so its callers must not run two saves at once (the record writing and the
// record file's reopening hold SaveFileLock). Each call widens its path on its
// own, so plain path operations from several threads do not disturb each other.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/sync.h"

// Handles are the platform's 32-bit file handles; 0 stands for "none" in a slot.
constexpr uint32_t kInvalidFileHandle = 0xFFFFFFFFu;
constexpr uint32_t kPathBufferSize = 1024;

// The shared save file: 0 when no save file is open.
extern uint32_t SaveFileHandle;
// The record writing of the background thread against the record file's
// reopening by a setup save on the user-interface thread (re-entrant).
extern plat::CriticalSection SaveFileLock;

// State of the current save (or record read).
enum : uint8_t {
  kFileStateNone = 0,
  kFileStateOpen = 1,  // volume checked and file open, no error
  kFileStateWriteProtected = 2,
  kFileStateDiskError = 3,
  kFileStateExists = 4,
  kFileStateNameError = 5,
  kFileStateFileFull = 6,
  kFileStateDiskFull = 7,  // 7 and any other value
};
// Written by the record writing (background thread), read by the status text.
extern std::atomic<uint8_t> RecordFileState;
// 255 after a volume check; 1 when the real-time saving overran its ring.
extern uint8_t DiskErrorFlag;
// Free bytes of the volume last checked (all ones when it could not be queried).
extern std::atomic<uint64_t> VolumeFreeBytes;
// The shared narrow path text callers build a path into.
extern char PathBuffer[kPathBufferSize];

// The text shown for a RecordFileState value in the current language ("Disque
// plein" for 7 and any unknown value, a single blank for 0 and 1).
const char* RecordFileStateText(uint8_t state);

// The calling thread's last system error, unchanged.
uint32_t SaveLastError();

// read_only non-zero: open for reading (others may read too), the file must exist;
// read_only 0: open for reading and writing, created when missing. 0 when the
// handle is valid; 1 otherwise, and *handle holds kInvalidFileHandle.
uint32_t FileOpen(const char* path, uint32_t read_only, uint32_t* handle);
// Always a new empty file (an existing one is truncated). Always 0: the caller
// tests *handle, kInvalidFileHandle when the create failed.
uint32_t FileCreate(const char* path, uint32_t unused, uint32_t* handle);
// 1 when the file cannot be opened for reading with no sharing (it does not exist,
// or another handle holds it open), 0 when it can.
uint32_t FileMissing(const char* path);
// 0 when deleted, 1 when not.
uint32_t FileDelete(const char* path);
// 0 when the read succeeded (*count may be below len at the end of the file);
// otherwise *count = 0 and the result is the system error.
uint32_t FileRead(uint32_t handle, void* buf, uint32_t len, uint32_t* count);
// 0 when every byte was written; otherwise *count = 0 and the result is the system
// error (0 when the system reports none, so a short write shows in the count).
uint32_t FileWrite(uint32_t handle, const void* buf, uint32_t len, uint32_t* count);
// Moves the file pointer by a 32-bit distance; method 0 from the start, 1 from the
// current position, 2 from the end. 0, or the system error.
uint32_t FileSeek(uint32_t handle, int32_t distance, void* unused, uint32_t method);
// Size of an open file (its low 32 bits), or all 64 bits set on failure.
uint64_t FileGetSize(uint32_t handle);
// Flushes the disk cache (always, also for an empty slot), then closes the handle
// of a non-empty slot and empties the slot. 0, or the system error.
uint32_t FileClose(uint32_t* slot);
// Every open file reaches the medium.
void FlushDiskCache();

// Volume of the save file: source 1 takes the setup's RecordingVolume, any other
// source OtherVolume when FileContext is not 0, else BrowseVolume.
// 0 SD card ("\SD card"), 1 USB disk ("\USB HD").
uint8_t SaveVolumeOf(uint8_t source);
const char* StorageVolumeRoot(uint8_t volume);

// Checks the free space of the volume of `source` and creates the file named in
// PathBuffer into SaveFileHandle. RecordFileState then says whether it is usable:
// 1 open; 7 no free byte; 3 the volume could not be queried or the file could not
// be created (2 on a write-protected medium, 5 for a name the medium refuses).
uint32_t CheckStorageFreeSpace(uint8_t source);
// The same for the file named by `path`.
uint32_t CreateStorageFile(uint8_t source, const char* path);
// Writes to SaveFileHandle; returns the bytes written (0 after any failure).
// A short write (volume full) sets RecordFileState 7; another failure sets 3
// when the state was 1.
uint32_t WriteSaveFile(const void* buf, uint32_t len);

// ---- whole application files ----
// BasePath + name (dst holds kPathBufferSize).
void AppFilePath(char* dst, const char* name);
// Writes a whole file so that a crash or a full volume during the write leaves the
// previous file whole: a temporary file beside it ("<path>.tmp") is written,
// flushed and renamed over it. 0, or the system error (kErrDiskFull for a short
// write); on failure the previous file is untouched and no temporary is left.
uint32_t WriteFileAtomically(const char* path, const void* data, uint32_t len);
// Reads up to len bytes of a file into buf; *count gets the bytes read. With
// create_missing the file is opened for reading and writing and created empty when
// missing. 0, or 1 when the file could not be opened, or the system error of the read.
uint32_t ReadFileImage(const char* path, bool create_missing, void* buf, uint32_t len, uint32_t* count);

// The layer as at start: the save slot closed, no file state, no disk error
// reported (255), no free space known, an empty path buffer (tests).
void ResetFileAccessState();
