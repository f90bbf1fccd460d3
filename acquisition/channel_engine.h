// What the acquisition control uses of the channel engine (conversion,
// scales, filters, special inputs, trace parameters) until its own headers
// land; the channel engine takes these names over (same declarations) and
// deletes channel_engine_seam.cpp.
#pragma once
#include <cstdint>

// Hardware range of each input (set by the channel scale computation) and
// the resistance range of the resistance and probe inputs (0 or 1 = tenfold).
extern uint8_t ChannelRangeIndex[204];
extern uint8_t ChannelResistanceRange[204];
// Display range of each channel for the traces, and the viewed record's word
// scale of each input.
extern float TraceMinTable[244];
extern float TraceMaxTable[244];
extern float RecordWordGain[204];
extern float RecordWordOffset[204];
void RecomputeChannelSlot(uint8_t slot);
// The live word scale of the inputs into RecordWordGain/Offset.
void SnapshotChannelCalibration();
// A displayed value of a channel as its raw channel word.
uint16_t ValueToRawWord(uint8_t channel, float displayed);
// The conversion state of a three-wire probe input starts afresh.
void ResetChannelConversionState(uint8_t channel);
// Low-pass filter control byte of each input: 0 off, bit 7 = start afresh.
extern uint8_t ChannelFilterControl[204];
// Counter inputs: updates to skip after a reset.
extern uint8_t CounterSettle[4];
void InitCounterChannels();
// The run start time into CurrentBlock.
void CopyRunParameters();
