// The function channel window as the function channels page opens it:
// CurrentChannel a function channel, the window opened with a result
// delegate, its keys tapped through the host, the sources chosen on the real
// single channel picker, the keypad and keyboard driven, setup bytes read by
// offset and the hand-overs to the engine named.
#include <cstddef>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <string>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"
#include "support/text_pad_asks.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/text_pad_exchange.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;

// Tests a function channel built from one or two source channels, an operator and three
// coefficients. Two numberings meet in the setup block: sources, operator and mode are indexed
// from the first function channel, while coefficients, format and unit use the full channel
// number. A test stores the fields, opens the window with OpenOn and taps its keys; the picker,
// pads and format window opened on top return their result as they close. Changes are stored at
// once and posted as CommitConfig, which RunPosted collects.
constexpr size_t kSource1 = offsetof(SetupBlock, FunctionSourceA), kSource2 = offsetof(SetupBlock, FunctionSourceB),
                 kOperator = offsetof(SetupBlock, FunctionOperator), kCoefA = offsetof(SetupBlock, ChannelCoeffA),
                 kCoefB = offsetof(SetupBlock, ChannelCoeffB), kCoefC = offsetof(SetupBlock, ChannelCoeffC),
                 kFormat = offsetof(SetupBlock, ChannelScaleMode), kUnits = offsetof(SetupBlock, ChannelUserUnits),
                 kSingleInput = offsetof(SetupBlock, FunctionChannelOn),
                 kSingleKind = offsetof(SetupBlock, FunctionUnitMode), kValid = offsetof(SetupBlock, ValidChannels);
// FA1 is the first function channel, so FB2 has index 209 - 204 = 5 in the source, operator and
// mode arrays, yet its unit is at kUnits + 7 * 209.
constexpr uint8_t kFa1 = 204, kFb2 = 209;

class FunctionChannelWindow : public qar_test::ChannelPopupTest {
 protected:
  // The base fixture is set up first, then the picker state shared between tests is reset, and
  // finally the three names that the source keys display are stored.
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ResetChannelPickState();
    SetName(0, "Debit");
    SetName(1, "Pression");
    SetName(2, "Temperature four");
  }
  void OpenOn(uint8_t ch) { ASSERT_NE(Open(kWndFonctionVoies, ch), nullptr); }
  Grid* CoeffGrid() { return In<Grid>("grdEntreVoiesCoeff").get(); }
  // The format keys are children 9, 10 and 11 of the coefficient grid, one per format, with the
  // stored one visible.
  bool FormatShown(int k) { return CoeffGrid()->Children().At(size_t(9 + k))->IsVisibleInTree(); }
  // Gives the popup now on top, or null when none is open. It is looked up anew at each call
  // because pickers and pads come and go above window_.
  plat::xaml::UserControl* Top() { return PopupStackIds().empty() ? nullptr : PopupControls[PopupDepth].get(); }
};

TEST_F(FunctionChannelWindow, TheLayoutHoldsItsNamedElements) {
  using plat::xaml::RadioButton;
  using qar_test::IsKind;
  OpenOn(kFa1);
  std::vector<qar_test::LayoutElement> table = {
      {"grdFonctionVoies", nullptr, -1, IsKind<Grid>},
      {"grdEntreVoiesMode", "grdFonctionVoies", -1, IsKind<Grid>},
      {"grdEtiquetteMode", "grdEntreVoiesMode", -1, IsKind<Grid>},
      {"btngrdSelect_VoieX", "grdEntreVoiesX", 0, IsKind<Button>},
      {"grdEtiquetteX", "grdEntreVoiesX", 2, IsKind<Grid>},
      {"grdEntreVoiesOper", "grdFonctionVoies", -1, IsKind<Grid>},
      {"btngrdSelect_VoieY", "grdEntreVoiesY", 0, IsKind<Button>},
      {"grdEtiquetteY", "grdEntreVoiesY", 2, IsKind<Grid>},
      {"grdEntreVoiesFiltre", "grdFonctionVoies", -1, IsKind<Grid>},
      {"grdEtiquetteFiltre", "grdEntreVoiesFiltre", -1, IsKind<Grid>},
      {"btnEntreVoiesExit", "grdFonctionVoies", -1, IsKind<Button>},
  };
  std::deque<std::string> names;  // the numbered names, kept while the table is read
  // The name goes into the deque before its pointer goes into the table. The deque never moves the
  // earlier strings, so those pointers stay good until ExpectLayout reads them.
  const auto numbered = [&](const std::string& stem, int i, const char* parent, auto kind) {
    names.push_back(stem + std::to_string(i));
    table.push_back({names.back().c_str(), parent, i, kind});
  };
  for (int i = 0; i < 4; i++) {
    numbered("rbtgrdEntreVoiesMode_", i, "grdEntreVoiesMode", IsKind<RadioButton>);
    numbered("rbtgrdEntreVoiesOper_", i, "grdEntreVoiesOper", IsKind<RadioButton>);
  }
  for (int i = 0; i < 5; i++) numbered("rbtgrdEntreVoiesFiltre_", i, "grdEntreVoiesFiltre", IsKind<RadioButton>);
  for (int i : {1, 3, 5, 7, 9, 10, 11}) numbered("btngrdEntreVoiesCoeff_", i, "grdEntreVoiesCoeff", IsKind<Button>);
  qar_test::ExpectLayout(window_, table);
  // The mode and filter grids belong to the layout but are hidden in this two-source opening;
  // being in the table says nothing about visibility.
  EXPECT_FALSE(Shown("grdEntreVoiesMode"));
  EXPECT_FALSE(Shown("grdEntreVoiesFiltre"));
}

TEST_F(FunctionChannelWindow, OpensOnTheStoredFunction) {
  SetCurrentLanguage(kLangFrench);
  SetSetupByte(kSource1 + 0, 0);
  SetSetupByte(kSource2 + 0, 2);
  SetSetupByte(kOperator + 0, 2);
  // The three values differ so that swapped fields show up. Key 1 reads coefficient a, key 3 reads
  // the field kCoefC and key 5 the field kCoefB.
  SetSetupFloat(kCoefA + 4 * kFa1, 2.0f);
  SetSetupFloat(kCoefC + 4 * kFa1, 0.5f);
  SetSetupFloat(kCoefB + 4 * kFa1, -3.0f);
  std::memcpy(SetupBytes() + kUnits + 7 * kFa1, "bar   ", 7);
  OpenOn(kFa1);
  EXPECT_EQ(opened_posts_, std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(TextOf("btngrdSelect_VoieX"), "Debit");
  EXPECT_EQ(TextOf("btngrdSelect_VoieY"), "Temperature four");
  EXPECT_TRUE(Checked("rbtgrdEntreVoiesOper_2"));
  EXPECT_TRUE(Checked("rbtgrdEntreVoiesMode_0"));
  EXPECT_EQ(TextOf("btngrdEntreVoiesCoeff_7"), "bar");
  Grid* g = CoeffGrid();
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(g->Children().At(0)), "Coefficient a");
  EXPECT_EQ(qar_test::UiDriver::TextUtf8(g->Children().At(8)), "Format");
  EXPECT_EQ(TextOf("btngrdEntreVoiesCoeff_9"), "ISO");
  // a = 2, the key "b" shows the factor of Y (0.5), the key "c" the constant (-3).
  EXPECT_EQ(TextOf("btngrdEntreVoiesCoeff_1").substr(0, 1), "2");
  EXPECT_EQ(TextOf("btngrdEntreVoiesCoeff_3").substr(0, 3), "0.5");
  EXPECT_EQ(TextOf("btngrdEntreVoiesCoeff_5").substr(0, 2), "-3");
  EXPECT_EQ(TextOf("rbtgrdEntreVoiesMode_2"), "Fréquence ( x )");
  // A source past the channels shows "?", never a name read past the table.
  RemoveTopWindow();
  // The mode and the rest of the function are left as they are; only the stored source number is
  // out of range.
  SetSetupByte(kSource1 + 0, 250);
  OpenOn(kFa1);
  EXPECT_EQ(TextOf("btngrdSelect_VoieX"), "?");
}

TEST_F(FunctionChannelWindow, SourcesAreChosenOnTheSingleChannelPicker) {
  ChannelSetAdd(reinterpret_cast<ChannelSelection*>(SetupBytes() + kValid)->Set, 2);
  // Index 5 stands for FB2. The two sources start out different, so a change made to the wrong one
  // is visible.
  SetSetupByte(kSource1 + 5, 0);
  SetSetupByte(kSource2 + 5, 1);
  OpenOn(kFb2);
  // Kept to check later that the same window object is on top again once the picker has closed.
  auto* fonction = window_;
  // X: A3 chosen.
  TapIn("btngrdSelect_VoieX");
  ASSERT_EQ(PopupStackIds().back(), kWndValidationVoieSingle);
  // The picker is told the current source of the key that was tapped: 0 for X here, 1 for Y
  // further down.
  EXPECT_EQ(SingleChannelInitial, 0);
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(Top(), "chkgrdVoie_13").get()));
  Advance(5);
  ASSERT_EQ(Top(), fonction);
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kSource1 + 5), 2);
  EXPECT_EQ(SetupByte(kSource2 + 5), 1);
  EXPECT_EQ(TextOf("btngrdSelect_VoieX"), "Temperature four");
  // The result goes back to -1 once it has been used. Otherwise leaving the next picker without a
  // choice could apply the old one again.
  EXPECT_EQ(SingleChannelResult, -1);
  // Y: the picker left by its exit key keeps the old source.
  TapIn("btngrdSelect_VoieY");
  EXPECT_EQ(SingleChannelInitial, 1);
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btnVoieSingleExit_31").get()));
  Advance(5);
  RunPosted();
  // Leaving without a choice keeps source 1, and the source X chosen before is not touched either.
  EXPECT_EQ(SetupByte(kSource2 + 5), 1);
  EXPECT_EQ(SetupByte(kSource1 + 5), 2);
  EXPECT_EQ(TextOf("btngrdSelect_VoieY"), "Pression");
  EXPECT_EQ(SingleChannelResult, -1);
  // Y chosen: only Y changes.
  TapIn("btngrdSelect_VoieY");
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(Top(), "chkgrdVoie_13").get()));
  Advance(5);
  RunPosted();
  // Both sources now name channel 2; the same channel is accepted for X and Y.
  EXPECT_EQ(SetupByte(kSource2 + 5), 2);
  EXPECT_EQ(SetupByte(kSource1 + 5), 2);
}

TEST_F(FunctionChannelWindow, TheCoefficientKeysEditTheirOwnFields) {
  SetSetupFloat(kCoefC + 4 * kFa1, -1.5f);
  OpenOn(kFa1);
  const struct {
    const char* key;
    const char* legend;
    size_t field;
  } keys[] = {
      {"btngrdEntreVoiesCoeff_1", "Coefficient  a Fonction FA1", kCoefA},
      {"btngrdEntreVoiesCoeff_3", "Coefficient  B Fonction FA1", kCoefC},
      {"btngrdEntreVoiesCoeff_5", "Coefficient  c Fonction FA1", kCoefB},
  };
  // Key "b" starts from -1.5 and "4.5" stores +4.5, so a new entry replaces the sign along with
  // the digits.
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    TapIn(k.key);
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), k.legend);
    EXPECT_EQ(NumPadExchange.unitGiven, 1);
    EXPECT_STREQ(NumPadExchange.unitText, "");
    Enter("4.5");
    EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
    EXPECT_FLOAT_EQ(SetupFloat(k.field + 4 * kFa1), 4.5f);
  }
  // The start value of "b": its sign and magnitude.
  SetSetupFloat(kCoefC + 4 * kFa1, -1.5f);
  // The pad takes the sign and the magnitude apart, here "-" and 1.5. Typing 7 before the cancel
  // shows that a started entry is dropped as well.
  TapIn("btngrdEntreVoiesCoeff_3");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 1.5);
  Keys({"7", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kCoefC + 4 * kFa1), -1.5f);
}

TEST_F(FunctionChannelWindow, TheUnitIsTypedOnTheKeyboardAndCutToSixCharacters) {
  std::memcpy(SetupBytes() + kUnits + 7 * kFb2, "m3/h  ", 7);
  OpenOn(kFb2);
  TapIn("btngrdEntreVoiesCoeff_7");
  ASSERT_EQ(PopupStackIds().back(), kWndTexte);
  // The stored unit is padded with blanks to six characters; the keyboard must be offered "m3/h"
  // without them, with 6 as the length limit.
  qar_test::ExpectTextPadAsks(u"Unité Fonction FB2", u"m3/h", 6);
  TypeOnTheKeyboard(u"abcdefgh");
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kUnits + 7 * kFb2)), "abcdef");
  // Byte 6 is the last of this unit's seven and must stay zero, as the six typed characters fill
  // the rest.
  EXPECT_EQ(SetupByte(kUnits + 7 * kFb2 + 6), 0);
  EXPECT_EQ(TextOf("btngrdEntreVoiesCoeff_7"), "abcdef");
}

TEST_F(FunctionChannelWindow, SingleInputModesHideTheSecondSource) {
  // With the single-input byte set, mode radio 0 (two sources) is out of use and kind k checks
  // radio k + 1. The filter choices go with kind 2 alone.
  const struct {
    uint8_t kind;
    const char* radio;
    bool filter;
  } cases[] = {
      {0, "rbtgrdEntreVoiesMode_1", false}, {1, "rbtgrdEntreVoiesMode_2", false}, {2, "rbtgrdEntreVoiesMode_3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    SetSetupByte(kSingleInput + 0, 1);
    SetSetupByte(kSingleKind + 0, c.kind);
    OpenOn(kFa1);
    EXPECT_TRUE(Shown("btngrdSelect_VoieX"));
    EXPECT_FALSE(Shown("grdEntreVoiesOper"));
    EXPECT_FALSE(Shown("grdEntreVoiesY"));
    EXPECT_FALSE(Shown("grdEntreVoiesCoeff"));
    EXPECT_EQ(Shown("grdEntreVoiesFiltre"), c.filter);
    EXPECT_TRUE(Checked(c.radio));
    if (c.filter) {
      // A copy of the whole setup block is compared after the tap: choosing a filter radio neither
      // posts a hand-over nor changes a single stored byte.
      std::vector<uint8_t> before(SetupBytes(), SetupBytes() + sizeof ::Setup);
      EXPECT_TRUE(TapIn("rbtgrdEntreVoiesFiltre_2").empty());
      EXPECT_TRUE(std::equal(before.begin(), before.end(), SetupBytes()));
      SavePng("ui_wnd_fonction_voies_filter.png");
    }
    RemoveTopWindow();
  }
}

TEST_F(FunctionChannelWindow, TheFormatKeyShowsTheStoredFormatAndABadOperatorIsRepaired) {
  SetSetupByte(kFormat + kFa1, 2);
  // There are four operator radios, 0 to 3, so 5 matches none. The repair writes 0 back, and the
  // list checked after opening still holds one CommitConfig for repair and opening together.
  SetSetupByte(kOperator + 0, 5);
  OpenOn(kFa1);
  EXPECT_EQ(opened_posts_, std::vector<std::string>{"CommitConfig"});
  EXPECT_FALSE(FormatShown(0));
  EXPECT_FALSE(FormatShown(1));
  // Format 2 is child 9 + 2 = 11, so btngrdEntreVoiesCoeff_11 is the visible key that opens the
  // format window below.
  EXPECT_TRUE(FormatShown(2));
  EXPECT_EQ(SetupByte(kOperator + 0), 0);
  EXPECT_TRUE(Checked("rbtgrdEntreVoiesOper_0"));
  // The operator radio stores its index at once.
  EXPECT_EQ(TapIn("rbtgrdEntreVoiesOper_3"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(kOperator + 0), 3);
  // The format key opens the format window; its choice shows when it closes.
  TapIn("btngrdEntreVoiesCoeff_11");
  ASSERT_EQ(PopupStackIds().back(), kWndFormatNombre);
  ASSERT_TRUE(Tap(Find<plat::xaml::RadioButton>(Top(), "rbtgrdChoixFormat_1").get()));
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btnChoixFormatExit").get()));
  Advance(5);
  // Runs what the format window's closing has posted before the new format is checked in the setup
  // and on the keys.
  RunPosted();
  EXPECT_EQ(SetupByte(kFormat + kFa1), 1);
  EXPECT_TRUE(FormatShown(1));
  EXPECT_FALSE(FormatShown(2));
  // The exit key closes with the result signal.
  TapIn("btnEntreVoiesExit");
  EXPECT_EQ(results_, 1);
}

TEST_F(FunctionChannelWindow, IsDrawnInBothLanguages) {
  SetSetupByte(kSource1 + 0, 0);
  SetSetupByte(kSource2 + 0, 1);
  // Five bytes are copied so that the terminator after "m3/h" goes along.
  std::memcpy(SetupBytes() + kUnits + 7 * kFa1, "m3/h", 5);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    // The language is set before the window is opened, as its labels are checked right after
    // opening.
    ShowInLanguage(lang);
    OpenOn(kFa1);
    EXPECT_EQ(qar_test::UiDriver::TextUtf8(In<Grid>("grdEtiquetteX")->Children().At(1)),
              lang == kLangFrench ? "Voie X" : "Channel X");
    SavePng(lang == kLangFrench ? "ui_wnd_fonction_voies_fr.png" : "ui_wnd_fonction_voies_en.png");
    RemoveTopWindow();
  }
}

}  // namespace
