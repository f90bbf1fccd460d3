// The legacy channel-values screen (see channel_values_screen.h).
#include "chart/channel_values_screen.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "acquisition/frame_input.h"
#include "acquisition/run_display.h"
#include "acquisition/value_arrays.h"
#include "chart/channel_headers.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/legacy_draw.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "platform/os/process.h"
#include "recording/replay_cursors.h"
#include "recording/value_texts.h"
#include "settings/legacy_menu.h"
#include "ui/shell/app_shell.h"

// Works out which channels the screen shows, lays their cells out below the header band and stores
// each cell's texts, colour and position in ValuesScreen. DrawChannelValuesScreen runs the layout
// first and then the cells, because a cell takes its channel and place from the layout.
// ShownChannels feeds both header height and cells, so the two agree on count and order. The
// shared LegacyText cursor carries the horizontal position from one text to the next.
ChannelValuesScreenState ValuesScreen;

namespace {

constexpr int kLogicBits = 16;

bool NetworkAnalysis() { return Shared(Setup.NetworkAnalysisMode) != 0; }

// The channels the cells show, in cell order.
int ShownChannels(uint8_t* channels) {
  // The caller's array needs kValueCellCount entries. Analysis entries are capped at 244 and get
  // no logic cell; otherwise the logic cell follows the valid channels as the last one.
  int n = 0;
  if (NetworkAnalysis()) {
    const int count = std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), kValueCellLogic);
    for (int i = 0; i < count; ++i) channels[n++] = static_cast<uint8_t>(i);
    return n;
  }
  for (int ch = 0; ch < kLabelledChannelCount; ++ch)
    if (ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(ch))) channels[n++] = static_cast<uint8_t>(ch);
  if (Shared(Setup.ValidChannels.LogicChannelsOn) == 1) channels[n++] = kValueCellLogic;
  return n;
}

// Draws a text at the legacy cursor (which draws nothing) and moves the
// cursor past it.
void DrawAtCursor(const char* text) {
  AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + GetTextWidth(text)));
}

// The sixteen logic bits, input 1 first, in groups of four.
void FormatLogicBits(char* out, uint16_t word) {
  // Bit 0 comes first, so 0x0005 reads "1010 0000 0000 0000".
  int n = 0;
  for (int i = 0; i < kLogicBits; ++i) {
    if (i != 0 && i % 4 == 0) out[n++] = ' ';
    out[n++] = (word >> i) & 1u ? '1' : '0';
  }
  out[n] = 0;
}

}  // namespace

int16_t ComputeValuesHeaderHeight() {
  uint8_t channels[kValueCellCount];
  const int n = ShownChannels(channels);
  // Rounds up to whole rows: 9 channels need 3 rows, and the extra row makes the height 4 x 20 =
  // 80. With no channels the height is still 20.
  const int rows = n / kValuesHeaderPerRow + (n % kValuesHeaderPerRow != 0 ? 1 : 0);
  ValuesScreen.HeaderRows = static_cast<uint8_t>(rows);
  ValuesScreen.HeaderHeight = static_cast<int16_t>((rows + 1) * kValuesCharHeight);
  return ValuesScreen.HeaderHeight;
}

void LayoutChannelValuesScreen() {
  ChannelValuesScreenState& s = ValuesScreen;
  uint8_t channels[kValueCellCount];
  const int n = ShownChannels(channels);
  s.CellCount = static_cast<uint8_t>(n);
  s.SmallDigits = n >= kValueCellsSmallDigits ? 1 : 0;
  s.Columns = n > kValueCellsOneColumn ? 2 : 1;
  // The first column takes the odd cell: 7 cells give 4 rows, with 4 cells on the left and 3 on
  // the right.
  s.Rows = static_cast<uint8_t>(s.Columns == 1 ? n : (n + 1) / 2);
  s.Top = static_cast<int16_t>(kMenuPanelTop + ComputeValuesHeaderHeight());
  // A header taller than the screen leaves zero height instead of a negative one.
  const int available = std::max<int>(static_cast<int>(ScreenHeight) - s.Top, 0);
  s.CellHeight = static_cast<int16_t>(s.Rows != 0 ? available / s.Rows : 0);
  const int left = MenuPanelLeft(), width = std::max<int>(MenuColumn() - left, 0);
  s.CellWidth = static_cast<int16_t>(width / s.Columns);
  for (int i = 0; i < n; ++i) {
    ChannelValueCell& c = s.Cells[i];
    // Clears texts left from an earlier layout; they stay empty until the cell is drawn.
    c = {};
    c.Channel = channels[i];
    // Down the first column, then the second.
    const int column = s.Rows != 0 ? i / s.Rows : 0, row = s.Rows != 0 ? i % s.Rows : 0;
    // With 4 rows, cell 5 lands in column 1, row 1.
    c.X = static_cast<int16_t>(left + column * s.CellWidth);
    c.Y = static_cast<int16_t>(s.Top + row * s.CellHeight);
    c.Width = s.CellWidth;
    c.Height = s.CellHeight;
  }
}

void DrawChannelValueCell(uint8_t i) {
  ChannelValuesScreenState& s = ValuesScreen;
  // CellCount is set by the layout, so before the first layout nothing is drawn.
  if (i >= s.CellCount) return;
  ChannelValueCell& c = s.Cells[i];
  const uint8_t ch = c.Channel;
  const int16_t right = static_cast<int16_t>(c.X + c.Width - kValueCellMargin);
  LegacyText.cursor_x = static_cast<uint16_t>(c.X + kValueCellMargin);
  // The logic branch returns early and leaves the id empty, the mark 0 and the sign blank, so
  // these are reset before the branches part.
  c.Name[0] = c.Id[0] = c.Digits[0] = 0;
  c.Mark = 0;
  c.Sign = ' ';
  if (ch == kValueCellLogic) {
    c.Colour = Setup.GridColour;
    std::snprintf(c.Name, sizeof c.Name, "%s", "DI");
    FormatLogicBits(c.Digits, LogicInputWord);
    c.DigitsX = static_cast<int16_t>(LegacyText.cursor_x);
    DrawTextFitted(c.Digits, right);
    return;
  }
  char value[kValueTextSize] = {};
  if (NetworkAnalysis()) {
    // The measurement line of the analysis entry, in its trace colour.
    c.Colour = GetReplayTraceColor(ch);
    BuildMeasureLabel(c.Name, ch, 0);
    // Puts the mark in front by hand, so the splitting below handles both kinds of value alike.
    // Channels without a display word are shown as 0.
    value[0] = '=';
    FormatChannelValue(value + 1, ch, ch < kDisplayWordCount ? ReadChannelDisplayWord(ch) : 0);
  } else {
    c.Colour = GetChannelTraceColor(ch);
    GetChannelLabelTrimmed(c.Name, ch);
    FormatChannelId(c.Id, ch);
    FormatChannelCounterValue(value, ch, 1, 1);
  }
  DrawAtCursor(c.Name);
  LegacyText.cursor_x = static_cast<uint16_t>(c.X + kValueCellMargin);
  DrawAtCursor(c.Id);
  // The mark in the room of the widest mark, the sign in the room of "-",
  // then the digits fitted into the cell.
  LegacyText.cursor_x = static_cast<uint16_t>(c.X + kValueCellMargin);
  const char* p = value;
  // Splits the text from the front: ">-12.5" becomes mark '>', sign '-' and digits "12.5". A minus
  // behind leading blanks stays in the digits.
  if (*p == '=' || *p == '>' || *p == '<') c.Mark = *p++;
  // The room is reserved even when there is no mark or sign, so the digits of cells in one column
  // start at the same x.
  const int mark_room = std::max({GetTextWidth(">"), GetTextWidth("<"), GetTextWidth("=")});
  AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + mark_room));
  // The digits keep their leading blanks: they hold the columns of numbers.
  if (*p == '-') {
    c.Sign = '-';
    ++p;
  }
  AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + GetTextWidth("-")));
  std::snprintf(c.Digits, sizeof c.Digits, "%s", p);
  // Recorded before the fitting call, while the cursor still stands at the start of the digits.
  c.DigitsX = static_cast<int16_t>(LegacyText.cursor_x);
  DrawTextFitted(c.Digits, right);
}

void DrawChannelValuesScreen() {
  LayoutChannelValuesScreen();
  for (int i = 0; i < ValuesScreen.CellCount; ++i) DrawChannelValueCell(static_cast<uint8_t>(i));
}

void DrawChannelValuesHeader() {
  // Reads the panel position directly, so the header needs no layout beforehand.
  ValuesScreen.HeaderX = static_cast<int16_t>(MenuPanelLeft());
  FormatChannelId(ValuesScreen.HeaderId, CurrentChannel);
  LegacyText.cursor_x = static_cast<uint16_t>(ValuesScreen.HeaderX);
  DrawAtCursor(ValuesScreen.HeaderId);
  plat::DebugPrint("passed\n");
}

void ResetChannelValuesScreen() { ValuesScreen = {}; }
