// What the frame input hands every frame to: the conversion of a channel's
// measured word into its channel word, the simulated frame of simulation
// mode, and the per-frame processing chain with its 5 ms step.
//
// The frame input (acquisition/frame_input.h) calls, per frame read from the
// FIFO: ConvertFrameChannelValue (a lead measurement) or ConvertChannelByType
// (a measured value, after MeasuredWords[channel] was stored), then
// OnMainTimerTick once LogicInputWord and SpecialInputWords hold the frame's
// words. In simulation mode it calls GenerateSimulatedSignals then
// OnMainTimerTick, five times per tick. All of it runs on the tick thread:
// no allocation, no lock, no wait. Without frames nothing here advances.
#pragma once
#include <atomic>
#include <cstdint>

// MeasuredWords[channel] into RawChannelWords[channel], by the channel's type.
void ConvertChannelByType(uint8_t channel);
// The second (lead) measurement of a three-wire probe channel.
void ConvertFrameChannelValue(uint8_t channel, uint16_t word);
// One simulated frame: MeasuredWords of the fitted inputs, the logic word, and
// their conversion.
void GenerateSimulatedSignals();

// The per-frame chain: the acquisition steps, the special inputs, real-time
// saving, the trace extremes, the three value arrays; every fifth frame the
// 5 ms step.
void OnMainTimerTick();
// The 5 ms step: tone start, countdowns, display words and function channels,
// conditions, alarms, usage seconds, trace history, the background wake-up
// every 20 ms and the periodic requests, trigger events, the seconds counter.
void OnAcquisitionTick5ms();

// ---- counters and countdowns (tick thread writes them) ----
extern uint64_t FrameCount;                         // +1 per frame
extern uint32_t DisplayFrameCounter;                // +1 per frame (the display side)
extern uint32_t Tick5msCount;                       // +1 per 5 ms step
extern std::atomic<uint8_t> ValueRefreshCountdown;  // -1 per step while non-zero (the trace page sets 50)
// (ModuleReadingTicks of the module readings, acquisition/module_bus.h, also
// counts down here.)
extern std::atomic<uint16_t> SetupReceiveCountdown;  // -1 per step while non-zero (a remote setup upload)
extern std::atomic<uint16_t> RecordFileTicks;        // -1 per step while non-zero (record file creation)
extern std::atomic<uint32_t> FileProgressTicks;      // -1 per step while non-zero (file progress texts)
extern uint16_t UsageTickCount;                      // +1 per step, 0 after reaching 200 (once a second)
extern uint8_t RequestTickCount;                     // +1 per step, wraps at 256
// 1 while the export of shown data reads the chart: the display words stay.
extern std::atomic<uint8_t> DisplayWordsFrozen;

constexpr int kFramesPer5ms = 5;
constexpr uint16_t kUsageTicksPerSecond = 200;

// The display words follow the frames again (tests).
void ResetFrameChainState();
