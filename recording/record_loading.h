// Record loading: a binary record file on the SD card or the USB disk read
// back so that the trace pages replay it like a memory block. The header goes
// into CurrentBlock, the samples stay in the file and are fetched on demand
// through one 32 KB block cache (replay_samples.h), and on request the
// channel configuration stored in the record replaces the instrument's.
//
// Every count and offset of the file is checked by RecordFileReader before
// anything here uses it; a refused file changes neither CurrentBlock nor
// the setup.
//
// Threads: loads run on the thread that asks for them (the user interface for
// the file pages, the background thread for deferred calls); the sample
// cache is under its own lock, so a load and a fetch never meet half-way.
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// What the last read left (the byte counts are 64-bit: a record may pass
// 2^31 bytes on a large medium).
extern int64_t RecordDataBytes;    // file size - data offset - trailer size
extern int64_t RecordDataCount;    // header check: sample words; full load: data bytes
extern int64_t RecordSampleCount;  // sample words of the loaded record
extern uint8_t RecordNetworkMark;  // byte 19 of the last header ('E' or 0)
extern uint8_t RecordFromFile;     // the current block came from a record file
// The next load also applies the configuration stored in the record (the
// preferences' choice "configuration", Prefs.LoadRecordSetup).
extern uint8_t LoadWithConfiguration;
// The channels of the loaded record (the header's selection).
extern ChannelSelection RecordChannelSelection;

// Opens PathBuffer, checks it and takes its header into CurrentBlock; with
// full 1 also the channel entries, logic names and markers. The result is in
// RecordFileState (0 loaded, 1 unusable, 9 other mode, 10 not a record).
void ReadRecordFile(uint8_t full);
// 1 when the record in PathBuffer cannot be loaded (the reason in
// RecordFileState), 0 for a record of this mode with sample data. The
// current block and an open replay are kept.
uint8_t CheckRecordFile();
// Full load of PathBuffer and the trace view switched to it.
void StartRecordReplay();
// The legacy file manager's load: the header check, then the question the
// legacy menu would ask (it is not drawn in this system): its answer runs
// StartRecordReplay. A refused file is reported as a failed load.
void AskLoadRecordFile();
// The question AskLoadRecordFile left for the legacy menu.
enum : uint8_t { kNoRecordQuestion = 0, kEmptyRecordItem = 1, kLoadRecordQuestion = 2 };
extern uint8_t RecordLoadQuestion;
// The end of a load: the block's counts and the kept copy, or the report of
// the failure (message box and the unknown-error popup).
void FinishRecordLoad();
// The sample source back to the acquisition memory, no record selected.
void ClearReplaySelection();
// The record reader lets go of its file (before the file manager deletes).
void CloseRecordReadHandle();
// The stored configuration into the setup.
void ApplyRecordChannelTexts();
void ApplyRecordChannelSettings();
void ApplyRecordNetworkSettings();

// The legacy panel of the loaded record: its saved channels ("Voies
// Sauvées"), the samples per channel ("points/voie"), "Fichier" with the
// record's name and, for a write-protected file, "securisé". The legacy
// layer draws nothing: the panel keeps its lines. Nothing calls it.
constexpr int kRecordInfoLines = 4;
constexpr int kRecordFileInfoLineSize = 96;
struct RecordFileInfoPanel {
  uint8_t LineCount;
  char Lines[kRecordInfoLines][kRecordFileInfoLineSize];
};
extern RecordFileInfoPanel RecordFileInfo;
void DrawRecordFileInfo();

// Tests: no record open, nothing loaded.
void ResetRecordLoadingState();
// Tests: the seeks the sample cache made since the last reset.
uint64_t ReplayCacheSeekCount();
