// The scan plan written into the FPGA's scan slots, the scan time and the
// fastest sampling period it allows, the heartbeat, and the FPGA set-up of a
// run (run words and trigger units of the register image).
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "core/channel_set.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "support/acq_support.h"
#include "support/engine_harness.h"

namespace {

namespace hw = plat::hw;
using acq_test::Channels;

// One scan slot as the FPGA latched it.
struct Slot {
  uint16_t a, b, c;
  bool operator==(const Slot&) const = default;
};
void PrintTo(const Slot& s, std::ostream* os) { *os << std::hex << "{" << s.a << "," << s.b << "," << s.c << "}"; }

class ScanPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qar_test::PowerOnInstrument();
    FpgaWindow = hw::MapRegisterPage(kFpgaWindowAddress);
    acq_test::ResetAcquisitionControl();
    ModuleCount = 2;
    FittedChannelCount = 40;
    ModelFlag = 0;
    ModuleAdjustMode = 0;
    std::memset(ChannelRangeIndex, 0, sizeof ChannelRangeIndex);
    std::memset(ChannelFilterControl, 0, sizeof ChannelFilterControl);
    // Special inputs as the factory setup has them: frequency, counter, counter, frequency.
    ::Setup.ChannelType[200] = 4;
    ::Setup.ChannelType[201] = 6;
    ::Setup.ChannelType[202] = 6;
    ::Setup.ChannelType[203] = 4;
  }
  void TearDown() override {
    ModuleAdjustMode = 0;
    ModuleCount = 0;
    FittedChannelCount = 0;
    acq_test::ResetAcquisitionControl();
  }
  // An input of a type, hardware range and conversion-time index.
  static void Input(int ch, uint8_t type, uint8_t range, uint8_t period = 0) {
    ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(ch));
    ::Setup.ChannelType[ch] = type;
    ChannelRangeIndex[ch] = range;
    ::Setup.ChannelSamplePeriod[ch] = period;
  }
  // What the FPGA latched, slot by slot.
  static std::vector<Slot> Latched() {
    std::vector<Slot> slots;
    for (int i = 0; i < hw::ScanSlotCount(); ++i)
      slots.push_back({hw::ScanSlot(i).a, hw::ScanSlot(i).b, hw::ScanSlot(i).c});
    return slots;
  }
};

TEST_F(ScanPlanTest, ConfigurationWordsOfOneVoltageInput) {
  // Channel 25: module 1 (word A 2), input r = 5 selects 10 - 5; range 9
  // switches bits 0, 5, 6; conversion-time index 3 in word C.
  Input(25, 0, 9, 3);
  ComputeModuleScanPlan();
  EXPECT_EQ(Latched(), (std::vector<Slot>{{0x252, 0x61, 3}}));
  EXPECT_EQ(ScanLength, 1);
  EXPECT_EQ(hw::FpgaRegisterWritten(RegScanLength), 0);
  EXPECT_EQ(ChannelScanSlot[25], 1);
  EXPECT_EQ(ModuleFirstChannel[1], 26);
  EXPECT_EQ(ScanTimeUnits, 10);
  EXPECT_EQ(ScanPlanBusy, 0);
  // Inputs 10..19 select r + 1; the adjustment window selects input 21.
  EXPECT_EQ(BuildChannelConfigWords(13).Words[0], 0x1 | (14 << 4) | 0x200);
  ModuleAdjustMode = 1;
  EXPECT_EQ(BuildChannelConfigWords(13).Words[0], 0x1 | (21 << 4) | 0x200);
}

TEST_F(ScanPlanTest, TheFirstSettlingInputAfterClassesTwoAndOneGetsTwoSettlingWords) {
  // One class-1 input (range above 7) and two class-0 inputs of kind 2 (range below 8).
  Input(1, 0, 9);
  Input(3, 0, 3, 1);
  Input(4, 0, 3, 1);
  ComputeModuleScanPlan();
  const uint16_t a1 = 0x1 | (9 << 4) | 0x200, a3 = 0x1 | (7 << 4) | 0x200, a4 = 0x1 | (6 << 4) | 0x200;
  const uint16_t b9 = 0x61, b3 = 0x69;
  EXPECT_EQ(Latched(), (std::vector<Slot>{{a1, b9, 0},
                                          {a3, b3 | 0xC000, 1},  // two settling words before input 3
                                          {a3, b3 | 0xC000, 1},
                                          {a3, b3, 1},
                                          {a4, b3 | 0xC000, 1},  // one before input 4
                                          {a4, b3, 1}}));
  EXPECT_EQ(ChannelScanSlot[3], 4);
  EXPECT_EQ(ChannelScanSlot[4], 6);
  // 1 + (2 + 2) + (1 + 2) ms of conversions and settling.
  EXPECT_EQ(ScanTimeTotal, 8);
}

TEST_F(ScanPlanTest, ClassesAreProgrammedTwoOneZeroThree) {
  Input(2, 3, 9);   // thermocouple: class 3, kind 2
  Input(5, 0, 2);   // voltage, range 2: class 0, kind 2
  Input(6, 0, 12);  // voltage, range 12: class 1, kind 0
  Input(8, 2, 0);   // PT100 three-wire: class 2, kind 1
  ::Setup.ChannelRtdWiring[8] = 1;
  Input(9, 8, 0);  // resistance, tenfold range: class 2, kind 2 (range below 8)
  ChannelResistanceRange[9] = 1;
  ::Setup.ChannelFilterOn[5] = 1;
  EXPECT_EQ(GetChannelScanClass(2), 3);
  EXPECT_EQ(GetChannelScanKind(2), 2);
  EXPECT_EQ(GetChannelScanClass(5), 0);
  EXPECT_EQ(GetChannelScanClass(6), 1);
  EXPECT_EQ(GetChannelScanKind(6), 0);
  EXPECT_EQ(GetChannelScanKind(8), 1);
  ComputeModuleScanPlan();
  std::vector<int> order;
  for (const Slot& s : Latched()) order.push_back(10 - ((s.a >> 4) & 0x1F));  // inputs 0..9 select 10 - r
  // 8 (lead, own), 9 (one settling word, own), 6, 5 (two settling words, own), 2 (one settling word, own).
  EXPECT_EQ(order, (std::vector<int>{8, 8, 9, 9, 6, 5, 5, 5, 2, 2}));
  const std::vector<Slot> slots = Latched();
  EXPECT_EQ(slots[0].b, 0x2400 | 0x200);  // the PT100's lead conversion
  EXPECT_EQ(slots[1].b, 0x2400);
  EXPECT_EQ(slots[0].a & 0x8000, 0x8000);  // a resistance measurement
  EXPECT_EQ(slots[3].b, 0x2000 | 0x800);   // the resistance on its tenfold current
  EXPECT_EQ(slots[2].b, 0x2000 | 0x800 | 0xC000);
  EXPECT_EQ(ChannelFilterControl[5], 0x81);  // the filter starts afresh
  EXPECT_EQ(ChannelFilterControl[6], 0);
}

TEST_F(ScanPlanTest, PlansChannelZeroWhenNothingElseCanBeScanned) {
  ChannelRangeIndex[0] = 9;  // a plain conversion: one slot
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    std::memset(&::Setup.ValidChannels, 0, sizeof ::Setup.ValidChannels);
    if (variant == 1)
      for (int ch = 200; ch < 204; ++ch) ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(ch));
    if (variant == 2) ::Setup.ValidChannels.LogicChannelsOn = 1;  // the logic inputs take no slot
    ComputeModuleScanPlan();
    EXPECT_EQ(ScanLength, 1);
    EXPECT_EQ(hw::ScanSlot(0).a, 0x1 | (10 << 4) | 0x200);
    EXPECT_EQ(hw::ScanSlotCount(), 1);
    EXPECT_EQ(ScanChannels.LogicChannelsOn, 0);
  }
  // A computed function channel brings its two sources.
  std::memset(&::Setup.ValidChannels, 0, sizeof ::Setup.ValidChannels);
  ChannelSetAdd(::Setup.ValidChannels.Set, 204);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ::Setup.FunctionSourceA[0] = 3;
  ::Setup.FunctionSourceB[0] = 27;
  ComputeModuleScanPlan();
  EXPECT_EQ(ScanLength, 4);  // two settling inputs (range 0), one settling word each
  EXPECT_TRUE(ChannelSetTest(ScanChannels.Set, 3));
  EXPECT_TRUE(ChannelSetTest(ScanChannels.Set, 27));
  // No module fitted: no slot, and the length register does not wrap.
  ModuleCount = 0;
  FittedChannelCount = 0;
  ComputeModuleScanPlan();
  EXPECT_EQ(ScanLength, 0);
  EXPECT_EQ(hw::FpgaRegisterWritten(RegScanLength), 0);
}

TEST_F(ScanPlanTest, TheScanTimeGivesTheFastestSamplingPeriod) {
  struct Row {
    std::vector<int> periods;  // conversion-time index of inputs 0, 1, ...
    uint8_t range;             // 9: kind 0; 3: kind 2 (one settling ms more)
    uint16_t scan_ms;
    int32_t index;
  };
  const Row rows[] = {
      {{7}, 9, 0, 19},  // no conversion time counts one millisecond: 1,000 us
      {{7, 7, 7}, 9, 0, 19},
      {{0}, 9, 1, 19},
      {{0}, 3, 2, 20},                                // 2 ms
      {{3, 3}, 9, 20, 23},                            // 20 ms
      {{3, 3, 0}, 9, 21, 24},                         // 21 ms: the next period is 50 ms
      {{6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, 9, 1000, 28},  // one second
  };
  for (const Row& r : rows) {
    std::memset(&::Setup.ValidChannels, 0, sizeof ::Setup.ValidChannels);
    for (size_t ch = 0; ch < r.periods.size(); ++ch)
      Input(static_cast<int>(ch), 0, r.range, static_cast<uint8_t>(r.periods[ch]));
    EXPECT_EQ(ComputeScanTimeUnits(), r.scan_ms);
    EXPECT_EQ(FindSamplingPeriodIndex(), r.index);
  }
  // Three-wire probes count their lead conversion too.
  std::memset(&::Setup.ValidChannels, 0, sizeof ::Setup.ValidChannels);
  Input(0, 7, 0, 3);
  ::Setup.ChannelRtdWiring[0] = 1;
  EXPECT_EQ(ComputeScanTimeUnits(), 20);
}

TEST_F(ScanPlanTest, SpecialInputModesFollowTheirTypes) {
  struct Row {
    uint8_t types[4];
    uint16_t modes[4];
  };
  const Row rows[] = {
      {{4, 9, 6, 0}, {2, 1, 0, 0}},  // frequency, PWM, counter, other: the mode before
      {{0, 4, 1, 9}, {0, 2, 2, 1}},  // channel 200 of another type: 0
  };
  for (const Row& r : rows) {
    CounterSettle[2] = 0;
    for (int n = 0; n < 4; ++n) ::Setup.ChannelType[200 + n] = r.types[n];
    ComputeModuleScanPlan();
    for (int n = 0; n < 4; ++n) EXPECT_EQ(hw::Outputs().special_input_mode[n], r.modes[n]) << n;
  }
  EXPECT_EQ(CounterSettle[2], 0);
  ::Setup.ChannelType[202] = 6;
  ComputeModuleScanPlan();
  EXPECT_EQ(CounterSettle[2], 10);  // a counter input settles again
  // The plan ends with the scan restart pulse.
  std::vector<uint16_t> restart;
  for (const hw::FpgaWrite& w : hw::FpgaWriteLog(RegScanRestartB)) restart.push_back(w.value);
  ASSERT_GE(restart.size(), 2u);
  EXPECT_EQ(restart[restart.size() - 2], 49152);
  EXPECT_EQ(restart.back(), 0);
}

TEST_F(ScanPlanTest, TheHeartbeatBlinksShortOnLongOffAndPausesDuringAPlan) {
  BlinkState = 0;
  BlinkCountdown = 0;
  BlinkPeriod = 200;
  std::vector<int> toggles;
  for (int call = 1; call <= 2000; ++call) {
    const uint8_t before = BlinkState;
    ToggleBlinkState();
    if (BlinkState != before) toggles.push_back(call);
  }
  // On at once, off 41 passes later, on again 899 passes after that.
  ASSERT_GE(toggles.size(), 4u);
  EXPECT_EQ(toggles[0], 1);
  EXPECT_EQ(toggles[1] - toggles[0], 41);
  EXPECT_EQ(toggles[2] - toggles[1], 899);
  EXPECT_EQ(toggles[3] - toggles[2], 41);
  EXPECT_EQ(hw::Outputs().blink, BlinkState);
  ScanPlanBusy = 1;
  const uint16_t countdown = BlinkCountdown;
  ToggleBlinkState();
  EXPECT_EQ(BlinkCountdown, countdown);
  ScanPlanBusy = 0;
}

TEST_F(ScanPlanTest, RunWordsOfTheFpgaSetUp) {
  // Three recorded channels, 340 scans of 3 words: 2,040 bytes = one whole
  // page and a last one of (680 x 3) mod 1024 = 1016 bytes.
  ::Setup.MemoryMode = 1;
  ScansPerBlock = 340;
  WordsPerScan = 3;
  BlockStartAddress = 0;
  PreTriggerPercent = 10;
  SamplingIndex = 12;
  PreTriggerFill = 1;
  ConfigureFpgaAcquisition(Channels({0, 1, 2}), 0);
  EXPECT_EQ(FpgaStatusWord(56), 1016);
  EXPECT_EQ(FpgaStatusWord(57), 1);
  EXPECT_EQ(FpgaStatusWord(54), 0x7 * 2);
  EXPECT_EQ(FpgaStatusWord(27), 12);
  EXPECT_EQ(FpgaStatusWord32(30), 340u);
  EXPECT_EQ(FpgaStatusWord32(32), 34u);  // 10 % before the trigger
  EXPECT_EQ(FpgaStatusWord32(34), 306u);
  EXPECT_EQ(FpgaStatusWord(28), 3);  // memory acquisition
  EXPECT_EQ(AcqModeShadow, 3);
  EXPECT_EQ(FpgaStatusWord(29) & (kAcqRun | kAcqRestart), kAcqRun);  // restart pulsed, then run
  // A block of exactly whole pages: the last page is a full one.
  ScansPerBlock = 512;
  WordsPerScan = 1;
  ::Setup.MemorySpeedExt = 1;
  ::Setup.FileRecording = 1;
  ConfigureFpgaAcquisition(Channels({}), 0);
  EXPECT_EQ(FpgaStatusWord(56), 1024);
  EXPECT_EQ(FpgaStatusWord(57), 0);
  EXPECT_EQ(FpgaStatusWord(54), 2);  // no channel: channel 0 alone
  EXPECT_EQ(FpgaStatusWord(27), 12 + 0x10);
  EXPECT_EQ(FpgaStatusWord(28), 5);  // file recording, block start 0
  EXPECT_EQ(FpgaStatusWord32(58), 0u);
}

TEST_F(ScanPlanTest, TriggerUnitsFromTheConditions) {
  ::Setup.MemoryMode = 1;
  ::Setup.FileRecording = 1;
  PreTriggerFill = 0;
  // Start: one fast channel above its S2 (level); stop: a logic OR pattern.
  RunCondition& start = ::Setup.StartCondition;
  start.Mode = 1;
  start.Trigger.Kind = 0;
  start.Trigger.Channel = 1;
  start.Trigger.ThresholdSlot = 1;
  start.Trigger.Direction = 1;
  start.Trigger.LevelMode = 1;
  ::Setup.ChannelThresholds[1][1] = 1234.0f;
  ChannelWordGain[1] = 1.0f;  // a word scale under which a word is its value
  ChannelWordOffset[1] = 0.0f;
  RunCondition& stop = ::Setup.StopCondition;
  stop.Mode = 1;
  stop.Trigger.Source = 1;
  stop.Trigger.LogicCombination = 1;
  stop.Trigger.LogicPattern = 0x0A5;
  stop.Trigger.LogicMask = 0xF00;
  ConfigureFpgaAcquisition(Channels({1}), 1);
  EXPECT_EQ(HardwareStartCondition, 1);
  EXPECT_EQ(HardwareStopCondition, 1);
  EXPECT_EQ(FpgaStatusWord(15 + 2 * 1 + 1), 1234);  // the raw threshold S2 of channel 1
  EXPECT_EQ(FpgaStatusWord(42), 0x2);               // channel mask of S2, start unit
  EXPECT_EQ(FpgaStatusWord(38), 0x2);               // falling: direction "NEG"
  EXPECT_EQ(FpgaStatusWord(44), 2 | 8 | 1);         // threshold unit, level, armed at once
  EXPECT_EQ(FpgaStatusWord32(50), 0x0A5u);
  EXPECT_EQ(FpgaStatusWord32(52), 0xF00u);
  EXPECT_EQ(FpgaStatusWord(45), 6);  // logic unit, OR
  // A slow channel (from 4 up) or a slope cannot go to the FPGA.
  start.Trigger.Channel = 10;
  ProgramTriggerUnit(start.Trigger, 0);
  EXPECT_EQ(HardwareStartCondition, 0);
  EXPECT_EQ(FpgaStatusWord(44), 2);
  EXPECT_EQ(FpgaStatusWord(40), 0);
  stop.Trigger = {};
  stop.Trigger.Kind = 1;
  stop.Trigger.Combination = 2;
  ProgramTriggerUnit(stop.Trigger, 1);
  EXPECT_EQ(HardwareStopCondition, 0);
  // Several fast channels: masks per threshold slot.
  TriggerCondition several = {};
  several.Kind = 1;
  several.Combination = 0;
  several.SlotChannels[0] = Channels({0, 2});
  several.FallingChannels[0] = Channels({2});
  several.SlotChannels[1] = Channels({3});
  ProgramTriggerUnit(several, 0);
  EXPECT_EQ(HardwareStartCondition, 1);
  EXPECT_EQ(FpgaStatusWord(40), 0x5);
  EXPECT_EQ(FpgaStatusWord(36), 0x4);
  EXPECT_EQ(FpgaStatusWord(42), 0x8);
  EXPECT_EQ(FpgaStatusWord(44), 2);  // OR of edges
}

}  // namespace
