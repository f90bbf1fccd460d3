// The software update: a package file on the USB disk, checked by its sum and
// unpacked into the application folder. The files it carries are data for the
// next start: nothing here runs or loads them.
//
// Package: entries back to back, each a file name ended by NUL, the data
// length in decimal digits ended by NUL and exactly that many bytes; then up
// to 20 ignored bytes (a line end) and the trailer "CHK=" with the decimal sum
// of every byte before it plus kUpdateChecksumOffset. "CHK=" begins within the
// last 19 bytes of the file.
//
// An install writes nothing unless the whole package is sound: every name a
// plain file name, every length inside the package; the files are written to
// a folder of their own and moved in place only when all are whole.
//
// Threads: the background thread (posted by the version window).
#pragma once
#include <atomic>
#include <cstdint>

// The package file on the USB disk (the first match is used).
constexpr const char* kUpdatePackagePattern = "\\USB HD\\VersionQAR810_710*";
// Added to the byte sum in the trailer; the package builder uses the same.
constexpr uint32_t kUpdateChecksumOffset = 0x5AC3u;
// Where the unpacked files wait until every one is whole.
constexpr const char* kUpdateStagingFolder = "UpdateStaging";

// Set by RunUpdateInstall when the install failed; the version window clears
// it before it starts one.
extern std::atomic<uint8_t> UpdateFailed;

// 0 when the package passed its sum test and every file is in place, 1 otherwise.
uint32_t InstallUpdatePackage();
// The version window's update step: UpdateFailed = 1 when the install failed.
void RunUpdateInstall();
// 1 when a package is on the USB disk; its name (without the folder) in name.
uint8_t FindUpdatePackage(char* name, uint32_t size);
