// Scale label widths and channel label texts.
#include "chart/scale_labels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "analysis/network_quantities.h"
#include "chart/channel_headers.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "core/channel_set.h"
#include "core/legacy_draw.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/value_format.h"
#include "recording/float_compare.h"
#include "recording/record_format.h"
#include "recording/recording_services.h"
#include "settings/channel_identity.h"

int16_t LabelColumnWidth = 0;

namespace {

// The text layer's font height (one byte; no font is ever selected, so the
// default font's rows).
constexpr uint8_t kLabelFontHeight = 16;
constexpr uint8_t kBenchModeSimulation = 2;
constexpr int kLogicNameChars = 20;

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) == 1; }
bool XyGraph() { return Shared(Setup.GraphType) == 1; }
bool NamesInLabels() { return Shared(Setup.ScaleLabelsShown) == 1 && Shared(Setup.ParameterTablesShown) == 1; }

// The result counts bands from 1, so it is compared with band + 1 and a channel holding 0 belongs
// to no band. A current layout takes precedence over the one in Setup.
uint8_t BandOf(uint8_t c) {
  const GridLayout& layout = CurrentGridLayout ? *CurrentGridLayout : Setup.GridLayout;
  return layout.ChannelGrid[c];
}

bool SameScale(uint8_t a, uint8_t b) {
  return FloatEqual(ChannelMinTable[a], ChannelMinTable[b]) && FloatEqual(ChannelMaxTable[a], ChannelMaxTable[b]);
}

}  // namespace

// A logic quantity writes nothing, so text must already hold a terminated string, as it does when
// DrawChannelLabelText has cleared it. Channels from kNetworkQuantityCount up have no parameter
// word and get their plain label.
void GetChannelLabelForRecord(char* text, uint8_t channel) {
  if (NetworkMode() && RecordViewActive == 1 && channel < kNetworkQuantityCount) {
    const uint32_t word = LiveEpaParamWords[channel];
    if (QuantityKind(word) == kQuantityKindChannel) {
      GetChannelLabel(text, QuantityChannel(word));
    } else if (QuantityKind(word) != kQuantityKindLogic) {
      BuildMeasureLabel(text, channel, 1);
    }
    return;
  }
  GetChannelLabel(text, channel);
}

void FormatChannelTagAndName(char* text, uint8_t channel) {
  char id[16] = {};
  char name[32] = {};
  GetChannelLabel(id, channel);
  GetChannelLabelTrimmed(name, channel);
  std::snprintf(text, 64, "%s:%s", id, name);
}

// The limit of 40 covers only the name and the opening bracket; the unit and closing bracket are
// appended without one, so text needs room for them as well. Channels outside the scale tables end
// in empty brackets.
void FormatChannelNameWithUnit(char* text, uint8_t channel) {
  char name[32] = {};
  GetChannelLabelTrimmed(name, channel);
  std::snprintf(text, 40, "%s [", name);
  if (channel < kScaleChannelCount) AppendPrefixAndUnit(text, channel, ChannelPrefixPower[channel]);
  std::strcat(text, "]");
}

void AddChannelLabelEntry(const char*, int16_t) {}

// In power-network analysis the names are used only in a record view. With draw other than 0 the
// text is still built, but the width returned is 0.
int16_t DrawChannelLabelText(char* text, uint8_t channel, uint8_t draw) {
  text[0] = 0;
  if (Setup.BenchMode == kBenchModeSimulation) return 0;
  const bool record_view = NetworkMode() && RecordViewActive == 1;
  if (NamesInLabels() && (!NetworkMode() || record_view)) {
    GetChannelLabelTrimmed(text, channel);
  } else {
    GetChannelLabelForRecord(text, channel);
  }
  return draw == 0 ? static_cast<int16_t>(GetTextWidth(text)) : 0;
}

// Without lanes the width is 0. The cast keeps the low 8 bits, so a width of 260 would come back
// as 4.
uint8_t MeasureLogicLaneLabels(uint8_t /*draw*/) {
  int widest = 0;
  for (int i = 0; i < LogicLaneCount; ++i) {
    char text[kLogicNameChars + 8] = {};
    if (NamesInLabels())
      GetChannelShortName(text, static_cast<uint8_t>(i));
    else
      std::snprintf(text, sizeof text, "%2d", i + 1);
    widest = std::max(widest, GetTextWidth(text));
  }
  return static_cast<uint8_t>(widest);
}

// Channels with equal scales share one value column, and each adds one font height for its name.
// Two channels on one scale whose widest value is 24 pixels give 24 + 2 * 16 = 56.
int16_t MeasureBandScaleColumns(uint8_t band, uint8_t /*draw*/) {
  // Counted channels are removed from this copy, which keeps them from opening a second column and
  // leaves Setup untouched.
  ChannelSet copy = Setup.ValidChannels.Set;
  const int divisions = 1;  // nothing sets the bands' division counts
  const FormatSwitches bare{.unit_text_off = true};
  int total = 0;
  const auto in_band = [&](uint8_t c) {
    // An XY graph ignores the bands: every valid channel except the X channel counts.
    if (XyGraph()) return c != Shared(Setup.XyChannelX);
    return BandOf(c) == band + 1;
  };
  for (int c = 0; c < kScaleChannelCount; ++c) {
    const uint8_t ch = static_cast<uint8_t>(c);
    if (!ChannelSetTest(copy, ch) || !in_band(ch)) continue;
    int column = 0;
    for (int k = 0; k <= divisions; ++k) {
      char value[kValueTextSize] = {};
      // With one division, k gives the raw values 0 and 65536, so the column fits the wider of the
      // two end labels.
      FormatRawValueCompact(value, ch, k * 65536 / divisions, bare);
      column = std::max(column, GetTextWidth(value));
    }
    total += column;
    // Starting at c itself makes the channel add its own name height and leave the set.
    for (int o = c; o < kScaleChannelCount; ++o) {
      const uint8_t other = static_cast<uint8_t>(o);
      if (!ChannelSetTest(copy, other) || !in_band(other) || !SameScale(ch, other)) continue;
      ChannelSetRemove(copy, other);
      total += kLabelFontHeight;
    }
  }
  return static_cast<int16_t>(total);
}

int16_t MeasureLegacyScaleLabels(uint8_t draw, uint8_t /*font_flag*/) {
  // The legacy screen bands are never filled (their count stays 0): only the
  // logic lanes are measured.
  int16_t result = 0;
  const bool shown = !NetworkMode() || RecordViewActive == 1;
  if (LogicBandShown != 0 && !XyGraph() && shown) result = std::max<int16_t>(result, MeasureLogicLaneLabels(draw));
  return result;
}

int16_t MeasureScaleLabelWidth(uint8_t draw, uint8_t font_flag) {
  if (NetworkMode() || Shared(Setup.ScaleLabelsShown) != 1) return MeasureLegacyScaleLabels(draw, font_flag);
  const GridLayout& layout = CurrentGridLayout ? *CurrentGridLayout : Setup.GridLayout;
  // The XY test ignores the band number, so one pass already covers all its channels.
  const int bands = XyGraph() ? 1 : layout.GridCount;
  int16_t w = 0;
  // Bands share the label column, so the widest one decides and widths are not added up.
  for (int b = 0; b < bands; ++b) w = std::max(w, MeasureBandScaleColumns(static_cast<uint8_t>(b), draw));
  if (LogicBandShown != 0 && !XyGraph()) w = std::max<int16_t>(w, MeasureLogicLaneLabels(draw));
  return w;
}
