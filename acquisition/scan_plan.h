// The scan plan of the acquisition modules and the FPGA set-up of a run.
//
// A scan is a sequence of slots held by the FPGA, each carrying the
// configuration words (A, B, C, D) of one conversion of one module input;
// the plan decides which channels take part, their order (programming classes
// 2, 1, 0, 3), how many slots each needs (a three-wire probe's lead
// conversion, settling conversions) and how long a scan lasts, from which the
// shortest allowed sampling period follows. It is rebuilt after the module
// scan and after every channel-setting change, on the caller's thread;
// ScanPlanBusy keeps the heartbeat off the FPGA meanwhile.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/setup_records.h"

constexpr int kScanPlanChannels = 204;
constexpr int kScanSlotLimit = 2 * 200 + 1;  // two words per input at most, plus one

struct ScanWords {
  uint16_t Words[4];  // A, B, C, D
};

extern ChannelSelection ScanChannels;
extern uint8_t ChannelScanClass[kScanPlanChannels];
// The module configuration words of each channel (A, B, C, D).
extern uint16_t ChannelConfigWords[kScanPlanChannels][4];
extern uint16_t ChannelScanSlot[kScanPlanChannels];  // slot counter after the channel's own word
extern uint16_t ModuleFirstChannel[10];              // 1 + first channel of each module, 0 none
extern uint16_t ScanLength;
extern uint16_t ScanSlotCounter;
extern uint16_t ScanTimeTotal;
extern uint8_t SettleRepeat;
extern std::atomic<uint8_t> ScanPlanBusy;
extern uint16_t ScanTimeUnits;  // one scan in milliseconds
// The sampling rate of one channel in Hz: 1000.0 / ScanTimeUnits (a scan
// without conversion time counts 1 ms); 1000.0 until the first plan. Read by
// the channel filters and the module readings.
extern double ScanRateHz;
extern ScanWords ScanWordCopy[kScanSlotLimit];  // what was written into each slot
// 1 while the adjustment window measures: every channel selects input 21.
extern uint8_t ModuleAdjustMode;
extern uint8_t BlinkState;
extern uint16_t BlinkCountdown;
extern uint16_t BlinkPeriod;
// The block start handed to the FPGA and the sample-memory write pointer at
// the last copy of the real-time saving.
extern uint32_t ConfiguredBlockStart;
extern uint32_t LastFpgaWritePointer;

// Conversion time of each conversion-time index 0..7, in ms.
extern const uint8_t kConversionTimeMs[8];

// Rebuilds and writes the scan plan.
void ComputeModuleScanPlan();
// One scan slot: RegSequenceSlot, B, C, A, then the strobe 0, 1, 0.
void WriteModuleConfigWords(int16_t slot, const uint16_t words[4]);
ScanWords BuildChannelConfigWords(uint8_t ch);
// 0 plain, 1 three-wire probe (extra lead conversion), 2 settling conversion.
uint8_t GetChannelScanKind(uint8_t ch);
uint8_t GetChannelScanClass(uint8_t ch);
// One scan of the valid fitted inputs, in ms.
uint16_t ComputeScanTimeUnits();
// The smallest sampling-period index whose period covers one scan.
int32_t FindSamplingPeriodIndex();
// One step of the heartbeat output, at the start of every frame-FIFO pass.
void ToggleBlinkState();
// The module adjustment off (tests).
void ResetScanPlanState();

// The FPGA set-up of a fast run or of a file recording: the run words of the
// register image and the two trigger units.
void ConfigureFpgaAcquisition(ChannelSelection channels, uint8_t logicOn);
// Trigger unit 0 (start) or 1 (stop) from a condition; its hardware flag is 1
// when the FPGA can watch the condition.
void ProgramTriggerUnit(const TriggerCondition& cond, uint8_t unit);
