/*
 * Builds the channel line by appending to the caller's buffer, cutting what does not fit. The
 * buffer must hold a terminated string on entry, since the labels go after whatever it already
 * contains.
 */
#include "ui/trace/recorded_channels_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"

namespace {
constexpr uint8_t kRecordedInputCount = 204;  // A1..J20, K1..K4; the function channels follow

// Appends src, cut so that the text keeps its NUL within size bytes.
void AppendCut(char* text, size_t size, const char* src) {
  const size_t used = std::strlen(text);
  if (used + 1 >= size) return;
  // With size 10 and 7 characters used, room is 2: two more characters, then the NUL in the last
  // byte.
  const size_t room = size - 1 - used;
  const size_t n = std::min(room, std::strlen(src));
  std::memcpy(text + used, src, n);
  text[used + n] = '\0';
}
}  // namespace

void FormatRecordedChannelsText(char* text, size_t size) {
  if (!text || size == 0) return;
  const ChannelSelection valid = Setup.ValidChannels;
  const uint8_t last = valid.FunctionChannelsOn == 1 ? kLabelledChannelCount : kRecordedInputCount;
  for (unsigned c = 0; c < last; ++c) {
    if (!ChannelSetTest(valid.Set, uint8_t(c))) continue;
    AppendCut(text, size, ChannelLabels[c]);
    AppendCut(text, size, " ");
  }
  if (valid.LogicChannelsOn == 1) {
    // A copy, because snprintf must not read from the buffer it writes.
    const std::string list = text;
    const unsigned n = valid.LogicChannelCount;
    std::snprintf(text, size, "%s, %u %s", list.c_str(), n,
                  GetLangText(n <= 1 ? TxtLogicChannelOne : TxtLogicChannelMany));
  }
}
