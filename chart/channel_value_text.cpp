// A channel's current reading as text.
#include "chart/channel_value_text.h"

#include "acquisition/frame_input.h"
#include "core/value_format.h"

void FormatChannelCounterValue(char* text, uint8_t channel, uint32_t with_unit, uint32_t with_marks) {
  const int32_t raw = channel < 244 ? RawChannelWords[channel] : 0;
  FormatCounterValue(text, channel, raw, with_unit, with_marks);
}
