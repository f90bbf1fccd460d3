// ::Setup defaults, rules and checks: the factory image, the repair of arbitrary
// images and the single-field checks.
#include "core/setup_rules.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/channel_set.h"
#include "platform/os/files.h"
#include "setup_fixture.h"

namespace {

using qar_test::SetupFixture;

std::string Text(const char* field, size_t n) { return std::string(field, strnlen(field, n)); }
// A fixed-width name: the characters up to the first NUL or the trailing blanks.
std::string Name(const char* field, size_t n) {
  std::string s = Text(field, n);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::vector<uint8_t> Image() {
  const auto* p = reinterpret_cast<const uint8_t*>(&::Setup);
  return std::vector<uint8_t>(p, p + sizeof ::Setup);
}
// The offset of the first byte that differs, or -1.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

std::vector<uint8_t> PrefsImage() {
  const auto* p = reinterpret_cast<const uint8_t*>(&Prefs);
  return std::vector<uint8_t>(p, p + sizeof Prefs);
}

// ---------------------------------------------------------------- the factory image

class SetupDefaults : public SetupFixture {};

TEST_F(SetupDefaults, FactoryImageHoldsTheDocumentedValues) {
  InitSetupDefaults();
  EXPECT_EQ(::Setup.SetupVersion, 50);
  EXPECT_EQ(::Setup.EditionLetter, 'E');
  EXPECT_EQ(Text(::Setup.InstrumentIdText, 15), "QAR810_00123");
  EXPECT_EQ(::Setup.SavedModuleCount, 3);
  EXPECT_EQ(::Setup.MemoryMode, 1);
  EXPECT_EQ(::Setup.FileRecording, 1);
  EXPECT_EQ(::Setup.MemoryBlockMode, 0);  // filled 6, forced 0 by the check
  EXPECT_EQ(::Setup.PreTriggerSetting, 10);
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 25u);
  EXPECT_EQ(::Setup.MemorySamplingIndex, 19);
  EXPECT_EQ(::Setup.TextSpeedIndex, 28);
  EXPECT_EQ(::Setup.PeriodIndex4E88, 17u);
  EXPECT_EQ(::Setup.ChannelRange[0], 9);
  EXPECT_EQ(::Setup.ChannelRange[203], 9);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 4);
  EXPECT_EQ(::Setup.XyChannelY, 1);
  EXPECT_EQ(::Setup.GraticuleMode, 2);
  EXPECT_EQ(::Setup.StartCondition.Mode, 3);
  EXPECT_EQ(::Setup.StopCondition.Mode, 0);
  EXPECT_EQ(::Setup.StopCondition.LengthCount, 1);
  EXPECT_EQ(::Setup.FileLengthUnit, 1);
  EXPECT_EQ(::Setup.FileLengthMode, 1);
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 160);
  EXPECT_EQ(::Setup.LogicTraceHeight, 50);
  EXPECT_EQ(::Setup.BaseSpeed, 13u);
  EXPECT_EQ(::Setup.PaperSpeedIndex, 12u);
  EXPECT_EQ(::Setup.GridLayout.GridCount, 1);
  EXPECT_EQ(::Setup.GridLayout.ChannelGrid[100], 1);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 0);
  EXPECT_EQ(::Setup.NetworkNominalVoltage[0], 240.0f);
  EXPECT_EQ(::Setup.NetworkNominalCurrent[0], 100.0f);
  // The Modbus port shares its word with the first parameter colour.
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  EXPECT_EQ(::Setup.EpaParamColours[0], 502u);
  EXPECT_EQ(::Setup.EpaParamMax[60], 10000.0f);
}

TEST_F(SetupDefaults, FactoryChannelsNamesAndColours) {
  InitSetupDefaults();
  EXPECT_EQ(Name(::Setup.ChannelNames[0], 27), "Voie A1");
  EXPECT_EQ(Name(::Setup.ChannelNames[39], 27), "Voie B20");
  EXPECT_EQ(Name(::Setup.ChannelNames[199], 27), "Voie J20");
  EXPECT_EQ(Name(::Setup.ChannelNames[203], 27), "Voie K4");
  EXPECT_EQ(Name(::Setup.ChannelNames[204], 27), "Funct A1");
  EXPECT_EQ(Name(::Setup.ChannelNames[243], 27), "Funct J4");
  EXPECT_EQ(Name(::Setup.ChannelUserUnits[10], 7), "A");
  EXPECT_EQ(::Setup.ChannelUserUnits[10][1], ' ');
  EXPECT_EQ(Name(::Setup.LogicChannelNames[0], 20), "Vlog  1");
  EXPECT_EQ(Name(::Setup.LogicChannelNames[9], 20), "Vlog 10");
  EXPECT_EQ(Name(::Setup.LogicChannelNames[15], 20), "Vlog 16");
  const uint8_t special[4] = {4, 6, 6, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(::Setup.ChannelType[200 + i], special[i]);
    EXPECT_EQ(::Setup.ChannelScreenPosition[200 + i], -100);
  }
  EXPECT_EQ(::Setup.ChannelType[5], 0);
  EXPECT_EQ(::Setup.ChannelDisplaySpan[243], 10.0f);
  EXPECT_EQ(::Setup.ChannelThresholds[7][0], 0.5f);
  EXPECT_EQ(::Setup.ChannelThresholds[7][1], -0.5f);
  EXPECT_EQ(::Setup.ChannelCoeffA[7], 1.0f);
  EXPECT_EQ(::Setup.ChannelCoeffD[7], 1.0f);
  EXPECT_EQ(::Setup.ChannelColour[17], PaletteCyan);
  EXPECT_EQ(::Setup.ChannelColour[8], ::Setup.ChannelColour[14]);
  EXPECT_EQ(::Setup.LogicColours[15], TracePalette[15]);
  EXPECT_EQ(::Setup.BackgroundColour, 0x000000u);
  EXPECT_EQ(::Setup.GridColour, 0xFFFFFFu);
  EXPECT_EQ(::Setup.CursorColour, 0xFFFF00u);     // green and blue at maximum
  EXPECT_EQ(::Setup.MarkerColour[0], 0x00FF00u);  // green
  EXPECT_EQ(::Setup.ChartColour4E7C, 0xFFAA00u);  // blue plus two thirds of green
  EXPECT_EQ(::Setup.ChartTitleTerminator, 0);
  EXPECT_EQ(::Setup.ChartTitle[0], ' ');
}

TEST_F(SetupDefaults, FactorySetsFoldersNamesGroupsAndConditions) {
  InitSetupDefaults();
  EXPECT_EQ(Text(::Setup.RecordFolder, 256), "\\FolderREC\\");
  EXPECT_EQ(Text(Prefs.FolderText57B, 512), "\\FolderREC\\");
  EXPECT_TRUE(plat::DirectoryExists("\\SD card\\FolderREC"));
  EXPECT_EQ(Text(::Setup.RecordFileStem, 13), "File_Record_");
  EXPECT_EQ(::Setup.RecordFileStemLength, 12);
  EXPECT_EQ(Text(::Setup.RingFileStem, 24), "____________");
  for (const ChannelGroup* g : {&::Setup.CustomGroup1, &::Setup.CustomGroup2}) {
    EXPECT_EQ(g->Slots[0], -1);
    EXPECT_EQ(g->Slots[23], -1);
    EXPECT_EQ(g->SlotFlags[23], 1);
    EXPECT_EQ(g->Diagrams[5], -1);
    EXPECT_EQ(g->TableRows[9], -1);
    EXPECT_EQ(g->GroupWord, 1u);
  }
  EXPECT_EQ(::Setup.CustomGroup1.GroupIndex, 0u);
  EXPECT_EQ(::Setup.CustomGroup2.GroupIndex, 1u);
  EXPECT_EQ(ChannelSetCountAll(::Setup.ValidChannels), 1);
  EXPECT_TRUE(ChannelSetTest(::Setup.ValidChannels, 0));
  EXPECT_EQ(std::memcmp(&::Setup.RingChannels, &::Setup.ValidChannels, 36), 0);
  EXPECT_EQ(std::memcmp(&::Setup.ChannelSelection4E9C, &::Setup.ValidChannels, 36), 0);
  EXPECT_TRUE(ChannelSetTest(::Setup.StartCondition.Trigger.SlotChannels[0], 0));
  EXPECT_TRUE(ChannelSetTest(::Setup.StopCondition.Trigger.SlotChannels[0], 1));
  EXPECT_TRUE(ChannelSetTest(::Setup.MemoryTriggerCondition.SlotChannels[0], 2));
  for (uint8_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ChannelSetCountAll(::Setup.AlarmConditions[i].SlotChannels[0]), 1);
    EXPECT_TRUE(ChannelSetTest(::Setup.AlarmConditions[i].SlotChannels[0], i));
    EXPECT_EQ(::Setup.AlarmConditions[i].LevelMode, 1);
  }
  EXPECT_EQ(::Setup.MeasurementSlots[4][0], 4);
  EXPECT_EQ(::Setup.MeasurementSlots[4][1], 4);
}

TEST_F(SetupDefaults, FactoryNamesFollowTheLanguageAndKeepIt) {
  Prefs.Language = 1;
  InitSetupDefaults();
  EXPECT_EQ(Prefs.Language, 1);
  EXPECT_EQ(Name(::Setup.ChannelNames[0], 27), "Channel A1");
  EXPECT_EQ(Name(::Setup.ChannelNames[201], 27), "Channel K2");
}

TEST_F(SetupDefaults, StoredLanguageAboveRangeUnderDefaultsAndUnderTheCheck) {
  Prefs.Language = 7;
  InitSetupDefaults();
  EXPECT_EQ(Prefs.Language, 1);
  Prefs.Language = 7;
  CheckSetup();
  EXPECT_EQ(Prefs.Language, 5);
}

// ---------------------------------------------------------------- whole-image checks

class SetupCheck : public SetupFixture {};

TEST_F(SetupCheck, AllZeroImageChecksIntoMinimaAndForcedFields) {
  CheckSetup();
  const plat::SystemTime today = Today();
  EXPECT_EQ(::Setup.SetupVersion, 50);
  EXPECT_EQ(::Setup.EditionLetter, 'E');
  EXPECT_EQ(Text(::Setup.InstrumentIdText, 15), "QAR810_00123");
  char version[128] = {};
  FormatFirmwareVersion(version);
  EXPECT_EQ(Text(::Setup.SavedVersionText, 32), std::string(version).substr(0, 31));
  for (const RunCondition* c : {&::Setup.StartCondition, &::Setup.StopCondition}) {
    EXPECT_EQ(c->Year, today.year - 2000);
    EXPECT_EQ(c->Month, today.month);
    EXPECT_EQ(c->Day, today.day);
  }
  EXPECT_EQ(::Setup.MemoryMode, 1);
  EXPECT_EQ(::Setup.FileRecording, 1);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 0);
  EXPECT_EQ(::Setup.NetworkSettings.DeltaFlag, 1);
  EXPECT_EQ(Prefs.KeyClickOn, 1);
  EXPECT_EQ(::Setup.ChannelRange[17], 0);
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 25u);
  EXPECT_EQ(::Setup.MemorySamplingIndex, 19);
  EXPECT_EQ(::Setup.TextSpeedIndex, 28);
  EXPECT_EQ(::Setup.PeriodIndex4E88, 17u);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 1);
  EXPECT_EQ(::Setup.ChannelGridIndex[243], 1);
  EXPECT_EQ(::Setup.PaperSpacingMm, 10);
  EXPECT_EQ(::Setup.StopCondition.LengthCount, 1);
  EXPECT_EQ(::Setup.StartCondition.ConditionSamplingIndex, 22);
  EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 2);
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 160);  // reset to the default, not clamped
  EXPECT_EQ(::Setup.GridLayout.GridCount, 1);
  EXPECT_EQ(::Setup.ChannelCoeffA[3], 0.0f);
  EXPECT_EQ(::Setup.LogicTraceHeight, 3);
  for (int ch = 200; ch < 204; ++ch) EXPECT_EQ(::Setup.ChannelType[ch], 4);
  EXPECT_EQ(Prefs.BacklightOffMinutes, 1);
  EXPECT_EQ(Text(::Setup.RecordFileStem, 13), "____________");
  EXPECT_EQ(Text(::Setup.RecordFolder, 256), "\\FolderREC\\");
}

// Whatever the image, a second check leaves setup and preferences byte-identical.
TEST_F(SetupCheck, CheckIsIdempotent) {
  InitSetupDefaults();
  auto image = Image();
  auto prefs = PrefsImage();
  CheckSetup();
  EXPECT_EQ(FirstDifference(Image(), image), -1);
  EXPECT_EQ(FirstDifference(PrefsImage(), prefs), -1);

  std::mt19937 rng(810);
  for (int round = 0; round < 6; ++round) {
    ModelFlag = round % 2;
    ModuleCount = static_cast<uint8_t>(round * 2);
    auto* raw = reinterpret_cast<uint8_t*>(&::Setup);
    for (size_t i = 0; i < sizeof ::Setup; ++i) raw[i] = static_cast<uint8_t>(rng());
    auto* praw = reinterpret_cast<uint8_t*>(&Prefs);
    for (size_t i = 0; i < sizeof Prefs; ++i) praw[i] = static_cast<uint8_t>(rng());
    CheckSetup();
    image = Image();
    prefs = PrefsImage();
    CheckSetup();
    EXPECT_EQ(FirstDifference(Image(), image), -1) << "round " << round;
    EXPECT_EQ(FirstDifference(PrefsImage(), prefs), -1) << "round " << round;
  }
}

// Whatever the image, every field a rule names ends inside the rule's
// limits, and the per-channel limits hold for every channel a record can
// carry, the function channels included.
TEST_F(SetupCheck, EveryRuledFieldEndsInsideItsLimits) {
  std::mt19937 rng(50);
  const auto in_rules = [](std::span<const ByteFieldRule> rules, const char* table) {
    for (const ByteFieldRule& r : rules) {
      if (r.min == r.max) continue;  // a channel-index rule (below)
      for (int i = 0; i < r.count; ++i)
        ASSERT_TRUE(r.field[i] >= r.min && r.field[i] <= r.max)
            << table << " field at +0x" << std::hex << (r.field - reinterpret_cast<uint8_t*>(&::Setup)) << std::dec
            << "[" << i << "] = " << int{r.field[i]};
    }
  };
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    auto* raw = reinterpret_cast<uint8_t*>(&::Setup);
    for (size_t i = 0; i < sizeof ::Setup; ++i) raw[i] = static_cast<uint8_t>(rng());
    ::Setup.SetupVersion = 50;
    CheckSetup();
    in_rules(MainByteRules(), "main");
    in_rules(ConditionByteRules(), "condition");
    in_rules(PrefsByteRules(), "preferences");
    for (const WordFieldRule& r : WordRules()) EXPECT_TRUE(*r.field >= r.min && *r.field <= r.max) << *r.field;
    EXPECT_LE(::Setup.DisplayTriggerChannel, 203);
    EXPECT_LE(::Setup.XyChannelX, 243);
    EXPECT_LE(::Setup.XyChannelY, 243);
    for (int ch = 0; ch < 244; ++ch) {
      ASSERT_GE(::Setup.ChannelScreenPosition[ch], -100) << "channel " << ch;
      ASSERT_LE(::Setup.ChannelScreenPosition[ch], 100) << "channel " << ch;
      ASSERT_TRUE(std::isfinite(::Setup.ChannelCoeffA[ch]) && std::isfinite(::Setup.ChannelCoeffD[ch])) << ch;
    }
    for (int ch = 0; ch < 204; ++ch) {
      ASSERT_GE(::Setup.ChannelOffset[ch], -999) << ch;
      ASSERT_LE(::Setup.ChannelOffset[ch], 999) << ch;
      ASSERT_LT(::Setup.ChannelSamplePeriod[ch], 8) << ch;
    }
    for (int slot = 0; slot < 40; ++slot) {
      for (const uint8_t source : {::Setup.FunctionSourceA[slot], ::Setup.FunctionSourceB[slot]})
        ASSERT_TRUE(source < 204 || source - 204 < slot) << "slot " << slot << " source " << int{source};
    }
  }
}

TEST_F(SetupCheck, GridCountAboveTenBindsTheChannelGridsInOneCheck) {
  ::Setup.GridLayout.GridCount = 50;
  ::Setup.GridLayout.ChannelGrid[7] = 30;
  CheckSetup();
  EXPECT_EQ(::Setup.GridLayout.GridCount, 1);
  EXPECT_EQ(::Setup.GridLayout.ChannelGrid[7], 1);
}

TEST_F(SetupCheck, IndexWordsKeepTheirClampedLowByte) {
  struct Case {
    uint32_t stored, checked;
  } const cases[] = {{0x00000126, 38}, {0x0000FF40, 38}, {0x12345600 | 30, 30}, {3, 25}};
  for (const Case& c : cases) {
    ::Setup.ScreenSpeedIndex = c.stored;
    CheckSetup();
    EXPECT_EQ(::Setup.ScreenSpeedIndex, c.checked) << std::hex << c.stored;
  }
}

TEST_F(SetupCheck, ChannelIndexRules) {
  struct Case {
    uint8_t stored, checked;
  } const xy[] = {{250, 0}, {245, 0}, {244, 243}, {100, 100}, {203, 203}, {210, 210}};
  for (const Case& c : xy) {
    ::Setup.XyChannelX = c.stored;
    CheckSetup();
    EXPECT_EQ(::Setup.XyChannelX, c.checked) << int(c.stored);
  }
  const Case trigger[] = {{230, 203}, {203, 203}, {0, 0}};
  for (const Case& c : trigger) {
    ::Setup.DisplayTriggerChannel = c.stored;
    ::Setup.NetworkSettings.HarmonicsChannel = c.stored;
    CheckSetup();
    EXPECT_EQ(::Setup.DisplayTriggerChannel, c.checked);
    EXPECT_EQ(::Setup.NetworkSettings.HarmonicsChannel, c.checked);
  }
}

TEST_F(SetupCheck, WordRuleResetsWhileByteRulesClamp) {
  ::Setup.PulsesPerMmTenths = 100;
  ::Setup.PaperSpacingMm = 5;
  ::Setup.ChannelRange[3] = 40;
  CheckSetup();
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 160);
  EXPECT_EQ(::Setup.PaperSpacingMm, 10);
  EXPECT_EQ(::Setup.ChannelRange[3], 18);
  ::Setup.PulsesPerMmTenths = 50001;
  ::Setup.FilePreTrigger = 101;
  ::Setup.SetupWord4E98 = 100;
  CheckSetup();
  EXPECT_EQ(::Setup.PulsesPerMmTenths, 160);
  EXPECT_EQ(::Setup.FilePreTrigger, 0u);
  EXPECT_EQ(::Setup.SetupWord4E98, 100u);
}

// December (month 12) is a valid month of the start and stop dates.
TEST_F(SetupCheck, MonthBytesHoldOneToTwelve) {
  const plat::SystemTime today = Today();
  ::Setup.StartCondition.Year = static_cast<uint8_t>(today.year - 2000 + 1);
  ::Setup.StartCondition.Month = 12;
  ::Setup.StartCondition.Day = 24;
  ::Setup.StopCondition.Year = static_cast<uint8_t>(today.year - 2000 + 1);
  ::Setup.StopCondition.Month = 13;
  ::Setup.StopCondition.Day = 1;
  CheckSetup();
  EXPECT_EQ(::Setup.StartCondition.Month, 12);
  EXPECT_EQ(::Setup.StartCondition.Day, 24);
  EXPECT_EQ(::Setup.StopCondition.Month, 12);
  auto image = Image();
  CheckSetup();
  EXPECT_EQ(Image(), image);
}

TEST_F(SetupCheck, EarlierDatesBecomeTodayKeepingTheTime) {
  const plat::SystemTime today = Today();
  RunCondition& start = ::Setup.StartCondition;
  start.Year = static_cast<uint8_t>(today.year - 2000 - 1);
  start.Month = 6;
  start.Day = 15;
  start.Hour = 13;
  start.Minute = 14;
  start.Second = 15;
  RunCondition& stop = ::Setup.StopCondition;
  stop.Year = static_cast<uint8_t>(today.year - 2000);
  stop.Month = static_cast<uint8_t>(today.month);
  stop.Day = static_cast<uint8_t>(today.day + 1);
  CheckSetup();
  EXPECT_EQ(start.Year, today.year - 2000);
  EXPECT_EQ(start.Month, today.month);
  EXPECT_EQ(start.Day, today.day);
  EXPECT_EQ(start.Hour, 13);
  EXPECT_EQ(start.Minute, 14);
  EXPECT_EQ(start.Second, 15);
  EXPECT_EQ(stop.Day, today.day + 1);
}

// The threshold-flag rows clamp the 245 bytes +0x4300..+0x43f4 (up to S1 of
// channel 122) to 0..1 and leave the flags after them as they are.
TEST_F(SetupCheck, ThresholdFlagRowsClampTheirTwoRunsOnly) {
  std::memset(::Setup.ChannelThresholdFlags, 7, sizeof ::Setup.ChannelThresholdFlags);
  CheckSetup();
  const uint8_t* flags = &::Setup.ChannelThresholdFlags[0][0];
  for (int i = 0; i < 488; ++i) EXPECT_EQ(flags[i], i <= 0xf4 ? 1 : 7) << "+0x" << std::hex << 0x4300 + i;
}

// The network floats are floats: no 16-bit word rule touches their bytes.
TEST_F(SetupCheck, NetworkFloatsSurviveTheCheck) {
  ::Setup.NetworkNominalVoltage[0] = 415.0f;
  ::Setup.NetworkNominalCurrent[0] = 0.25f;
  ::Setup.NetworkRatio[0] = 12000.0f;
  ::Setup.PrimaryCurrent[0] = std::numeric_limits<float>::quiet_NaN();
  CheckSetup();
  EXPECT_EQ(::Setup.NetworkNominalVoltage[0], 415.0f);
  EXPECT_EQ(::Setup.NetworkNominalCurrent[0], 0.25f);
  EXPECT_EQ(::Setup.NetworkRatio[0], 12000.0f);
  EXPECT_EQ(::Setup.PrimaryCurrent[0], 1.0f);
}

TEST_F(SetupCheck, MeasurementSlotsAndSignedPercentages) {
  ::Setup.MeasurementCount = 6;
  ::Setup.MeasurementSlots[0][0] = 244;
  ::Setup.MeasurementSlots[1][0] = 245;
  ::Setup.MeasurementSlots[2][1] = 19;
  ::Setup.MeasurementSlots[3][1] = 20;
  ::Setup.PreTriggerSetting = -100;
  ::Setup.DisplayTriggerLevel = 99;
  CheckSetup();
  EXPECT_EQ(::Setup.MeasurementCount, 0);
  EXPECT_EQ(::Setup.MeasurementSlots[0][0], 244);
  EXPECT_EQ(::Setup.MeasurementSlots[1][0], 0);
  EXPECT_EQ(::Setup.MeasurementSlots[2][1], 19);
  EXPECT_EQ(::Setup.MeasurementSlots[3][1], 0);
  EXPECT_EQ(::Setup.PreTriggerSetting, 0);
  EXPECT_EQ(::Setup.DisplayTriggerLevel, 99);
}

TEST_F(SetupCheck, ConditionRecordsAreRepaired) {
  TriggerCondition& start = ::Setup.StartCondition.Trigger;
  start.Source = 3;
  start.Kind = 2;  // the pulse pattern does not survive in this edition
  start.Combination = 3;
  start.Channel = 250;
  start.Direction = 0xFF;
  ChannelSetAdd(start.SlotChannels[0].Set, 150);  // module H is not fitted
  ChannelSetAdd(start.SlotChannels[0].Set, 10);
  ::Setup.StartCondition.ConditionSamplingIndex = 50;
  TriggerCondition& alarm = ::Setup.AlarmConditions[2];
  alarm.Combination = 2;
  alarm.LevelMode = 0;
  CheckSetup();
  EXPECT_EQ(start.Source, 1);
  EXPECT_EQ(start.Kind, 1);
  EXPECT_EQ(start.Combination, 0);
  EXPECT_EQ(start.Channel, 0);
  EXPECT_EQ(start.Direction, 1);
  EXPECT_FALSE(ChannelSetTest(start.SlotChannels[0], 150));
  EXPECT_TRUE(ChannelSetTest(start.SlotChannels[0], 10));
  EXPECT_EQ(::Setup.StartCondition.ConditionSamplingIndex, 39);
  EXPECT_EQ(alarm.Combination, 0);
  EXPECT_EQ(alarm.LevelMode, 1);
}

TEST_F(SetupCheck, VolumesFollowTheMediaPresent) {
  ::Setup.RecordingVolume = 1;
  Prefs.BrowseVolume = 1;
  Prefs.OtherVolume = 0;
  CheckSetup();  // no USB disk: only the SD card
  EXPECT_EQ(::Setup.RecordingVolume, 0);
  EXPECT_EQ(Prefs.BrowseVolume, 0);
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  ::Setup.RecordingVolume = 1;
  CheckSetup();
  EXPECT_EQ(::Setup.RecordingVolume, 1);
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::SdCard, false));
  CheckSetup();  // no SD card: everything on the USB disk
  EXPECT_EQ(::Setup.RecordingVolume, 1);
  EXPECT_EQ(Prefs.BrowseVolume, 1);
  EXPECT_EQ(Prefs.OtherVolume, 1);
}

// A received setup cannot point recording or the picture outside one folder of
// a volume.
TEST_F(SetupCheck, FolderFieldsAreOneFolderBelowTheVolumeRoot) {
  struct Case {
    const char* stored;
    const char* record;   // RecordFolder after the check
    const char* picture;  // PictureFolder after the check
  } const cases[] = {
      {"\\Records\\", "\\Records\\", "\\Records\\"},
      {"\\", "\\", "\\"},
      {"\\..\\", "\\FolderREC\\", ""},
      {"\\A\\B\\", "\\FolderREC\\", ""},
      {"\\SD card\\x\\", "\\FolderREC\\", ""},
      {"C:\\windows\\", "\\FolderREC\\", ""},
      {"\\bad*name\\", "\\FolderREC\\", ""},
      {"FolderREC", "\\FolderREC\\", ""},
  };
  for (const Case& c : cases) {
    std::memset(::Setup.RecordFolder, 0, sizeof ::Setup.RecordFolder);
    std::memset(::Setup.PictureFolder, 0, sizeof ::Setup.PictureFolder);
    std::strcpy(::Setup.RecordFolder, c.stored);
    std::strcpy(::Setup.PictureFolder, c.stored);
    CheckSetup();
    EXPECT_EQ(Text(::Setup.RecordFolder, 256), c.record) << c.stored;
    EXPECT_EQ(Text(::Setup.PictureFolder, 256), c.picture) << c.stored;
  }
}

// ---------------------------------------------------------------- single checks

TEST(SetupFieldChecks, ClampFloatField) {
  struct Case {
    float in, out;
  } const cases[] = {{std::numeric_limits<float>::quiet_NaN(), 1.0f},
                     {std::numeric_limits<float>::infinity(), 1.0f},
                     {-2e20f, -1e15f},
                     {3e-20f, 0.0f},
                     {-3e-20f, 0.0f},
                     {-7.5f, -7.5f},
                     {1e15f, 1e15f}};
  for (const Case& c : cases) {
    float v = c.in;
    ClampFloatField(&v);
    EXPECT_EQ(v, c.out) << c.in;
  }
}

TEST_F(SetupCheck, ClampFilterCutoff) {
  struct Case {
    float in, out;
  } const cases[] = {
      {0.005f, 1.0f}, {0.01f, 0.01f}, {12.0f, 10.0f}, {-3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f},
      {2.5f, 2.5f}};
  for (const Case& c : cases) {
    ::Setup.ChannelFilterCutoff[9] = c.in;
    ClampFilterCutoff(9);
    EXPECT_EQ(::Setup.ChannelFilterCutoff[9], c.out) << c.in;
  }
}

TEST_F(SetupCheck, CheckChannelSetup) {
  struct Case {
    float in, out;
  } const leads[] = {{-5.0f, 0.0f},
                     {2e5f, 0.0f},
                     {5000.0f, 3000.0f},
                     {120.0f, 120.0f},
                     {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (const Case& c : leads) {
    ::Setup.ChannelLeadResistance[5] = c.in;
    CheckChannelSetup(5);
    EXPECT_EQ(::Setup.ChannelLeadResistance[5], c.out) << c.in;
  }
  ::Setup.ChannelType[201] = 0;
  ::Setup.ChannelType[202] = 9;
  ::Setup.ChannelType[5] = 6;
  ::Setup.ChannelOffset[5] = -1500;
  ::Setup.ChannelScreenPosition[5] = 120;
  ::Setup.ChannelSamplePeriod[5] = 8;
  ::Setup.ChannelOption[5] = 2;
  CheckChannelSetup(201);
  CheckChannelSetup(202);
  CheckChannelSetup(5);
  EXPECT_EQ(::Setup.ChannelType[201], 4);
  EXPECT_EQ(::Setup.ChannelType[202], 9);
  EXPECT_EQ(::Setup.ChannelType[5], 0);
  EXPECT_EQ(::Setup.ChannelOffset[5], -999);
  EXPECT_EQ(::Setup.ChannelScreenPosition[5], 100);
  EXPECT_EQ(::Setup.ChannelSamplePeriod[5], 0);
  EXPECT_EQ(::Setup.ChannelOption[5], 0);
}

TEST_F(SetupCheck, CheckChannelFieldsInWorksOnTheGivenImage) {
  SetupBlock copy = {};
  copy.ChannelLeadResistance[3] = -5.0f;  // the lighter check keeps values not above 0
  copy.ChannelOffset[3] = 2000;
  copy.ChannelScreenPosition[3] = -120;
  ::Setup.ChannelOffset[3] = 2000;
  CheckChannelFieldsIn(3, &copy);
  EXPECT_EQ(copy.ChannelLeadResistance[3], -5.0f);
  EXPECT_EQ(copy.ChannelOffset[3], 999);
  EXPECT_EQ(copy.ChannelScreenPosition[3], -100);
  EXPECT_EQ(::Setup.ChannelOffset[3], 2000);
}

// A function channel's position, range and zero come within the function
// limits; nothing else of the image moves (its input fields have no entry).
TEST_F(SetupCheck, CheckChannelFieldsInBoundsAFunctionChannelsScale) {
  auto copy = std::make_unique<SetupBlock>();
  std::memset(copy.get(), 0x5a, sizeof *copy);
  const struct {
    uint8_t ch;
    float range, zero;
    int8_t position;
    float want_range, want_zero;
    int8_t want_position;
  } cases[] = {
      {204, 0.0f, 5.0f, 120, 1e-9f, 5.0f, 100},
      {243, -4.0f, -2e12f, -120, 1e-9f, -999999995904.0f, -100},
      {220, 2e12f, NAN, 40, 999999995904.0f, 0.0f, 40},
      {210, 1e9f, 3.0f, 0, 1e9f, 3.0f, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(int(k.ch));
    copy->ChannelDisplaySpan[k.ch] = k.range;
    copy->ChannelDisplayLevel[k.ch] = k.zero;
    copy->ChannelScreenPosition[k.ch] = k.position;
    const auto before = std::make_unique<SetupBlock>(*copy);
    CheckChannelFieldsIn(k.ch, copy.get());
    EXPECT_FLOAT_EQ(copy->ChannelDisplaySpan[k.ch], k.want_range);
    EXPECT_FLOAT_EQ(copy->ChannelDisplayLevel[k.ch], k.want_zero);
    EXPECT_EQ(copy->ChannelScreenPosition[k.ch], k.want_position);
    before->ChannelDisplaySpan[k.ch] = copy->ChannelDisplaySpan[k.ch];
    before->ChannelDisplayLevel[k.ch] = copy->ChannelDisplayLevel[k.ch];
    before->ChannelScreenPosition[k.ch] = copy->ChannelScreenPosition[k.ch];
    EXPECT_EQ(std::memcmp(before.get(), copy.get(), sizeof *copy), 0) << "another field changed";
  }
  // Past the last channel nothing is touched.
  const auto before = std::make_unique<SetupBlock>(*copy);
  CheckChannelFieldsIn(244, copy.get());
  EXPECT_EQ(std::memcmp(before.get(), copy.get(), sizeof *copy), 0);
}

TEST(SetupFieldChecks, SanitiseName12) {
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {{"My rec:1", "My_rec_1____"},      {"File_Record_", "File_Record_"},
                     {"ABC", "ABC_________"},           {"", "____________"},
                     {"a/b\\c*d?e\"f", "a_b_c_d_e_f_"}, {"<12345678901234>", "_12345678901"}};
  for (const Case& c : cases) {
    char name[13];
    std::memset(name, 0, sizeof name);
    std::strncpy(name, c.in, 12);
    SanitiseName12(name);
    EXPECT_EQ(std::string(name), c.out) << c.in;
  }
}

TEST(SetupFieldChecks, FileNamesThatMayBecomeAPathComponent) {
  for (const char* ok : {"setup1", "Test.1", "my setup", "\xE9t\xE9"}) EXPECT_TRUE(IsSafeFileName(ok)) << ok;
  for (const char* bad : {"", "..", "a..b", "..\\x", "a\\b", "a/b", "c:", "x*", "a?b", "a|b", "a\tb"})
    EXPECT_FALSE(IsSafeFileName(bad)) << bad;
}

TEST_F(SetupCheck, ClampSourceChannel) {
  struct Case {
    uint8_t slot, in, out;
  } const cases[] = {{3, 230, 206}, {3, 205, 205},  {0, 210, 203},  {0, 204, 203},
                     {5, 150, 150}, {39, 242, 242}, {39, 243, 242}, {1, 255, 204}};
  for (const Case& c : cases) {
    uint8_t v = c.in;
    ClampSourceChannel(c.slot, &v);
    EXPECT_EQ(v, c.out) << int(c.slot) << " " << int(c.in);
  }
}

TEST_F(SetupCheck, RemoveUnavailableChannels) {
  ChannelSet set = {};
  for (int i = 0; i < 8; ++i) set.Words[i] = 0xFFFFFFFFu;
  ModuleCount = 2;
  RemoveUnavailableChannels(&set);
  for (int c = 0; c < 256; ++c) {
    const bool kept = c < 40 || (c >= 200 && c <= 243) || c == 255;
    EXPECT_EQ(ChannelSetTest(set, static_cast<uint8_t>(c)), kept ? 1 : 0) << c;
  }
  ModelFlag = 1;
  for (int i = 0; i < 8; ++i) set.Words[i] = 0xFFFFFFFFu;
  RemoveUnavailableChannels(&set);
  EXPECT_TRUE(ChannelSetTest(set, 9));
  EXPECT_FALSE(ChannelSetTest(set, 10));
  EXPECT_TRUE(ChannelSetTest(set, 200));
}

TEST_F(SetupCheck, ClampChannelIndex) {
  uint8_t v = 245;
  ClampChannelIndex(&v);
  EXPECT_EQ(v, 0);
  v = 150;
  ClampChannelIndex(&v);
  EXPECT_EQ(v, 150);
  ModelFlag = 1;
  ClampChannelIndex(&v);
  EXPECT_EQ(v, 0);
  v = 9;
  ClampChannelIndex(&v);
  EXPECT_EQ(v, 9);
}

TEST_F(SetupCheck, GridLayoutChecks) {
  GridLayout g = {};
  g.GridCount = 0;
  g.ChannelGrid[0] = 0;
  g.ChannelGrid[1] = 5;
  CheckGridLayout(&g);
  EXPECT_EQ(g.GridCount, 1);
  EXPECT_EQ(g.ChannelGrid[0], 1);
  EXPECT_EQ(g.ChannelGrid[1], 1);
  g.GridCount = 250;
  g.ChannelGrid[1] = 240;
  CheckGridLayout(&g);
  EXPECT_EQ(g.GridCount, 204);
  EXPECT_EQ(g.ChannelGrid[1], 204);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  g.GridCount = 250;
  CheckGridLayout(&g);
  EXPECT_EQ(g.GridCount, 244);
  ResetGridLayout(&g);
  EXPECT_EQ(g.GridCount, 1);
  EXPECT_EQ(g.ChannelGrid[1], 1);
  EXPECT_EQ(g.ChannelGrid[243], 1);
}

TEST(SetupRuleTables, TablesHaveTheirRows) {
  EXPECT_EQ(MainByteRules().size(), 91u);
  EXPECT_EQ(ConditionByteRules().size(), 23u);
  EXPECT_EQ(IndexWordRules().size(), 4u);
  EXPECT_EQ(PrefsByteRules().size(), 4u);
  // Every main row lies inside the setup or the preferences block.
  const auto* setup_lo = reinterpret_cast<const uint8_t*>(&::Setup);
  const auto* prefs_lo = reinterpret_cast<const uint8_t*>(&Prefs);
  for (const ByteFieldRule& r : MainByteRules()) {
    const bool in_setup = r.field >= setup_lo && r.field + r.count <= setup_lo + sizeof ::Setup;
    const bool in_prefs = r.field >= prefs_lo && r.field + r.count <= prefs_lo + sizeof Prefs;
    EXPECT_TRUE(in_setup || in_prefs);
    if (r.min != r.max) {
      EXPECT_LE(r.min, r.def) << r.field - setup_lo;
      EXPECT_GE(r.max, r.def) << r.field - setup_lo;
    }
  }
}

}  // namespace
