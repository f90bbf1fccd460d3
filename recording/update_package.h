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
// An install is all or nothing. It writes nothing unless the whole package is
// sound: every name a plain file name that appears once, every length inside
// the package, no target that is a folder. The files are written to a folder
// of their own and moved in place only when all are whole; each old file is
// kept aside until every new one is in place, and put back when a move
// fails. The package's copy on the internal flash goes either way.
//
// An install cut by a power loss or a kill is ended at the next start, before
// anything of the application folder is read: cut before the first move it
// leaves the old files, after it a journal written before that move has the
// new ones moved in place (or, when a move had failed, the old ones put
// back). The instrument never runs a mix of old and new files, and nothing of
// the install stays on the flash.
//
// Threads: the background thread (posted by the version window).
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The package file on the USB disk (the first match is used).
constexpr const char* kUpdatePackagePattern = "\\USB HD\\VersionQAR810_710*";
// Added to the byte sum in the trailer; the package builder uses the same.
constexpr uint32_t kUpdateChecksumOffset = 0x5AC3u;
// Where the unpacked files wait until every one is whole, and where the old
// files wait until every new one is in place.
constexpr const char* kUpdateStagingFolder = "UpdateStaging";
constexpr const char* kUpdateBackupFolder = "UpdateBackup";
// The journal of an install whose files are all whole (and its temporary
// name while it is written), in the application folder.
constexpr const char* kUpdateJournalFile = "UpdateInstall.lst";
constexpr const char* kUpdateJournalTemp = "UpdateInstall.tmp";

// One file of a package: its name and where its data lies in the package.
struct UpdateEntry {
  std::string name;
  uint32_t offset;
  uint32_t length;
};

// Set by RunUpdateInstall when the install failed; the version window clears
// it before it starts one.
extern std::atomic<uint8_t> UpdateFailed;

// The entries of a package image: false (and none) when the trailer or the
// sum is wrong or an entry is not sound. Every entry lies inside the data.
bool ReadUpdatePackage(const uint8_t* data, uint32_t size, std::vector<UpdateEntry>* entries);
// 0 when the package passed its sum test and every file is in place, 1 otherwise.
uint32_t InstallUpdatePackage();
// The start's first step: an install cut earlier is completed or undone, and
// what it left (staged and kept files, the package's copy) goes. Nothing
// when no install was cut.
void CompleteInterruptedUpdate();
// The version window's update step: UpdateFailed = 1 when the install failed.
void RunUpdateInstall();
// 1 when a package is on the USB disk; its name (without the folder) in name.
uint8_t FindUpdatePackage(char* name, uint32_t size);

// The legacy menu action "Récupération fichier": refused while a run goes on
// (the run guard's window); "Attendez svp . . ."; without a USB disk "Pas de
// disque ou de clé USB ", without a package "Fichier release absent ou
// corrompu"; otherwise "Récupération fichier" and the package's name, and the
// question whose confirmation installs it (RunUpdateInstall). The legacy
// layer draws nothing: the action keeps the lines it shows. Nothing calls it.
constexpr int kUsbUpdateLines = 2;
constexpr int kUsbUpdateLineSize = 96;
struct UsbUpdateMenuState {
  uint8_t LineCount;
  char Lines[kUsbUpdateLines][kUsbUpdateLineSize];
  uint8_t Asked;  // the confirmation is on the menu
};
extern UsbUpdateMenuState UsbUpdateMenu;
void UpdateFromUsbMenu();
