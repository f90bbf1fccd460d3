// The graph type, the trace reset and the list of automatic measurements.
#include "settings/display_handlers.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/run_display.h"
#include "analysis/measurement_readout.h"
#include "analysis/network_quantities.h"
#include "chart/chart_buffers.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "settings/legacy_menu.h"
#include "settings/legacy_page_values.h"
#include "settings_fixture.h"

namespace {

class DisplayHandlers : public qar_test::SettingsFixture {
 protected:
  // The list as (channel, kind) pairs, with count entries filled 10+i, 20+i.
  static void List(uint8_t count) {
    for (uint8_t i = 0; i < kMeasurementListSize; ++i) {
      ::Setup.MeasurementSlots[i][0] = static_cast<uint8_t>(10 + i);
      ::Setup.MeasurementSlots[i][1] = static_cast<uint8_t>(20 + i);
    }
    ::Setup.MeasurementCount = count;
  }
  // The legacy run menu open, and whether a handler left it since.
  static void InRunMenu() {
    OpenRunMenu();
    LegacyInputMode = kInputMenu;
  }
  static bool LeftRunMenu() {
    return LegacyScreenId == kLegacyScreenTrace && LegacyInputMode == kInputTrace && MenuSlotTable[0] == nullptr;
  }
  static std::vector<std::pair<int, int>> Slots(int n) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(::Setup.MeasurementSlots[i][0], ::Setup.MeasurementSlots[i][1]);
    return out;
  }
};

// A pixel left in the chart's working buffer: 0 once the chart is cleared.
struct ChartPixel {
  ChartPixel() {
    AllocDrawingBuffers();
    Mark();
  }
  ~ChartPixel() { ResetChartBuffersState(); }
  static void Mark() { ChartWorkBuffer[100] = 0xFF123456u; }
  static bool Cleared() { return ChartWorkBuffer[100] == 0; }
};

// The chart laid out again: its layout refresh rebuilds the displayed
// channels from the valid ones (marked here with a channel that is not valid).
struct ChartLayoutMark {
  ChartLayoutMark() { Mark(); }
  static void Mark() {
    ChannelSetRemove(::Setup.ValidChannels.Set, 199);
    DisplayedChannels[0] = {};
    ChannelSetAdd(DisplayedChannels[0].Set, 199);
  }
  static bool Refreshed() {
    return std::memcmp(&DisplayedChannels[0], &::Setup.ValidChannels, sizeof(ChannelSelection)) == 0;
  }
};

TEST_F(DisplayHandlers, GraphTypes) {
  ChartPixel pixel;
  SelectXyDisplay();
  EXPECT_TRUE(pixel.Cleared());
  pixel.Mark();
  SelectXyDisplay();
  EXPECT_EQ(::Setup.GraphType, 1);
  EXPECT_TRUE(pixel.Cleared());
  EXPECT_EQ(::Setup.XyOutput, 1);  // the XY flag follows the graph type

  calls_.Clear();
  pixel.Mark();
  SelectGraphDisplay(2);
  EXPECT_EQ(::Setup.GraphType, 2);
  EXPECT_EQ(::Setup.XyOutput, 0);
  ::Setup.XyOutput = 1;
  SelectGraphDisplay(0);
  EXPECT_EQ(::Setup.GraphType, 0);
  // The handler clears nothing itself; the run display's refresh lays the
  // chart out again, which clears it outside the XY graph.
  EXPECT_TRUE(pixel.Cleared());
  EXPECT_EQ(::Setup.XyOutput, 0);
  SelectGraphDisplay(1);  // XY goes through SelectXyDisplay
  EXPECT_EQ(::Setup.GraphType, 0);
}

TEST_F(DisplayHandlers, TraceResetClearsAndRefreshes) {
  ChartPixel pixel;
  ChartLayoutMark layout;
  LastDrawnColumn = 12;
  ResetAndRedrawTrace();
  // The refresh re-derives the run display outside the record view: the
  // trace screen is laid out again.
  EXPECT_TRUE(pixel.Cleared());
  EXPECT_TRUE(layout.Refreshed());
  EXPECT_EQ(LastDrawnColumn, 65535);
}

TEST_F(DisplayHandlers, RemovingAnEntryMovesTheLaterOnesDown) {
  List(3);
  ResetMeasurementReadoutState();
  SelectedMeasurement = 1;
  RemoveMeasurement();
  EXPECT_EQ(::Setup.MeasurementCount, 2);
  EXPECT_EQ(Slots(3), (std::vector<std::pair<int, int>>{{11, 21}, {12, 22}, {10, 20}}));
  EXPECT_EQ(SelectedMeasurement, 1);
  // The entries left are measured again; the one that left keeps no text.
  EXPECT_STRNE(MeasurementSlotTexts[0], "");
  EXPECT_STRNE(MeasurementSlotTexts[1], "");
  EXPECT_STREQ(MeasurementSlotTexts[2], "");

  // The last entry selected: the selection follows the shorter list.
  SelectedMeasurement = 2;
  RemoveMeasurement();
  EXPECT_EQ(::Setup.MeasurementCount, 1);
  EXPECT_EQ(SelectedMeasurement, 1);
  EXPECT_FALSE(LeftRunMenu());
  RemoveMeasurement();
  EXPECT_EQ(::Setup.MeasurementCount, 0);
  EXPECT_EQ(SelectedMeasurement, 0);
  EXPECT_TRUE(LeftRunMenu());  // the last entry gone: back to the trace screen
  calls_.Clear();
  RemoveMeasurement();  // an empty list stays empty
  EXPECT_EQ(::Setup.MeasurementCount, 0);
  EXPECT_TRUE(calls_.Calls().empty());
}

TEST_F(DisplayHandlers, AddingSelectsTheNewEntryUpToSix) {
  ChartPixel pixel;
  ChartLayoutMark layout;
  List(0);
  ResetMeasurementReadoutState();
  InRunMenu();
  AddMeasurement();
  EXPECT_EQ(::Setup.MeasurementCount, 1);
  EXPECT_EQ(SelectedMeasurement, 1);
  EXPECT_TRUE(LeftRunMenu());  // the first entry: back to the trace screen
  InRunMenu();
  layout.Mark();
  AddMeasurement();
  EXPECT_FALSE(LeftRunMenu());
  EXPECT_EQ(::Setup.MeasurementCount, 2);
  EXPECT_EQ(SelectedMeasurement, 2);
  // Both entries are measured.
  EXPECT_STRNE(MeasurementSlotTexts[0], "");
  EXPECT_STRNE(MeasurementSlotTexts[1], "");
  EXPECT_FALSE(layout.Refreshed());

  List(6);
  SelectedMeasurement = 4;
  calls_.Clear();
  AddMeasurement();
  EXPECT_EQ(::Setup.MeasurementCount, 6);
  EXPECT_EQ(SelectedMeasurement, 4);
  EXPECT_EQ(Slots(6), (std::vector<std::pair<int, int>>{{10, 20}, {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}}));
  EXPECT_TRUE(calls_.Calls().empty());

  // In a running record view the chart is laid out again, and the run menu
  // stays, even for the first entry.
  layout.Mark();
  List(0);
  RecordViewActive = 1;
  Prefs.RecorderState = 3;
  InRunMenu();
  AddMeasurement();
  EXPECT_TRUE(layout.Refreshed());
  EXPECT_FALSE(LeftRunMenu());
  RemoveMeasurement();
  EXPECT_FALSE(LeftRunMenu());
  RecordViewActive = 0;
  Prefs.RecorderState = 0;
}

// The "Voie" choice: the channel's identifier, or in network analysis the
// parameter's label with the channel limited to the parameters in use.
TEST_F(DisplayHandlers, TheChannelChoiceTextFollowsTheChosenChannel) {
  List(2);
  SelectMeasurementNumber(1);
  SetMeasurementChannel(5);
  EXPECT_STREQ(GetLangText(MeasurementChannelChoiceText), "A6");
  EXPECT_EQ(MeasurementChannel, 5);
  SetMeasurementChannel(205);
  EXPECT_STREQ(GetLangText(MeasurementChannelChoiceText), "FA2");
  SetCurrentLanguage(kLangEnglish);
  EXPECT_STREQ(GetLangText(MeasurementChannelChoiceText), "FA2");  // the same in every language
  SetCurrentLanguage(kLangFrench);
  ::Setup.NetworkAnalysisMode = 1;
  const uint8_t params = AnalysisParamCount;
  AnalysisParamCount = 3;
  SetMeasurementChannel(40);
  EXPECT_EQ(::Setup.MeasurementSlots[0][0], 2);                         // the last parameter in use
  const std::string label = GetLangText(MeasurementChannelChoiceText);  // the parameter's own label
  EXPECT_NE(label, "");
  EXPECT_NE(label, "A3");
  AnalysisParamCount = params;
  ::Setup.NetworkAnalysisMode = 0;
}

// An entry chosen from the trace: only on the live F(t) graph of an idle
// recorder outside network analysis, with the zoom window closed.
TEST_F(DisplayHandlers, AnEntryIsChosenFromTheTraceOnlyOnTheIdleTimeChart) {
  List(3);
  struct Case {
    uint8_t network, zoom, graph, state;
    uint8_t n, selected;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1, 2}, {0, 0, 0, 0, 7, 3},  // at most the last entry
      {1, 0, 0, 0, 0, 9}, {0, 1, 0, 0, 0, 9}, {0, 0, 1, 0, 0, 9}, {0, 0, 0, 3, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.network) << int(c.zoom) << int(c.graph) << int(c.state) << int(c.n));
    SelectedMeasurement = 9;
    ::Setup.NetworkAnalysisMode = c.network;
    ZoomWindowOpen = c.zoom;
    ::Setup.GraphType = c.graph;
    Prefs.RecorderState = c.state;
    SelectMeasurementFromTrace(c.n);
    EXPECT_EQ(SelectedMeasurement, c.selected);
  }
  ::Setup.NetworkAnalysisMode = 0;
  ZoomWindowOpen = 0;
  ::Setup.GraphType = 0;
  Prefs.RecorderState = 0;
}

TEST_F(DisplayHandlers, SelectionChannelAndKind) {
  List(3);
  const struct { uint8_t n, selected; } numbers[] = {{0, 3}, {2, 2}, {3, 3}, {4, 1}, {255, 1}};
  for (const auto& c : numbers) {
    SelectMeasurementNumber(c.n);
    EXPECT_EQ(SelectedMeasurement, c.selected) << int(c.n);
  }
  SelectMeasurementNumber(2);
  SetMeasurementKind(3, 1);
  EXPECT_EQ(::Setup.MeasurementSlots[1][1], 11);
  SetMeasurementChannel(230);
  EXPECT_EQ(::Setup.MeasurementSlots[1][0], 230);
  EXPECT_EQ(::Setup.MeasurementSlots[1][1], 11);
  SetMeasurementChannel(244);  // past the function channels
  EXPECT_EQ(::Setup.MeasurementSlots[1][0], 230);
}

}  // namespace
