// The scan plan of the acquisition modules: what the frame input, the
// sampling-index checks, the module scan, the module temperature readings
// and the adjustment use of it.
#pragma once
#include <cstdint>

// The smallest sampling-period index whose period covers one scan of the
// recorded channels.
int32_t FindSamplingPeriodIndex();
// One step of the heartbeat output, at the start of every frame-FIFO pass.
void ToggleBlinkState();

// The module scan plan of the channel settings (slots, ranges, scan time).
void ComputeModuleScanPlan();
// Writes the configuration words A, B, C (words[0..2]) into one scan
// sequence slot and latches them.
void WriteModuleConfigWords(int16_t slot, const uint16_t words[4]);

// Per module: 1 + the first channel programmed in it, 0 when none.
extern uint16_t ModuleFirstChannel[10];
// The module configuration words of each channel (A, B, C, D).
extern uint16_t ChannelConfigWords[204][4];
// The sequence slot after the channel's own word.
extern uint16_t ChannelScanSlot[204];
// The sampling rate of one channel in Hz (1000.0 / the scan time units).
extern double ScanRateHz;
// 1 while the adjustment window measures the internal references: every
// channel then selects the module's calibration input.
extern uint8_t ModuleAdjustMode;
