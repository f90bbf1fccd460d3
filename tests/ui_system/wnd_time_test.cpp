// The date and time window as the status bar's clock key opens it: the copy of
// the running clock and its spins, the hour and date forms, the NTP panel
// with the server name and the offset, and the exit that hands the clock to
// the engine. Also the 12-hour form of the clock texts.
#include "ui/system/wnd_time.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/buzzer.h"
#include "acquisition/ntp_settings.h"
#include "platform/os/clock.h"
#include "platform/os/thread.h"
#include "platform/xaml/repeat_button.h"
#include "remote/ntp_client.h"
#include "support/call_recorder.h"
#include "support/ntp_test_support.h"
#include "support/system_window_fixture.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_call_services.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/window_timers.h"

namespace {

using plat::xaml::FrameworkElement;
using plat::xaml::Grid;
using qar_test::UiDriver;

TEST(Format12HourSuffix, MidnightAndNoonAreTwelve) {
  struct Case {
    int hour;
    int dial;
    const char16_t* suffix;
  };
  const Case cases[] = {{0, 12, u"AM"},  {1, 1, u"AM"},  {11, 11, u"AM"},
                        {12, 12, u"PM"}, {13, 1, u"PM"}, {23, 11, u"PM"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    char16_t suffix[3] = {u'x', u'x', u'x'};
    EXPECT_EQ(Format12HourSuffix(c.hour, suffix), c.dial);
    EXPECT_EQ(std::u16string(suffix), c.suffix);
  }
}

using qar_test::Wide;

class TimeWindow : public qar_test::SystemWindowTest {
 protected:
  void SetUp() override {
    SystemWindowTest::SetUp();
    ResetNtp();
  }
  void TearDown() override {
    StopNtpSync();
    ResetNtp();
    SystemWindowTest::TearDown();
  }
  static void ResetNtp() {
    ResetNtpClientState();
    NtpEnabled = 0;
    SetNtpServerName("");
    SetNtpZoneHours(0);
    plat::ClearThreadLog();
  }

  // The running clock, then the window opened by the status bar's clock key.
  void OpenAt(const plat::SystemTime& now) {
    ASSERT_TRUE(plat::SetLocalTime(now));
    OpenFromStatusBar();
  }
  void OpenFromStatusBar() {
    ASSERT_TRUE(StatusControl);
    ASSERT_TRUE(Tap(Find<Button>(StatusControl.get(), "btngrdStatus_29").get()));
    Advance(5);
    ASSERT_EQ(TopId(), kWndTime);
    window_ = PopupControls[PopupDepth].get();
  }

  std::string ChildText(const char* grid, int i) {
    auto g = Find<Grid>(window_, grid);
    return g ? plat::Utf16ToCp1252(UiDriver::Text(g->Children().At(size_t(i)))) : "<no " + std::string(grid) + ">";
  }
  // hh:mm:ss and the suffix as the time group shows them.
  std::string TimeShown() {
    std::string t = ChildText("grdHeure", 0) + ":" + ChildText("grdHeure", 3) + ":" + ChildText("grdHeure", 6);
    const std::string suffix = ChildText("grdHeure", 9);
    return suffix.empty() ? t : t + " " + suffix;
  }
  std::string DateShown() {
    return ChildText("grdDate", 0) + " " + ChildText("grdDate", 3) + " " + ChildText("grdDate", 6);
  }
  std::string ZoneShown() { return ChildText("grdNTP_UTC", 1); }
  bool Spin(const char* name) { return TapName(name); }
  int ColumnOf(int child) {
    auto g = Find<Grid>(window_, "grdDate");
    auto* e = dynamic_cast<FrameworkElement*>(g->Children().At(size_t(child)));
    return e ? e->GetGridColumn() : -1;
  }
  bool Visible(const char* name) { return UiDriver::Visible(Element<plat::xaml::UIElement>(name).get()); }
  std::string NtpFile() { return root_.Read("flashdisk/ntp.txt"); }
  void Exit() {
    ASSERT_TRUE(TapName("btnTimeExit"));
    Advance(5);
  }
};

TEST_F(TimeWindow, ItFollowsTheRunningClockAndAnEditedTimeRunsOn) {
  OpenAt(plat::SystemTime{2026, 3, 1, 2, 10, 20, 30, 0});
  EXPECT_EQ(TimeShown(), "10:20:30");
  EXPECT_EQ(DateShown(), "02 mars 2026");
  EXPECT_TRUE(WindowTimerRunning(kTimerTimeWindow));
  Advance(1000);
  EXPECT_EQ(TimeShown(), "10:20:31");
  ASSERT_TRUE(Spin("rbtngrdHeure_5"));  // minute up: the other fields keep running
  EXPECT_TRUE(WindowTimerRunning(kTimerTimeWindow));
  EXPECT_EQ(TimeShown(), "10:21:31");
  Advance(3000);
  EXPECT_EQ(TimeShown(), "10:21:34");
  EXPECT_EQ(ChildText("grdFormatHeure", 0), "10:21:34");
  Advance(26000);  // the seconds carry into the minute
  EXPECT_EQ(TimeShown(), "10:22:00");
  ASSERT_TRUE(Spin("rbtngrdHeure_1"));  // hour down, from the time now shown
  EXPECT_EQ(TimeShown(), "09:22:00");
  // The captions and the date forms of the edited clock.
  EXPECT_EQ(ChildText("grdEtiquetteHeure", 1), "Heure ");
  EXPECT_EQ(ChildText("grdType", 0), "Aucune Synchronisation");
  EXPECT_EQ(ChildText("grdFormatDate", 0), "02 mars 2026");
  EXPECT_EQ(ChildText("grdFormatDate", 1), "mars, 02 2026");
  EXPECT_EQ(ChildText("grdFormatDate", 2), "2026 mars 02");
}

TEST_F(TimeWindow, TheSpinsWrapAndKeepTheDateValid) {
  OpenAt(plat::SystemTime{2026, 1, 0, 1, 0, 0, 0, 0});
  struct Case {
    uint32_t entry[6];  // second, minute, hour, day, month 0..11, years since 1900
    const char* key;
    const char* time;  // a time key shows the time, a date key the date
    const char* date;
  };
  const Case cases[] = {
      {{0, 0, 0, 1, 0, 126}, "rbtngrdHeure_1", "23:00:00", nullptr},
      {{0, 0, 23, 1, 0, 126}, "rbtngrdHeure_2", "00:00:00", nullptr},
      {{59, 7, 5, 1, 0, 126}, "rbtngrdHeure_8", "05:07:00", nullptr},
      {{0, 0, 5, 1, 0, 126}, "rbtngrdHeure_4", "05:59:00", nullptr},
      {{0, 0, 5, 1, 0, 126}, "rbtngrdHeure_7", "05:00:59", nullptr},
      {{0, 0, 0, 31, 0, 126}, "rbtngrdDate_5", nullptr, "28 février 2026"},
      {{0, 0, 0, 31, 0, 124}, "rbtngrdDate_5", nullptr, "29 février 2024"},
      {{0, 0, 0, 1, 0, 126}, "rbtngrdDate_4", nullptr, "01 décembre 2026"},
      {{0, 0, 0, 1, 11, 126}, "rbtngrdDate_5", nullptr, "01 janvier 2026"},
      {{0, 0, 0, 29, 1, 100}, "rbtngrdDate_8", nullptr, "28 février 2001"},
      {{0, 0, 0, 29, 1, 100}, "rbtngrdDate_7", nullptr, "28 février 1999"},
      {{0, 0, 0, 28, 1, 0}, "rbtngrdDate_2", nullptr, "01 février 1900"},
      {{0, 0, 0, 1, 1, 0}, "rbtngrdDate_1", nullptr, "28 février 1900"},
      {{0, 0, 0, 5, 1, 0}, "rbtngrdDate_7", nullptr, "05 février 1900"},  // no year before 1900
      {{0, 0, 0, 31, 2, 126}, "rbtngrdDate_4", nullptr, "28 février 2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SCOPED_TRACE(c.date);
    std::memcpy(ClockEntry, c.entry, sizeof ClockEntry);
    ASSERT_TRUE(Spin(c.key));
    if (c.time) {
      EXPECT_EQ(TimeShown(), c.time);
    }
    if (c.date) {
      EXPECT_EQ(DateShown(), c.date);
    }
  }
}

TEST_F(TimeWindow, TheHourFormIsASetupByte) {
  ::Setup.Clock12Hour = 0;
  OpenAt(plat::SystemTime{2026, 6, 1, 15, 12, 30, 5, 0});
  EXPECT_EQ(TimeShown(), "12:30:05");
  EXPECT_EQ(ChildText("grdFormatHeure", 1), "12:30:05 PM");  // noon is 12 on the 12-hour dial
  ASSERT_TRUE(TapName("rbtgrdFormatHeure_1"));
  RunBackgroundCalls();
  EXPECT_EQ(::Setup.Clock12Hour, 1);
  EXPECT_EQ(TimeShown(), "12:30:05 PM");
  ClockEntry[2] = 0;  // midnight
  ASSERT_TRUE(Spin("rbtngrdHeure_8"));
  EXPECT_EQ(TimeShown(), "12:30:06 AM");
  ASSERT_TRUE(TapName("rbtgrdFormatHeure_0"));
  RunBackgroundCalls();
  EXPECT_EQ(::Setup.Clock12Hour, 0);
  EXPECT_EQ(TimeShown(), "00:30:06");
}

TEST_F(TimeWindow, TheDateOrderPlacesTheDateKeys) {
  ::Setup.DateFormat = 1;
  OpenAt(plat::SystemTime{2026, 6, 1, 15, 12, 30, 5, 0});
  EXPECT_TRUE(Element<plat::xaml::RadioButton>("rbtgrdFormatDate_1")->GetIsChecked());
  const int month_day_year[9] = {3, 4, 5, 0, 1, 2, 6, 7, 8};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ColumnOf(i), month_day_year[i]) << i;
  ASSERT_TRUE(TapName("rbtgrdFormatDate_2"));
  RunBackgroundCalls();
  EXPECT_EQ(::Setup.DateFormat, 2);
  const int year_month_day[9] = {6, 7, 8, 3, 4, 5, 0, 1, 2};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ColumnOf(i), year_month_day[i]) << i;
  ASSERT_TRUE(TapName("rbtgrdFormatDate_0"));
  RunBackgroundCalls();
  EXPECT_EQ(::Setup.DateFormat, 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ColumnOf(i), i) << i;
}

TEST_F(TimeWindow, TheNtpPanelTakesTheServerAndTheOffset) {
  root_.Write("flashdisk/ntp.txt", Wide("0\n\n0"));
  OpenAt(plat::SystemTime{2026, 6, 1, 15, 12, 30, 5, 0});
  EXPECT_TRUE(Visible("grdHeure"));
  EXPECT_FALSE(Visible("grdNTP"));
  ASSERT_TRUE(TapName("rbtgrdTypeTime_1"));
  EXPECT_EQ(NtpEnabled, 1);
  EXPECT_EQ(NtpFile(), Wide("1\n\n0"));
  EXPECT_FALSE(Visible("grdHeure"));
  EXPECT_FALSE(Visible("grdDate"));
  EXPECT_TRUE(Visible("grdNTP"));
  EXPECT_EQ(ChildText("grdNTP", 0), "Serveur NTP");
  EXPECT_EQ(ZoneShown(), "0");

  // The offset: "+5", "-3", and no further than 12 hours either way.
  struct Case {
    int32_t from;
    const char* key;
    int32_t to;
    const char* shown;
  };
  const Case cases[] = {{4, "rbtngrdUTC_2", 5, "+5"},      {-2, "rbtngrdUTC_1", -3, "-3"},
                        {1, "rbtngrdUTC_1", 0, "0"},       {12, "rbtngrdUTC_2", 12, "+12"},
                        {-12, "rbtngrdUTC_1", -12, "-12"}, {0, "rbtngrdUTC_2", 1, "+1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SetNtpZoneHours(c.from);
    ASSERT_TRUE(Spin(c.key));
    EXPECT_EQ(NtpZoneHours, c.to);
    EXPECT_EQ(ZoneShown(), c.shown);
  }
  EXPECT_EQ(NtpFile(), Wide("1\n\n0"));  // written later, not by the offset keys

  // A 30-character name: the first 26 are kept and written with the offset.
  ASSERT_TRUE(TapName("btngrdPersoVoie_2"));
  Advance(5);
  EXPECT_EQ(KeyboardPrompt(), "Serveur NTP");
  EXPECT_EQ(TextPadExchange.maxLength, 100u);
  TypeOnKeyboard("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
  EXPECT_STREQ(NtpServerName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(ChildText("grdNTP", 1), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(NtpFile(), Wide("1\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n1"));

  // The keyboard left by its cancel key changes nothing.
  ASSERT_TRUE(TapName("btngrdPersoVoie_2"));
  Advance(5);
  ASSERT_EQ(TopId(), kWndTexte);
  ASSERT_TRUE(Tap(Find<Button>(Top(), "btnTexteCancel").get()));
  Advance(5);
  EXPECT_STREQ(NtpServerName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

  // Back to no synchronisation: the time and date panels again.
  ASSERT_TRUE(TapName("rbtgrdTypeTime_0"));
  EXPECT_EQ(NtpEnabled, 0);
  EXPECT_TRUE(Visible("grdHeure"));
  EXPECT_TRUE(Visible("grdDate"));
  EXPECT_FALSE(Visible("grdNTP"));
}

TEST_F(TimeWindow, TheExitHandsTheEditedClockToTheEngine) {
  OpenAt(plat::SystemTime{2026, 6, 1, 15, 12, 30, 5, 0});
  ASSERT_TRUE(Spin("rbtngrdHeure_2"));
  ASSERT_TRUE(Spin("rbtngrdDate_8"));
  PendingToneSequence = 0;
  Exit();
  EXPECT_FALSE(StillOpen());
  EXPECT_FALSE(TimeWindowInstance);
  EXPECT_FALSE(WindowTimerRunning(kTimerTimeWindow));
  EXPECT_EQ(PendingToneSequence, kToneConfirmation);
  RunBackgroundCalls();  // DeferredSetClock on the background thread
  const plat::SystemTime now = plat::GetLocalTime();
  EXPECT_EQ(now.year, 2027);
  EXPECT_EQ(now.month, 6);
  EXPECT_EQ(now.day, 15);
  EXPECT_EQ(now.hour, 13);
  EXPECT_EQ(now.minute, 30);
  EXPECT_EQ(qar_test::ThreadsStarted("NtpSyncOnceThread"), 0);  // no synchronisation chosen

  // Twenty seconds spent in the window after an edit are not lost: the
  // clock set is the edited time twenty seconds on.
  OpenAt(plat::SystemTime{2026, 6, 1, 15, 12, 30, 5, 0});
  ASSERT_TRUE(Spin("rbtngrdHeure_2"));  // 13:30:05
  Advance(20000);
  Exit();
  RunBackgroundCalls();
  const plat::SystemTime later = plat::GetLocalTime();
  EXPECT_EQ(later.hour, 13);
  EXPECT_EQ(later.minute, 30);
  EXPECT_EQ(later.second, 25);

  // Untouched: the running time is written back all the same.
  ASSERT_TRUE(plat::SetLocalTime(plat::SystemTime{2026, 7, 1, 1, 8, 0, 0, 0}));
  OpenFromStatusBar();
  Advance(1000);
  Exit();
  RunBackgroundCalls();
  EXPECT_EQ(plat::GetLocalTime().month, 7);
  EXPECT_EQ(plat::GetLocalTime().hour, 8);
}

TEST_F(TimeWindow, NoQueryGoesOutWhileTheWindowIsOpen) {
  qar_test::CallRecorder rec;
  // A loopback address where no server answers: no name look-up, no wait.
  NtpClient.reply_timeout_ms = 1;
  root_.Write("flashdisk/ntp.txt", Wide("1\n127.0.0.1\n2"));
  InitNtpSync();
  Advance(0);
  qar_test::LetTheNtpQueryEnd();
  ASSERT_EQ(rec.Count("NtpSetClock"), 1);

  OpenFromStatusBar();
  EXPECT_TRUE(Visible("grdNTP"));
  EXPECT_EQ(ChildText("grdNTP", 1), "127.0.0.1");
  EXPECT_EQ(ZoneShown(), "+2");
  Advance(3 * kNtpSyncPeriodMs);
  qar_test::LetTheNtpQueryEnd();
  EXPECT_EQ(rec.Count("NtpSetClock"), 1);

  // The exit with NTP chosen: one query at once, and the periodic one again.
  Exit();
  Advance(0);
  qar_test::LetTheNtpQueryEnd();
  EXPECT_EQ(qar_test::ThreadsStarted("NtpSyncOnceThread"), 1);
  EXPECT_EQ(rec.Count("NtpSetClock"), 3);
  EXPECT_EQ(NtpFile(), Wide("1\n127.0.0.1\n2"));
}

TEST_F(TimeWindow, Pictures) {
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(language);
    const std::string suffix = language == kLangFrench ? "fr" : "en";
    root_.Write("flashdisk/ntp.txt", Wide("0\npool.ntp.org\n1"));
    ::Setup.Clock12Hour = language == kLangEnglish ? 1 : 0;
    OpenAt(plat::SystemTime{2026, 9, 1, 27, 14, 5, 9, 0});
    SavePicture("ui_wnd_time_" + suffix);
    ASSERT_TRUE(TapName("rbtgrdTypeTime_1"));
    SavePicture("ui_wnd_time_ntp_" + suffix);
    ASSERT_TRUE(TapName("rbtgrdTypeTime_0"));
    Exit();
  }
  ::Setup.Clock12Hour = 0;
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
