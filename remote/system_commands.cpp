// The remote system and service commands: the instrument clock, setup files
// on the SD card, the configuration print-out and texts, the status texts,
// the serial and module numbers, the service adjustments and the restart.
//
// The commands that rewrite the calibration, a module EEPROM or the serial
// number (SERIal, MODULE, ADJust:GAIn, :PWM, :PT100, :VALid) are service
// commands: they are refused with a context error unless the service
// adjustment page is shown on the instrument (the technician opens it from
// the supplementary settings, its calibration window and its "calibration"
// button). Their queries stay open.
#include <cstdio>
#include <cstring>

#include "acquisition/auto_adjust.h"
#include "acquisition/clock_time.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/module_bus.h"
#include "acquisition/module_eeprom.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "acquisition/text_markers.h"
#include "chart/text_print.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"
#include "settings/adjustment_handlers.h"
#include "settings/config_handlers.h"
#include "settings/system_menus.h"
#include "ui/shell/app_shell.h"

namespace {

constexpr uint8_t kEntryStatusItem = 130;
constexpr uint8_t kEntryErStatusItem = 170;

// Recorder states (Shared(Prefs.RecorderState)) the write command looks at.
constexpr uint8_t kRecorderTriggered = 3;

// The module EEPROM words the MODULE command writes for module 1.
constexpr uint16_t kModuleColdJunctionOffset = 1001;
constexpr uint32_t kModuleDateWord = 30418262;
constexpr uint32_t kModuleAdjustLimit = 100;

// The resistance points of "ADJust:PT100", in ohms.
constexpr uint32_t kResistancePointOhms[kResistancePoints] = {100, 200, 500, 1000, 1100, 2000, 5000, 10000};

// The service adjustment page is the instrument's service context.
bool InServiceContext() {
  if (CurrentPageId == kPageAjustage) return true;
  SetRemoteError(kContextError);
  return false;
}

void ReplyValues3(uint32_t a, uint32_t b, uint32_t c) {
  ParamInt[0] = a;
  ParamInt[1] = b;
  ParamInt[2] = c;
  ReplyFormat = 2;
}

// The program's copy of the clock and its display copies, from the clock.
void RefreshClockCopies() {
  GetSystemClockTime(&CurrentClockTime);
  FormatCurrentDateTime();
}

// The display copies of the clock (refreshed first, so the half that is not
// set is the present one) with the date or the time replaced, into the
// instrument clock, the program's copy and the clock chip.
void SetInstrumentClock(bool date) {
  RefreshClockCopies();
  plat::SystemTime t;
  t.year = DisplayYear;
  t.month = DisplayMonth;
  t.day = DisplayDay;
  t.hour = DisplayHour;
  t.minute = DisplayMinute;
  t.second = DisplaySecond;
  if (date) {
    t.day = static_cast<uint16_t>(ParamInt[0]);
    t.month = static_cast<uint16_t>(ParamInt[1]);
    t.year = static_cast<uint16_t>(ParamInt[2] + 2000);
  } else {
    t.hour = static_cast<uint16_t>(ParamInt[0]);
    t.minute = static_cast<uint16_t>(ParamInt[1]);
    t.second = static_cast<uint16_t>(ParamInt[2]);
  }
  t.milliseconds = 0;
  t.day_of_week = 0;
  // A date that does not exist (31,2,24) leaves the clock as it was, and is
  // told: without an error the client would take the clock as set.
  if (!plat::SetLocalTime(t)) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  GetSystemClockTime(&CurrentClockTime);
  ApplyClockSetting();
  FormatCurrentDateTime();
}

// The automatic adjustment's channel: 0 = none, c = input c - 1.
void SetAdjustChannel(uint32_t c) { AdjustChannel = static_cast<uint8_t>(c > 0 ? c - 1 : 0); }

}  // namespace

// ---- clock ----
void OnRemoteSetDate() { SetInstrumentClock(true); }
// The queries refresh the display copies from the clock first: nothing else
// keeps them running while no page formats the time, so a query answered
// the time of the last refresh (headless, the time of the start) for ever.
void OnRemoteQueryDate() {
  RefreshClockCopies();
  ReplyValues3(DisplayDay, DisplayMonth, DisplayYear % 100u);
}
void OnRemoteSetHours() { SetInstrumentClock(false); }
void OnRemoteQueryHours() {
  RefreshClockCopies();
  ReplyValues3(DisplayHour, DisplayMinute, DisplaySecond);
}

// ---- setup files on the SD card ----
// The name is one file name inside "\SD card\": a name that could reach
// another folder or volume is refused and touches no file. Neither command
// is taken during a run (error 14); a file that cannot be recalled (missing,
// damaged, of no setup size) is error 3, and so is a name that is taken
// already (nothing is overwritten); a store the card cannot take (full, a
// write error) is error 14, with no file left behind. Without these errors a
// recall or store that failed would pass for done.
void OnRemoteSetRecall() {
  if (!IsSafeFileName(ParamText)) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  switch (RecallSetupFromCard(ParamText)) {
    case kSetupLoadTaken: break;
    case kSetupLoadBusy: SetRemoteError(kContextError); break;
    default: SetRemoteError(kProhibitedArgument); break;
  }
}
void OnRemoteSetStore() {
  if (!IsSafeFileName(ParamText)) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  if (StoreSetupOnCard(ParamText) != 0) {
    SetRemoteError(kContextError);  // a run goes on: nothing was saved
    return;
  }
  switch (RecordFileState) {
    case kFileStateOpen: break;
    case kFileStateExists:
    case kFileStateNameError: SetRemoteError(kProhibitedArgument); break;
    default: SetRemoteError(kContextError); break;
  }
}

// ---- print-outs and markers ----
void OnRemoteSetCaption() { PrintCaption(); }

// In a running file recording the text becomes a marker of the record, else
// it is printed.
void OnRemoteSetWrite() {
  if (Setup.FileRecording != 0 && Shared(Prefs.RecorderState) == kRecorderTriggered) {
    std::memset(Prefs.NextMarkerText, 0, sizeof Prefs.NextMarkerText);
    std::strncpy(Prefs.NextMarkerText, ParamText, kMarkerTextLength);
    AddTextMarker();
    return;
  }
  PrintText(ParamText, static_cast<uint32_t>(std::strlen(ParamText)));
}

// ---- status texts ----
void OnRemoteQueryStatus() { ReplyWithEntry(kEntryStatusItem); }
// Line 0, then LF and each further line that is not empty: the reply always
// holds three LF before its final one.
void OnRemoteQueryStatusItem() {
  // The lines are written by the status bar and the record view's steps
  // under the channel set-up lock.
  CriticalSectionHold hold(ChannelSetupLock);
  if (Setup.MemoryMode != 0 && Shared(Prefs.RecorderState) == 0) FormatRunStatusLines();
  char* out = ReplyItemText;
  const char* end = ReplyItemText + kReplyItemTextSize - 1;
  auto put = [&](const char* text, size_t max) {
    for (size_t i = 0; i < max && text[i] && out < end; ++i) *out++ = text[i];
  };
  put(StatusLines[0], sizeof StatusLines[0]);
  for (int line = 1; line < 4; ++line) {
    put("\n", 1);
    put(StatusLines[line], sizeof StatusLines[line]);
  }
  *out = 0;
  ParamInt[0] = 0;
}

// The disk-full flag of the last run-key start: an empty text once (the flag
// clears), else "0".
void OnRemoteQueryErStatus() { ReplyWithEntry(kEntryErStatusItem); }
void OnRemoteQueryErStatusItem() {
  if (RunStartRefused) {
    ReplyItemText[0] = 0;
    RunStartRefused = 0;
  } else {
    std::strcpy(ReplyItemText, "0");
  }
  ParamInt[0] = 0;
}

// ---- serial and module numbers ----
void OnRemoteSetSerial() {
  if (!InServiceContext()) return;
  AppConfig.SerialNumber = static_cast<uint16_t>(ParamInt[0]);
  SaveConfApp();
}
void OnRemoteQuerySerial() {
  ParamInt[0] = AppConfig.SerialNumber;
  ReplyFormat = 4;
}

void OnRemoteSetModule() {
  if (!InServiceContext()) return;
  const uint32_t number = ParamInt[0];
  const uint32_t b = ParamInt[1];
  WeldNumber = number;
  ModuleEepromImage[0][1] = static_cast<uint16_t>(number);
  SaveNumSoudureFile();
  if (b <= kModuleAdjustLimit) {
    ModuleEepromImage[0][0] = kModuleColdJunctionOffset;
    ModuleEepromImage[0][2] = static_cast<uint16_t>(kModuleDateWord);
    ModuleEepromImage[0][3] = static_cast<uint16_t>(kModuleDateWord >> 16);
    if (WriteModuleEeprom(0) != kEepromWritten || ReadModuleEeprom(0) != kEepromValid)
      SetRemoteError(kNumberOutOfRange);
    return;
  }
  AdjustReferenceTemperature = static_cast<float>(b) / 10.0f;
  AdjustMode = kAdjustColdJunction;
  AdjustChannel = 0;
  EnterAdjustmentMode();
  AdjustReferenceTemperature = kDefaultAdjustReferenceTemperature;
}

// "T<module>:<number>:<cold-junction offset>:<time> <date> , " per fitted
// module, the date from the module's date word (the high half of a file
// time).
void OnRemoteQueryRepModule() {
  constexpr int64_t kMsFrom1601To1970 = 11644473600000LL;
  size_t used = 0;
  ReplyItemText[0] = 0;
  for (uint8_t m = 0; m < ModuleCount && m < kMaxModules; ++m) {
    const uint32_t date = ModuleEepromImage[m][2] | (static_cast<uint32_t>(ModuleEepromImage[m][3]) << 16);
    const int64_t ms = static_cast<int64_t>((static_cast<uint64_t>(date) << 32) / 10000u) - kMsFrom1601To1970;
    const plat::SystemTime st = plat::MsToSystemTime(ms);
    const ClockTime t = ClockTimeFromSystemTime(st);
    char time_text[kTimeTextSize] = {};
    char date_text[kDateTextSize] = {};
    FormatDateTime(t, time_text, date_text, 1);
    const int n =
        std::snprintf(ReplyItemText + used, kReplyItemTextSize - used, "T%d:%d:%d:%s %s , ", m + 1,
                      ModuleEepromImage[m][1], static_cast<int16_t>(ModuleEepromImage[m][0]), time_text, date_text);
    if (n < 0 || used + static_cast<size_t>(n) >= kReplyItemTextSize) break;
    used += static_cast<size_t>(n);
  }
  ParamInt[0] = 0;
}

// ---- service adjustments ----
void OnRemoteSetAdjustGain() {
  if (!InServiceContext()) return;
  AdjustMode = kAdjustRangeZeroOrSpan;
  SetAdjustChannel(ParamInt[0]);
  AdjustPoint = static_cast<uint8_t>(ParamInt[1]);
  EnterAdjustmentMode();
}
void OnRemoteSetAdjustPwm() {
  if (!InServiceContext()) return;
  AdjustMode = kAdjustNothing;
  SetAdjustChannel(ParamInt[0]);
  EnterAdjustmentMode();
}
void OnRemoteSetAdjustPt100() {
  if (!InServiceContext()) return;
  AdjustMode = kAdjustResistancePoint;
  AdjustChannel = static_cast<uint8_t>(ParamInt[0] - 1);
  uint8_t point = 0;
  for (uint8_t i = 0; i < kResistancePoints; ++i)
    if (kResistancePointOhms[i] == ParamInt[1]) point = i;
  AdjustPoint = point;
  EnterAdjustmentMode();
}
void OnRemoteSetAdjustValid() {
  if (!InServiceContext()) return;
  AdjustmentValidated = static_cast<uint8_t>(ParamInt[0]);
  ValidateAdjustment();
}

// Accepted, with no effect on this instrument.
void OnRemoteSetPrintPict() {}
void OnRemoteSetPrintBmp() {}
void OnRemoteSetEnvSetup() {}
void OnRemoteSetAdjustGauge() {}
void OnRemoteSetAdjustPt1000() {}
void OnRemoteSetUpgrade() {}

// The software update answers "null": there is nothing to report.
void OnRemoteQueryUpgrade() { ReplyWithEntry(kEntryUpgradeItem); }
void OnRemoteQueryUpgradeItem() {
  std::strcpy(ReplyItemText, "null");
  ParamInt[0] = 0;
}

void OnRemoteSetInitCount() { InitCounterChannels(); }

// The instrument restarts at once; nothing is saved first.
void OnRemoteSetOutSample() { plat::RequestReboot(); }
