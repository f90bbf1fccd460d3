// The start condition popup reached from the acquisition page: its modes and
// the panels each shows, the pre-trigger panel with its keypad and the
// warning for a date already past; the layout's named elements and a drawing.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/run_conditions.h"
#include "acquisition/sample_periods.h"
#include "condition_popup_fixture.h"
#include "platform/os/clock.h"
#include "platform/xaml/check_box.h"
#include "settings/duration_text.h"
#include "support/frame_reading.h"
#include "support/system_time.h"
#include "ui/acquisition/acquisition_summary.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

using namespace qar_test;

class StartPopup : public ConditionPopupTest {};

const char* const kPanels[] = {"grdStartVoie",     "grdStartUnSeuil", "grdStartCombinaison", "grdStartLogique",
                               "grdStartParasite", "grdStartAttente", "grdStartHeureDate"};

TEST_F(StartPopup, OpensOnTheStoredModeAndShowsThePanelsOfModeAndSource) {
  struct Case {
    uint8_t mode, source, kind;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {0, 0, 0, {}},
      {1, 0, 0, {"grdStartVoie", "grdStartUnSeuil"}},
      {1, 0, 1, {"grdStartVoie", "grdStartCombinaison"}},
      {1, 0, 2, {"grdStartVoie", "grdStartParasite"}},
      {1, 1, 0, {"grdStartVoie", "grdStartLogique"}},
      {2, 0, 0, {"grdStartAttente", "grdStartHeureDate"}},
      {3, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " source " << int(c.source) << " kind "
                                    << int(c.kind));
    MemoryBlocks();
    SetSetupByte(Start(kMode), c.mode);
    SetSetupByte(StartTrigger(kSource), c.source);
    SetSetupByte(StartTrigger(kKind), c.kind);
    OpenStart();
    EXPECT_TRUE(CheckedAt("grdStart", c.mode));
    for (const char* p : kPanels) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), p) != c.shown.end();
      EXPECT_EQ(Visible(p), expected) << p;
    }
    if (c.kind == 2 && c.mode == 1) {
      // No button of the source panel stands for a glitch.
      for (int i = 0; i < 3; i++) EXPECT_FALSE(CheckedAt("grdStartVoie", i)) << i;
      EXPECT_EQ(TextAt("grdStartParasite", 0), "Voie A1");
    }
    // Opened on a combination, the exit key keeps its row of the mode panel.
    EXPECT_EQ(In<plat::xaml::FrameworkElement>("btnStartExit")->GetGridRow(), 4);
    CloseWindow(1);
    Advance(5);
    RunPosted();
  }
}

TEST_F(StartPopup, AutomaticIsOfferedInMemoryAcquisitionOnlyAndAModeOutOfRangeBecomesManual) {
  ChartRecording();
  // The page itself turns an automatic start into a manual one in chart
  // recording; a start stored as automatic after that still shows checked.
  OpenStart([] { SetSetupByte(kStart + kMode, 3); });
  EXPECT_FALSE(Visible("rbtgrdStart_3"));
  EXPECT_TRUE(Checked("rbtgrdStart_3"));  // still checked while hidden
  for (const char* p : kPanels) EXPECT_FALSE(Visible(p)) << p;
  EXPECT_EQ(TextOf("rbtgrdStart_1"), "Déclencheur");
  EXPECT_EQ(TextOf("rbtgrdStart_2"), "Attente");
  EXPECT_EQ(TextOf("rbtgrdStart_3"), "Automatique");
  CloseWindow(1);
  Advance(5);
  MemoryBlocks();
  SetSetupByte(Start(kMode), 5);
  OpenStart();
  EXPECT_TRUE(Visible("rbtgrdStart_3"));
  EXPECT_EQ(SetupByte(Start(kMode)), 0);
  EXPECT_TRUE(Checked("rbtgrdStart_0"));
}

TEST_F(StartPopup, TheTriggerKeyStoresTheModeAndClosingRedrawsThePageSummaries) {
  ChartRecording();
  SetSetupByte(Start(kMode), 0);
  OpenStart();
  EXPECT_EQ(TapIn("rbtgrdStart_1"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(SetupByte(Start(kMode)), 1);
  EXPECT_TRUE(Visible("grdStartVoie"));
  TapIn("btnStartExit");
  Advance(10);
  RunPosted();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_NE(Text("grdStart", 0), "Départ manuel");
  EXPECT_EQ(Text("grdStart", 0).rfind("Départ ", 0), 0u) << Text("grdStart", 0);
}

TEST_F(StartPopup, ThePreTriggerOfMemoryBlocksIsTypedAsAClampedPercentage) {
  MemoryBlocks();
  SetSetupByte(kStop + kMode, 3);
  SetSetupByte(kPreTrigger, 25);
  SetSetupByte(kInhibit, 0);
  SetSetupByte(Start(kMode), 0);
  OpenStart();
  ASSERT_TRUE(Visible("grdPreDecl"));
  EXPECT_TRUE(Visible("chkgrdPreDecl_0"));
  EXPECT_EQ(TextOf("chkgrdPreDecl_0"), "Inhibition déclenchement");
  EXPECT_EQ(TextOf("btngrdPreDecl_1"), "Pré-déclenchement 25 %");
  SavePng("ui_wnd_start_pre_trigger.png");
  TapIn("chkgrdPreDecl_0");
  EXPECT_EQ(SetupByte(kInhibit), 1);
  TapIn("btngrdPreDecl_1");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Pré-déclenchement");
  EXPECT_STREQ(NumPadExchange.signText, "+");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 25);
  char hint[100];
  FormatPreTriggerHint(hint, sizeof hint);
  KeepValueTogether(hint);  // the keypad's hint keeps the duration on one line
  EXPECT_STREQ(NumPadExchange.rangeHint, hint);
  // Kept within what the setup check keeps: -99 rather than -100.
  Keys({"-", "1", "5", "0", "ok"});
  BackOnTop();
  RunPosted();
  EXPECT_EQ(int8_t(SetupByte(kPreTrigger)), -99);
  EXPECT_EQ(TextOf("btngrdPreDecl_1"), "Pré-déclenchement -99 %");
  TapIn("btngrdPreDecl_1");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  Keys({"7", "cancel"});
  BackOnTop();
  EXPECT_EQ(int8_t(SetupByte(kPreTrigger)), -99);
  // With a stop on the trigger the panel is not offered.
  CloseWindow(1);
  Advance(5);
  SetSetupByte(kStop + kMode, 1);
  OpenStart();
  EXPECT_FALSE(Visible("grdPreDecl"));
}

TEST_F(StartPopup, ThePreTriggerOfAFileIsInThousandsOfSamples) {
  SetSetupByte(kMemoryMode, 1);
  SetSetupByte(kFileRecording, 1);
  SetU32(0x4e94, 10);
  SetU32(kSamplingIndex, 0);
  int index = 0;
  while (index < kSamplePeriodCount && SamplePeriodTable[index] != 1000.0f) index++;
  ASSERT_LT(index, kSamplePeriodCount);
  SetU32(kSamplingIndex, uint32_t(index));  // 1 ms
  SetSetupByte(Start(kMode), 0);
  OpenStart();
  ASSERT_TRUE(Visible("grdPreDecl"));
  EXPECT_FALSE(Visible("chkgrdPreDecl_0"));
  EXPECT_EQ(TextOf("btngrdPreDecl_1"), "Pré-déclenchement 10 kéchantillons (10.000\xA0s) ");
  for (auto [typed, stored] : {std::pair{"250", 100u}, std::pair{"0", 0u}}) {
    TapIn("btngrdPreDecl_1");
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
    Enter(typed);
    BackOnTop();
    RunPosted();
    EXPECT_EQ(U32(0x4e94), stored) << typed;
  }
}

// A pre-trigger of days: the keypad's hint under its entry wraps around the
// duration, never inside it, and reads whole in both languages.
TEST_F(StartPopup, ALongPreTriggerDurationReadsWholeOnOneLineOfTheKeypadHint) {
  int index = 0;
  while (index < kSamplePeriodCount && SamplePeriodTable[index] != 1000.0f) index++;
  ASSERT_LT(index, kSamplePeriodCount);
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    const bool french = language == kLangFrench;
    SCOPED_TRACE(french ? "French" : "English");
    SetCurrentLanguage(language);
    SetSetupByte(kMemoryMode, 1);
    SetSetupByte(kFileRecording, 1);
    SetU32(kSamplingIndex, uint32_t(index));  // 1 ms
    SetU32(0x4e94, 1000000);                  // a million seconds
    SetSetupByte(Start(kMode), 0);
    OpenStart();
    TapIn("btngrdPreDecl_1");
    ASSERT_NE(Keypad(), nullptr);
    VisualHost->UpdateLayoutNow();
    SavePng(french ? "ui_wnd_start_long_pre_trigger_fr.png" : "ui_wnd_start_long_pre_trigger_en.png");
    auto hints = Find<plat::xaml::Grid>(Keypad(), "grdMinMax");
    ASSERT_TRUE(hints);
    auto* hint = dynamic_cast<const plat::xaml::TextBlock*>(hints->Children().At(1));
    ExpectReadable(VisualHost->Frame(), hint, "keypad hint");
    ExpectOnOneLine(hint, french ? "11 j 13 h" : "11 d 13 h", "keypad hint");
    Keys({"cancel"});
    BackOnTop();
    RunPosted();
  }
  SetCurrentLanguage(kLangFrench);
}

TEST_F(StartPopup, ADateOneSecondBeforeTheClockIsWarnedAboutButNotTheSameSecond) {
  plat::UseVirtualClock();
  ASSERT_TRUE(plat::SetUtcTime(Time(2026, 3, 14, 10, 20, 30)));  // the instrument's clock
  SetSetupByte(Start(kMode), 2);
  SetSetupByte(Start(kTimeKind), 1);               // on a date
  const uint8_t date[] = {29, 20, 10, 14, 3, 26};  // second, minute, hour, day, month, year
  for (int i = 0; i < 6; i++) SetSetupByte(Start(kSecond) + i, date[i]);
  OpenStart();
  EXPECT_TRUE(Visible("grdStartDatebefore"));
  EXPECT_EQ(TextAt("grdStartDatebefore", 1), "La date est passée");
  // One step up: the same second as the clock.
  TapAt("grdStartHeure", 8);
  EXPECT_EQ(SetupByte(Start(kSecond)), 30);
  EXPECT_FALSE(Visible("grdStartDatebefore"));
  TapAt("grdStartHeure", 8);
  EXPECT_FALSE(Visible("grdStartDatebefore"));
  plat::UseRealClock();
}

// A start after a delay uses no date: the date of its fields warns of
// nothing there.
TEST_F(StartPopup, AStartAfterADelayHasNoDateWarning) {
  plat::UseVirtualClock();
  ASSERT_TRUE(plat::SetUtcTime(Time(2026, 3, 14, 10, 20, 30)));
  SetSetupByte(Start(kMode), 2);
  SetSetupByte(Start(kTimeKind), 0);           // after a delay
  const uint8_t date[] = {0, 0, 8, 1, 1, 25};  // a date long past
  for (int i = 0; i < 6; i++) SetSetupByte(Start(kSecond) + i, date[i]);
  OpenStart();
  EXPECT_FALSE(Visible("grdStartDatebefore"));
  plat::UseRealClock();
}

// The warning and the engine's start test read one clock, the instrument's:
// with the host in another time zone than UTC they agree, a date one second
// before it is past for both, one hour after it for neither.
TEST_F(StartPopup, TheDateWarningAndTheStartTestReadTheSameClockInAnyTimeZone) {
  const char* const before = std::getenv("TZ");
  const std::string kept = before ? before : "";
  ::setenv("TZ", "Asia/Tokyo", 1);
  ::tzset();
  const time_t now = std::time(nullptr);
  struct tm local {};
  ::localtime_r(&now, &local);
  plat::TimeZoneInfo zone;
  zone.bias_minutes = static_cast<int32_t>(-local.tm_gmtoff / 60);  // the host's zone, as the platform reads it
  ASSERT_EQ(zone.bias_minutes, -540);
  plat::SetTimeZone(zone);
  plat::UseVirtualClock();
  ASSERT_TRUE(plat::SetUtcTime(Time(2026, 3, 14, 10, 20, 30)));
  struct Case {
    uint8_t hour, second;
    bool past, reached;
  } cases[] = {{10, 29, true, true}, {11, 30, false, false}, {10, 30, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.hour) * 100 + c.second);
    SetSetupByte(Start(kMode), 2);
    SetSetupByte(Start(kTimeKind), 1);
    const uint8_t date[] = {c.second, 20, c.hour, 14, 3, 26};
    for (int i = 0; i < 6; i++) SetSetupByte(Start(kSecond) + i, date[i]);
    OpenStart();
    EXPECT_EQ(Visible("grdStartDatebefore"), c.past);
    // The engine starts a run on a date once the clock has reached it.
    EXPECT_EQ(DateTimeReached(0) == 1, c.reached);
  }
  plat::UseRealClock();
  plat::SetTimeZone(plat::TimeZoneInfo{});
  if (before)
    ::setenv("TZ", kept.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST_F(StartPopup, LayoutHoldsTheNamedElementsAtTheirPlaces) {
  OpenStart();
  using plat::xaml::Button;
  using plat::xaml::Grid;
  using plat::xaml::RadioButton;
  using plat::xaml::RepeatButton;
  ExpectLayout(window_, {
                            {"grdStart", nullptr, -1, IsKind<Grid>},
                            {"rbtgrdStart_3", "grdStart", 3, IsKind<RadioButton>},
                            {"btnStartExit", "grdStart", 4, IsKind<Button>},
                            {"rbtgrdStartVoie_2", "grdStartVoie", 2, IsKind<RadioButton>},
                            {"chkgrdPreDecl_0", "grdPreDecl", 0, IsKind<plat::xaml::CheckBox>},
                            {"btngrdPreDecl_1", "grdPreDecl", 1, IsKind<Button>},
                            {"grdStartStatusSeuil", "grdStartUnSeuil", 0, IsKind<Grid>},
                            {"btngrdStartUnSeuil_1", "grdStartUnSeuil", 1, IsKind<Button>},
                            {"rbtgrdStartUnSeuil_7", "grdStartUnSeuil", 7, IsKind<RadioButton>},
                            {"btngrdStartUnSeuil_8", "grdStartUnSeuil", 8, IsKind<Button>},
                            {"grdStartSeuilPente", "grdStartCombinaison", 0, IsKind<Grid>},
                            {"rbtgrdStartSeuilPente_1", "grdStartSeuilPente", 1, IsKind<RadioButton>},
                            {"grdTab", "grdStartCombinaison", 5, IsKind<Grid>},
                            {"btngrdRight", "grdTab", 2, IsKind<Button>},
                            {"grdStartTableauSeuil", "grdStartCombinaison", 6, IsKind<Grid>},
                            {"btngrdStartTableauSeuil_95", "grdStartTableauSeuil", 95, IsKind<Button>},
                            {"btngrdStartTableauSeuil_104", "grdStartTableauSeuil", 104, IsKind<Button>},
                            {"grdStartTableauPente", "grdStartCombinaison", 7, IsKind<Grid>},
                            {"btngrdStartTableauPente_44", "grdStartTableauPente", 44, IsKind<Button>},
                            {"brdLogique", "grdStartLogique", 1, IsKind<plat::xaml::Border>},
                            {"btngrdStartLogique_6", "grdStartLogique", 6, IsKind<Button>},
                            {"rbtgrdStartLogique_10", "grdStartLogique", 10, IsKind<RadioButton>},
                            {"btngrdStartParasite_0", "grdStartParasite", 0, IsKind<Button>},
                            {"rbtgrdStartAttente_1", "grdStartAttente", 1, IsKind<RadioButton>},
                            {"grdStartHeure", "grdStartHeureDate", 0, IsKind<Grid>},
                            {"rbtngrdStartHeure_8", "grdStartHeure", 8, IsKind<RepeatButton>},
                            {"grdStartDate", "grdStartHeureDate", 1, IsKind<Grid>},
                            {"rbtngrdStartDate_4", "grdStartDate", 4, IsKind<RepeatButton>},
                            {"grdStartDatebefore", "grdStartHeureDate", 2, IsKind<Grid>},
                        });
  EXPECT_EQ(Panel("grdStartTableauSeuil")->Children().Count(), 123u);
  EXPECT_EQ(Panel("grdStartTableauPente")->Children().Count(), 61u);
  EXPECT_EQ(Panel("grdTrigLogique")->Children().Count(), 12u);
}

}  // namespace
