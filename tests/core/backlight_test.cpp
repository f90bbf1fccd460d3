// The backlight: its level, the auto-off countdown counted by the 5 ms chain
// and served by the background services, the repair of a bad countdown; the
// paper-stop request, the printer test and the raw extremes.
#include <gtest/gtest.h>

#include "acquisition/background_services.h"
#include "acquisition/channel_scales.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/run_key.h"
#include "acquisition/tick.h"
#include "chart/paper_path.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "platform/hw/instrument.h"
#include "settings/settings_services.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"

namespace {

using qar_test::CallRecorder;

class Backlight : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::ResetEngineState();
    qar_test::PowerOnInstrument();
    AppConfig.MinimumBacklight = 5;
    Prefs.Brightness = 20;
    Prefs.BacklightAutoOff = 1;
    Prefs.BacklightOffMinutes = 10;
  }
  void TearDown() override { qar_test::ResetEngineState(); }
  static uint16_t Register() { return plat::hw::Outputs().backlight; }
};

TEST_F(Backlight, DimsAfterItsMinutesAndATouchRestoresIt) {
  ApplyBacklightSettings();
  EXPECT_EQ(Register(), 20);
  EXPECT_EQ(BacklightCountdown, 120000);
  for (int i = 0; i < 119999; i++) CountDownBacklight();
  RunBackgroundServices();
  EXPECT_EQ(Register(), 20);  // one 5 ms step to go
  CountDownBacklight();
  EXPECT_EQ(BacklightCountdown, 0);
  RunBackgroundServices();
  EXPECT_EQ(Register(), 6);  // MinimumBacklight + 1
  EXPECT_EQ(BacklightLevel, 6);
  EXPECT_EQ(BacklightCountdown, -1);
  // A stopped countdown stays stopped.
  for (int i = 0; i < 1000; i++) CountDownBacklight();
  EXPECT_EQ(BacklightCountdown, -1);

  MainWndProc(nullptr, nullptr, plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 0);
  EXPECT_EQ(Register(), 20);
  EXPECT_EQ(BacklightCountdown, 120000);
}

TEST_F(Backlight, WithoutAutoOffItNeverDims) {
  Prefs.BacklightAutoOff = 0;
  ApplyBacklightSettings();
  EXPECT_EQ(BacklightCountdown, -1);
  for (int i = 0; i < 200000; i++) CountDownBacklight();
  RunBackgroundServices();
  EXPECT_EQ(Register(), 20);
}

TEST_F(Backlight, NeverWritesLessThanTwo) {
  for (uint8_t level : {0, 1, 2, 31}) {
    SetBacklightLevel(level);
    EXPECT_EQ(BacklightLevel, level);
    EXPECT_EQ(Register(), level < 2 ? 2 : level);
  }
  AppConfig.MinimumBacklight = 255;  // the dimmed level wraps to 0, written as 2
  BacklightCountdown = 0;
  DimBacklightOnTimeout();
  EXPECT_EQ(BacklightLevel, 0);
  EXPECT_EQ(Register(), 2);
}

TEST_F(Backlight, ABadCountdownIsRepaired) {
  struct Row {
    int32_t before, after;
  };
  for (const Row& r :
       {Row{360001, 120000}, Row{-3, 120000}, Row{-2, -2}, Row{-1, -1}, Row{360000, 360000}, Row{7, 7}}) {
    BacklightCountdown = r.before;
    RearmBacklightCountdown();
    EXPECT_EQ(BacklightCountdown, r.after) << r.before;
  }
}

TEST_F(Backlight, LegacyAdjustmentScreenKeepsTheBacklight) {
  LegacyScreenId = 14;
  BacklightCountdown = 5;
  ApplyBacklightSettings();
  EXPECT_EQ(BacklightCountdown, 5);
  EXPECT_EQ(Register(), 0);
}

TEST(BackgroundServices, PaperStopRequestIsServedOnce) {
  PaperStopRequest = 1;
  SetAcqControlBit(kAcqPaperEnd, false);
  RunBackgroundServices();
  EXPECT_EQ(PaperStopRequest, 0);
  EXPECT_NE(AcqControlShadow & kAcqPaperEnd, 0);  // the paper recording's stop ran
  SetAcqControlBit(kAcqPaperEnd, false);
  RunBackgroundServices();
  EXPECT_EQ(AcqControlShadow & kAcqPaperEnd, 0);  // and only once
  EXPECT_EQ(IsPrinterUnavailable(), 1);
  StopPaperDrive();
  PaperFeedEnding = 0;
}

TEST(RawExtremes, FollowTheRawWordsOfTheInputs) {
  ResetRawExtremes();
  EXPECT_EQ(RawMinimum[243], 65535);
  EXPECT_EQ(RawMaximum[243], 0);
  RawChannelWords[0] = 1000;
  RawChannelWords[203] = 40000;
  RawChannelWords[204] = 5;  // function channels are not tracked
  TrackRawMinMax();
  RawChannelWords[0] = 3000;
  TrackRawMinMax();
  RawChannelWords[0] = 2000;
  TrackRawMinMax();
  EXPECT_EQ(RawMinimum[0], 1000);
  EXPECT_EQ(RawMaximum[0], 3000);
  EXPECT_EQ(RawMinimum[203], 40000);
  EXPECT_EQ(RawMaximum[203], 40000);
  EXPECT_EQ(RawMinimum[204], 65535);
  EXPECT_EQ(RawMaximum[204], 0);
  for (auto& w : RawChannelWords) w = 0;
}

// An input whose words change meaning starts its extremes again and leaves
// its old word out: they track from its next reading on.
TEST(RawExtremes, StartAgainFromTheNextReadingOfAnInput) {
  ResetRawExtremes();
  RawChannelWords[3] = 100;  // the word of before: another scale, or switched off
  RawChannelWords[4] = 7000;
  TrackRawMinMax();
  RestartRawExtremes(3);
  EXPECT_TRUE(RawExtremesWaiting(3));
  TrackRawMinMax();  // the old word is still there: not taken
  EXPECT_EQ(RawMinimum[3], 65535);
  EXPECT_EQ(RawMaximum[3], 0);
  EXPECT_EQ(RawMinimum[4], 7000);  // the others go on
  RawChannelWords[3] = 30000;
  NoteChannelReading(3);
  EXPECT_FALSE(RawExtremesWaiting(3));
  TrackRawMinMax();
  RawChannelWords[3] = 31000;
  TrackRawMinMax();
  EXPECT_EQ(RawMinimum[3], 30000);
  EXPECT_EQ(RawMaximum[3], 31000);
  ResetRawExtremes();
  EXPECT_FALSE(RawExtremesWaiting(3));
  for (auto& w : RawChannelWords) w = 0;
}

// At start-up nothing is measured yet: an input's word before its first
// reading (0, -5 V on a 10 V range) is none of its values, and its extremes
// start from its first reading, a special input's frequency included.
TEST(RawExtremes, AtStartUpEachInputStartsFromItsFirstReading) {
  StartRawExtremes();
  for (uint8_t n : {uint8_t(0), uint8_t(5), uint8_t(199), uint8_t(kFirstSpecialChannel)})
    EXPECT_TRUE(RawExtremesWaiting(n)) << int(n);
  RawChannelWords[0] = 30000;
  NoteChannelReading(0);  // the first frame reads A1
  TrackRawMinMax();       // A6's word is still none of its readings
  EXPECT_EQ(RawMinimum[0], 30000);
  EXPECT_EQ(RawMaximum[0], 30000);
  EXPECT_EQ(RawMinimum[5], 65535);
  EXPECT_EQ(RawMaximum[5], 0);
  RawChannelWords[5] = 20000;
  NoteChannelReading(5);
  TrackRawMinMax();
  EXPECT_EQ(RawMinimum[5], 20000);
  EXPECT_EQ(RawMaximum[5], 20000);
  const float gain = ChannelWordGain[kFirstSpecialChannel];
  ChannelWordGain[kFirstSpecialChannel] = 1.0f;
  StoreFrequencySample(0, 50.0f);  // K1's frequency
  EXPECT_FALSE(RawExtremesWaiting(kFirstSpecialChannel));
  ChannelWordGain[kFirstSpecialChannel] = gain;
  ResetRawExtremes();
  for (auto& w : RawChannelWords) w = 0;
}

}  // namespace
