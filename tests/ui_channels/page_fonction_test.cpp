// The function channels page as the user reaches it: the home page's
// functions key, four rows of texts built from the setup, the tab through the
// fitted modules, and each cell's editor opened through a tap, its result
// stored and shown in the row. Setup bytes are read by offset.
#include "ui/channels/page_fonction.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "channel_rows_fixture.h"
#include "core/channel_groups.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "support/frame_reading.h"
#include "support/text_pad_asks.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using qar_test::UiDriver;

// These arrays hold one byte per function channel, counted from 0 at FA1, so kSource1 + 1 belongs
// to FA2. The names, scales, thresholds and coefficients are indexed by the channel number
// instead, which is 205 for that same FA2.
constexpr size_t kSource1 = offsetof(SetupBlock, FunctionSourceA), kSource2 = offsetof(SetupBlock, FunctionSourceB),
                 kOperator = offsetof(SetupBlock, FunctionOperator),
                 kSingleInput = offsetof(SetupBlock, FunctionChannelOn);
// The order is that of the table's columns. A cell's text is child 4 * column + row, so S1 in the
// first row is child 24; a change of order here shifts the lookups of Cell and TapCell.
enum Col { kName = 0, kFunc, kRangeCol, kZeroCol, kMax, kMin, kS1, kS2 };
// The sources use the same channel numbers: 0 is A1, 203 is K4, and the function channels follow
// from 204, four to a module.
constexpr uint8_t kFa1 = 204;

// The helpers find the table's elements by their child index, a map that
// TheLayoutHoldsTheChildMapAndIsDrawn checks. They all go through page_, so Reach has to run
// before them.
class FunctionPage : public qar_test::ChannelRowsTest {
 protected:
  void SetUp() override {
    ChannelRowsTest::SetUp();
    ::Setup.ValidChannels.FunctionChannelsOn = 1;  // the home page shows its functions key
  }
  void TearDown() override {
    // The groups are rebuilt for the standard model just when a test has changed them. Doing it
    // here, from a member flag, also covers a test that an ASSERT ended early.
    if (groups_of_10_inputs_) BuildDefaultGroups(false, ModuleCount);
    ModelFlag = 0;
    ChannelRowsTest::TearDown();
  }
  // The page shown from the home page's functions key.
  void Reach() {
    // Passing through the home page loads the function page anew, which puts it back on module A
    // and rebuilds the rows. Tests that write setup bytes directly call Reach afterwards to see
    // them in the table.
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    ReachFrom("btngrdPage_4", "Page_Fonction");
  }
  Grid* Table() { return Find<Grid>(page_, "grdFonctions").get(); }
  // Children 0 to 31 are the cell texts, 32 to 39 rectangles, 40 to 47 the headings, 48 to 51 the
  // label keys, 52 to 55 the colour dots, 56 to 69 lines and 70 to 101 the cell keys.
  plat::xaml::UIElement* Child(int i) { return Table()->Children().At(size_t(i)); }
  // The text comes back in CP1252, one byte per character, so a non-breaking space is the single
  // byte \xA0 in the expected strings.
  std::string Cell(int column, int row) { return plat::Utf16ToCp1252(UiDriver::Text(Child(4 * column + row))); }
  std::string Label(int row) { return plat::Utf16ToCp1252(UiDriver::Text(Child(48 + row))); }
  std::string Tab() { return plat::Utf16ToCp1252(UiDriver::Text(Find<Grid>(page_, "grdTab")->Children().At(1))); }
  // Taps a cell (column -1: the row label); the hand-over it made is run and returned.
  std::vector<std::string> TapCell(int column, int row) {
    // A cell's key lies 70 children after its text: the range cell of the first row has its text
    // at 8 and its key at 78. The row label is itself a key, so it has one index for both.
    const int child = column < 0 ? 48 + row : 70 + 4 * column + row;
    return TapKey(Find<Button>(page_, ("btngrdFonction_" + std::to_string(child)).c_str()).get());
  }

  // The first row's formula drawn: whole, readable, each term and the
  // constant with its sign on one line (the cell wraps only around the
  // operator between the terms).
  void ExpectFormulaReadsWhole(const char* first_term, const char* last_term) {
    // The layout has to be brought up to date first, since the checks below read the drawn frame
    // and the lines into which the text was broken.
    VisualHost->UpdateLayoutNow();
    auto* t = dynamic_cast<const plat::xaml::TextBlock*>(Child(4 * kFunc));
    ASSERT_NE(t, nullptr);
    qar_test::ExpectReadable(VisualHost->Frame(), t, "formula");
    qar_test::ExpectOnOneLine(t, first_term, "formula");
    qar_test::ExpectOnOneLine(t, last_term, "formula");
  }

  bool groups_of_10_inputs_ = false;
};

TEST_F(FunctionPage, LoadsOnModuleAWithItsFormulas) {
  // Row 0 is A1 + A2, row 1 is A3 / K4, and row 2 has a source and an operator outside their
  // lists. Operator 0 is the plus sign and 3 the division.
  SetSetupByte(kSource1, 0);
  SetSetupByte(kSource2, 1);
  SetSetupByte(kOperator, 0);
  SetSetupByte(kSource1 + 1, 2);
  SetSetupByte(kSource2 + 1, 203);
  SetSetupByte(kOperator + 1, 3);
  SetSetupByte(kSingleInput + 1, 1);  // the formula shows whatever the mode
  SetSetupByte(kSource1 + 2, 250);    // past the labels
  SetSetupByte(kOperator + 2, 7);
  SetName(kFa1, "Puissance");
  // (a X) op (c Y) + b with the coefficients of each channel.
  const struct { float a, b, c; } coefficients[] = {{1.0f, 2.0f, 0.5f}, {2.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}};
  // The coefficients are indexed by channel number, hence kFa1 + r. Row 1 has b = 0, and its
  // expected formula accordingly ends without a constant.
  for (int r = 0; r < 3; r++) {
    ::Setup.ChannelCoeffA[kFa1 + r] = coefficients[r].a;
    ::Setup.ChannelCoeffB[kFa1 + r] = coefficients[r].b;
    ::Setup.ChannelCoeffC[kFa1 + r] = coefficients[r].c;
  }
  FunctionPageModule = 2;  // another module shown before
  Reach();
  EXPECT_EQ(FunctionPageModule, 0u);
  EXPECT_EQ(Tab(), "A1-A20 : FA");
  for (int r = 0; r < 4; r++) EXPECT_EQ(Label(r), "FA" + std::to_string(r + 1));
  // The literal is split after \xA0 because a hexadecimal escape takes in every hex digit that
  // follows: written in one piece, the A and the 1 of "A1" would become part of the escape.
  // Ordinary spaces stand only around the operator, where the cell may wrap.
  EXPECT_EQ(Cell(kFunc, 0),
            "1*Voie\xA0"
            "A1 + 0.5*Voie\xA0"
            "A2\xA0+\xA0"
            "2");
  ExpectFormulaReadsWhole("1*Voie A1", "0.5*Voie A2 + 2");
  // No split is needed before K4, as K is no hex digit. With b = 0 the text stops after the second
  // term.
  EXPECT_EQ(Cell(kFunc, 1),
            "2*Voie\xA0"
            "A3 / 1*Voie\xA0K4");
  // The nine characters are "1*Voie", the non-breaking space, the question mark that replaces
  // source 250, and a space. The next check finds the question mark for operator 7, followed by
  // the coefficient c = 0.
  EXPECT_EQ(Cell(kFunc, 2).substr(0, 9), "1*Voie\xA0? ");
  EXPECT_NE(Cell(kFunc, 2).find(" ? 0*"), std::string::npos) << Cell(kFunc, 2);
  EXPECT_EQ(Cell(kName, 0), "Puissance");
  // The channel's own page, reached from its row label, writes it the same.
  TapCell(-1, 0);
  ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_VoieAnalogique"});
  auto formula = Find<Grid>(ShownPage(), "grdTypeFonction");
  ASSERT_TRUE(formula);
  EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(formula->Children().At(0))),
            "1*Voie\xA0"
            "A1 + 0.5*Voie\xA0"
            "A2\xA0+\xA0"
            "2");
  // From here on the model has ten inputs per module. The language, the model and the groups are
  // set before the page is reached again, and the flag tells TearDown to restore the groups.
  SetCurrentLanguage(kLangEnglish);
  ModelFlag = 1;
  BuildDefaultGroups(true, ModuleCount);
  groups_of_10_inputs_ = true;
  Reach();
  EXPECT_EQ(Tab(), "A1-A10 : FA");
  EXPECT_EQ(Cell(kFunc, 0),
            "1*Channel\xA0"
            "A1 + 0.5*Channel\xA0"
            "A2\xA0+\xA0"
            "2");
  ExpectFormulaReadsWhole("1*Channel A1", "0.5*Channel A2 + 2");
  EXPECT_EQ(UiDriver::TextUtf8(Child(40)), "Name");
  EXPECT_TRUE(Find<plat::xaml::UserControl>(page_, "usrBargraph10ChannelsConfig")->IsVisibleInTree());
  EXPECT_FALSE(Find<plat::xaml::UserControl>(page_, "usrBargraphFonction")->IsVisibleInTree());
}

TEST_F(FunctionPage, TheTabRunsThroughTheFittedModules) {
  // The keys wrap around at both ends: with three modules, left from 0 gives 2 and right from 2
  // gives 0. With a single module both keys stay on 0.
  const struct {
    uint8_t modules;
    const char* key;
    uint32_t from, to;
  } steps[] = {{1, "btngrdLeft", 0, 0},  {1, "btngrdRight", 0, 0}, {3, "btngrdLeft", 0, 2},
               {3, "btngrdRight", 2, 0}, {3, "btngrdRight", 0, 1}, {3, "btngrdLeft", 2, 1}};
  Reach();
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.key) + " from " + std::to_string(s.from));
    // The count and the module are written while the page stands, so the key has to work from
    // their values at the time of the tap.
    ModuleCount = s.modules;
    FunctionPageModule = s.from;
    Page(s.key);
    EXPECT_EQ(FunctionPageModule, s.to);
  }
  FunctionPageModule = 1;
  Page("btngrdRight");
  EXPECT_EQ(Tab(), "C1-C20 : FC");
  EXPECT_EQ(Label(0), "FC1");
  EXPECT_EQ(Label(3), "FC4");
}

TEST_F(FunctionPage, TypedBoundsMoveTheZone) {
  // At position 0 the zone runs from zero - range / 2 to zero + range / 2, here -5 to 5. Typing
  // Max 15 keeps Min at -5, which gives a range of 20 and a zero of 5. Typing a range or a zero
  // leaves the other one alone.
  const struct {
    int col;
    const char* typed;
    float new_r, new_z;
  } cases[] = {
      {kMax, "15", 20, 5},
      {kMin, "-15", 20, -5},
      {kRangeCol, "4", 4, 0},
      {kZeroCol, "-3", 10, -3},
      // Nothing is limited: a Max below Min turns the span over, a Min at Max
      // closes it.
      {kMax, "-6", -1, -5.5},
      {kMin, "5", 0, 5},
      {kRangeCol, "0", 0, 0},
  };
  Reach();
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.typed) + " in column " + std::to_string(k.col));
    // Every case starts again from the zone -5 to 5; without this the previous case's result would
    // be the starting point.
    Scale(kFa1, 10, 0, 0);
    TapCell(k.col, 0);
    ASSERT_NE(Keypad(), nullptr);
    Enter(k.typed);
    EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
    EXPECT_FLOAT_EQ(SetupFloat(kRange + 4 * kFa1), k.new_r);
    // The zero is compared with an absolute tolerance, because several expected values are 0,
    // where a comparison in units of the last place allows next to nothing.
    EXPECT_NEAR(SetupFloat(kZero + 4 * kFa1), k.new_z, 1e-6);
  }
  // The row after the first store: Max 15, Min -5.
  Scale(kFa1, 10, 0, 0);
  TapCell(kMax, 0);
  Enter("15");
  RunPosted();
  EXPECT_EQ(Cell(kMax, 0).substr(0, 2), "15");
  EXPECT_EQ(Cell(kMin, 0).substr(0, 2), "-5");
  // A cancelled keypad stores nothing.
  TapCell(kZeroCol, 0);
  // The zero is still the 5 that Max 15 stored just before. An empty hand-over list shows that
  // cancelling does not ask for a commit either.
  Keys({"7", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_FLOAT_EQ(SetupFloat(kZero + 4 * kFa1), 5);
}

TEST_F(FunctionPage, KeypadLegendsAndTheNamePrompt) {
  Scale(kFa1, 10, 0, 0);
  // The thresholds are pairs of floats, eight bytes per channel, so the extra 4 selects S2.
  SetSetupFloat(kThresholds + 8 * kFa1 + 4, -2.5f);
  Reach();
  TapCell(kRangeCol, 0);
  EXPECT_EQ(KeypadLegend(), "Calibre Fonction FA1");
  // A range is entered without a sign, and the keypad hides its sign key accordingly.
  EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
  EXPECT_FALSE(Find<Button>(Keypad(), "btngrdNum_11")->IsVisibleInTree());
  Keys({"cancel"});
  TapCell(kMax, 0);
  EXPECT_EQ(KeypadLegend(), "Max. Voie FA1");
  EXPECT_STREQ(NumPadExchange.signText, "+");
  // Max is not stored itself: 5 is worked out as zero + range / 2 = 0 + 10 / 2. For Min and S2
  // below, the sign and the magnitude are handed over apart.
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 5.0);
  Keys({"cancel"});
  TapCell(kMin, 0);
  EXPECT_EQ(KeypadLegend(), "Min. Fonction FA1");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  Keys({"cancel"});
  TapCell(kS2, 0);
  EXPECT_EQ(KeypadLegend(), "Seuil S2 Fonction FA1");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 2.5);
  Keys({"-", "7", "ok"});
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 8 * kFa1 + 4), -7);

  // The trailing blanks pad the stored name; the prompt must offer it without them.
  SetName(kFa1 + 1, "OLD   ");
  TapCell(kName, 1);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTexte});
  qar_test::ExpectTextPadAsks(u"Nom Fonction FA2", u"OLD", 26);
  TypeOnTheKeyboard(std::u16string(30, u'Z'));
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  // A name takes 27 bytes, 26 characters and a terminating zero. Building the string from a plain
  // pointer relies on that zero, so this also checks that it was written.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kNames + 27 * (kFa1 + 1))), std::string(26, 'Z'));
  EXPECT_EQ(Cell(kName, 1), std::string(26, 'Z'));
}

TEST_F(FunctionPage, ThresholdsOutsideTheZoneShowInTheAlertBrush) {
  Scale(kFa1, 10, 0, 0);  // zone -5 .. 5
  // 7 lies outside the zone, while 5 and -5 lie on its bounds and count as inside. A threshold
  // that is switched off is dimmed and not marked as an alert, even at 7. The callback loads the
  // page anew for each case and looks the text up again.
  ExpectThresholdBrushes(kFa1, {{7, 1, true, 1}, {5, 1, false, 1}, {-5, 1, false, 1}, {7, 0, false, 0.5f}}, [&] {
    Reach();
    return Child(4 * kS1);
  });
}

TEST_F(FunctionPage, TheCellsOpenTheirEditors) {
  Reach();
  // The label: the single-channel page of the channel, whose function key opens the function window.
  TapCell(-1, 2);
  // Row 2 of module A is channel 206, FA3. The tap has to set CurrentChannel, because the page it
  // opens shows that channel.
  EXPECT_EQ(CurrentChannel, kFa1 + 2);
  ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_VoieAnalogique"});
  ASSERT_TRUE(Tap(Find<Button>(ShownPage(), "btngrdTypeFonction_0").get()));
  Advance(5);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFonctionVoies});
  RemoveTopWindow();
  RunPosted();
  // The formula: the function window, and the row shows its change when it closes.
  Reach();
  TapCell(kFunc, 3);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFonctionVoies});
  EXPECT_EQ(CurrentChannel, kFa1 + 3);
  // The second operator is the minus sign. The window stores it itself, and the row must show it
  // after the window closes, without the page being loaded again.
  TapIn("rbtgrdEntreVoiesOper_1");
  TapIn("btnEntreVoiesExit");
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(SetupByte(kOperator + 3), 1);
  EXPECT_NE(Cell(kFunc, 3).find(" - "), std::string::npos) << Cell(kFunc, 3);
  // The colour dot: the colour window; its answer recolours the channel.
  ASSERT_TRUE(Tap(Child(53)));
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleur});
  EXPECT_EQ(CurrentChannel, kFa1 + 1);
  // The exchange holds the colour as ARGB and the setup as a word with red in the lowest byte, so
  // 0xFF123456 is stored as 0x563412. Closing with 1 stands for an accepted choice.
  ColourExchange = 0xFF123456;
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), std::vector<std::string>{"CommitConfig"});
  uint32_t stored;
  std::memcpy(&stored, SetupBytes() + kColour + 4 * (kFa1 + 1), 4);
  EXPECT_EQ(stored, 0x563412u);
  // The dot is compared by pointer: it has to use the channel's shared brush, not one of the same
  // colour.
  EXPECT_EQ(dynamic_cast<plat::xaml::Ellipse*>(Child(53))->GetFill(), ChannelBrushes[kFa1 + 1].get());
}

TEST_F(FunctionPage, ARunRefusesTheCellsButNotTheDotsAndPaging) {
  Reach();
  Prefs.RecorderState = 2;
  // Column -1 is the row label, which is refused like the cells. Child 52 is the first row's
  // colour dot, which stays usable.
  ExpectTheRunRefuses([&](int col) { TapCell(col, 0); }, {-1, int(kName), int(kFunc), int(kRangeCol), int(kS2)},
                      Child(52));
  EXPECT_EQ(GridContent(), std::vector<std::string>{"Page_Fonction"});
  Page("btngrdRight");
  EXPECT_EQ(FunctionPageModule, 1u);
  Prefs.RecorderState = 0;
}

TEST_F(FunctionPage, TheLayoutHoldsTheChildMapAndIsDrawn) {
  using qar_test::IsKind;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    for (uint8_t r = 0; r < 4; r++) {
      SetSetupByte(kSource1 + r, r);
      SetSetupByte(kSource2 + r, uint8_t(r + 1));
      SetSetupByte(kOperator + r, r);
      Scale(uint8_t(kFa1 + r), 10.0f * (r + 1), 0, 0);
      // Each row gets a colour of its own, so a dot painted with another row's colour would show
      // in the saved picture.
      const uint32_t word = 0x3050E0u + 0x2530u * r;
      std::memcpy(SetupBytes() + kColour + 4 * (kFa1 + r), &word, 4);
    }
    SetName(kFa1,
            "Puissance n\xb0"
            "1");
    // FA2 has a range of 20, so its zone is -10 to 10 and a threshold of 50 lies outside. The
    // picture then holds an S1 text in the alert brush.
    SetSetupByte(kThresholdOn + 2 * (kFa1 + 1), 1);
    SetSetupFloat(kThresholds + 8 * (kFa1 + 1), 50);
    ApplyPaletteBrushes();
    Reach();
    Grid* g = Table();
    // The last 32 children are the cell keys from 70 on, which makes 102. An element inserted
    // earlier in the layout would shift the indices that the page's keys carry in their names.
    ASSERT_EQ(g->Children().Count(), 102u);
    const auto row_col = [&](int i) {
      auto* e = dynamic_cast<plat::xaml::FrameworkElement*>(Child(i));
      return std::pair<int, int>(e->GetGridRow(), e->GetGridColumn());
    };
    for (int c = 0; c < 8; c++)
      for (int r = 0; r < 4; r++) {
        // t is the cell's text and k the key over it; both must lie in the same grid cell. Row 0
        // holds the headings and column 0 the labels, hence the + 1 on both.
        const int t = 4 * c + r, k = 70 + t;
        EXPECT_TRUE(IsKind<plat::xaml::TextBlock>(Child(t))) << t;
        EXPECT_EQ(row_col(t), std::make_pair(r + 1, c + 1)) << t;
        EXPECT_EQ(Find<Button>(page_, ("btngrdFonction_" + std::to_string(k)).c_str()).get(), Child(k));
        EXPECT_EQ(row_col(k), std::make_pair(r + 1, c + 1)) << k;
      }
    for (int i = 32; i < 40; i++) EXPECT_TRUE(IsKind<plat::xaml::Rectangle>(Child(i))) << i;
    for (int c = 0; c < 8; c++) {
      EXPECT_TRUE(IsKind<plat::xaml::TextBlock>(Child(40 + c)));
      EXPECT_EQ(row_col(40 + c), std::make_pair(0, c + 1));
    }
    for (int r = 0; r < 4; r++) {
      EXPECT_EQ(Find<Button>(page_, ("btngrdFonction_" + std::to_string(48 + r)).c_str()).get(), Child(48 + r));
      EXPECT_EQ(Find<plat::xaml::Ellipse>(page_, ("elpgrdFonction_" + std::to_string(52 + r)).c_str()).get(),
                Child(52 + r));
      EXPECT_EQ(dynamic_cast<plat::xaml::Ellipse*>(Child(52 + r))->GetFill(), ChannelBrushes[kFa1 + r].get());
    }
    for (int i = 56; i < 70; i++) EXPECT_TRUE(IsKind<plat::xaml::Line>(Child(i))) << i;
    EXPECT_EQ(page_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr) << "the placeholder layout";
    EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(Child(43))), lang == kLangFrench ? "Zéro" : "Zero");
    EXPECT_EQ(UiDriver::TextUtf8(Child(47)), lang == kLangFrench ? "Seuil S2 " : "Threshold S2 ");
    SavePng(lang == kLangFrench ? "ui_page_fonction_fr.png" : "ui_page_fonction_en.png");
  }
}

}  // namespace
