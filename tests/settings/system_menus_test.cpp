// The legacy main menu, the system and recording page items through the
// legacy menu engine, the clock setting, the trigger source check and the
// texts of the recording page and the print-outs.
#include "settings/system_menus.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/bitmap_sizes.h"
#include "acquisition/buzzer.h"
#include "acquisition/channel_scales.h"
#include "acquisition/clock_chip.h"
#include "acquisition/clock_time.h"
#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "legacy_menu_fixture.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "remote/network_config.h"
#include "settings/legacy_menu.h"
#include "support/clock_at.h"
#include "ui/shell/app_shell.h"

namespace {

class LegacySystemMenus : public qar_test::LegacyMenuFixture {
 protected:
  void SetUp() override {
    LegacyMenuFixture::SetUp();
    ResetSystemMenusState();
    PendingToneSequence = 0;
  }
  void TearDown() override {
    ResetSystemMenusState();
    PendingToneSequence = 0;
    Prefs.Language = 0;
    LegacyMenuFixture::TearDown();
  }
  // The record in slot 0 of level 0, selected, stepped once up (+1) or down.
  static void Step(MenuRecordId id, int sign) {
    PlaceMenuItem(0, MenuRecord(id));
    SelectMenuSlot(0);
    MenuState.EditCallbackPending = 0;
    if (sign > 0)
      IncrementMenuValue();
    else
      DecrementMenuValue();
  }
  // The record behind soft key 0, pressed.
  static void Press(MenuRecordId id) {
    PlaceMenuItem(0, MenuRecord(id));
    SelectMenuSlot(kMenuNone);
    MenuState.MenuKeyMap[0] = 0;
    MenuKeyDispatch(0, 0);
  }
};

// The main menu runs when a text print ends; its screen id alternates.
TEST_F(LegacySystemMenus, TheMainMenuAlternatesBetweenTheMainScreenAndTheMenu) {
  LegacyInputMode = kInputMenu;
  OpenMainMenu();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenMain);
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  const MenuRecordId expected[] = {kMiMainMode,     kMiMainConfiguration, kMiMainChannel,     kMiMainValidChannels,
                                   kMiMainLiveView, kMiMainTrigger,       kMiMainMemoryOutput};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(MenuSlotTable[MenuSlotIndex(0, slot)], MenuRecord(expected[slot]));
  EXPECT_EQ(MenuSlotTable[MenuSlotIndex(0, 7)], nullptr);
  EXPECT_STREQ(GetLangText(*MenuSlotTable[MenuSlotIndex(0, 3)]->Label), "Validation voies\net fonctions");
  OpenMainMenu();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenMainMenu);
  OpenMainMenu();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenMain);
  // "Voie" opens the network channel menu in network-analysis mode only.
  Press(kMiMainChannel);
  EXPECT_NE(LegacyScreenId, kLegacyScreenNetworkChannels);
  ::Setup.NetworkAnalysisMode = 1;
  Press(kMiMainChannel);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenNetworkChannels);
  EXPECT_EQ(MenuLevelTitles[0], &TxtMenuNetworkChannels);
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(LegacySystemMenus, TheSamplingPeriodText) {
  struct Case {
    uint8_t value, unit, external, language;
    const char* text;
  };
  const Case cases[] = {
      {3, 1, 0, 0, "10ms"},     {0, 0, 0, 0, "1\xB5s"},          {12, 5, 0, 1, "10000 d"},
      {6, 3, 0, 0, "100 min"},  {3, 1, 1, 0, " externe (VL16)"}, {3, 1, 1, 1, " external (VL16)"},
      {200, 9, 0, 0, "1\xB5s"},  // choices out of their lists: the first ones
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SystemMenus.PeriodValueChoice = c.value;
    SystemMenus.PeriodUnitChoice = c.unit;
    ::Setup.MemorySpeedExt = c.external;
    Prefs.Language = c.language;
    char out[kPaperSpeedTextSize];
    FormatPaperSpeedText(out);
    EXPECT_STREQ(out, c.text);
  }
  ::Setup.MemorySpeedExt = 0;
}

TEST_F(LegacySystemMenus, StartAndStopTimesInBothForms) {
  ::Setup.DateFormat = 0;  // day first
  const uint8_t time[6] = {45, 30, 12, 24, 12, 31};
  char out[kStartStopTimeSize];
  FormatStartStopTime(out, 0, time);
  EXPECT_STREQ(out, "12h30m45");
  FormatStartStopTime(out, 1, time);
  EXPECT_STREQ(out, "12:30:45 24/12/2031");
  const uint8_t early[6] = {5, 4, 3, 2, 1, 26};
  FormatStartStopTime(out, 0, early);
  EXPECT_STREQ(out, "03h04m05");
}

TEST_F(LegacySystemMenus, TheTriggerSourceCheckFindsThresholdsOutsideTheRange) {
  ChannelMinTable[0] = 0.0f;
  ChannelMaxTable[0] = 10.0f;
  TriggerCondition c{};
  c.Kind = 0;
  c.Channel = 0;
  c.ThresholdSlot = 0;
  // One channel: its thresholds are computed again first.
  ::Setup.ChannelThresholds[0][0] = 5.0f;
  ThresholdRawTable[0][0] = kNoUsableThreshold;
  EXPECT_EQ(BuildTriggerSourceList(c), 0);
  EXPECT_NE(ThresholdRawTable[0][0], kNoUsableThreshold);
  ::Setup.ChannelThresholds[0][0] = 12.0f;
  EXPECT_EQ(BuildTriggerSourceList(c), 1);
  // Logic inputs and pulse patterns test no threshold.
  c.Source = 1;
  EXPECT_EQ(BuildTriggerSourceList(c), 0);
  c.Source = 0;
  c.Kind = 2;
  EXPECT_EQ(BuildTriggerSourceList(c), 0);
  // Several channels: any tested threshold without a raw value.
  c.Kind = 1;
  ThresholdRawTable[3][1] = kNoUsableThreshold;
  ThresholdRawTable[4][0] = 1000;
  ChannelSetAdd(c.SlotChannels[0].Set, 4);
  EXPECT_EQ(BuildTriggerSourceList(c), 0);
  ChannelSetAdd(c.SlotChannels[0].Set, 3);  // its S1 is usable, S2 is not tested
  ThresholdRawTable[3][0] = 2000;
  EXPECT_EQ(BuildTriggerSourceList(c), 0);
  ChannelSetAdd(c.SlotChannels[1].Set, 3);
  EXPECT_EQ(BuildTriggerSourceList(c), 1);
  // A channel outside the tables tests nothing.
  c.Kind = 0;
  c.Channel = 250;
  EXPECT_EQ(BuildTriggerSourceList(c), 0);
}

TEST_F(LegacySystemMenus, TheTriggerIconMovesTheTextCursor) {
  MenuBitmap* icon = MenuBitmapFor(214);
  const MenuBitmap saved = *icon;
  icon->Width = 24;  // its size as read from the picture
  icon->Height = 24;
  LegacyText.right_limit = 1024;
  LegacyText.cursor_x = 100;
  PlaceTriggerBitmap(0);
  EXPECT_EQ(LegacyText.cursor_x, 100);
  PlaceTriggerBitmap(1);
  EXPECT_EQ(LegacyText.cursor_x, 124);
  *icon = saved;
}

// The clock items keep their values in range after each step.
TEST_F(LegacySystemMenus, TheClockItemsKeepTheirRanges) {
  EditedClock& clock = SystemMenus.Clock;
  struct Case {
    const char* name;
    MenuRecordId id;
    int start, sign, result;
  };
  const Case cases[] = {
      {"month above 12", kMiClockMonth, 12, +1, 12},
      {"month below 1", kMiClockMonth, 1, -1, 1},
      {"day below 1", kMiClockDay, 1, -1, 1},
      {"day above 31", kMiClockDay, 31, +1, 31},
      {"year above 2055", kMiClockYear, 2055, +1, 2055},
      {"year below 2015", kMiClockYear, 2015, -1, 2015},
      {"year inside", kMiClockYear, 2030, +1, 2031},
      {"hour below 0", kMiClockHour, 0, -1, 0},
      {"hour above 23", kMiClockHour, 23, +1, 23},
      {"minute above 59", kMiClockMinute, 59, +1, 59},
      {"minute inside", kMiClockMinute, 10, -1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetSystemMenusState();
    MenuState.MenuEditStep = 5;
    auto shown_value = [&]() -> int {
      switch (c.id) {
        case kMiClockMonth: return clock.Month;
        case kMiClockDay: return clock.Day;
        case kMiClockYear: return clock.Year;
        case kMiClockHour: return clock.Hour;
        default: return clock.Minute;
      }
    };
    switch (c.id) {
      case kMiClockMonth: clock.Month = static_cast<int8_t>(c.start); break;
      case kMiClockDay: clock.Day = static_cast<int8_t>(c.start); break;
      case kMiClockYear: clock.Year = static_cast<int16_t>(c.start); break;
      case kMiClockHour: clock.Hour = static_cast<int8_t>(c.start); break;
      default: clock.Minute = static_cast<int8_t>(c.start); break;
    }
    MenuState.MenuEditStep = 1;
    Step(c.id, c.sign);
    EXPECT_EQ(shown_value(), c.result);
    EXPECT_EQ(MenuState.MenuEditStep, 1);
  }
  // A time edit also starts the seconds again.
  clock.Second = 33;
  Step(kMiClockHour, +1);
  EXPECT_EQ(clock.Second, 0);
  EXPECT_EQ(clock.AfterSecond, 10);
}

TEST_F(LegacySystemMenus, TheScreenOffDelayStaysBetweenOneAndThirtyMinutes) {
  const uint8_t saved = Prefs.BacklightOffMinutes;
  Prefs.BacklightOffMinutes = 30;
  Step(kMiScreenOffMinutes, +1);
  EXPECT_EQ(Prefs.BacklightOffMinutes, 30);
  EXPECT_EQ(MenuState.LegacyEditFlag, 1);
  Prefs.BacklightOffMinutes = 1;
  Step(kMiScreenOffMinutes, -1);
  EXPECT_EQ(Prefs.BacklightOffMinutes, 1);
  Prefs.BacklightOffMinutes = 7;
  Step(kMiScreenOffMinutes, +1);
  EXPECT_EQ(Prefs.BacklightOffMinutes, 8);
  Prefs.BacklightOffMinutes = saved;
}

TEST_F(LegacySystemMenus, TheRecordingPageNumbersKeepTheirRanges) {
  // The sample limit: a step of one unit, then between the pre-trigger value
  // and 1000 (thousands).
  ::Setup.FileLengthMode = 0;
  ::Setup.FilePreTrigger = 20;
  struct Case {
    uint16_t start;
    uint16_t result;
  };
  for (const Case& c : {Case{5000, 1000}, Case{10, 20}, Case{65535, 20}, Case{300, 301}}) {
    SCOPED_TRACE(c.start);
    SystemMenus.SampleLimitValue = c.start;
    MenuState.LegacyEditFlag = 0;
    Step(kMiRecordSampleLimit, +1);
    EXPECT_EQ(SystemMenus.SampleLimitValue, c.result);
    EXPECT_EQ(::Setup.FileLength, c.result);
    EXPECT_EQ(MenuState.LegacyEditFlag, 1);
  }
  ::Setup.FileLengthMode = 1;  // millions: at least 1
  SystemMenus.SampleLimitValue = 0;
  Step(kMiRecordSampleLimit, -1);
  EXPECT_EQ(SystemMenus.SampleLimitValue, 1);

  // "Maximum" toggles the maximum depth, then bounds the limit as well.
  ::Setup.FileLengthUnit = 0;
  SystemMenus.SampleLimitValue = 4000;
  Press(kMiRecordMaximum);
  EXPECT_EQ(::Setup.FileLengthUnit, 1);
  EXPECT_EQ(SystemMenus.SampleLimitValue, 1000);

  // The samples-per-channel number: 0..100, a wrap past 200 becomes 0.
  for (const Case& c : {Case{100, 100}, Case{250, 0}, Case{0, 0}, Case{41, 42}}) {
    SCOPED_TRACE(c.start);
    ::Setup.FilePreTrigger = c.start;
    Step(kMiRecordPreTriggerCount, c.start == 0 ? -1 : +1);
    EXPECT_EQ(::Setup.FilePreTrigger, c.result);
  }
  ::Setup.FileLengthMode = 1;
  ::Setup.FilePreTrigger = 0;
}

TEST_F(LegacySystemMenus, RecordingPageKeys) {
  // The trigger radios store their value.
  ::Setup.MemoryTriggerMode = 0;
  for (MenuRecordId id : {kMiRecordTriggerManual, kMiRecordTriggerSource, kMiRecordTriggerDirect}) {
    const MenuItem* item = MenuRecord(id);
    item->Handler(reinterpret_cast<uintptr_t>(item), 0, 0);
    EXPECT_EQ(::Setup.MemoryTriggerMode, item->Parameter);
  }
  // "FICHIER" toggles file saving and the run key's saving follows it.
  ::Setup.SaveToFileOn = 0;
  ::Setup.SaveOnRunKey = 0;
  const MenuItem* file = MenuRecord(kMiRecordFile);
  file->Handler(reinterpret_cast<uintptr_t>(file), 0, 0);
  EXPECT_EQ(::Setup.SaveToFileOn, 1);
  EXPECT_EQ(::Setup.SaveOnRunKey, 1);
  file->Handler(reinterpret_cast<uintptr_t>(file), 0, 0);
  EXPECT_EQ(::Setup.SaveToFileOn, 0);
  EXPECT_EQ(::Setup.SaveOnRunKey, 0);
  // The key click choice sounds the key click.
  Press(kMiKeyClick);
  EXPECT_EQ(PendingToneSequence, kToneKeyClick);
  // "Version" goes to the version screen.
  Press(kMiVersion);
  EXPECT_EQ(LegacyInputMode, kInputMainScreen);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenBuilding);
  // "RAZ" "blocs" during an acquisition: the stop-first window, nothing reset.
  Prefs.RecorderState = 2;
  ErrorText[0] = u'\0';
  Press(kMiRecordResetBlocks);
  EXPECT_EQ(std::u16string(ErrorText), u"Arrêter le tracé ou l'acquisition");
  Prefs.RecorderState = 0;
}

TEST_F(LegacySystemMenus, TheStartChoiceShowsTheRecordingPageAgain) {
  ::Setup.MemoryMode = 0;  // the page of the chart recording
  ::Setup.StartCondition.Mode = 3;
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenChannelList;
  const uint32_t paints = MenuState.PaintCount;
  Step(kMiRecordStart, +1);  // wraps to the first choice
  EXPECT_EQ(::Setup.StartCondition.Mode, 0);
  EXPECT_GT(MenuState.PaintCount, paints + 1) << "the page is painted again by its handler";
}

TEST_F(LegacySystemMenus, TheCustomLinesOfThePages) {
  MenuLevelTitles[0] = &TxtMenuStorage;
  PlaceMenuRecords(
      {kMiNetworkAddressLine, kMiRecordStorageLine, kMiRecordPeriodLine, kMiRecordBlocksLine, kMiPageChangeHint});
  const uint8_t saved_dhcp = DhcpEnabled;
  DhcpEnabled = 0;
  const uint8_t address[4] = {192, 168, 1, 10};
  std::memcpy(NetworkAddressBytes, address, 4);
  SystemMenus.StorageChoice = kStorageMemory;
  SystemMenus.PeriodValueChoice = 3;
  SystemMenus.PeriodUnitChoice = 1;
  ::Setup.MemoryBlockMode = 3;
  PaintMenu();
  EXPECT_STREQ(SystemMenus.NetworkLine, "192.168.001.010");
  EXPECT_STREQ(SystemMenus.StorageLine, "Sauvegarde Mémoire ");
  EXPECT_STREQ(SystemMenus.PeriodLine, "Période acquisition 10ms");
  EXPECT_STREQ(SystemMenus.BlocksLine, "Bloc(s) 8");
  EXPECT_STREQ(SystemMenus.PageHintLine, "Appuyer sur <CONFIG> pour Changement de page");
  DhcpEnabled = 1;
  SystemMenus.StorageChoice = kStorageNone;
  Prefs.Language = 1;
  PaintMenu();
  EXPECT_STREQ(SystemMenus.NetworkLine, "DHCP 0");
  EXPECT_STREQ(SystemMenus.StorageLine, "Saving Without");
  DhcpEnabled = saved_dhcp;
  ::Setup.MemoryBlockMode = 0;
}

// The remote date and time commands and the clock "Valider" set the clock
// chip; the host's own clock stays as it is.
TEST_F(LegacySystemMenus, TheClockSettingWritesTheChipAndNotTheHostClock) {
  std::string err;
  ASSERT_TRUE(plat::hw::ConfigureFromText("", {}, &err)) << err;
  plat::hw::SetPowerOffHandler([] {});
  plat::ResetInstrumentClock();
  InitRtcBus();
  const auto host_before = std::chrono::system_clock::now();
  CurrentClockTime = qar_test::ClockAt(2031, 11, 24, 23, 59, 30);
  Press(kMiClockValidate);
  EXPECT_EQ(PendingToneSequence, 9);
  EXPECT_STREQ(TimeText, "23:59:30");

  uint8_t first = 0x00, regs[7] = {};
  ASSERT_EQ(RtcWrite(&first, 1, true), 1);
  ASSERT_EQ(RtcRead(regs, 7), 1);
  const uint8_t expected[7] = {0x30, 0x59, 0x23, 0x00, 0x24, 0x12, 0x31};
  for (int r = 0; r < 7; ++r) {
    if (r == 3) continue;  // the day of the week
    EXPECT_EQ(regs[r], expected[r]) << "register " << r;
  }
  EXPECT_EQ(plat::GetUtcTime().year, 2031);
  const auto host_after = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::duration_cast<std::chrono::hours>(host_after - host_before).count(), 1);

  plat::ResetInstrumentClock();
  plat::hw::SetPowerOffHandler(nullptr);
  EXPECT_TRUE(plat::hw::ConfigureFromText("", {}));
  CurrentClockTime = ClockTime{};
}

}  // namespace
