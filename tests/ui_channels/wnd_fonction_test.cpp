// The scaling function window as the channel table and the single-channel
// page open it: CurrentChannel an input, the window opened with a result
// delegate, the kinds, points and coefficients tapped through the host, the
// keypad and keyboard driven, setup bytes read by offset and the hand-overs
// to the engine named.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"
#include "support/text_pad_asks.h"
#include "ui/shell/text_pad_exchange.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::RadioButton;
using qar_test::UiDriver;

// Exercises the scaling setup of input A3: its kind, four coefficients, number format and unit,
// each read and written by offset in the setup block. OpenWith stores a kind and opens the window,
// which repairs bad values and shows the fields that belong to the kind. Keys then open the number
// pad, the keyboard or the format window above it; the result comes back through an exchange
// structure when that window closes, and RunPosted yields the hand-over that follows. The last
// test takes the route through the home page and the channel table instead.
constexpr size_t kInputType = offsetof(SetupBlock, ChannelType), kFunction = offsetof(SetupBlock, ChannelFunction),
                 kCoefA = offsetof(SetupBlock, ChannelCoeffA), kCoefB = offsetof(SetupBlock, ChannelCoeffB),
                 kCoefC = offsetof(SetupBlock, ChannelCoeffC), kCoefD = offsetof(SetupBlock, ChannelCoeffD),
                 kFormat = offsetof(SetupBlock, ChannelScaleMode), kUnits = offsetof(SetupBlock, ChannelUserUnits);
// Channel numbers start at 0. A3 therefore has its coefficients at field + 4 * 2 = 8 and its unit
// at kUnits + 7 * 2 = 14, a unit taking six characters and a terminator.
constexpr uint8_t kA3 = 2;

class ScalingFunctionWindow : public qar_test::ChannelPopupTest {
 protected:
  void OpenWith(uint8_t kind) {
    SetSetupByte(kFunction + kA3, kind);
    ASSERT_NE(Open(kWndFonction, kA3), nullptr);
  }
  // Labels and keys alternate in this grid, so the key of coefficient k is child 2k + 1: a is
  // child 1 and d is child 7.
  bool CoefficientShown(int k) { return In<Grid>("grdCoeff")->Children().At(size_t(2 * k + 1))->IsVisibleInTree(); }
  // The three format keys follow one another from child 3, so format 2 is child 5, the element
  // btngrdUniteFormat_5.
  bool FormatShown(int k) { return In<Grid>("grdUniteFormat")->Children().At(size_t(3 + k))->IsVisibleInTree(); }
  float Coef(size_t field) { return SetupFloat(field + 4 * kA3); }
};

TEST_F(ScalingFunctionWindow, TheLayoutHoldsItsNamedElements) {
  using qar_test::IsKind;
  OpenWith(2);
  std::vector<qar_test::LayoutElement> table = {
      {"grdFonctions", nullptr, -1, IsKind<Grid>},
      {"grdFonction", "grdFonctions", -1, IsKind<Grid>},
      {"grdUniteFormat", "grdFonctions", -1, IsKind<Grid>},
      {"btngrdUniteFormat_1", "grdUniteFormat", 1, IsKind<Button>},
      {"btngrdUniteFormat_3", "grdUniteFormat", 3, IsKind<Button>},
      {"btngrdUniteFormat_4", "grdUniteFormat", 4, IsKind<Button>},
      {"btngrdUniteFormat_5", "grdUniteFormat", 5, IsKind<Button>},
      {"grdCoeff", "grdFonctions", -1, IsKind<Grid>},
      {"grdChangeUnite", "grdFonctions", -1, IsKind<Grid>},
      {"btnFonctionExit", "grdFonctions", -1, IsKind<Button>},
  };
  // A deque leaves its existing elements in place on push_back, so the c_str() pointers already
  // stored in the table stay valid while names are added.
  std::deque<std::string> names;
  for (int i = 0; i < 9; i++) {
    names.push_back("rbtgrdFonction_" + std::to_string(i));
    table.push_back({names.back().c_str(), "grdFonction", i, IsKind<RadioButton>});
  }
  for (int i : {1, 3, 5, 7}) {
    names.push_back("btngrdCoef_" + std::to_string(i));
    table.push_back({names.back().c_str(), "grdCoeff", i, IsKind<Button>});
    names.push_back("btngrdChangeUnite_" + std::to_string(i));
    table.push_back({names.back().c_str(), "grdChangeUnite", i, IsKind<Button>});
  }
  qar_test::ExpectLayout(window_, table);
  Grid* points = In<Grid>("grdChangeUnite").get();
  // The labels are the even children, in the order X1, X2, Y1, Y2. For k = 2 this reads child 4
  // and expects "Y1".
  for (int k = 0; k < 4; k++)
    EXPECT_EQ(qar_test::UiDriver::TextUtf8(points->Children().At(size_t(2 * k))),
              std::string(k < 2 ? "X" : "Y") + std::to_string(k % 2 + 1));
}

TEST_F(ScalingFunctionWindow, EachKindShowsItsOwnFields) {
  // Kind 0 shows no field, kind 1 the two points, and the kinds from 2 to 8 the coefficients a up
  // to the given count: a count of 3 means a, b and c shown and d hidden.
  const struct {
    uint8_t kind;
    bool unit, points, coefficients;
    int shown;  // coefficients a..d shown
  } cases[] = {{0, false, false, false, 0}, {1, true, true, false, 0}, {2, true, false, true, 2},
               {3, true, false, true, 2},   {4, true, false, true, 3}, {5, true, false, true, 2},
               {6, true, false, true, 4},   {7, true, false, true, 3}, {8, true, false, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    OpenWith(c.kind);
    EXPECT_EQ(opened_posts_, ChannelChange());
    EXPECT_TRUE(Checked(("rbtgrdFonction_" + std::to_string(c.kind)).c_str()));
    EXPECT_EQ(Shown("grdUniteFormat"), c.unit);
    EXPECT_EQ(Shown("grdChangeUnite"), c.points);
    EXPECT_EQ(Shown("grdCoeff"), c.coefficients);
    // The keys are examined only when their grid is shown, because visibility is judged through
    // the whole tree and a hidden parent hides its children.
    if (c.coefficients) {
      for (int k = 0; k < 4; k++) EXPECT_EQ(CoefficientShown(k), k < c.shown) << k;
    }
    RemoveTopWindow();
  }
  // A kind off the list is repaired to none.
  OpenWith(9);
  // The list ends at 8, so 9 is the first value past it and is written back as 0 in the setup
  // block, not just shown as none.
  EXPECT_EQ(SetupByte(kFunction + kA3), 0);
  EXPECT_TRUE(Checked("rbtgrdFonction_0"));
}

TEST_F(ScalingFunctionWindow, ChoosingAKindStoresItAndNoneResetsTheFormat) {
  // Format 2 is stored first so that the later reset to 0 is a real change, and so that
  // btngrdUniteFormat_5 is the visible format key to tap.
  SetSetupByte(kFormat + kA3, 2);
  OpenWith(2);
  EXPECT_TRUE(FormatShown(2));
  EXPECT_FALSE(FormatShown(0));
  // The format window closing refreshes this one: the channel is handed over.
  TapIn("btngrdUniteFormat_5");
  ASSERT_EQ(PopupStackIds().back(), kWndFormatNombre);
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_EQ(TapIn("rbtgrdFonction_6"), ChannelChange());
  EXPECT_EQ(SetupByte(kFunction + kA3), 6);
  EXPECT_TRUE(CoefficientShown(3));
  // Choosing none clears two stored bytes, the kind and the format, but still makes a single
  // hand-over.
  EXPECT_EQ(TapIn("rbtgrdFonction_0"), ChannelChange());
  EXPECT_EQ(SetupByte(kFunction + kA3), 0);
  EXPECT_EQ(SetupByte(kFormat + kA3), 0);
  EXPECT_FALSE(Shown("grdUniteFormat"));
  EXPECT_FALSE(Shown("grdCoeff"));
  TapIn("btnFonctionExit");
  EXPECT_EQ(results_, 1);
}

TEST_F(ScalingFunctionWindow, CoefficientsOffTheirLimitsAreRepairedAtOpening) {
  // Each coefficient meets a different rule: a NaN becomes 1, 1e20 is held to 1e15, -1e20 to
  // -1e15, and the tiny -1e-20 becomes zero.
  SetSetupFloat(kCoefA + 4 * kA3, std::numeric_limits<float>::quiet_NaN());
  SetSetupFloat(kCoefB + 4 * kA3, 1e20f);
  SetSetupFloat(kCoefC + 4 * kA3, -1e-20f);
  SetSetupFloat(kCoefD + 4 * kA3, -1e20f);
  OpenWith(6);
  EXPECT_FLOAT_EQ(Coef(kCoefA), 1.0f);
  EXPECT_FLOAT_EQ(Coef(kCoefB), 1e15f);
  EXPECT_EQ(Coef(kCoefC), 0.0f);
  // -0.0 equals 0.0 in a comparison, so the sign bit has to be tested separately to show that a
  // plain zero was stored.
  EXPECT_FALSE(std::signbit(Coef(kCoefC)));
  EXPECT_FLOAT_EQ(Coef(kCoefD), -1e15f);
  // The repair hands over with the opening, once.
  EXPECT_EQ(opened_posts_, ChannelChange());
}

TEST_F(ScalingFunctionWindow, TheTwoPointsAreTypedInTheirOwnUnits) {
  SetSetupByte(kInputType + kA3, 0);  // volts
  std::memcpy(SetupBytes() + kUnits + 7 * kA3, "bar", 4);
  OpenWith(1);
  // The points share the storage of the coefficients, but not in key order: X1 is kept in b, X2 in
  // a, Y1 in c and Y2 in d. The X values are in the unit of the input type, the Y values in the
  // channel's own unit.
  const struct {
    const char* key;
    const char* legend;
    size_t field;
    uint8_t type_unit;
  } points[] = {
      {"btngrdChangeUnite_1", "Coefficient  X1 Voie A3", kCoefB, 1},
      {"btngrdChangeUnite_3", "Coefficient  X2 Voie A3", kCoefA, 1},
      {"btngrdChangeUnite_5", "Coefficient  Y1 Voie A3", kCoefC, 0},
      {"btngrdChangeUnite_7", "Coefficient  Y2 Voie A3", kCoefD, 0},
  };
  // The value grows by 1 per key (1.25, 2.25, 3.25, 4.25), so a value that landed in another
  // point's field would not match.
  float typed = 1.25f;
  for (const auto& p : points) {
    SCOPED_TRACE(p.key);
    TapIn(p.key);
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), p.legend);
    EXPECT_EQ(NumPadExchange.unitFromInputType, p.type_unit);
    EXPECT_STREQ(NumPadExchange.unitText, p.type_unit ? "V" : "bar");
    // std::to_string gives "1.250000"; the first four characters are the "1.25" to type.
    Enter(std::to_string(typed).substr(0, 4));
    EXPECT_EQ(RunPosted(), ChannelChange());
    EXPECT_FLOAT_EQ(Coef(p.field), typed);
    typed += 1.0f;
  }
  // X1 shows in volts, Y1 in the channel's unit.
  EXPECT_NE(TextOf("btngrdChangeUnite_1").find("V"), std::string::npos) << TextOf("btngrdChangeUnite_1");
  EXPECT_NE(TextOf("btngrdChangeUnite_5").find("bar"), std::string::npos) << TextOf("btngrdChangeUnite_5");
}

TEST_F(ScalingFunctionWindow, TheCoefficientKeysOpenTheKeypadWithoutUnit) {
  SetSetupFloat(kCoefD + 4 * kA3, -2.0f);
  OpenWith(6);
  const struct {
    const char* key;
    const char* legend;
    size_t field;
  } keys[] = {{"btngrdCoef_1", "Coefficient  a Voie A3", kCoefA},
              {"btngrdCoef_3", "Coefficient  b Voie A3", kCoefB},
              {"btngrdCoef_5", "Coefficient  c Voie A3", kCoefC},
              {"btngrdCoef_7", "Coefficient  d Voie A3", kCoefD}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    TapIn(k.key);
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), k.legend);
    // The unit is marked as given although its text is empty, so the pad is asked for a bare
    // number, with its prefix keys hidden.
    EXPECT_EQ(NumPadExchange.unitGiven, 1);
    EXPECT_EQ(NumPadExchange.hidePrefixKeys, 1);
    EXPECT_STREQ(NumPadExchange.unitText, "");
    // The pad receives sign and magnitude apart: -2 arrives as "-" and 2.0. This key is cancelled
    // to show that the stored -2 survives, signed, and that nothing is posted.
    if (k.field == kCoefD) {
      EXPECT_STREQ(NumPadExchange.signText, "-");
      EXPECT_DOUBLE_EQ(NumPadExchange.value, 2.0);
      Keys({"cancel"});
      EXPECT_TRUE(RunPosted().empty());
      EXPECT_FLOAT_EQ(Coef(kCoefD), -2.0f);
      continue;
    }
    Enter("3");
    EXPECT_EQ(RunPosted(), ChannelChange());
    EXPECT_FLOAT_EQ(Coef(k.field), 3.0f);
  }
}

TEST_F(ScalingFunctionWindow, TheUnitIsCutToSixCharacters) {
  // The seven bytes fill the field: four letters, two blanks and the terminator. The keyboard is
  // then expected to start with "km/h", without the padding.
  std::memcpy(SetupBytes() + kUnits + 7 * kA3, "km/h  ", 7);
  OpenWith(2);
  TapIn("btngrdUniteFormat_1");
  ASSERT_EQ(PopupStackIds().back(), kWndTexte);
  qar_test::ExpectTextPadAsks(u"Unité Voie A3", u"km/h", 6);
  TypeOnTheKeyboard(u"abcdefgh");
  EXPECT_EQ(RunPosted(), ChannelChange());
  // Reading the field as a C string also proves the terminator in the seventh byte; without it the
  // text would run on into the next channel's unit.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kUnits + 7 * kA3)), "abcdef");
  EXPECT_EQ(TextOf("btngrdUniteFormat_1"), "abcdef");
  // A cancelled keyboard stores nothing.
  TapIn("btngrdUniteFormat_1");
  // The window still closes with 1, so it is accepted = 0 that marks the entry as cancelled.
  TextPadExchange.accepted = 0;
  CloseWindow(1);
  Advance(5);
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kUnits + 7 * kA3)), "abcdef");
}

TEST_F(ScalingFunctionWindow, IsDrawnInBothLanguages) {
  SetSetupFloat(kCoefA + 4 * kA3, 2.5f);
  SetSetupFloat(kCoefB + 4 * kA3, -0.75f);
  SetSetupFloat(kCoefC + 4 * kA3, 10.0f);
  std::memcpy(SetupBytes() + kUnits + 7 * kA3, "bar", 4);
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    // Kind 4 shows the coefficients a, b and c, the three given values above; the second picture
    // needs kind 1, where the point fields replace them.
    OpenWith(4);
    EXPECT_EQ(plat::Utf16ToCp1252(qar_test::UiDriver::Text(In<Grid>("grdUniteFormat")->Children().At(0))),
              lang == kLangFrench ? "Unité" : "Unit");
    EXPECT_EQ(TextOf("rbtgrdFonction_0"), lang == kLangFrench ? "Sans" : "None");
    SavePng(lang == kLangFrench ? "ui_wnd_fonction_fr.png" : "ui_wnd_fonction_en.png");
    RemoveTopWindow();
    OpenWith(1);
    SavePng(lang == kLangFrench ? "ui_wnd_fonction_points_fr.png" : "ui_wnd_fonction_points_en.png");
    RemoveTopWindow();
  }
}

TEST_F(ScalingFunctionWindow, TheChannelTableOpensItAndShowsTheChosenKind) {
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdPage_3").get()));  // the home page's channels key
  Advance(5);
  ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_Voie"});
  plat::xaml::UserControl* table = ShownPage();
  ASSERT_TRUE(Tap(Find<Button>(table, "btngrdVoies_122").get()));  // the function cell of A3
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFonction});
  // The page opened this window, not Open(), so window_ is pointed at the top popup by hand for
  // the lookups and taps that follow.
  window_ = PopupControls[PopupDepth].get();
  EXPECT_EQ(CurrentChannel, kA3);
  // Empties the queue of what the opening posted, so that the next comparison sees the hand-over
  // of the tap alone.
  RunPosted();
  EXPECT_EQ(TapIn("rbtgrdFonction_8"), ChannelChange());
  TapIn("btnFonctionExit");
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(SetupByte(kFunction + kA3), 8);
  // Child 10 * 4 + 2 = 42 is the cell of A3 with the function text. It is read after the window
  // has closed and must show the new kind without the page being opened again.
  auto* cell = Find<Grid>(table, "grdVoies")->Children().At(10 * 4 + kA3);
  EXPECT_EQ(UiDriver::TextUtf8(cell), "a(1/X) + b");
}

}  // namespace
