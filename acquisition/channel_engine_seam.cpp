// Stand-in for the channel engine's names the acquisition control uses.
#include "acquisition/block_descriptor.h"
#include "acquisition/channel_engine.h"
#include "acquisition/recorder_state.h"
#include "core/call_trace.h"

// Holds channel tables and simple versions of the channel functions. Most functions only report
// their name, and where they have one their slot or channel, to NoteSeamCall and change no table;
// ValueToRawWord returns a clipped number, and CopyRunParameters fills the start time of
// CurrentBlock from RunStartTime.
uint8_t ChannelRangeIndex[204];
uint8_t ChannelResistanceRange[204];
float TraceMinTable[244];
float TraceMaxTable[244];
float RecordWordGain[204];
float RecordWordOffset[204];
uint8_t ChannelFilterControl[204];
uint8_t CounterSettle[4];

void RecomputeChannelSlot(uint8_t slot) { NoteSeamCall("RecomputeChannelSlot", slot); }
void SnapshotChannelCalibration() { NoteSeamCall("SnapshotChannelCalibration"); }
uint16_t ValueToRawWord(uint8_t /*channel*/, float displayed) {
  // The channel's scale plays no part: 12.9 becomes 12, -3 becomes 0 and 70000 becomes 65535.
  return displayed <= 0.0f ? 0 : displayed >= 65535.0f ? 65535 : static_cast<uint16_t>(displayed);
}
void ResetChannelConversionState(uint8_t channel) { NoteSeamCall("ResetChannelConversionState", channel); }
void InitCounterChannels() { NoteSeamCall("InitCounterChannels"); }
void CopyRunParameters() {
  CurrentBlock.BlockStartTime[0] = static_cast<uint8_t>(RunStartTime.ClockSecond);
  CurrentBlock.BlockStartTime[1] = static_cast<uint8_t>(RunStartTime.ClockMinute);
  CurrentBlock.BlockStartTime[2] = static_cast<uint8_t>(RunStartTime.ClockHour);
  CurrentBlock.BlockStartTime[3] = static_cast<uint8_t>(RunStartTime.ClockDay);
  CurrentBlock.BlockStartTime[4] = static_cast<uint8_t>(RunStartTime.ClockMonth);
  // The year is stored less 100, so 124 becomes 24 and fits the byte.
  CurrentBlock.BlockStartTime[5] = static_cast<uint8_t>(RunStartTime.ClockYear - 100);
  CurrentBlock.BlockStartMilliseconds = RunStartTime.ClockMilliseconds;
}
