/*
 * Builds the unit text, scale prefix and display bound of a channel from the setup block.
 * FormatChannelUnit also reports through NumPadExchange whether a user unit was empty, so calling
 * it changes state the keypad reads.
 */
#include "ui/shell/value_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/shell_texts.h"
#include "core/value_format.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

// The user unit of the channel, trailing spaces removed; an empty one tells
// the keypad the channel has no unit.
void UserUnit(uint16_t channel, char* out, size_t size) {
  char unit[sizeof Setup.ChannelUserUnits[0]] = {};
  // Copies one byte less than the buffer, so the zero in the last byte always ends the text.
  std::memcpy(unit, Setup.ChannelUserUnits[channel], sizeof unit - 1);
  TrimTrailingSpaces(unit);
  if (unit[0] == '\0') {
    NumPadExchange.unitGiven = 1;
    NumPadExchange.unitText[0] = '\0';
  }
  std::snprintf(out, size, "%s", unit);
}

}  // namespace

void FormatChannelUnit(uint16_t channel, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  // One flag for each value a source byte can hold, so seen[source] stays in range.
  bool seen[256] = {};
  for (;;) {
    NumPadExchange.unitGiven = 0;
    if (channel >= kLabelledChannelCount) return;
    if (channel < kInputChannelCount) {
      if (Setup.ChannelFunction[channel] == 0) {
        char unit[16] = {};
        WriteTypeUnit(uint8_t(channel), unit, -1);
        std::snprintf(out, size, "%s", unit);
      } else {
        UserUnit(channel, out, size);
      }
      return;
    }
    const int slot = channel - kFunctionChannelFirst;
    seen[channel] = true;
    if (Setup.FunctionChannelOn[slot] == 1 && Setup.FunctionUnitMode[slot] == 1) {
      std::snprintf(out, size, "Hz");
      return;
    }
    const uint8_t source = Setup.FunctionSourceA[slot];
    // A channel that is its own source is already marked here, so it falls through to its user
    // unit instead of looping forever.
    if (Setup.FunctionChannelOn[slot] == 1 && Setup.FunctionUnitMode[slot] != 1 && !seen[source]) {
      channel = source;  // the source's unit, followed again
      continue;
    }
    UserUnit(channel, out, size);
    return;
  }
}

double ChannelMaxAbsBound(uint16_t channel) {
  if (channel >= std::size(Setup.ChannelDisplaySpan)) return 0;
  const float c = Setup.ChannelDisplayLevel[channel];
  const float s = Setup.ChannelDisplaySpan[channel];
  // Level 2 with span 10 gives ends -3 and 7, so the result is 7.
  const float low = std::fabs(c - s / 2.0f), high = std::fabs(c + s / 2.0f);
  return double(low > high ? low : high);
}

void FormatValueByFormat(uint16_t channel, double value, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  // Channels without a stored notation take 1, which leaves the text empty.
  const uint8_t notation = channel < kScaleChannelCount ? ChannelFormatMode[channel] : 1;
  if (notation == 0) {
    FormatEngineering(value, "", out, size);
  } else if (notation == 2) {
    const int e = GetEngineeringExponent(value);
    if (e > 0)
      std::snprintf(out, size, "E + %d", e);
    else if (e < 0)
      std::snprintf(out, size, "E%d", e);
  }
}
