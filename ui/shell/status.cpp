/*
 * Runs the status bar: mode icons, keys, three text lines, clock, battery gauge, alarm lights and
 * the remote control zone. Nearly everything is reached as a numbered child of a few bound panels,
 * so the code mostly shows, hides or fills child n according to the setup, the recorder state and
 * the current page. SetUp publishes the control in StatusControl and starts a 500 ms timer whose
 * ticks refresh the parts that change by themselves. Key clicks arrive in one handler that sorts
 * them by child number and changes page, view flags or run state. The free functions near the end
 * let other code act on the current bar, and the refresh ones do nothing when there is none.
 */
#include "ui/shell/status.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "acquisition/alarms.h"
#include "acquisition/clock_chip.h"
#include "acquisition/clock_time.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/ntp_settings.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "analysis/network_view.h"
#include "chart/display_trigger.h"
#include "chart/screenshot.h"
#include "core/battery.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "core/texts/acquisition_texts.h"
#include "core/texts/recording_texts.h"
#include "core/texts/setup_texts.h"
#include "core/texts/shell_texts.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/os/sync.h"
#include "platform/xaml/control.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "recording/recording_services.h"
#include "remote/command_parser.h"
#include "remote/display_commands.h"
#include "remote/remote_status.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/page_navigation.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/system/vnc_server.h"

// 0 means that no status timer runs. SetUp leaves the two counters below as they are, so a new
// status bar carries on the count of the one before.
uint32_t StatusTimerHandle = 0;
uint32_t RtcResyncCounter = 0;
uint32_t VncCheckCounter = 0;

// keys_[i] is the element numbered 17 + i, the same number as its StatusChild value: keys_[4] is
// btngrdStatus_21, the start key. The array size must follow the number of entries.
const ElementBinding Status::kElements[19] = {
    Bind<&Status::grdStatus_>("grdStatus"),
    Bind<&Status::grdBatterie_>("grdBatterie"),
    BindAt<&Status::keys_, 0>("btngrdStatus_17"),
    BindAt<&Status::keys_, 1>("btngrdStatus_18"),
    BindAt<&Status::keys_, 2>("btngrdStatus_19"),
    BindAt<&Status::keys_, 3>("btngrdStatus_20"),
    BindAt<&Status::keys_, 4>("btngrdStatus_21"),
    BindAt<&Status::keys_, 5>("btngrdStatus_22"),
    BindAt<&Status::keys_, 6>("btngrdStatus_23"),
    BindAt<&Status::keys_, 7>("btngrdStatus_24"),
    BindAt<&Status::keys_, 8>("btngrdStatus_25"),
    BindAt<&Status::keys_, 9>("btngrdStatus_26"),
    BindAt<&Status::keys_, 10>("btngrdStatus_27"),
    Bind<&Status::btngrdStatus_29_>("btngrdStatus_29"),
    Bind<&Status::btngrdStatus_38_>("btngrdStatus_38"),
    Bind<&Status::btngrdStatus_42_>("btngrdStatus_42"),
    Bind<&Status::btngrdStatus_50_>("btngrdStatus_50"),
    Bind<&Status::grdPlay_>("grdPlay"),
    Bind<&Status::grdAlarmeStatus_>("grdAlarmeStatus"),
};

namespace {

// Children of "grdStatus".
enum StatusChild : int {
  // The values are positions among the panel's children, so a child inserted in the layout shifts
  // every value after it.
  kModeIconFirst = 0,  // 0..7: chart, table, memory, memory, disk, rack, template, mains
  kChartIcon = 0,
  kTableIcon = 1,
  kMemoryIcon = 2,
  kDiskIcon = 4,
  kTemplateIcon = 6,
  kMainsIcon = 7,
  kStatusLine1 = 8,
  kMediaDiskIcon = 9,
  kMediaUsbIcon = 10,
  kStatusLine2 = 11,
  kStatusLine3 = 12,
  kPowerWarning = 13,
  kKeySine = 17,
  kKeyXy = 18,
  kKeyDigits = 19,
  kKeyMains = 20,
  kKeyStart = 21,
  kKeyStop = 22,
  kKeyEnergyReset = 23,
  kKeyTools = 24,
  kKeyPlay = 25,
  kKeyRecord = 26,
  kKeyScreen = 27,
  kClockText = 28,
  kKeyClock = 29,
  // The partner of mode icon i is child 30 + i: the template icon 6 goes with 36.
  kSecondIconOffset = 30,  // 30..37: the second icon of each pair
  kKeyMenu = 38,
  kPlayRange = 39,
  kRemoteDimming = 40,
  kRemoteZone = 41,
  kKeyLocal = 42,
  kRemoteErrorIcon = 43,
  kRemoteErrorText = 44,
  kKeyAlarmAcknowledge = 46,
};
constexpr int kModeIconCount = 8;
constexpr float kStatusLineFont = 13.0f, kSmallestStatusLineFont = 9.0f;
// Children of "grdBatterie" and "grdPlay".
constexpr int kBatteryGauge = 1;
constexpr int kBatteryChargeIcon = 2;
constexpr int kPlayRangeMark = 1;

constexpr uint32_t kStatusPeriodMs = 500;
// 3600 ticks of 500 ms are 30 minutes.
constexpr uint32_t kRtcResyncTicks = 3600;  // the clock chip is read on the tick after
constexpr uint32_t kVncCheckTicks = 15;     // a check every 16 ticks (8 s)
// Compared with VncCheckCounter, which runs from 0 to 15, so a pending reload is looked at once in
// 16 ticks. A value above kVncCheckTicks would never be reached.
constexpr uint32_t kRemoteReloadTick = 10;
constexpr uint32_t kStopSettleMs = 250;

// The battery gauge: 10,100 mV empty, 12,400 mV full; red below 10,500 mV;
// the charger is on from 14,001 mV.
constexpr int kGaugeEmptyMv = 10100;
// 12,400 less 10,100. A reading of 11,250 mV gives 1150 * 100 / 2300 = 50 on the gauge.
constexpr int kGaugeSpanMv = 2300;
constexpr int kGaugeGreenMv = 10500;
constexpr int kChargingMv = 14001;

constexpr float kAlarmOffOpacity = 0.15f;
constexpr float kRemoteZoneOpacity = 0.2f;
constexpr size_t kRemoteMessageMax = 127;

// SaveScreenshotBmp creates this folder if it can; for USB it creates nothing and writes straight
// under the path below.
constexpr const char* kScreenshotFolderSd = "\\SD card\\FolderBMP";
constexpr const char* kScreenshotFolderUsb = "\\USB HD";

// The first line of a remote command error, by RemoteErrorCode.
constexpr const char* kRemoteErrorTexts[16] = {
    "No error",
    "Unknown keyword",
    "Unknown argument",
    "Prohibited argument",
    "Missing argument",
    "Argument separator error",
    "Message separator error",
    "Too long word",
    "String format error",
    "Interrogation prohibited",
    "Number out of range",
    "Text out of range",
    "Mandatory interrogation",
    "Send buffer full",
    "Context error",
    "Checksum error",
};

// As used below, 0 and 4 are idle states without start and stop keys, 1 and 2 offer both, and 3 is
// a triggered run that can only be stopped.
uint8_t RecorderStateNow() { return Shared(Prefs.RecorderState); }
uint8_t TraceStateNow() { return Shared(Prefs.RunTraceState); }
bool PowerAnalysis() { return Shared(Setup.NetworkAnalysisMode) == 1; }
bool OnPage(uint32_t id) { return CurrentPageId == id; }

// Null when there is no status bar or the control is of another class; callers test for it.
Status* CurrentStatus() { return dynamic_cast<Status*>(StatusControl.get()); }

// The display page of a run's start by the display mode.
uint32_t RunPageOfGraphType() {
  switch (Shared(Setup.GraphType)) {
    case 1: return kPageXY;
    case 2: return kPageDMM810;
    default: return kPageFt;
  }
}

void ClearRunViewFlags() {
  MemoryOutputActive = 0;
  ClearChannelZoomMarks();
  // The record view stays off just when memory mode and the go/no-go mode are both on.
  RecordViewActive = Setup.MemoryMode == 1 && Setup.GoNoGoMode == 1 ? 0 : 1;
  TemplateEditMode = 0;
}

// The run key of the status bar.
void RunKey() {
  // On refusal PrepareRecordKey has already changed the page and shown the error, so nothing is
  // left to do.
  if (!PrepareRecordKey()) return;
  if (PowerAnalysis()) {
    // In power analysis the run key is handled before the page is shown; in the other modes the
    // page comes first.
    HandleRunKey();
    ShowPage(kPageFt);
    return;
  }
  if (Setup.MemoryMode == 0) {
    // Without memory mode the user stays on the current page, but if that is the trace page it is
    // shown again, out of the memory output view.
    if (OnPage(kPageFt)) {
      ViewReloadState = 0;
      EndMemoryOutputMode();
      // Set after EndMemoryOutputMode, which clears it.
      RecordViewActive = 1;
      ShowPage(kPageFt);
    }
  } else {
    ShowPage(RunPageOfGraphType());
  }
  HandleRunKey();
}

// The result delegate of the power-analysis screen settings.
HRESULT OnSettingsWindowClosed(plat::xaml::Object* sender, plat::xaml::BoolChangedEventArgs* args);

plat::xaml::Ref<plat::xaml::Delegate<plat::xaml::BoolChangedEventArgs>>& SettingsClosedDelegate() {
  // One delegate serves the whole run, because Remove has to be given the same object that Add
  // received. It is never deleted, so nothing is torn down at exit.
  static auto* d = new plat::xaml::Ref<plat::xaml::Delegate<plat::xaml::BoolChangedEventArgs>>(
      new XamlFunctionDelegate<plat::xaml::BoolChangedEventArgs>(&OnSettingsWindowClosed));
  return *d;
}

HRESULT OnSettingsWindowClosed(plat::xaml::Object*, plat::xaml::BoolChangedEventArgs* args) {
  // Acts when the popup becomes enabled and ignores the change to disabled. It then detaches
  // itself, so that each opening of the settings is answered once.
  if (args && args->new_value) {
    if (PopupDepth > 0 && PopupControls[PopupDepth])
      PopupControls[PopupDepth]->IsEnabledChanged.Remove(SettingsClosedDelegate().get());
    ShowPage(kPageVisualisationEPA);
    RequestTraceRefresh();
  }
  return kHrOk;
}

// Either spelling counts, so the result for these two does not depend on how IsProcessRunning
// treats case.
bool IsVncServerRunning() { return plat::IsProcessRunning(u"WINVNC.EXE") || plat::IsProcessRunning(u"WINVNC.exe"); }

void StartVncServer() { VncStartServer(); }

}  // namespace

// ---- load ----

void Status::AttachHandlers() {
  // All the keys share one handler, which tells them apart by their position in the parent panel.
  for (auto& key : keys_) AttachClick(key.get(), &Status::OnButtonClick);
  for (auto* key : {btngrdStatus_29_.get(), btngrdStatus_38_.get(), btngrdStatus_42_.get(), btngrdStatus_50_.get()})
    AttachClick(key, &Status::OnButtonClick);
  AttachLoaded(grdStatus_.get(), &Status::OnNothing);
  // Kept in a member so that the delegate attached to a popup is the same one that OnWindowClosed
  // removes.
  window_closed_ = MakeXamlDelegate(this, &Status::OnWindowClosed);
}

// `bound` is handed back unchanged and not tested: the bar is set up even when the binding
// reported a failure.
HRESULT Status::SetUp(HRESULT bound) {
  ShowMainMenuCaption();
  if (StatusTimerHandle != 0) StopWindowTimer(kTimerStatus);
  // Published before the timer starts and before the updates below, since the tick, UpdateClock
  // and UpdateBatteryGauge do nothing while StatusControl is empty.
  StatusControl = this;
  // A timer that fails to start leaves the handle at 0; the bar then shows what is set here but is
  // not refreshed by ticks.
  StatusTimerHandle = StartWindowTimer(kTimerStatus, kStatusPeriodMs, &Status::OnStatusTimer) ? kTimerStatus : 0;
  UpdateAlarmIndicators();
  ShowLoadModeIcons();
  if (StatusControl) {
    UpdateIcons();
    UpdateClock();
    if (AppConfig.BatteryCheckOn == 1)
      UpdateBatteryGauge();
    else
      ShowElement(grdBatterie_.get(), 0);
  }
  UpdateLocalRemoteZone();
  return bound;
}

void Status::ShowMainMenuCaption() { SetChildText(grdStatus_.get(), kKeyMenu, GetLangText(TxtStatusMainMenu)); }

HRESULT Status::OnWindowClosed(Object*, BoolChangedEventArgs* args) {
  // A change to disabled returns a failure and leaves the delegate attached, waiting for the popup
  // to be enabled again.
  if (!args || !args->new_value) return kHrFail;
  ShowMainMenuCaption();
  UpdateIcons();
  // Its opener attached it to the popup now on top.
  if (PopupDepth > 0 && PopupControls[PopupDepth])
    PopupControls[PopupDepth]->IsEnabledChanged.Remove(window_closed_.get());
  return kHrOk;
}

// ---- mode icons ----

void Status::ShowChildren(std::initializer_list<int> children, bool shown) {
  for (int i : children) ShowChild(grdStatus_.get(), i, shown ? 1 : 0);
}

void Status::HideModeIcons() {
  for (int i = 0; i < kModeIconCount; i++) {
    ShowChild(grdStatus_.get(), kModeIconFirst + i, 0);
    ShowChild(grdStatus_.get(), kSecondIconOffset + i, 0);
  }
}

// The first icon of a pair shows only outside the memory output view.
void Status::ShowModeIconPair(int first, int second) {
  // All sixteen icons are folded first, so at most one pair is visible. A negative `second` means
  // there is no partner. For the table mode children 1 and 31 show, and in the memory output view
  // just 31.
  HideModeIcons();
  if (MemoryOutputActive == 0) ShowChild(grdStatus_.get(), first, 1);
  if (second >= 0) ShowChild(grdStatus_.get(), second, 1);
}

void Status::UpdateModeIcons() {
  switch (Shared(Setup.DirectPlotOn)) {
    case 0: ShowModeIconPair(kChartIcon, kSecondIconOffset + kChartIcon); break;
    case 1: ShowModeIconPair(kTableIcon, kSecondIconOffset + kTableIcon); break;
    default: HideModeIcons(); break;
  }
}

void Status::ShowLoadModeIcons() {
  // The order of the tests is the priority: power analysis hides any memory mode, and with both
  // GoNoGoMode and FileRecording at 1 the template icon wins over the disk.
  if (PowerAnalysis())
    ShowModeIconPair(kMainsIcon, kSecondIconOffset + kMainsIcon);  // ShowPowerModeIcon
  else if (Setup.MemoryMode == 0)
    UpdateModeIcons();
  else if (Setup.GoNoGoMode == 1)
    ShowModeIconPair(kTemplateIcon, kSecondIconOffset + kTemplateIcon);  // ShowGoNoGoModeIcon
  else if (Setup.FileRecording == 1)
    ShowModeIconPair(kDiskIcon, -1);  // ShowFileModeIcon: the USB icon stays folded
  else
    ShowModeIconPair(kMemoryIcon, kSecondIconOffset + kMemoryIcon);  // ShowMemoryModeIcon
}

// ---- keys and texts ----

void Status::UpdateDisplayButton() {
  // Offers the key that leads to the page of the current display mode, unless that page or the
  // home page is showing. It touches one key alone, so UpdateIcons folds the others before calling
  // it.
  const uint32_t page = CurrentPageId;
  if (PowerAnalysis()) {
    ShowChild(grdStatus_.get(), kKeyMains, page != kPageVisualisationEPA && page != kPageHome);
    return;
  }
  switch (Shared(Setup.GraphType)) {
    case 1: ShowChild(grdStatus_.get(), kKeyXy, page != kPageXY && page != kPageHome); break;
    case 2: ShowChild(grdStatus_.get(), kKeyDigits, page != kPageDMM810 && page != kPageHome); break;
    default:
      ShowChild(grdStatus_.get(), kKeySine, page != kPageFt && page != kPageFtSecondMode && page != kPageHome);
      break;
  }
}

void Status::HideMediaIcons() { ShowChildren({kMediaDiskIcon, kMediaUsbIcon}, false); }

void Status::UpdateIcons() {
  const uint32_t page = CurrentPageId;
  ShowChildren({kKeySine, kKeyXy, kKeyDigits, kKeyMains, kKeyTools}, false);
  const bool trace_view = page == kPageFt || page == kPageXY;
  // The play group needs the record view on a trace page, and either the memory output or a
  // TraceDisplayMode of 1.
  ShowElement(grdPlay_.get(),
              RecordViewActive == 1 && trace_view && (MemoryOutputActive == 1 || TraceDisplayMode == 1));
  if (MemoryOutputActive == 1) {
    UpdateDisplayButton();
    ShowChildren({kKeyStart, kKeyStop, kKeyEnergyReset}, false);
    if (page != kPageFt && page != kPageHome) ShowChild(grdStatus_.get(), kKeyPlay, 1);
    if (page != kPageHome) ShowChild(grdStatus_.get(), kKeyRecord, 1);
    HideMediaIcons();
    // The memory output view ends here, so the texts and the menu key keep their last state.
    return;
  }
  switch (RecorderStateNow()) {
    case 0:
    case 4:
      // On the three live display pages no key to the display page is offered while idle.
      if (page != kPageFt && page != kPageXY && page != kPageDMM810) UpdateDisplayButton();
      ShowChild(grdStatus_.get(), kKeyEnergyReset, 0);
      if (page != kPageHome) ShowChildren({kKeyPlay, kKeyRecord}, true);
      break;
    case 1:
    case 2:
    case 3: ShowChildren({kKeyEnergyReset, kKeyPlay, kKeyRecord}, false); break;
    default: break;
  }
  if (PowerAnalysis()) {
    if (page == kPageVisualisationEPA)
      ShowChild(grdStatus_.get(), kKeyTools, 1);
    else if (page != kPageHome)
      ShowChild(grdStatus_.get(), kKeyMains, 1);
    // Comes after the switch, which folded this key, and so has the last word. It shows on the
    // power analysis page alone, while energy parameters are displayed and the run is not
    // triggered.
    ShowChild(grdStatus_.get(), kKeyEnergyReset,
              EnergyParamShown == 1 && page == kPageVisualisationEPA && RecorderStateNow() != 3);
  }
  // The home page is the main menu: the key that leads there is folded on it.
  ShowChild(grdStatus_.get(), kKeyMenu, page != kPageHome ? 1 : 0);
  UpdateTexts();
  // Last, because it may change the play and record keys set above.
  UpdateRunButtons();
}

void Status::UpdateRunButtons() {
  switch (RecorderStateNow()) {
    case 0:
    case 4: ShowChildren({kKeyStart, kKeyStop}, false); break;
    case 1:
    case 2:
      ShowChildren({kKeyStart, kKeyStop}, true);
      ShowChildren({kKeyPlay, kKeyRecord}, false);
      break;
    case 3:
      ShowChild(grdStatus_.get(), kKeyStart, 0);
      ShowChild(grdStatus_.get(), kKeyStop, 1);
      // A run that went from idle to triggered between two ticks (a page
      // shown at its start, idle then) would keep the play and record keys
      // of the idle bar: in a triggered run they are folded, as the icons'
      // update folds them.
      ShowChildren({kKeyPlay, kKeyRecord}, false);
      break;
    default: break;
  }
  // The trace state rules below apply to the direct mode alone.
  if (PowerAnalysis() || Setup.MemoryMode == 1) {
    HideMediaIcons();
    return;
  }
  const bool home = OnPage(kPageHome);
  // This follows the recorder switch and overrules it. In a triggered run (3) with trace state 1,
  // the record key folded above is shown again, unless the home page is up.
  switch (TraceStateNow()) {
    case 0:
      if (!home) ShowChildren({kKeyPlay, kKeyRecord}, true);
      break;
    case 1:
    case 2:
      ShowChild(grdStatus_.get(), kKeyPlay, 0);
      if (!home) ShowChild(grdStatus_.get(), kKeyRecord, 1);
      break;
    default: break;
  }
}

void Status::UpdateTexts() {
  std::string lines[3];
  if (PowerAnalysis()) {
    BuildStatusTexts();
    // The second line carries the warning: any text in it is drawn red and brings up the warning
    // icon.
    const bool empty = StatusLines[1][0] == '\0';
    SetChildColor(grdStatus_.get(), kStatusLine2, empty ? BlackBrush.get() : RedBrush.get(), 0);
    ShowChild(grdStatus_.get(), kPowerWarning, empty ? 0 : 1);
    // The idle line names the network and the acquisition state: it is
    // wider than the status column in some languages, so the state goes on
    // the third line, which the network analysis leaves empty.
    const char* split = std::strstr(StatusLines[0], " / ");
    if (split && StatusLines[2][0] == '\0') {
      char network[sizeof StatusLines[0]];
      std::snprintf(network, sizeof network, "%.*s", int(split - StatusLines[0]), StatusLines[0]);
      SetChildText(grdStatus_.get(), kStatusLine1, network);
      SetChildText(grdStatus_.get(), kStatusLine2, StatusLines[1]);
      SetChildText(grdStatus_.get(), kStatusLine3, split + 3);
      FitStatusLines();
      return;
    }
    for (int n = 0; n < 3; ++n) lines[n] = StatusLines[n];
  } else {
    // The record view's steps write the run lines and the file progress on
    // the background thread under the channel set-up lock: the lines are
    // formatted and taken under it too (both threads wrote them at once).
    CriticalSectionHold hold(ChannelSetupLock);
    FormatRunStatusLines();
    // Copied into local strings so that the lock is released before the elements are changed and
    // the text is measured.
    for (int n = 0; n < 3; ++n) lines[n] = StatusLines[n];
  }
  SetChildText(grdStatus_.get(), kStatusLine1, lines[0].c_str());
  SetChildText(grdStatus_.get(), kStatusLine2, lines[1].c_str());
  SetChildText(grdStatus_.get(), kStatusLine3, lines[2].c_str());
  FitStatusLines();
}

// A status line wider than its column (a record name, the sampling and the
// trigger date) takes a smaller font until it fits: it is never cut.
void Status::FitStatusLines() {
  plat::xaml::Grid* g = grdStatus_.get();
  if (!g) return;
  for (int line : {int(kStatusLine1), int(kStatusLine2), int(kStatusLine3)}) {
    plat::xaml::Ref<plat::xaml::TextBlock> text;
    // A child that yields no text block is passed over and the other lines are still fitted.
    if (GetChildTextBlock(g, line, &text) != kHrOk) continue;
    const plat::xaml::Thickness m = text->GetMargin();
    const float room = GetWidth() - m.left - m.right;  // the bar's width, as the layout gives it
    plat::xaml::FontSpec font = plat::xaml::ResolveFont(text.get());
    float size = kStatusLineFont;
    // The loop measures at 13, 12, 11 and 10. If none of them fits, size ends at 9, which is taken
    // without measuring.
    for (; size > kSmallestStatusLineFont; size -= 1.0f) {
      font.size = size;
      if (plat::xaml::MeasureText(text->GetText(), font).width <= room) break;
    }
    // This runs at every tick, so the font is set just when the size really changes.
    if (text->GetFontSize() != size) text->SetFontSize(size);
  }
}

void Status::UpdateAlarmIndicators() {
  // The tick thread sets the latches under AlarmLatchMutex: they are read
  // under it too (when it is busy, the lights keep their colours until the
  // next tick).
  uint8_t latched[AlarmCount] = {};
  bool read = false;
  {
    plat::MutexLock lock(AlarmLatchMutex, 1);
    if (lock.held()) {
      // Copied out so that the mutex is not held while the elements are painted.
      std::copy(std::begin(AlarmLatches), std::end(AlarmLatches), latched);
      read = true;
    }
  }
  for (int a = 0; a < AlarmCount; a++) {
    // The lights are the odd children: alarm 0 is child 1, alarm 3 is child 7.
    const int light = 2 * a + 1;
    // An alarm without a mode is dimmed to 0.15 and its latch is not looked at.
    if (Setup.AlarmMode[a] == kAlarmModeNone) {
      SetChildOpacity(grdAlarmeStatus_.get(), light, kAlarmOffOpacity);
      continue;
    }
    SetChildOpacity(grdAlarmeStatus_.get(), light, 1.0f);
    // The opacity above follows the setup even when the latches could not be read; the colours
    // wait for a later tick.
    if (!read) continue;
    const bool on = latched[a] == 1;
    SetChildFill(grdAlarmeStatus_.get(), light, on ? StatusRedBrush.get() : StatusLightBlueBrush.get(), 0);
    SetChildStroke(grdAlarmeStatus_.get(), light, on ? RedBrush.get() : StatusBlueBrush.get(), 0);
  }
}

void Status::UpdateClock() {
  ClockTime now;
  GetSystemClockTime(&now);
  if (!StatusControl) return;
  char text[16];
  if (Shared(Setup.Clock12Hour)) {
    char suffix[3];
    const int hour = SplitAmPm(now.ClockHour, suffix);
    // The remainders hold each number to two digits, so the text fits its buffer.
    std::snprintf(text, sizeof text, "%.2d:%.2d%s", hour % 100, now.ClockMinute % 100, suffix);
  } else {
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", now.ClockHour % 100, now.ClockMinute % 100,
                  now.ClockSecond % 100);
  }
  SetChildText(grdStatus_.get(), kClockText, text);
  // The timer reaches the status lines through this call, so they are refreshed with the clock,
  // twice a second.
  UpdateTexts();
}

void Status::UpdateBatteryGauge() {
  if (!StatusControl) return;
  // A single number is read and no other data depends on it, so relaxed order is enough.
  const int mv = BatteryMillivolts.load(std::memory_order_relaxed);
  float level = float((mv - kGaugeEmptyMv) * 100 / kGaugeSpanMv);
  GaugeGreenBrush = mv >= kGaugeGreenMv ? GreenBrush : RedBrush;
  ShowChild(grdBatterie_.get(), kBatteryChargeIcon, mv >= kChargingMv ? 1 : 0);
  // Below the empty mark the level turns negative: 10,000 mV gives -100 * 100 / 2300 = -4. The
  // floor of 1 keeps a sliver of the gauge visible.
  if (level < 1.0f) level = 1.0f;
  SetChildColor(grdBatterie_.get(), kBatteryGauge, GaugeGreenBrush.get(), 0);
  SetSliderValue(grdBatterie_.get(), kBatteryGauge, level);
}

void Status::UpdateLocalRemoteZone() {
  const bool remote = RemoteActiveFlag == 1;
  ShowChild(grdStatus_.get(), kRemoteZone, remote);
  // Also takes back the full opacity that ShowRemoteCommandError gave the zone. The error icon and
  // text stay until remote control ends.
  SetChildOpacity(grdStatus_.get(), kRemoteZone, kRemoteZoneOpacity);
  ShowChild(grdStatus_.get(), kKeyLocal, remote);
  ShowChild(grdStatus_.get(), kRemoteDimming, !OnPage(kPageDMM810) && remote);
  // Dashes mark a locked key; OnButtonClick then ignores the press.
  SetChildText(grdStatus_.get(), kKeyLocal, RemoteKeyLock == 1 ? "-----" : "Local");
  if (!remote) ShowChildren({kRemoteErrorIcon, kRemoteErrorText}, false);
}

void Status::ShowRemoteCommandError(const char* echo) {
  // Read once, so that the range test and the table index use the same value.
  const uint8_t code = RemoteErrorCode;
  char first[32];
  if (code < std::size(kRemoteErrorTexts))
    std::snprintf(first, sizeof first, "%s", kRemoteErrorTexts[code]);
  else
    std::snprintf(first, sizeof first, "Error %u", code);
  char message[kRemoteMessageMax + 1];
  // A null echo leaves the second line empty, and a message over 127 characters is cut.
  std::snprintf(message, sizeof message, "%s\n%s", first, echo ? echo : "");
  SetChildOpacity(grdStatus_.get(), kRemoteZone, 1.0f);
  ShowChild(grdStatus_.get(), kRemoteErrorIcon, 1);
  SetChildText(grdStatus_.get(), kRemoteErrorText, message);
  ShowChild(grdStatus_.get(), kRemoteErrorText, 1);
}

void Status::UpdateViewRange() {
  if (!grdPlay_) return;
  auto* mark = dynamic_cast<plat::xaml::Rectangle*>(grdPlay_->Children().At(size_t(kPlayRangeMark)));
  if (!mark) return;
  const double w = double(grdPlay_->GetActualWidth()) - 2.0;
  const double s = Prefs.ZoomStart, n = Prefs.ZoomLength, t = RecordLength;
  // Nothing recorded: the divisions below need a length above zero.
  if (t == 0.0) return;
  // The zoom window is scaled from record units to the width of the bar. With w = 200 and a record
  // of 1000, a view from 250 of length 500 gives left 50, width 100 and right 50.
  double left = s * w / t;
  double width = n * w / t;
  if (width < 2.0) width = 2.0;
  if (width > w - 2.0) width = w - 2.0;
  if (left < 1.0) left = 1.0;
  // The width is settled first because this limit depends on it. In the same bar, a view of length
  // 1 from 999 has its width raised to 2 and left pulled from 199.8 to 198, so the mark stays
  // visible at the end.
  if (left > w - width) left = w - width;
  const double right = w - left - width;
  mark->SetMargin(plat::xaml::Thickness{float(left), 1.0f, float(right), 1.0f});
}

// ---- timer 2 ----

void Status::OnStatusTimer() {
  // The current control is looked up at each tick, as the bar that started the timer may have been
  // replaced or dropped.
  if (Status* status = CurrentStatus()) {
    if (AppConfig.BatteryCheckOn == 1) status->UpdateBatteryGauge();
    status->UpdateClock();
    // The counter is tested second, so it stands still while NTP is enabled and the clock chip is
    // not read.
    if (NtpEnabled == 0 && RtcResyncCounter++ >= kRtcResyncTicks) {
      ReadRtcToClock();
      RtcResyncCounter = 0;
    }
    if (VncCheckCounter >= kVncCheckTicks) {
      // A server that has stopped is thus started again within about 8 seconds.
      if (!IsVncServerRunning()) StartVncServer();
      VncCheckCounter = 0;
    } else {
      VncCheckCounter++;
    }
    status->UpdateRunButtons();
    status->UpdateAlarmIndicators();
  }
  if (RemoteActiveFlag == 1 && RemoteSettingsChanged == 1 && VncCheckCounter == kRemoteReloadTick) {
    // Cleared before posting, so a change that arrives during the reload asks for another one.
    RemoteSettingsChanged = 0;
    PostAppMessage(kMsgReloadPage);
  }
}

// ---- keys ----

void Status::OnStart() {
  GetSystemClockTime(&RunStartTime);
  if (Setup.MemoryMode == 1 && Setup.FileRecording == 0) RecordTypeWord = kRecordTypeMemory;
  // Handed to the background so that the click handler does not wait for the trigger.
  PostBackgroundCall([] { ForceTrigger(); });
  RecordViewActive = 1;
  ShowPage(RunPageOfGraphType());
  // After the page change, since the icons are chosen by CurrentPageId.
  UpdateIcons();
}

void Status::OnStop() {
  ReleasePages();
  PostBackgroundCall(&RequestAcquisitionStop);
  // The stop request runs in the background and is not waited for. This pause gives it time to
  // change the recorder state before UpdateIcons reads it; if it takes longer, the next ticks
  // correct the run keys.
  plat::Sleep(kStopSettleMs);
  if (Shared(Setup.GraphType) == 1) ShowPage(kPageXY);
  UpdateIcons();
}

void Status::OnToolsKey() {
  EndMemoryOutputMode();
  ClearCurvePoints();
  // Nothing is attached when no popup was opened. The delegate takes itself off once the popup is
  // enabled again.
  if (plat::xaml::UserControl* popup = OpenWindowForResult(kWndConfEcranEPA))
    popup->IsEnabledChanged.Add(SettingsClosedDelegate().get());
}

HRESULT Status::OnButtonClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  char text[100];
  switch (GetButtonIndexInParent(key)) {
    case kKeySine:
      // The four display keys leave the memory output view first, so the page they open finds
      // those flags cleared.
      EndMemoryOutputMode();
      ShowPage(kPageFt);
      break;
    case kKeyXy:
      EndMemoryOutputMode();
      ShowPage(kPageXY);
      break;
    case kKeyDigits:
      EndMemoryOutputMode();
      ShowPage(kPageDMM810);
      break;
    case kKeyMains:
      EndMemoryOutputMode();
      ShowPage(kPageVisualisationEPA);
      break;
    case kKeyStart: OnStart(); break;
    case kKeyStop: OnStop(); break;
    case kKeyEnergyReset:
      InfoWindowClosable = 1;
      std::snprintf(text, sizeof text, "%s", GetLangText(TxtStatusEnergyReset));
      ShowInfo(text);
      ResetEnergyCounters();
      break;
    case kKeyTools: OnToolsKey(); break;
    case kKeyPlay:
      // Set before ShowDisplayModePage, which reads it: with GraphType 2 it now opens the trace
      // page instead of the digits page.
      MemoryOutputActive = 1;
      RecordViewActive = 1;
      TemplateEditMode = 0;
      ShowDisplayModePage();
      break;
    case kKeyRecord: RunKey(); break;
    case kKeyScreen: SaveScreenshotBmp(); break;
    case kKeyClock: OpenWindow(kWndTime); break;
    case kKeyMenu: ShowPage(kPageHome); break;
    case kKeyLocal:
      if (RemoteKeyLock == 0) GoToLocal();
      break;
    case kKeyAlarmAcknowledge: AcknowledgeAlarms(); break;
    default: break;
  }
  return kHrOk;
}

// ---- the operations of the current status bar ----

void RefreshStatusZones() {
  if (Status* status = CurrentStatus()) {
    status->UpdateTexts();
    status->UpdateRunButtons();
    status->UpdateLocalRemoteZone();
  }
}

void ShowRemoteCommandError(const char* echo) {
  if (Status* status = CurrentStatus()) status->ShowRemoteCommandError(echo);
}

void UpdateStatusViewRange() {
  if (RecordLength == 0.0) return;
  if (Status* status = CurrentStatus()) status->UpdateViewRange();
}

void UpdateStatusIcons(plat::xaml::UserControl* status) {
  // A null control or one of another class is ignored.
  if (auto* s = dynamic_cast<Status*>(status)) s->UpdateIcons();
}

void UpdateStatusModeIcons(plat::xaml::UserControl* status) {
  if (auto* s = dynamic_cast<Status*>(status)) s->UpdateModeIcons();
}

void EndMemoryOutputMode() {
  // The replay state is reset just when the view was on, but the three flags below are cleared in
  // any case. Callers that want the record view set it again afterwards.
  if (MemoryOutputActive == 1) {
    PlotRunning = 0;
    TraceRingNewest = 0;
    ReplayViewComplete = 1;
    ViewReloadState = 0;
  }
  MemoryOutputActive = 0;
  RecordViewActive = 0;
  TemplateEditMode = 0;
}

void ShowDisplayModePage() {
  if (PowerAnalysis()) {
    ShowPage(kPageFt);
    return;
  }
  // Unlike RunPageOfGraphType, an unknown display type leaves the current page in place.
  switch (Shared(Setup.GraphType)) {
    case 0: ShowPage(kPageFt); break;
    case 1: ShowPage(kPageXY); break;
    case 2: ShowPage(MemoryOutputActive == 1 ? kPageFt : kPageDMM810); break;
    default: break;
  }
}

bool PrepareRecordKey() {
  SetConfigByteLocked(&Setup.RecordingVolume, 0);
  AddFunctionSourceChannelsLocked();
  // The volume and the function source channels are already updated when this test refuses the
  // run; the view flags are cleared after it passes.
  if (!IsSamplingIndexAllowed()) {
    ShowPage(kPageTrigger);
    ShowError(GetLangText(TxtSamplingTooFast));
    return false;
  }
  ClearRunViewFlags();
  return true;
}

void SaveScreenshotBmp() {
  const bool usb = RefreshMediaPresence() != 0;
  const char* folder = usb ? kScreenshotFolderUsb : kScreenshotFolderSd;
  // There already, or not to be made: the save below then fails and says so.
  if (!usb) static_cast<void>(plat::CreateDirectory(std::string_view(folder)));
  // Starting from -1 makes the first file BMP0000.bmp if the search finds none and leaves the
  // number alone. After a last number of 11 the name is BMP0012.bmp.
  ScreenshotNumber = -1;
  FindLastScreenshotNumber(folder);
  ScreenshotNumber++;
  char name[24];
  std::snprintf(name, sizeof name, "BMP%4.4d.bmp", ScreenshotNumber);
  char path[128];
  std::snprintf(path, sizeof path, "%s\\%s", folder, name);
  char text[256];
  if (SaveScreenBmp(path) == 1) {
    // Set before ShowInfo, as for the energy reset message.
    InfoWindowClosable = 1;
    std::snprintf(text, sizeof text, "%s\n%s", GetLangText(TxtStatusScreenshotSaved), path);
    ShowInfo(text);
  } else {
    std::snprintf(text, sizeof text, "%s\n%s", GetLangText(TxtFileStateDiskError),
                  GetLangTextItem(TxtVolumeLabels, usb ? 1 : 0));
    ShowError(text);
  }
}

void ResetStatusBarState() {
  // The timer is stopped before the control is released, and the counters go back to 0 so that the
  // next bar starts a full period.
  StopWindowTimer(kTimerStatus);
  StatusTimerHandle = 0;
  RtcResyncCounter = 0;
  VncCheckCounter = 0;
  StatusControl.reset();
}

QAR_USER_CONTROL_FACTORY(Status)
