// The legacy channel-parameter screens (see channel_parameter_screen.h).
#include "chart/channel_parameter_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "chart/channel_headers.h"
#include "chart/setup_summary.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/value_format.h"
#include "recording/value_texts.h"
#include "settings/legacy_menu.h"

// Composes the texts and row positions of two legacy screens into these two global structures; on
// the legacy layer only the text cursor moves. DrawChannelParameterScreen rebuilds the list of
// valid channels. LayoutChannelParameterBlock fixes the channel, row count and row positions of
// the block, then has ComposeChannelParameterRows write its texts. Nothing here locks the
// structures, so calls must not overlap.
ChannelParameterScreenState ParameterScreen;
ChannelParameterBlockState ParameterBlock;

namespace {

constexpr uint8_t kOptionRms = 1;
// One more than the largest 16-bit word, hence the 32-bit type.
constexpr int32_t kRawFullSpan = 65536;

// Appends to a terminated text in a buffer of kParameterTextSize bytes and cuts what does not fit:
// with 60 characters present, 3 more go in and the last byte stays for the terminator.
void Put(char* out, const char* text) { std::strncat(out, text, kParameterTextSize - 1 - std::strlen(out)); }

// The text at the legacy cursor, which draws nothing and moves past it.
void DrawAtCursor(const char* text) {
  AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + GetTextWidth(text)));
}

}  // namespace

void DrawChannelParameterScreen() {
  ChannelParameterScreenState& s = ParameterScreen;
  s.LineCount = 0;
  int16_t y = static_cast<int16_t>(kMenuPanelTop + kParameterRowHeight);
  for (int ch = 0; ch < kInputChannelCount && s.LineCount < kParameterScreenLines; ++ch) {
    if (!ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(ch))) continue;
    // Tested before a line is taken, so LineCount never includes a row that would cross the bottom
    // edge. Skipped channels leave y alone, so the rows have no gaps.
    if (y + kParameterRowHeight > static_cast<int>(ScreenHeight)) break;
    ChannelParameterLine& line = s.Lines[s.LineCount++];
    line = {};
    line.Channel = static_cast<uint8_t>(ch);
    line.Y = y;
    FormatChannelId(line.Id, line.Channel);
    FormatInputTypeText(line.Type, line.Channel);
    FormatFilterText(line.Filter, line.Channel, 1);
    LegacyText.cursor_x = static_cast<uint16_t>(MenuPanelLeft());
    // The casts give all items one type; the arrays would otherwise decay to char* beside the
    // const char* literals, and the list's type could not be deduced.
    for (const char* text : {static_cast<const char*>(line.Id), " ", static_cast<const char*>(line.Type), " ",
                             static_cast<const char*>(line.Filter)})
      DrawAtCursor(text);
    y = static_cast<int16_t>(y + kParameterRowHeight);
  }
}

// Five rows need 5 * 20 = 100 units: with a ScreenHeight of 600, a top of 500 gives 5 rows and 501
// gives 3.
uint8_t ChannelParameterRowCount(int16_t top) {
  return static_cast<int>(ScreenHeight) - top >= kParameterBlockRows * kParameterRowHeight ? kParameterBlockRows : 3;
}

void FormatParameterTypeText(char* out, uint8_t n) {
  out[0] = 0;
  if (n >= kInputChannelCount) return;
  const uint8_t type = Setup.ChannelType[n];
  const bool rms = GetChannelOptionByte(n) == kOptionRms;
  Put(out, GetLangText(InputTypeLangText(type)));
  // The voltage's text ends in a blank of its own.
  const size_t end = std::strlen(out);
  // Dropped so that the suffixes below, which bring their own blank, are not set off by two.
  if (end > 0 && out[end - 1] == ' ') out[end - 1] = 0;
  if ((type == kInputVoltage || type == kInputCurrent) && rms) {
    Put(out, " rms");
  } else if (type == kInputThermocouple) {
    // The stored type is held to index 9, and the wiring below to index 2, so that a larger setup
    // value cannot read past the choices.
    const char letter[3] = {' ', kThermocoupleTypeLetters[std::min<size_t>(Setup.ChannelThermoType[n], 9)], 0};
    Put(out, letter);
  } else if (type == kInputPt100 || type == kInputPt1000) {
    Put(out, " ");
    Put(out, GetLangTextItem(TxtWiringChoices, std::min<uint8_t>(Setup.ChannelRtdWiring[n], 2)));
  }
}

// Works from the Channel and RowCount already in ParameterBlock, so LayoutChannelParameterBlock
// must have set them.
void ComposeChannelParameterRows() {
  ChannelParameterBlockState& b = ParameterBlock;
  const uint8_t n = b.Channel;
  for (auto& row : b.Rows) row[0] = 0;
  const int id = FormatChannelId(b.Rows[0], n);
  // The blank replaces the id's terminator and the name follows it: for "A1", id is 2, the blank
  // goes to index 2 and the name starts at 3, bringing a new terminator.
  b.Rows[0][id] = ' ';
  GetChannelLabelTrimmed(b.Rows[0] + id + 1, n);
  FormatParameterTypeText(b.Rows[1], n);
  FormatFilterText(b.Rows[2], n, 1);
  // With three rows, the two range rows stay empty.
  if (b.RowCount == kParameterBlockRows) {
    char value[kValueTextSize] = {};
    Put(b.Rows[3], GetLangText(TxtPositionMin));
    FormatChannelValue(value, n, 0);
    Put(b.Rows[3], value);
    Put(b.Rows[4], GetLangText(TxtPositionMax));
    FormatChannelValue(value, n, kRawFullSpan);
    Put(b.Rows[4], value);
  }
  for (int r = 0; r < b.RowCount; ++r) {
    LegacyText.cursor_x = static_cast<uint16_t>(MenuPanelLeft());
    DrawAtCursor(b.Rows[r]);
  }
}

void LayoutChannelParameterBlock(uint8_t channel, int16_t top) {
  ChannelParameterBlockState& b = ParameterBlock;
  b = {};
  b.Channel = channel;
  b.RowCount = ChannelParameterRowCount(top);
  for (int r = 0; r < b.RowCount; ++r) b.RowY[r] = static_cast<int16_t>(top + r * kParameterRowHeight);
  ComposeChannelParameterRows();
}

void ResetChannelParameterScreens() {
  ParameterScreen = {};
  ParameterBlock = {};
}
