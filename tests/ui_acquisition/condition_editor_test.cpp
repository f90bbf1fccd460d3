// The condition editor the start and stop popups share, used through the
// start popup reached from the acquisition page (the stop popup's own
// differences are in its test): the one-channel form with its channel
// picker and threshold keypad, the logic pattern and the wait steppers.
#include "ui/acquisition/condition_editor.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/trigger_condition.h"
#include "condition_popup_fixture.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/system_texts.h"
#include "platform/xaml/grid.h"
#include "support/frame_reading.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

using namespace qar_test;

constexpr size_t kRange = offsetof(SetupBlock, ChannelDisplaySpan), kZero = offsetof(SetupBlock, ChannelDisplayLevel),
                 kPosition = offsetof(SetupBlock, ChannelScreenPosition);

class ConditionEditorTest : public ConditionPopupTest {
 protected:
  // The start popup on a trigger of the given source and analog mode.
  void OpenTrigger(uint8_t source, uint8_t kind) {
    SetSetupByte(Start(kMode), 1);
    SetSetupByte(StartTrigger(kSource), source);
    SetSetupByte(StartTrigger(kKind), kind);
    OpenStart();
  }
  void Scale(uint8_t c, float range, float zero, int8_t position) {
    SetSetupFloat(kRange + 4 * c, range);
    SetSetupFloat(kZero + 4 * c, zero);
    SetSetupByte(kPosition + c, uint8_t(position));
  }
};

TEST_F(ConditionEditorTest, TheAnalogChannelShowsItsChannelAndStatusLine) {
  SetSetupByte(StartTrigger(kChannel), 0);
  SetSetupByte(StartTrigger(kSlot), 0);
  OpenTrigger(1, 0);
  TapIn("rbtgrdStartVoie_0");
  EXPECT_EQ(SetupByte(StartTrigger(kSource)), 0);
  EXPECT_EQ(SetupByte(StartTrigger(kKind)), 0);
  ASSERT_TRUE(Visible("grdStartUnSeuil"));
  EXPECT_FALSE(Visible("grdStartLogique"));
  EXPECT_EQ(TextAt("grdStartUnSeuil", 1), "Voie A1");
  EXPECT_EQ(TextAt("grdStartStatusSeuil", 0), "Départ sur voie A1, Seuil S1 ");
  EXPECT_TRUE(CheckedAt("grdStartUnSeuil", 2));
  TapIn("rbtgrdStartUnSeuil_3");
  EXPECT_EQ(SetupByte(StartTrigger(kSlot)), 1);
  EXPECT_EQ(TextAt("grdStartStatusSeuil", 0), "Départ sur voie A1, Seuil S2 ");
}

TEST_F(ConditionEditorTest, TheChannelKeyPicksTheChannelAndLeavingWithoutAChoiceKeepsIt) {
  SetSetupByte(StartTrigger(kChannel), 0);
  OpenTrigger(0, 0);
  TapIn("btngrdStartUnSeuil_1");
  ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndStart, kWndValidationVoieSingleAndFunction}));
  EXPECT_EQ(ChannelPickExchange.Initial, 0);
  EXPECT_EQ(ChannelPickExchange.Result, 0);
  BackOnTop();  // the picker, its opening done
  // A3 is not acquired: its cell refuses the touch and the picker stays.
  EXPECT_FALSE(In<plat::xaml::UIElement>("chkgrdVoie_13")->IsEnabledInTree());
  TapIn("chkgrdVoie_13");
  ASSERT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndStart, kWndValidationVoieSingleAndFunction}));
  CloseWindow(1);
  BackOnTop();
  EXPECT_EQ(SetupByte(StartTrigger(kChannel)), 0);
  // Acquired, one touch on its cell chooses it and closes the picker.
  SetBit(kValid, 2);
  TapIn("btngrdStartUnSeuil_1");
  BackOnTop();
  TapIn("chkgrdVoie_13");
  BackOnTop();
  RunPosted();
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndStart});
  EXPECT_EQ(SetupByte(StartTrigger(kChannel)), 2);
  EXPECT_EQ(TextAt("grdStartUnSeuil", 1), "Voie A3");
  EXPECT_EQ(TextAt("grdStartStatusSeuil", 0).rfind("Départ sur voie A3", 0), 0u);
  TapIn("btngrdStartUnSeuil_1");
  BackOnTop();
  TapIn("btnVoieSingleExit_31");
  BackOnTop();
  EXPECT_EQ(SetupByte(StartTrigger(kChannel)), 2);
  // The 10-input model asks its own picker.
  ModelFlag = 1;
  TapIn("btngrdStartUnSeuil_1");
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndStart, kWndValidationVoieSingleAndFunction10Channels}));
  EXPECT_EQ(ChannelPickExchange10.Initial, 2);
}

TEST_F(ConditionEditorTest, TheValueKeyTypesTheChannelsThreshold) {
  SetSetupByte(StartTrigger(kChannel), 0);
  SetSetupByte(StartTrigger(kSlot), 0);
  SetSetupFloat(kThresholds, 0.5f);
  ThresholdRawTable[0][0] = 12345;
  for (auto [lang, legend] :
       {std::pair{kLangFrench, "Seuil S1 Voie A1"}, std::pair{kLangEnglish, "Trigger T1 Channel A1"}}) {
    SetCurrentLanguage(lang);
    OpenTrigger(0, 0);
    TapIn("btngrdStartUnSeuil_8");
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(KeypadLegend(), legend);
    Keys({"cancel"});
    BackOnTop();
    EXPECT_TRUE(RunPosted().empty());
    CloseWindow(1);
    Advance(5);
  }
  SetCurrentLanguage(kLangFrench);
  OpenTrigger(0, 0);
  TapIn("btngrdStartUnSeuil_8");
  EXPECT_STREQ(NumPadExchange.signText, "+");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 0.5);
  Keys({"-", "0", ".", "5", "ok"});
  BackOnTop();
  RunPosted();
  EXPECT_EQ(SetupFloat(kThresholds), -0.5f);
  const uint16_t raw = ThresholdRawTable[0][0];
  EXPECT_NE(raw, 12345);
  StoreThresholdRaw(0, 0, -0.5f);
  EXPECT_EQ(ThresholdRawTable[0][0], raw);
  TapIn("btngrdStartUnSeuil_8");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 0.5);
}

// One threshold has one text: the popup's value key and status line write
// it as the acquisition page's summary does.
TEST_F(ConditionEditorTest, TheThresholdReadsAsThePageSummaryWritesIt) {
  SetSetupByte(StartTrigger(kChannel), 0);
  SetSetupByte(StartTrigger(kSlot), 0);
  SetSetupFloat(kThresholds, 0.5f);
  OpenTrigger(1, 0);
  TapIn("rbtgrdStartVoie_0");
  const std::string key = TextAt("grdStartUnSeuil", 8);
  EXPECT_EQ(key, "0.5 V");
  EXPECT_EQ(TextAt("grdStartStatusSeuil", 2), " " + key);
  CloseWindow(1);
  Advance(5);
  RunPosted();
  Show();  // the page's summary of the start condition
  EXPECT_EQ(Text("grdStart", 5), key);
}

TEST_F(ConditionEditorTest, AThresholdOutsideTheZoneIsWarnedAbout) {
  SetSetupByte(StartTrigger(kChannel), 0);
  SetSetupByte(StartTrigger(kSlot), 0);
  Scale(0, 10, 0, 0);  // zone -5 .. 5
  SetSetupFloat(kThresholds, 7);
  SetSetupFloat(kThresholds + 4, 2);
  OpenTrigger(0, 0);
  EXPECT_TRUE(VisibleAt("grdStartUnSeuil", 9));
  EXPECT_TRUE(VisibleAt("grdStartUnSeuil", 10));
  EXPECT_EQ(TextAt("grdStartUnSeuil", 10), "Seuil S1 en dehors de la zone d'acquisition");
  TapIn("rbtgrdStartUnSeuil_3");
  EXPECT_FALSE(VisibleAt("grdStartUnSeuil", 9));
  EXPECT_EQ(TextAt("grdStartUnSeuil", 10), "");
}

TEST_F(ConditionEditorTest, OneLevelByteServesTheDirectionAndTheLogicEdgeChoice) {
  OpenTrigger(0, 0);
  TapIn("rbtgrdStartUnSeuil_6");  // rising edge
  EXPECT_EQ(SetupByte(StartTrigger(kLevel)), 0);
  EXPECT_EQ(SetupByte(StartTrigger(kDirection)), 0);
  EXPECT_TRUE(VisibleAt("grdStartStatusSeuil", 3));
  EXPECT_FALSE(VisibleAt("grdStartStatusSeuil", 1));
  TapIn("rbtgrdStartVoie_2");
  ASSERT_TRUE(Visible("grdStartLogique"));
  EXPECT_TRUE(CheckedAt("grdStartLogique", 9));
  // Edge and level, AND and OR store only what is checked after the click.
  TapIn("rbtgrdStartLogique_10");
  EXPECT_EQ(SetupByte(StartTrigger(kLevel)), 1);
  TapIn("rbtgrdStartLogique_8");
  EXPECT_EQ(SetupByte(StartTrigger(kLogicOr)), 1);
  TapIn("rbtgrdStartVoie_0");
  EXPECT_TRUE(CheckedAt("grdStartUnSeuil", 4));  // above, on level
}

TEST_F(ConditionEditorTest, TheLogicKeysEditTheCellUnderTheCursor) {
  SetU32(StartTrigger(kPattern), 0);
  SetU32(StartTrigger(kMask), 0);
  OpenTrigger(1, 0);
  TapIn("btngrdStartLogique_2");  // left on cell 0: nothing
  EXPECT_EQ(LogicCursor, 0);
  TapIn("btngrdStartLogique_5");  // "1" on cell 0
  EXPECT_EQ(U32(StartTrigger(kPattern)), 1u);
  EXPECT_EQ(LogicCursor, 1);
  TapIn("btngrdStartLogique_2");
  TapIn("btngrdStartLogique_6");  // "X" on cell 0 keeps the pattern bit
  EXPECT_EQ(U32(StartTrigger(kPattern)), 1u);
  EXPECT_EQ(U32(StartTrigger(kMask)), 1u);
  EXPECT_EQ(TextAt("grdTrigLogique", 0), "X");
  TapIn("btngrdStartLogique_2");
  TapIn("btngrdStartLogique_4");  // "0" clears both
  EXPECT_EQ(U32(StartTrigger(kPattern)), 0u);
  EXPECT_EQ(U32(StartTrigger(kMask)), 0u);
  EXPECT_EQ(TextAt("grdTrigLogique", 0), "0");
  LogicCursor = 11;
  TapIn("btngrdStartLogique_3");  // right on cell 11: stays
  EXPECT_EQ(LogicCursor, 11);
  TapIn("btngrdStartLogique_5");
  EXPECT_EQ(U32(StartTrigger(kPattern)), 1u << 11);
  EXPECT_EQ(LogicCursor, 11);
  EXPECT_EQ(TextAt("grdTrigLogique", 11), "1");
}

TEST_F(ConditionEditorTest, TheSteppersWrapTheTimeAndTheDateAndStopTheYear) {
  SetSetupByte(Start(kMode), 2);
  SetSetupByte(Start(kTimeKind), 1);
  const uint8_t date[] = {0, 59, 0, 31, 12, 14};  // second, minute, hour, day, month, year
  for (int i = 0; i < 6; i++) SetSetupByte(Start(kSecond) + i, date[i]);
  OpenStart();
  ASSERT_TRUE(Visible("grdStartDate"));
  EXPECT_EQ(TextAt("grdStartHeure", 0), "00 h");
  EXPECT_EQ(TextAt("grdStartDate", 3), "décembre");
  EXPECT_EQ(TextAt("grdStartDate", 6), "2014");
  struct Step {
    const char* grid;
    int child;
    size_t field;
    uint8_t after;
  };
  const Step steps[] = {
      {"grdStartHeure", 1, 0xaa, 23}, {"grdStartHeure", 5, 0xa9, 0}, {"grdStartDate", 2, 0xab, 1},
      {"grdStartDate", 5, 0xac, 1},   {"grdStartDate", 7, 0xad, 14},
  };
  for (const Step& s : steps) {
    TapAt(s.grid, s.child);
    EXPECT_EQ(SetupByte(Start(s.field)), s.after) << s.grid << " " << s.child;
  }
  EXPECT_EQ(TextAt("grdStartHeure", 0), "23 h");
  EXPECT_EQ(TextAt("grdStartDate", 3), "janvier");
  TapIn("rbtgrdStartAttente_0");
  EXPECT_EQ(SetupByte(Start(kTimeKind)), 0);
  EXPECT_FALSE(Visible("grdStartDate"));
  EXPECT_TRUE(Visible("grdStartHeure"));
}

// Every month's name stands whole in the start date's steppers (the stop
// popup's are laid out alike), in each order of the date's fields and in
// both languages, read off the frame.
TEST_F(ConditionEditorTest, EveryMonthNameReadsWholeInEveryDateOrder) {
  struct Popup {
    bool stop;
    const char* date;
  };
  for (const Popup p : {Popup{false, "grdStartDate"}, Popup{true, "grdStopDate"}})
    for (uint8_t language : {kLangFrench, kLangEnglish})
      for (uint8_t format = 0; format < 3; format++)
        for (uint8_t month = 1; month <= 12; month++) {
          SCOPED_TRACE(std::string(p.date) + " " + std::to_string(language) + " " + std::to_string(format) + " " +
                       std::to_string(month));
          SetCurrentLanguage(language);
          ::Setup.DateFormat = format;
          // A stop after a wait is one of chart recording: the acquisition
          // page makes a memory acquisition's wait stop automatic.
          if (p.stop) ChartRecording();
          const size_t c = p.stop ? kStop : kStart;
          SetSetupByte(c + kMode, 2);
          SetSetupByte(c + kTimeKind, 1);
          SetSetupByte(c + kSecond + 4, month);
          if (p.stop)
            OpenStop();
          else
            OpenStart();
          ASSERT_TRUE(Visible(p.date));
          EXPECT_EQ(TextAt(p.date, 3), GetLangTextItem(TxtMonthFullNames, uint8_t(month - 1)));  // the setup's month
          Pump();
          for (int field : {0, 3, 6}) qar_test::ExpectReadable(VisualHost->Frame(), At(p.date, field), "date field");
          if (p.stop && format == 1 && month == 9) {
            EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_stop_date_" +
                                            std::string(language == kLangEnglish ? "en" : "fr") + ".png"));
          }
          CloseAll();
        }
}

TEST_F(ConditionEditorTest, AMonthOutsideTheYearShowsNoName) {
  SetSetupByte(Start(kMode), 2);
  SetSetupByte(Start(kTimeKind), 1);
  SetSetupByte(Start(0xac), 13);
  OpenStart();
  EXPECT_EQ(TextAt("grdStartDate", 3), "");
}

TEST(ArrangeDateFieldsTest, PlacesDayMonthAndYearByTheDateFormat) {
  struct Case {
    uint8_t format;
    int columns[9];
  };
  const Case cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {1, {3, 4, 5, 0, 1, 2, 6, 7, 8}},
      {2, {6, 7, 8, 3, 4, 5, 0, 1, 2}},
      {3, {0, 1, 2, 3, 4, 5, 6, 7, 8}},  // another value leaves the layout's order
  };
  for (const Case& c : cases) {
    auto date = plat::xaml::Grid::Create();
    for (int i = 0; i < 9; i++) {
      auto t = plat::xaml::TextBlock::Create();
      t->SetGridColumn(i);
      date->Children().Add(t.get());
    }
    ArrangeDateFields(date.get(), c.format);
    for (int i = 0; i < 9; i++) {
      auto* e = dynamic_cast<plat::xaml::FrameworkElement*>(date->Children().At(size_t(i)));
      EXPECT_EQ(e->GetGridColumn(), c.columns[i]) << "format " << int(c.format) << " child " << i;
    }
  }
  EXPECT_EQ(SetGridRow(nullptr, 4), kHrFail);
}

}  // namespace
