// The storage volumes of the user's files and the four file contexts, each with
// a volume and a current folder on it.
//
// Volumes: 0 the SD card ("\SD card"), 1 the USB disk ("\USB HD"). File
// contexts (Prefs.FileContext): 0 setup files (Prefs.BrowseVolume,
// Prefs.BrowseFolder), 1 record files being written (Setup.RecordingVolume,
// Setup.RecordFolder), 2 records being read (Prefs.OtherVolume,
// Prefs.FolderText57B), 3 the fourth folder of the file pages
// (Prefs.OtherVolume, Prefs.ChartImageFolder). A folder string is a path below
// the volume root that begins and ends with "\" ("\" is the root).
//
// Called from the user-interface and background threads; the folder strings
// are not guarded (the pages and the engine do not change the context at once).
#pragma once
#include <cstdint>

extern uint8_t SdCardPresent;      // 1 from the start-up on, while the SD card volume is there
extern uint8_t UsbDiskPresent;     // the last result of the USB test
extern uint8_t StorageMediaCount;  // SdCardPresent + UsbDiskPresent

constexpr uint16_t kFolderMarkerValue = 9876;
constexpr uint32_t kFolderTextMax = 255;  // characters of a folder string
constexpr uint32_t kFolderLevelMax = 16;  // characters of one level
constexpr uint32_t kLocationTextSize = 32;

// The location text of the legacy screens (FormatCurrentLocation).
extern char LocationText[kLocationTextSize];

// 1 when a first-file search on the path finds an entry (a file or a folder;
// a folder is tested without its trailing "\"), else 0.
uint8_t PathExists(const char* path);
// SdCardPresent and UsbDiskPresent = whether "\SD card" and "\USB HD" are
// there; StorageMediaCount follows.
// Returns UsbDiskPresent.
uint8_t RefreshMediaPresence();
// The same test without storing it.
uint8_t CountPresentMedia();
// 1 (after the no-media popup) when no medium is present, else 0.
uint8_t WarnIfNoMedia();
// Posts the error window with "Pas de disque ou de clé USB ".
void ShowNoMediaPopup();

// The volume (0 or 1) of the current file context; a USB choice becomes the
// SD card (and is stored so) when no USB disk is present.
uint8_t GetCurrentVolume();
// The volume byte of the current file context (the medium a page chose).
uint8_t* CurrentVolumeByte();
// The folder string of the current file context, and its capacity in bytes.
char* GetCurrentFolder(uint32_t* capacity = nullptr);
// EnsureCurrentFolder, then out = volume root + folder ("\SD card\FolderREC\");
// returns out. out holds at least kFolderTextMax + 32 bytes.
char* BuildCurrentFolderPath(char* out);
// Free bytes of the volume's root; all ones when it cannot be queried.
uint64_t GetVolumeFreeBytes(uint8_t volume);
// Cuts the folder of the current file context back to its deepest level that
// exists on its volume (the root at the last); nothing is created. The first
// time (FolderMarker not yet 9876) every folder string that is no folder path
// becomes the root first.
void EnsureCurrentFolder();
// text = the volume's label in the current language and the folder, the
// folder cut at its front with ".." when both would not fit in width
// characters. Returns the folder's length.
uint32_t FormatVolumeAndFolder(char* text, uint32_t width);
// The location text of width 15 into LocationText (cleared first).
uint32_t FormatCurrentLocation();
// 0 when the two names are equal ignoring case (at most 127 characters each
// are compared), else 1.
uint8_t CompareFileNames(const char* a, const char* b);
