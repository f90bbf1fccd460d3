#include "ui/meter/meter_cells.h"

#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/value_format.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"

namespace {

// The layout's value colour: the text brush of a place without a channel.
constexpr uint32_t kNeutralTextColour = 0xFFE2E2E2;

void CutTo(char* text, size_t chars) {
  if (std::strlen(text) > chars) text[chars] = '\0';
}

}  // namespace

bool IsMeterChannelAcquired(const ChannelSelection& selection, int32_t channel) {
  return channel >= 0 && channel < kMeterChannelCount && ChannelSetHas(selection, uint8_t(channel));
}

bool IsBlankedFunctionPlace(const ChannelSelection& selection, int32_t group_id, int place, int first_function_place) {
  return selection.FunctionChannelsOn == 0 && group_id > 2 && place >= first_function_place;
}

void FormatMeterValueTexts(uint8_t channel, bool acquired, char* value, char* unit) {
  if (!acquired) {
    std::snprintf(value, kValueTextSize, "= Off");
    std::snprintf(unit, kValueTextSize, "-");
    return;
  }
  // The value first, then the unit with the same display exponent.
  FormatChannelCounterValue(value, channel, 0, 1);
  CutTo(value, kMeterTextChars);
  unit[0] = '\0';
  AppendPrefixAndUnit(unit, channel, ChannelPrefixPower[channel]);
  CutTo(unit, kMeterTextChars);
}

plat::xaml::SolidColorBrush* MeterNeutralBrush() {
  static const auto brush = plat::xaml::SolidColorBrush::Create(plat::xaml::Color(kNeutralTextColour));
  return brush.get();
}

plat::xaml::SolidColorBrush* MeterChannelBrush(int32_t channel) {
  // The value texts stand on black: a dark channel colour is lightened.
  return channel >= 0 && channel < kChannelBrushCount && ChannelBrushes[channel]
             ? TextBrushFor(ChannelBrushes[channel].get())
             : MeterNeutralBrush();
}
