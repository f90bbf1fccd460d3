/*
 * Builds the main menu, the recording page and the extra-channels page by placing menu records in
 * MenuSlotTable, and handles their items. Opening the recording page copies part of the setup into
 * working values in SystemMenus; the item handlers clamp what was edited and write it back to
 * Setup or Prefs. A handler whose choice alters the keys opens the whole page again and then
 * restores the menu level. The line functions format their text into buffers of SystemMenus, so
 * those texts outlive the call.
 */
#include "settings/system_menus.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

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
bool KeepStorageChoice = false;  // a rebuild after a storage radio keeps the radio's value
}  // namespace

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
  // The buffer must hold kSystemMenuLineSize characters; a longer text is cut there, still
  // terminated.
  std::snprintf(out, kSystemMenuLineSize, "%s %s", GetLangText(label), value);
}

// True as soon as one channel of the selection has no usable threshold in the given slot; an empty
// selection gives false.
bool TestsMissingThreshold(const ChannelSelection& selection, int slot) {
  for (int ch = 0; ch < kConditionChannelCount; ++ch) {
    if (ChannelSetTest(selection.Set, static_cast<uint8_t>(ch)) && ThresholdRawTable[ch][slot] == kNoUsableThreshold)
      return true;
  }
  return false;
}

void SaveMathFileOnClose() { SaveMathFile(); }

}  // namespace

// The clock is set after the memset because a zeroed day, month and year would lie outside the
// ranges OnClockDateItem keeps.
void ResetSystemMenusState() {
  std::memset(&SystemMenus, 0, sizeof SystemMenus);
  SystemMenus.Clock = EditedClock{0, 0, 0, 0, 1, 1, kEditYearMin};
}

// ---- the main menu and the hooks ----

void OpenMainMenu() {
  // Comes first because it resets LegacyScreenId, which is set again below.
  OpenMenuScreen();
  static constexpr MenuRecordId kMainMenu[] = {kMiMainMode,          kMiMainConfiguration, kMiMainChannel,
                                               kMiMainValidChannels, kMiMainLiveView,      kMiMainTrigger,
                                               kMiMainMemoryOutput};
  for (uint8_t slot = 0; slot < sizeof kMainMenu / sizeof kMainMenu[0]; ++slot)
    MenuSlotTable[MenuSlotIndex(0, slot)] = MenuRecord(kMainMenu[slot]);
  LegacyScreenId = kLegacyScreenMainMenu;
  RedrawMenu();
  // The toggle flips on each call: after a reset the first call ends with kLegacyScreenMain, the
  // second keeps kLegacyScreenMainMenu. The menu is redrawn before this, while the id is still the
  // main menu's.
  SystemMenus.MainMenuToggle ^= 1;
  if (SystemMenus.MainMenuToggle) LegacyScreenId = kLegacyScreenMain;
}

void OpenTriggerMenu() {}
void NotifyRecordSettingsShown() {}
void NotifyAlarmItemA(uint32_t, uint32_t, uint32_t) {}
void NotifyAlarmItemB(uint32_t, uint32_t, uint32_t) {}
void NotifyDirectoryMenu() {}

void ApplyClockSetting() { WriteRtcFromClock(); }

// Returns 1 when the trigger condition relies on a threshold that is not usable, otherwise 0. Kind
// 0 tests one channel and slot, and an index out of range counts as nothing missing. Kind 1 tests
// two selections, the first against threshold slot 0 and the second against slot 1.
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

// Only moves the text cursor right by the icon's width, leaving room for it; without a known
// bitmap size the width is 0 and the cursor stays in place.
void PlaceTriggerBitmap(uint8_t flag) {
  if (!flag) return;
  const MenuBitmap* icon = GetBitmapSize(MenuBitmapFor(kTriggerIconResource));
  const int width = icon ? icon->Width : 0;
  AdvanceTextCursor(static_cast<int16_t>(LegacyText.cursor_x + width));
}

// ---- texts of the recording page and the print-outs ----

void FormatPaperSpeedText(char* out) {
  // With the external clock there is no period to show, so the clock's name replaces value and
  // unit.
  if (Shared(Setup.MemorySpeedExt) == 1) {
    std::snprintf(out, kPaperSpeedTextSize, "%s", GetLangText(TxtMenuExternalClock));
    return;
  }
  // A choice outside its list falls back to entry 0, so the text lookups below get an index within
  // the list.
  const uint8_t value = SystemMenus.PeriodValueChoice < kPeriodValueChoices ? SystemMenus.PeriodValueChoice : 0;
  const uint8_t unit = SystemMenus.PeriodUnitChoice < kPeriodUnitChoices ? SystemMenus.PeriodUnitChoice : 0;
  std::snprintf(out, kPaperSpeedTextSize, "%s%s", GetLangField(TxtMenuPeriodValues, value),
                GetLangField(TxtMenuPeriodUnits, unit));
}

// The six bytes are second, minute, hour, day, month from 1 and year from 2000. The month is
// lowered by one and the year raised by 100, so month 5 of year 24 becomes 4 and 124. A non-zero
// short_form gives time and date, zero the time alone.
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
    // Index 8 is the character just behind the seconds; whatever follows it stays in the text. The
    // length test avoids overwriting the terminator of a text of exactly eight characters.
    if (std::strlen(time_text) > 8) time_text[8] = ' ';
    std::snprintf(out, kStartStopTimeSize, "%s %s", time_text, date_text);
    return;
  }
  // The separators are replaced by position, which relies on two-digit fields: 12, 34 and 56 give
  // "12h34m56". The terminator at index 8 drops anything behind the seconds.
  time_text[2] = 'h';
  time_text[5] = 'm';
  time_text[8] = 0;
  std::snprintf(out, kStartStopTimeSize, "%s", time_text);
}

// ---- the system items ----

void OnScreenOffItem(uintptr_t, uint32_t, uint32_t) {
  // The value is brought into 1 to 30 before the settings are applied: 0 becomes 1 and 45 becomes
  // 30.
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
  // The test for 1 has to precede the cap at 12: a month of 0 or 101 restarts at 1, while 13 to
  // 100 stop at 12. The day below follows the same pattern with 100 and 31.
  if (c.Month < 1 || c.Month > 100) c.Month = 1;
  if (c.Month > 12) c.Month = 12;
  if (c.Day < 1 || c.Day >= 100) c.Day = 1;
  if (c.Day > 31) c.Day = 31;
  MenuState.MenuEditStep = 1;
}

// Hours and minutes stop at their limits instead of rolling over, so 24 becomes 23. The seconds
// are zeroed on each edit, so the edited time stands at a whole minute.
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
  // The clock is written before the date text is formed and the status zone redrawn, so that both
  // follow the new setting.
  ApplyClockSetting();
  FormatCurrentDateTime();
  RedrawStatusZone();
  PendingToneSequence = kToneClockSet;
}

void DrawNetworkAddressLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  // With DHCP on, the line shows a 0 in place of the address bytes. Otherwise each byte is padded
  // to three digits, 7 printing as 007, which keeps the line's width constant.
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

// Outside network analysis the item does nothing here.
void OnMainChannelItem(uintptr_t, uint32_t, uint32_t) {
  if (Shared(Setup.NetworkAnalysisMode) != 0) OpenNetworkChannelsMenu();
}

void OnLiveViewItem(uintptr_t, uint32_t, uint32_t) { ResetRunState(); }

// ---- the recording page ----

void OnStartChoiceItem(uintptr_t, uint32_t, uint32_t) {
  ClampConditionFields();
  if (LegacyScreenId == kRecordingPageScreen) {
    // OpenRecordingPage starts from a fresh menu position, so the level is read before the rebuild
    // and set again after it; without this the user would be thrown back to the page's starting
    // level.
    const uint8_t level = CurrentMenuLevel();
    OpenRecordingPage();
    SetMenuLevel(level);
    RefreshMenuPage();
  }
}

void OnStorageFileItem(uintptr_t item, uint32_t index, uint32_t index4) {
  // The run-key setting copies the file switch, so this item leaves the setup at either file
  // saving or no saving, never at memory saving.
  Shared(Setup.SaveToFileOn) = Shared(Setup.SaveToFileOn) ? 0 : 1;
  Setup.SaveOnRunKey = Shared(Setup.SaveToFileOn);
  OnStorageItem(item, index, index4);
}

void OnStorageItem(uintptr_t item, uint32_t index, uint32_t index4) {
  StoreRadioValue(item, index, index4);
  // The blocks or the record file's name follow the storage.
  if (LegacyScreenId == kRecordingPageScreen) {
    const uint8_t level = CurrentMenuLevel();
    // Without the flag LoadRecordingValues would derive the choice from the setup again. With
    // SaveOnRunKey at 0, a radio just set to memory would fall back to none. It is cleared right
    // after the rebuild so that later openings follow the setup.
    KeepStorageChoice = true;
    OpenRecordingPage();
    KeepStorageChoice = false;
    SetMenuLevel(level);
    RefreshMenuPage();
  }
}

void OnResetBlocksItem(uintptr_t, uint32_t, uint32_t) { ResetBlocksIfIdle(); }

// Writes a single byte, so the item's Variable must point to a uint8_t. A null item or a null
// Variable leaves everything unchanged.
void StoreRadioValue(uintptr_t item, uint32_t, uint32_t) {
  const MenuItem* i = ItemOf(item);
  if (i && i->Variable) *static_cast<uint8_t*>(i->Variable) = i->Parameter;
}

// After the unit is switched, the limit goes through the same clamp as an edited value, which also
// stores it in the setup.
void OnMaximumDepthItem(uintptr_t item, uint32_t index, uint32_t index4) {
  Shared(Setup.FileLengthUnit) = Shared(Setup.FileLengthUnit) ? 0 : 1;
  OnSampleLimitItem(item, index, index4);
}

void OnSampleLimitItem(uintptr_t, uint32_t, uint32_t) {
  uint16_t& v = SystemMenus.SampleLimitValue;
  // The pre-trigger value is the lower bound. With 50, an edited 20 or a wrapped 65535 becomes 50,
  // and 1200 becomes 1000. The cap comes last, so it also wins over a lower bound above 1000.
  const uint16_t least = GetPreTriggerValue();
  if (v > kSampleLimitWrap || v < least) v = least;  // a step below 0 wraps past 10000
  if (v > kSampleLimitMax) v = kSampleLimitMax;
  Setup.FileLength = v;
  MenuState.LegacyEditFlag = 1;
}

void OnPreTriggerCountItem(uintptr_t, uint32_t, uint32_t) {
  uint32_t v = Setup.FilePreTrigger;
  // The count is unsigned: a step below 0 becomes a huge number and is taken back to 0, whereas
  // 101 to 200 stop at 100. Swapping the two tests would turn the wrapped value into 100.
  if (v > kPreTriggerCountWrap) v = 0;
  if (v > kPreTriggerCountMax) v = kPreTriggerCountMax;
  Setup.FilePreTrigger = v;
  MenuState.LegacyEditFlag = 1;
}

void OnMathFileNameItem(uintptr_t, uint32_t, uint32_t) {
  // The hook is installed only when the entry really opened, so a refused entry leaves CloseHook
  // as it was.
  if (OpenTextEntryForItem()) TextEntry.CloseHook = SaveMathFileOnClose;
}

// ---- the recording page ----
namespace {
// MenuState.Position keeps a pointer to these positions after the opening function returns, hence
// their static storage.
MenuPosition RecordingPosition = {};
MenuPosition ExtraChannelsPosition = {};
// MenuSlotTable points straight into this array, so it has to live as long as the page; opening
// the page again overwrites the keys in place.
MenuItem ExtraChannelKeys[kExtraChannelKeys] = {};
constexpr uint8_t kExtraKeysPerLevel = 6;  // beside "Retour"
constexpr uint8_t kRearmChangeSetup = 2;

// A level of the page: its title and its keys from slot 0 on.
void PlaceLevel(uint8_t level, const LangText* title, std::initializer_list<MenuRecordId> ids) {
  MenuLevelTitles[level] = title;
  uint8_t slot = 0;
  // Slots follow the list order, and slots beyond its end are not touched. The tree therefore has
  // to be cleared before the levels are placed.
  for (const MenuRecordId id : ids) MenuSlotTable[MenuSlotIndex(level, slot++)] = MenuRecord(id);
}

// The working values of the page from the setup.
void LoadRecordingValues() {
  // A SaveOnRunKey of 0 means no storage even if the file switch is set; the switch only decides
  // between file and memory.
  if (!KeepStorageChoice)
    SystemMenus.StorageChoice = Setup.SaveOnRunKey == 0      ? kStorageNone
                                : Shared(Setup.SaveToFileOn) ? kStorageFile
                                                             : kStorageMemory;
  // Reloaded on every full build, even when the storage choice is kept.
  SystemMenus.SampleLimitValue = static_cast<uint16_t>(Setup.FileLength);
}
}  // namespace

void OpenRecordingPage() {
  // Nothing changes in network analysis mode 1 or with a memory mode set: the current menu stays
  // as it is.
  if (Shared(Setup.NetworkAnalysisMode) == 1 || Setup.MemoryMode != 0) return;
  OpenMenuScreen();
  ClearMenuTree();
  RecordingPosition = FreshMenuPosition();
  MenuState.Position = &RecordingPosition;
  LegacyScreenId = kRecordingPageScreen;
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenMainMenu(); };
  if (Shared(Setup.NetworkModeRequest) == 1) {
    // FFT mode: the page's title alone.
    MenuState.MenuLevelCount = 1;
    MenuLevelTitles[0] = &TxtMenuRecording;
    RefreshMenuPage();
    RedrawMenu();
    return;
  }
  LoadRecordingValues();
  MenuState.MenuLevelCount = kRecordLevelCount;
  PlaceLevel(kRecordLevelStart, &TxtMenuStartLabel, {kMiRecordStart, kMiRecordStartLine});
  PlaceLevel(kRecordLevelStop, &TxtMenuStop, {kMiRecordStopLine});
  PlaceLevel(kRecordLevelTrigger, &TxtMenuTriggerSource,
             {kMiRecordTriggerDirect, kMiRecordTriggerSource, kMiRecordTriggerManual, kMiRecordPreTrigger,
              kMiRecordTriggerInhibit, kMiRecordTriggerLine});
  // The setup key is placed only when rearming changes the setup; it takes slot 1 and moves the
  // three keys behind it down by one.
  if (Shared(Setup.RearmMode) == kRearmChangeSetup)
    PlaceLevel(kRecordLevelAfterEnd, &TxtMenuAfterPlotEnd,
               {kMiRecordAfterEnd, kMiRecordAfterEndSetup, kMiRecordRestart, kMiRecordSaveFile, kMiRecordPlotAfter});
  else
    PlaceLevel(kRecordLevelAfterEnd, &TxtMenuAfterPlotEnd,
               {kMiRecordAfterEnd, kMiRecordRestart, kMiRecordSaveFile, kMiRecordPlotAfter});
  PlaceLevel(kRecordLevelStorage, &TxtMenuStorage,
             {kMiRecordNoSaving, kMiRecordMemory, kMiRecordFile, kMiRecordStorageLine});
  // The value and unit keys would have no effect on an external clock, so only the clock source
  // and the text line are placed.
  if (Shared(Setup.MemorySpeedExt) != 1)
    PlaceLevel(kRecordLevelPeriod, &TxtMenuSamplePeriod,
               {kMiRecordClockSource, kMiRecordPeriodValue, kMiRecordPeriodUnit, kMiRecordPeriodLine});
  else
    PlaceLevel(kRecordLevelPeriod, &TxtMenuSamplePeriod, {kMiRecordClockSource, kMiRecordPeriodLine});
  // Follows the working choice, not the setup, so the level matches a storage radio that was just
  // pressed.
  if (SystemMenus.StorageChoice == kStorageFile)
    PlaceLevel(kRecordLevelBlocksOrFile, &TxtMenuModeFile, {kMiRecordFileName, kMiRecordFolder, kMiRecordRealTimeLine});
  else
    PlaceLevel(kRecordLevelBlocksOrFile, &TxtMenuBlocks, {kMiRecordBlocks, kMiRecordResetBlocks, kMiRecordBlocksLine});
  PlaceLevel(kRecordLevelExtra, &TxtMenuExtraChannels, {kMiRecordExtraChannelsOn, kMiRecordExtraChannelsPage});
  // Installed before the page is painted; the FFT branch returns earlier and does not set it, and
  // the extra-channels page removes it.
  MenuAfterPaintHook = DrawAcquisitionInfo;
  RefreshMenuPage();
  RedrawMenu();
}

// LegacyScreenId is not changed here, and leaving the page builds the recording page from scratch
// through the return callback.
void OpenExtraChannelsPage() {
  ClearMenuTree();
  ExtraChannelsPosition = FreshMenuPosition();
  MenuState.Position = &ExtraChannelsPosition;
  MenuAfterPaintHook = nullptr;
  // "Retour" in slot 0 of every level, the channel keys in slots 1..6.
  const uint8_t levels = static_cast<uint8_t>((kExtraChannelKeys + kExtraKeysPerLevel - 1) / kExtraKeysPerLevel);
  // The level count is rounded up so that a partly filled last level is included: 14 keys would
  // give (14 + 5) / 6 = 3.
  MenuState.MenuLevelCount = levels;
  for (uint8_t level = 0; level < levels; ++level) {
    MenuSlotTable[MenuSlotIndex(level, 0)] = MenuRecord(kMiReturn);
    MenuLevelTitles[level] = &TxtMenuExtraChannels;
  }
  for (uint8_t k = 0; k < kExtraChannelKeys; ++k) {
    const uint8_t level = k / kExtraKeysPerLevel, slot = static_cast<uint8_t>(1 + k % kExtraKeysPerLevel);
    // The key shows channel parameter + slot - 2: channel k.
    ExtraChannelKeys[k] = *MenuRecord(kMiRecordExtraChannel);
    // Each key is a copy of the shared record because the parameter differs between levels. Key 0
    // in slot 1 gets 1, and key 7 in slot 2 of level 1 gets 7; adding the slot and taking off 2
    // gives 0 and 7 again.
    ExtraChannelKeys[k].Parameter = static_cast<uint8_t>(k - slot + 2);
    MenuSlotTable[MenuSlotIndex(level, slot)] = &ExtraChannelKeys[k];
  }
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenRecordingPage(); };
  RefreshMenuPage();
  RedrawMenu();
}

void DrawStartLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  char pre[16];
  // The number is padded on the right to two places, so 5 prints as "5 %" and 50 as "50%".
  std::snprintf(pre, sizeof pre, "%-2d%%", Setup.PreTriggerSetting);
  std::snprintf(SystemMenus.StartLine, kSystemMenuLineSize, "%s%s %s %s", GetLangText(TxtMenuStartLabel),
                GetLangTextItem(TxtMenuStartChoices, SharedIndexBelow(Setup.StartCondition.Mode, 4)),
                GetLangText(TxtMenuPreTriggerLong), pre);
}

void DrawStopLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  std::snprintf(SystemMenus.StopLine, kSystemMenuLineSize, "%s %s", GetLangText(TxtMenuStop),
                GetLangTextItem(TxtMenuStartChoices, SharedIndexBelow(Setup.StopCondition.Mode, 4)));
}

void DrawTriggerLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  static constexpr const LangText* kModes[] = {&TxtMenuDirect, &TxtMenuTriggerSource, &TxtMenuManual};
  // An unknown trigger mode is shown as direct, which keeps the index inside kModes.
  const uint8_t mode = Setup.MemoryTriggerMode < 3 ? Setup.MemoryTriggerMode : 0;
  std::snprintf(SystemMenus.TriggerLine, kSystemMenuLineSize, "%s %s %s %-2d%%", GetLangText(TxtMenuTriggerSource),
                GetLangText(*kModes[mode]), GetLangText(TxtMenuPreTriggerShort), Setup.PreTriggerSetting);
}

void OnExtraChannelsPageItem(uintptr_t, uint32_t, uint32_t) { OpenExtraChannelsPage(); }

// Switches one channel in or out of the ring selection. The channel is worked out from the key's
// parameter and the selected slot, the reverse of what OpenExtraChannelsPage stored, so both
// formulas must change together.
void OnExtraChannelKeyItem(uintptr_t item, uint32_t, uint32_t) {
  const MenuItem* key = ItemOf(item);
  const uint8_t slot = SelectedMenuSlot();
  if (key == nullptr || slot == kMenuNone) return;
  const int channel = key->Parameter + slot - 2;
  // A key that stands for no input channel is ignored, before the number is narrowed to a byte.
  if (channel < 0 || channel >= kInputChannelCount) return;
  ChannelSelection& set = Setup.RingChannels;
  const uint8_t c = static_cast<uint8_t>(channel);
  if (ChannelSetTest(set.Set, c))
    ChannelSetRemove(set.Set, c);
  else
    ChannelSetAdd(set.Set, c);
  RedrawMenu();
}

void DrawStorageLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  const char* value = GetLangText(TxtMenuWithoutWith);
  if (SystemMenus.StorageChoice == kStorageMemory) value = GetLangText(TxtMenuMemoryItem);
  if (SystemMenus.StorageChoice == kStorageFile) {
    // A file choice is shown as impossible when either the file check returns non-zero or the
    // block limit is reached; the choice itself is not altered.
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
  // The setting is a power of two: 3 shows 8 blocks. The cap at 8 limits the shift to 256, which
  // fits the small buffer.
  const uint8_t exponent = std::min<uint8_t>(Shared(Setup.MemoryBlockMode), 8);
  std::snprintf(count, sizeof count, "%d", 1 << exponent);
  Line(SystemMenus.BlocksLine, TxtMenuBlocks, count);
}

void DrawRealTimeLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  const char* value = GetLangTextItem(TxtMenuNoYes, Shared(Setup.SaveToFileOn) ? 1 : 0);
  // Reads the setup's file switch, not the storage radio, and asks for the file check only when
  // that switch is on.
  if (Shared(Setup.SaveToFileOn) && CheckFileRecordAllowed() != 0) value = GetLangText(TxtMenuImpossibleSpaced);
  Line(SystemMenus.RealTimeLine, TxtMenuRealTimeSaving, value);
}
