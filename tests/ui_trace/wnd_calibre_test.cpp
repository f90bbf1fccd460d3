// The range, zero and position window of the cursors' channel: reached from
// the XY page's "Calibre / Position" command, and opened as the trace pages
// open it (TraceCursorChannel set, window kWndCalibre with a result
// delegate) for its steps, keypads, position window, channel key and the
// zoom memory it keeps for the trace pages.
#include <cmath>
#include <gtest/gtest.h>

#include "acquisition/input_types.h"
#include "acquisition/run_display.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "recording/recording_services.h"
#include "support/channel_popup_fixture.h"
#include "support/shell_test_support.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/status_services.h"
#include "ui/trace/channel_zoom.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using qar_test::IsKind;
using qar_test::UiDriver;

// Changes the range, zero and position of the cursors' channel through the window's keys, keypads
// and position window, and checks the values in Setup, the texts and the calls posted to the
// engine. A second thread is the zoom memory: opening saves the channel's scale unless it is
// already marked zoomed, and the exit compares the scale with the saved one to set or clear the
// mark. Scale, marks and TraceCursorChannel are globals, so the order matters: set them, open,
// change, exit. Channels count from 0, which makes 2 "A3" and 4 "A5".
constexpr uint8_t kA3 = 2, kA5 = 4;

// A mark left at 1 makes the next opening on that channel keep its old saved scale, so the marks
// must be cleared between tests and between the rounds of one test.
void ClearZoomMemory() {
  std::fill(std::begin(ChannelZoomSaved), std::end(ChannelZoomSaved), uint8_t(0));
  ResetChannelZoomState();
}

// Gives the two channels different ranges, A3 at 1 and A5 at 2, so that a change written to the
// wrong one is seen.
class RangeWindow : public qar_test::ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    SetCurrentLanguage(kLangFrench);
    Scale(kA3, 1.0f, 0.0f, 0);
    Scale(kA5, 2.0f, 0.0f, 0);
  }
  void TearDown() override {
    ClearZoomMemory();
    ResetTracePageState();
    ModelFlag = 0;
    ChannelPopupTest::TearDown();
  }
  // A voltage input with this range, zero and position.
  static void Scale(uint8_t c, float range, float zero, int8_t position) {
    ::Setup.ChannelType[c] = kInputVoltage;
    ::Setup.ChannelFunction[c] = 0;
    ::Setup.ChannelDisplaySpan[c] = range;
    ::Setup.ChannelDisplayLevel[c] = zero;
    ::Setup.ChannelScreenPosition[c] = position;
  }
  void OpenOn(uint8_t channel) {
    // Must be set before Open, since the window takes its channel from it. Opening with
    // CurrentChannel at 200 means that a later CurrentChannel of A3 can come from the window
    // alone.
    TraceCursorChannel = channel;
    ASSERT_NE(Open(kWndCalibre, 200), nullptr);  // CurrentChannel elsewhere
  }
  std::string Child(int k) {
    return plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>("grdCalibre")->Children().At(size_t(k))));
  }
  // For the repeat keys 1, 2, 5, 6, 9 and 10; the plain keys have another name prefix. Returns the
  // calls the step posted.
  std::vector<std::string> Step(int key) { return TapIn(("rbtngrdFtCalibre_" + std::to_string(key)).c_str()); }
  void Exit() {
    ASSERT_TRUE(TapName("btngrdFtCalibre_13"));
    Advance(500);
  }
  static float Range(uint8_t c) { return ::Setup.ChannelDisplaySpan[c]; }
  static float Zero(uint8_t c) { return ::Setup.ChannelDisplayLevel[c]; }
  static int Position(uint8_t c) { return ::Setup.ChannelScreenPosition[c]; }
};

TEST_F(RangeWindow, TheLayoutHoldsItsKeysAtTheirPlaces) {
  OpenOn(kA3);
  std::vector<qar_test::LayoutElement> table = {{"grdCalibre", nullptr, -1, IsKind<plat::xaml::Grid>}};
  // All names are collected before the table is built: the table keeps c_str() pointers, and a
  // push_back that made this vector grow would leave earlier ones dangling.
  std::vector<std::string> names;
  for (int k : {0, 4, 8, 12, 13}) names.push_back("btngrdFtCalibre_" + std::to_string(k));
  for (int k : {1, 2, 5, 6, 9, 10}) names.push_back("rbtngrdFtCalibre_" + std::to_string(k));
  for (const std::string& n : names) {
    // The number after the last underscore is also the child's place in the grid, so
    // "rbtngrdFtCalibre_10" is expected at 10; a leading 'r' stands for a repeat key.
    const int index = std::stoi(n.substr(n.rfind('_') + 1));
    table.push_back({n.c_str(), "grdCalibre", index, n[0] == 'r' ? IsKind<plat::xaml::RepeatButton> : IsKind<Button>});
  }
  qar_test::ExpectLayout(window_, table);
  for (int k : {3, 7, 11})
    EXPECT_NE(dynamic_cast<plat::xaml::TextBlock*>(In<plat::xaml::Grid>("grdCalibre")->Children().At(size_t(k))),
              nullptr);
}

TEST_F(RangeWindow, ShowsTheChannelItsRangeZeroAndPosition) {
  Scale(kA3, 2.5f, -1.25f, 40);
  OpenOn(kA3);
  EXPECT_EQ(Child(0), "Curseurs\nsur voie A3");
  EXPECT_EQ(Child(3).substr(0, 10), "Calibre : ");
  EXPECT_NE(Child(3).find("2.5"), std::string::npos) << Child(3);
  EXPECT_NE(Child(3).find('V'), std::string::npos) << Child(3);
  // Child returns code page 1252, one byte to a letter, so "Zéro : " is 7 long in spite of its
  // accent.
  EXPECT_EQ(Child(7).substr(0, 7), "Zéro : ");
  EXPECT_NE(Child(7).find("-1.25"), std::string::npos) << Child(7);
  EXPECT_EQ(Child(11), "Position : 40 %");
}

// Key 1 divides the range by 1.01 and key 2 multiplies it: 1 / 1.01 = 0.990099, 199 * 1.01 =
// 200.99. The range stops at 0.001, where key 1 leaves it, while 0.00105 still has room to go to
// 0.0010396.
TEST_F(RangeWindow, TheStepKeysScaleRangeAndZeroAndMoveThePosition) {
  struct Case {
    int key;
    float range, zero;
    int8_t position;
    float range_after, zero_after;
    int position_after;
  };
  // A zero of 0 cannot be scaled, so at range 1 keys 5 and 6 step it to -0.01 and 0.01. Otherwise
  // the factor works on the size and the sign stays: from -0.01, key 6 gives -0.0101 and key 5
  // gives -0.00990099.
  const Case cases[] = {
      {1, 1.0f, 0, 0, 0.990099f, 0, 0},        {1, 0.00105f, 0, 0, 0.0010396f, 0, 0},
      {1, 0.001f, 0, 0, 0.001f, 0, 0},         {2, 1.0f, 0, 0, 1.01f, 0, 0},
      {2, 199.0f, 0, 0, 200.99f, 0, 0},  // no upper bound here
      {5, 1.0f, 0, 0, 1.0f, -0.01f, 0},        {6, 1.0f, 0, 0, 1.0f, 0.01f, 0},
      {6, 1.0f, -0.01f, 0, 1.0f, -0.0101f, 0}, {5, 1.0f, -0.01f, 0, 1.0f, -0.00990099f, 0},
      {9, 1.0f, 0, -100, 1.0f, 0, -100},       {9, 1.0f, 0, -99, 1.0f, 0, -100},
      {10, 1.0f, 0, 99, 1.0f, 0, 100},         {10, 1.0f, 0, 100, 1.0f, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " range " << c.range << " zero " << c.zero << " position "
                                    << int(c.position));
    Scale(kA3, c.range, c.zero, c.position);
    OpenOn(kA3);
    // The hand-over is posted even when a value already sits at its bound, as with range 0.001 or
    // position 100.
    EXPECT_EQ(Step(c.key), ChannelChange());
    // The tolerance grows with the range, because a float near 200.99 cannot be held to 1e-7;
    // there it is about 0.0002.
    EXPECT_NEAR(Range(kA3), c.range_after, 1e-7 + c.range_after * 1e-6);
    EXPECT_NEAR(Zero(kA3), c.zero_after, 1e-7);
    // The position moves by 1 and stays within -100 and 100.
    EXPECT_EQ(Position(kA3), c.position_after);
    // The engine re-applies the edited channel, not whatever was current.
    EXPECT_EQ(CurrentChannel, kA3);
    RemoveTopWindow();
  }
}

TEST_F(RangeWindow, TheTextsFollowTheSteps) {
  Scale(kA3, 1.0f, 0.0f, 99);
  OpenOn(kA3);
  Step(10);
  EXPECT_EQ(Child(11), "Position : 100 %");
  Step(6);
  EXPECT_NE(Child(7).find("10"), std::string::npos) << Child(7);  // 0.01 V as 10 mV
}

TEST_F(RangeWindow, TheKeypadsEnterRangeAndZero) {
  Scale(kA3, 2.0f, -0.5f, 0);
  OpenOn(kA3);
  ASSERT_TRUE(TapName("btngrdFtCalibre_4"));
  Advance(100);
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Calibre Voie A3");
  EXPECT_EQ(CurrentChannel, kA3);
  Enter("5");
  EXPECT_FLOAT_EQ(Range(kA3), 5.0f);
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_NE(Child(3).find('5'), std::string::npos) << Child(3);
  // Zero: the sign of the stored zero is offered.
  ASSERT_TRUE(TapName("btngrdFtCalibre_8"));
  Advance(100);
  EXPECT_EQ(KeypadLegend(), "Zéro Voie A3");
  // Taken from the stored -0.5, so the keypad opens with the minus already there.
  EXPECT_STREQ(NumPadExchange.signText, "-");
  Keys({"-", "2", "ok"});  // a new number, negative
  EXPECT_FLOAT_EQ(Zero(kA3), -2.0f);
  // Reading the posted calls also uses them up, which lets the cancelled entry below show an empty
  // list.
  EXPECT_EQ(RunPosted(), ChannelChange());
  // Left without accepting: nothing stored, nothing posted.
  ASSERT_TRUE(TapName("btngrdFtCalibre_4"));
  Advance(100);
  Keys({"7", "cancel"});
  EXPECT_FLOAT_EQ(Range(kA3), 5.0f);
  EXPECT_TRUE(RunPosted().empty());
  // A range beyond the input type's limits is brought back within them.
  ASSERT_TRUE(TapName("btngrdFtCalibre_4"));
  Advance(100);
  Enter("900");
  // The typed value is limited to 200 here, whereas the step key went on to 200.99 in the table
  // above.
  EXPECT_FLOAT_EQ(Range(kA3), 200.0f);
  EXPECT_TRUE(StillOpen());
}

TEST_F(RangeWindow, ThePositionWindowSetsThePosition) {
  OpenOn(kA3);
  ASSERT_TRUE(TapName("btngrdFtCalibre_12"));
  Advance(100);
  ASSERT_EQ(PopupStackIds().back(), kWndPositionVoie);
  EXPECT_EQ(CurrentChannel, kA3);
  // This key sets 100 in one go, from the position 0 given in SetUp.
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btngrdPosition_2").get()));
  Advance(500);
  EXPECT_EQ(Position(kA3), 100);
  EXPECT_EQ(Child(11), "Position : 100 %");
  // The position window's hand-over covers this window's.
  EXPECT_EQ(RunPosted(), ChannelChange());
}

TEST_F(RangeWindow, TheExitMarksTheOpeningChannelZoomedWhileItsScaleDiffers) {
  OpenOn(kA3);
  EXPECT_EQ(ChannelZoomSaved[kA3], 0);  // saved, not yet marked
  // One step is enough to differ: 0.990099 against the saved 1.
  Step(1);
  Exit();
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(ChannelZoomSaved[kA3], 1);
  // What is saved is the scale at opening, not the one reached by the steps.
  EXPECT_FLOAT_EQ(ZoomSavedRange[kA3], 1.0f);
  EXPECT_FLOAT_EQ(ZoomSavedZero[kA3], 0.0f);
  EXPECT_EQ(ZoomSavedPosition[kA3], 0);
  // Again, the range set back to the saved one: no zoom left.
  OpenOn(kA3);
  // The channel is marked by now, so this opening keeps the saved 1 even though the range stands
  // at 0.990099.
  EXPECT_FLOAT_EQ(ZoomSavedRange[kA3], 1.0f);
  // The value is typed because a step back, 0.990099 * 1.01, need not give exactly 1 in float, and
  // the mark depends on the comparison with the saved range.
  ASSERT_TRUE(TapName("btngrdFtCalibre_4"));
  Advance(100);
  Enter("1");
  Exit();
  EXPECT_EQ(ChannelZoomSaved[kA3], 0);
}

TEST_F(RangeWindow, AnEarlierZoomKeepsItsScaleAndTheOpeningChannelIsTheOneMarked) {
  for (uint32_t model : {0u, 1u}) {
    SCOPED_TRACE(model);
    ModelFlag = model;
    // An earlier zoom is set up by hand: saved range 5, present range 1. The two differ from the
    // start, so A3 has to stay marked without any step on it.
    ChannelZoomSaved[kA3] = 1;
    ZoomSavedRange[kA3] = 5.0f;
    Scale(kA3, 1.0f, 0.0f, 0);
    OpenOn(kA3);
    EXPECT_FLOAT_EQ(ZoomSavedRange[kA3], 5.0f);  // nothing saved again
    ASSERT_TRUE(TapName("btngrdFtCalibre_0"));
    Advance(100);
    ASSERT_EQ(PopupStackIds().back(),
              model ? kWndValidationVoieSingleAndFunction10Channels : kWndValidationVoieSingleAndFunction);
    ChannelPickRecord& exchange = model ? ChannelPickExchange10 : ChannelPickExchange;
    EXPECT_EQ(exchange.Initial, kA3);
    // The cursors move to A5 while the window is open. Later steps go to A5 (2 * 1.01 = 2.02), but
    // the zoom mark is still settled for A3, on which the window was opened.
    exchange.Result = kA5;
    CloseWindow(1);
    Advance(500);
    EXPECT_EQ(TraceCursorChannel, kA5);
    EXPECT_EQ(Child(0), "Curseurs\nsur voie A5");
    Step(2);
    EXPECT_FLOAT_EQ(Range(kA5), 2.02f);
    EXPECT_FLOAT_EQ(Range(kA3), 1.0f);
    Exit();
    // A3 compared with its older saved scale; A5 neither saved nor marked.
    EXPECT_EQ(ChannelZoomSaved[kA3], 1);
    EXPECT_EQ(ChannelZoomSaved[kA5], 0);
    EXPECT_FLOAT_EQ(ZoomSavedRange[kA5], 0.0f);
    // Made ready for the second model: no marks, and A5 back from 2.02 to 2.
    ClearZoomMemory();
    Scale(kA5, 2.0f, 0.0f, 0);
  }
}

TEST_F(RangeWindow, APickerWithoutAChannelLeavesTheCursorChannel) {
  OpenOn(kA3);
  ASSERT_TRUE(TapName("btngrdFtCalibre_0"));
  Advance(100);
  // The picker closes with the same result signal as for a choice, so the -1 alone says that no
  // channel was picked.
  ChannelPickExchange.Result = -1;
  CloseWindow(1);
  Advance(500);
  EXPECT_EQ(TraceCursorChannel, kA3);
  EXPECT_EQ(Child(0), "Curseurs\nsur voie A3");
}

TEST_F(RangeWindow, IsDrawnInBothLanguages) {
  // A fraction, a negative zero and a position other than 0 put longer texts into the picture.
  Scale(kA3, 2.5f, -1.25f, 40);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenOn(kA3);
    SavePicture(lang == kLangFrench ? "ui_wnd_calibre_fr" : "ui_wnd_calibre_en");
    RemoveTopWindow();
  }
}

// ---- reached from the XY page ----

class XyRangeCommand : public qar_test::XyPageTest {
 protected:
  void TearDown() override {
    XyPageTest::TearDown();
    MemoryOutputActive = 0;
    XyCursorsShown = 0;
    // The test ends with A3 marked as zoomed, which would carry over into any later opening on
    // that channel.
    ClearZoomMemory();
  }
};

TEST_F(XyRangeCommand, OpensTheRangeWindowOnTheCursorsChannel) {
  StartShell();
  ::Setup.XyChannelX = 0;
  Channel(kA3, 0.0f, 1.0f, 0, "A3");
  // The cursor channel is given before the page is shown; the window opened by the command takes
  // it over, as the change to A3's range below proves.
  TraceCursorChannel = kA3;
  XyCursorsShown = 1;
  MemoryOutputActive = 1;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Tap(Child(page, "grdBoutonsXY", 10)));
  Advance(100);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCalibre});
  plat::xaml::UserControl* window = PopupControls[PopupDepth].get();
  ASSERT_TRUE(Tap(Find<plat::xaml::RepeatButton>(window, "rbtngrdFtCalibre_1").get()));
  EXPECT_NEAR(::Setup.ChannelDisplaySpan[kA3], 0.990099f, 1e-6);
  ASSERT_TRUE(Tap(Find<plat::xaml::Button>(window, "btngrdFtCalibre_13").get()));
  Advance(500);
  EXPECT_TRUE(PopupStackIds().empty());
  // The range went from 1 to 0.990099 by one press, so leaving through the exit key has marked the
  // channel for the trace pages.
  EXPECT_EQ(ChannelZoomSaved[kA3], 1);
  EXPECT_EQ(ShownPage(), page);
}

}  // namespace
