// Wnd_Time: the instrument's date and time (window kWndTime), the form of the
// clock texts (24- or 12-hour, three date orders) and the time
// synchronisation: none, or NTP with the server's name and the offset of local
// time from UTC in whole hours.
//
// The window edits a copy of the clock (ClockEntry) that follows the running
// clock every 500 ms until a time or date key is first touched; from then on
// the edited copy runs on by itself at the clock's pace, so that the fields
// not edited keep counting and the clock set at the exit is the edited time
// plus the time spent in the window since. Its exit key saves the NTP
// settings, starts the queries when NTP is chosen and hands the copy to the
// background thread, which sets the clock chip and the system time. The
// periodic NTP query waits while the window is open.
#include "ui/system/wnd_time.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "acquisition/buzzer.h"
#include "acquisition/clock_time.h"
#include "acquisition/ntp_settings.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/system_texts.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_call_services.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

uint32_t ClockEntry[6] = {};

int Format12HourSuffix(int hour, char16_t* suffix) {
  char narrow[3];
  const int h = SplitAmPm(hour, narrow);
  for (int i = 0; i < 3; ++i) suffix[i] = static_cast<char16_t>(narrow[i]);
  return h;
}

namespace {

constexpr uint32_t kClockRefreshMs = 500;
constexpr uint32_t kServerNameStored = 26;     // characters the window keeps of a typed name
constexpr uint32_t kServerNameKeyboard = 100;  // characters the keyboard takes
constexpr int32_t kZoneHoursLimit = 12;
constexpr uint32_t kFirstYear = 0;  // 1900
// ClockEntry words.
enum { kSecond, kMinute, kHour, kDay, kMonth, kYear };
// Children of the time and date groups: value, down key, up key per field.
constexpr int kHourText = 0, kMinuteText = 3, kSecondText = 6, kSuffixText = 9;
constexpr int kDayText = 0, kMonthText = 3, kYearText = 6;
// Children of the server group and of the offset group.
constexpr int kServerText = 1, kZoneText = 1, kZoneDown = 2, kZoneUp = 3;
constexpr int kCaptionText = 1;  // of each caption grid
// The grid column of each child of the date group, by date order.
constexpr int kDateColumns[3][9] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8},
    {3, 4, 5, 0, 1, 2, 6, 7, 8},
    {6, 7, 8, 3, 4, 5, 0, 1, 2},
};

std::u16string Wide(const char* narrow) { return plat::Cp1252ToUtf16(narrow ? narrow : ""); }

std::u16string TwoDigits(uint32_t v) {
  char t[16];
  std::snprintf(t, sizeof t, "%.2u", v);
  return Wide(t);
}

// "+5" for an offset of one hour or more, else "0", "-3".
std::u16string ZoneText(int32_t hours) {
  char t[16];
  std::snprintf(t, sizeof t, hours >= 1 ? "+%d" : "%d", hours);
  return Wide(t);
}

const char* MonthName(uint32_t month) { return GetLangTextItem(TxtMonthFullNames, static_cast<uint8_t>(month % 12)); }

void KeepClock(const ClockTime& now) {
  ClockEntry[kSecond] = static_cast<uint32_t>(now.ClockSecond);
  ClockEntry[kMinute] = static_cast<uint32_t>(now.ClockMinute);
  ClockEntry[kHour] = static_cast<uint32_t>(now.ClockHour);
  ClockEntry[kDay] = static_cast<uint32_t>(now.ClockDay);
  ClockEntry[kMonth] = static_cast<uint32_t>(now.ClockMonth);
  ClockEntry[kYear] = static_cast<uint32_t>(now.ClockYear);
}

// Set by the first time or date key: from then on the copy runs on from its
// edit. ClockStepMs is the program clock at the copy's last whole second.
bool ClockEdited = false;
uint64_t ClockStepMs = 0;

// The running clock into the copy (the clock GetSystemClockTime reads, here
// with its milliseconds, so that an edited copy counts its seconds in step).
void ReadRunningClock() {
  const plat::SystemTime t = plat::GetUtcTime();
  KeepClock(ClockTimeFromSystemTime(t));
  ClockStepMs = plat::TickCount64() - t.milliseconds;
}

// The edited copy moved on by the whole seconds passed since its last step.
void RunEditedClock() {
  const uint64_t seconds = (plat::TickCount64() - ClockStepMs) / 1000;
  if (seconds == 0) return;
  ClockStepMs += seconds * 1000;
  plat::SystemTime t;
  t.year = static_cast<uint16_t>(1900 + ClockEntry[kYear]);
  t.month = static_cast<uint16_t>(ClockEntry[kMonth] + 1);
  t.day = static_cast<uint16_t>(ClockEntry[kDay]);
  t.hour = static_cast<uint16_t>(ClockEntry[kHour]);
  t.minute = static_cast<uint16_t>(ClockEntry[kMinute]);
  t.second = static_cast<uint16_t>(ClockEntry[kSecond]);
  KeepClock(ClockTimeFromSystemTime(plat::MsToSystemTime(plat::SystemTimeToMs(t) + int64_t(seconds) * 1000)));
}

// Before a key changes a field: the copy as shown becomes the edited one (a
// later key first brings it up to date).
void BeginEdit() {
  if (ClockEdited) RunEditedClock();
  ClockEdited = true;
}

void OnClockTimer();

}  // namespace

class Wnd_Time final : public CustomUserControl {
 public:
  void ShowEditedTime();
  void ShowHourFormatSamples();
  void ShowEditedDate();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnTimeSpin(Object* sender, RoutedEventArgs* args);
  HRESULT OnDateSpin(Object* sender, RoutedEventArgs* args);
  HRESULT OnHourFormatClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnDateFormatClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSyncTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnUtcSpin(Object* sender, RoutedEventArgs* args);
  HRESULT OnNtpServerClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnNtpServerEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnExit(Object* sender, RoutedEventArgs* args);

  void SetCaptions();
  void ShowDateFormatSamples();
  void ShowHourFormatChoice();
  void ArrangeDateColumns();
  void ShowNtpPanel();

  plat::xaml::Ref<plat::xaml::Grid> grdHeureDate_, grdType_, grdHeure_, grdEtiquetteHeure_, grdFormatHeure_,
      grdEtiquetteFormatHeure_, grdDate_, grdEtiquetteDate_, grdNTP_, grdNTP_UTC_, grdFormatDate_,
      grdEtiquetteFormatDate_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdTypeTime_[2], rbtgrdFormatHeure_[2], rbtgrdFormatDate_[3];
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdHeure_[6], rbtngrdDate_[6], rbtngrdUTC_[2];
  plat::xaml::Ref<plat::xaml::Button> btngrdPersoVoie_2_, btnTimeExit_;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> keyboard_result_;
  static const ElementBinding kElements[35];
};

const ElementBinding Wnd_Time::kElements[35] = {
    Bind<&Wnd_Time::grdHeureDate_>("grdHeureDate"),
    Bind<&Wnd_Time::grdType_>("grdType"),
    BindAt<&Wnd_Time::rbtgrdTypeTime_, 0>("rbtgrdTypeTime_0"),
    BindAt<&Wnd_Time::rbtgrdTypeTime_, 1>("rbtgrdTypeTime_1"),
    Bind<&Wnd_Time::grdHeure_>("grdHeure"),
    BindAt<&Wnd_Time::rbtngrdHeure_, 0>("rbtngrdHeure_1"),
    BindAt<&Wnd_Time::rbtngrdHeure_, 1>("rbtngrdHeure_2"),
    BindAt<&Wnd_Time::rbtngrdHeure_, 2>("rbtngrdHeure_4"),
    BindAt<&Wnd_Time::rbtngrdHeure_, 3>("rbtngrdHeure_5"),
    BindAt<&Wnd_Time::rbtngrdHeure_, 4>("rbtngrdHeure_7"),
    BindAt<&Wnd_Time::rbtngrdHeure_, 5>("rbtngrdHeure_8"),
    Bind<&Wnd_Time::grdEtiquetteHeure_>("grdEtiquetteHeure"),
    Bind<&Wnd_Time::grdFormatHeure_>("grdFormatHeure"),
    BindAt<&Wnd_Time::rbtgrdFormatHeure_, 0>("rbtgrdFormatHeure_0"),
    BindAt<&Wnd_Time::rbtgrdFormatHeure_, 1>("rbtgrdFormatHeure_1"),
    Bind<&Wnd_Time::grdEtiquetteFormatHeure_>("grdEtiquetteFormatHeure"),
    Bind<&Wnd_Time::grdDate_>("grdDate"),
    BindAt<&Wnd_Time::rbtngrdDate_, 0>("rbtngrdDate_1"),
    BindAt<&Wnd_Time::rbtngrdDate_, 1>("rbtngrdDate_2"),
    BindAt<&Wnd_Time::rbtngrdDate_, 2>("rbtngrdDate_4"),
    BindAt<&Wnd_Time::rbtngrdDate_, 3>("rbtngrdDate_5"),
    BindAt<&Wnd_Time::rbtngrdDate_, 4>("rbtngrdDate_7"),
    BindAt<&Wnd_Time::rbtngrdDate_, 5>("rbtngrdDate_8"),
    Bind<&Wnd_Time::grdEtiquetteDate_>("grdEtiquetteDate"),
    Bind<&Wnd_Time::grdNTP_>("grdNTP"),
    Bind<&Wnd_Time::btngrdPersoVoie_2_>("btngrdPersoVoie_2"),
    Bind<&Wnd_Time::grdNTP_UTC_>("grdNTP_UTC"),
    BindAt<&Wnd_Time::rbtngrdUTC_, 0>("rbtngrdUTC_1"),
    BindAt<&Wnd_Time::rbtngrdUTC_, 1>("rbtngrdUTC_2"),
    Bind<&Wnd_Time::grdFormatDate_>("grdFormatDate"),
    BindAt<&Wnd_Time::rbtgrdFormatDate_, 0>("rbtgrdFormatDate_0"),
    BindAt<&Wnd_Time::rbtgrdFormatDate_, 1>("rbtgrdFormatDate_1"),
    BindAt<&Wnd_Time::rbtgrdFormatDate_, 2>("rbtgrdFormatDate_2"),
    Bind<&Wnd_Time::grdEtiquetteFormatDate_>("grdEtiquetteFormatDate"),
    Bind<&Wnd_Time::btnTimeExit_>("btnTimeExit"),
};

void Wnd_Time::AttachHandlers() {
  for (auto& b : rbtngrdHeure_) AttachClick(b.get(), &Wnd_Time::OnTimeSpin);
  for (auto& b : rbtngrdDate_) AttachClick(b.get(), &Wnd_Time::OnDateSpin);
  for (auto& r : rbtgrdFormatDate_) AttachClick(r.get(), &Wnd_Time::OnDateFormatClick);
  AttachClick(btnTimeExit_.get(), &Wnd_Time::OnExit);
  AttachLoaded(grdHeureDate_.get(), &Wnd_Time::OnGridLoaded);
  for (auto& r : rbtgrdTypeTime_) AttachClick(r.get(), &Wnd_Time::OnSyncTypeClick);
  AttachClick(btngrdPersoVoie_2_.get(), &Wnd_Time::OnNtpServerClick);
  for (auto& b : rbtngrdUTC_) AttachClick(b.get(), &Wnd_Time::OnUtcSpin);
  for (auto& r : rbtgrdFormatHeure_) AttachClick(r.get(), &Wnd_Time::OnHourFormatClick);
}

HRESULT Wnd_Time::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SuspendNtpSyncThread();
  SetChildText(grdType_.get(), 0, GetLangText(TxtNoSynchronisation));
  SetChildText(grdType_.get(), 1, GetLangText(TxtNtp));
  SetChildText(grdNTP_.get(), 0, GetLangText(TxtNtpServer));
  SetChildText(grdNTP_UTC_.get(), 0, GetLangText(TxtUtc));
  ReadRunningClock();
  ClockEdited = false;
  TimeWindowInstance = this;
  SetCaptions();
  ShowEditedTime();
  ShowHourFormatSamples();
  ShowEditedDate();
  ArrangeDateColumns();
  ShowHourFormatChoice();
  ShowDateFormatSamples();
  StartWindowTimer(kTimerTimeWindow, kClockRefreshMs, OnClockTimer);
  ShowNtpPanel();
  return kHrOk;
}

void Wnd_Time::SetCaptions() {
  SetChildText(grdEtiquetteHeure_.get(), kCaptionText, GetLangText(TxtTimeCaption));
  SetChildText(grdEtiquetteDate_.get(), kCaptionText, GetLangText(TxtDateCaption));
  SetChildText(grdEtiquetteFormatDate_.get(), kCaptionText, GetLangText(TxtFormatCaption));
  SetChildText(grdEtiquetteFormatHeure_.get(), kCaptionText, GetLangText(TxtFormatCaption));
}

void Wnd_Time::ShowEditedTime() {
  char16_t suffix[3] = {};
  const int dial = Format12HourSuffix(static_cast<int>(ClockEntry[kHour]), suffix);
  const bool twelve = Shared(Setup.Clock12Hour) == 1;
  plat::xaml::Panel* g = grdHeure_.get();
  SetChildTextW(g, kHourText, TwoDigits(twelve ? static_cast<uint32_t>(dial) : ClockEntry[kHour]).c_str());
  SetChildTextW(g, kMinuteText, TwoDigits(ClockEntry[kMinute]).c_str());
  SetChildTextW(g, kSecondText, TwoDigits(ClockEntry[kSecond]).c_str());
  SetChildTextW(g, kSuffixText, twelve ? suffix : u"");
}

void Wnd_Time::ShowHourFormatSamples() {
  char16_t suffix[3] = {};
  const int dial = Format12HourSuffix(static_cast<int>(ClockEntry[kHour]), suffix);
  char t[40];
  std::snprintf(t, sizeof t, "%.2u:%.2u:%.2u", ClockEntry[kHour], ClockEntry[kMinute], ClockEntry[kSecond]);
  SetChildText(grdFormatHeure_.get(), 0, t);
  std::snprintf(t, sizeof t, "%.2d:%.2u:%.2u %s", dial, ClockEntry[kMinute], ClockEntry[kSecond],
                plat::Utf16ToCp1252(suffix).c_str());
  SetChildText(grdFormatHeure_.get(), 1, t);
}

void Wnd_Time::ShowEditedDate() {
  plat::xaml::Panel* g = grdDate_.get();
  SetChildTextW(g, kDayText, TwoDigits(ClockEntry[kDay]).c_str());
  SetChildText(g, kMonthText, MonthName(ClockEntry[kMonth]));
  SetChildTextW(g, kYearText, TwoDigits(1900 + ClockEntry[kYear]).c_str());
}

// Set when the window loads only, as the clock texts of the configuration
// page use their own forms.
void Wnd_Time::ShowDateFormatSamples() {
  const uint32_t d = ClockEntry[kDay], y = 1900 + ClockEntry[kYear];
  const char* m = MonthName(ClockEntry[kMonth]);
  char t[3][64];
  std::snprintf(t[0], sizeof t[0], "%.2u %s %u", d, m, y);
  std::snprintf(t[1], sizeof t[1], "%s, %.2u %u", m, d, y);
  std::snprintf(t[2], sizeof t[2], "%u %s %.2u", y, m, d);
  for (int i = 0; i < 3; ++i) SetChildText(grdFormatDate_.get(), i, t[i]);
}

void Wnd_Time::ShowHourFormatChoice() {
  rbtgrdFormatHeure_[Shared(Setup.Clock12Hour) == 1 ? 1 : 0]->SetIsChecked(true);
  ShowEditedTime();
}

void Wnd_Time::ArrangeDateColumns() {
  const uint8_t order = SharedIndexBelow(Setup.DateFormat, 3);
  rbtgrdFormatDate_[order]->SetIsChecked(true);
  for (int i = 0; i < 9; ++i) SetChildGridColumn(grdDate_.get(), i, kDateColumns[order][i]);
}

void Wnd_Time::ShowNtpPanel() {
  ReadNtpSettings();
  const bool ntp = NtpEnabled == 1;
  ShowElement(grdHeure_.get(), ntp ? 0 : 1);
  ShowElement(grdDate_.get(), ntp ? 0 : 1);
  ShowElement(grdNTP_.get(), ntp ? 1 : 0);
  rbtgrdTypeTime_[ntp ? 1 : 0]->SetIsChecked(true);
  if (!ntp) return;
  SetChildText(grdNTP_.get(), kServerText, NtpServerName);
  SetChildTextW(grdNTP_UTC_.get(), kZoneText, ZoneText(NtpZoneHours).c_str());
}

HRESULT Wnd_Time::OnTimeSpin(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  BeginEdit();
  uint32_t& h = ClockEntry[kHour];
  uint32_t& m = ClockEntry[kMinute];
  uint32_t& s = ClockEntry[kSecond];
  switch (GetRepeatButtonIndexInParent(key)) {
    case 1: h = h == 0 ? 23 : h - 1; break;
    case 2: h = h >= 23 ? 0 : h + 1; break;
    case 4: m = m == 0 ? 59 : m - 1; break;
    case 5: m = m >= 59 ? 0 : m + 1; break;
    case 7: s = s == 0 ? 59 : s - 1; break;
    case 8: s = s >= 59 ? 0 : s + 1; break;
    default: break;
  }
  ShowEditedTime();
  return kHrOk;
}

HRESULT Wnd_Time::OnDateSpin(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  BeginEdit();
  uint32_t& d = ClockEntry[kDay];
  uint32_t& mo = ClockEntry[kMonth];
  uint32_t& y = ClockEntry[kYear];
  const uint32_t last = static_cast<uint32_t>(DaysInMonth(mo, y));
  switch (GetRepeatButtonIndexInParent(key)) {
    case 1: d = d <= 1 ? last : d - 1; break;
    case 2: d = d < last ? d + 1 : 1; break;
    case 4: mo = mo == 0 ? 11 : mo - 1; break;
    case 5: mo = mo >= 11 ? 0 : mo + 1; break;
    case 7:
      if (y > kFirstYear) --y;
      break;
    case 8: ++y; break;
    default: break;
  }
  ClampDayOfMonth(ClockEntry);
  ShowEditedDate();
  return kHrOk;
}

HRESULT Wnd_Time::OnHourFormatClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(radio);
  if (i < 0 || i > 1) return kHrOk;
  SetConfigByteLocked(&Setup.Clock12Hour, i);
  PostBackgroundCall(CommitConfig);
  ShowEditedTime();
  return kHrOk;
}

HRESULT Wnd_Time::OnDateFormatClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(radio);
  if (i < 0 || i > 2) return kHrOk;
  SetConfigByteLocked(&Setup.DateFormat, i);
  PostBackgroundCall(CommitConfig);
  ArrangeDateColumns();
  return kHrOk;
}

HRESULT Wnd_Time::OnSyncTypeClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(radio);
  if (i < 0 || i > 1) return kHrOk;
  NtpEnabled = static_cast<uint8_t>(i);
  WriteNtpSettings();
  ShowNtpPanel();
  return kHrOk;
}

// The file is written later, by another handler or at the exit.
HRESULT Wnd_Time::OnUtcSpin(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const int i = GetRepeatButtonIndexInParent(key);
  if (i == kZoneDown && NtpZoneHours > -kZoneHoursLimit) SetNtpZoneHours(NtpZoneHours - 1);
  if (i == kZoneUp && NtpZoneHours < kZoneHoursLimit) SetNtpZoneHours(NtpZoneHours + 1);
  SetChildTextW(grdNTP_UTC_.get(), kZoneText, ZoneText(NtpZoneHours).c_str());
  return kHrOk;
}

HRESULT Wnd_Time::OnNtpServerClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  char16_t start[kNtpServerNameSize];
  const std::u16string name = Wide(NtpServerName);
  const size_t n = std::min(name.size(), std::size(start) - 1);
  name.copy(start, n);
  start[n] = u'\0';
  TrimTrailingSpacesW(start);
  PrepareTextKeyboard("Serveur NTP", plat::Utf16ToCp1252(start).c_str(), kServerNameKeyboard);
  plat::xaml::UserControl* pad = OpenWindowForResult(kWndTexte);
  if (!pad) return kHrOk;
  keyboard_result_ = MakeXamlDelegate(this, &Wnd_Time::OnNtpServerEntered);
  pad->IsEnabledChanged.Add(keyboard_result_.get());
  return kHrOk;
}

HRESULT Wnd_Time::OnNtpServerEntered(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args || !args->new_value) return kHrFail;
  static_cast<plat::xaml::UserControl*>(sender)->IsEnabledChanged.Remove(keyboard_result_.get());
  if (!TextPadExchange.accepted) return kHrOk;
  const std::u16string_view entered(TextPadExchange.text);
  SetNtpServerName(plat::Utf16ToCp1252(entered.substr(0, kServerNameStored)).c_str());
  WriteNtpSettings();
  ShowNtpPanel();
  return kHrOk;
}

HRESULT Wnd_Time::OnExit(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  WriteNtpSettings();
  if (NtpEnabled == 1) {
    StartNtpSyncOnce();
    InitNtpSync();
  }
  StopWindowTimer(kTimerTimeWindow);
  if (ClockEdited) RunEditedClock();
  TimeWindowInstance = nullptr;
  PendingToneSequence = kToneConfirmation;
  PostBackgroundCall(DeferredSetClock);
  CloseWindow(1);
  return kHrOk;
}

namespace {

// Until a time or date key is touched the copy follows the running clock,
// then it runs on from its edit; it goes on doing so after the window was
// closed by a page change.
void OnClockTimer() {
  if (ClockEdited)
    RunEditedClock();
  else
    ReadRunningClock();
  if (auto* window = dynamic_cast<Wnd_Time*>(TimeWindowInstance.get())) {
    window->ShowEditedTime();
    window->ShowHourFormatSamples();
    window->ShowEditedDate();
  }
}

}  // namespace

QAR_USER_CONTROL_FACTORY(Wnd_Time)
