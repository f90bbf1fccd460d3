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
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/print_annotations.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "recording/cursor_columns.h"
#include "recording/gonogo_template.h"
#include "recording/record_view_menu.h"
#include "recording/recording_services.h"
#include "recording/replay_zoom.h"
#include "recording/value_texts.h"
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
  EXPECT_STREQ(t, " 1=2.500ms");
  FormatCursorTimeText(t, 1);
  EXPECT_STREQ(t, " 2=4.500ms");
  char a[64], b[64];
  FormatCursorDeltaTime(a, b);
  EXPECT_STREQ(a, " T=2.000ms");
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

}  // namespace
