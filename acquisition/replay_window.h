// The replay window: the part of a recorded block (the block in the sample
// memory, the real-time ring or a record file, SampleSource) that the trace
// page shows. The window is a start and a length (Prefs.ZoomStart,
// Prefs.ZoomLength) on a scale of RecordLength units for the whole record;
// it is mapped onto word addresses of the block (replay_range.h), then onto
// the trace columns. A window of at most one scan per column is loaded one
// scan per column; a longer one gets a quick pass (one scan per column) and
// then an envelope pass that builds each column's extremes from all its
// scans, at most 16,000 words per service step.
//
// Threads: the view steps on the background thread under MeasureMutex; the
// quick pass on the caller's thread (UI or background).
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/trace_ring.h"

constexpr int kReplayChunkWords = 16000;
// ViewReloadState (memory_blocks.h): the steps of the replay view.
constexpr uint8_t kReplayIdle = 0;
constexpr uint8_t kReplayStart = 1;
constexpr uint8_t kReplayQuickPass = 2;
constexpr uint8_t kReplayEnvelopeFirst = 4;
constexpr uint8_t kReplayEnvelope = 5;
constexpr uint8_t kReplayFinish = 6;
constexpr uint8_t kReplayProgressDone = 101;
// Windows of more scans than this from a record file are loaded by the view
// steps, one column per step, instead of in the caller's thread.
constexpr uint64_t kProgressiveReplayScans = 10000;

// Progress of the quick column pass in percent; main-window code 24 clears it.
extern std::atomic<uint8_t> WaitingForReadFlag;
// 1 when the replay picture is complete: RedrawReplay then does nothing. Also
// the replay's redraw hold: leaving the memory output and cancelling a record
// opening set it, so the view beneath is not redrawn; a zoom change, a record
// replay, a new run and ClearReplaySelection clear it.
extern std::atomic<uint8_t> ReplayViewComplete;

extern uint64_t ZoomWindowWords;
extern uint64_t ReplayReadAddress;
extern int16_t ReplayColumn;
extern uint16_t ReplayWordBuffer[kReplayChunkWords];
// The value word of each channel for the column being built (also what the
// chart's column and XY drawing take).
extern uint16_t ColumnValueWords[kTraceRowWords];
extern uint16_t LogicColumnWord;
extern uint8_t HighestRecordedChannel;
extern uint64_t ReplayWordsDone;
extern uint32_t ReplayStepTick;
extern uint8_t ProgressiveReplayPending;
extern uint32_t ReplayStarting;
extern uint8_t ReplayPopupShown;
extern int16_t ReadProgressStep;
// 0..100, 101 when the picture is complete (the trace and XY pages read it).
extern std::atomic<uint8_t> ReplayProgress;
extern uint8_t ReplayProgressIgnore;
extern uint32_t FpgaReadMismatchCount;
// Time of the trigger from the left edge of the window, and its phase against
// the major and minor time steps of the time axis.
extern float TriggerTimeOffset;
// 1 while the legacy marker text entry is open (nothing opens it at run time).
extern uint8_t MarkerTextEntryOpen;

// (UpdateReplayWindow, the clamp of the window with the column time, the
// trigger offset and the time-axis phase, is declared in
// acquisition_config.h.)
// First word and length of the window; 1 when it holds at most
// TraceColumnCount scans.
uint8_t ComputeReplayZoomSamples();
// Rebuilds the replay rows at once (the quick pass).
void RedrawReplay();
void DrawReplayTraces(uint8_t overlay);
// Loads column ReplayColumn of the trace ring (overlay 1: OverlayRowBuffer).
void LoadReplayColumns(uint8_t overlay);
// One envelope step.
void ReadReplayWindowSamples();
// The XY graph of the window, 1,000 scans per call.
void RenderXyFromSampleMemory();
uint16_t FetchSampleWordVerified(uint32_t address);
uint16_t ReadFpgaMemoryWordSync(uint32_t address);
void ReadFpgaMemoryBurst(uint8_t n, int16_t offset);
void SetReplayProgress(uint8_t value);
// The legacy window bar: draws nothing; keeps ScansPerBlock at least 1 while
// the live record view is shown.
void DrawRecordWindowIndicator();

// Tests: the replay working state back to its start.
void ResetReplayWindowState();
