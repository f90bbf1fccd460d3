// The time-domain page's cursor channel, the zoom of that channel between
// the value cursors and its undo, and an analysis entry's display range typed
// on the numeric keypad, all through the toolbar keys and the real popups.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/radio_button.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status_services.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/trace_keys.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::Button;
using qar_test::UiDriver;

constexpr int kCursorChannelKey = 10, kZoomKey = 11, kParamMaxKey = 26, kParamMinKey = 27, kUndoKey = 28;

class TraceZoom : public qar_test::TracePageTest {
 protected:
  void SetUp() override {
    TracePageTest::SetUp();
    ValidAndShown({0, 1, 2});
  }
  void TearDown() override {
    CursorsShown = 0;
    CursorMode = 0;
    PlotRunning = 0;
    ModelFlag = 0;
    TraceCursorChannel = 0;
    ::Setup.NetworkAnalysisMode = 0;
    for (auto& saved : ChannelZoomSaved) saved = 0;
    ResetChannelZoomState();
    TracePageTest::TearDown();
  }
  // The held chart with the value cursors on `channel`.
  Page_Ft* Open(uint32_t channel) {
    if (!VisualHost) StartShell();
    PlotRunning = 1;
    CursorsShown = 1;
    CursorMode = 1;
    TraceCursorChannel = channel;
    Page_Ft* page = Show();
    if (page) page->ApplyDisplayMode();
    ResetCallQueueState();
    return page;
  }
  static Page_Ft* Shown() { return dynamic_cast<Page_Ft*>(ShownPage()); }
  static uint32_t TopWindow() { return PopupWindowIdAt(PopupDepth); }
  bool Toolbar(Page_Ft* page, int key) { return PressBarChild(page, "grdBoutonsFt", key); }
  // Whether a toolbar key is on; a key turned off is drawn dimmed.
  static bool KeyEnabled(Page_Ft* page, int key) {
    const plat::xaml::UIElement* e = Child(page, "grdBoutonsFt", key);
    const bool on = UiDriver::Enabled(e);
    EXPECT_FLOAT_EQ(UiDriver::Opacity(e), on ? 1.0f : kTraceKeyOffOpacity) << "key " << key;
    return on;
  }
  void Accept() {
    Advance(100);  // the opening fade over
    CloseWindow(1);
    Advance(100);
  }
  static std::vector<std::string> Posted() {
    std::vector<std::string> names;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      const BackgroundCall c = PendingBackgroundCallAt(i);
      names.push_back(c == CommitConfig ? "CommitConfig" : c == DeferredUpdateSelectedChannel ? "Deferred" : "other");
    }
    return names;
  }
  static void Window(int ch, float centre, float span, int8_t offset) {
    ::Setup.ChannelDisplayLevel[ch] = centre;
    ::Setup.ChannelDisplaySpan[ch] = span;
    ::Setup.ChannelScreenPosition[ch] = offset;
    UpdateChannelScaleRange(static_cast<uint8_t>(ch));
  }

  // ---- the keypad ----
  static plat::xaml::UserControl* Keypad() {
    return TopWindow() == kWndNum ? PopupControls[PopupDepth].get() : nullptr;
  }
  static std::string KeypadLegend() {
    return plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::TextBlock>(Keypad(), "lblTexte").get()));
  }
  static std::string KeypadHint() {
    auto g = Find<plat::xaml::Grid>(Keypad(), "grdMinMax");
    return g ? plat::Utf16ToCp1252(UiDriver::Text(g->Children().At(1))) : "";
  }
  // Types the digits of a number, then OK (or Cancel).
  void Type(const std::string& number, bool ok = true) {
    ASSERT_NE(Keypad(), nullptr) << "no keypad open";
    std::vector<std::string> keys;
    for (char c : number) keys.push_back("btngrdNum_" + std::string(1, c));
    keys.push_back(ok ? "btngrdNum_18" : "btngrdNum_19");
    for (const std::string& k : keys) ASSERT_TRUE(Tap(Find<Button>(Keypad(), k.c_str()).get())) << k;
    Advance(500);
  }
};

TEST_F(TraceZoom, TheCursorChannelComesFromThePickerOfTheFittedModel) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    ModelFlag = model;
    Page_Ft* page = Open(0);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Toolbar(page, kCursorChannelKey));
    ASSERT_EQ(TopWindow(),
              model == 0 ? kWndValidationVoieSingleAndFunction : kWndValidationVoieSingleAndFunction10Channels);
    ChannelPickRecord& pick = model == 0 ? ChannelPickExchange : ChannelPickExchange10;
    EXPECT_EQ(pick.Initial, 0);
    EXPECT_EQ(pick.FunctionOption, 1);
    pick.Result = 2;
    Accept();
    EXPECT_EQ(TraceCursorChannel, 2u);
    EXPECT_EQ(CurrentChannel, 2);
    EXPECT_NE(ChildText(page, "grdBoutonsFt", kCursorChannelKey).find("A3"), std::string::npos);
  }
}

// In power-network analysis the cursor follows an analysis entry: the key
// opens the parameter list on the current entry, a tap and the exit key
// make the tapped entry the cursor's.
TEST_F(TraceZoom, InNetworkAnalysisTheCursorTakesAnEntryOfTheParameterList) {
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkSettings.NetworkChannelCount = 4;
  ::Setup.NetworkShownSet.Set = {};
  for (uint8_t i = 0; i < 4; i++) {
    ::Setup.EpaParamWords[i] = uint32_t(i % 2) << 8;
    ChannelSetAdd(::Setup.NetworkShownSet.Set, i);
  }
  Page_Ft* page = Open(1);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Toolbar(page, kCursorChannelKey));
  ASSERT_EQ(TopWindow(), kWndChoixParam);
  Advance(100);
  plat::xaml::UserControl* list = PopupControls[PopupDepth].get();
  EXPECT_TRUE(Find<plat::xaml::RadioButton>(list, "rbtgrdChoixParam_1")->GetIsChecked());
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(list, "rbtgrdChoixParam_3").get()));
  ASSERT_TRUE(Tap(Find<Button>(list, "btnChoixParamExit").get()));
  Advance(500);
  EXPECT_EQ(TopWindow(), 0u);
  EXPECT_EQ(TraceCursorChannel, 3u);
  // Opened again and left at once: the entry stays.
  ASSERT_TRUE(Toolbar(page, kCursorChannelKey));
  Advance(100);
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btnChoixParamExit").get()));
  Advance(500);
  EXPECT_EQ(TraceCursorChannel, 3u);
}

TEST_F(TraceZoom, AnotherCursorChannelEnablesTheUndoOnlyWithItsOwnZoom) {
  Page_Ft* page = Open(0);
  ASSERT_NE(page, nullptr);
  ChannelZoomSaved[2] = 1;
  for (auto [channel, enabled] : {std::pair{2, true}, std::pair{1, false}, std::pair{2, true}}) {
    ASSERT_TRUE(Toolbar(page, kCursorChannelKey));
    ChannelPickExchange.Result = static_cast<int16_t>(channel);
    Accept();
    EXPECT_EQ(TraceCursorChannel, static_cast<uint32_t>(channel));
    EXPECT_EQ(KeyEnabled(page, kUndoKey), enabled) << channel;
  }
  // No channel: the cursors stay where they are.
  ASSERT_TRUE(Toolbar(page, kCursorChannelKey));
  ChannelPickExchange.Result = -1;
  Accept();
  EXPECT_EQ(TraceCursorChannel, 2u);
}

TEST_F(TraceZoom, TwoZoomsAndTheUndoGiveBackTheWindowOfBeforeTheFirst) {
  Window(1, -5.0f, 10.0f, 3);
  Page_Ft* page = Open(1);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(KeyEnabled(page, kUndoKey));
  ValueCursor[0] = 200;
  ValueCursor[1] = 700;
  ASSERT_TRUE(Toolbar(page, kZoomKey));
  // Handed to the engine, before the page shown anew commits its zones.
  const std::vector<std::string> posted = Posted();
  ASSERT_GE(posted.size(), 2u);
  EXPECT_EQ(posted[0], "CommitConfig");
  EXPECT_EQ(posted[1], "Deferred");
  RunBackgroundCalls();
  page = Shown();  // the page was shown anew
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ChannelZoomSaved[1], 1);
  EXPECT_EQ(CurrentChannel, 1);
  const float once = ::Setup.ChannelDisplaySpan[1];
  EXPECT_NE(once, 10.0f);
  EXPECT_TRUE(KeyEnabled(page, kUndoKey));
  ValueCursor[0] = 100;
  ValueCursor[1] = 400;
  ASSERT_TRUE(Toolbar(page, kZoomKey));
  RunBackgroundCalls();
  page = Shown();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(::Setup.ChannelDisplaySpan[1], once);
  ASSERT_TRUE(Toolbar(page, kUndoKey));
  RunBackgroundCalls();
  page = Shown();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(::Setup.ChannelDisplaySpan[1], 10.0f);
  EXPECT_EQ(::Setup.ChannelDisplayLevel[1], -5.0f);
  EXPECT_EQ(::Setup.ChannelScreenPosition[1], 3);
  EXPECT_EQ(ChannelZoomSaved[1], 0);
  EXPECT_FALSE(KeyEnabled(page, kUndoKey));
  // An undo without a zoom changes nothing and shows the page again.
  ASSERT_TRUE(Toolbar(page, kUndoKey));
  RunBackgroundCalls();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(::Setup.ChannelDisplaySpan[1], 10.0f);
}

TEST_F(TraceZoom, TheZoomBetweenTimeCursorsIsTheEnginesStep) {
  Page_Ft* page = Open(1);
  ASSERT_NE(page, nullptr);
  CursorMode = 0;
  ASSERT_TRUE(Toolbar(page, kZoomKey));
  ASSERT_EQ(PendingBackgroundCalls(), 1);
  EXPECT_EQ(PendingBackgroundCallAt(0), ZoomToTimeCursors);
  EXPECT_EQ(Shown(), page);  // the same page, no channel window saved
  EXPECT_EQ(ChannelZoomSaved[1], 0);
}

TEST_F(TraceZoom, AnAnalysisEntrysBoundsAreTypedOnTheKeypad) {
  struct Row {
    int key;
    const char* typed;
    float low, high;  // the entry's bounds
    float min, max;   // its range before, and after
    float min_after, max_after;
  } rows[] = {
      {kParamMaxKey, "10", 0, 200, 1000, 5000, 1000, 1001},    // below the minimum: just above it
      {kParamMinKey, "150", 0, 200, 1000, 5000, 4999, 5000},   // above the maximum: just below it
      {kParamMaxKey, "300", 0, 200, 1000, 5000, 1000, 10000},  // beyond the upper bound: all of it
      {kParamMinKey, "50", 0, 200, 1000, 0, -1, 0},            // a maximum of 0: minus one
      {kParamMaxKey, "150", 0, 200, 1000, 5000, 1000, 7500},   // within: its fraction
      {kParamMaxKey, "150", 40, 40, 1000, 5000, 1000, 5000},   // no range: the fraction kept
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.key) + " " + r.typed);
    ::Setup.NetworkAnalysisMode = 1;
    Page_Ft* page = Open(0);
    ASSERT_NE(page, nullptr);
    QuantityRangeLow[0] = r.low;
    QuantityRangeHigh[0] = r.high;
    ::Setup.EpaParamMin[0] = r.min;
    ::Setup.EpaParamMax[0] = r.max;
    ASSERT_TRUE(Toolbar(page, r.key));
    ASSERT_EQ(TopWindow(), kWndNum);
    EXPECT_EQ(KeypadLegend(), r.key == kParamMaxKey ? "Maximum paramètre n° 1" : "Minimum paramètre n° 1");
    EXPECT_EQ(KeypadHint().rfind("Min = ", 0), 0u) << KeypadHint();
    EXPECT_NE(KeypadHint().find(", Max = "), std::string::npos) << KeypadHint();
    Type(r.typed);
    EXPECT_EQ(TopWindow(), 0u);
    EXPECT_EQ(::Setup.EpaParamMin[0], r.min_after);
    EXPECT_EQ(::Setup.EpaParamMax[0], r.max_after);
  }
  // A cancelled keypad changes nothing.
  Page_Ft* page = Open(0);
  ::Setup.EpaParamMax[0] = 5000;
  QuantityRangeHigh[0] = 200;
  ASSERT_TRUE(Toolbar(page, kParamMaxKey));
  Type("20", false);
  EXPECT_EQ(::Setup.EpaParamMax[0], 5000);
}

}  // namespace
