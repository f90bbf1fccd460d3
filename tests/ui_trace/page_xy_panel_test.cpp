// The XY page's numeric side panel: each cell's label, live value and unit
// by the state of its slot's channel, the function cells of a module group,
// the logic lamps, network analysis, a group change, the page mutex held
// by the group paging, slots holding no channel, and the 10-input panel.
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "acquisition/frame_input.h"
#include "acquisition/value_arrays.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/legend_cell.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

class XySidePanel : public qar_test::XyPageTest {
 protected:
  void SetUp() override {
    XyPageTest::SetUp();
    for (uint8_t c : {0, 1, 2, 3}) Channel(c, 5.0f, 10.0f, 0, "volts");  // 0 .. 10 V
    std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
    LogicInputWord = 0;
  }
  void TearDown() override {
    XyPageTest::TearDown();
    std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
    LogicInputWord = 0;
    ::Setup.NetworkAnalysisMode = 0;
  }
  static float Opacity(Page_XY* page, const char* name) { return El(page, name)->GetOpacity(); }
  static float Lamp(Page_XY* page, int i, const char* lamps = "grdValeurLogiqueDMM") {
    return Child(page, lamps, i)->GetOpacity();
  }
};

TEST_F(XySidePanel, EachCellShowsItsChannelsStateValueAndUnit) {
  StartShell();
  ValidAndShown({0, 1, 3, 204});
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  ChannelDisplayWords[0] = 65535;  // at the top of its range
  ChannelDisplayWords[1] = 0;      // at the bottom
  ChannelDisplayWords[3] = 32768;  // the middle: 5 V
  Page_XY* page = ShowXy();        // the module group A1..A20
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1 ");
  EXPECT_EQ(ChildText(page, "grdA1_0", 2).substr(0, 1), ">");
  EXPECT_EQ(ChildText(page, "grdA2_1", 2).substr(0, 1), "<");
  EXPECT_EQ(Cell(page, "grdA4_1"), "A4 |=  5.000| V");
  // Removed from the valid channels: its label, "= Off" and a dash, dimmed.
  EXPECT_EQ(Cell(page, "grdA3_0"), "A3 |= Off|-");
  EXPECT_FLOAT_EQ(Opacity(page, "grdA3_0"), 0.25f);
  EXPECT_FLOAT_EQ(Opacity(page, "grdA4_1"), 1.0f);
  // The module's function cells, function channels off: empty, FA1 valid or not.
  for (const char* fa : {"grdFA1_0", "grdFA2_1", "grdFA3_0", "grdFA4_1"}) EXPECT_EQ(Cell(page, fa), "||") << fa;
  // The texts are in the channels' colours.
  auto* value = dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdA4_1", 2));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->GetForeground(),
            TextBrushFor(ChannelBrushes[3].get(), LegendCellGround(El<plat::xaml::Panel>(page, "grdA4_1"))));

  // Function channels on: FA1 shows its value; a new reading shows at the next refresh.
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ChannelDisplayWords[3] = 65535;
  page->RefreshSidePanelValues();
  EXPECT_EQ(ChildText(page, "grdFA1_0", 1), "FA1 ");
  EXPECT_EQ(ChildText(page, "grdFA1_0", 2).substr(0, 1), "<");
  EXPECT_EQ(ChildText(page, "grdA4_1", 2).substr(0, 1), ">");
}

TEST_F(XySidePanel, ACustomGroupShowsItsEmptySlotsAndItsFunctionCells) {
  StartShell();
  ValidAndShown({0, 2});
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  CustomGroup({{0, -1}, {-1, -1}, {2, -1}});
  for (uint32_t s = 20; s < 24; s++) SetCustomGroupSlot(0, 204 + int32_t(s) - 20, s);
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Cell(page, "grdA2_1"), "||");  // slot 1: empty
  EXPECT_FLOAT_EQ(Opacity(page, "grdA2_1"), 0.25f);
  EXPECT_EQ(ChildText(page, "grdA3_0", 1), "A3 ");
  EXPECT_FLOAT_EQ(Opacity(page, "grdA3_0"), 1.0f);
  // Not a module group: the last four cells show their slots, off while the
  // function channels are.
  EXPECT_EQ(Cell(page, "grdFA1_0"), "FA1 |= Off|-");
  EXPECT_FLOAT_EQ(Opacity(page, "grdFA1_0"), 0.25f);
}

// A damaged group or setup may hold numbers past the 244 channels: those
// slots are empty, nothing is looked up beyond the tables.
TEST_F(XySidePanel, ASlotHoldingNoChannelIsAnEmptyCell) {
  StartShell();
  ValidAndShown({0, 1});
  CustomGroup({{0, -1}, {250, -1}, {1, -1}, {-7, -1}});
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Cell(page, "grdA2_1"), "||");
  EXPECT_FLOAT_EQ(Opacity(page, "grdA2_1"), 0.25f);
  EXPECT_EQ(Cell(page, "grdA4_1"), "||");
  EXPECT_EQ(ChildText(page, "grdA3_0", 1), "A2 ");
  // The page's copy damaged the same way.
  XyGroupChannels[5] = 100000;
  XyGroupChannels[6] = 244;
  page->RefreshSidePanelValues();
  EXPECT_EQ(Cell(page, "grdA6_1"), "||");
  EXPECT_EQ(Cell(page, "grdA7_0"), "||");
}

TEST_F(XySidePanel, TheLampsFollowTheLogicInputs) {
  StartShell();
  ValidAndShown({0});
  LogicInputWord = 0x001;  // only input 1 active
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(Lamp(page, 0), 1.0f);
  for (int i = 1; i < 12; i++) EXPECT_FLOAT_EQ(Lamp(page, i), 0.15f) << i;
  LogicInputWord = 0x800;  // input 12
  page->RefreshSidePanelValues();
  EXPECT_FLOAT_EQ(Lamp(page, 0), 0.15f);
  EXPECT_FLOAT_EQ(Lamp(page, 11), 1.0f);
}

TEST_F(XySidePanel, NetworkAnalysisKeepsTheTextsAndLamps) {
  StartShell();
  ValidAndShown({0});
  ChannelDisplayWords[0] = 32768;
  LogicInputWord = 0x001;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  const std::string before = Cell(page, "grdA1_0");
  ::Setup.NetworkAnalysisMode = 1;
  ChannelDisplayWords[0] = 65535;
  LogicInputWord = 0x002;
  page->RefreshSidePanelValues();
  EXPECT_EQ(Cell(page, "grdA1_0"), before);
  EXPECT_FLOAT_EQ(Lamp(page, 0), 1.0f);
  EXPECT_FLOAT_EQ(Lamp(page, 1), 0.15f);
}

// The group paging recolours at once; the texts follow on the timer's next
// panel refresh (every sixth 56 ms tick).
TEST_F(XySidePanel, AfterAGroupChangeColoursComeAtOnceAndTextsWithin336Ms) {
  StartShell();
  ValidAndShown({0, 20});  // A1 and B1
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1 ");
  EXPECT_FLOAT_EQ(Opacity(page, "grdA2_1"), 0.25f);

  // To B1..B20, as the paging does: the page's copy under its mutex, then the colours.
  ChannelGroup g{};
  NextChannelGroup(&g);
  ASSERT_EQ(g.Slots[0], 20);
  ASSERT_TRUE(XyPageMutex()->Lock(20));
  std::copy(std::begin(g.Slots), std::end(g.Slots), XyGroupChannels);
  XyGroupId = g.GroupIndex;
  XyPageMutex()->Unlock();
  page->ColourSidePanel();
  auto* label = dynamic_cast<plat::xaml::TextBlock*>(Child(page, "grdA1_0", 1));
  EXPECT_EQ(label->GetForeground(),
            TextBrushFor(ChannelBrushes[20].get(), LegendCellGround(El<plat::xaml::Panel>(page, "grdA1_0"))));  // B1's
  EXPECT_FLOAT_EQ(Opacity(page, "grdA1_0"), 1.0f);
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1 ");  // the texts not yet
  XyPanelRefreshTicks = 0;
  Advance(5 * kXyRefreshMs);
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1 ");
  Advance(kXyRefreshMs);  // the sixth tick: 336 ms
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "B1 ");
  EXPECT_EQ(Cell(page, "grdA2_1"), "B2 |= Off|-");
}

// While the group paging holds the page mutex, a refresh gives up after its
// 10 ms wait and writes nothing: it neither waits for the release nor shows
// a half-copied group.
TEST_F(XySidePanel, ARefreshThatCannotHaveTheMutexIsSkipped) {
  StartShell();
  ValidAndShown({0});
  ChannelDisplayWords[0] = 32768;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  const std::string before = Cell(page, "grdA1_0");
  std::atomic<bool> held = false, done = false;
  std::thread paging([&] {
    static_cast<void>(XyPageMutex()->Lock());  // an endless wait ends holding it
    held = true;
    while (!done) std::this_thread::yield();
    XyPageMutex()->Unlock();
  });
  while (!held) std::this_thread::yield();
  ChannelDisplayWords[0] = 65535;
  page->RefreshSidePanelValues();  // returns while the mutex is still held
  EXPECT_EQ(Cell(page, "grdA1_0"), before);
  done = true;
  paging.join();
  page->RefreshSidePanelValues();
  EXPECT_EQ(ChildText(page, "grdA1_0", 2).substr(0, 1), ">");
}

TEST_F(XySidePanel, TheTenInputPanelHasFourteenCells) {
  ModelFlag = 1;
  BuildDefaultGroups(true, 2);
  StartShell();
  ValidAndShown({0, 9});
  ::Setup.ValidChannels.FunctionChannelsOn = 0;
  LogicInputWord = 0x004;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(XyPanelRowCount, 14u);
  EXPECT_EQ(ChildText(page, "grdA1_1", 1), "A1 ");
  EXPECT_EQ(ChildText(page, "grdA10_2", 1), "A10 ");
  EXPECT_FLOAT_EQ(Opacity(page, "grdA2_2"), 0.25f);
  for (const char* fa : {"grdFA1_1", "grdFA2_2", "grdFA3_1", "grdFA4_2"}) EXPECT_EQ(Cell(page, fa), "||") << fa;
  EXPECT_FLOAT_EQ(Lamp(page, 2, "grdValeurLogique"), 1.0f);
  EXPECT_FLOAT_EQ(Lamp(page, 0, "grdValeurLogique"), 0.15f);
  // The 20-input panel is left alone.
  EXPECT_EQ(ChildText(page, "grdA1_0", 1), "A1");
  // Each cell and its frame fill the cell's share of its pair row, and its
  // texts lie inside it.
  VisualHost->UpdateLayoutNow();
  for (const char* name : {"grdA1_1", "grdA2_2", "grdA9_1", "grdA10_2", "grdFA3_1", "grdFA4_2"}) {
    SCOPED_TRACE(name);
    const plat::xaml::Rect cell = El(page, name)->BoundsInRoot();
    const plat::xaml::Rect row = El(page, name)->Parent()->BoundsInRoot();
    EXPECT_EQ(cell.y, row.y);
    EXPECT_EQ(cell.height, row.height);
    EXPECT_GT(cell.height, 55.0f);
    EXPECT_EQ(Child(page, name, 0)->BoundsInRoot().height, cell.height);
    for (int t = 1; t <= 3; t++) {
      const plat::xaml::Rect text = Child(page, name, t)->BoundsInRoot();
      EXPECT_GE(text.y, cell.y) << t;
      EXPECT_LE(text.y + text.height, cell.y + cell.height) << t;
    }
  }
  EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_page_panel10.png"));
  ModelFlag = 0;
}

}  // namespace
