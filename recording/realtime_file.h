// Real-time file recording: a run's record file is created with its header at
// the start of the run, filled from the real-time ring (core/realtime_save.h)
// by the background thread's service pass while the run goes on, and finished
// at its end (header patch, marker trailer).
//
// File states: FileRecordState (record_run_state.h) 0 none, 1 prepared, 2 the
// file is created and being written, 3 a stop condition ended it; the shared
// RecordFileState (core/file_access.h) says how the last file operation went.
//
// A failure while writing (write error, volume full, ring overrun, file full)
// stops the recording and leaves a readable record: the file is cut back to its
// last whole scan, its header is patched and its markers are appended; the
// error window says why ("Erreur disque", "Disque plein", "Le fichier\nest
// plein !").
//
// Threads: the starts run on their caller's thread (user interface, remote
// commands), ComputeFileTriggerPosition on the tick thread, the writer and the
// end on the background thread. Only the background thread touches the file.
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/clock_time.h"

// Words the real-time ring holds at most: the words counted for the file (and
// a marker's position) run ahead of those written by no more.
constexpr uint32_t kRealtimeRingWords = 4000000;

// 1 when the record view should show the record once the recording has ended.
extern uint8_t RecordViewPending;
// Sample bytes written to the record file.
extern uint64_t FileBytesWritten;
// The trigger field of the record (units of 2 x FileWordsPerScan words).
extern int64_t FileTriggerPosition;
// 1 once the trigger position is fixed; in file mode nothing is written before.
extern std::atomic<uint8_t> FileTriggerSeen;
// The length of the record's header (its data offset).
extern uint32_t RecordFileDataOffset;
// The path of the record being written (PathBuffer may serve other saves
// meanwhile; the end of the recording puts it back there).
extern char RecordFilePath[1024];
// The clock reading of the recording's start (the record's start time).
extern ClockTime RecordStartClock;

// The record's length in the setup's unit: the file length when the unit is
// millions, else the larger of the file length and the pre-trigger length.
float GetPreTriggerLength();
// The least sample limit of the legacy recording page: 1 when the unit is
// millions, else the pre-trigger count (FilePreTrigger, capped at 65535).
uint16_t GetPreTriggerValue();

// Before a recording: the recording file context, the format, and (when the
// recording goes to a file) the highest record number of the folder.
void StartFileRecordingChecked();
// The start of a file recording: rate check, next free name, volume check and
// creation of the file, the real-time saving armed; then CreateRecordFile in
// memory mode. Reports a refusal through the error window.
void StartFileRecording();
// The remote start of a file recording: rescan, start, clock, file creation.
void StartFileRecordingRemote();
// With FileRecordState 1: the record's channels, the ring, the header written;
// FileRecordState = 2.
void CreateRecordFile();
// At the trigger of a file recording (tick thread): the pre-trigger part.
void ComputeFileTriggerPosition();
// Background service step: the new part of the ring into the file; a failure or
// the file limit ends the recording.
void WriteRecordData();
// The bytes of the ring at the read position into the file (binary), or their
// text lines; returns the bytes taken from the ring.
uint32_t WriteRecordSamples(uint32_t bytes);
// One last real-time save step for fast runs.
void SaveLastRealtimeSamples();
// Flush, close, report; frees the ring.
void FinishFileRecording();
// The header of the record named in PathBuffer completed (start time and
// trigger field) and the save files closed; RecordFileState stays as it was.
void PatchFinishedRecordHeader();
// The direct recording's stop: the last samples and the end of the file.
void StopFileRecordingFromRun();
// The sample source back to the acquisition memory; the ring freed.
void ReleaseRecordRing();
// Closes SaveFileHandle, reopens the file named in PathBuffer for reading and
// writing (created when missing) at its end; returns the new position.
uint32_t OpenRecordFileAtEnd();

// The real-time record file as at start: its ring released, no trigger seen,
// no path, no view pending, nothing written (tests).
void ResetRealtimeFileState();
