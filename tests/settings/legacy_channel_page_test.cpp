// The legacy channel page driven by its keys: opened on a channel, its levels
// walked with the level keys, each item pressed or stepped, and the setup
// bytes of that channel (and no other) checked; the presets and the sensor
// calibration behind their question, the copy to another channel, the
// channel keys, the text fields; and the range item and the short names.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "core/setup_block.h"
#include "legacy_pages_fixture.h"
#include "recording/replay_cursors.h"
#include "settings/channel_handlers.h"
#include "settings/channel_page.h"
#include "settings/legacy_page_values.h"
#include "settings/text_entry.h"
#include "support/nominal_calibration.h"
#include "ui/shell/app_shell.h"

namespace {

class ChannelPageByKeys : public qar_test::LegacyPages {
 protected:
  void SetUp() override {
    LegacyPages::SetUp();
    ResetChannelPageState();
    ResetReplayCursorsState();
    saved_calibration_ = CalibrationBlock;
    qar_test::NominalCalibration();
  }
  void TearDown() override {
    CalibrationBlock = saved_calibration_;
    RawChannelWords[kCh] = 0;
    ResetChannelPageState();
    ResetReplayCursorsState();
    LegacyPages::TearDown();
  }
  static void NextLevel() { DispatchMenuEditKey(4304); }
  static void ToLevel(uint8_t level) {
    while (CurrentMenuLevel() < level) NextLevel();
    ASSERT_EQ(CurrentMenuLevel(), level);
  }
  // The key of the item in slot s of the current level.
  static void PressSlot(uint8_t s) {
    for (int k = 0; k < kMenuKeys; ++k)
      if (MenuState.MenuKeyMap[k] == s) return Key(k);
    FAIL() << "no key for slot " << int(s);
  }
  static constexpr uint8_t kCh = 3;
  decltype(CalibrationBlock) saved_calibration_{};
};

TEST_F(ChannelPageByKeys, TheChannelKeyOfTheListOpensThePageOfItsChannel) {
  OpenChannelMenu(kCh);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenChannel);
  EXPECT_EQ(CurrentChannel, kCh);
  EXPECT_EQ(CursorChannel, kCh);
  EXPECT_EQ(std::string(GetLangText(ChannelPageTitle)).rfind("A4", 0), 0u) << GetLangText(ChannelPageTitle);
  EXPECT_EQ(ChannelScreen.MarkerPositions[0], 65535);
  EXPECT_EQ(DrawChannelPage(), 2);
  EXPECT_EQ(ChannelScreen.RowsDrawn, 50u);  // a scale line every 8 rows
  EXPECT_NE(ChannelScreen.LiveValue[0], 0);
  // The "Voies" level: channel keys showing A1.. and opening the channel of
  // their slot less one.
  ToLevel(kChannelLevelChannels);
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiChanKey));
  PressSlot(3);
  EXPECT_EQ(CurrentChannel, 2);
  EXPECT_EQ(CurrentMenuLevel(), 0);
  // The channel choice of the first level opens the chosen channel.
  Press(kMiChanChoice);
  Plus();
  EXPECT_EQ(CurrentChannel, 3);
  EXPECT_EQ(CursorChannel, 3);
}

TEST_F(ChannelPageByKeys, TheInputLevelStoresTypeAndCouplingUnlessARunGoesOn) {
  ::Setup.ChannelType[kCh] = 0;
  OpenChannelMenu(kCh);
  Press(kMiChanInputType);
  Plus();  // "Courant"
  EXPECT_EQ(::Setup.ChannelType[kCh], 1);
  Press(kMiChanInputType);  // the page opened again: the item is chosen anew
  Plus();                   // "Thermocouple"
  EXPECT_EQ(::Setup.ChannelType[kCh], 3);
  EXPECT_EQ(::Setup.ChannelType[kCh + 1], 0);
  // While a run goes on the coupling is refused and the channel left alone.
  Prefs.RecorderState = 1;
  ErrorText[0] = u'\0';
  const uint32_t drawings = ChannelScreen.Drawings;
  Press(kMiChanRms);
  EXPECT_EQ(std::u16string(ErrorText), u"Arrêter le tracé ou l'acquisition");
  EXPECT_EQ(ChannelScreen.Drawings, drawings);  // the page was not opened again
  Prefs.RecorderState = 0;
  Press(kMiChanRms);  // idle: stored, the channel applied (its check keeps the option byte of the type)
  EXPECT_GT(ChannelScreen.Drawings, drawings);
  // A thermocouple shows its letter, compensation and unit on the sensor
  // level; they reach the channel's setup.
  ToLevel(kChannelLevelSensor);
  Press(kMiChanThermocouple);
  Plus();
  EXPECT_EQ(::Setup.ChannelThermoType[kCh], 1);
  Press(kMiChanTemperatureUnit);
  Plus();
  Plus();
  EXPECT_EQ(::Setup.ChannelTempUnit[kCh], 2);
}

TEST_F(ChannelPageByKeys, TheScalingLevelSetsTheTransferFunctionFormatAndResistance) {
  OpenChannelMenu(kCh);
  ToLevel(kChannelLevelScaling);
  EXPECT_EQ(KeyOf(kMiChanCalculationType), -1);
  Press(kMiChanScaleCalculation);
  EXPECT_EQ(::Setup.ChannelFunction[kCh], 2);  // "aX + b"
  EXPECT_EQ(CurrentMenuLevel(), kChannelLevelScaling);
  Press(kMiChanCalculationType);
  Plus();
  EXPECT_EQ(::Setup.ChannelFunction[kCh], 3);
  Press(kMiChanNumberFormat);
  Plus();
  EXPECT_EQ(::Setup.ChannelScaleMode[kCh], 1);
  Press(kMiChanScaleUnit);
  EXPECT_EQ(::Setup.ChannelFunction[kCh], 1);
  EXPECT_EQ(KeyOf(kMiChanCalculationType), -1);
  Press(kMiChanResistance);
  Plus();
  EXPECT_FLOAT_EQ(::Setup.ChannelLeadResistance[kCh], 1.0f);
  EXPECT_NE(Panel().find("R 0.01"), std::string::npos) << Panel();
}

TEST_F(ChannelPageByKeys, ThePresetsAskFirstAndSetTheSensor) {
  ::Setup.ChannelThresholds[kCh][0] = 0.5f;
  ::Setup.ChannelThresholds[kCh][1] = -0.5f;
  OpenChannelMenu(kCh);
  ToLevel(kChannelLevelSensor);
  Press(kMiChanSensor420);
  Press(kMiCancel);  // nothing changes
  EXPECT_EQ(::Setup.ChannelType[kCh], 0);
  Press(kMiChanSensor420);
  Press(kMiConfirm);
  EXPECT_EQ(::Setup.ChannelType[kCh], 1);
  EXPECT_EQ(::Setup.ChannelFunction[kCh], 1);
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffB[kCh], 0.004f);
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffA[kCh], 0.02f);
  EXPECT_EQ(KeyOf(kMiChanShunt), 4);  // a current input: the shunt items
  Press(kMiChanSensor010);
  Press(kMiConfirm);
  EXPECT_EQ(::Setup.ChannelType[kCh], 0);
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffA[kCh], 10.0f);
  Press(kMiChanRpm);
  Press(kMiConfirm);
  EXPECT_EQ(::Setup.ChannelFunction[kCh], 2);
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffA[kCh], 60.0f);
  EXPECT_EQ(::Setup.ChannelScaleMode[kCh], 2);
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplaySpan[kCh], 10000.0f);
  EXPECT_EQ(::Setup.ChannelScreenPosition[kCh], -100);
  EXPECT_FLOAT_EQ(::Setup.ChannelThresholds[kCh][0], 0.5f);  // positive: kept
  EXPECT_FLOAT_EQ(::Setup.ChannelThresholds[kCh][1], 1000.0f);
  EXPECT_STREQ(::Setup.ChannelUserUnits[kCh], "tr/min");
  EXPECT_EQ(CurrentMenuLevel(), kChannelLevelSensor);
}

TEST_F(ChannelPageByKeys, TheSensorCalibrationTakesTheAppliedSignal) {
  ::Setup.ChannelFunction[kCh] = 1;
  ::Setup.ChannelCoeffA[kCh] = 10.0f;
  ::Setup.ChannelCoeffB[kCh] = 0.0f;
  OpenChannelMenu(kCh);
  ApplySelectedChannelChange();  // the channel's scale from the nominal calibration
  RawChannelWords[kCh] = 40000;
  const float g = (40000.0f - ChannelWordOffset[kCh]) * ChannelWordGain[kCh];
  ToLevel(kChannelLevelSensor);
  Press(kMiChanCalibration);
  EXPECT_EQ(PostedErrors().back().rfind("Appliquer le signal", 0), 0u);
  EXPECT_NE(ChannelScreen.CalibrationValue[0], 0);
  Press(kMiConfirm);
  EXPECT_GE(ChannelScreen.CalibrationPasses, 1);
  EXPECT_LE(ChannelScreen.CalibrationPasses, 2);
  // The two-point change moves both points by the signal.
  EXPECT_NEAR(::Setup.ChannelCoeffA[kCh] - ::Setup.ChannelCoeffB[kCh], 10.0f, 1e-3);
  // A calculation: the offset cancels the signal through the gain.
  ::Setup.ChannelFunction[kCh] = 2;
  ::Setup.ChannelCoeffA[kCh] = 2.0f;
  const float coefficient_b = ::Setup.ChannelCoeffB[kCh];
  RunSensorCalibration();
  EXPECT_GT(g, 0.0f);
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffA[kCh], 2.0f);
  EXPECT_LT(::Setup.ChannelCoeffB[kCh], 0.0f);
  EXPECT_NE(::Setup.ChannelCoeffB[kCh], coefficient_b);
}

TEST_F(ChannelPageByKeys, PositionThresholdLinesAndTheCopyToAnotherChannel) {
  OpenChannelMenu(kCh);
  ToLevel(kChannelLevelPosition);
  Press(kMiChanPositionMax);
  EXPECT_EQ(LegacyChannelPage.Position, 100);
  Press(kMiChanPositionMin);
  EXPECT_EQ(LegacyChannelPage.Position, -100);
  Press(kMiChanPixel);
  MenuState.MenuEditStep = 20;
  Plus();
  EXPECT_EQ(::Setup.ChannelGridIndex[kCh], 8);  // 1..8
  MenuState.MenuEditStep = 1;
  Press(kMiChanHeight);
  Plus();
  EXPECT_EQ(::Setup.ChannelByte2E54[kCh], 254 - LegacyChannelPage.HeightMm);
  Press(kMiChanZero);  // a key-only two-state item: toggles
  EXPECT_EQ(ChannelZeroFlags[kCh], 1);
  EXPECT_EQ(CurrentMenuLevel(), kChannelLevelPosition);
  // The threshold lines are the shown channel's, not channel 0's.
  ToLevel(kChannelLevelCopy);
  const uint8_t s1 = ::Setup.ChannelThresholdFlags[kCh][0];
  PressSlot(0);
  EXPECT_EQ(::Setup.ChannelThresholdFlags[kCh][0], s1 ? 0 : 1);
  EXPECT_EQ(::Setup.ChannelThresholdFlags[0][0], 0);
  // The copy: the target chosen, "Copier" asks with the target, "Valider".
  ::Setup.ChannelFunction[kCh] = 5;
  ::Setup.ChannelFunction[1] = 0;
  CopyTargetChannel = 0;
  Press(kMiChanCopyTarget);
  Plus();
  EXPECT_EQ(CopyTargetChannel, 1);
  Press(kMiChanCopy);
  EXPECT_EQ(Slots(), (std::vector<const MenuItem*>{MenuRecord(kMiCancel), MenuRecord(kMiConfirm),
                                                   MenuRecord(kMiChanCopyTarget)}));
  Press(kMiConfirm);
  EXPECT_EQ(::Setup.ChannelFunction[1], 5);
  // The arrows and "Raz zéro" work on the page's own values.
  Press(kMiChanUp);
  Press(kMiChanUp);
  Press(kMiChanDown);
  EXPECT_EQ(LegacyChannelPage.Counter, 1);
  LegacyChannelPage.Zero = 3.5f;
  Press(kMiChanZeroReset);
  EXPECT_EQ(LegacyChannelPage.Zero, 0.0f);
}

TEST_F(ChannelPageByKeys, TheNameAndUnitAreTheShownChannelsOwn) {
  OpenChannelMenu(kCh);
  PressSlot(5);  // "Unité" "modif"
  ASSERT_EQ(LegacyInputMode, kInputTextEntry);
  std::memcpy(TextEntry.Buffer, "BAR   ", 6);
  Press(kMiReturn);
  EXPECT_EQ(std::string(::Setup.ChannelUserUnits[kCh], 6), "BAR   ");
  EXPECT_NE(std::string(::Setup.ChannelUserUnits[0], 3), "BAR");
  PressSlot(4);  // "Nom" "modif"
  std::memset(TextEntry.Buffer, ' ', 26);
  std::memcpy(TextEntry.Buffer, "PUMP", 4);
  Press(kMiReturn);
  EXPECT_EQ(std::string(::Setup.ChannelNames[kCh], 4), "PUMP");
}

TEST_F(ChannelPageByKeys, TheRangeItemStepsAndNamesTheRange) {
  ::Setup.ChannelType[0] = 1;
  ::Setup.ChannelRange[0] = 17;
  StepChannelRange();
  EXPECT_EQ(::Setup.ChannelRange[0], 18);
  EXPECT_STREQ(ChannelScreen.RangeText,
               "\xB1"
               "500A");
  EXPECT_STREQ(ChannelScreen.DivisionText, "1 s");
  StepChannelRange();  // at the top: stays
  EXPECT_EQ(::Setup.ChannelRange[0], 18);
  ChannelScreen.RangeKey = 1;
  ::Setup.ChannelType[0] = 0;
  ::Setup.ChannelRange[0] = 1;
  StepChannelRange();
  StepChannelRange();
  EXPECT_EQ(::Setup.ChannelRange[0], 0);
  EXPECT_STREQ(ChannelScreen.RangeText,
               "\xB1"
               "0.5mV");
  EXPECT_STREQ(ChannelScreen.DivisionText, "1 µs");
}

TEST(LegacyChannelNames, TheShortNames) {
  struct Case {
    uint8_t channel;
    const char* name;
  };
  for (const Case& c : {Case{0, "Voie1"}, Case{3, "Voie4"}, Case{4, "PT1"}, Case{5, "PT2"}, Case{6, ""},
                        Case{204, "FA"}, Case{207, "FD"}}) {
    char out[8];
    BuildShortChannelName(out, c.channel);
    EXPECT_STREQ(out, c.name) << int(c.channel);
  }
}

}  // namespace
