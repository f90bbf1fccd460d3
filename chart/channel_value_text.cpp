// A channel's current reading as text.
#include "chart/channel_value_text.h"

#include "acquisition/value_arrays.h"
#include "core/value_format.h"

void FormatChannelCounterValue(char* text, uint8_t channel, uint32_t with_unit, uint32_t with_marks) {
  // The display word, not the raw word: the tick writes it every 5 ms from
  // the raw word through the channel's scale (function channels computed).
  const int32_t word = channel < kDisplayWordCount ? ReadChannelDisplayWord(channel) : 0;
  FormatCounterValue(text, channel, word, with_unit, with_marks);
}
