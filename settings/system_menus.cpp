#include "settings/system_menus.h"

#include <cstdio>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/bitmap_sizes.h"
#include "acquisition/buzzer.h"
#include "acquisition/clock_chip.h"
#include "acquisition/clock_time.h"
#include "acquisition/run_display.h"
#include "acquisition/trigger_condition.h"
#include "analysis/analysis_services.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "recording/realtime_file.h"
#include "recording/record_naming.h"
#include "remote/network_config.h"
#include "settings/legacy_menu.h"
#include "settings/math_file.h"
#include "settings/recording_capacity.h"
#include "settings/run_guards.h"
#include "settings/text_entry.h"

SystemMenuState SystemMenus;

namespace {

constexpr uint32_t kTriggerIconResource = 214;
constexpr uint8_t kToneClockSet = 9;
constexpr uint8_t kBacklightMinMinutes = 1, kBacklightMaxMinutes = 30;
constexpr int16_t kEditYearMin = 2015, kEditYearMax = 2055;
constexpr uint16_t kSampleLimitMax = 1000, kSampleLimitWrap = 10000;
constexpr uint32_t kPreTriggerCountMax = 100, kPreTriggerCountWrap = 200;
// The recording page is legacy screen 8 (the id of the channel-list pages).
constexpr uint8_t kRecordingPageScreen = kLegacyScreenChannelList;
// The panel's right edge the page-change hint is centred in.
constexpr int16_t kHintCentre = 330;

const MenuItem* ItemOf(uintptr_t item) { return reinterpret_cast<const MenuItem*>(item); }

// "label value" into a line of the page.
void Line(char* out, const LangText& label, const char* value) {
  std::snprintf(out, kSystemMenuLineSize, "%s %s", GetLangText(label), value);
}

bool TestsMissingThreshold(const ChannelSelection& selection, int slot) {
  for (int ch = 0; ch < kConditionChannelCount; ++ch) {
    if (ChannelSetTest(selection.Set, static_cast<uint8_t>(ch)) && ThresholdRawTable[ch][slot] == kNoUsableThreshold)
      return true;
  }
  return false;
}

void SaveMathFileOnClose() { SaveMathFile(); }

}  // namespace

void ResetSystemMenusState() {
  std::memset(&SystemMenus, 0, sizeof SystemMenus);
  SystemMenus.Clock = EditedClock{0, 0, 0, 0, 1, 1, kEditYearMin};
}

// ---- the main menu and the hooks ----

void OpenMainMenu() {
  OpenMenuScreen();
  static constexpr MenuRecordId kMainMenu[] = {kMiMainMode,          kMiMainConfiguration, kMiMainChannel,
                                               kMiMainValidChannels, kMiMainLiveView,      kMiMainTrigger,
                                               kMiMainMemoryOutput};
  for (uint8_t slot = 0; slot < sizeof kMainMenu / sizeof kMainMenu[0]; ++slot)
    MenuSlotTable[MenuSlotIndex(0, slot)] = MenuRecord(kMainMenu[slot]);
  LegacyScreenId = kLegacyScreenMainMenu;
  RedrawMenu();
  SystemMenus.MainMenuToggle ^= 1;
  if (SystemMenus.MainMenuToggle) LegacyScreenId = kLegacyScreenMain;
}

void OpenTriggerMenu() {}
void NotifyRecordSettingsShown() {}
void NotifyAlarmItemA(uint32_t, uint32_t, uint32_t) {}
void NotifyAlarmItemB(uint32_t, uint32_t, uint32_t) {}
void NotifyDirectoryMenu() {}

void ApplyClockSetting() { WriteRtcFromClock(); }

uint8_t BuildTriggerSourceList(const TriggerCondition& c) {
  if (c.Source == 1) return 0;
  if (c.Kind == 0) {
    if (c.Channel >= kConditionChannelCount || c.ThresholdSlot > 1) return 0;
    ComputeThresholdMarks(c.Channel);
    return ThresholdRawTable[c.Channel][c.ThresholdSlot] == kNoUsableThreshold ? 1 : 0;
  }
  if (c.Kind != 1) return 0;  // a pulse pattern tests no threshold
  return TestsMissingThreshold(c.SlotChannels[0], 0) || TestsMissingThreshold(c.SlotChannels[1], 1) ? 1 : 0;
}

void PlaceTriggerBitmap(uint8_t flag) {
  if (!flag) return;
  const MenuBitmap* icon = GetBitmapSize(MenuBitmapFor(kTriggerIconResource));
  const int width = icon ? icon->Width : 0;
  AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + width));
}

// ---- texts of the recording page and the print-outs ----

void FormatPaperSpeedText(char* out) {
  if (Setup.MemorySpeedExt == 1) {
    std::snprintf(out, kPaperSpeedTextSize, "%s", GetLangText(TxtMenuExternalClock));
    return;
  }
  const uint8_t value = SystemMenus.PeriodValueChoice < kPeriodValueChoices ? SystemMenus.PeriodValueChoice : 0;
  const uint8_t unit = SystemMenus.PeriodUnitChoice < kPeriodUnitChoices ? SystemMenus.PeriodUnitChoice : 0;
  std::snprintf(out, kPaperSpeedTextSize, "%s%s", GetLangField(TxtMenuPeriodValues, value),
                GetLangField(TxtMenuPeriodUnits, unit));
}

void FormatStartStopTime(char* out, uint8_t short_form, const uint8_t time[6]) {
  ClockTime t;
  t.ClockSecond = time[0];
  t.ClockMinute = time[1];
  t.ClockHour = time[2];
  t.ClockDay = time[3];
  t.ClockMonth = time[4] - 1;
  t.ClockYear = time[5] + 100;
  t.ClockMilliseconds = 65535;
  char time_text[kTimeTextSize] = {};
  char date_text[kDateTextSize] = {};
  FormatDateTime(t, time_text, date_text, 1);
  if (short_form) {
    if (std::strlen(time_text) > 8) time_text[8] = ' ';
    std::snprintf(out, kStartStopTimeSize, "%s %s", time_text, date_text);
    return;
  }
  time_text[2] = 'h';
  time_text[5] = 'm';
  time_text[8] = 0;
  std::snprintf(out, kStartStopTimeSize, "%s", time_text);
}

// ---- the system items ----

void OnScreenOffItem(uintptr_t, uint32_t, uint32_t) {
  if (Prefs.BacklightOffMinutes < kBacklightMinMinutes) Prefs.BacklightOffMinutes = kBacklightMinMinutes;
  if (Prefs.BacklightOffMinutes > kBacklightMaxMinutes) Prefs.BacklightOffMinutes = kBacklightMaxMinutes;
  ApplyBacklightSettings();
  MenuState.LegacyEditFlag = 1;
}

void OnVersionItem(uintptr_t, uint32_t, uint32_t) {
  LegacyInputMode = kInputMainScreen;
  LegacyScreenId = kLegacyScreenBuilding;
}

void OnClockDateItem(uintptr_t, uint32_t, uint32_t) {
  EditedClock& c = SystemMenus.Clock;
  if (c.Year < kEditYearMin) c.Year = kEditYearMin;
  if (c.Year > kEditYearMax) c.Year = kEditYearMax;
  if (c.Month < 1 || c.Month > 100) c.Month = 1;
  if (c.Month > 12) c.Month = 12;
  if (c.Day < 1 || c.Day >= 100) c.Day = 1;
  if (c.Day > 31) c.Day = 31;
  MenuState.MenuEditStep = 1;
}

void OnClockTimeItem(uintptr_t, uint32_t, uint32_t) {
  EditedClock& c = SystemMenus.Clock;
  if (c.Hour < 0) c.Hour = 0;
  if (c.Hour > 23) c.Hour = 23;
  if (c.Minute < 0) c.Minute = 0;
  if (c.Minute > 59) c.Minute = 59;
  c.Second = 0;
  c.AfterSecond = 10;
  MenuState.MenuEditStep = 1;
}

void OnClockValidateItem(uintptr_t, uint32_t, uint32_t) {
  ApplyClockSetting();
  FormatCurrentDateTime();
  RedrawStatusZone();
  PendingToneSequence = kToneClockSet;
}

void DrawNetworkAddressLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  if (DhcpEnabled) {
    std::snprintf(SystemMenus.NetworkLine, kSystemMenuLineSize, "%s 0", GetLangText(TxtDhcp));
    return;
  }
  const uint8_t* a = NetworkAddressBytes;
  std::snprintf(SystemMenus.NetworkLine, kSystemMenuLineSize, "%03d.%03d.%03d.%03d", a[0], a[1], a[2], a[3]);
}

void OnKeyClickItem(uintptr_t, uint32_t, uint32_t) { PendingToneSequence = kToneKeyClick; }

void DrawPageChangeHint(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  std::snprintf(SystemMenus.PageHintLine, kSystemMenuLineSize, "%s", GetLangText(TxtMenuPageHint));
  DrawTextCentred(SystemMenus.PageHintLine, kHintCentre);
}

void OnMainChannelItem(uintptr_t, uint32_t, uint32_t) {
  if (Shared(Setup.NetworkAnalysisMode) != 0) OpenNetworkChannelsMenu();
}

void OnLiveViewItem(uintptr_t, uint32_t, uint32_t) { ResetRunState(); }

// ---- the recording page ----

void OnStartChoiceItem(uintptr_t, uint32_t, uint32_t) {
  ClampConditionFields();
  if (LegacyScreenId == kRecordingPageScreen) {
    RefreshMenuPage();
    RedrawMenu();
  }
}

void OnStorageFileItem(uintptr_t, uint32_t, uint32_t) {
  Setup.SaveToFileOn = Setup.SaveToFileOn ? 0 : 1;
  Setup.SaveOnRunKey = Setup.SaveToFileOn;
}

void OnResetBlocksItem(uintptr_t, uint32_t, uint32_t) { ResetBlocksIfIdle(); }

void StoreRadioValue(uintptr_t item, uint32_t, uint32_t) {
  const MenuItem* i = ItemOf(item);
  if (i && i->Variable) *static_cast<uint8_t*>(i->Variable) = i->Parameter;
}

void OnMaximumDepthItem(uintptr_t item, uint32_t index, uint32_t index4) {
  Setup.FileLengthUnit = Setup.FileLengthUnit ? 0 : 1;
  OnSampleLimitItem(item, index, index4);
}

void OnSampleLimitItem(uintptr_t, uint32_t, uint32_t) {
  uint16_t& v = SystemMenus.SampleLimitValue;
  const uint16_t least = GetPreTriggerValue();
  if (v > kSampleLimitWrap || v < least) v = least;  // a step below 0 wraps past 10000
  if (v > kSampleLimitMax) v = kSampleLimitMax;
  Setup.FileLength = v;
  MenuState.LegacyEditFlag = 1;
}

void OnPreTriggerCountItem(uintptr_t, uint32_t, uint32_t) {
  uint32_t v = Setup.FilePreTrigger;
  if (v > kPreTriggerCountWrap) v = 0;
  if (v > kPreTriggerCountMax) v = kPreTriggerCountMax;
  Setup.FilePreTrigger = v;
  MenuState.LegacyEditFlag = 1;
}

void OnMathFileNameItem(uintptr_t, uint32_t, uint32_t) {
  if (OpenTextEntryForItem()) TextEntry.CloseHook = SaveMathFileOnClose;
}

void DrawStorageLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  const char* value = GetLangText(TxtMenuWithoutWith);
  if (SystemMenus.StorageChoice == kStorageMemory) value = GetLangText(TxtMenuMemoryItem);
  if (SystemMenus.StorageChoice == kStorageFile) {
    value = CheckFileRecordAllowed() != 0 || IsBlockLimitReached() == 1 ? GetLangText(TxtMenuImpossibleSpaced)
                                                                        : GetLangText(TxtMenuModeFile);
  }
  Line(SystemMenus.StorageLine, TxtMenuStorage, value);
}

void DrawPeriodLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  char period[kPaperSpeedTextSize];
  FormatPaperSpeedText(period);
  Line(SystemMenus.PeriodLine, TxtMenuSamplePeriod, period);
}

void DrawBlocksLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  char count[8];
  const uint8_t exponent = Setup.MemoryBlockMode > 8 ? 8 : Setup.MemoryBlockMode;
  std::snprintf(count, sizeof count, "%d", 1 << exponent);
  Line(SystemMenus.BlocksLine, TxtMenuBlocks, count);
}

void DrawRealTimeLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  const char* value = GetLangTextItem(TxtMenuNoYes, Setup.SaveToFileOn ? 1 : 0);
  if (Setup.SaveToFileOn && CheckFileRecordAllowed() != 0) value = GetLangText(TxtMenuImpossibleSpaced);
  Line(SystemMenus.RealTimeLine, TxtMenuRealTimeSaving, value);
}
