// The screen settings of the power view: reached from the status bar's tools
// key on the view, its options by network type and fitted inputs, the screen
// count, each choice stored and committed at once, the colours through the
// colour picker, and the view rebuilt when it closes.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "core/colour_word.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/colour_exchange.h"
#include "ui_analysis/power_view_fixture.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::UserControl;
using qar_test::UiDriver;

// Drives the screen settings popup the way a user does. Open shows the view and taps the tools
// key, TapOn taps the popup's own controls, and the tests then read the setup, the view and the
// queue of posted commits. Elements of the popup are found through W, which searches window_; the
// inherited E searches the page underneath.
class ScreenPopup : public qar_test::PowerViewTest {
 protected:
  void TearDown() override {
    // Popups go first, before the base class resets the view state and the setup they work on.
    CloseAllWindows();
    ResetColourExchange();
    PowerViewTest::TearDown();
  }
  // The view on a network type, then the popup from its status bar.
  void Open(uint8_t type) {
    ::Setup.NetworkAnalysisMode = 1;
    Show(type);
    // The status bar is a user control nested in the page, so the search takes two steps: the
    // control by name, then the grid inside it.
    Grid* status = Find<Grid>(Find<UserControl>(ShownPage(), "usrStatusVisuEPA").get(), "grdStatus").get();
    ASSERT_TRUE(status);
    ASSERT_TRUE(UiDriver::Visible(Child(status, 24))) << "the tools key of the power view";
    ASSERT_TRUE(Tap(Child(status, 24)));
    Advance(50);
    // The stack must hold this one popup and nothing else, so that PopupDepth below points at it.
    // A test that opens the popup several times therefore closes it after each round.
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndConfEcranEPA});
    window_ = PopupControls[PopupDepth].get();
    // txtClassName belongs to the placeholder shown for a class that is not built; finding it
    // would mean the popup's real layout is not there.
    ASSERT_FALSE(window_->FindName<plat::xaml::TextBlock>("txtClassName"));
    // Empties the queue of whatever opening posted, so that Commits() counts only what the test
    // does from here on.
    ResetCallQueueState();
  }
  template <class T = Grid>
  T* W(const char* name) {
    return Find<T>(window_, name).get();
  }
  bool Ticked(const char* name) { return W<plat::xaml::CheckBox>(name)->GetIsChecked(); }
  // Taps an element of the popup; false when something covers it.
  bool TapOn(const char* name) {
    // The result is kept until the clock has moved on, so the caller sees the effect of the tap
    // once this returns.
    const bool tapped = Tap(W<plat::xaml::UIElement>(name));
    Advance(5);
    return tapped;
  }
  static std::vector<int> ShownIn(Grid* g, int first, int last) { return ShownChildren(g, first, last); }
  static std::string Caption(const plat::xaml::UIElement* e) { return TextOf(e); }

  // Borrowed from PopupControls and set again by each Open; not to be used once the popup is
  // closed.
  UserControl* window_ = nullptr;
};

// ---- reaching it, leaving it ----

TEST_F(ScreenPopup, TheToolsKeyOpensItOverEmptiedCurvesAndClosingRebuildsTheView) {
  // Code 15 is 1 + 2 + 4 + 8: fresnel, scope, parameters and harmonics all on.
  FlagsOfCode(15);
  // A point to lose: without it the count of 0 after opening would prove nothing.
  CurvePolylines[0]->GetPoints()->Add({1, 2});
  Open(2);
  EXPECT_EQ(CurvePolylines[0]->GetPoints()->Count(), 0u) << "the shared curves are emptied";
  // Kept only to compare its address with the page shown after closing; the old page is not read
  // through it.
  Page_VisualisationEPA* before = Page();
  EXPECT_TRUE(Ticked("chkgrdFresnelEPA_0"));
  EXPECT_TRUE(Ticked("chkgrdParamEPA_0"));
  EXPECT_TRUE(Ticked("chkgrdScopeEPA_0"));
  EXPECT_TRUE(Ticked("chkgrdHarmoniqueEPA_0"));
  EXPECT_FALSE(Ticked("chkgrdEcranPleinEPA_0"));
  ASSERT_TRUE(TapOn("chkgrdFresnelEPA_0"));
  ASSERT_TRUE(TapOn("chkgrdParamEPA_0"));
  EXPECT_EQ(::Setup.NetworkSettings.NetworkByte528C, 0);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkByte528D, 0);
  // Nothing of the view changes before the window closes.
  EXPECT_TRUE(UiDriver::Visible(E("grdFresnelEPA")));
  ASSERT_TRUE(TapOn("btnEcranEPAExit"));
  Advance(300);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(CurrentPageId, kPageVisualisationEPA);
  ASSERT_TRUE(Page());
  EXPECT_NE(Page(), before) << "the view is loaded again";
  // Fresnel (1) and parameters (4) were unticked from 15, which leaves 10: scope (2) and harmonics
  // (8).
  EXPECT_EQ(Page_VisualisationEPA::DisplayLayoutCode(), 10);
  // With fresnel and parameters both off, the left part of the view is expected to go as a whole.
  EXPECT_FALSE(Visible("grdVisuGauche"));
  EXPECT_TRUE(Visible("grdScope"));
  EXPECT_TRUE(Visible("grdHarmonique"));
}

// ---- the options by network type and inputs ----

TEST_F(ScreenPopup, TheOptionsFollowTheNetworkTypeAndTheFittedInputs) {
  struct Case {
    uint8_t type, fitted;
    std::vector<int> scope;  // shown children 1..4 of the scope group
    std::vector<std::string> inputs;
    std::vector<int> harmonics;  // shown radios 1..7
    std::vector<std::string> channels;
  };
  // Radios 1 to 3 are expected in each row. Type 0 drops 4 and 5, and 20 fitted inputs drop 6 and
  // 7, so type 0 with 20 inputs keeps just 1, 2 and 3.
  const Case cases[] = {
      {0, 4, {1, 2}, {"U", "I"}, {1, 2, 3, 6, 7}, {"U", "I", "A3", "A4"}},
      {0, 20, {1, 2}, {"U", "I"}, {1, 2, 3}, {"U", "I", "A3", "A4"}},
      {2, 4, {1, 2, 3, 4}, {"U1", "I1"}, {1, 2, 3, 4, 5, 6, 7}, {"U1", "I1", "U2", "I2"}},
      {2, 20, {1, 2, 3, 4}, {"U1", "I1"}, {1, 2, 3, 4, 5}, {"U1", "I1", "U2", "I2"}},
  };
  const uint8_t fitted = FittedChannelCount;
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + ", " + std::to_string(c.fitted) + " inputs");
    // Set before opening, as the options are checked right after the popup appears, with no
    // further event to refresh them.
    FittedChannelCount = c.fitted;
    Open(c.type);
    Grid* scope = W("grdScopeEPA");
    Grid* harmonics = W("grdHarmoniqueEPA");
    EXPECT_EQ(ShownIn(scope, 1, 4), c.scope);
    EXPECT_EQ(Caption(Child(scope, 1)), c.inputs[0]);
    EXPECT_EQ(Caption(Child(scope, 2)), c.inputs[1]);
    EXPECT_EQ(ShownIn(harmonics, 1, 7), c.harmonics);
    // Radios 4 to 7 carry the names of inputs 0 to 3. The captions are compared even where the
    // radio is hidden, as "A3" and "A4" are in the rows with 20 inputs.
    for (int k = 0; k < 4; k++) EXPECT_EQ(Caption(Child(harmonics, 4 + k)), c.channels[size_t(k)]) << k;
    CloseAllWindows();
  }
  FittedChannelCount = fitted;
}

TEST_F(ScreenPopup, UntickedBlocksHideTheirOptionsAndTheSourceRadioIsTicked) {
  ::Setup.NetworkSettings.HarmonicSource = 3;
  ::Setup.NetworkSettings.HarmonicsChannel = 1;
  Open(2);
  Grid* harmonics = W("grdHarmoniqueEPA");
  // With source 3 the ticked radio is 4 + channel, so channel 1 gives radio 5.
  EXPECT_TRUE(W<plat::xaml::RadioButton>("rbtgrdHarmoniqueEPA_5")->GetIsChecked());
  ASSERT_TRUE(TapOn("chkgrdHarmoniqueEPA_0"));
  EXPECT_EQ(::Setup.NetworkSettings.HarmonicsDisplayOn, 0);
  EXPECT_TRUE(ShownIn(harmonics, 1, 7).empty());
  ASSERT_TRUE(TapOn("chkgrdScopeEPA_0"));
  EXPECT_EQ(::Setup.NetworkSettings.NetworkByte528B, 0);
  EXPECT_TRUE(ShownIn(W("grdScopeEPA"), 1, 7).empty());
  // One commit for each of the two checkboxes tapped.
  EXPECT_EQ(Commits(), 2);
  ASSERT_TRUE(TapOn("chkgrdScopeEPA_0"));
  // Ticking the block again brings back the input boxes (1 to 4) and also the screen count with
  // its two keys (5 to 7).
  EXPECT_EQ(ShownIn(W("grdScopeEPA"), 1, 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

// ---- the scope's screens ----

TEST_F(ScreenPopup, TheScreenCountFollowsTheShownInputs) {
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    const bool fr = language == kLangFrench;
    // Each language starts from inputs 0 and 1 on two screens, because the round before ends with
    // one screen.
    ChannelSetClear(::Setup.NetworkChannelSet.Set);
    for (int c : {0, 1}) ChannelSetAdd(::Setup.NetworkChannelSet.Set, uint8_t(c));
    ::Setup.NetworkGridLayout.GridCount = 2;
    Open(2);
    Grid* scope = W("grdScopeEPA");
    EXPECT_EQ(TextAt(scope, 5), fr ? "2 écrans" : "2 screens");
    // A key stores the count and commits once.
    const auto key = [&](const char* name, int count) {
      // The commit is expected even at a limit, where the tap leaves the count as it was. The
      // queue must be empty before the call, or the count of 1 would include older commits.
      SCOPED_TRACE(name);
      ASSERT_TRUE(TapOn(name));
      EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, count);
      EXPECT_EQ(Commits(), 1);
    };
    // Input 1 unticked: one input left, one screen.
    ASSERT_TRUE(TapOn("chkgrdScopeEPA_2"));
    // Box 2 stands for channel 1: the box's number less one.
    EXPECT_FALSE(ChannelSetTest(::Setup.NetworkChannelSet.Set, 1));
    EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, 1);
    EXPECT_EQ(WordsPerScan, 1);
    EXPECT_EQ(TextAt(scope, 5), fr ? "1 écran" : "1 screen");
    // The exact number is left open here, since unticking changes both the input set and the
    // screen count. The call also empties the queue for the key taps that follow.
    EXPECT_GE(Commits(), 1);
    key("rbtngrdScopeEPA_6", 1);  // fewer: not below 1
    key("rbtngrdScopeEPA_7", 1);  // more: not beyond the one input
    EXPECT_EQ(TextAt(scope, 5), fr ? "1 écran" : "1 screen");
    ASSERT_TRUE(TapOn("chkgrdScopeEPA_2"));
    EXPECT_EQ(WordsPerScan, 2);
    EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, 1) << "a new input adds no screen";
    EXPECT_EQ(Commits(), 1);
    key("rbtngrdScopeEPA_7", 2);
    EXPECT_EQ(TextAt(scope, 5), fr ? "2 écrans" : "2 screens");
    // Already at two screens with two inputs shown, so the count stays at 2.
    key("rbtngrdScopeEPA_7", 2);
    key("rbtngrdScopeEPA_6", 1);
    CloseAllWindows();
  }
  SetCurrentLanguage(kLangFrench);
}

// ---- each choice stored at once ----

TEST_F(ScreenPopup, EachChoiceIsStoredAtOnceAndCommitted) {
  // Full screen is no setting: nothing committed.
  Open(2);
  ASSERT_TRUE(TapOn("chkgrdEcranPleinEPA_0"));
  EXPECT_EQ(ViewFullScreen, 1);
  // Full screen must leave the four block flags alone; they stay as the fixture set them.
  EXPECT_EQ(::Setup.NetworkSettings.NetworkByte528B, 1);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkByte528C, 1);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkByte528D, 1);
  EXPECT_EQ(::Setup.NetworkSettings.HarmonicsDisplayOn, 1);
  EXPECT_EQ(Commits(), 0);
  ASSERT_TRUE(TapOn("chkgrdEcranPleinEPA_0"));
  EXPECT_EQ(ViewFullScreen, 0);

  struct Case {
    uint8_t type;
    const char* radio;
    uint8_t source, channel;
    std::vector<int> series;
  };
  // The rows build on each other, as the setup is not reset between them. The first stores channel
  // 2, the rows for sources 0 to 2 expect it still there, and radio 4 then stores 0, which the
  // type 0 rows expect. Changing the order changes the expected channels.
  const Case cases[] = {
      {2, "rbtgrdHarmoniqueEPA_6", 3, 2, {2}},     // "U2"
      {2, "rbtgrdHarmoniqueEPA_1", 0, 2, {0, 2}},  // voltages
      {2, "rbtgrdHarmoniqueEPA_2", 1, 2, {1, 3}},  // currents
      {2, "rbtgrdHarmoniqueEPA_3", 2, 2, {0, 1, 2, 3}}, {2, "rbtgrdHarmoniqueEPA_4", 3, 0, {0}},
      {0, "rbtgrdHarmoniqueEPA_1", 0, 0, {0}},          {0, "rbtgrdHarmoniqueEPA_3", 2, 0, {0, 1}},
  };
  const uint8_t fitted = FittedChannelCount;
  // Four inputs, as radio 6 of the first row is hidden when 20 are fitted.
  FittedChannelCount = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    Open(c.type);
    ASSERT_TRUE(TapOn(c.radio));
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicSource, c.source);
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicsChannel, c.channel);
    // The view behind the popup must already follow the choice: series 0 and 2 are the voltages, 1
    // and 3 the currents, and type 0 has just the pair 0 and 1.
    std::vector<int> series;
    for (int s = 0; s < 4; s++)
      if (PowerViewNow().HarmonicViewSeries[s] == 1) series.push_back(s);
    EXPECT_EQ(series, c.series);
    EXPECT_EQ(Commits(), 1);
    CloseAllWindows();
  }
  FittedChannelCount = fitted;
}

// ---- the colours ----

TEST_F(ScreenPopup, AnAcceptedColourRecoloursTheViewAtOnceACancelledOneChangesNothing) {
  ::Setup.BackgroundColour = MakeColour(0, 0, 40);
  ::Setup.GridColour = MakeColour(200, 200, 200);
  ::Setup.CursorColour = MakeColour(0, 255, 255);
  // Brings the brushes in line with the colours just set; the cancelled case below compares each
  // brush with its setup word.
  ApplyPaletteBrushes();
  FlagsOfCode(15);
  Open(2);
  struct Case {
    const char* key;
    uint32_t* word;
    plat::xaml::SolidColorBrush* brush;
  };
  // The brush pointers are taken once, before any tap, so an accepted colour has to go into the
  // existing brush objects and not into new ones.
  const Case cases[] = {{"btngrdEcranCouleurEPA_0", &::Setup.BackgroundColour, BackgroundBrush.get()},
                        {"btngrdEcranCouleurEPA_1", &::Setup.GridColour, GridBrush.get()},
                        {"btngrdEcranCouleurEPA_2", &::Setup.CursorColour, CursorBrush.get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const uint32_t before = *c.word;
    // Cancelled: the picker gone without its result, and a notification
    // that is no acceptance.
    ASSERT_TRUE(TapOn(c.key));
    ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndConfEcranEPA, kWndCouleur}));
    // The picker starts from the present colour, handed over as ARGB and not as the setup's colour
    // word.
    EXPECT_EQ(ColourExchange, ::ColorToArgb(before));
    // Leaves a different colour in the exchange, so that a cancel which took it over all the same
    // would show in the checks below.
    ColourExchange = 0xFF10A020u;
    PopupControls[PopupDepth]->SetIsEnabled(false);
    Pump();
    CloseWindow(0);
    Advance(50);
    EXPECT_EQ(*c.word, before);
    EXPECT_EQ(UiDriver::BrushColor(c.brush), ::ColorToArgb(before));
    EXPECT_EQ(Commits(), 0);
    // Accepted.
    ASSERT_TRUE(TapOn(c.key));
    // Written straight into the exchange in place of picking a colour; the tap that follows is
    // what accepts it.
    ColourExchange = 0xFF10A020u;
    ASSERT_TRUE(Tap(Find<plat::xaml::Button>(PopupControls[PopupDepth].get(), "btngrdCouleur_51").get()));
    Advance(50);
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndConfEcranEPA});
    // ARGB 0xFF10A020 has red 10, green A0 and blue 20; the colour word holds them the other way
    // round, without alpha, as 0x20A010.
    EXPECT_EQ(*c.word, 0x20A010u) << "the colour word: red in the low byte";
    EXPECT_EQ(UiDriver::BrushColor(c.brush), 0xFF10A020u);
    EXPECT_EQ(Commits(), 1);
  }
  // The view, its scope and its graph show the background at once.
  Grid* left = E("grdVisuGauche");
  // Compares addresses: the elements share the one brush, which is why recolouring it reaches them
  // without a reload.
  EXPECT_EQ(left->GetBackground(), BackgroundBrush.get());
  EXPECT_EQ(E<plat::xaml::Rectangle>("recgrdScope")->GetFill(), BackgroundBrush.get());
  EXPECT_EQ(E<plat::xaml::Rectangle>("recgrdHarmonique")->GetFill(), BackgroundBrush.get());
  // A corner of the graph, under the popups' dimming: half as bright.
  const plat::xaml::Rect h = E("grdHarmonique")->BoundsInRoot();
  // Three pixels in from the bottom right corner. Row and column are cut to whole numbers before
  // the index is formed, so the row offset stays a multiple of the width. Background 0x10A020
  // halved per channel gives 0x085010.
  EXPECT_EQ(Rgb(VisualHost->Frame()[size_t(h.y + h.height - 3) * plat::screen::kWidth + size_t(h.x + h.width - 3)]),
            0x085010u);
  EXPECT_EQ(E<plat::xaml::Polyline>("plnCurseurHarmonique")->GetStroke(), CursorBrush.get());
}

// ---- the picture ----

TEST_F(ScreenPopup, DrawnInFrenchAndEnglishWithItsRealControls) {
  struct Case {
    uint8_t language;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {kLangFrench,
       {"Plein écran", "Affichage paramètre(s)", "Affichage fresnel", "Affichage oscilloscope", "Affichage harmoniques",
        "Tension", "Courant", "Tension et courant", "Fond", "Réticule", "Curseur"}},
      {kLangEnglish,
       {"Full screen", "Display parameter(s)", "Display fresnel", "Display oscilloscope", "Display harmonics",
        "Voltage", "Current", "Voltage and current", "Background", "Grid", "Cursor"}},
  };
  const uint8_t fitted = FittedChannelCount;
  FittedChannelCount = 4;
  for (const Case& c : cases) {
    // Set before Open, so that the popup is built in the language under test.
    SetCurrentLanguage(c.language);
    Open(2);
    Advance(300);
    // In the order of the first eight captions of each case; the last three captions, from index
    // 8, belong to the colour keys.
    const char* names[] = {"chkgrdEcranPleinEPA_0", "chkgrdParamEPA_0",      "chkgrdFresnelEPA_0",
                           "chkgrdScopeEPA_0",      "chkgrdHarmoniqueEPA_0", "rbtgrdHarmoniqueEPA_1",
                           "rbtgrdHarmoniqueEPA_2", "rbtgrdHarmoniqueEPA_3"};
    for (size_t i = 0; i < std::size(names); i++)
      EXPECT_EQ(Caption(W<plat::xaml::UIElement>(names[i])), c.captions[i]) << names[i];
    for (int k = 0; k < 3; k++) EXPECT_EQ(KeyCaption(Child(W("grdEcranCouleurEPA"), k)), c.captions[size_t(8 + k)]);
    SavePicture("wnd_conf_ecran_epa", c.language);
    CloseAllWindows();
  }
  FittedChannelCount = fitted;
  // The language is global state, so the test ends by setting French again, as the screen count
  // test does.
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
