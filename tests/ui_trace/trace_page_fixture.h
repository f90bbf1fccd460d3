// The time-domain page shown on the running shell the way the user reaches
// it (ShowPage 10), with two fitted 20-input modules: the module groups
// "A1-A20" and "B1-B20" after the custom groups and the special inputs.
#pragma once
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/display_trigger.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/user_control.h"
#include "support/element_table.h"
#include "support/shell_fixture.h"
#include "support/ui_driver.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace qar_test {

// The shell in French with the drawing buffers as the start-up makes them
// and the legend with its values; the chart's buffers and layout reset after.
class TraceShellTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetCurrentLanguage(kLangFrench);
    ::Setup.RunDisplayMode = 1;  // the legend with its values
    AllocDrawingBuffers();       // as the start-up does
  }
  void TearDown() override {
    ShellTest::TearDown();
    ResetChartBuffersState();
    ResetChartLayoutState();
  }
  // The page shown by ShowPage(id), as its class, or null.
  template <class P>
  P* ShowAs(uint32_t id) {
    EXPECT_EQ(ShowPage(id), kHrOk) << plat::xaml::Application::Instance().LastError();
    Pump();
    return dynamic_cast<P*>(ShownPage());
  }
  // Writes rows into the trace ring as the acquisition does: channel 0 a
  // ramp across the band, the row written last the newest. Every test's
  // ramp starts at the ring's first row, as a run does.
  void FeedRows(int count) {
    for (int i = 0; i < count; i++) {
      const int row = fed_rows_ % ChartRingRows();
      TraceRing[row][0] = static_cast<uint16_t>(32768 - 8000 + (fed_rows_ * 300) % 16000);
      TraceRingNewest = static_cast<int16_t>(row);
      fed_rows_++;
    }
  }
  // Channel 0 -10 .. 10 over the band at 0.001 per word around 32768, in
  // the run display's copy of the valid channels (no memory block here).
  static void ScaleChannelZero() {
    DisplayedChannels[0] = ::Setup.ValidChannels;
    ChannelWordGain[0] = 0.001f;
    ChannelWordOffset[0] = 32768.0f;
    ChannelMinTable[0] = -10.0f;
    ChannelMaxTable[0] = 10.0f;
  }

  int fed_rows_ = 0;
};

// One child of a panel of a layout: its place and name.
struct LayoutChild {
  const char* panel;
  int index;
  const char* name;
};

// The layout `id` loaded bare, without its class's code.
inline plat::xaml::Ref<plat::xaml::UserControl> LoadBareLayout(uint32_t id) {
  plat::xaml::Ref<plat::xaml::UserControl> raw = plat::xaml::UserControl::Create();
  EXPECT_EQ(XamlApplication->LoadComponent(raw.get(), id), kHrOk) << XamlApplication->LastError();
  return raw;
}

// The kind of a loaded element as the element tables name it.
inline std::string LoadedKindName(plat::xaml::UIElement* e) {
  using namespace plat::xaml;
  if (auto* uc = dynamic_cast<UserControl*>(e)) return uc->ClassName() == "Status" ? "Status" : "UserControl";
  const std::pair<bool, const char*> kinds[] = {
      {dynamic_cast<Grid*>(e) != nullptr, "Grid"},
      {dynamic_cast<TextBlock*>(e) != nullptr, "TextBlock"},
      {dynamic_cast<Button*>(e) != nullptr, "Button"},
      {dynamic_cast<RepeatButton*>(e) != nullptr, "RepeatButton"},
      {dynamic_cast<RadioButton*>(e) != nullptr, "RadioButton"},
      {dynamic_cast<Rectangle*>(e) != nullptr, "Rectangle"},
      {dynamic_cast<Polyline*>(e) != nullptr, "Polyline"},
      {dynamic_cast<Image*>(e) != nullptr, "Image"},
      {dynamic_cast<Slider*>(e) != nullptr, "Slider"},
  };
  for (const auto& [is, name] : kinds)
    if (is) return name;
  return "other";
}

// Every entry of the element table is in the layout by name, with the kind
// the table gives it (kind_names: the names of the table's kinds in the
// order of its enumeration); a failure names the entry.
template <class Entry, size_t N, size_t K>
void ExpectTableKinds(plat::xaml::UserControl* raw, const Entry (&table)[N], const char* const (&kind_names)[K]) {
  for (const Entry& e : table) {
    plat::xaml::FrameworkElement* found = raw->FindInScope(e.name);
    ASSERT_NE(found, nullptr) << e.name;
    ASSERT_LT(size_t(e.kind), K) << e.name;
    EXPECT_EQ(LoadedKindName(found), kind_names[e.kind]) << e.name;
  }
}

// The handlers attached to the elements a page bound, its status bar left
// out.
template <class P, class Entry, size_t N, class Kind>
size_t AttachedHandlerCount(P* page, const Entry (&table)[N], Kind status) {
  size_t handlers = 0;
  for (size_t i = 0; i < N; i++)
    if (table[i].kind != status && page->Element(static_cast<uint16_t>(i)))
      handlers += UiDriver::HandlerCount(page->Element(static_cast<uint16_t>(i)));
  return handlers;
}

// The layout text with the element `name` renamed away, so that the layout
// lacks it.
inline void RenameElementAway(std::string* text, const std::string& name) {
  const std::string attribute = "x:Name=\"" + name + "\"";
  text->replace(text->find(attribute), attribute.size(), "x:Name=\"btnOther\"");
}

// Each panel holds each child named at its place.
inline void ExpectChildren(plat::xaml::UserControl* raw, const std::vector<LayoutChild>& children) {
  for (const LayoutChild& c : children) {
    auto* panel = dynamic_cast<plat::xaml::Panel*>(raw->FindInScope(c.panel));
    ASSERT_NE(panel, nullptr) << c.panel;
    EXPECT_EQ(UiDriver::NameOf(panel->Children().At(c.index)), c.name) << c.panel << " child " << c.index;
  }
}

class TracePageTest : public TraceShellTest {
 protected:
  void SetUp() override {
    TraceShellTest::SetUp();
    BuildDefaultGroups(false, 2);  // current group 3: A1..A20
    // The shared objects, as the processing loop's start makes them.
    CreateCurvePolylines();
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  void TearDown() override {
    TraceShellTest::TearDown();
    ResetChartColumnsState();
    ResetSharedXamlObjects();
  }
  Page_Ft* Show(uint32_t id = kPageFt) {
    EXPECT_EQ(ShowPage(id), kHrOk) << plat::xaml::Application::Instance().LastError();
    Pump();
    RunBackgroundCalls();  // what the background thread would run meanwhile
    return dynamic_cast<Page_Ft*>(ShownPage());
  }
  template <class T = plat::xaml::FrameworkElement>
  static T* El(Page_Ft* page, const char* name) {
    return qar_test::NamedElement<T>(page, kFtElements, name);
  }
  static plat::xaml::UIElement* Child(Page_Ft* page, const char* panel, int child) {
    auto* grid = El<plat::xaml::Grid>(page, panel);
    return grid ? grid->Children().At(static_cast<size_t>(child)) : nullptr;
  }
  static std::string ChildText(Page_Ft* page, const char* panel, int child) {
    return UiDriver::TextUtf8(Child(page, panel, child));
  }
  // Name, value and unit of a legend cell.
  static std::string Cell(Page_Ft* page, const char* cell) {
    return ChildText(page, cell, 1) + "|" + ChildText(page, cell, 2) + "|" + ChildText(page, cell, 3);
  }
  // Presses child i of a button bar the way a finger does. The button is
  // made visible first where the situation of the test hides it, and alone
  // in its bar, which then cannot run off the bottom of the screen.
  bool PressBarChild(Page_Ft* page, const char* bar, int i) {
    auto* grid = El<plat::xaml::Grid>(page, bar);
    if (!grid) return false;
    ShowElementPtr(grid, 1);
    for (int c = 0; c < static_cast<int>(grid->Children().Count()); c++) ShowChild(grid, c, c == i ? 1 : 0);
    Pump();
    const bool tapped = Tap(grid->Children().At(static_cast<size_t>(i)));
    Advance(50);  // the opening fade of a popup
    return tapped;
  }
  // The chart's bitmap all in one colour, as dense traces cover it.
  static void CoverChart(uint32_t argb) {
    TraceSurfaceLock.Enter();
    if (TraceSurfacePixels) std::fill(TraceSurfacePixels, TraceSurfacePixels + size_t(FrameWidth) * FrameHeight, argb);
    InvalidateTraceSurface();
    TraceSurfaceLock.Leave();
  }
  // The texts shown under an element, in drawing order.
  static std::vector<plat::xaml::TextBlock*> ShownTexts(plat::xaml::UIElement* e) {
    std::vector<plat::xaml::TextBlock*> out;
    if (!e || !e->IsVisible()) return out;
    if (auto* t = dynamic_cast<plat::xaml::TextBlock*>(e); t && !t->GetText().empty()) out.push_back(t);
    for (size_t i = 0; i < e->VisualChildCount(); i++)
      for (plat::xaml::TextBlock* t : ShownTexts(e->VisualChild(i))) out.push_back(t);
    return out;
  }
  // Only these channels are valid (recorded), and displayed.
  static void ValidAndShown(std::initializer_list<uint8_t> channels) {
    ::Setup.ValidChannels.Set = {};
    for (uint8_t c : channels) ChannelSetAdd(::Setup.ValidChannels.Set, c);
    ::Setup.XyChannels.Set = ::Setup.ValidChannels.Set;
  }
  // Custom group 0 holding these channels, each with its chosen zone (-1
  // automatic), the other slots empty; it becomes the current group.
  static void CustomGroup(std::initializer_list<std::pair<int32_t, int32_t>> slots) {
    for (uint32_t s = 0; s < kGroupSlotCount; s++) {
      SetCustomGroupSlot(0, -1, s);
      SetCustomGroupSlotB(0, -1, s);
    }
    uint32_t s = 0;
    for (auto [channel, zone] : slots) {
      SetCustomGroupSlot(0, channel, s);
      SetCustomGroupSlotB(0, zone, s++);
    }
    GoToGroup(0);
  }
  // Steps the group table to group `index` (from the current one, forwards).
  static void GoToGroup(uint32_t index) {
    ChannelGroup g{};
    GetCurrentGroup(&g);
    for (int i = 0; i < kChannelGroupCount && g.GroupIndex != index; i++) NextChannelGroup(&g);
  }
};

}  // namespace qar_test
