// The trace parameters of a run.
#include "acquisition/trace_parameters.h"

#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/input_types.h"
#include "acquisition/recorder_state.h"
#include "acquisition/sample_periods.h"
#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/legacy_draw.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "recording/record_header.h"

// Percentages for red, green and blue in that order; SetColourFromPercent clamps them in place, so
// a caller sees the corrected values afterwards.
uint8_t ColourEditPercent[3];
uint32_t* ColourEditTarget = nullptr;

namespace {
// Replaces count bits of word starting at bit first and keeps the others. With first 11, count 3
// and value 5 the mask is 0x3800 and the bits put in are 0x2800; bits of value beyond the field
// are cut off.
uint16_t WithBits(uint16_t word, int first, int count, unsigned value) {
  const uint16_t mask = static_cast<uint16_t>(((1u << count) - 1) << first);
  return static_cast<uint16_t>((word & ~mask) | ((value << first) & mask));
}

void FillNetworkAnalysisBlock(uint8_t n) {
  NetworkAnalysisBlock& nb = NetworkBlock;
  for (uint8_t i = 0; i < n; ++i) {
    const float lo = QuantityRangeLow[i], hi = QuantityRangeHigh[i];
    NetworkQuantityEntry& e = nb.Quantities[i];
    e.ParamWord = LiveEpaParamWords[i];
    e.Scale = QuantityScales[i];
    // The setup limits are ten-thousandths of the quantity's range: for lo -100, hi 100 and a
    // minimum of 2500 this gives 200 * 2500 / 10000 - 100 = -50.
    e.RangeLow = (hi - lo) * Setup.EpaParamMin[i] / 10000.0f + lo;
    e.RangeHigh = (hi - lo) * Setup.EpaParamMax[i] / 10000.0f + lo;
    std::memcpy(e.Name, MeasureLabels[i], sizeof e.Name);
    std::memcpy(e.Unit, QuantityUnitTexts[i], sizeof e.Unit);
  }
  nb.NetworkType = Shared(Setup.NetworkSettings.NetworkType);
  nb.NetworkByte2 = Setup.NetworkSettings.DeltaFlag;
  nb.QuantityCount = n;
  nb.NetworkByte5 = Setup.NetworkVoltageUnit[0];
  nb.NetworkByte6 = Setup.NetworkCurrentUnit[0];
  nb.NetworkValue8 = LimitToWord(Setup.NetworkNominalVoltage[0]);
  nb.NetworkValue10 = LimitToWord(Setup.NetworkNominalCurrent[0]);
  std::memset(&nb.InputChannels, 0, sizeof nb.InputChannels);
  for (uint8_t i = 0; i < n; ++i) {
    const uint32_t w = LiveEpaParamWords[i];
    if (QuantityKind(w) == kQuantityKindChannel) ChannelSetAdd(nb.InputChannels.Set, QuantityChannel(w));
  }
  // This set holds positions in the quantity list, not input channel numbers as InputChannels
  // does. Clearing the whole selection also clears LogicChannelsOn, so SetupTraceParameters sets
  // that flag only after this function has run.
  ChannelSelection& channels = CurrentBlock.BlockChannels;
  std::memset(&channels, 0, sizeof channels);
  for (uint8_t i = 0; i < n; ++i)
    if (QuantityKind(LiveEpaParamWords[i]) != kQuantityKindLogic) ChannelSetAdd(channels.Set, i);
}
}  // namespace

// The type decides which fields are replaced; bits outside them keep their value from the word
// passed in. From word 0, type 3 with thermocouple type 1, cold junction 2 and unit 1 gives
// 0x5103.
uint16_t BuildBlockChannelWord(uint8_t c, uint16_t word) {
  const uint8_t t = Setup.ChannelType[c];
  word = WithBits(word, 0, 3, t & 7u);
  switch (t) {
    case 0:
    case 1: word = WithBits(word, 11, 3, Setup.ChannelOption[c] & 7u); break;
    case 2:
    case 7:
      word = WithBits(word, 8, 3, Setup.ChannelRtdWiring[c] & 7u);
      word = WithBits(word, 14, 2, Setup.ChannelTempUnit[c] & 3u);
      break;
    case 3:
      word = WithBits(word, 8, 3, Setup.ChannelThermoType[c] & 7u);
      word = WithBits(word, 11, 3, Setup.ChannelColdJunction[c] & 7u);
      word = WithBits(word, 14, 2, Setup.ChannelTempUnit[c] & 3u);
      break;
    default: break;
  }
  return word;
}

void SetupTraceParameters() {
  BlockDescriptor& b = CurrentBlock;
  const bool network = Shared(Setup.NetworkAnalysisMode) == 1;
  const uint8_t n = AnalysisParamCount <= kAnalysisQuantityCount ? AnalysisParamCount : kAnalysisQuantityCount;
  if (network) FillNetworkAnalysisBlock(n);
  uint16_t word = 0;
  for (int c = 0; c < kScaleInputCount; ++c) {
    // The word is handed on from one channel to the next, so the order of the channels affects
    // bits that a channel's type does not write.
    word = BuildBlockChannelWord(static_cast<uint8_t>(c), word);
    b.BlockChannelWords[c] = word;
    b.BlockWordOffsets[c] = ChannelWordOffset[c];
    b.BlockWordGains[c] = ChannelWordGain[c];
    b.BlockDisplaySpans[c] = Setup.ChannelDisplaySpan[c];
    b.BlockDisplayLevels[c] = Setup.ChannelDisplayLevel[c];
    b.BlockScreenPositions[c] = Setup.ChannelScreenPosition[c];
    TraceMinTable[c] = ChannelMinTable[c];
    TraceMaxTable[c] = ChannelMaxTable[c];
  }
  if (network) {
    // The test of n comes first because n - 1 would index before the array when there are no
    // quantities.
    b.BlockChannels.LogicChannelsOn = n > 0 && QuantityKind(LiveEpaParamWords[n - 1]) == kQuantityKindLogic ? 1 : 0;
    GetSystemClockTime(&RunStartTime);
  } else {
    b.BlockSamplePeriod = Shared(Setup.MemorySpeedExt) == 1 ? 0.0f : GetSamplePeriod(SamplingIndex);
    b.BlockChannels = Setup.ValidChannels;
  }
  b.BlockTriggerPosition = 0;
  // Must follow the clock reading above, since it converts RunStartTime; outside network analysis
  // the time already held there is used.
  CopyRunParameters();
}

void CopyRunParameters() {
  CurrentBlock.BlockStartMilliseconds = StoreStartTimeBytes(RunStartTime, CurrentBlock.BlockStartTime);
}

void SetColourFromPercent() {
  uint8_t* pct = ColourEditPercent;
  for (int i = 0; i < 3; ++i) {
    // Values above 200 become 0 and 101 to 200 become 100. The order matters: with the tests
    // swapped, 255 would end as 100 instead of 0.
    if (pct[i] > 200) pct[i] = 0;
    if (pct[i] > 100) pct[i] = 100;
  }
  if (!ColourEditTarget) return;
  // Scales 0..100 to 0..255, rounding down: 50 gives 127. The product is formed as int, so 100 *
  // 255 does not overflow a byte.
  SetColourRed(*ColourEditTarget, static_cast<uint8_t>(pct[0] * 255 / 100));
  SetColourGreen(*ColourEditTarget, static_cast<uint8_t>(pct[1] * 255 / 100));
  SetColourBlue(*ColourEditTarget, static_cast<uint8_t>(pct[2] * 255 / 100));
}

void RecomputeChannelValidity() {}
