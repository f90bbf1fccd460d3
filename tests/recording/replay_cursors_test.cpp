// The replay cursors: the cursor time and difference texts, the channel
// values at T1 and T2 from the trace ring into the annotation table and the
// 7-character cells, the ring that is not full yet, the logic inputs, the
// value-cursor texts, the pair a page selects, the cursor channel choice and
// the legacy menu's cursor items.
#include "recording/replay_cursors.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/measurement_readout.h"
#include "analysis/measurements.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/print_annotations.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/cursor_columns.h"
#include "recording/gonogo_template.h"
#include "recording/record_view_menu.h"
#include "recording/recording_services.h"
#include "recording/replay_zoom.h"
#include "recording/value_texts.h"
#include "settings/legacy_input.h"
#include "support/message_log.h"
#include "ui/shell/app_shell.h"

namespace {

class ReplayCursors : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    saved_prefs_ = Prefs;
    std::memset(&::Setup, 0, sizeof ::Setup);
    SetCurrentLanguage(kLangFrench);
    ResetReplayCursorsState();
    ResetRecordViewMenuState();
    ResetPrintAnnotationsState();
    RecordLength = 1.0e9;
    ResetReplayZoomState();
    CurrentBlock = {};
    CurrentBlock.BlockSamplePeriod = 10.0f;
    ChartWidth = 1000;
    TraceArea.FtWidth = 1000.0f;
    ColumnTime = 10.0f;  // 10 us per column
    Prefs.ZoomStart = 0;
    Prefs.ZoomLength = RecordLength;
    // Channels 0 and 2 shown and recorded, 5 logic inputs.
    for (uint8_t c : {0, 2}) {
      ChannelSetAdd(::Setup.ValidChannels.Set, c);
      ChannelSetAdd(CurrentBlock.BlockChannels.Set, c);
      ChannelMinTable[c] = 0.0f;
      ChannelMaxTable[c] = 100.0f;
      // A word scale over the same 0..100: the ring's raw words are the
      // display words.
      ChannelWordGain[c] = RecordWordGain[c] = 100.0f / 65536.0f;
      ChannelWordOffset[c] = RecordWordOffset[c] = 0.0f;
    }
    ::Setup.ValidChannels.LogicChannelsOn = 1;
    ::Setup.ValidChannels.LogicChannelCount = 5;
    std::memset(TraceRing, 0, sizeof TraceRing);
    TraceRingNewest = kTraceRingRows - 1;
  }
  void TearDown() override {
    ::Setup = *saved_;
    Prefs = saved_prefs_;
    ResetReplayCursorsState();
    ResetPrintAnnotationsState();
    std::memset(TraceRing, 0, sizeof TraceRing);
    RecordViewActive = 0;
    CurrentBlock = {};
    for (uint8_t c : {0, 2}) ChannelWordGain[c] = RecordWordGain[c] = ChannelWordOffset[c] = RecordWordOffset[c] = 0.0f;
  }
  qar_test::MessageLog messages_;
  std::unique_ptr<SetupBlock> saved_;
  PrefsBlock saved_prefs_;
};

TEST_F(ReplayCursors, CursorTimeAndDifferenceTexts) {
  RecordViewActive = 1;
  TimeCursor[0] = 250;  // 250 columns of 10 us after the trigger
  TimeCursor[1] = 450;
  char t[128];
  FormatCursorTimeText(t, 0);
  EXPECT_STREQ(t, "T1=2.500ms");
  FormatCursorTimeText(t, 1);
  EXPECT_STREQ(t, "T2=4.500ms");
  char a[64], b[64];
  FormatCursorDeltaTime(a, b);
  EXPECT_STREQ(a, "dT=2.000ms");
  EXPECT_STREQ(b, "Fr= 500.0 Hz   ");
  EXPECT_FLOAT_EQ(CursorDeltaTime, 2000.0f);
  // A block of the external clock counts in columns with exponents.
  CurrentBlock.BlockSamplePeriod = 0.0f;
  FormatCursorTimeText(t, 1);
  EXPECT_EQ(std::string(t, 3), "C2:");
  FormatCursorDeltaTime(a, b);
  EXPECT_EQ(std::string(a, 3), "ab=");
  EXPECT_STREQ(b, "");
  // Outside the record view the readouts name the cursors only.
  RecordViewActive = 0;
  DrawCursorReadouts();
  EXPECT_STREQ(CursorTimeText[0], "  T1");
  EXPECT_STREQ(CursorTimeText[1], "  T2");
  // The readout keeps the cursors' columns for the measurements between them.
  EXPECT_EQ(CursorColumnT1.load(), 250);
  EXPECT_EQ(CursorColumnT2.load(), 450);
}

TEST_F(ReplayCursors, ValuesAtTheCursorsFillTheTableAndTheCells) {
  TimeCursor[0] = 100;   // row 100
  TimeCursor[1] = 1000;  // row 999
  TraceRing[100][0] = 16384;
  TraceRing[999][0] = 49152;
  TraceRing[100][2] = 65535;
  TraceRing[999][2] = 0;
  TraceRing[100][244] = 0b10110;
  ActiveCursor = 0;
  DrawCursorReadouts();
  EXPECT_EQ(CursorT1Row, 100);
  EXPECT_EQ(CursorT2Row, 999);
  EXPECT_EQ(CursorsShown, 1);

  // Entry c holds T1 of channel c, entry 245 + c its T2 (letter, sign, value).
  EXPECT_EQ(std::string(PrintAnnotationTable[0].text).substr(0, 2), "A=");
  EXPECT_EQ(std::string(PrintAnnotationTable[2].text).substr(0, 2), "A>");
  EXPECT_EQ(std::string(PrintAnnotationTable[245 + 2].text).substr(0, 2), "A<");
  EXPECT_EQ(PrintAnnotationTable[1].position, -1);  // channel 1 is not shown
  EXPECT_GE(std::strlen(PrintAnnotationTable[0].text), 24u);

  // The cells: seven characters of the value, blanks kept; the difference of
  // their leading numbers.
  const std::string cell = std::string(PrintAnnotationTable[0].text).substr(2, 7);
  EXPECT_EQ(std::string(ReadoutT1Cells[0]), cell);
  EXPECT_EQ(std::strlen(ReadoutT1Cells[0]), 7u);
  EXPECT_EQ(std::strlen(ReadoutT2Cells[0]), 7u);
  char diff[32];
  std::snprintf(diff, sizeof diff, "%+5.3f", CursorValueT1 - CursorValueT2);
  EXPECT_STREQ(ReadoutDiffCells[2], diff);
  EXPECT_NEAR(std::atof(ReadoutT1Cells[0]) - std::atof(ReadoutT2Cells[0]), -50.0, 0.1);
  EXPECT_EQ(std::string(ReadoutNameCells[0]).substr(0, 3), "A1[");
  EXPECT_EQ(std::string(ReadoutNameCells[0]).back(), ']');
  EXPECT_STREQ(ReadoutNameCells[1], "_");
  EXPECT_STREQ(ReadoutT1Cells[1], "_");
  // The logic inputs at T1, input 1 first.
  EXPECT_STREQ(CursorLogicText, "01101");
  ActiveCursor = 1;
  DrawCursorReadouts();
  EXPECT_STREQ(CursorLogicText, "00000");
}

// The difference cell is T1 - T2 of the numbers the two cells show: a value
// text shorter than its cell ("-  3 V ", "-3 V   ") is read as it stands,
// the blank before its unit no digit.
TEST_F(ReplayCursors, TheDifferenceCellReadsTheNumbersTheCellsShow) {
  // Channel 0 over -32.768 .. 32.768, a thousandth per word around 32768.
  ChannelMinTable[0] = -32.768f;
  ChannelMaxTable[0] = 32.768f;
  ChannelWordGain[0] = RecordWordGain[0] = 0.001f;
  ChannelWordOffset[0] = RecordWordOffset[0] = 32768.0f;
  const auto word = [](int millis) { return static_cast<uint16_t>(32768 + millis); };
  // A cell's number as the user reads it: the sign, the digits after the
  // blanks that pad them, up to the blank before the unit.
  const auto shown = [](const char* cell) {
    std::string number;
    for (const char* p = cell; *p; ++p) {
      const bool digits = number.find_first_of("0123456789.") != std::string::npos;
      if (*p == ' ' && digits) break;
      if (*p != ' ') number += *p;
    }
    return std::strtod(number.c_str(), nullptr);
  };
  struct Case {
    int t1, t2;  // thousandths
  };
  for (const Case c : {Case{-3000, 0}, {0, 10000}, {10000, -3000}, {-3000, -3000}, {12345, -3000}, {-250, 1500}}) {
    SCOPED_TRACE(std::to_string(c.t1) + " " + std::to_string(c.t2));
    TimeCursor[0] = 100;   // row 100
    TimeCursor[1] = 1000;  // row 999
    TraceRing[100][0] = word(c.t1);
    TraceRing[999][0] = word(c.t2);
    DrawCursorReadouts();
    // The cells keep the first seven characters of the value texts.
    EXPECT_EQ(std::strlen(ReadoutT1Cells[0]), 7u) << ReadoutT1Cells[0];
    EXPECT_EQ(std::strlen(ReadoutT2Cells[0]), 7u) << ReadoutT2Cells[0];
    const double a = shown(ReadoutT1Cells[0]), b = shown(ReadoutT2Cells[0]);
    EXPECT_NEAR(a, c.t1 / 1000.0, 0.06) << ReadoutT1Cells[0];
    EXPECT_NEAR(b, c.t2 / 1000.0, 0.06) << ReadoutT2Cells[0];
    char diff[32];
    std::snprintf(diff, sizeof diff, "%+5.3f", a - b);
    EXPECT_STREQ(ReadoutDiffCells[0], diff) << ReadoutT1Cells[0] << " - " << ReadoutT2Cells[0];
  }
}

TEST_F(ReplayCursors, ARingNotFullYetHasNoValueBeforeItsFirstRow) {
  // Newest row k = 500: only rows 1000 - 500 and beyond give values.
  TraceRingNewest = 500;
  TimeCursor[0] = 499;
  TimeCursor[1] = 500;
  TraceRing[0][0] = 30000;
  DrawCursorReadouts();
  EXPECT_LT(CursorT1Row, 0);
  EXPECT_EQ(CursorT2Row, 0);
  EXPECT_STREQ(ReadoutT1Cells[0], "");  // an empty cell; the name stays
  EXPECT_NE(std::string(ReadoutNameCells[0]), "_");
  EXPECT_EQ(std::strlen(ReadoutT2Cells[0]), 7u);
  EXPECT_EQ(PrintAnnotationTable[0].position, -1);
  // An empty cell counts as 0 in the difference.
  EXPECT_NEAR(std::atof(ReadoutDiffCells[0]), -std::atof(ReadoutT2Cells[0]), 0.001);
  EXPECT_LT(std::atof(ReadoutDiffCells[0]), -1.0);
  // With k = 0 no cursor has a value.
  TraceRingNewest = 0;
  TimeCursor[1] = 1000;
  DrawCursorReadouts();
  EXPECT_STREQ(ReadoutT2Cells[0], "");
}

TEST_F(ReplayCursors, ValueCursorTexts) {
  CursorChannel = 0;
  ValueCursor[0] = 250;
  char out[96], expect[96];
  ValueCursorsFromBottom = 1;
  FormatHorizontalCursorValue(out, 0);
  FormatChannelValue(expect, 0, 16384);
  EXPECT_EQ(std::string(out), "V1=" + std::string(expect));
  ValueCursorsFromBottom = 0;
  ValueCursor[1] = 250;
  FormatHorizontalCursorValue(out, 1);
  FormatChannelValue(expect, 0, 49152);
  EXPECT_EQ(std::string(out), "V2=" + std::string(expect));

  ValueCursor[0] = 600;
  ValueCursor[1] = 400;
  FormatCursorValueDelta(out);
  // The magnitude's text from the fourth character, whose blank becomes the sign.
  FormatChannelValueDelta(expect, 0, 200 * 65536 / 1000);
  ASSERT_EQ(expect[0], ' ');
  EXPECT_EQ(std::string(out), " V=-" + std::string(expect + 1));
  ValueCursor[0] = 400;
  ValueCursor[1] = 600;
  FormatCursorValueDelta(out);
  EXPECT_EQ(std::string(out), " V= " + std::string(expect + 1));
}

TEST_F(ReplayCursors, APageSelectsItsCursorOfTheShownPair) {
  CursorMode = 0;
  SelectCursorOfPair(1);
  EXPECT_EQ(ActiveCursor, 1);
  CursorMode = 1;
  SelectCursorOfPair(0);
  EXPECT_EQ(ActiveCursor, 2);
  SelectCursorOfPair(1);
  EXPECT_EQ(ActiveCursor & 1, 1);
  EXPECT_EQ(ActiveCursor, 3);
}

TEST_F(ReplayCursors, TheCursorChannelMovesToAChannelOfTheSet) {
  ChannelSelection set = {};
  ChannelSetAdd(set.Set, 7);
  ChannelSetAdd(set.Set, 20);
  CursorChannel = 5;
  TemplateChannel = 10;
  SelectChannelInSet(243, set);  // moving up, away from the cursor channel
  EXPECT_EQ(CursorChannel, 20);
  EXPECT_EQ(CurrentChannel, 20);
  EXPECT_EQ(TemplateChannel, 20);
  CursorChannel = 30;
  TemplateChannel = 25;
  SelectChannelInSet(243, set);  // moving down
  EXPECT_EQ(CursorChannel, 20);
  SelectChannelInSet(243, ChannelSelection{});  // no channel: 0
  EXPECT_EQ(CursorChannel, 0);
}

// The cursor block of the closing paper print: with the cursor print-out
// option the cursor texts and values, then one entry per measurement of the
// run with its name and value; without the option only the measurements.
TEST_F(ReplayCursors, TheClosingPrintTakesTheCursorsAndTheRunsMeasurements) {
  TimeCursor[0] = 100;
  TimeCursor[1] = 900;
  for (int r = 0; r < kTraceRingRows; ++r) {
    TraceRing[r][0] = static_cast<uint16_t>(r * 40);
    TraceRing[r][2] = static_cast<uint16_t>(60000 - r * 20);
  }
  ::Setup.MeasurementSlots[0][0] = 0;
  ::Setup.MeasurementSlots[0][1] = kMeasureMax;
  ::Setup.MeasurementSlots[1][0] = 2;
  ::Setup.MeasurementSlots[1][1] = kMeasureMin;
  const uint8_t saved_count = RunMeasurementFlag;
  // The measurement of a slot as the print takes it: name, a blank, value.
  auto measured = [](uint8_t slot) {
    char label[kMeasureLabelSize] = {}, value[kMeasureValueSize] = {};
    MeasureAndFormatSlot(slot, 0, label, value);
    std::string text = (std::string(label) + " " + value).substr(0, kAnnotationTextMax);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  struct Case {
    uint8_t print_cursors, slots;
    int first_measure;  // the entry of the first measurement
    int16_t first_position;
  };
  // With the cursors: T1 at entry 0 and its 244 channel entries, T2 at 245
  // and its entries, the difference, the frequency, the channel name and the
  // three value-cursor texts (entries 490..495); then 8 further down.
  for (const Case& c : {Case{1, 2, 496, 36}, Case{0, 2, 0, 92}, Case{1, 0, 496, 36}}) {
    SCOPED_TRACE(testing::Message() << "cursors " << int(c.print_cursors) << " slots " << int(c.slots));
    Prefs.PrintCursors = c.print_cursors;
    RunMeasurementFlag = c.slots;
    PrintCursorMeasurements();
    EXPECT_EQ(ClosingPrintCancelled, 2) << "the sampler takes the record";
    if (c.print_cursors == 1) {
      EXPECT_STREQ(PrintAnnotationTable[0].text, "T1");
      EXPECT_STREQ(PrintAnnotationTable[245].text, "T2");
      EXPECT_EQ(std::string(PrintAnnotationTable[490].text).substr(0, 3), "dT=");  // the difference, named
      EXPECT_EQ(std::string(PrintAnnotationTable[491].text).substr(0, 3), "Fr=");
    }
    for (int slot = 0; slot < 2; ++slot) {
      const PrintAnnotation& a = PrintAnnotationTable[c.first_measure + slot];
      if (slot >= c.slots) {
        EXPECT_EQ(a.position, -1) << "no measurement " << slot;
        continue;
      }
      EXPECT_EQ(a.position, c.first_position - 4 * slot) << slot;
      EXPECT_EQ(std::string(a.text), measured(static_cast<uint8_t>(slot))) << slot;
    }
  }
  RunMeasurementFlag = saved_count;
}

TEST_F(ReplayCursors, TheLegacyCursorItemsKeepTheCursorState) {
  RecordViewActive = 1;
  SavedTimeCursor = 1;
  SelectValueCursors();
  EXPECT_EQ(CursorMode, 1);
  EXPECT_EQ(ActiveCursor, 3);
  EXPECT_EQ(RecordViewScreenMode, 4);
  SelectTimeCursors();
  EXPECT_EQ(CursorMode, 0);
  EXPECT_EQ(ActiveCursor, 1);
  OnScrollItem();  // scrolling: selects no cursor
  EXPECT_EQ(CursorMode, 2);
  EXPECT_EQ(ActiveCursor, 5);
  OnScrollItem();
  EXPECT_EQ(ScrollStep, 1);
  OnCursorChoiceItem();
  EXPECT_EQ(CursorMode, 0);
  ActiveCursor = 2;
  OnCursorModeItem(2104);  // takes the pair of the active cursor
  EXPECT_EQ(CursorMode, 1);
  EXPECT_EQ(SavedTimeCursor, 0);
  // Outside the record view there is no scrolling.
  RecordViewActive = 0;
  CursorMode = 2;
  BuildScrollStepMenu();
  EXPECT_EQ(CursorMode, 0);
  EXPECT_EQ(CursorsShown, 1);
}

// The second touch routine: a touch on the trace area of the legacy screen
// switches the cursor pair; outside it, nothing. And the grid colour test.
TEST_F(ReplayCursors, ATouchOnTheTraceAreaSwitchesTheCursorPair) {
  const uint16_t saved_height = ScreenHeight;
  const LegacyTextLayout saved_text = LegacyText;
  ScreenHeight = 600;
  LegacyText.right_margin = 660;  // the menu column
  RecordViewActive = 1;
  SelectTimeCursors();
  ASSERT_EQ(RecordViewScreenMode, 3);
  struct Touch {
    int16_t x, y;
    uint8_t mode_after;  // CursorMode
  };
  const Touch touches[] = {
      {300, 200, 1},  // on the trace: the value cursors
      {700, 200, 1},  // on the menu column: nothing
      {300, 590, 1},  // on the record bar: nothing
      {300, 60, 1},   // on the top band: nothing
      {300, 300, 0},  // on the trace again: the time cursors
  };
  for (const Touch& t : touches) {
    SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
    LegacyTouchX = t.x;
    LegacyTouchY = t.y;
    SwitchCursorsOnTraceTouch();
    EXPECT_EQ(CursorMode, t.mode_after);
    EXPECT_EQ(RecordViewScreenMode, t.mode_after == 1 ? 4 : 3);
  }
  // Another legacy screen mode: nothing.
  RecordViewScreenMode = 0;
  SwitchCursorsOnTraceTouch();
  EXPECT_EQ(CursorMode, 0);

  for (uint32_t colour : {0u, 0x000001u, 0xFFFFFFu}) {
    ::Setup.GridColour = colour;
    EXPECT_EQ(GridColourIsSet(), colour != 0 ? 1 : 0) << colour;
  }
  ScreenHeight = saved_height;
  LegacyText = saved_text;
  LegacyTouchX = LegacyTouchY = 0;
}

}  // namespace
