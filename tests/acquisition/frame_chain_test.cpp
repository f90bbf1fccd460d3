// The per-frame chain and its 5 ms step: counters and countdowns, the wake-up
// of the background thread and the periodic requests, the display words and
// function channels, and the three value arrays that leave the instrument.
#include "acquisition/frame_chain.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/background_services.h"
#include "acquisition/fpga.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/tick.h"
#include "acquisition/value_arrays.h"
#include "analysis/network_view.h"
#include "chan_engine_support.h"
#include "core/background.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/value_format.h"
#include "recording/replay_check.h"
#include "recording/test_source.h"
#include "settings/screen_scale.h"

namespace {

class FrameChain : public chan_test::EngineState {
 protected:
  void SetUp() override {
    EngineState::SetUp();
    // The chain's trace columns follow the recorder's state: an idle
    // recorder, as the preferences block starts, and the column tracking
    // from its reset.
    std::memset(&Prefs, 0, sizeof Prefs);
    ResetPeakTracking();
    FrameCount = 0;
    DisplayFrameCounter = 0;
    Tick5msCount = 0;
    ResetFrameChainState();  // the step counters, the display words not frozen
    SimulationMode = 0;
    BacklightCountdown = -1;
    std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
    std::memset(ValueSnapshot, 0, sizeof ValueSnapshot);
    std::memset(&ModbusValues, 0, sizeof ModbusValues);
    std::memset(BinaryReadValues, 0, sizeof BinaryReadValues);
    ServiceTickRequest = 0;
    ReplayCheckRequest = 0;
    TraceRefreshRequest = 0;
    NetworkViewRefreshRequest = 0;
    BackgroundWakeEvent.Reset();
  }
  void TearDown() override {
    BacklightCountdown = -1;
    LogicInputWord = 0;
    EngineState::TearDown();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) OnMainTimerTick();
  }
};

TEST_F(FrameChain, EveryFifthFrameRunsTheFiveMillisecondStep) {
  Frames(4);
  EXPECT_EQ(FrameCount, 4u);
  EXPECT_EQ(DisplayFrameCounter, 4u);
  EXPECT_EQ(Tick5msCount, 0u);
  Frames(1);
  EXPECT_EQ(Tick5msCount, 1u);
  Frames(50);
  EXPECT_EQ(FrameCount, 55u);
  EXPECT_EQ(Tick5msCount, 11u);
}

TEST_F(FrameChain, CountdownsStopAtZero) {
  ValueRefreshCountdown = 3;
  ModuleReadingTicks = 1;
  SetupReceiveCountdown = 2;
  RecordFileTicks = 2;
  FileProgressTicks = 2;
  BacklightCountdown = 10;
  for (int i = 0; i < 2; ++i) OnAcquisitionTick5ms();
  EXPECT_EQ(ValueRefreshCountdown, 1);
  EXPECT_EQ(ModuleReadingTicks, 0);
  EXPECT_EQ(SetupReceiveCountdown, 0);
  EXPECT_EQ(RecordFileTicks, 0);
  EXPECT_EQ(FileProgressTicks, 0u);
  EXPECT_EQ(BacklightCountdown, 8);
  for (int i = 0; i < 3; ++i) OnAcquisitionTick5ms();
  EXPECT_EQ(ValueRefreshCountdown, 0);
  EXPECT_EQ(ModuleReadingTicks, 0);
}

TEST_F(FrameChain, WakesTheBackgroundEveryTwentyMillisecondsAndRaisesThePeriodicRequests) {
  struct Seen {
    int wake = 0, service = 0, replay = 0, refresh = 0, network = 0;
  } seen;
  for (int step = 1; step <= 256; ++step) {
    OnAcquisitionTick5ms();
    if (BackgroundWakeEvent.IsSet()) {
      ++seen.wake;
      EXPECT_EQ(step % 4, 0) << step;
      BackgroundWakeEvent.Reset();
    }
    // Each request once per its period, then cleared as its reader does.
    auto take = [&](std::atomic<uint8_t>& request, int period, int* count) {
      if (!request) return;
      ++*count;
      EXPECT_EQ(step % period, 0) << step;
      request = 0;
    };
    take(ServiceTickRequest, 4, &seen.service);
    take(ReplayCheckRequest, 8, &seen.replay);
    take(TraceRefreshRequest, 64, &seen.refresh);
    take(NetworkViewRefreshRequest, 128, &seen.network);
  }
  EXPECT_EQ(seen.wake, 64);
  EXPECT_EQ(seen.service, 64);
  EXPECT_EQ(seen.replay, 32);
  EXPECT_EQ(seen.refresh, 4);
  EXPECT_EQ(seen.network, 2);  // the counter wraps at 256: step 256 is a multiple too
}

TEST_F(FrameChain, UsageCountersCountOncePerSecond) {
  const uint32_t before = UsageCounters[0];
  for (int i = 0; i < 199; ++i) OnAcquisitionTick5ms();
  EXPECT_EQ(UsageCounters[0], before);
  OnAcquisitionTick5ms();
  EXPECT_EQ(UsageCounters[0], before + 1);
  EXPECT_EQ(UsageTickCount, 0);
  for (int i = 0; i < 400; ++i) OnAcquisitionTick5ms();
  EXPECT_EQ(UsageCounters[0], before + 3);
}

TEST_F(FrameChain, DisplayWordsAndFunctionChannelsEveryFiveMilliseconds) {
  Configure(0, kInputVoltage, 10, 0);
  Configure(1, kInputVoltage, 10, 0);
  ::Setup.FunctionSourceA[0] = 0;
  ::Setup.FunctionSourceB[0] = 1;
  ::Setup.FunctionOperator[0] = 0;
  ::Setup.ChannelCoeffC[204] = 1.0f;
  ::Setup.ChannelDisplaySpan[204] = 20;
  UpdateChannelScaleRange(204);  // -10 .. 10
  RawChannelWords[0] = chan_test::VoltageWord(ChannelRangeIndex[0], 2.5);
  RawChannelWords[1] = chan_test::VoltageWord(ChannelRangeIndex[1], 1.0);
  Frames(4);
  EXPECT_EQ(ChannelDisplayWords[0], 0);  // not before the step
  Frames(1);
  EXPECT_EQ(ChannelDisplayWords[0], RawToDisplayWord(0, RawChannelWords[0]));
  EXPECT_NEAR(RawToPhysical(ChannelDisplayWords[204], 204), 3.5f, 0.01f);
  // Frozen while the export of shown data reads them.
  DisplayWordsFrozen = 1;
  RawChannelWords[0] = 0;
  Frames(5);
  EXPECT_NE(ChannelDisplayWords[0], 0);
  DisplayWordsFrozen = 0;
  Frames(5);
  EXPECT_EQ(ChannelDisplayWords[0], 0);
}

TEST_F(FrameChain, TheValueArraysOfEveryFrame) {
  Configure(0, kInputVoltage, 10, 0);  // -5 .. 5 V
  Configure(1, kInputVoltage, 10, 0);
  Configure(2, kInputVoltage, 10, 0);
  const int range = ChannelRangeIndex[0];
  RawChannelWords[0] = chan_test::VoltageWord(range, 1.25);
  RawChannelWords[1] = 65535;  // beyond the range's top
  RawChannelWords[2] = 0;      // and its bottom
  LogicInputWord = 0x0801;     // DI1 and DI12
  Frames(1);
  EXPECT_NEAR(ValueSnapshot[0], 1.25f, 0.001f);
  EXPECT_FLOAT_EQ(ModbusValues.Values[0], ValueSnapshot[0]);
  EXPECT_FLOAT_EQ(BinaryReadValues[0], ValueSnapshot[0]);
  // At the clamped ends: the range limits in the snapshot, the invalid pattern on Modbus.
  EXPECT_NEAR(ValueSnapshot[1], 5.0f, 0.001f);
  EXPECT_FLOAT_EQ(ValueSnapshot[2], -5.0f);
  EXPECT_EQ(chan_test::Bits(ModbusValues.Values[1]), 0x7FFFFFFFu);
  EXPECT_EQ(chan_test::Bits(ModbusValues.Values[2]), 0x7FFFFFFFu);
  // The logic inputs.
  EXPECT_FLOAT_EQ(ValueSnapshot[204], 1.0f);
  EXPECT_FLOAT_EQ(ValueSnapshot[205], 0.0f);
  EXPECT_FLOAT_EQ(ValueSnapshot[215], 1.0f);
  EXPECT_FLOAT_EQ(BinaryReadValues[244], 1.0f);
  EXPECT_FLOAT_EQ(BinaryReadValues[255], 1.0f);
  EXPECT_EQ(ModbusValues.LogicLow, 0x01);
  EXPECT_EQ(ModbusValues.LogicHigh, 0x08);
}

TEST_F(FrameChain, SpecialInputsByTheirType) {
  ::Setup.ChannelType[200] = kInputFrequency;
  ::Setup.ChannelType[201] = kInputCounter;
  ::Setup.ChannelType[202] = kInputPwm;
  ::Setup.ChannelType[203] = kInputVoltage;  // leaves its entries alone
  FrequencyValues[0] = 49.5f;
  CounterValues[1] = 123456;
  PwmValues[2] = 37.5f;
  ValueSnapshot[203] = 7.0f;
  UpdateLiveValueArrays();
  EXPECT_FLOAT_EQ(ValueSnapshot[200], 49.5f);
  EXPECT_FLOAT_EQ(ValueSnapshot[201], 123456.0f);
  EXPECT_FLOAT_EQ(ValueSnapshot[202], 37.5f);
  EXPECT_FLOAT_EQ(ValueSnapshot[203], 7.0f);
  EXPECT_FLOAT_EQ(ModbusValues.Values[200], 49.5f);
  EXPECT_FLOAT_EQ(ModbusValues.Values[202], 37.5f);
  EXPECT_FLOAT_EQ(BinaryReadValues[201], 123456.0f);
}

TEST_F(FrameChain, ARotationSpeedReadsOnModbusAsOnTheScreen) {
  ::Setup.ChannelFunction[200] = 2;
  ::Setup.ChannelCoeffA[200] = 60.0f;
  ::Setup.ChannelCoeffB[200] = 0.0f;
  Configure(200, kInputFrequency, 6000, 0, -100);  // 0 .. 6000 rpm
  FrequencyValues[0] = 50.0f;
  StoreFrequencySample(0, 50.0f);
  UpdateLiveValueArrays();
  EXPECT_FLOAT_EQ(ValueSnapshot[200], 50.0f);  // the snapshot keeps the frequency
  EXPECT_NEAR(ModbusValues.Values[200], 3000.0f, 1.0f);
  EXPECT_NEAR(ModbusValues.Values[200], RawToPhysical(RawToDisplayWord(200, RawChannelWords[200]), 200), 1e-3f);
  // Any other factor is not a rotation speed: the raw frequency. (60.000001
  // is 60 as a float: the next float up stands for it.)
  ::Setup.ChannelCoeffA[200] = std::nextafter(60.0f, 61.0f);
  UpdateLiveValueArrays();
  EXPECT_FLOAT_EQ(ModbusValues.Values[200], 50.0f);
}

// The function channels' values leave by their own display words in their
// own display ranges (not through the inputs' word scales, which have no
// entries for them).
TEST_F(FrameChain, BinaryReadOfFunctionChannelsUsesTheirDisplayWords) {
  ChannelMinTable[230] = -100.0f;
  ChannelMaxTable[230] = 100.0f;
  ChannelDisplayWords[230] = 49152;
  ChannelDisplayWords[243] = 65535;
  ChannelMinTable[243] = 0.0f;
  ChannelMaxTable[243] = 1.0f;
  UpdateLiveValueArrays();
  EXPECT_FLOAT_EQ(BinaryReadValues[230], 50.0f);
  EXPECT_NEAR(BinaryReadValues[243], 1.0f, 1e-4f);
}

// A tick's pass converts again only what changed since its last frame: what
// the arrays hold after a pass must still be what each word makes on the
// current scales, for the inputs the frames changed, for an input whose word
// stayed while its scale changed between two passes, and for a function
// channel whose display word the 5 ms step changed within the pass.
TEST_F(FrameChain, AfterEachTickPassTheArraysHoldWhatTheWordsMakeOnTheCurrentScales) {
  SimulationMode = 1;
  AcquisitionEnabled = 1;
  ResetTestRecordState();
  FittedChannelCount = 20;
  for (int c = 0; c < 20; ++c) Configure(c, kInputVoltage, 10, 0);
  Configure(150, kInputVoltage, 10, 0);
  RawChannelWords[150] = chan_test::VoltageWord(ChannelRangeIndex[150], 2.0);
  ChannelMinTable[230] = -100.0f;
  ChannelMaxTable[230] = 100.0f;
  auto expect_current = [](const char* when) {
    SCOPED_TRACE(when);
    for (int n = 0; n < 200; ++n) {
      const uint16_t word = RawToDisplayWord(static_cast<uint8_t>(n), RawChannelWords[n]);
      const float value = RawToPhysical(static_cast<float>(word), static_cast<uint8_t>(n));
      ASSERT_FLOAT_EQ(ValueSnapshot[n], value) << "input " << n;
      ASSERT_FLOAT_EQ(BinaryReadValues[n], value) << "input " << n;
      if (word > 0 && word < 65535) {
        ASSERT_FLOAT_EQ(ModbusValues.Values[n], value) << "input " << n;
      }
    }
    ASSERT_FLOAT_EQ(BinaryReadValues[230], RawToPhysical(static_cast<float>(ChannelDisplayWords[230]), 230));
  };
  // The 5 ms step falls on the third frame of each pass: the frames after it
  // see the function channels' new display words.
  FrameCount = 2;
  uint16_t first_words[20];
  OnTick5ms();
  std::memcpy(first_words, RawChannelWords, sizeof first_words);
  expect_current("first pass");
  OnTick5ms();
  // The simulated signals moved within the pass.
  EXPECT_NE(std::memcmp(first_words, RawChannelWords, sizeof first_words), 0);
  expect_current("second pass");
  EXPECT_NEAR(ValueSnapshot[150], 2.0f, 0.01f);
  // A new range for input 150, its word unchanged: the next pass shows it.
  Configure(150, kInputVoltage, 20, 0);
  ChannelDisplayWords[230] = 49152;
  OnTick5ms();
  expect_current("after the scale change");
  EXPECT_NE(ValueSnapshot[150], 2.0f);
  EXPECT_NE(ChannelDisplayWords[230], 49152);  // the step's own word, taken by the frames after it
  AcquisitionEnabled = 0;
  SimulationMode = 0;
}

TEST_F(FrameChain, InSimulationModeATickRunsFiveFramesAndOneStep) {
  SimulationMode = 1;
  AcquisitionEnabled = 1;
  ResetTestRecordState();
  FittedChannelCount = 20;
  for (int tick = 1; tick <= 3; ++tick) {
    OnTick5ms();
    EXPECT_EQ(FrameCount, 5u * tick);
    EXPECT_EQ(Tick5msCount, static_cast<uint32_t>(tick));
  }
  AcquisitionEnabled = 0;
  SimulationMode = 0;
}

}  // namespace
