// The special inputs: counters with their wrap and settling, the frequency
// and PWM measurement (unit by unit, and on the words of the simulated
// instrument's pulse sources), and their channel words.
#include "acquisition/counter_inputs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/buzzer.h"
#include "acquisition/fpga.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "chan_engine_support.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "recording/test_source.h"
#include "support/temp_root.h"

namespace {

class SpecialInputs : public chan_test::EngineState {
 protected:
  void SetUp() override {
    EngineState::SetUp();
    SimulationMode = 0;
    for (int n = 0; n < 4; ++n) Configure(static_cast<uint8_t>(200 + n), kInputCounter, 1e6f, 0, -100);
  }
  static void Count(uint8_t n, uint16_t word) {
    SpecialInputWords[n] = word;
    UpdateCounterChannel(n);
  }
};

TEST_F(SpecialInputs, ACounterAddsItsHardwareDifferencesAcrossTheWrap) {
  Count(0, 65530);  // the first update takes the count as it is
  const uint32_t start = CounterValues[0];
  Count(0, 65535);
  Count(0, 9);  // 65535 -> 9: 10 more
  EXPECT_EQ(CounterValues[0] - start, 15u);
  EXPECT_EQ(RawChannelWords[200], static_cast<uint16_t>(CounterValues[0] / ChannelWordGain[200]));
}

TEST_F(SpecialInputs, AResetCounterSkipsTenUpdates) {
  Count(1, 100);
  ResetCounterSlot(1);
  EXPECT_EQ(CounterValues[1], 0u);
  for (int i = 1; i <= 10; ++i) Count(1, static_cast<uint16_t>(100 + 5 * i));
  EXPECT_EQ(CounterValues[1], 0u);
  Count(1, 200);  // the eleventh adds the difference since the tenth
  EXPECT_EQ(CounterValues[1], 50u);
}

TEST_F(SpecialInputs, ACounterWordIsLimitedAndHasNoOffset) {
  Configure(200, kInputCounter, 5e4f, 0, -100);  // one count per word step
  ASSERT_FLOAT_EQ(ChannelWordGain[200], 1.0f);
  CounterValues[0] = 70000;
  Count(0, 0);
  Count(0, 0);
  EXPECT_EQ(RawChannelWords[200], 65535);
}

TEST_F(SpecialInputs, InitialisingTheCountersRingsAndClearsThemAll) {
  PendingToneSequence = 0;
  for (auto& v : CounterValues) v = 9;
  InitCounterChannels();
  EXPECT_EQ(PendingToneSequence, 5);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(CounterValues[n], 0u);
    EXPECT_EQ(CounterSettle[n], 10);
  }
  PendingToneSequence = 0;
}

TEST_F(SpecialInputs, FrequencyValuesBecomeLimitedWords) {
  Configure(200, kInputFrequency, 5000, 0, -100);  // 10 kHz over the word
  StoreFrequencySample(0, 2500.0f);
  EXPECT_EQ(RawChannelWords[200], 16384);
  StoreFrequencySample(0, -3.0f);
  EXPECT_EQ(RawChannelWords[200], 0);
  StoreFrequencySample(0, 1e6f);
  EXPECT_EQ(RawChannelWords[200], 65535);
  StoreFrequencySample(0, NAN);
  EXPECT_EQ(RawChannelWords[200], 0);
}

TEST_F(SpecialInputs, SimulationModeGivesTheTestValues) {
  ::Setup.ChannelType[200] = kInputFrequency;
  ::Setup.ChannelType[201] = kInputCounter;
  ::Setup.ChannelType[202] = kInputPwm;
  SimulationMode = 1;
  for (int i = 0; i < 300; ++i) UpdateCounterChannels();
  SimulationMode = 0;
  EXPECT_FLOAT_EQ(FrequencyValues[0], 49.67f);
  EXPECT_FLOAT_EQ(PwmValues[2], 20.44f);
  EXPECT_EQ(RawChannelWords[201], static_cast<uint16_t>(3.0f / ChannelWordGain[201]));  // 300 / 100
}

// Words as the FPGA counts them: edges in the low byte, the 4 us phase of the
// last edge in the high byte.
class FrequencyWords : public chan_test::EngineState {
 protected:
  // f Hz for the given frames: one word per frame.
  static void Run(double f, int frames) {
    for (int i = 0; i < frames; ++i) {
      const double t = (clock_ + 1) / 1000.0;
      const auto edges = static_cast<uint64_t>(std::floor(t * f));
      uint16_t w = 0;
      if (edges > 0) {
        const double last = edges / f;
        const int h = static_cast<int>((last - std::floor(last * 1000.0 - 1e-9) / 1000.0) * 250000.0);
        w = static_cast<uint16_t>((std::min(h, 249) << 8) | (edges & 0xFF));
      }
      SpecialInputWords[0] = w;
      UpdateFrequencyChannels();
      ++clock_;
    }
  }
  void SetUp() override {
    EngineState::SetUp();
    clock_ = 0;
    ::Setup.ChannelType[200] = kInputFrequency;
  }
  static inline uint64_t clock_ = 0;
};

TEST_F(FrequencyWords, ASteadyFiftyHertzFromTheSecondWindowOn) {
  // The first window measures from an end time of 0; the guard that the
  // first result arms drops the first of the second window's edges.
  Run(50.0, 600);
  EXPECT_NEAR(FrequencyValues[0], 50.0, 0.3);
  Run(50.0, 2000);
  EXPECT_NEAR(FrequencyValues[0], 50.0, 0.3);
}

TEST_F(FrequencyWords, FiveHertzWaitsForExtendedWindows) {
  Run(5.0, 3000);
  EXPECT_NEAR(FrequencyValues[0], 5.0, 0.1);
}

TEST_F(FrequencyWords, BelowNinetyFiveHundredthsOfAHertzReadsZero) {
  Run(0.5, 20000);
  EXPECT_FLOAT_EQ(FrequencyValues[0], 0.0f);
}

TEST_F(FrequencyWords, HighFrequencies) {
  Run(2000.0, 1000);
  EXPECT_NEAR(FrequencyValues[0], 2000.0, 20.0);
}

// The words of the simulated instrument's pulse sources, read through the
// frame input.
class SpecialInputSources : public chan_test::EngineState {
 protected:
  void SetUp() override {
    EngineState::SetUp();
    ASSERT_TRUE(plat::hw::ConfigureFromText("", {}));
    InitFpga();
    ASSERT_EQ(FpgaMissingFlag, 0);
    SimulationMode = 0;
    ResetTestRecordState();
  }
  void TearDown() override {
    EXPECT_TRUE(plat::hw::ConfigureFromText("", {}));
    EngineState::TearDown();
  }
  // Input n as type with its pulse source; the FPGA's mode follows the type.
  static void Source(int n, uint8_t type, const std::string& spec) {
    std::string err;
    ASSERT_TRUE(plat::hw::SetSpecialInput(n, spec, &err)) << err;
    ::Setup.ChannelType[200 + n] = type;
    const uint16_t mode = type == kInputFrequency ? 2 : type == kInputPwm ? 1 : 0;
    WriteFpgaRegister(static_cast<uint16_t>(RegSpecialInputMode + 2 * n), mode);
  }
  static void RunMs(int ms) {
    for (int i = 0; i < ms; i += 5) {
      plat::AdvanceClock(5);
      ReadFpgaFifoFrames();
    }
  }
  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
};

TEST_F(SpecialInputSources, FrequencyAndPwm) {
  Source(0, kInputFrequency, "pulse 50");
  Source(1, kInputPwm, "pulse 50 duty 50");
  Source(2, kInputPwm, "pulse 40 duty 25");
  Source(3, kInputFrequency, "pulse 5");
  RunMs(4000);
  EXPECT_NEAR(FrequencyValues[0], 50.0, 0.3);
  EXPECT_NEAR(PwmValues[1], 50.0, 1.0);
  EXPECT_NEAR(PwmValues[2], 25.0, 1.0);
  EXPECT_NEAR(FrequencyValues[3], 5.0, 0.1);
}

TEST_F(SpecialInputSources, APwmInputThatStaysHighOrLow) {
  Source(0, kInputPwm, "high");
  Source(1, kInputPwm, "low");
  RunMs(500);
  EXPECT_FLOAT_EQ(PwmValues[0], 100.0f);
  EXPECT_FLOAT_EQ(PwmValues[1], 0.0f);
}

TEST_F(SpecialInputSources, AFrequencyThatStopsFallsToZero) {
  Source(0, kInputFrequency, "pulse 20");
  RunMs(2000);
  ASSERT_NEAR(FrequencyValues[0], 20.0, 0.3);
  Source(0, kInputFrequency, "low");
  RunMs(6000);
  EXPECT_FLOAT_EQ(FrequencyValues[0], 0.0f);
}

TEST_F(SpecialInputSources, ACounterCountsThePulses) {
  Source(0, kInputCounter, "pulse 1000");
  Configure(200, kInputCounter, 5e4f, 0, -100);
  ResetCounterSlot(0);
  RunMs(1000);
  // About 1000 edges a second (less the ten frames the reset skips).
  EXPECT_NEAR(static_cast<double>(CounterValues[0]), 1000.0, 25.0);
  EXPECT_EQ(RawChannelWords[200], CounterValues[0]);
}

}  // namespace
