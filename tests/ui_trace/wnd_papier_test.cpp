// The paper chart options window as the user reaches it, from the plot
// set-up key of the acquisition page: the grid and its line width, the title
// on the text keyboard, the paper length on the keypad, the annotation keys
// and the annotation content.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/setup_rules.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "support/text_pad_asks.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui_trace/trace_window_fixture.h"

namespace {

using qar_test::UiDriver;

// Byte offsets into the setup, read through SB(). One annotation key writes kMode, kSelection and
// kLengthMode together, so the tests compare the three as a set.
constexpr size_t kGraticuleMode = 0x46fa, kGraticuleOn = 0x46fb, kSelection = 0x49dd, kLengthMode = 0x49de,
                 kMode = 0x49df, kLength = 0x49e0, kNumber = 0x49e1, kName = 0x49e2, kContent = 0x49e5, kTitle = 0x5e04;

// Each test starts with whole-division grid lines in the large width, no annotation, a paper
// length of 20 mm and the channel number as the content.
class PaperWindow : public qar_test::TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    ::Setup.GraticuleMode = 2;
    ::Setup.GraticuleOn = 1;
    ::Setup.PaperOption49DF = 1;
    ::Setup.PaperSpacingMm = 20;
    ::Setup.BinaryReadOption = 1;
    ::Setup.BinaryReadOption2 = 0;
    ::Setup.BinaryReadType = 0;
    // The tests copy their titles in without a NUL, so the zeros left here are what ends them.
    std::memset(::Setup.ChartTitle, 0, sizeof ::Setup.ChartTitle);
  }
  // Uses EXPECT because a fatal googletest assertion cannot stand in a function that returns a
  // value; callers assert on the returned pointer instead.
  plat::xaml::UserControl* Open() {
    plat::xaml::UserControl* w = FromAcquisitionPage();
    EXPECT_EQ(TopId(), kWndPapier);
    return w;
  }
  std::string Name(int child) { return UiDriver::NameOf(ChildIn("grdPapier", child)); }
  // The keypad's closing with a value accepted.
  void EnterLength(double mm) {
    // The value goes into the exchange only once the keypad is open, because the opening itself
    // fills the exchange with the current length.
    TapIn("btngrdPapier_23");
    ASSERT_EQ(TopId(), kWndNum);
    NumPadExchange.value = mm;
    NumPadExchange.accepted = 1;
    CloseTopWithResult();
  }
};

TEST_F(PaperWindow, TheLayoutHoldsItsThirtyFourChildrenWhereTheCodeFindsThem) {
  ASSERT_NE(Open(), nullptr);
  // The exact count also catches a child added at the end, which would shift no other and so pass
  // the name checks.
  ASSERT_EQ(In<plat::xaml::Grid>("grdPapier")->Children().Count(), 34u);
  EXPECT_EQ(Name(1), "grdEtiquetteReticule");
  EXPECT_EQ(Name(9), "grdEtiquetteNomTrace");
  EXPECT_EQ(Name(13), "grdEtiquetteBorne");
  EXPECT_EQ(Name(17), "grdEtiquettePositionAnnotation");
  EXPECT_EQ(Name(25), "grdEtiquetteAnnotation");
  // Here the number in a name is the child index, so checking the name checks the position as
  // well.
  for (int r : {2, 3, 4, 5, 6, 7, 14, 15, 18, 19, 20, 21, 22, 28, 29, 30, 31, 32}) {
    EXPECT_EQ(Name(r), "rbtgrdPapier_" + std::to_string(r));
    EXPECT_NE(dynamic_cast<plat::xaml::RadioButton*>(ChildIn("grdPapier", r)), nullptr) << r;
  }
  for (int b : {11, 23, 33}) EXPECT_EQ(Name(b), "btngrdPapier_" + std::to_string(b));
  for (int c : {26, 27}) EXPECT_NE(dynamic_cast<plat::xaml::CheckBox*>(ChildIn("grdPapier", c)), nullptr) << c;
  EXPECT_NE(dynamic_cast<plat::xaml::TextBlock*>(ChildIn("grdPapier", 10)), nullptr);
  for (int frame : {0, 8, 12, 16, 24}) EXPECT_EQ(Name(frame), "") << frame;
}

TEST_F(PaperWindow, OpensWithTheCaptionsAndTheStoredChoicesInFrenchAndEnglish) {
  std::memcpy(::Setup.ChartTitle, "Four 3   ", 9);
  ::Setup.PaperOption49DF = 4;  // paper length
  ::Setup.PaperSpacingMm = 35;
  ::Setup.BinaryReadType = 2;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ChildTextIn("grdEtiquetteReticule", 1), "Réticule");
  EXPECT_EQ(ChildTextIn("grdEtiquettePositionAnnotation", 1), "Type d'annotation");
  EXPECT_EQ(TextIn("rbtgrdPapier_2"), "Sans");
  EXPECT_EQ(TextIn("rbtgrdPapier_5"), "Divisions\nentières");
  EXPECT_EQ(TextIn("rbtgrdPapier_7"), "Large");
  EXPECT_EQ(TextIn("rbtgrdPapier_15"), "Avec");
  EXPECT_EQ(TextIn("rbtgrdPapier_18"), "Sans\nannotation");
  EXPECT_EQ(TextIn("rbtgrdPapier_20"), "Alarme A");
  EXPECT_EQ(TextIn("rbtgrdPapier_22"), "Alarme B");
  EXPECT_EQ(TextIn("chkgrdPapier_27"), "Numéro voies");
  EXPECT_EQ(TextIn("rbtgrdPapier_31"), "Echelle\n(/cm) ");
  // The caption keeps the trailing blanks of the stored title, whereas the text keyboard is given
  // the title without them.
  EXPECT_EQ(ChildTextIn("grdPapier", 10), "Four 3   ");
  // Keys follow from the stored values by a fixed step: grid 2 is key 2 + 2 = 4, width 1 is 6 + 1
  // = 7, annotation 4 is 17 + 4 = 21 and content 2 is 28 + 2 = 30.
  EXPECT_TRUE(CheckedIn("rbtgrdPapier_4"));
  EXPECT_TRUE(CheckedIn("rbtgrdPapier_7"));
  EXPECT_TRUE(CheckedIn("rbtgrdPapier_14"));
  EXPECT_TRUE(CheckedIn("rbtgrdPapier_21"));
  EXPECT_TRUE(ShownIn("btngrdPapier_23"));
  EXPECT_EQ(TextIn("btngrdPapier_23"), "35 mm");
  EXPECT_TRUE(CheckedIn("chkgrdPapier_27"));
  EXPECT_FALSE(CheckedIn("chkgrdPapier_26"));
  EXPECT_TRUE(CheckedIn("rbtgrdPapier_30"));
  SavePicture("ui_wnd_papier_fr");
  TapIn("btngrdPapier_33");
  Advance(500);
  EXPECT_EQ(TopId(), 0u);
  EXPECT_EQ(CurrentPageId, kPageTrigger);

  SetCurrentLanguage(kLangEnglish);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ChildTextIn("grdEtiquetteNomTrace", 1), "Plot title");
  EXPECT_EQ(TextIn("rbtgrdPapier_21"), "Paper\nlength");
  SavePicture("ui_wnd_papier_en");
}

// Without a grid there is no line to give a width, so both width keys are hidden. Choosing a grid
// shows them again with the stored width ticked.
TEST_F(PaperWindow, TheLineWidthKeysFollowTheGrid) {
  ::Setup.GraticuleMode = 0;
  ::Setup.GraticuleOn = 0;
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(ShownIn("rbtgrdPapier_6"));
  EXPECT_FALSE(ShownIn("rbtgrdPapier_7"));
  EXPECT_EQ(TapIn("rbtgrdPapier_3"), Commit());  // 5 mm
  EXPECT_EQ(SB(kGraticuleMode), 1);
  EXPECT_TRUE(ShownIn("rbtgrdPapier_6"));
  EXPECT_TRUE(CheckedIn("rbtgrdPapier_6"));
  EXPECT_EQ(TapIn("rbtgrdPapier_7"), Commit());
  EXPECT_EQ(SB(kGraticuleOn), 1);
  EXPECT_EQ(TapIn("rbtgrdPapier_15"), Commit());
  EXPECT_EQ(::Setup.ChartBoundaryOn, 1);
}

TEST_F(PaperWindow, TheTitleKeepsItsFirst124Characters) {
  std::memcpy(::Setup.ChartTitle, "Ancien   ", 9);
  ASSERT_NE(Open(), nullptr);
  TapIn("btngrdPapier_11");
  ASSERT_EQ(TopId(), kWndTexte);
  qar_test::ExpectTextPadAsks(u"Nom du tracé", u"Ancien", 124);
  // A keyboard text that fills its whole field, no NUL left in it.
  const std::string typed = std::string(100, 'x') + std::string(30, 'y');  // 130 characters
  // Fills the field to its last element. The typed text must be at least as long as the field, or
  // copy_n would read past its end.
  std::copy_n(typed.begin(), std::size(TextPadExchange.text), TextPadExchange.text);
  TextPadExchange.accepted = 1;
  ::Setup.ChartTitleTerminator = 'z';
  CloseTopWithResult();
  EXPECT_EQ(RunPosted(), Commit());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&SB(kTitle)), 124), typed.substr(0, 124));
  // The terminator held 'z' before the entry, so the 0 shows that it is written along with the
  // title: 100 x, 24 y, then NUL.
  EXPECT_EQ(SB(kTitle + 124), 0);
  EXPECT_EQ(ChildTextIn("grdPapier", 10), typed.substr(0, 124));
  // Cancelled: nothing changes.
  TapIn("btngrdPapier_11");
  // One changed letter is enough: if the cancelled text were taken, the title would begin with Q
  // and not with x.
  TextPadExchange.text[0] = u'Q';
  TextPadExchange.accepted = 0;
  CloseTopWithResult();
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(SB(kTitle), 'x');
}

TEST_F(PaperWindow, ThePaperLengthIsHeldToTenToFiftyMillimetres) {
  ::Setup.PaperOption49DF = 4;
  ASSERT_NE(Open(), nullptr);
  ::Setup.PaperSpacingMm = 20;
  NumPadExchange.textEntry = 1;  // left by an earlier text entry: not carried over
  TapIn("btngrdPapier_23");
  ASSERT_EQ(TopId(), kWndNum);
  EXPECT_EQ(NumPadExchange.value, 20.0);
  EXPECT_EQ(NumPadExchange.textEntry, 0);
  EXPECT_EQ(NumPadExchange.integerEntry, 1);
  EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
  EXPECT_STREQ(NumPadExchange.unitText, "mm");
  EXPECT_STREQ(NumPadExchange.legend, "Type d'annotation");
  NumPadExchange.accepted = 0;
  CloseTopWithResult();
  EXPECT_TRUE(RunPosted().empty());
  // The limits must be applied to the double before it becomes a byte: 300 cut to eight bits would
  // be 44, which looks valid but is wrong. Within the limits the fraction is dropped, so 12.9
  // gives 12.
  const struct {
    double typed;
    uint8_t stored;
  } cases[] = {{5, 10}, {75, 50}, {300, 50}, {12.9, 12}, {-40, 10}, {1e30, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EnterLength(c.typed);
    EXPECT_EQ(RunPosted(), Commit());
    EXPECT_EQ(SB(kLength), c.stored);
    EXPECT_EQ(TextIn("btngrdPapier_23"), std::to_string(c.stored) + " mm");
  }
  // NaN compares false with both limits, so limiting the range would not catch it. It has to be
  // refused outright: nothing is committed and the 50 of the last case stays.
  EnterLength(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(RunPosted().empty());
  EXPECT_EQ(SB(kLength), 50);
}

TEST_F(PaperWindow, TheAnnotationContentBoxesAndChoices) {
  ::Setup.PaperOption49DF = 2;  // at the plot's start
  ASSERT_NE(Open(), nullptr);
  ::Setup.BinaryReadOption2 = 1;
  // Number and name are separate bytes: unticking the number stores 0 in its own and leaves the 1
  // of the name alone.
  EXPECT_EQ(TapIn("chkgrdPapier_27"), Commit());  // untick "Numéro voies"
  EXPECT_EQ(SB(kNumber), 0);
  EXPECT_EQ(SB(kName), 1);
  EXPECT_EQ(TapIn("chkgrdPapier_27"), Commit());
  EXPECT_EQ(SB(kNumber), 1);
  // The content keys 28 to 32 are numbered from 0, so the last one stores 4.
  EXPECT_EQ(TapIn("rbtgrdPapier_32"), Commit());
  EXPECT_EQ(SB(kContent), 4);
}

TEST_F(PaperWindow, EachAnnotationKeyIsOneChoiceThatASetupCheckKeeps) {
  ASSERT_NE(Open(), nullptr);
  // Key 18 comes last because its mode 1 is what SetUp stores; tapped first, it would show no
  // change.
  const struct {
    const char* key;
    uint8_t mode;
    bool length_key, contents;
  } keys[] = {{"rbtgrdPapier_19", 2, false, true},
              {"rbtgrdPapier_20", 3, false, true},
              {"rbtgrdPapier_21", 4, true, true},
              {"rbtgrdPapier_22", 5, false, true},
              {"rbtgrdPapier_18", 1, false, false}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    EXPECT_EQ(TapIn(k.key), Commit());
    // The mode counts from 1 and the selection from 0. Key 21 therefore stores mode 4 and
    // selection 3, and is the one key that sets the length flag.
    EXPECT_EQ(SB(kMode), k.mode);
    EXPECT_EQ(SB(kSelection), k.mode - 1);
    EXPECT_EQ(SB(kLengthMode), k.length_key ? 1 : 0);
    EXPECT_EQ(ShownIn("btngrdPapier_23"), k.length_key);
    // The whole content group, its frame included, disappears when there is no annotation.
    for (int c = 24; c <= 32; c++) EXPECT_EQ(ChildShown("grdPapier", c), k.contents) << c;
    // The setup check may not replace the mode just chosen, which is why the mode is read again
    // after it.
    CheckSetup();
    EXPECT_EQ(SB(kMode), k.mode);
    // The window opened again shows the same choice.
    TapIn("btngrdPapier_33");
    Advance(500);
    // The new window has only the stored bytes to rebuild the choice from, and it stays open as
    // the window that the next pass taps.
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(CheckedIn(k.key));
    EXPECT_EQ(ShownIn("btngrdPapier_23"), k.length_key);
  }
}

}  // namespace
