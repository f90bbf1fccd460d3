// The pulse-pattern decoder: it learns one period of a signal, then triggers
// on a departure from it (after ten periods) or on an over-long period; it
// gives up without a period in 400 frames and stays off on a function channel.
#include <cmath>
#include <gtest/gtest.h>

#include "support/acq_support.h"

namespace {

constexpr uint8_t kChannel = 5;

class PulseDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acq_test::ResetAcquisitionControl();
    ::Setup.MemoryMode = 1;
    ::Setup.StartCondition.Mode = 1;
    ::Setup.StartCondition.Trigger.Kind = 2;
    ::Setup.StartCondition.Trigger.Channel = kChannel;
    Prefs.RecorderState = kRecorderArmed;  // waiting for the start condition
    InitPulseDecoder();
  }
  void TearDown() override { acq_test::ResetAcquisitionControl(); }
  // One frame whose high byte is c.
  void Frame(int c) {
    RawChannelWords[kChannel] = static_cast<uint16_t>(c << 8 | 0x5A);
    StepPulseDecoder();
    ++frame_;
  }
  // A sine of the given period around the mid level 128.
  int Sine(int period, int amplitude = 60) const {
    return 128 + static_cast<int>(std::lround(amplitude * std::sin(2.0 * M_PI * (frame_ + 7) / period)));
  }
  void Periods(int count, int period) {
    for (int i = 0; i < count * period; ++i) Frame(Sine(period));
  }
  int frame_ = 0;
};

TEST_F(PulseDecoderTest, LearnsAPeriodThenTriggersOnADeparture) {
  EXPECT_EQ(PulseDecoderMode, 1);
  Periods(2, 100);
  ASSERT_EQ(PulseDecoderMode, 2);
  EXPECT_NEAR(PulsePeriodLength, 100, 1);
  // A steady signal, including the periods whose values refresh the reference.
  Periods(30, 100);
  EXPECT_EQ(PulseDecoderMode, 2);
  EXPECT_EQ(Prefs.RecorderState, kRecorderArmed);
  EXPECT_GT(PulsePeriodCount, 10u);
  // A glitch at the crest: met, and the met start condition triggers the run.
  while (Sine(100) < 180) Frame(Sine(100));
  Frame(Sine(100) - 60);
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
  EXPECT_EQ(PendingToneSequence, kToneRecordingStarted);
}

TEST_F(PulseDecoderTest, DeparturesOfTheFirstTenPeriodsAreIgnored) {
  Periods(2, 100);
  ASSERT_EQ(PulseDecoderMode, 2);
  for (int p = 0; p < 5; ++p) {
    while (Sine(100) < 180) Frame(Sine(100));
    Frame(Sine(100) - 60);
    Periods(1, 100);
  }
  EXPECT_LE(PulsePeriodCount, 10u);
  EXPECT_EQ(Prefs.RecorderState, kRecorderArmed);
}

TEST_F(PulseDecoderTest, AStuckSignalIsAnOverLongPeriod) {
  Periods(2, 100);
  ASSERT_EQ(PulseDecoderMode, 2);
  for (int i = 0; i < 200 && Prefs.RecorderState == kRecorderArmed; ++i) Frame(200);
  EXPECT_EQ(Prefs.RecorderState, kRecorderTriggered);
}

TEST_F(PulseDecoderTest, AShortPeriodIsComparedAsOneOf166Values) {
  Periods(3, 20);
  ASSERT_EQ(PulseDecoderMode, 2);
  EXPECT_EQ(PulsePeriodLength, 166);
}

TEST_F(PulseDecoderTest, NoPeriodWithin400FramesGivesUp) {
  for (int i = 0; i < 399; ++i) Frame(100);  // never rises through the mid level
  EXPECT_EQ(PulseDecoderMode, 1);
  Frame(100);
  EXPECT_EQ(PulseDecoderMode, 3);
  Periods(5, 100);  // a failed decoder stays failed
  EXPECT_EQ(PulseDecoderMode, 3);
  EXPECT_EQ(Prefs.RecorderState, kRecorderArmed);
  InitPulseDecoder();  // until it is armed again
  EXPECT_EQ(PulseDecoderMode, 1);
}

TEST_F(PulseDecoderTest, StaysOffOnAFunctionChannelOrWithoutAPulseCondition) {
  ::Setup.StartCondition.Trigger.Channel = 210;  // a function channel: no raw word
  InitPulseDecoder();
  EXPECT_EQ(PulseDecoderMode, 0);
  ::Setup.StartCondition.Trigger.Channel = kChannel;
  ::Setup.StartCondition.Trigger.Kind = 1;
  InitPulseDecoder();
  EXPECT_EQ(PulseDecoderMode, 0);
  // After the trigger the stop condition is watched (on the start condition's channel).
  ::Setup.StopCondition.Mode = 1;
  ::Setup.StopCondition.Trigger.Kind = 2;
  Prefs.RecorderState = kRecorderTriggered;
  InitPulseDecoder();
  EXPECT_EQ(PulseDecoderMode, 1);
  EXPECT_EQ(PulseChannel, kChannel);
  // An idle recorder switches it off.
  Prefs.RecorderState = kRecorderIdle;
  Frame(100);
  EXPECT_EQ(PulseDecoderMode, 0);
}

}  // namespace
