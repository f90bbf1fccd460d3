// The recorder state machine of the memory and file recorder modes: a run is
// prepared, fills the pre-trigger part of its memory block, is armed, follows
// the trigger and the post-trigger part, and ends; the end-of-acquisition
// services then store the block or close the record file.
//
// RecorderState (PrefsBlock +2): 0 idle, 1 preparing and pre-trigger fill,
// 2 armed (waiting for the start condition), 3 triggered, 4 ending.
//
// Threads: the tick thread runs SoftwareAcquisitionStep (every frame) and
// AcquisitionTick (every 5 ms); the UI thread starts runs (ToggleAcquisition);
// the background thread triggers and stops through the deferred calls and the
// remote commands; the battery thread stops. The state and the run variables
// are single bytes and words written without a lock.
//
// This design has no FPGA sample memory behind the register image: a run
// whose pace the FPGA would have to keep (a sampling period below 1 ms, or the
// external sampling clock) is refused at its start with an error window, and
// should one be prepared anyway it ends at its first 5 ms step without
// recording anything.
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/clock_time.h"

constexpr uint8_t kRecorderIdle = 0;
constexpr uint8_t kRecorderPreparing = 1;
constexpr uint8_t kRecorderArmed = 2;
constexpr uint8_t kRecorderTriggered = 3;
constexpr uint8_t kRecorderEnding = 4;

// ---- run variables ----
// 1 for a fast run, paced by the FPGA itself (the external sampling clock, or
// a sampling index below MinSamplingIndex).
extern std::atomic<uint8_t> FastAcquisitionMode;
extern int32_t PreTriggerPercent;  // -99..99, copied at preparation
// State 1: the write address at which the pre-trigger part is full; from the
// arming on: scans still to record after the trigger.
extern int64_t TriggerCountdown;
extern uint8_t PreTriggerFill;        // 1: state 1 waits for the pre-trigger part
extern uint8_t SampleWritingEnabled;  // 1 once a run has been prepared
extern uint32_t SampleDividerCount;   // frames until the next software-paced sample
extern uint32_t SampleDividerReload;  // frames per sample
extern uint16_t SampleWords[204];     // the sample being written, per input channel
extern uint16_t LogicSampleWord;
extern uint8_t HardwareStartCondition;  // 1: the FPGA trigger unit holds the start condition
extern uint8_t HardwareStopCondition;
extern uint32_t FileTriggerScan;
extern uint8_t AcquisitionTriggerFlag;  // 1 from the trigger on
// 1 after RequestAcquisitionStop, cleared by StartAcquisition: the
// end-of-acquisition handler then does not restart. (Qualified: the progress
// popups' cancel flag is AbortRequested, core/text_export.h.)
extern std::atomic<uint8_t> RunAbortRequested;
extern uint8_t StoppedBeforeTrigger;         // a stop came in state 1 or 2
extern uint8_t TriggerForcedByStop;          // a stop forced the trigger
extern ClockTime RunClock;                   // clock reading of the last stamp
extern ClockTime RunStartTime;               // its copy for the record header and the block
extern std::atomic<uint8_t> LiveRecordView;  // the record view follows the run live
extern uint8_t RecordViewAfterTrigger;       // the record view opens once the trigger has come
// The chart shows a still picture with a graduated time axis (a record view,
// or the home page's record key once the trigger has been seen): it draws
// straight into the visible buffer and rounds its major time step.
extern std::atomic<uint8_t> FrameDrawMode;
extern std::atomic<float> ChartColumnTime;       // microseconds per chart column
extern std::atomic<uint8_t> CapturedSweepShown;  // the pages set it, the tick reads it
extern float LiveViewLimit;                      // column time from which the record view is live
extern uint8_t EndOfAcquisitionState;            // 1: the background services end the run
extern uint8_t RunToggleBusy;                    // 1 while the run key's action runs
// Runs refused or ended because their pace needs an FPGA sample memory.
extern uint32_t FastRunsRefused;

// ---- memory-block ring ----
extern uint8_t MemoryBlockIndex;     // block being acquired, 0 .. 2^k - 1
extern uint8_t ActiveBlockExponent;  // k in use
extern uint8_t BlockRingWrapped;     // 1 once every block of the ring has been used
extern uint8_t HighestBlockIndex;    // highest block index that holds data
extern uint8_t ShownBlockIndex;      // highest block number offered to the replay
extern uint8_t BlockSlot;            // descriptor slot of the current block
extern uint8_t BlockOverlay;
extern uint8_t OverlayBlockSlot;
extern uint8_t SelectedBlockNumber;
extern std::atomic<uint8_t> RecordLoaded;  // a record (new block or read file) is available

// ---- operations ----
// The run key's start/stop action.
void ToggleAcquisition();
// Starts a run when RecorderState is 0.
void StartAcquisition();
// Manual trigger of a run in state 1 or 2: arms, marks and triggers it (in any
// other state nothing happens); returns the acquisition sub-mode (always 0).
uint8_t ForceTrigger();
// Ends the run: in state 1 or 2 the trigger is forced first; the FPGA run bit
// is cleared and the caller sleeps 10 ms.
void RequestAcquisitionStop();
void OnTriggerDetected();
void ArmTrigger();
// fromStart 1: from StartAcquisition; 0: the same block restarted at its end.
void PrepareAcquisition(uint8_t fromStart);
// The 5 ms step (from StepConditions).
void AcquisitionTick();
// Fast runs: follow the FPGA status.
void UpdateAcquisitionState();
void CheckStartCondition();
// Every frame: the software-paced sample writer and the post-trigger count.
void SoftwareAcquisitionStep();
void SelectPeakSamples();
void TrackChannelPeaks();
void WriteSampleFrameToFpga();
void SelectNextMemoryBlock();
void AdvanceMemoryBlockIndex();
void StampRunClock();
void StampRunClockOnce();
uint8_t GetAcquisitionSubMode();
// Every 5 ms; the trigger events it served are never raised here.
void PollTriggerEvents();
// Busy-waits about 1 microsecond (the FPGA latches a store meanwhile).
void DelayOneMicrosecond();
void DelayMicroseconds(uint8_t n);

// Shows the recorded data, or the stop-first warning while a run goes on
// (main-window code 29).
void ShowRecordedDataView();

// Busy-waits about 1 microsecond (the FPGA latches a store meanwhile).
void DelayOneMicrosecond();
// Busy-waits about n microseconds (n taken modulo 256): the FPGA and the
// module bus latch a store meanwhile.
void DelayMicroseconds(uint8_t n);
// The clock reading of a run's start or trigger into the run start time.
void StampRunClock();

// The recorder's run state as at start: no run mode, trigger, pre-trigger,
// condition, abort or block in use (tests).
void ResetRecorderState();
