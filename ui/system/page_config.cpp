// Page_Config: the general configuration page (page kPageConfig, layout
// 114). One screen gathers the interface language, the clock, the backlight
// auto-off delay, the VNC password, the supplementary options, the software
// update, the factory reset, the loading and saving of setup files, the
// network summary and the summaries of the four alarms with their live state.
// Most keys open the popup that does the work; the page itself edits only the
// auto-off delay and asks for the factory reset.
//
// Children the page addresses by index (scripts/generate_config_page.py):
//   grdMisc: 0 "Langue", 1 language key (a stack panel of the six flags),
//     2 screen-off text, 3 shorter, 4 longer, 5 clock key, 6 VNC, 7 options,
//     8 update;
//   grdConfig: 0 factory reset, 1 load, 2 save, 3 its caption grid;
//   grdReseau: 0 network summary key, 1 its caption grid;
//   grdAlarme: 0..3 the alarm summaries, 4..11 the idle and the active key of
//     each alarm, 12 its caption grid (each caption grid: 0 background, 1 text).
//
// The clock text and the alarm keys follow the clock and the engine's alarm
// state on timer kTimerConfigClock (25 ms); the network summary is built at
// load, when the network window closes and when the Wi-Fi window asks for it,
// never from the timer (it starts a WLAN scan).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "acquisition/alarms.h"
#include "acquisition/background_services.h"
#include "acquisition/clock_time.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/shell_texts.h"
#include "core/texts/system_texts.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "platform/os/wlan.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/stack_panel.h"
#include "remote/network_config.h"
#include "remote/wifi.h"
#include "settings/config_handlers.h"
#include "settings/run_guards.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/meter/bargraph.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"
#include "ui/shell/window_timers.h"
#include "ui/system/system_pages.h"
#include "ui/system/wnd_fichier.h"
#include "ui/system/wnd_time.h"

namespace {

// Children of grdMisc.
enum MiscChild : int {
  kLanguageCaption = 0,
  kLanguageKey = 1,
  kScreenOffText = 2,
  kShorterKey = 3,
  kLongerKey = 4,
  kClockKey = 5,
  kVncKey = 6,
  kOptionsKey = 7,
  kUpdateKey = 8,
};
// Children of grdConfig.
enum ConfigChild : int { kResetKey = 0, kLoadKey = 1, kSaveKey = 2 };
constexpr int kNetworkKey = 0;   // of grdReseau
constexpr int kCaptionText = 1;  // of each caption grid
// grdAlarme: alarm i has its summary at child i, its idle key at 2i + 4 and
// its active key at 2i + 5.
constexpr int kAlarms = AlarmCount;
constexpr int kFirstAlarmKey = 4;
constexpr int kAlarmKeys = 2 * kAlarms;
constexpr int kFlags = kLanguageCount;

constexpr uint32_t kClockPeriodMs = 25;
constexpr uint8_t kLongestDelay = 30;

// The texts' bounds, in characters (each buffer holds one more byte).
constexpr size_t kScreenOffTextSize = 40 + 1;
constexpr size_t kClockTextSize = 100 + 1;
constexpr size_t kAlarmTextSize = 99 + 1;
constexpr size_t kNetworkTextSize = 50 + 1;
constexpr size_t kEthernetAddressSize = 20 + 1;
constexpr size_t kThresholdTextSize = 30 + 1;
constexpr size_t kThresholdUnitSize = 7 + 1;

constexpr int kLogicInputs = 12;
constexpr int kCombinationEntries = 4;
constexpr int kConditionChannels = 244;  // channels 0..243 take part in alarm conditions

constexpr uint32_t kWifiConnectedState = 1;
constexpr size_t kWifiNameBuffer = 33;

int KeyIndex(plat::xaml::Object* sender) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  return key ? GetIndexInParent(key) : -1;
}

// Appends the text to the list, cut at its bound (size - 1 characters).
void AppendCut(char* list, size_t size, const char* text) {
  const size_t used = std::strlen(list);
  if (used + 1 >= size) return;
  std::snprintf(list + used, size - used, "%s", text);
}

// Threshold k (0 S1, 1 S2) of the channel with its unit.
void ThresholdText(uint8_t channel, uint8_t k, char* out) {
  char unit[kThresholdUnitSize];
  FormatChannelUnit(channel, unit, sizeof unit);
  FormatChannelValueText(channel, Setup.ChannelThresholds[channel][k ? 1 : 0], unit, out, kThresholdTextSize);
}

const char* ChannelLabel(uint8_t channel) { return channel < kConditionChannels ? ChannelLabels[channel] : ""; }

// The summary of an alarm whose condition watches the logic inputs: one
// character per input 1..12, "X" ignored, else its expected level.
void LogicSummary(const TriggerCondition& c, char* out) {
  char pattern[kLogicInputs + 1];
  for (int n = 0; n < kLogicInputs; n++)
    pattern[n] = (c.LogicMask >> n) & 1u ? 'X' : (c.LogicPattern >> n) & 1u ? '1' : '0';
  pattern[kLogicInputs] = '\0';
  std::snprintf(out, kAlarmTextSize, "%s %s %s", GetLangText(TxtAlarmOnLogicChannels), pattern,
                c.LogicCombination == 0 ? "AND" : "OR");
}

void OneChannelSummary(const TriggerCondition& c, char* out) {
  char value[kThresholdTextSize] = "";
  if (c.Channel < kConditionChannels) ThresholdText(c.Channel, c.ThresholdSlot, value);
  std::snprintf(out, kAlarmTextSize, "%s %s, %s%d %s %s", GetLangText(TxtAlarmOnChannel), ChannelLabel(c.Channel),
                GetLangText(TxtThresholdWord), c.ThresholdSlot ? 2 : 1, c.Direction == 0 ? ">" : "<", value);
}

// The channels and thresholds a combination tests, in channel order and S1
// before S2; after the fourth entry "..." closes the list.
void CombinationSummary(const TriggerCondition& c, char* out) {
  char list[kAlarmTextSize] = "";
  const char* joiner = GetLangText(c.Combination == 0 ? TxtOrWord : TxtAndWord);
  int entries = 0;
  for (int ch = 0; ch < kConditionChannels && entries < kCombinationEntries; ch++) {
    for (uint8_t k = 0; k < 2 && entries < kCombinationEntries; k++) {
      const uint8_t channel = static_cast<uint8_t>(ch);
      if (!ChannelSetHas(c.SlotChannels[k], channel)) continue;
      char value[kThresholdTextSize];
      ThresholdText(channel, k, value);
      char entry[kAlarmTextSize];
      // A label is at most kChannelLabelSize - 1 characters.
      std::snprintf(entry, sizeof entry, "%s %.*s%s%s ", entries > 0 ? joiner : "", kChannelLabelSize - 1,
                    ChannelLabel(channel), ChannelSetHas(c.FallingChannels[k], channel) ? "<" : ">", value);
      AppendCut(list, sizeof list, entry);
      if (++entries == kCombinationEntries) AppendCut(list, sizeof list, "...");
    }
  }
  std::snprintf(out, kAlarmTextSize, "%s %s", GetLangText(TxtAlarmOnChannel), list);
}

void AlarmSummary(int alarm, char* out) {
  out[0] = '\0';
  const TriggerCondition& c = Setup.AlarmConditions[alarm];
  switch (Setup.AlarmMode[alarm]) {
    case kAlarmModeNone: std::snprintf(out, kAlarmTextSize, "%s", GetLangText(TxtAlarmDisabled)); break;
    case kAlarmModeRecord: std::snprintf(out, kAlarmTextSize, "%s", GetLangText(TxtAlarmOnRecord)); break;
    case kAlarmModePaper: std::snprintf(out, kAlarmTextSize, "%s", GetLangText(TxtAlarmOnPaperError)); break;
    case kAlarmModeCondition:
      if (c.Source != 0)
        LogicSummary(c, out);
      else if (c.Kind == 0)
        OneChannelSummary(c, out);
      else
        CombinationSummary(c, out);
      break;
    default: break;
  }
}

// The two-line clock text of the clock key in the date order and hour form
// of the setup.
void ClockText(const ClockTime& t, char* out) {
  const char* month =
      GetLangTextItem(TxtMonthFullNames, static_cast<uint8_t>(t.ClockMonth >= 0 ? t.ClockMonth % 12 : 0));
  const int year = 1900 + t.ClockYear;
  char time[32];
  if (Shared(Setup.Clock12Hour) == 1) {
    char16_t suffix[3] = {};
    const int hour = Format12HourSuffix(t.ClockHour, suffix);
    std::snprintf(time, sizeof time, "%.2d:%.2d:%.2d %s", hour, t.ClockMinute, t.ClockSecond,
                  plat::Utf16ToCp1252(suffix).c_str());
  } else {
    std::snprintf(time, sizeof time, "%.2d:%.2d:%.2d", t.ClockHour, t.ClockMinute, t.ClockSecond);
  }
  switch (Shared(Setup.DateFormat)) {
    case 1: std::snprintf(out, kClockTextSize, "%s\n%s %.2d %d", time, month, t.ClockDay, year); break;
    case 2: std::snprintf(out, kClockTextSize, "%s\n%d %s %.2d", time, year, month, t.ClockDay); break;
    default: std::snprintf(out, kClockTextSize, "%s\n %.2d %s %d", time, t.ClockDay, month, year); break;
  }
}

void StaticAddressText(char* out, size_t size) {
  const uint8_t* b = NetworkAddressBytes;
  std::snprintf(out, size, "%03d.%03d.%03d.%03d", b[0], b[1], b[2], b[3]);
}

void OnClockTimer();

}  // namespace

// The Ethernet adapter's first address from the adapter list into
// DhcpAddressText; "0.0.0.0" when the list cannot be had or the adapter is
// not in it.
void GetEthernetAdapterAddress() {
  std::vector<plat::net::AdapterInfo> list;
  ReadAdapterList(&list);  // none when it cannot be had
  const char* address = "";
  for (const plat::net::AdapterInfo& a : list) {
    if (a.type == plat::net::kAdapterTypeEthernet && std::strcmp(a.adapter_name, kEthernetAdapter) == 0) {
      address = a.ip_address;
      break;
    }
  }
  std::snprintf(DhcpAddressText, kDhcpAddressTextSize, "%.*s",
                static_cast<int>(sizeof(plat::net::AdapterInfo::ip_address)), address[0] ? address : "0.0.0.0");
}

class Page_Config final : public CustomUserControl {
 public:
  Page_Config() = default;

  // The network summary of the page shown, when there is one.
  static void UpdateNetworkSummary();
  void ShowClockAndAlarms();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnMiscClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnScreenOffDelayClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnConfigClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnNetworkClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnAlarmClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLanguageWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnResetAnswer(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnLoadWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnSaveWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnNetworkWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnAlarmWindowClosed(Object* sender, BoolChangedEventArgs* args);

  void RefreshTexts();
  void RefreshPageTexts();
  void ShowLanguageFlag();
  void UpdateScreenOffText();
  void StartClock();
  void UpdateAlarmButtons();
  void UpdateAlarmSummary();
  void OpenLanguageWindow();
  void OpenFileWindow(uint8_t open_mode, HRESULT (Page_Config::*closed)(Object*, BoolChangedEventArgs*));

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using ControlRef = plat::xaml::Ref<plat::xaml::UserControl>;
  GridRef grdPgConfig_, grdMisc_, grdConfig_, grdEtiquetteConfig_, grdReseau_, grdEtiquetteReseau_, grdAlarme_,
      grdEtiquetteAlarme_;
  ButtonRef btngrdMisc_1_, btngrdMisc_[4], btngrdConfig_[3], btngrdReseau_0_, btngrdAlarme_[kAlarmKeys];
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdMisc_[2];
  ControlRef usrBargraphConfig_, usrBargraph10ChannelsConfig_, usrBargraphEPAConfig_, usrStatusConfig_;
  PopupResult result_;
  static const ElementBinding kElements[31];
};

const ElementBinding Page_Config::kElements[31] = {
    Bind<&Page_Config::grdPgConfig_>("grdPgConfig"),
    Bind<&Page_Config::grdMisc_>("grdMisc"),
    Bind<&Page_Config::btngrdMisc_1_>("btngrdMisc_1"),
    BindAt<&Page_Config::rbtngrdMisc_, 0>("rbtngrdMisc_3"),
    BindAt<&Page_Config::rbtngrdMisc_, 1>("rbtngrdMisc_4"),
    BindAt<&Page_Config::btngrdMisc_, 0>("btngrdMisc_5"),
    BindAt<&Page_Config::btngrdMisc_, 1>("btngrdMisc_6"),
    BindAt<&Page_Config::btngrdMisc_, 2>("btngrdMisc_7"),
    BindAt<&Page_Config::btngrdMisc_, 3>("btngrdMisc_8"),
    Bind<&Page_Config::grdConfig_>("grdConfig"),
    BindAt<&Page_Config::btngrdConfig_, 0>("btngrdConfig_0"),
    BindAt<&Page_Config::btngrdConfig_, 1>("btngrdConfig_1"),
    BindAt<&Page_Config::btngrdConfig_, 2>("btngrdConfig_2"),
    Bind<&Page_Config::grdEtiquetteConfig_>("grdEtiquetteConfig"),
    Bind<&Page_Config::grdReseau_>("grdReseau"),
    Bind<&Page_Config::btngrdReseau_0_>("btngrdReseau_0"),
    Bind<&Page_Config::grdEtiquetteReseau_>("grdEtiquetteReseau"),
    Bind<&Page_Config::grdAlarme_>("grdAlarme"),
    BindAt<&Page_Config::btngrdAlarme_, 0>("btngrdAlarme_2"),
    BindAt<&Page_Config::btngrdAlarme_, 1>("btngrdAlarme_3"),
    BindAt<&Page_Config::btngrdAlarme_, 2>("btngrdAlarme_4"),
    BindAt<&Page_Config::btngrdAlarme_, 3>("btngrdAlarme_5"),
    BindAt<&Page_Config::btngrdAlarme_, 4>("btngrdAlarme_6"),
    BindAt<&Page_Config::btngrdAlarme_, 5>("btngrdAlarme_7"),
    BindAt<&Page_Config::btngrdAlarme_, 6>("btngrdAlarme_8"),
    BindAt<&Page_Config::btngrdAlarme_, 7>("btngrdAlarme_9"),
    Bind<&Page_Config::grdEtiquetteAlarme_>("grdEtiquetteAlarme"),
    Bind<&Page_Config::usrBargraphConfig_>("usrBargraphConfig"),
    Bind<&Page_Config::usrBargraph10ChannelsConfig_>("usrBargraph10ChannelsConfig"),
    Bind<&Page_Config::usrBargraphEPAConfig_>("usrBargraphEPAConfig"),
    Bind<&Page_Config::usrStatusConfig_>("usrStatusConfig"),
};

void Page_Config::AttachHandlers() {
  AttachClick(btngrdMisc_1_.get(), &Page_Config::OnMiscClick);
  for (auto& b : btngrdMisc_) AttachClick(b.get(), &Page_Config::OnMiscClick);
  for (auto& b : rbtngrdMisc_) AttachClick(b.get(), &Page_Config::OnScreenOffDelayClick);
  for (auto& b : btngrdConfig_) AttachClick(b.get(), &Page_Config::OnConfigClick);
  AttachClick(btngrdReseau_0_.get(), &Page_Config::OnNetworkClick);
  for (auto& b : btngrdAlarme_) AttachClick(b.get(), &Page_Config::OnAlarmClick);
  AttachLoaded(grdPgConfig_.get(), &Page_Config::OnNothing);
}

HRESULT Page_Config::SetUp(HRESULT bound) {
  // The bargraph of the model; the power-analysis one stays folded.
  ShowBargraphEpa(usrBargraphEPAConfig_.get(), 0);
  ShowBargraphDmm10(usrBargraph10ChannelsConfig_.get(), ModelFlag != 0);
  ShowBargraphDmm(usrBargraphConfig_.get(), ModelFlag == 0);
  RefreshTexts();
  UpdateScreenOffText();
  StartClock();
  UpdateNetworkSummary();
  UpdateAlarmSummary();
  return bound;
}

// ---- texts ----

void Page_Config::RefreshTexts() {
  RefreshPageTexts();
  ShowLanguageFlag();
  UpdateAlarmSummary();
}

void Page_Config::RefreshPageTexts() {
  plat::xaml::Grid* misc = grdMisc_.get();
  SetChildText(misc, kLanguageCaption, GetLangText(TxtLanguage));
  SetChildText(misc, kScreenOffText, GetLangText(TxtScreenOff));
  SetChildText(misc, kVncKey, GetLangText(TxtVnc));
  SetChildText(misc, kOptionsKey, GetLangText(TxtAdditionalOption));
  SetChildText(misc, kUpdateKey, GetLangText(TxtUpdateKey));

  SetChildText(grdEtiquetteConfig_.get(), kCaptionText, GetLangText(TxtHomeConfiguration));
  SetChildText(grdConfig_.get(), kResetKey, GetLangText(TxtDefaultSetup));
  char text[kNetworkTextSize];
  std::snprintf(text, sizeof text, "%s %s", GetLangText(TxtLoadSetupFrom), GetLangText(TxtOnDisk));
  SetChildText(grdConfig_.get(), kLoadKey, text);
  std::snprintf(text, sizeof text, "%s %s", GetLangText(TxtSaveSetupTo), GetLangText(TxtOnDisk));
  SetChildText(grdConfig_.get(), kSaveKey, text);

  SetChildText(grdEtiquetteReseau_.get(), kCaptionText, GetLangText(TxtNetworkCaption));
  char address[kEthernetAddressSize];
  if (DhcpEnabled == 1) {
    DhcpAddressText[0] = '0';
    ReadDhcpAddress();
    FormatBoundedText(address, sizeof address, "%s", DhcpAddressText);
  } else {
    LoadNetworkSettings();
    StaticAddressText(address, sizeof address);
  }
  std::snprintf(text, sizeof text, "%s\n%s", GetLangText(TxtNetworkCaption), address);
  SetChildText(grdReseau_.get(), kNetworkKey, text);

  SetChildText(grdEtiquetteAlarme_.get(), kCaptionText, GetLangText(TxtAlarmWord));
  for (int k = 0; k < kAlarmKeys; k++) {
    const char letter[2] = {static_cast<char>('A' + k / 2), '\0'};
    char caption[24];
    std::snprintf(caption, sizeof caption, "%s %s", GetLangText(TxtAlarmWord), letter);
    SetChildText(grdAlarme_.get(), kFirstAlarmKey + k, caption);
  }
  UpdateScreenOffText();
}

void Page_Config::ShowLanguageFlag() {
  auto* flags = btngrdMisc_1_ ? dynamic_cast<plat::xaml::StackPanel*>(btngrdMisc_1_->GetContentElement()) : nullptr;
  const uint8_t language = CurrentLanguage();
  for (int i = 0; i < kFlags; i++) ShowStackPanelChild(flags, i, i == language ? 1 : 0);
}

void Page_Config::UpdateScreenOffText() {
  ApplyBacklightSettings();
  char text[kScreenOffTextSize];
  if (Prefs.BacklightAutoOff != 0)
    std::snprintf(text, sizeof text, "%s : %d min", GetLangText(TxtScreenOff), Prefs.BacklightOffMinutes);
  else
    std::snprintf(text, sizeof text, "%s : %s", GetLangText(TxtScreenOff), GetLangText(TxtScreenOffNone));
  SetChildText(grdMisc_.get(), kScreenOffText, text);
}

// ---- the clock and the alarm keys ----

void Page_Config::StartClock() {
  ConfigPageInstance = this;
  OnClockTimer();
  StartWindowTimer(kTimerConfigClock, kClockPeriodMs, OnClockTimer);
}

void Page_Config::ShowClockAndAlarms() {
  UpdateAlarmButtons();
  ClockTime now;
  GetSystemClockTime(&now);
  char text[kClockTextSize];
  ClockText(now, text);
  SetChildText(grdMisc_.get(), kClockKey, text);
}

void Page_Config::UpdateAlarmButtons() {
  const uint8_t mask = Shared(AlarmMask);
  for (int i = 0; i < kAlarms; i++) {
    // The mask's bit is the output's level: an alarm set to none, or a paper
    // alarm with its paper in place, holds it at 1 and is not active.
    const bool active = AlarmCausePresent(uint8_t(i), (mask >> i) & 1u) != 0;
    ShowChild(grdAlarme_.get(), kFirstAlarmKey + 2 * i, active ? 0 : 1);
    ShowChild(grdAlarme_.get(), kFirstAlarmKey + 2 * i + 1, active ? 1 : 0);
  }
}

void Page_Config::UpdateAlarmSummary() {
  for (int i = 0; i < kAlarms; i++) {
    char text[kAlarmTextSize];
    AlarmSummary(i, text);
    SetChildText(grdAlarme_.get(), i, text);
  }
}

// ---- the network summary ----

void Page_Config::UpdateNetworkSummary() {
  char address[kEthernetAddressSize];
  if (DhcpEnabled == 1) {
    GetEthernetAdapterAddress();
    FormatBoundedText(address, sizeof address, "%s", DhcpAddressText);
  } else {
    LoadNetworkSettings();
    StaticAddressText(address, sizeof address);
  }
  if (WifiAdapterPresent == 1) {
    uint32_t state = 0, quality = 0;
    char name[kWifiNameBuffer] = {};
    WifiScanNetworks(&state, name, sizeof name, &quality);
    if (state == kWifiConnectedState) {
      WifiConnected = 1;
      ReadWifiDhcpAddress();
    }
  }
  char text[kNetworkTextSize];
  if (WifiAdapterPresent == 1 && WifiConnected == 1)
    FormatBoundedText(text, sizeof text, "%s %s\n%s %s", GetLangText(TxtNetworkCaption), address, GetLangText(TxtWifi),
                      WifiAddressText);
  else
    FormatBoundedText(text, sizeof text, "%s %s", GetLangText(TxtNetworkCaption), address);
  if (auto* page = dynamic_cast<Page_Config*>(ConfigPageInstance.get()))
    SetChildText(page->grdReseau_.get(), kNetworkKey, text);
}

// ---- the keys ----

void Page_Config::OpenLanguageWindow() {
  plat::xaml::UserControl* window = OpenWindowForResult(kWndLangue);
  if (!result_.Attach(this, window, &Page_Config::OnLanguageWindowClosed)) return;
  // The status bar's menu caption and icons, then the bargraph's colours,
  // follow the new language too.
  if (auto* status = dynamic_cast<Status*>(usrStatusConfig_.get()); status && status->WindowClosedDelegate())
    window->IsEnabledChanged.Add(status->WindowClosedDelegate());
  if (auto* bargraph = dynamic_cast<Bargraph*>(BargraphInstance.get())) {
    window->IsEnabledChanged.Add(bargraph->SettingsPopupDelegate());
  }
}

HRESULT Page_Config::OnMiscClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (KeyIndex(sender)) {
    case kLanguageKey: OpenLanguageWindow(); break;
    case kClockKey: OpenWindow(kWndTime); break;
    case kVncKey: OpenWindow(kWndVNC); break;
    case kOptionsKey: OpenWindow(kWndSuppl); break;
    case kUpdateKey:
      if (!WarnIfRunning()) OpenWindow(kWndVersion);
      break;
    default: break;
  }
  return kHrOk;
}

HRESULT Page_Config::OnScreenOffDelayClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  uint8_t& minutes = Prefs.BacklightOffMinutes;
  uint8_t& enabled = Prefs.BacklightAutoOff;
  switch (KeyIndex(sender)) {
    case kShorterKey:
      if (minutes >= 2)
        Shared(minutes) = static_cast<uint8_t>(minutes - 1);
      else if (minutes == 1)
        Shared(enabled) = 0;
      break;
    case kLongerKey:
      if (enabled == 0)
        Shared(enabled) = 1;
      else if (minutes < kLongestDelay)
        Shared(minutes) = static_cast<uint8_t>(minutes + 1);
      break;
    default: return kHrOk;
  }
  UpdateScreenOffText();
  return kHrOk;
}

void Page_Config::OpenFileWindow(uint8_t open_mode, HRESULT (Page_Config::*closed)(Object*, BoolChangedEventArgs*)) {
  FileOpenMode = open_mode;
  Shared(Prefs.FileContext) = 0;
  result_.Open(this, kWndFichier, closed);
}

HRESULT Page_Config::OnConfigClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (WarnIfRunning()) return kHrOk;
  switch (KeyIndex(sender)) {
    case kResetKey:
      if (ShowAttention(GetLangText(TxtResetSetupQuestion)) == kHrOk && PopupWindowIdAt(PopupDepth) == kWndAttention)
        result_.Attach(this, PopupControls[PopupDepth].get(), &Page_Config::OnResetAnswer);
      break;
    case kLoadKey: OpenFileWindow(1, &Page_Config::OnLoadWindowClosed); break;
    case kSaveKey: OpenFileWindow(0, &Page_Config::OnSaveWindowClosed); break;
    default: break;
  }
  return kHrOk;
}

HRESULT Page_Config::OnNetworkClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  result_.Open(this, kWndNetwork, &Page_Config::OnNetworkWindowClosed);
  return kHrOk;
}

HRESULT Page_Config::OnAlarmClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int k = KeyIndex(sender);
  if (k < kFirstAlarmKey || k >= kFirstAlarmKey + kAlarmKeys) return kHrOk;
  EditedAlarm = static_cast<uint8_t>((k - kFirstAlarmKey) / 2);
  result_.Open(this, kWndAlarme, &Page_Config::OnAlarmWindowClosed);
  return kHrOk;
}

// ---- the result delegates ----

HRESULT Page_Config::OnLanguageWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr == kHrInvalidArg ? kHrFail : hr;
  RefreshTexts();
  return kHrOk;
}

HRESULT Page_Config::OnResetAnswer(Object* sender, BoolChangedEventArgs* args) {
  if (HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr == kHrInvalidArg ? kHrFail : hr;
  if (AttentionAnswer != 1) return kHrOk;
  ResetConfigurationToDefaults();
  ShowPage(kPageConfig);
  return kHrOk;
}

HRESULT Page_Config::OnLoadWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  HRESULT hr = result_.Take(sender, args);
  return hr == kHrInvalidArg ? kHrFail : hr;
}

HRESULT Page_Config::OnSaveWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  HRESULT hr = result_.Take(sender, args);
  return hr == kHrInvalidArg ? kHrFail : hr;
}

HRESULT Page_Config::OnNetworkWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr == kHrInvalidArg ? kHrFail : hr;
  UpdateNetworkSummary();
  return kHrOk;
}

HRESULT Page_Config::OnAlarmWindowClosed(Object* sender, BoolChangedEventArgs* args) {
  if (HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr == kHrInvalidArg ? kHrFail : hr;
  UpdateAlarmSummary();
  return kHrOk;
}

void RefreshConfigNetworkSummary() { Page_Config::UpdateNetworkSummary(); }

namespace {

// Timer kTimerConfigClock: the alarm keys and the clock of the page shown.
void OnClockTimer() {
  if (auto* page = dynamic_cast<Page_Config*>(ConfigPageInstance.get())) page->ShowClockAndAlarms();
}

}  // namespace

QAR_USER_CONTROL_FACTORY(Page_Config)
