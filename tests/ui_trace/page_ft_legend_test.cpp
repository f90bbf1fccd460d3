// The channel legend of the time-domain page: its live, memory-output and
// cursor fillings, the logic lamps, the cells' colours and buttons, and the
// arrows that step through the channel groups; a PNG of the page with two
// zones, a logic band and live values, checked by probes.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/recorder_state.h"
#include "acquisition/value_arrays.h"
#include "core/prefs_block.h"
#include "platform/screen/screen.h"
#include "platform/xaml/image.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "support/call_recorder.h"
#include "support/text_contrast.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using qar_test::UiDriver;

class TraceLegend : public qar_test::TracePageTest {
 protected:
  static uint32_t CurrentGroupIndex() {
    ChannelGroup g{};
    GetCurrentGroup(&g);
    return g.GroupIndex;
  }
  static std::string GroupName(uint32_t index) {
    char name[kGroupNameSize] = {};
    GetGroupName(index, name);
    return name;
  }
};

TEST_F(TraceLegend, TheLiveFillingShowsEachSlotsValue) {
  StartShell();
  ValidAndShown({0, 1, 3});
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  ChannelDisplayWords[0] = 65535;  // at the top of its range
  ChannelDisplayWords[1] = 0;      // at the bottom
  ChannelDisplayWords[3] = 30000;
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  TracePageGroup.channel[4] = -1;  // an empty slot
  page->UpdateChannelLegend();
  EXPECT_EQ(ChildText(page, "grdA1_0", 2).substr(0, 1), ">");
  EXPECT_EQ(ChildText(page, "grdA2_1", 2).substr(0, 1), "<");
  EXPECT_EQ(ChildText(page, "grdA4_1", 2).substr(0, 1), "=");
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1 ");
  EXPECT_EQ(Cell(page, "grdA3_0"), "A3 |= Off|-");  // not recorded
  EXPECT_EQ(Cell(page, "grdA5_0"), " ||");          // empty
  for (const char* fa : {"grdFA1_0", "grdFA2_1", "grdFA3_0", "grdFA4_1"})
    EXPECT_EQ(Cell(page, fa), "||") << fa;  // a module group's function cells, function channels off

  // In memory output: a dash for every channel, a space for the empty slot.
  MemoryOutputActive = 1;
  page->UpdateChannelLegend();
  EXPECT_EQ(Cell(page, "grdA1_0"), "A1 |-|-");
  EXPECT_EQ(Cell(page, "grdA5_0"), " |-|-");
  EXPECT_EQ(Cell(page, "grdFA1_0"), "||");
  MemoryOutputActive = 0;

  // Time cursors shown: the live filling leaves the cells alone.
  CursorsShown = 1;
  CursorMode = 0;
  ChannelDisplayWords[0] = 30000;
  page->UpdateChannelLegend();
  EXPECT_EQ(Cell(page, "grdA1_0"), "A1 |-|-");
  CursorsShown = 0;
}

TEST_F(TraceLegend, TheLogicLampsFollowTheInputs) {
  StartShell();
  ValidAndShown({0});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  LogicInputWord = 0b101;
  Page_Ft* page = Show();
  const auto lamp = [&](int b) { return Child(page, "grdValeurLogiqueDMM", b)->GetOpacity(); };
  EXPECT_FLOAT_EQ(lamp(0), 1.0f);
  EXPECT_FLOAT_EQ(lamp(1), 0.15f);
  EXPECT_FLOAT_EQ(lamp(2), 1.0f);
  EXPECT_TRUE(UiDriver::Enabled(El(page, "btngrdLogique_3")));
  // No logic channels: lamps and numbers gone, the logic button disabled.
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  page = Show();
  EXPECT_FLOAT_EQ(El(page, "grdValeurLogiqueDMM")->GetOpacity(), 0.0f);
  EXPECT_FLOAT_EQ(El(page, "grdNumeroLogiqueDMM")->GetOpacity(), 0.0f);
  EXPECT_FALSE(UiDriver::Enabled(El(page, "btngrdLogique_3")));
  LogicInputWord = 0;
}

TEST_F(TraceLegend, TheTenInputModelFillsFourteenCells) {
  ModelFlag = 1;
  BuildDefaultGroups(true, 2);
  StartShell();
  ::Setup.ValidChannels.Set = {};
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  Page_Ft* page = Show();
  EXPECT_EQ(TraceGroupRowCount, 14u);
  EXPECT_EQ(Cell(page, "grdA10_2"), std::string(ChannelLabels[TracePageGroup.channel[9]]) + " |= Off|-");
  EXPECT_EQ(ChildText(page, "grdFA4_2", 3), "-");  // slot 13, the last cell
  EXPECT_EQ(ChildText(page, "grdPageNavigation_1", 1), GroupName(3));
  ModelFlag = 0;
}

TEST_F(TraceLegend, KeepDigitsAndPointKeepsTheSign) {
  struct Row {
    const char* in;
    int length;
    const char* out;
  } rows[] = {
      {"  12.345 V", 7, "12.34"}, {" -1.50 mV", 7, "-1.50"},         {"wait  ", 7, ""},
      {"1-2", 9, "12"},           {"123456789012", 12, "123456789"}, {"-", 1, "-"},
  };
  for (const Row& r : rows) {
    char text[32];
    std::strcpy(text, r.in);
    KeepDigitsAndPoint(text, r.length);
    EXPECT_STREQ(text, r.out) << r.in;
  }
}

// ---- colours, cell buttons and groups ----

TEST_F(TraceLegend, CellsTakeTheirChannelsColourAndEmptyOnesAreTranslucent) {
  StartShell();
  ValidAndShown({0, 2});
  CustomGroup({{0, -1}, {-1, -1}, {2, -1}, {7, -1}});
  Page_Ft* page = Show();
  EXPECT_EQ(ChildText(page, "grdPageNavigation_0", 1), GroupName(0));
  struct Row {
    const char* cell;
    float opacity;
  } rows[] = {{"grdA1_0", 1.0f}, {"grdA2_1", 0.25f}, {"grdA3_0", 1.0f}, {"grdA4_1", 0.25f}, {"grdA5_0", 0.25f}};
  for (const Row& r : rows) EXPECT_FLOAT_EQ(El(page, r.cell)->GetOpacity(), r.opacity) << r.cell;
  auto* name = dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdA3_0", 1));
  // The channel's colour, made readable on the cell's ground where it is not.
  auto* ground = dynamic_cast<plat::xaml::Shape*>(Child(page, "grdA3_0", 0));
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(name->GetForeground(), TextBrushFor(ChannelBrushes[2].get(), UiDriver::BrushColor(ground->GetFill())));
  EXPECT_GE(qar_test::Contrast(UiDriver::BrushColor(name->GetForeground()), UiDriver::BrushColor(ground->GetFill())),
            4.5);
  // An empty slot adds channel 255 to the displayed ones.
  EXPECT_TRUE(ChannelSetTest(::Setup.XyChannels.Set, 255));
}

TEST_F(TraceLegend, ACellsButtonShowsItsChannelsScale) {
  StartShell();
  ValidAndShown({0, 5});
  Page_Ft* page = Show();
  ChannelGroup g{};
  GetCurrentGroup(&g);
  const auto scale_rows = [&g](int32_t ch) {
    GetCurrentGroup(&g);
    return std::count(std::begin(g.TableRows), std::end(g.TableRows), ch);
  };
  // The second cell of the third pair (pair index 19, button index 4): slot 5.
  ASSERT_EQ(GetIndexInParent(El(page, "grdA5A6_3")), 19);
  ASSERT_EQ(GetIndexInParent(El(page, "btngrdA6_5")), 4);
  const int32_t a6 = g.Slots[5], last = g.Slots[23];
  // The press makes A6 the scale channel of the zone that holds it.
  ASSERT_TRUE(Tap(El(page, "btngrdA6_5")));
  EXPECT_EQ(scale_rows(a6), 1);
  // A channel that no zone holds changes nothing.
  ASSERT_TRUE(Tap(El(page, "btngrdFA4_5")));
  EXPECT_EQ(scale_rows(a6), 1);
  if (last != a6) {
    EXPECT_EQ(scale_rows(last), 0);
  }
}

TEST_F(TraceLegend, TheArrowsStepThroughTheGroups) {
  StartShell();
  ::Setup.ValidChannels.Set = {};
  ChannelSetFillAnalog(::Setup.ValidChannels.Set);
  Page_Ft* page = Show();
  ASSERT_EQ(CurrentGroupIndex(), 3u);
  ASSERT_TRUE(Tap(El(page, "btngrdRight")));
  EXPECT_EQ(CurrentGroupIndex(), 4u);
  Advance(700);  // the legend's next refresh
  EXPECT_EQ(ChildText(page, "grdPageNavigation_0", 1), GroupName(4));
  EXPECT_EQ(TracePageGroup.group, 4);
  EXPECT_EQ(Cell(page, "grdA1_0").substr(0, 4), "B1 |");
  EXPECT_EQ(ChildText(page, "grdA20_1", 1), "B20 ");
  // The displayed channels are the new group's.
  EXPECT_TRUE(ChannelSetTest(::Setup.XyChannels.Set, 20));
  EXPECT_FALSE(ChannelSetTest(::Setup.XyChannels.Set, 0));
  ASSERT_TRUE(Tap(El(page, "btngrdLeft")));
  EXPECT_EQ(CurrentGroupIndex(), 3u);
  EXPECT_EQ(ChildText(page, "grdPageNavigation_0", 1), GroupName(3));
}

TEST_F(TraceLegend, DuringATriggeredRunCloserPressesAreIgnored) {
  StartShell();
  Page_Ft* page = Show();
  struct Row {
    uint8_t state;
    std::vector<uint32_t> gaps;  // ms before each press
    std::vector<uint32_t> groups;
  } rows[] = {
      {kRecorderTriggered, {0, 300, 300, 600}, {4, 4, 4, 0}},
      {kRecorderIdle, {0, 300, 300}, {4, 3, 4}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.state));
    GoToGroup(3);
    page = Show();
    Advance(1000);
    Prefs.RecorderState = r.state;
    for (size_t i = 0; i < r.gaps.size(); i++) {
      Advance(r.gaps[i]);
      RunBackgroundCalls();
      ASSERT_TRUE(Tap(El(page, i % 2 == 0 || r.state == kRecorderTriggered ? "btngrdRight" : "btngrdLeft")));
      EXPECT_EQ(CurrentGroupIndex(), r.groups[i]) << i;
    }
    Prefs.RecorderState = kRecorderIdle;
  }
}

// A page mutex held elsewhere refuses the switch: the group table has moved
// on while the page keeps the group it shows, and the next press moves one
// group further.
TEST_F(TraceLegend, ASwitchRefusedByTheBusyPageMutexLeavesTheTableMoved) {
  StartShell();
  Page_Ft* page = Show();
  std::atomic<bool> held{false}, done{false};
  std::thread holder([&] {
    static_cast<void>(TracePageMutex()->Lock());  // an endless wait ends holding it
    held = true;
    while (!done) std::this_thread::yield();
    TracePageMutex()->Unlock();
  });
  while (!held) std::this_thread::yield();
  EXPECT_EQ(page->SwitchChannelGroup(true), kHrInvalidArg);
  done = true;
  holder.join();
  EXPECT_EQ(CurrentGroupIndex(), 4u);
  EXPECT_EQ(TracePageGroup.group, 3);
  EXPECT_EQ(page->SwitchChannelGroup(true), kHrNotImpl);
  EXPECT_EQ(CurrentGroupIndex(), 0u);  // past the last module group, the first
  EXPECT_EQ(TracePageGroup.group, 0);
}

// ---- the page as the user sees it ----

// Two zones, three channels, the logic band on top and live values: a PNG
// in each language, checked by probes.
// A legend cell with A10 in it: the frame fills the cell and the cell its
// pair row, the name, the value and the unit lie inside it, the unit under
// the value; a value too long to stand beside the name is drawn smaller until
// it does, a short one at the name's size.
class TraceLegendCell : public TraceLegend {
 protected:
  // The number formats of the channels' ranges, not those another test's
  // ranges left.
  void SetUp() override {
    TraceLegend::SetUp();
    ResetChannelScalesState();
  }
  void CheckCellOfA10(const char* cell_name, const char* pair_name, const std::string& png) {
    using plat::xaml::Rect;
    ValidAndShown({9});
    const float min = ChannelMinTable[9], max = ChannelMaxTable[9];
    ChannelMinTable[9] = -12345.6f;
    ChannelMaxTable[9] = 12345.6f;
    ChannelDisplayWords[9] = 0;  // below the range: "<" and the range's bottom
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    VisualHost->UpdateLayoutNow();
    page->UpdateChannelLegend();
    VisualHost->UpdateLayoutNow();
    ASSERT_EQ(ChildText(page, cell_name, 1), "A10 ");
    const std::string value = ChildText(page, cell_name, 2);
    ASSERT_EQ(value, "<-12345.6");
    const auto text = [&](int child) { return Child(page, cell_name, child); };
    const auto inside = [](const Rect& in, const Rect& out) {
      return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
             in.y + in.height <= out.y + out.height;
    };
    const Rect cell = El(page, cell_name)->BoundsInRoot(), pair = El(page, pair_name)->BoundsInRoot();
    EXPECT_EQ(cell.height, pair.height);
    const Rect frame = text(0)->BoundsInRoot(), name = text(1)->BoundsInRoot(), shown = text(2)->BoundsInRoot(),
               unit = text(3)->BoundsInRoot();
    EXPECT_EQ(frame.height, cell.height);
    for (const Rect& r : {name, shown, unit}) EXPECT_TRUE(inside(r, cell)) << r.y << "+" << r.height;
    EXPECT_GE(unit.y + unit.height / 2, shown.y + shown.height);  // the unit's middle under the value
    // The long value stands apart from the name, and smaller.
    const auto ink = [&](int child) {
      return plat::xaml::MeasureText(UiDriver::Text(text(child)), plat::xaml::ResolveFont(text(child))).width;
    };
    EXPECT_LT(name.x + ink(1), shown.x + shown.width - ink(2)) << value;
    const auto size = [&](int child) { return plat::xaml::ResolveFont(text(child)).size; };
    EXPECT_LT(size(2), size(1));
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/" + png));
    // A short value again: back at the name's size.
    ChannelMinTable[9] = -10.0f;
    ChannelMaxTable[9] = 10.0f;
    ChannelDisplayWords[9] = 30000;
    page->UpdateChannelLegend();
    EXPECT_EQ(size(2), size(1)) << ChildText(page, cell_name, 2);
    ChannelMinTable[9] = min;
    ChannelMaxTable[9] = max;
  }
};

TEST_F(TraceLegendCell, TheTwentyInputLegend) {
  StartShell();
  CheckCellOfA10("grdA10_1", "grdA9A10_5", "ui_trace_legend_cells.png");
}

TEST_F(TraceLegendCell, TheTenInputLegend) {
  ModelFlag = 1;
  BuildDefaultGroups(true, 2);
  StartShell();
  CheckCellOfA10("grdA10_2", "grdA9A10_6", "ui_trace_legend_cells10.png");
  ModelFlag = 0;
}

TEST_F(TraceLegend, ThePageWithZonesLogicBandAndLiveValues) {
  StartShell();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    ValidAndShown({0, 1, 2});
    ::Setup.ValidChannels.LogicChannelsOn = 1;
    ::Setup.ValidChannels.LogicChannelCount = 4;
    ::Setup.LogicTraceHeight = 16;
    ::Setup.LogicGridOn = 0;
    ::Setup.ParameterTablesShown = 1;
    ::Setup.ScaleLabelsShown = 0;
    LogicOutsideZones = 1;
    ::Setup.GridLayout.GridCount = 2;
    ::Setup.ChannelColour[0] = 0x0000FF;  // red
    ::Setup.ChannelColour[1] = 0x00FF00;
    ::Setup.ChannelColour[2] = 0xFF0000;  // the palette's dark blue
    ::Setup.GridColour = 0x505050;
    for (int i = 0; i < 4; i++) ::Setup.LogicColours[i] = 0x40C0FF;
    ::Setup.BackgroundColour = 0;
    for (uint8_t c : {0, 1, 2}) {
      ::Setup.ChannelDisplaySpan[c] = 10.0f;
      ::Setup.ChannelDisplayLevel[c] = 0.0f;
      ::Setup.ChannelScreenPosition[c] = 0;
      ::Setup.ChannelGridIndex[c] = 1;
      ChannelDisplayWords[c] = static_cast<uint16_t>(20000 + 5000 * c);
    }
    ::Setup.ChannelThresholds[0][0] = 2.5f;
    ::Setup.ChannelThresholdFlags[0][0] = 1;
    LogicInputWord = 0b1;
    ApplyPaletteBrushes();
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    Advance(700);  // a legend step

    // The legend: labels and marked live values, no placeholder.
    EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1 ");
    EXPECT_EQ(ChildText(page, "grdA2_1", 2).substr(0, 1), "=");
    for (const char* cell : {"grdA1_0", "grdA2_1", "grdA3_0"})
      for (int t = 1; t <= 3; t++) EXPECT_NE(ChildText(page, cell, t).substr(0, 1), "?") << cell;
    EXPECT_EQ(ChildText(page, "grdNomLogiqueH", 0), "1");
    EXPECT_TRUE(El(page, "grdVoieLogiqueH")->IsVisible());

    const std::string png =
        QAR_BINARY_DIR "/ui_trace_zones_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    ASSERT_TRUE(VisualHost->SavePng(png));
    // Each cell's texts read on the legend's black, the blue A3's too.
    for (const char* cell : {"grdA1_0", "grdA2_1", "grdA3_0"})
      for (int t = 1; t <= 3; t++) {
        if (ChildText(page, cell, t).find_first_not_of(' ') == std::string::npos) continue;
        const auto* text = static_cast<plat::xaml::UIElement*>(Child(page, cell, t));
        const qar_test::TextReading r = qar_test::ReadText(VisualHost->Frame(), text->BoundsInRoot());
        EXPECT_GE(r.contrast, 4.5) << cell << " " << t << ": " << std::hex << r.text << " on " << r.ground;
      }
    const uint32_t* frame = VisualHost->Frame();
    const auto pixel = [&](float x, float y) { return frame[size_t(y) * plat::screen::kWidth + size_t(x)] & 0xFFFFFF; };
    // The threshold line: dashes of the channel's colour along its row.
    const plat::xaml::Rect chart = El(page, "grdVoieFt")->BoundsInRoot();
    const plat::xaml::PointCollection* points = ThresholdPolylines[0]->GetPoints();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->Count(), 2u);
    const float row = chart.y + points->At(0).y;
    int on = 0, off = 0;
    const auto reddish = [](uint32_t p) { return (p >> 16) > 0x60 && ((p >> 8) & 0xFF) < 0x30 && (p & 0xFF) < 0x30; };
    for (float x = chart.x + 60; x < chart.x + chart.width - 100; x++) (reddish(pixel(x, row)) ? on : off)++;
    EXPECT_GT(on, 100);
    EXPECT_GT(off, 100);
    // A lit lamp (input 1) and an unlit one (input 2).
    const plat::xaml::Rect lit =
        static_cast<plat::xaml::UIElement*>(Child(page, "grdValeurLogiqueDMM", 0))->BoundsInRoot();
    const plat::xaml::Rect unlit =
        static_cast<plat::xaml::UIElement*>(Child(page, "grdValeurLogiqueDMM", 1))->BoundsInRoot();
    EXPECT_EQ(pixel(lit.x + lit.width / 2, lit.y + lit.height / 2), 0x3A4450u);
    EXPECT_NE(pixel(unlit.x + unlit.width / 2, unlit.y + unlit.height / 2), 0x3A4450u);
  }
  LogicInputWord = 0;
}

}  // namespace
