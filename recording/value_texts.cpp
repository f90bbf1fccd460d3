#include "recording/value_texts.h"

#include <cmath>
#include <cstring>

#include "acquisition/channel_values.h"
#include "acquisition/tick.h"
#include "analysis/network_quantities.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "settings/settings_services.h"

namespace {

constexpr uint8_t kLogicTrace = 244;
constexpr uint8_t kChannelMenuScreen = 4;

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) == 1; }

// The kind of trace n in power-network analysis; an index past the quantities
// names no trace.
uint32_t TraceKind(uint8_t n) {
  return n < kNetworkQuantityCount ? QuantityKind(LiveEpaParamWords[n]) : kQuantityKindLogic;
}

// The quantity's unit range and its display window, in ten-thousandths of it.
struct QuantityWindow {
  float lower, upper, minimum, maximum;
  float bottom() const { return lower + (upper - lower) * minimum / 10000.0f; }
  float top() const { return lower + (upper - lower) * maximum / 10000.0f; }
};
QuantityWindow WindowOf(uint8_t n) {
  return {QuantityRangeLow[n], QuantityRangeHigh[n], Setup.EpaParamMin[n], Setup.EpaParamMax[n]};
}

void AppendQuantityUnit(char* text, uint8_t n) {
  char unit[7] = {};
  std::memcpy(unit, QuantityUnitTexts[n], 6);
  std::strcat(text, " ");
  std::strcat(text, unit);
}

}  // namespace

void FormatChannelRawText(uint8_t n, char* text) {
  text[0] = 0;
  if (n == kLogicTrace)
    FormatHexValue(text, kLogicTrace, static_cast<uint16_t>(LogicInputWord & 0xFFF));
  else if (n < kLogicTrace)
    FormatRawValue(text, n, RawChannelWords[n]);
}

void FormatValueBySource(char* text, uint8_t n, uint16_t raw, uint8_t record_source) {
  text[0] = 0;
  if (n >= kRecordChannelCount) return;
  int32_t v = raw;
  if (n < kRecordInputChannelCount)
    v = record_source != 0 ? RawToDisplayWordWithSource(n, raw, 1) : RawToDisplayWord(n, raw);
  FormatCounterValue(text, n, v, 1, 1);
}

void FormatChannelValue(char* text, uint8_t n, int32_t raw) {
  text[0] = 0;
  if (!NetworkMode()) {
    if (n < kRecordChannelCount) FormatRawValue(text, n, raw);
    return;
  }
  const uint32_t kind = TraceKind(n);
  if (kind == kQuantityKindLogic) return;
  if (kind == kQuantityKindChannel) {
    FormatRawValue(text, QuantityChannel(LiveEpaParamWords[n]), raw);
    return;
  }
  const QuantityWindow w = WindowOf(n);
  const float value = (w.top() - w.bottom()) * static_cast<float>(raw) / 65536.0f + w.bottom();
  FormatMeasureValue(text, n, value, 0);
  AppendQuantityUnit(text, n);
}

void FormatChannelValueDelta(char* text, uint8_t n, int32_t delta) {
  text[0] = 0;
  if (!NetworkMode() || LegacyScreenId == kChannelMenuScreen) {
    if (n < kRecordChannelCount) FormatRawDelta(text, n, delta);
    return;
  }
  if (n >= kNetworkQuantityCount) return;
  if (TraceKind(n) == kQuantityKindChannel) {
    FormatRawDelta(text, QuantityChannel(LiveEpaParamWords[n]), delta);
    return;
  }
  const QuantityWindow w = WindowOf(n);
  const float value = static_cast<float>(delta) * (w.maximum - w.minimum) / 65536.0f / 10000.0f * (w.upper - w.lower);
  FormatMeasureValueAndUnit(text, n, value, 0);
}

void FormatQuantitySampleValue(char* text, uint8_t n, int32_t raw) {
  text[0] = 0;
  if (n >= kNetworkQuantityCount) return;
  FormatMeasureValueAndUnit(text, n, static_cast<float>(static_cast<int16_t>(raw)) * NetworkBlock.Quantities[n].Scale,
                            0);
}

void FormatChannelRawDifference(char* text, uint8_t n, uint16_t raw_a, uint16_t raw_b, uint8_t record_source) {
  text[0] = 0;
  uint8_t channel = n;
  if (NetworkMode() && n < kNetworkQuantityCount) {
    const uint32_t kind = TraceKind(n);
    if (kind != kQuantityKindChannel && kind != kQuantityKindLogic) {
      const float value =
          std::fabs(static_cast<float>(static_cast<int32_t>(raw_b) - raw_a) * NetworkBlock.Quantities[n].Scale);
      FormatMeasureValueAndUnit(text, n, value, 0);
      return;
    }
    if (kind == kQuantityKindChannel) channel = QuantityChannel(LiveEpaParamWords[n]);
  }
  if (channel >= kRecordChannelCount) return;
  const int32_t a = RawToDisplayWordWithSource(channel, raw_a, record_source);
  const int32_t b = RawToDisplayWordWithSource(channel, raw_b, record_source);
  FormatRawDelta(text, channel, std::abs(b - a));
}
