// The channel-text helpers of the chart (see channel_headers.h).
#include "chart/channel_headers.h"

#include <cstring>

#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "settings/channel_identity.h"

namespace {
constexpr size_t kShortNameLength = sizeof Setup.LogicChannelNames[0];  // 20
constexpr int kShortNames = sizeof Setup.LogicChannelNames / kShortNameLength;

// Every trailing blank goes: a name of blanks only is empty.
char* TrimBlanks(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  return text;
}
}  // namespace

char* GetChannelShortName(char* dst, uint8_t channel) {
  dst[0] = '\0';
  if (channel < kShortNames) {
    std::memcpy(dst, Setup.LogicChannelNames[channel], kShortNameLength);
    dst[kShortNameLength] = '\0';
  }
  return TrimBlanks(dst);
}

char* GetChannelLabelTrimmed(char* dst, uint8_t channel) {
  GetChannelName(dst, channel);
  return TrimBlanks(dst);
}

void DrawTextFitted(char* text, int16_t x) {
  const int room = x - static_cast<int>(LegacyText.cursor_x);
  TruncateToWidth(text, static_cast<int16_t>(room > 0 ? room : 0));
  // The characters go to the legacy layer, which draws nothing; a blank
  // only moves the cursor, by a digit's width.
  const int digit = GetTextWidth("0");
  for (const char* c = text; *c != '\0'; ++c)
    if (*c == ' ') AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + digit));
  AdvanceTextCursor(x);
}

void DrawBoldText(const char* text) {
  if (text == nullptr || text[0] == '\0') return;
  // Bold, the text at the cursor, normal again: the legacy layer keeps no
  // font and draws nothing, so nothing lasts of it.
}

void EmptyMarkerHook() {}
