// The run key, the direct (paper) recording and the disk recording ring.
//
// The run key (status bar, home page, remote record and page commands, the
// automatic restart) saves the setup, checks the storage medium when the run
// is recorded to a file, opens the disk ring file when the ring is selected,
// then starts a memory acquisition (or the direct recording) and posts
// main-window code 7. The setup checks keep the memory mode on, so the run key
// always starts memory acquisitions; the direct recording is reached through
// the OEM remote record commands. Without a printer a direct recording returns
// to its stopped state within one background pass after its start.
//
// The disk recording ring is a second, slow record file: once per ring period
// the tick thread copies the raw words of the ring's channels into a RAM ring
// (RingWriteIndex), and the background thread writes the filled part to the
// ring file (RingReadIndex). The two indexes are atomics (release after the
// words, acquire before them). A frame that would catch up with the reader is
// dropped and counted (RingFramesDropped); nothing is written to disk from the
// tick thread.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/setup_records.h"

// ---- run variables ----
// Re-arm mode kept for the end of a direct recording; non-zero: the end of the
// run starts the next recording itself.
extern std::atomic<uint8_t> PendingPrint;
// Set by StopPaperRecording; taken by ServiceRunRequests.
extern uint8_t RunEndPending;
// Set when the final paper feed starts; cleared when the next direct recording
// starts. The memory plot waits on another thread for it to clear.
extern std::atomic<uint8_t> PaperFeedEnding;
// Set by the conditions step; ServiceRunRequests refreshes the run menu.
extern uint8_t RunMenuRefreshPending;
// 1 when the last run-key start was refused for lack of disk space.
extern uint8_t RunStartRefused;
// Set by every remote recorder-key command before it acts (the keys of the
// chart and memory recordings and the chart freeze), never cleared: from
// then on the paper recording neither starts nor finishes a record file (the
// memory recording key does both itself).
extern std::atomic<uint8_t> OemRemoteActive;
// 1 while a chart recording started under a start condition (a trigger, a
// delay or a date) without saving to disk waits for that condition; 0 once
// it has started or stopped.
extern std::atomic<uint8_t> PaperWaitsForStart;

// ---- the run key and the direct recording ----
void HandleRunKey();
void TogglePaperRecording();
void StartPaperRecording();
// Starts the direct recording (or the print-out) once the printer is ready:
// without a printer the recording state returns to stopped.
void StartPrintingWhenReady();
void StopPaperRecording();
void StopPaperIfRecording();
void AdvancePaperState();
// The start condition of a waiting chart recording met from the remote side:
// the recording starts as when the condition itself is met. A recording
// already started has had its trigger.
void TriggerFromRemote();
void EndPaperFeed();
// 0 when the stop condition's mode is 0 or the start condition's is 0 or 3,
// else the setup's re-arm mode.
uint8_t GetAutoPrintMode();
// Background services: the end of a direct recording and the run menu.
void ServiceRunRequests();
void RefreshRunMenu();
void ShowPaperErrorMessage();   // main-window code 12
void ShowDiskTooSlowMessage();  // main-window code 13

// ---- the disk recording ring ----
extern uint8_t RingFileOpen;
extern uint32_t RingFileHandle;
extern uint8_t RingChannelCount;
extern ChannelSelection RingSelection;
extern uint16_t* RingBuffer;
extern int32_t RingCapacity;
extern std::atomic<int32_t> RingWriteIndex;
extern std::atomic<int32_t> RingReadIndex;
extern int32_t RingCountdown;
extern uint32_t RingFileDataOffset;  // the ring file's header length
// Frames the tick thread could not store because the file writer was behind.
extern std::atomic<uint32_t> RingFramesDropped;

// At a run-key start of a memory acquisition with ring saving: the ring file
// (the next free record name) with its header, the RAM ring.
void CreateNamedRecordFile();
// The ring's stem as the record prefix ("0000"), the folder checked.
void BuildNextRecordName();
// Every 5 ms (tick thread): a frame when the ring period has elapsed.
void WriteRingFrame();
// Background services: the filled part of the ring into the ring file.
void FlushSampleRing();
// The end of the acquisition: the ring's last words written, the file closed.
void CloseSampleRingFile();

// The run key as at start: the sample ring file closed, no print, run end,
// paper feed end, menu refresh or refusal pending, no remote OEM session, no
// dropped frame (tests).
void ResetRunKeyState();
