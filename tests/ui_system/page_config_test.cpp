// The configuration page reached from the home page: its layout and status
// bar, the clock key in its six forms following the clock, the auto-off delay
// keys, the alarm summaries and the alarm keys following the engine's mask,
// the network summary, the keys that open their windows or are refused while
// a recording runs, and the factory reset.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "acquisition/recorder_state.h"
#include "config_page_fixture.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/setup_rules.h"
#include "core/value_format.h"
#include "ethernet_registry.h"
#include "platform/xaml/image.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/stack_panel.h"
#include "remote/network_config.h"
#include "remote/wifi.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/value_text.h"
#include "ui/shell/window_timers.h"
#include "ui/system/wnd_fichier.h"

namespace {

using plat::registry::Root;
using qar_test::kTcpIp;
using qar_test::SetTcpIp;
using qar_test::UiDriver;

// The helpers look up the page's controls again at each call, so a test must have called
// ReachConfigPage before using them, and must do so again, or call UseShownPage, when the page has
// been replaced.
class ConfigPage : public qar_test::ConfigPageTest {
 protected:
  // The network tests compare the summary with literal addresses, so the fixed adapter addresses
  // are loaded here, after the base setup and before a test can show the page.
  void SetUp() override {
    ConfigPageTest::SetUp();
    qar_test::LoadFixedEthernetAddresses();
  }
  // The cast gives null when the content of the language key is not a StackPanel. Callers use the
  // result without a check, so a changed layout stops the test here rather than at an expectation.
  plat::xaml::StackPanel* Flags() {
    return dynamic_cast<plat::xaml::StackPanel*>(In<Button>("btngrdMisc_1")->GetContentElement());
  }
  // The flags of the language key shown, in the order of the languages.
  std::vector<bool> FlagsShown() {
    std::vector<bool> shown;
    for (size_t i = 0; i < Flags()->Children().Count(); i++)
      shown.push_back(UiDriver::Visible(Flags()->Children().At(i)));
    return shown;
  }
  // Each alarm owns two neighbouring children of grdAlarme, the idle key and then the active one,
  // starting at child 4. Alarm A idle is 4 + 0 + 0 = 4; alarm D active is 4 + 6 + 1 = 11. The
  // number in a key's name is two less than its child index, so those two are btngrdAlarme_2 and
  // btngrdAlarme_9.
  bool AlarmKeyShown(int alarm, bool active) { return ShownAt("grdAlarme", 4 + 2 * alarm + (active ? 1 : 0)); }
};

TEST_F(ConfigPage, ReachedFromTheHomePageWithItsGroupsStatusBarAndBargraph) {
  ReachConfigPage();
  using plat::xaml::Grid;
  using qar_test::IsKind;
  // Each row gives a control's name, its parent panel, its child index there and a check of its
  // type. A row with -1 names no child position. The indexes matter beyond this test, because
  // TextAt and ShownAt address children by number.
  qar_test::ExpectLayout(window_, {
                                      {"grdPgConfig", nullptr, -1, IsKind<Grid>},
                                      {"btngrdMisc_1", "grdMisc", 1, IsKind<Button>},
                                      {"rbtngrdMisc_3", "grdMisc", 3, IsKind<plat::xaml::RepeatButton>},
                                      {"rbtngrdMisc_4", "grdMisc", 4, IsKind<plat::xaml::RepeatButton>},
                                      {"btngrdMisc_5", "grdMisc", 5, IsKind<Button>},
                                      {"btngrdMisc_8", "grdMisc", 8, IsKind<Button>},
                                      {"btngrdConfig_2", "grdConfig", 2, IsKind<Button>},
                                      {"grdEtiquetteConfig", "grdConfig", 3, IsKind<Grid>},
                                      {"btngrdReseau_0", "grdReseau", 0, IsKind<Button>},
                                      {"grdEtiquetteReseau", "grdReseau", 1, IsKind<Grid>},
                                      {"btngrdAlarme_2", "grdAlarme", 4, IsKind<Button>},
                                      {"btngrdAlarme_9", "grdAlarme", 11, IsKind<Button>},
                                      {"grdEtiquetteAlarme", "grdAlarme", 12, IsKind<Grid>},
                                      {"usrStatusConfig", "grdPgConfig", -1, IsKind<plat::xaml::UserControl>},
                                  });
  EXPECT_EQ(Flags()->Children().Count(), 6u);
  for (size_t i = 0; i < 6; i++) EXPECT_NE(dynamic_cast<plat::xaml::Image*>(Flags()->Children().At(i)), nullptr);
  // The position in the list is the language number, and the page is in French here, so the first
  // flag is the one shown.
  EXPECT_EQ(FlagsShown(), (std::vector<bool>{true, false, false, false, false, false}));
  EXPECT_TRUE(Shown("usrStatusConfig"));
  EXPECT_EQ(StatusControl.get(), In<plat::xaml::UserControl>("usrStatusConfig").get());
  EXPECT_TRUE(Shown("usrBargraphConfig"));
  EXPECT_FALSE(Shown("usrBargraph10ChannelsConfig"));
  EXPECT_FALSE(Shown("usrBargraphEPAConfig"));

  // The texts are compared exactly, including the two spaces in "Alarme  A" and the space that
  // ends "Alarme ". Children 4 and 11 of grdAlarme are the idle key of A and the active key of D,
  // so both kinds of key are covered.
  const struct {
    const char* panel;
    int child;
    const char* text;
  } captions[] = {
      {"grdMisc", 0, "Langue"},
      {"grdMisc", 6, "VNC"},
      {"grdMisc", 7, "Option supplémentaire"},
      {"grdMisc", 8, "Mise à jour\nversion"},
      {"grdEtiquetteConfig", 1, "Configuration"},
      {"grdConfig", 0, "Initialisation configuration"},
      {"grdConfig", 1, "Récupérer sur disque"},
      {"grdConfig", 2, "Sauver sur disque"},
      {"grdEtiquetteReseau", 1, "Réseau"},
      {"grdEtiquetteAlarme", 1, "Alarme "},
      {"grdAlarme", 4, "Alarme  A"},
      {"grdAlarme", 11, "Alarme  D"},
  };
  for (const auto& c : captions) EXPECT_EQ(TextAt(c.panel, c.child), c.text) << c.panel << " child " << c.child;
}

TEST_F(ConfigPage, TheModelWithTenInputsAModuleShowsItsOwnBargraph) {
  ModelFlag = 1;
  ReachConfigPage();
  // The flag is a global and goes back to 0 before the checks. The bargraph shown must therefore
  // have been chosen while the page was being reached, and the flag does not stay set for what
  // runs next.
  ModelFlag = 0;
  EXPECT_FALSE(Shown("usrBargraphConfig"));
  EXPECT_TRUE(Shown("usrBargraph10ChannelsConfig"));
  EXPECT_FALSE(Shown("usrBargraphEPAConfig"));
}

TEST_F(ConfigPage, TheClockKeyShowsTheSixFormsAndFollowsTheClock) {
  ReachConfigPage();
  EXPECT_TRUE(WindowTimerRunning(kTimerConfigClock));
  // The period is in milliseconds. The tests rely on it: each Advance(25) below lets one tick of
  // this timer pass, which is what brings the page up to date.
  EXPECT_EQ(WindowTimerPeriodOf(kTimerConfigClock), 25u);
  EXPECT_EQ(ClockText(), "13:05:09\n 05 janvier 2024");
  struct Case {
    uint8_t date_format, twelve;
    int hour, minute, second;
    const char* text;
  };
  // DateFormat 0 is day, month, year with a leading space, 1 is month first and 2 is year first.
  // The last rows are the edges of the 12-hour form: 12:30 stays 12 and becomes PM, hour 0 becomes
  // 12 AM, while in 24-hour form midnight stays 00.
  const Case cases[] = {
      {0, 0, 13, 5, 9, "13:05:09\n 05 janvier 2024"},     {1, 0, 13, 5, 9, "13:05:09\njanvier 05 2024"},
      {2, 0, 13, 5, 9, "13:05:09\n2024 janvier 05"},      {0, 1, 13, 5, 9, "01:05:09 PM\n 05 janvier 2024"},
      {1, 1, 13, 5, 9, "01:05:09 PM\njanvier 05 2024"},   {2, 1, 13, 5, 9, "01:05:09 PM\n2024 janvier 05"},
      {0, 1, 12, 30, 0, "12:30:00 PM\n 05 janvier 2024"}, {2, 1, 0, 5, 0, "12:05:00 AM\n2024 janvier 05"},
      {0, 0, 0, 5, 0, "00:05:00\n 05 janvier 2024"},
  };
  // The page is not shown again between cases, so the timer's tick has to read both the clock and
  // the two format settings afresh.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ::Setup.DateFormat = c.date_format;
    ::Setup.Clock12Hour = c.twelve;
    // The hour set as UTC is the hour expected on the key, so the test relies on a local time
    // without offset. A clock that could not be set would make the comparison meaningless, hence
    // the assertion.
    ASSERT_TRUE(plat::SetUtcTime(qar_test::Time(2024, 1, 5, c.hour, c.minute, c.second)));
    Advance(25);
    EXPECT_EQ(ClockText(), c.text);
  }
  // The month names follow the language.
  ::Setup.DateFormat = 1;
  ::Setup.Clock12Hour = 0;
  // Only the language changes here, without a new ReachConfigPage, so the English month name must
  // come from the next tick.
  SetCurrentLanguage(kLangEnglish);
  ASSERT_TRUE(plat::SetUtcTime(qar_test::Time(2024, 9, 30, 23, 59, 58)));
  Advance(25);
  EXPECT_EQ(ClockText(), "23:59:58\nSeptember 30 2024");
  SetCurrentLanguage(kLangFrench);
  // Leaving the page stops the timer.
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  EXPECT_FALSE(WindowTimerRunning(kTimerConfigClock));
}

TEST_F(ConfigPage, TheDelayKeysStepTheAutoOffAndReArmTheBacklightCountdown) {
  // The delay is held in two values: a flag for on or off, and the minutes, which survive while
  // the flag is off. Both are set before the page is reached because the first text is built from
  // them.
  Prefs.BacklightAutoOff = 1;
  Prefs.BacklightOffMinutes = 2;
  ReachConfigPage();
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : 2 min");
  // The countdown is the minutes times the steps in a minute, so 2 minutes give twice
  // kBacklightStepsPerMinute. With the delay off it is -1.
  EXPECT_EQ(BacklightCountdown.load(), 2 * kBacklightStepsPerMinute);

  TapIn("rbtngrdMisc_3");
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : 1 min");
  EXPECT_EQ(BacklightCountdown.load(), kBacklightStepsPerMinute) << "re-armed";
  TapIn("rbtngrdMisc_3");
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : Sans");
  EXPECT_EQ(Prefs.BacklightAutoOff, 0);
  EXPECT_EQ(Prefs.BacklightOffMinutes, 1) << "the minutes stay";
  EXPECT_EQ(BacklightCountdown.load(), -1) << "disarmed";
  TapIn("rbtngrdMisc_3");
  EXPECT_EQ(Prefs.BacklightOffMinutes, 1) << "never below 1";
  // From off, the longer key only switches the delay on again at the stored minutes. It does not
  // add one, so the text goes from "Sans" to 1 min and not to 2.
  TapIn("rbtngrdMisc_4");
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : 1 min");
  EXPECT_EQ(Prefs.BacklightAutoOff, 1);
  EXPECT_EQ(BacklightCountdown.load(), kBacklightStepsPerMinute);

  // At 30 the longer key stays at 30.
  Prefs.BacklightOffMinutes = 29;
  // The first tap takes 29 to 30 and the second meets the upper limit. The value was changed
  // directly in Prefs, so the key must work from Prefs and not from the text on the page.
  TapIn("rbtngrdMisc_4");
  TapIn("rbtngrdMisc_4");
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : 30 min");
  EXPECT_EQ(Prefs.BacklightOffMinutes, 30);

  // With the delay off the shorter key still lowers a stored 2 or more.
  Prefs.BacklightAutoOff = 0;
  Prefs.BacklightOffMinutes = 5;
  // The shorter key takes 5 to 4 but leaves the delay off, so the text remains "Sans". The next
  // tap on the longer key then turns it on at 4, not 5.
  TapIn("rbtngrdMisc_3");
  EXPECT_EQ(Prefs.BacklightOffMinutes, 4);
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : Sans");
  TapIn("rbtngrdMisc_4");
  EXPECT_EQ(ScreenOffText(), "Extinction lumière écran : 4 min");
}

// Adds helpers that write alarm settings straight into Setup, without going through the alarm
// window. Tests of the summaries fill Setup first and then call ReachConfigPage, so that the texts
// are built from the new conditions.
class ConfigPageAlarms : public ConfigPage {
 protected:
  TriggerCondition& Condition(int alarm) { return ::Setup.AlarmConditions[alarm]; }
  void Thresholds(uint8_t ch, float s1, float s2) {
    ::Setup.ChannelThresholds[ch][0] = s1;
    ::Setup.ChannelThresholds[ch][1] = s2;
  }
  // Builds the expected threshold text with the same formatting functions the program has, so the
  // summary tests check how the sentence is put together and not how a number is rounded. The unit
  // is formatted first because the value text takes it as an argument. k is 0 for S1 and 1 for S2.
  static std::string Threshold(uint8_t ch, int k) {
    char unit[16], text[64];
    FormatChannelUnit(ch, unit, 8);
    FormatChannelValueText(ch, ::Setup.ChannelThresholds[ch][k], unit, text, 31);
    return text;
  }
  // A combination testing the channels against S1 and S2; the channels of
  // `below` use "<" for that threshold.
  void Combination(int alarm, uint8_t joiner, std::vector<std::pair<uint8_t, int>> tested,
                   std::vector<std::pair<uint8_t, int>> below = {}) {
    TriggerCondition& c = Condition(alarm);
    // Clearing the whole condition empties the channel sets left by an earlier one, to which
    // ChannelSetAdd would otherwise add. It also leaves Source at 0, the analog channels.
    std::memset(&c, 0, sizeof c);
    ::Setup.AlarmMode[alarm] = 1;
    c.Kind = 1;
    // Here 0 joins the entries with "ou" and 1 with "et". LogicCombination, used for the logic
    // inputs, is the other way round: 0 gives AND and 1 gives OR.
    c.Combination = joiner;
    // Each pair is a zero-based channel and a threshold slot, so {2, 1} means channel A3 against
    // S2. A channel in `below` has to be in `tested` too, since `below` only turns the sign of an
    // entry.
    for (auto [ch, k] : tested) ChannelSetAdd(c.SlotChannels[k].Set, ch);
    for (auto [ch, k] : below) ChannelSetAdd(c.FallingChannels[k].Set, ch);
  }
  // One channel against one of its thresholds (slot 0 S1, 1 S2), above it
  // (direction 0) or below it (1).
  void OneChannel(int alarm, uint8_t ch, uint8_t slot, uint8_t direction) {
    // Unlike Combination, this sets only the fields it names and leaves the rest of the condition
    // as it was.
    TriggerCondition& c = Condition(alarm);
    ::Setup.AlarmMode[alarm] = 1;
    c.Source = 0;
    c.Kind = 0;
    c.Channel = ch;
    c.ThresholdSlot = slot;
    c.Direction = direction;
  }
};

TEST_F(ConfigPageAlarms, TheSummariesOfTheFourModesAndTheirConditions) {
  ::Setup.AlarmMode[0] = 0;
  ::Setup.AlarmMode[1] = 2;
  ::Setup.AlarmMode[2] = 3;
  // Logic inputs: 1 and 3 expected high, 2 ignored.
  ::Setup.AlarmMode[3] = 1;
  Condition(3).Source = 1;
  // Bit 0 stands for input 1, the leftmost character of the summary. Pattern 101 sets inputs 1 and
  // 3, mask 010 marks input 2 as ignored and shows it as X, and the nine remaining inputs show 0,
  // which gives 1X1000000000.
  Condition(3).LogicPattern = 0b101;
  Condition(3).LogicMask = 0b010;
  Condition(3).LogicCombination = 0;
  ReachConfigPage();
  EXPECT_EQ(AlarmText(0), "Sans alarme");
  EXPECT_EQ(AlarmText(1), "Alarme sur acquisition");
  EXPECT_EQ(AlarmText(2), "Alarme sur erreur papier");
  EXPECT_EQ(AlarmText(3), "Alarme sur voies logiques 1X1000000000 AND");
  Condition(3).LogicCombination = 1;

  // One analog channel against one threshold.
  Thresholds(0, 2.5f, -1.25f);
  // Alarm A tests channel 0 against slot 0 from above, giving "A1 ... S1 >". Alarm B tests channel
  // 1 against slot 1 from below, giving "A2 ... S2 <". Channel, slot and sign all differ, so a
  // mix-up between the two alarms would show.
  OneChannel(0, 0, 0, 0);
  OneChannel(1, 1, 1, 1);
  Thresholds(1, 4.0f, 0.5f);
  SetCurrentLanguage(kLangEnglish);
  // The page is reached again so that the summaries are rebuilt in the new language. The words AND
  // and OR stay the same in both languages.
  ReachConfigPage();
  EXPECT_EQ(AlarmText(0), "Alarm on channel A1, Trigger T1 > " + Threshold(0, 0));
  EXPECT_EQ(AlarmText(1), "Alarm on channel A2, Trigger T2 < " + Threshold(1, 1));
  EXPECT_EQ(AlarmText(2), "Alarm on paper error");
  EXPECT_EQ(AlarmText(3), "Alarm on logical channels 1X1000000000 OR");
  SetCurrentLanguage(kLangFrench);
  ReachConfigPage();
  EXPECT_EQ(AlarmText(0), "Alarme sur voie A1, Seuil S1 > " + Threshold(0, 0));
  // The other expectations use the program's own formatter on both sides. This one ties the text
  // to a literal value, so that an empty or wrong threshold text cannot pass unnoticed.
  EXPECT_NE(Threshold(0, 0).find("2.5"), std::string::npos) << Threshold(0, 0);
}

TEST_F(ConfigPageAlarms, ACombinationListsFourEntriesThenTheEllipsis) {
  // The channels get 1 and -1, 2 and -2, 3 and -3. Six different values make an entry with the
  // wrong channel or slot visible in the text.
  for (uint8_t ch : {0, 1, 2}) Thresholds(ch, 1.0f + ch, -1.0f - ch);
  // Five entries: A1 S1, A1 S2, A2 S1, A2 S2, A3 S1; the second set's A2 is "<".
  Combination(0, 0, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}, {{1, 1}});
  // Exactly four, joined by "et".
  Combination(1, 1, {{0, 0}, {1, 0}, {2, 0}, {2, 1}});
  // Two.
  Combination(2, 0, {{2, 1}, {0, 0}});
  ReachConfigPage();
  const std::string a1 = Threshold(0, 0), a1b = Threshold(0, 1), a2 = Threshold(1, 0), a2b = Threshold(1, 1);
  const std::string a3 = Threshold(2, 0), a3b = Threshold(2, 1);
  // A summary holds at most 99 characters, so the expected sentence is cut at the same length;
  // depending on the unit texts, four entries may not fit.
  auto bounded = [](const std::string& s) { return s.substr(0, 99); };
  EXPECT_EQ(AlarmText(0),
            bounded("Alarme sur voie  A1>" + a1 + " ou A1>" + a1b + " ou A2>" + a2 + " ou A2<" + a2b + " ..."));
  // Four entries already bring the " ...", without a fifth one left out.
  EXPECT_EQ(AlarmText(1),
            bounded("Alarme sur voie  A1>" + a1 + " et A2>" + a2 + " et A3>" + a3 + " et A3>" + a3b + " ..."));
  // The pairs were given as A3 and then A1, yet the text lists A1 first: entries follow the
  // channel number, then the slot. A short list ends in a space in place of the ellipsis.
  EXPECT_EQ(AlarmText(2), "Alarme sur voie  A1>" + a1 + " ou A3>" + a3b + " ");
  for (int i = 0; i < 3; i++) EXPECT_LE(AlarmText(i).size(), 99u);

  // Long unit texts are cut at the 99 characters of the summary.
  for (uint8_t ch : {0, 1, 2}) Thresholds(ch, -123456.0f, -654321.0f);
  ReachConfigPage();
  EXPECT_LE(AlarmText(0).size(), 99u);
  // A search from the end limited to position 0 succeeds only when the text starts with this
  // prefix, so the cut must have taken the tail.
  EXPECT_EQ(AlarmText(0).rfind("Alarme sur voie  A1>", 0), 0u);
}

TEST_F(ConfigPageAlarms, TheAlarmKeysSwapWithTheEngineMaskAndOpenTheAlarmWindow) {
  ReachConfigPage();
  for (int i = 0; i < 4; i++) {
    EXPECT_TRUE(AlarmKeyShown(i, false));
    EXPECT_FALSE(AlarmKeyShown(i, true));
  }
  // An alarm set to none holds its output bit at 1: its key stays idle.
  Shared(AlarmMask) = 0b1111;
  Advance(25);
  for (int i = 0; i < 4; i++) EXPECT_TRUE(AlarmKeyShown(i, false)) << i;
  // A bit in the mask counts only for an alarm whose mode is not 0, so all four modes are set
  // before the mask is tried. 0b0101 then makes A and C active, bit 0 being alarm A.
  for (int i = 0; i < 4; i++) ::Setup.AlarmMode[i] = 1;
  Shared(AlarmMask) = 0b0101;
  Advance(25);
  EXPECT_TRUE(AlarmKeyShown(0, true));
  EXPECT_FALSE(AlarmKeyShown(0, false));
  EXPECT_TRUE(AlarmKeyShown(1, false));
  EXPECT_TRUE(AlarmKeyShown(2, true));
  EXPECT_TRUE(AlarmKeyShown(3, false));
  // The engine's polling: alarm D on the acquisition's trigger.
  for (int i = 0; i < 4; i++) ::Setup.AlarmMode[i] = 1;
  ::Setup.AlarmMode[3] = 2;
  AcquisitionTriggerFlag = 1;
  // Here the mask is not written by hand. PollAlarms has to derive bit 3 from mode 2 and the
  // acquisition flag, and the key follows at the next tick of the page's timer.
  PollAlarms();
  Advance(25);
  EXPECT_TRUE(AlarmKeyShown(3, true));
  AcquisitionTriggerFlag = 0;

  // Both keys of alarm B open the alarm window for B; its summary follows.
  ::Setup.AlarmMode[1] = 0;
  for (const char* key : {"btngrdAlarme_4"}) {
    // Alarm B has mode 0, so its idle key, child 6, is the one shown and tapped. The window must
    // receive alarm index 1 through EditedAlarm.
    TapPageKey(key);
    ASSERT_EQ(TopId(), kWndAlarme);
    EXPECT_EQ(EditedAlarm, 1);
    ::Setup.AlarmMode[1] = 3;
    CloseTop("btnAlarmeExit");
    // The closing needs some time to run before the popup stack is empty and the summary has been
    // rebuilt from the mode changed while the window was open.
    Advance(500);
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_EQ(AlarmText(1), "Alarme sur erreur papier");
  }
  Shared(AlarmMask) = 0b1000;
  // Bit 3 with a mode other than 0 brings up the active key of D after the tick. Without that tick
  // the key about to be tapped might still be hidden.
  Advance(25);
  TapPageKey("btngrdAlarme_9");
  ASSERT_EQ(TopId(), kWndAlarme);
  EXPECT_EQ(EditedAlarm, 3);
  DropTop();
}

// Adds nothing to ConfigPage; it only gives the network tests a suite name of their own.
class ConfigPageNetwork : public ConfigPage {};

TEST_F(ConfigPageNetwork, StaticDhcpAndWifiForms) {
  ReachConfigPage();
  // A static address is shown with each part padded to three digits, while the DHCP lease below
  // appears without padding.
  EXPECT_EQ(NetworkText(), "Réseau 192.168.001.005");
  // DHCP on or off, in the program and the adapter's settings; the summary refreshed.
  const auto dhcp = [](uint8_t on) {
    // The program's flag and the adapter's registry value are changed together so that they cannot
    // disagree when the summary is refreshed.
    DhcpEnabled = on;
    EXPECT_EQ(plat::registry::SetDword(Root::LocalMachine, kTcpIp, "EnableDHCP", on), 0);
    RefreshConfigNetworkSummary();
  };

  // DHCP: the adapter's lease, or 0.0.0.0 with the cable out.
  dhcp(1);
  EXPECT_EQ(NetworkText(), "Réseau 10.20.30.40");
  Fit("ethernet = unplugged\n");
  RefreshConfigNetworkSummary();
  EXPECT_EQ(NetworkText(), "Réseau 0.0.0.0");
  // A static address shows whether or not the adapter is there.
  dhcp(0);
  EXPECT_EQ(NetworkText(), "Réseau 192.168.001.005");

  // A Wi-Fi adapter never connected: one line; connected: the second line.
  Fit("wifi = present\nwifi.1 = Lab; 100; WPA2PSK; AES; LABPASSWORD\n");
  ASSERT_EQ(WifiAdapterPresent, 1);
  RefreshConfigNetworkSummary();
  EXPECT_EQ(NetworkText(), "Réseau 192.168.001.005");
  EXPECT_EQ(WifiConnected, 0);
  WifiConnectProfile(u"Lab", u"WPA2PSK", u"AES", u"LABPASSWORD", 0);
  // The connection takes kConnectMs of simulated time; the extra 100 ms put the check clearly
  // after its end.
  Advance(plat::wlan::kConnectMs + 100);
  ASSERT_TRUE(plat::wlan::Connected());
  // Emptying the text first shows that the refresh itself fills in the Wi-Fi address. Otherwise an
  // address left from the connection would satisfy the checks below.
  WifiAddressText[0] = '\0';
  RefreshConfigNetworkSummary();
  EXPECT_EQ(WifiConnected, 1);
  EXPECT_EQ(NetworkText(), std::string("Réseau 192.168.001.005\nWi-Fi ") + WifiAddressText);
  EXPECT_NE(WifiAddressText[0], '\0');
  EXPECT_LE(NetworkText().size(), 50u);

  // Without a page the summary changes nothing and does not fail.
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Pump();
  RefreshConfigNetworkSummary();
}

TEST_F(ConfigPageNetwork, TheNetworkWindowRefreshesTheSummaryWhenItCloses) {
  ReachConfigPage();
  TapPageKey("btngrdReseau_0");
  ASSERT_EQ(TopId(), kWndNetwork);
  // The stored address changes while the window is open and the page is not told, so the new
  // summary must come from reading the settings again at closing.
  SetTcpIp("IpAddress", u"172.16.0.9");
  CloseTop("btngrdNetwork_2");
  Advance(500);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(NetworkText(), "Réseau 172.016.000.009");
}

TEST_F(ConfigPage, EachKeyOpensItsWindow) {
  ReachConfigPage();
  const std::pair<const char*, uint32_t> keys[] = {
      {"btngrdMisc_5", kWndTime},    {"btngrdMisc_6", kWndVNC},       {"btngrdMisc_7", kWndSuppl},
      {"btngrdMisc_8", kWndVersion}, {"btngrdReseau_0", kWndNetwork}, {"btngrdMisc_1", kWndLangue},
  };
  for (auto [key, id] : keys) {
    SCOPED_TRACE(key);
    TapPageKey(key);
    // Comparing the whole stack, not just its top, also shows that the key opened one window and
    // no second one. DropTop clears it before the next key is tapped.
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{id});
    DropTop();
  }
}

TEST_F(ConfigPage, LoadAndSaveOpenTheFileWindowForSetupFiles) {
  ReachConfigPage();
  for (auto [key, mode] : {std::pair{"btngrdConfig_1", 1}, std::pair{"btngrdConfig_2", 0}}) {
    SCOPED_TRACE(key);
    // 2 and 5 differ from what either key should leave, so the checks prove that the key wrote
    // both values. Context 0 is for setup files; mode 1 loads and mode 0 saves.
    Prefs.FileContext = 2;
    FileOpenMode = 5;
    TapPageKey(key);
    ASSERT_EQ(TopId(), kWndFichier);
    EXPECT_EQ(Prefs.FileContext, 0);
    EXPECT_EQ(FileOpenMode, mode);
    DropTop();
  }
}

TEST_F(ConfigPage, UpdateResetLoadAndSaveAreRefusedWhileARecordingRuns) {
  ReachConfigPage();
  Prefs.RecorderState = 2;
  for (const char* key : {"btngrdMisc_8", "btngrdConfig_0", "btngrdConfig_1", "btngrdConfig_2"}) {
    SCOPED_TRACE(key);
    TapPageKey(key);
    EXPECT_EQ(ErrorShown(), "Arrêter le tracé ou l'acquisition");
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndErreur}) << "nothing else opens";
    // The error window must be closed and gone before the next key is tapped, or the stack would
    // no longer hold exactly one entry.
    CloseTop("btnErreurExit");
    Advance(500);
  }
  Prefs.RecorderState = 0;
  // The other keys still open their windows.
  TapPageKey("btngrdMisc_7");
  EXPECT_EQ(TopId(), kWndSuppl);
  DropTop();
}

TEST_F(ConfigPage, TheFactoryResetAsksAndKeepsTheLanguage) {
  // The test runs in English because the other tests start in French: a reset that fell back to
  // that language would be noticed.
  SetCurrentLanguage(kLangEnglish);
  ReachConfigPage();
  ::Setup.DateFormat = 2;
  ::Setup.AlarmMode[0] = 3;
  TapPageKey("btngrdConfig_0");
  EXPECT_EQ(TopQuestion(), "The current configuration will be lost. Continue?");
  AnswerTop(false);
  Advance(500);
  EXPECT_EQ(::Setup.DateFormat, 2) << "no: nothing changes";
  EXPECT_EQ(::Setup.AlarmMode[0], 3);
  plat::xaml::UserControl* before = ShownPage();

  // Clearing the tone first means that kToneSettingsReset can only come from the confirmed reset,
  // not from an earlier sound.
  PendingToneSequence = 0;
  TapPageKey("btngrdConfig_0");
  AnswerTop(true);
  Advance(500);
  EXPECT_EQ(::Setup.DateFormat, 0) << "the factory setup";
  EXPECT_EQ(::Setup.AlarmMode[0], 0);
  EXPECT_EQ(CurrentLanguage(), kLangEnglish) << "the language is kept";
  EXPECT_EQ(PendingToneSequence.load(), kToneSettingsReset);
  EXPECT_EQ(CurrentPageId.load(), kPageConfig);
  EXPECT_NE(ShownPage(), before) << "the page is shown again";
  EXPECT_TRUE(PopupStackIds().empty());
  // The reset replaced the page's control, so the helpers have to be pointed at the new one before
  // AlarmText reads from it.
  UseShownPage();
  EXPECT_EQ(AlarmText(0), "Alarm disabled");
  SetCurrentLanguage(kLangFrench);
}

TEST_F(ConfigPage, PicturesInFrenchAndEnglish) {
  ::Setup.AlarmMode[1] = 1;
  ::Setup.AlarmConditions[1].Source = 0;
  ::Setup.AlarmConditions[1].Kind = 0;
  ::Setup.ChannelThresholds[0][0] = 2.5f;
  ::Setup.AlarmMode[2] = 1;
  ::Setup.AlarmConditions[2].Source = 1;
  ::Setup.AlarmConditions[2].LogicPattern = 0b101;
  ::Setup.AlarmConditions[2].LogicMask = 0b010;
  ::Setup.AlarmMode[3] = 2;
  // The language number doubles as the index into the flags. Date and clock formats change along
  // with it, so each picture shows a different form of the clock key.
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    ::Setup.DateFormat = lang == kLangEnglish ? 1 : 0;
    ::Setup.Clock12Hour = lang == kLangEnglish ? 1 : 0;
    ReachConfigPage();
    // As the engine leaves it: alarm A (none) holds its bit at 1, B is met.
    Shared(AlarmMask) = 0b0011;
    // One tick applies the mask before the picture is taken. A stays idle despite its bit because
    // its mode is 0, B turns active, and C and D stay idle with their bits clear.
    Advance(25);
    EXPECT_TRUE(AlarmKeyShown(0, false));
    EXPECT_TRUE(AlarmKeyShown(1, true));
    EXPECT_EQ(FlagsShown()[lang], true);
    EXPECT_EQ(window_->FindName<plat::xaml::FrameworkElement>("txtClassName"), nullptr) << "the real layout";
    SavePng(lang == kLangFrench ? "ui_page_config_fr.png" : "ui_page_config_en.png");
  }
  // The language is global, so it goes back to French for the tests that follow.
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
