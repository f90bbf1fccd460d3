// The power-network set-up page as the user reaches it: from the power view's
// diagram, with the embedded status bar and bargraph; its radios and the
// wiring diagram that follows them, the keypads with their scaling into
// value and prefix, the transformer ratio window, the run guards, the reset
// question and the colour key. Background hand-overs are taken off the call
// queue and named; the reset's is run as the background thread would.
#include "ui/analysis/page_analyse_reseau.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/network_defaults.h"
#include "core/colour_word.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "platform/screen/screen.h"
#include "platform/xaml/control.h"
#include "platform/xaml/shape.h"
#include "ui/shell/deferred_calls.h"
#include "ui_analysis/network_setup_fixture.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

// The diagram's children.
constexpr int kThreePhaseParts[] = {5, 6, 11, 12, 13, 14, 17, 18, 23, 24, 25, 26, 30, 31, 32, 38, 39, 40, 41, 42};
// Child indexes with both ends included, as the loops that walk them use <=: {27, 29} is the three
// children 27, 28 and 29.
struct Range {
  int first, last;
};
// Clamp, current transformer, shunt: first and second current path.
constexpr Range kDrawings[3][2] = {{{27, 29}, {30, 32}}, {{33, 37}, {38, 42}}, {{19, 22}, {23, 26}}};

// Each test sets the global Setup block first, then calls Show, because the page reads the
// settings while it loads. Posted empties the call queue at each step, so an expected list holds
// only what the last action handed over.
class NetworkPage : public qar_test::NetworkSetupTest {
 protected:
  // The base set-up comes first: it loads the factory setup whose colours MakeBrushes turns into
  // the shared brushes. A test that changes colours afterwards must call ApplyPaletteBrushes
  // itself.
  void SetUp() override {
    NetworkSetupTest::SetUp();
    Prefs.RecorderState = 0;
    MakeBrushes();
  }
  // The recorder state is a global that several tests set to 1. It goes back to 0 here so that a
  // run does not carry over into the next test.
  void TearDown() override {
    Prefs.RecorderState = 0;
    NetworkSetupTest::TearDown();
  }

  // Shows the page with the network type; what its load posted is kept.
  void Show(uint8_t type) {
    ::Setup.NetworkSettings.NetworkType = type;
    // ShowAndKeep asserts inside its own function, and a failed ASSERT only leaves that function.
    // The wrapper makes Show stop as well, before it takes the queue of a page that never came up.
    ASSERT_NO_FATAL_FAILURE(ShowAndKeep(kPageAnalyseReseau));
    // Taking the load's own calls off the queue here keeps them out of the list the first TapOn
    // returns. They stay readable in loaded_posts_, which is empty when the load had nothing to
    // correct.
    loaded_posts_ = Posted();
  }
  // The calls waiting on the call queue, named, taken off it; the reset's is
  // run when run_reset is set.
  static std::vector<std::string> Posted(bool run_reset = false) {
    std::vector<std::string> names;
    std::vector<BackgroundCall> calls;
    // The calls are copied out before the queue state is reset, and run only after it. Whatever
    // the reset's call puts on the queue itself is then left waiting instead of being wiped.
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) calls.push_back(PendingBackgroundCallAt(i));
    EXPECT_EQ(DroppedBackgroundCalls(), 0u) << "a hand-over to the engine was dropped";
    ResetCallQueueState();
    for (BackgroundCall call : calls) {
      // The entries are plain function pointers, so they are told apart by address. An unexpected
      // one becomes "other" and makes the comparison with the expected list fail instead of being
      // passed over.
      names.push_back(call == CommitConfig                    ? "CommitConfig"
                      : call == DeferredUpdateMeasureTexts    ? "DeferredUpdateMeasureTexts"
                      : call == ResetNetworkSettingsAndReload ? "ResetNetworkSettingsAndReload"
                                                              : "other");
      // The other hand-overs are only named, never run: the tests see that a commit was asked for,
      // not its effect.
      if (run_reset && call == ResetNetworkSettingsAndReload) call();
    }
    return names;
  }
  // What an accepted change of a setting posts, in this order. The lists are compared whole, so a
  // second commit, a missing refresh or the two swapped would fail.
  static std::vector<std::string> Change() { return {"CommitConfig", "DeferredUpdateMeasureTexts"}; }

  // Hands out a borrowed pointer: the page's tree keeps the element, so it must be fetched again
  // after a new Show. The callers expect the name to exist, as nothing here tests for null.
  Grid* G(const char* name) { return Find<Grid>(page_, name).get(); }
  // Counts the grid's direct children from 0 in tree order, hidden ones included, so an index
  // stays the same whatever the page shows or hides.
  UIElement* At(const char* grid, int i) { return G(grid)->Children().At(size_t(i)); }
  bool Shown(const char* grid, int i) { return UiDriver::Visible(At(grid, i)); }
  std::string Text(const char* grid, int i) { return plat::Utf16ToCp1252(WideText(At(grid, i))); }
  std::string Caption(const char* name) { return plat::Utf16ToCp1252(WideText(Find<UIElement>(page_, name).get())); }
  bool Checked(const char* name) { return Find<plat::xaml::RadioButton>(page_, name)->GetIsChecked(); }
  // Taps an element of the page; what it posted is returned.
  std::vector<std::string> TapOn(const char* name) {
    EXPECT_TRUE(Tap(Find<UIElement>(page_, name).get())) << name;
    Advance(5);
    return Posted();
  }
  // Both ends are included. The result is in rising order, so it can be compared with a literal
  // list, and a child shown by mistake fails as surely as one that is missing.
  std::vector<int> ShownChildren(const char* grid, int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; i++)
      if (Shown(grid, i)) out.push_back(i);
    return out;
  }
  // Requires the error window to be the only popup, then closes it. The tests call this in a loop
  // over several keys, and a window left open would stay in the stack for the next key.
  void ExpectStopFirstWindow() {
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur});
    EXPECT_EQ(ErrorWindowText(), "Arrêter le tracé ou l'acquisition");
    CloseWindow(0);
    Advance(50);
  }
  // Gives 0 for a child that is no shape. The colours expected have alpha 0xFF, so a wrong index
  // can't match by accident; Foreground does the same for text blocks.
  uint32_t Stroke(int child) {
    auto* shape = dynamic_cast<plat::xaml::Shape*>(At("grdSchema", child));
    return shape ? UiDriver::BrushColor(shape->GetStroke()) : 0;
  }
  uint32_t Foreground(int child) {
    auto* text = dynamic_cast<plat::xaml::TextBlock*>(At("grdSchema", child));
    return text ? UiDriver::BrushColor(text->GetForeground()) : 0;
  }
  // The pixels drawn in an element's bounds in a colour word's colour, as
  // the element's opacity leaves it on the black ground (within 3 a part).
  static int PixelsOf(const UIElement* e, uint32_t colour) {
    // The bounds and the frame are read just below, so the layout has to be brought up to date
    // before either of them.
    VisualHost->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    // On black, a colour part c drawn at opacity o leaves c * o. A part of 0xFF at opacity 0.5
    // gives 127.5, so 125 to 130 count as a match. On another ground this sum would not hold.
    const float opacity = UiDriver::Opacity(e);
    const uint32_t argb = ColorToArgb(colour);
    const uint32_t* frame = VisualHost->Frame();
    int n = 0;
    // The bounds are cut to the screen, since an element reaching past an edge would otherwise
    // index outside the frame.
    for (int y = std::max(0, int(b.y)); y < std::min(plat::screen::kHeight, int(b.y + b.height)); y++)
      for (int x = std::max(0, int(b.x)); x < std::min(plat::screen::kWidth, int(b.x + b.width)); x++) {
        bool near = true;
        // The shifts pick blue, green and red of the 0xAARRGGBB word; alpha is not compared. One
        // part out of tolerance is enough to reject the pixel.
        for (int shift : {0, 8, 16}) {
          const float want = float((argb >> shift) & 0xFF) * opacity;
          near = near && std::abs(float((frame[size_t(y) * plat::screen::kWidth + x] >> shift) & 0xFF) - want) <= 3;
        }
        n += near ? 1 : 0;
      }
    return n;
  }

  std::vector<std::string> loaded_posts_;
};

// ---- reaching the page ----

TEST_F(NetworkPage, TheDiagramOfThePowerViewShowsItWithTheStatusBarAndTheBargraph) {
  ASSERT_NO_FATAL_FAILURE(ReachFromThePowerView("btngrdFresnel_14", kPageAnalyseReseau, "Page_AnalyseReseau"));
  EXPECT_TRUE(UiDriver::Visible(Find<UIElement>(page_, "usrStatusEPA").get()));
  EXPECT_TRUE(UiDriver::Visible(Find<UIElement>(page_, "usrBargraphEPA").get()));
  EXPECT_EQ(Text("grdEtiquetteTypeReseau", 1), "Réseau ");
  EXPECT_EQ(Text("grdEtiquetteTension", 1), "Tension");
  EXPECT_EQ(Text("grdEtiquetteCourant", 1), "Courant");
  EXPECT_EQ(Caption("rbtgrdTypeReseau_0"), "Monophasé");
  EXPECT_EQ(Caption("rbtgrdTypeReseau_1"), "Triphasé (Aaron)");
  EXPECT_EQ(Caption("btngrdTypeReseau_2"), "Initialisation");
  EXPECT_EQ(Caption("rbtgrdTension_0"), "Directe");
  EXPECT_EQ(Caption("rbtgrdTension_1"), "Transformateur");
  EXPECT_EQ(Text("grdTension", 2), "Rapport");
  EXPECT_EQ(Text("grdTension", 5), "Tension nominale");
  EXPECT_EQ(Caption("rbtgrdCourant_0"), "Pince");
  EXPECT_EQ(Caption("rbtgrdCourant_1"), "Transformateur d'intensité");
  EXPECT_EQ(Caption("rbtgrdCourant_2"), "Shunt");
  EXPECT_EQ(Text("grdCourant", 3), "Primaire / secondaire");
  EXPECT_EQ(Text("grdCourant", 6), "Shunt");
  EXPECT_EQ(Text("grdCourant", 8), "Courant nominal");
  // The factory values.
  EXPECT_EQ(Caption("btngrdTension_6"), "240 V");
  EXPECT_EQ(Caption("btngrdCourant_9"), "100 A");
  EXPECT_EQ(Caption("btngrdCourant_4"), "1 A");
  // The measurement refresh of every setup check leaves the secondary at 0.
  EXPECT_EQ(Caption("btngrdCourant_5"), "0 V");  // a clamp gives volts
  EXPECT_EQ(Caption("btngrdTension_3"), "1");
  EXPECT_EQ(Caption("btngrdTension_4"), "/1000");
}

// The key is child 20 of the embedded bar's own grid, so grdStatus is looked up inside the user
// control and not on the page. NetworkAnalysisMode is 1 while the page loads and the key is
// tapped.
TEST_F(NetworkPage, TheStatusBarsPowerKeyLeavesForThePowerView) {
  ::Setup.NetworkAnalysisMode = 1;
  Show(0);
  Grid* status = Find<Grid>(Find<plat::xaml::UserControl>(page_, "usrStatusEPA").get(), "grdStatus").get();
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(Tap(status->Children().At(20)));
  ::Setup.NetworkAnalysisMode = 0;
  EXPECT_EQ(CurrentPageId, kPageVisualisationEPA);
}

// ---- the network type and the diagram ----

TEST_F(NetworkPage, TheNetworkRadiosRelabelTheLinesAndShowTheThreePhaseParts) {
  Show(0);
  // With every setting in range the load has nothing to correct, so it must not ask for a commit.
  EXPECT_TRUE(loaded_posts_.empty());
  EXPECT_TRUE(Checked("rbtgrdTypeReseau_0"));
  EXPECT_EQ(Text("grdSchema", 1), "L");
  EXPECT_EQ(Text("grdSchema", 3), "N");
  for (int i : kThreePhaseParts) EXPECT_FALSE(Shown("grdSchema", i)) << i;
  // These eleven children belong to every drawing. With the twenty three-phase parts they leave
  // twelve of the children 0 to 42, which are the first-path drawings of the three sensors; those
  // depend on the sensor and are checked in a test of their own.
  for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10, 15, 16}) EXPECT_TRUE(Shown("grdSchema", i)) << i;
  EXPECT_EQ(Text("grdSchema", 8), "A1");

  EXPECT_EQ(TapOn("rbtgrdTypeReseau_1"), Change());
  // The second radio stores 2, not its own index 1. The tests therefore use 0 and 2 as the two
  // network types.
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 2);
  EXPECT_TRUE(Checked("rbtgrdTypeReseau_1"));
  EXPECT_EQ(Text("grdSchema", 1), "L1");
  EXPECT_EQ(Text("grdSchema", 3), "L2");
  EXPECT_EQ(Text("grdSchema", 5), "L3");
  // The clamp (the factory sensor) on both current paths.
  for (int i : kThreePhaseParts) EXPECT_EQ(Shown("grdSchema", i), i < 33 && !(i >= 23 && i <= 26)) << i;

  EXPECT_EQ(TapOn("rbtgrdTypeReseau_0"), Change());
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 0);
  EXPECT_EQ(Text("grdSchema", 1), "L");
  for (int i : kThreePhaseParts) EXPECT_FALSE(Shown("grdSchema", i)) << i;
}

TEST_F(NetworkPage, TheLinesTakeThePhaseColoursAndTheNeutralItsOwn) {
  ::Setup.NetworkColours[0] = 0x0000FF;  // U1 red
  ::Setup.NetworkColours[2] = 0x00FF00;  // U2 green
  ::Setup.NetworkColours[4] = 0xFF0000;  // U3 blue
  // The colours above are words with red in the low byte, so 0x0000FF is red and reads back as
  // 0xFFFF0000. The shared brushes were made in SetUp from the factory colours and must be made
  // again before the page is shown.
  ApplyPaletteBrushes();
  Show(2);
  // The first line's colour also runs through children 28 and 29 of the clamp drawing on its
  // current path. The second line does the same below with 31 and 32.
  for (int i : {2, 15, 28, 29}) EXPECT_EQ(Stroke(i), 0xFFFF0000u) << i;
  EXPECT_EQ(Foreground(1), 0xFFFF0000u);
  for (int i : {4, 16, 17, 31, 32}) EXPECT_EQ(Stroke(i), 0xFF00FF00u) << i;
  EXPECT_EQ(Foreground(3), 0xFF00FF00u);
  for (int i : {6, 18}) EXPECT_EQ(Stroke(i), 0xFF0000FFu) << i;
  EXPECT_EQ(Foreground(5), 0xFF0000FFu);
  // Input labels in the channel colours, the background in the view's.
  for (int k = 0; k < 4; k++) EXPECT_EQ(Foreground(8 + 2 * k), ColorToArgb(::Setup.ChannelColour[k])) << k;
  auto* background = dynamic_cast<plat::xaml::Shape*>(At("grdSchema", 0));
  EXPECT_EQ(UiDriver::BrushColor(background->GetFill()), ColorToArgb(::Setup.BackgroundColour));
  // Single-phase: the second line is the neutral, in neither phase colour.
  TapOn("rbtgrdTypeReseau_0");
  // Children 3 and 4 are the label and wire of the second line. They turn grey when the line
  // becomes the neutral, while the first line keeps the U1 colour.
  EXPECT_EQ(Stroke(4), UiDriver::BrushColor(GreyBrush.get()));
  EXPECT_EQ(Foreground(3), UiDriver::BrushColor(GreyBrush.get()));
  EXPECT_EQ(Stroke(2), 0xFFFF0000u);
}

// The factory colours of the inputs, as drawn: the labels A1..A4 under the
// diagram's input boxes, and in single-phase the A3 and A4 readings of the
// bargraph, each in its channel's colour on the black ground.
TEST_F(NetworkPage, TheInputLabelsAndReadingsAreDrawnInTheChannelColours) {
  // PixelsOf reckons with a black ground, so this has to hold before any pixel is counted.
  ASSERT_EQ(::Setup.BackgroundColour & 0xFFFFFF, 0u);
  for (int k = 0; k < 4; k++) {
    // A black channel colour would match the ground itself, and the pixel counts below would pass
    // with nothing drawn.
    EXPECT_NE(::Setup.ChannelColour[k] & 0xFFFFFF, 0u) << "input " << k + 1 << " is black";
    EXPECT_EQ(UiDriver::BrushColor(ChannelBrushes[k].get()), ColorToArgb(::Setup.ChannelColour[k])) << k;
  }
  // The labels sit at children 8, 10, 12 and 14, and the last two are three-phase parts, so all
  // four can be seen only with type 2.
  Show(2);
  for (int k = 0; k < 4; k++) {
    UIElement* label = At("grdSchema", 8 + 2 * k);
    EXPECT_EQ(plat::Utf16ToCp1252(WideText(label)), "A" + std::to_string(k + 1));
    EXPECT_GT(PixelsOf(label, ::Setup.ChannelColour[k]), 8) << "label A" << k + 1;
  }
  // Here the readings at children 7 and 8 of the bargraph's grid are A3 and A4, hence the + 3 in
  // the label and the 2 + k in the colour: k = 0 is A3 with ChannelColour[2].
  Show(0);
  auto bargraph = Find<plat::xaml::UserControl>(page_, "usrBargraphEPA");
  ASSERT_TRUE(bargraph);
  Grid* readings = Find<Grid>(bargraph.get(), "grdValeursEPA").get();
  ASSERT_NE(readings, nullptr);
  for (int k = 0; k < 2; k++) {
    UIElement* reading = readings->Children().At(size_t(7 + k));
    ASSERT_TRUE(UiDriver::Visible(reading)) << k;
    // Only the first two characters are compared, as the measured value follows them in the same
    // text.
    EXPECT_EQ(plat::Utf16ToCp1252(WideText(reading)).substr(0, 2), "A" + std::to_string(k + 3));
    EXPECT_GT(PixelsOf(reading, ::Setup.ChannelColour[2 + k]), 8) << "reading A" << k + 3;
  }
}

TEST_F(NetworkPage, TwoFittedInputsDisableTheThreePhaseRadioAndCommitSinglePhase) {
  // Set before Show, because the page looks at the fitted inputs while loading. The base TearDown
  // puts the real count back.
  FittedChannelCount = 2;
  Show(2);
  // Show wrote type 2 and the load brought it back to 0. That correction is posted like a change
  // made by the user.
  EXPECT_EQ(loaded_posts_, Change());
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 0);
  EXPECT_FALSE(UiDriver::Enabled(Find<UIElement>(page_, "rbtgrdTypeReseau_1").get()));
  EXPECT_TRUE(Checked("rbtgrdTypeReseau_0"));
  EXPECT_FALSE(Shown("grdSchema", 5));
  FittedChannelCount = 20;
  Show(2);
  EXPECT_TRUE(loaded_posts_.empty());
  EXPECT_TRUE(UiDriver::Enabled(Find<UIElement>(page_, "rbtgrdTypeReseau_1").get()));
}

// ---- the voltage and current groups ----

TEST_F(NetworkPage, TheVoltageRadiosShowTheRatioOnlyForATransformer) {
  Show(0);
  EXPECT_TRUE(Checked("rbtgrdTension_0"));
  // Children 2 to 4 are the ratio's caption and its two keys, 5 and 6 the nominal voltage's
  // caption and key, which stay in both cases.
  EXPECT_EQ(ShownChildren("grdTension", 0, 6), (std::vector<int>{0, 1, 5, 6}));
  EXPECT_EQ(TapOn("rbtgrdTension_1"), Change());
  EXPECT_EQ(::Setup.NetworkVoltageRatioOn[0], 1);
  EXPECT_EQ(ShownChildren("grdTension", 0, 6), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(TapOn("rbtgrdTension_0"), Change());
  EXPECT_EQ(::Setup.NetworkVoltageRatioOn[0], 0);
  EXPECT_EQ(ShownChildren("grdTension", 0, 6), (std::vector<int>{0, 1, 5, 6}));
}

TEST_F(NetworkPage, EachSensorShowsItsValuesAndItsDrawing) {
  struct Case {
    const char* radio;
    uint8_t sensor;
    std::vector<int> values;  // grdCourant 3..9 shown
    // Null where the secondary key is hidden, so that its caption is not looked at. The unit
    // follows the sensor: volts for the clamp, amperes for the transformer.
    const char* secondary;
  };
  const Case cases[] = {
      {"rbtgrdCourant_0", 0, {3, 4, 5, 8, 9}, "0 V"},
      {"rbtgrdCourant_1", 1, {3, 4, 5, 6, 7, 8, 9}, "0 A"},  // the shunt stays beside the ratio
      {"rbtgrdCourant_2", 2, {6, 7, 8, 9}, nullptr},
  };
  for (uint8_t type : {0, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.radio) + " type " + std::to_string(type));
      Show(type);
      // The very first case taps the radio that is already checked, as the factory sensor is 0,
      // and even that posts the full change.
      EXPECT_EQ(TapOn(c.radio), Change());
      EXPECT_EQ(::Setup.NetworkCurrentSensorMode[0], c.sensor);
      EXPECT_TRUE(Checked(c.radio));
      EXPECT_EQ(ShownChildren("grdCourant", 3, 9), c.values);
      if (c.secondary) {
        EXPECT_EQ(Caption("btngrdCourant_5"), c.secondary);
      }
      // Every drawing is checked, not just the chosen one. For sensor 1 only children 33 to 37 may
      // show with type 0, and 33 to 42 with type 2; the clamp and shunt drawings stay hidden.
      for (int s = 0; s < 3; s++)
        for (int path = 0; path < 2; path++)
          for (int i = kDrawings[s][path].first; i <= kDrawings[s][path].last; i++)
            EXPECT_EQ(Shown("grdSchema", i), s == c.sensor && (path == 0 || type == 2)) << "child " << i;
    }
  }
}

TEST_F(NetworkPage, SettingsOutOfRangeAtARefreshBecomeZeroAndAreCommitted) {
  ::Setup.NetworkVoltageRatioOn[0] = 2;
  ::Setup.NetworkCurrentSensorMode[0] = 3;
  Show(0);
  // The two values set above lie one past their ranges, 0 to 1 for the ratio switch and 0 to 2 for
  // the sensor.
  EXPECT_EQ(loaded_posts_, Change());  // one commit for both
  EXPECT_EQ(::Setup.NetworkVoltageRatioOn[0], 0);
  EXPECT_EQ(::Setup.NetworkCurrentSensorMode[0], 0);
  EXPECT_TRUE(Checked("rbtgrdTension_0"));
  EXPECT_TRUE(Checked("rbtgrdCourant_0"));
}

// ---- the keypads ----

TEST_F(NetworkPage, KeypadEntriesAreStoredAsValueAndPrefix) {
  struct Case {
    const char* key;
    const char* typed;
    float* value;
    // Null for the ratio and the shunt, which are stored as typed, without a prefix; their
    // stored_prefix is then not looked at.
    uint8_t* prefix;
    float stored;
    uint8_t stored_prefix;
    const char16_t* caption;
  };
  SetupBlock& s = ::Setup;
  // Prefix 0 stores thousandths, 1 the value as typed, 2 thousands. For the voltage, 5000000 would
  // be 5000 with prefix 2, above its limit of 1000, so 1000 is stored and reads 1 MV. The primary
  // current's limit is 5000, which lets 3 MA through and cuts 9 MA to 5 MA.
  const Case cases[] = {
      {"btngrdTension_6", "0.5", &s.NetworkNominalVoltage[0], &s.NetworkVoltageUnit[0], 500, 0, u"0.5 V"},
      {"btngrdTension_6", "230", &s.NetworkNominalVoltage[0], &s.NetworkVoltageUnit[0], 230, 1, u"230 V"},
      {"btngrdTension_6", "400000", &s.NetworkNominalVoltage[0], &s.NetworkVoltageUnit[0], 400, 2, u"400 kV"},
      {"btngrdTension_6", "5000000", &s.NetworkNominalVoltage[0], &s.NetworkVoltageUnit[0], 1000, 2, u"1 MV"},
      {"btngrdCourant_4", "3000000", &s.PrimaryCurrent[0], &s.NetworkSensorExponentOut[0], 3000, 2, u"3 MA"},
      {"btngrdCourant_4", "9000000", &s.PrimaryCurrent[0], &s.NetworkSensorExponentOut[0], 5000, 2, u"5 MA"},
      {"btngrdCourant_5", "0.2", &s.SecondaryValue[0], &s.NetworkSensorExponentIn[0], 200, 0, u"0.2 V"},
      {"btngrdCourant_9", "0.0004", &s.NetworkNominalCurrent[0], &s.NetworkCurrentUnit[0], 1, 0, u"1 mA"},
      {"btngrdCourant_9", "2500", &s.NetworkNominalCurrent[0], &s.NetworkCurrentUnit[0], 2.5f, 2, u"2.5 kA"},
      {"btngrdTension_3", "0", &s.NetworkRatio[0], nullptr, 1, 0, u"1"},
      {"btngrdTension_3", "20000", &s.NetworkRatio[0], nullptr, 10000, 0, u"10000"},
      {"btngrdCourant_7", "0.01", &s.NetworkFloat4FE0[0], nullptr, 0.01f, 0, u"10 m\u03A9"},
      {"btngrdCourant_7", "250000", &s.NetworkFloat4FE0[0], nullptr, 1e5f, 0, u"100 k\u03A9"},
  };
  ::Setup.NetworkVoltageRatioOn[0] = 1;     // the ratio keys shown
  ::Setup.NetworkCurrentSensorMode[0] = 1;  // primary, secondary and shunt shown
  // The secondary's case runs with the clamp because its caption is expected in volts. The other
  // cases run with sensor 1, which shows the primary and shunt keys. The sensor is set before
  // Show, so each case starts on a page loaded for it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.typed);
    ::Setup.NetworkCurrentSensorMode[0] = std::string(c.key) == "btngrdCourant_5" ? 0 : 1;
    Show(0);
    // Opening the keypad posts nothing; the commit comes only with the accepted value.
    EXPECT_TRUE(TapOn(c.key).empty());
    ASSERT_NE(Keypad(), nullptr);
    Enter(c.typed);
    EXPECT_EQ(Posted(), Change());
    EXPECT_FLOAT_EQ(*c.value, c.stored);
    if (c.prefix) {
      EXPECT_EQ(*c.prefix, c.stored_prefix);
    }
    // Compared as UTF-16 and not through Caption, since code page 1252 has no omega for the
    // shunt's unit.
    EXPECT_EQ(WideText(Find<UIElement>(page_, c.key).get()), c.caption);
  }
  // A keypad left without acceptance changes nothing.
  Show(0);
  TapOn("btngrdTension_6");
  // A digit is typed before the cancel, so that an entry taken over by mistake would show in the
  // stored value.
  Keys({"7", "cancel"});
  EXPECT_TRUE(Posted().empty());
  EXPECT_FLOAT_EQ(::Setup.NetworkNominalVoltage[0], 1000);  // the last entry's
  EXPECT_EQ(::Setup.NetworkVoltageUnit[0], 2);
}

TEST_F(NetworkPage, TheKeypadsTakeTheirLegendUnitAndStartValue) {
  ::Setup.NetworkVoltageRatioOn[0] = 1;
  ::Setup.NetworkNominalVoltage[0] = 400;
  ::Setup.NetworkVoltageUnit[0] = 2;
  ::Setup.SecondaryValue[0] = 5;
  ::Setup.NetworkSensorExponentIn[0] = 1;
  Show(0);
  struct Case {
    const char* key;
    uint8_t sensor;
    const char* legend;
    const char* unit;
    // The value the keypad opens with, in plain units; 0 means that the case does not check it.
    double start;
    uint8_t integer;
  };
  // The start values are the stored pairs turned back into plain units: 400 with prefix 2 gives
  // 400000 V, and 5 with prefix 1 gives 5.
  const Case cases[] = {
      {"btngrdTension_3", 0, "Rapport de transformation en tension", "", 0, 1},
      {"btngrdTension_6", 0, "Tension nominale", "V", 400000, 0},
      {"btngrdCourant_5", 0, "Tension secondaire", "V", 5, 0},
      {"btngrdCourant_5", 1, "Courant secondaire", "A", 5, 0},
      {"btngrdCourant_7", 1, "Valeur shunt", "ohm", 0, 0},
      {"btngrdCourant_9", 0, "Courant nominal", "A", 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ::Setup.NetworkCurrentSensorMode[0] = c.sensor;
    // Shown again for each case, as the legend and unit of the secondary key depend on the sensor
    // just set.
    Show(0);
    TapOn(c.key);
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), c.legend);
    EXPECT_STREQ(NumPadExchange.unitText, c.unit);
    EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
    EXPECT_EQ(NumPadExchange.integerEntry, c.integer);
    EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_11").get()));  // no sign key
    if (c.start != 0) {
      // The product is compared because the keypad may hold the value scaled: 400 times 1000 and
      // 400000 times 1 are the same start value.
      EXPECT_DOUBLE_EQ(NumPadExchange.value * NumPadExchange.multiplier, c.start);
    }
    Keys({"cancel"});
  }
}

// Works on the scaling functions alone, with no page or fixture, so odd values can be passed that
// no keypad key could type.
TEST(NetworkEntryScaling, BelowOneIsMilliFromAThousandKiloCappedAtTheUpperBound) {
  struct Case {
    double v;
    float upper, value;
    uint8_t prefix;
  };
  // The edges: 999.5 keeps prefix 1 while 1000 becomes 1 with prefix 2. 0.0004 would be 0.4
  // thousandths and is raised to 1, the lower bound, where zero, negative values and NaN end too.
  const Case cases[] = {
      {0.5, 1000, 500, 0},      {230, 1000, 230, 1},  {400000, 1000, 400, 2},     {5e6, 1000, 1000, 2},
      {3e6, 5000, 3000, 2},     {9e6, 5000, 5000, 2}, {0.0004, 1000, 1, 0},       {0, 1000, 1, 0},
      {999.5, 1000, 999.5f, 1}, {1000, 1000, 1, 2},   {std::nan(""), 1000, 1, 0}, {-5, 1000, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    const PrefixedValue p = ScaleNetworkEntry(c.v, c.upper);
    EXPECT_FLOAT_EQ(p.value, c.value);
    EXPECT_EQ(p.prefix, c.prefix);
  }
  // The way back: prefix 2 multiplies by 1000 and prefix 0 divides by it, so 400 and 500 give the
  // values first typed.
  EXPECT_DOUBLE_EQ(PrefixedPhysical(400, 2), 400000);
  EXPECT_DOUBLE_EQ(PrefixedPhysical(500, 0), 0.5);
}

TEST_F(NetworkPage, TheMultiplierWindowStoresTheRatioStepAndThePageShowsIt) {
  ::Setup.NetworkVoltageRatioOn[0] = 1;
  Show(0);
  EXPECT_TRUE(TapOn("btngrdTension_4").empty());
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTransfo});
  // TapIn and In search the window kept in window_, so it has to be set before they are used.
  window_ = PopupControls[PopupDepth].get();
  // The window stores the step itself and asks only for a commit. The page adds its own commit and
  // refresh when the window closes, and only then renews its caption.
  EXPECT_EQ(TapIn("rbtgrdTransfo_3"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.NetworkVoltageRatioExponent[0], 3);
  EXPECT_EQ(Caption("btngrdTension_4"), "/1000");  // until the window closes
  ASSERT_TRUE(Tap(In<Button>("btngrdTransfo_5").get()));
  Advance(50);
  EXPECT_EQ(Posted(), Change());
  EXPECT_EQ(Caption("btngrdTension_4"), "X10");
  // A step beyond the five shows as the plain ratio.
  ::Setup.NetworkVoltageRatioExponent[0] = 5;
  Show(0);
  EXPECT_EQ(Caption("btngrdTension_4"), "X1");
}

// ---- the run guards ----

TEST_F(NetworkPage, ARunRefusesTheCurrentSettingsAndTheValueKeysButNotTheNetworkAndVoltageRadios) {
  ::Setup.NetworkVoltageRatioOn[0] = 1;
  // Shown while the recorder is idle, so the controls stay enabled and the taps reach the
  // handlers. A page loaded during a run has them disabled, and these guards would never be
  // reached.
  Show(0);
  Prefs.RecorderState = 1;  // the run starts while the page is shown
  EXPECT_TRUE(TapOn("rbtgrdCourant_2").empty());
  ExpectStopFirstWindow();
  EXPECT_EQ(::Setup.NetworkCurrentSensorMode[0], 0);
  // The refused tap must not leave the shunt radio checked; the page goes back to the stored
  // sensor.
  EXPECT_TRUE(Checked("rbtgrdCourant_0"));
  // The shunt key is not in the list because it is hidden with sensor 0, which is still the stored
  // one.
  for (const char* key : {"btngrdTension_3", "btngrdTension_4", "btngrdTension_6", "btngrdCourant_4", "btngrdCourant_5",
                          "btngrdCourant_9"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(TapOn(key).empty());
    ExpectStopFirstWindow();
  }
  EXPECT_EQ(TapOn("rbtgrdTypeReseau_1"), Change());
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 2);
  EXPECT_EQ(TapOn("rbtgrdTension_0"), Change());
  EXPECT_EQ(::Setup.NetworkVoltageRatioOn[0], 0);

  // A keypad opened before the run: a current result is refused, a voltage one is not.
  Prefs.RecorderState = 0;
  Show(0);
  // The guard is asked again when the keypad hands back its value. A current entry begun while
  // idle is still refused and the old 100 A stays; the voltage entry further down is taken.
  TapOn("btngrdCourant_9");
  Prefs.RecorderState = 1;
  Enter("50");
  EXPECT_TRUE(Posted().empty());
  ExpectStopFirstWindow();
  EXPECT_FLOAT_EQ(::Setup.NetworkNominalCurrent[0], 100);
  Prefs.RecorderState = 0;
  TapOn("btngrdTension_6");
  Prefs.RecorderState = 1;
  Enter("230");
  EXPECT_EQ(Posted(), Change());
  EXPECT_FLOAT_EQ(::Setup.NetworkNominalVoltage[0], 230);
}

TEST_F(NetworkPage, ARunningRecorderDisablesTheSettingsButNotTheColourKey) {
  // Set before Show this time: the load itself has to find the run and disable the controls.
  Prefs.RecorderState = 1;
  Show(0);
  const struct {
    const char* grid;
    std::vector<int> disabled;
    int count;
  } groups[] = {
      {"grdTypeReseau", {0, 1, 2}, 4}, {"grdTension", {0, 1, 3, 4, 6}, 7}, {"grdCourant", {0, 1, 2, 4, 5, 7, 9}, 10}};
  for (const auto& g : groups)
    for (int i = 0; i < g.count; i++) {
      // Captions are text blocks and no controls, so the cast drops them. The colour key, child 3
      // of grdTypeReseau, is the one control left that must be enabled.
      auto* control = dynamic_cast<plat::xaml::Control*>(At(g.grid, i));
      if (!control) continue;  // a caption
      const bool disabled = std::find(g.disabled.begin(), g.disabled.end(), i) != g.disabled.end();
      EXPECT_EQ(control->GetIsEnabled(), !disabled) << g.grid << " " << i;
    }
  EXPECT_TRUE(TapOn("btngrdTypeReseau_3").empty());
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleurEPA});
}

// ---- the reset and the colour key ----

TEST_F(NetworkPage, TheResetQuestionAnsweredNoChangesNothing) {
  ::Setup.NetworkNominalVoltage[0] = 400;
  ::Setup.NetworkVoltageUnit[0] = 1;
  Show(2);
  EXPECT_TRUE(TapOn("btngrdTypeReseau_2").empty());
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndAttention});
  EXPECT_EQ(plat::Utf16ToCp1252(AttentionText), "La configuration actuelle sera effacée. Continuer ?");
  // The question's key 3 is the No and key 2 the Yes, used in the next test.
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btngrdAttention_3").get()));
  Advance(50);
  EXPECT_TRUE(Posted().empty());
  // The same page object shows that No does not even reload the page.
  EXPECT_EQ(ShownPage(), page_);
  EXPECT_FLOAT_EQ(::Setup.NetworkNominalVoltage[0], 400);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 2);
}

TEST_F(NetworkPage, TheResetAnsweredYesRestoresTheDefaultsAndShowsThemOnTheReloadedPage) {
  ::Setup.NetworkNominalVoltage[0] = 400;
  ::Setup.NetworkNominalCurrent[0] = 5;
  ::Setup.NetworkCurrentSensorMode[0] = 1;
  Show(0);
  EXPECT_EQ(Caption("btngrdTension_6"), "400 V");
  TapOn("btngrdTypeReseau_2");
  ASSERT_TRUE(Tap(Find<Button>(PopupControls[PopupDepth].get(), "btngrdAttention_2").get()));
  Advance(50);
  // Yes reloads the page at once, while the reset itself still waits on the call queue. The
  // settings change only when that call runs.
  EXPECT_NE(ShownPage(), page_);  // shown again at once
  EXPECT_EQ(CurrentPageId, kPageAnalyseReseau);
  EXPECT_TRUE(PopupStackIds().empty());
  const plat::xaml::UserControl* first_reload = ShownPage();
  // Runs the waiting reset by hand. It restores the settings directly and asks for a second
  // reload, which comes with the Advance below, so first_reload is kept to tell the two pages
  // apart.
  EXPECT_EQ(Posted(true), std::vector<std::string>{"ResetNetworkSettingsAndReload"});
  EXPECT_FLOAT_EQ(::Setup.NetworkNominalVoltage[0], 240);
  EXPECT_EQ(::Setup.NetworkCurrentSensorMode[0], 0);
  Advance(50);  // the reload the reset asked for
  page_ = ShownPage();
  EXPECT_NE(page_, first_reload);
  EXPECT_EQ(Caption("btngrdTension_6"), "240 V");
  EXPECT_EQ(Caption("btngrdCourant_9"), "100 A");
  EXPECT_TRUE(Checked("rbtgrdCourant_0"));
}

TEST_F(NetworkPage, TheColourKeyOpensTheColourPopupAndItsCloseRepaintsTheDiagram) {
  Show(2);
  EXPECT_TRUE(TapOn("btngrdTypeReseau_3").empty());
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleurEPA});
  window_ = PopupControls[PopupDepth].get();
  // A wire painted otherwise meanwhile gets its line's brush back at the close.
  auto* wire = dynamic_cast<plat::xaml::Shape*>(At("grdSchema", 2));
  // A colour no line uses, so that the repaint can be seen at all: without it the wire would
  // already carry the right brush.
  wire->SetStroke(plat::xaml::SolidColorBrush::Create(plat::xaml::Color(0xFF102030)).get());
  TapIn("btngrdCouleurEPA_18");
  Advance(50);
  EXPECT_TRUE(PopupStackIds().empty());
  // Compares the brush object and not its colour: the wire has to hold the shared brush again.
  EXPECT_EQ(wire->GetStroke(), AnalysisBrushes[0].get());
}

// ---- pictures ----

TEST_F(NetworkPage, PicturesOfThePageInFrenchAndEnglish) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr.png" : "_en.png";
    ::Setup.NetworkCurrentSensorMode[0] = 0;
    ::Setup.NetworkVoltageRatioOn[0] = 0;
    // The page is shown anew after the language change, since its texts are set while it loads.
    Show(0);
    EXPECT_EQ(page_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
    SavePng("analysis_page_analyse_reseau_single" + suffix);
    ::Setup.NetworkCurrentSensorMode[0] = 1;
    ::Setup.NetworkVoltageRatioOn[0] = 1;
    Show(2);
    SavePng("analysis_page_analyse_reseau_three" + suffix);
    ::Setup.NetworkCurrentSensorMode[0] = 2;
    Show(2);
    SavePng("analysis_page_analyse_reseau_shunt" + suffix);
    TapOn("btngrdTension_3");
    ASSERT_NE(Keypad(), nullptr);
    SavePng("analysis_page_analyse_reseau_ratio_keypad" + suffix);
  }
  // English is the last language of the loop, so the page still shown must carry the English text.
  EXPECT_EQ(Caption("rbtgrdCourant_1"), "Current transformer");
}

}  // namespace
