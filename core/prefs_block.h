// The preferences block: a second raw image of 1,920 bytes (the ".bbb" file) with
// the user's preferences and some run state that is saved with them.
//
// The one live instance is `Prefs`.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"

constexpr uint32_t kPrefsBlockSize = 1920;

#pragma pack(push, 1)

struct alignas(8) PrefsBlock {
  // +0x0 interface language: 0 French, 1 English, 2 German, 3 Spanish, 4 Italian, 5 Swedish
  uint8_t Language;
  uint8_t PrefsReserved01;  // +0x1 not used
  // +0x2 memory-acquisition state: 0 idle, 1 pre-trigger fill, 2 waiting for the trigger, 3
  // triggered, 4 ending; set to 0 at start-up
  uint8_t RecorderState;
  // +0x3 1 when the run key has started a memory acquisition, 0 again when the paper recording is
  // toggled
  uint8_t PaperRunning;
  // +0x4 direct-recording state: 0 stopped, 1 running, 2 waiting for the start condition; set to 0
  // at start-up
  uint8_t RunTraceState;
  uint8_t PrefsReserved05;  // +0x5 not used
  // +0x6 keyboard lock word (the remote keyboard-lock command, the lock window); 0 at start-up
  uint16_t KeyboardLock;
  // +0x8 1 = a key click sounds on every touch; set to 1 by every setup check
  uint8_t KeyClickOn;
  // +0x9 1 = the measurement readout appends the automatic measurements to a CSV file; cleared by
  // every setup check and by the factory defaults, and set to 1 by nothing
  uint8_t SaveMeasurementFile;
  // +0xa 9876 once the folder strings have been initialised (record folders)
  uint16_t FolderMarker;
  // +0xc current file context of the file pages and of file creation: 0 takes BrowseVolume, other
  // values OtherVolume
  uint8_t FileContext;
  uint8_t BrowseVolume;         // +0xd storage volume of file context 0: 0 SD card, 1 USB disk
  uint8_t OtherVolume;          // +0xe storage volume of the other file contexts
  uint8_t BacklightAutoOff;     // +0xf backlight auto-off on; 0..1
  uint8_t BacklightOffMinutes;  // +0x10 auto-off delay in minutes, 1..30
  // +0x11 1 = bargraphs are drawn inverted (maximum at the left); 0..1
  uint8_t InvertedBargraph;
  uint8_t LoadRecordSetup;     // +0x12 load a record's configuration with the record
  uint8_t PrintCursors;        // +0x13 cursors are printed with the chart
  uint8_t PrefsReserved14[4];  // +0x14 not used
  double ZoomStart;            // +0x18 start of the replay (zoom) window
  double ZoomLength;           // +0x20 length of the replay window
  uint16_t SetupLoadedMarker;  // +0x28 0x1234 after a setup file was loaded
  uint8_t Brightness;          // +0x2a backlight brightness 0..31
  // +0x2b 1 = show the picture file named by ChartImageFolder and ChartImageFile in the trace view
  // (the screen configuration window sets it); 0..1
  uint8_t ChartImageOn;
  // +0x2c name of the last loaded setup file without folder and extension, at most 17 characters
  char LastSetupName[33];
  char ChartImageFolder[512];  // +0x4d folder of that picture, also the folder of file context 3
  char ChartImageFile[53];     // +0x24d file name of that picture (a ".BMP" file)
  // +0x282 text of the next text marker (at most 124 characters used)
  char NextMarkerText[249];
  char BrowseFolder[512];       // +0x37b folder of file context 0
  char FolderText57B[512];      // +0x57b folder of file context 2; "\FolderREC\" in the factory setup
  uint8_t PrefsReserved77B[5];  // +0x77b not used
};

#pragma pack(pop)

static_assert(sizeof(PrefsBlock) == kPrefsBlockSize);
QAR_FIELD_AT(PrefsBlock, Language, 0x0);
QAR_FIELD_AT(PrefsBlock, PrefsReserved01, 0x1);
QAR_FIELD_AT(PrefsBlock, RecorderState, 0x2);
QAR_FIELD_AT(PrefsBlock, PaperRunning, 0x3);
QAR_FIELD_AT(PrefsBlock, RunTraceState, 0x4);
QAR_FIELD_AT(PrefsBlock, PrefsReserved05, 0x5);
QAR_FIELD_AT(PrefsBlock, KeyboardLock, 0x6);
QAR_FIELD_AT(PrefsBlock, KeyClickOn, 0x8);
QAR_FIELD_AT(PrefsBlock, SaveMeasurementFile, 0x9);
QAR_FIELD_AT(PrefsBlock, FolderMarker, 0xa);
QAR_FIELD_AT(PrefsBlock, FileContext, 0xc);
QAR_FIELD_AT(PrefsBlock, BrowseVolume, 0xd);
QAR_FIELD_AT(PrefsBlock, OtherVolume, 0xe);
QAR_FIELD_AT(PrefsBlock, BacklightAutoOff, 0xf);
QAR_FIELD_AT(PrefsBlock, BacklightOffMinutes, 0x10);
QAR_FIELD_AT(PrefsBlock, InvertedBargraph, 0x11);
QAR_FIELD_AT(PrefsBlock, LoadRecordSetup, 0x12);
QAR_FIELD_AT(PrefsBlock, PrintCursors, 0x13);
QAR_FIELD_AT(PrefsBlock, PrefsReserved14, 0x14);
QAR_FIELD_AT(PrefsBlock, ZoomStart, 0x18);
QAR_FIELD_AT(PrefsBlock, ZoomLength, 0x20);
QAR_FIELD_AT(PrefsBlock, SetupLoadedMarker, 0x28);
QAR_FIELD_AT(PrefsBlock, Brightness, 0x2a);
QAR_FIELD_AT(PrefsBlock, ChartImageOn, 0x2b);
QAR_FIELD_AT(PrefsBlock, LastSetupName, 0x2c);
QAR_FIELD_AT(PrefsBlock, ChartImageFolder, 0x4d);
QAR_FIELD_AT(PrefsBlock, ChartImageFile, 0x24d);
QAR_FIELD_AT(PrefsBlock, NextMarkerText, 0x282);
QAR_FIELD_AT(PrefsBlock, BrowseFolder, 0x37b);
QAR_FIELD_AT(PrefsBlock, FolderText57B, 0x57b);
QAR_FIELD_AT(PrefsBlock, PrefsReserved77B, 0x77b);

// The live preferences, alive for the whole run.
extern PrefsBlock Prefs;
// Every field of Prefs zero, as before anything is read into it.
void ResetPrefsBlock();
