// The measurement kind window as the calculation window opens it:
// EditedMeasurementSlot set, window kWndFctMath opened with a result
// delegate; the kind of the slot checked, repaired or left, a click storing
// the new kind.
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "support/channel_popup_fixture.h"
#include "ui/trace/measurement_slots.h"

namespace {

using qar_test::IsKind;

// Drives the kind stored in byte 1 of a measurement slot. OpenOn selects the slot, writes its kind
// and opens the window; the window may repair the kind while opening, and a tap on a radio writes
// a new one straight into the slot. CheckedKind reads the outcome as a user would see it, and
// TearDown resets the slot state shared between tests.
class MeasurementKind : public qar_test::ChannelPopupTest {
 protected:
  void TearDown() override {
    ResetMeasurementSlotsState();
    ChannelPopupTest::TearDown();
  }
  std::vector<std::string> OpenOn(uint32_t slot, uint8_t kind) {
    EditedMeasurementSlot = slot;
    ::Setup.MeasurementSlots[slot][1] = kind;
    // EXPECT_NE is used because this helper returns a value; the ASSERT macros need a void
    // function.
    EXPECT_NE(Open(kWndFctMath, 0), nullptr);
    return opened_posts_;
  }
  static std::string Radio(int k) { return "rbtgrdFctMath_" + std::to_string(k); }
  // The radio the user sees checked, -1 for none.
  int CheckedKind() {
    // A radio counts only when it is both shown and checked, so a check on the hidden radio 19
    // still gives -1.
    int found = -1;
    for (int k = 0; k < 20; k++)
      if (Shown(Radio(k).c_str()) && Checked(Radio(k).c_str())) found = k;
    return found;
  }
};

TEST_F(MeasurementKind, TheLayoutHoldsTwentyRadiosAndTheExitKey) {
  OpenOn(0, 0);
  std::vector<std::string> names;
  // The strings are built in full before their c_str() pointers go into the table, since a growing
  // vector may move them.
  for (int k = 0; k < 20; k++) names.push_back(Radio(k));
  std::vector<qar_test::LayoutElement> table;
  for (int k = 0; k < 20; k++) table.push_back({names[k].c_str(), "grdFctMath", k, IsKind<RadioButton>});
  table.push_back({"btngrdFctMath_20", "grdFctMath", 20, IsKind<Button>});
  qar_test::ExpectLayout(window_, table);
}

TEST_F(MeasurementKind, TheNineteenKindsAreNamedAndTheTwentiethNeverShown) {
  SetCurrentLanguage(kLangFrench);
  OpenOn(1, 0);
  EXPECT_EQ(TextOf("rbtgrdFctMath_0"), "Valeur mini");
  EXPECT_EQ(TextOf("rbtgrdFctMath_2"), "Pic à pic");
  EXPECT_EQ(TextOf("rbtgrdFctMath_17"), "RMS");
  EXPECT_EQ(TextOf("rbtgrdFctMath_18"), "Ecart-Type");
  for (int k = 0; k < 19; k++) EXPECT_TRUE(Shown(Radio(k).c_str())) << k;
  EXPECT_FALSE(Shown("rbtgrdFctMath_19"));
  // The language is changed between two openings, so the English text is read from a newly built
  // window.
  RemoveTopWindow();
  SetCurrentLanguage(kLangEnglish);
  OpenOn(1, 0);
  EXPECT_EQ(TextOf("rbtgrdFctMath_18"), "Standard deviation");
}

TEST_F(MeasurementKind, TheStoredKindIsCheckedRepairedOrLeft) {
  struct Case {
    uint8_t stored, after;
    int checked;  // -1: no radio
  };
  // The grid's children run from 0 to 20, with the exit key at 20. 21 and 255 lie past them and
  // become 0, while 19 and 20 are kept although no visible radio stands for them.
  for (const Case& c :
       {Case{17, 17, 17}, Case{0, 0, 0}, Case{21, 0, 0}, Case{255, 0, 0}, Case{19, 19, -1}, Case{20, 20, -1}}) {
    SCOPED_TRACE(int(c.stored));
    // The opening posts one CommitConfig whether or not the kind was repaired.
    EXPECT_EQ(OpenOn(3, c.stored), std::vector<std::string>{"CommitConfig"});
    EXPECT_EQ(::Setup.MeasurementSlots[3][1], c.after);
    EXPECT_EQ(CheckedKind(), c.checked);
    RemoveTopWindow();
  }
}

TEST_F(MeasurementKind, AClickStoresTheKindOfTheEditedSlotOnly) {
  ::Setup.MeasurementSlots[1][1] = 5;
  // Slot 1 holds 5 as a neighbour that must not change. Slot 2 opens on 17 and the tap moves it to
  // 18, so a write to the wrong slot would show in one of the two checks.
  OpenOn(2, 17);
  EXPECT_EQ(TapIn("rbtgrdFctMath_18"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.MeasurementSlots[2][1], 18);
  EXPECT_EQ(::Setup.MeasurementSlots[1][1], 5);
  // A choice neither closes the window nor signals a result; that is left to the exit key, which
  // keeps the 18 already stored.
  EXPECT_TRUE(StillOpen());
  EXPECT_EQ(results_, 0);
  ASSERT_TRUE(TapName("btngrdFctMath_20"));
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(::Setup.MeasurementSlots[2][1], 18);
}

TEST_F(MeasurementKind, IsDrawnInBothLanguages) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenOn(0, 14);
    SavePicture(lang == kLangFrench ? "ui_wnd_fct_math_fr" : "ui_wnd_fct_math_en");
    RemoveTopWindow();
  }
}

}  // namespace
