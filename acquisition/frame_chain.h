// What the frame input hands every frame to: the conversion of a channel's
// measured word into its channel word, the simulated frame of simulation
// mode, and the per-frame processing chain.
//
// The frame input (acquisition/frame_input.h) calls, per frame read from the
// FIFO: ConvertFrameChannelValue (a lead measurement) or ConvertChannelByType
// (a measured value, after MeasuredWords[channel] was stored), then
// OnMainTimerTick once LogicInputWord and SpecialInputWords hold the frame's
// words. In simulation mode it calls GenerateSimulatedSignals then
// OnMainTimerTick, five times per tick. All of it runs on the tick thread:
// no allocation, no lock, no wait.
#pragma once
#include <cstdint>

// MeasuredWords[channel] into RawChannelWords[channel], by the channel's type.
void ConvertChannelByType(uint8_t channel);
// The second (lead) measurement of a three-wire probe channel.
void ConvertFrameChannelValue(uint8_t channel, uint16_t word);
// One simulated frame: MeasuredWords of the fitted inputs, the logic word, and
// their conversion.
void GenerateSimulatedSignals();

// The per-frame chain; every fifth frame it runs the 5 ms step, which starts
// the pending tone sequence (StartToneSequence) and wakes the background
// thread every 20 ms.
void OnMainTimerTick();
// Frames that ran the chain (+1 per frame).
extern uint64_t FrameCount;
// 5 ms steps run (+1 per step).
extern uint32_t Tick5msCount;
