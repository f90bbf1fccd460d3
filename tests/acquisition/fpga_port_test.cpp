// The acquisition register image and the sample-memory port: plain memory
// sized for the highest word written, the routines that fill it, the bounded
// busy waits, the sampling index, the channels to record and the memory
// blocks.
#include "acquisition/fpga_port.h"

#include <cstring>
#include <gtest/gtest.h>
#include <thread>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/display_trigger.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_init.h"
#include "acquisition/frame_input.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/tick.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "ui/shell/app_shell.h"

namespace {

class FpgaPort : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    AllocateFpgaStatusBlock();
    AllocateFpgaMemPort();
    std::memset(&::Setup, 0, sizeof ::Setup);
    std::memset(&Prefs, 0, sizeof Prefs);
    ResetFrameInputState();
    ResetFpgaPortState();
    ResetRecorderState();
    DisplayTriggerFastMode = 0;  // the display side's stand-in
    ResetFpgaInitState();
    ResetMemoryBlocksState();
    ResetRealtimeSaveState();
  }
};

TEST_F(FpgaPort, WordsPastTheRegisterLayoutLandInTheImageAndTheReadersKeepTheirOffsets) {
  // Threshold words reach word 15 + 2 x 203 + 1 = 422; channel words 273.
  SetFpgaChannelWord(1, 203, 0xBEEF);
  SetFpgaChannelWord(0, 0, 0x1111);
  EXPECT_EQ(FpgaStatusWord(422), 0xBEEF);
  EXPECT_EQ(FpgaStatusWord(15), 0x1111);
  EXPECT_EQ(FpgaImageDroppedStores, 0u);
  // The copies of channel words: status words 83, 86, 90, 92..95 read what
  // channels 13, 16, 20, 22..25 left there.
  for (int ch = 0; ch < 204; ++ch) RawChannelWords[ch] = static_cast<uint16_t>(1000 + ch);
  FastAcquisitionMode = 1;
  Prefs.RecorderState = 3;
  CopyChannelWordsToFpga();
  EXPECT_EQ(FpgaStatusWord(273), 1203);
  EXPECT_EQ(FpgaStatusWord(83), 1013);
  EXPECT_EQ(FpgaStatusWord(86), 1016);
  EXPECT_EQ(FpgaStatusWord(90), 1020);
  EXPECT_EQ(FpgaStatusWord32(92), 1022u | (1023u << 16));
  EXPECT_EQ(FpgaStatusWord32(94), 1024u | (1025u << 16));
  // Beyond the highest word written: dropped and counted, never a store
  // outside the image.
  SetFpgaChannelWord(1, 255, 7);
  SetFpgaStatusWord(-1, 7);
  EXPECT_EQ(FpgaImageDroppedStores, 2u);
  EXPECT_EQ(FpgaStatusWord(kImageWords), 0);
}

TEST_F(FpgaPort, ChannelWordsAreCopiedOnlyInAFastRunOrForTheFastDisplayTrigger) {
  struct Case {
    uint8_t state, fast, display_fast;
    bool copies;
  };
  const Case cases[] = {{0, 0, 0, false}, {0, 1, 0, false}, {0, 0, 1, true}, {3, 0, 0, false},
                        {3, 0, 1, false}, {3, 1, 0, true},  {1, 1, 1, true}};
  for (const Case& c : cases) {
    AllocateFpgaStatusBlock();
    RawChannelWords[0] = 4321;
    Prefs.RecorderState = c.state;
    FastAcquisitionMode = c.fast;
    DisplayTriggerFastMode = c.display_fast;
    CopyChannelWordsToFpga();
    EXPECT_EQ(FpgaStatusWord(70) == 4321, c.copies) << int(c.state) << int(c.fast) << int(c.display_fast);
  }
}

TEST_F(FpgaPort, MasksAndControlRegisters) {
  EXPECT_EQ(BitMask16(0), 0x0001);
  EXPECT_EQ(BitMask16(15), 0x8000);
  EXPECT_EQ(BitMask16(16), 0);
  EXPECT_EQ(BitMask16(31), 0);
  EXPECT_EQ(BitMask16(36), 0);
  EXPECT_EQ(BitMask16(255), 0);

  SetFpgaStatusWord(40, 0xFFFF);
  InitChannelControlRegs(0);
  InitChannelControlRegs(1);
  EXPECT_EQ(FpgaStatusWord(40), 0);
  EXPECT_EQ(FpgaStatusWord(44), 2);
  EXPECT_EQ(FpgaStatusWord(45), 2);
  EXPECT_EQ(TriggerControlShadow[0], 2);
  EXPECT_EQ(TriggerControlShadow[1], 2);

  // Channels 0..3 as voltages take the fast path; from 4 up every channel is
  // slow, and only channels 0..14 reach the stored mask.
  WriteSlowChannelMask();
  EXPECT_EQ(FpgaStatusWord(55), 0xFFE0);
  ::Setup.ChannelType[2] = 3;      // a thermocouple
  ::Setup.ChannelFunction[1] = 3;  // a function code from 3 up
  ::Setup.ChannelOption[0] = 1;
  ::Setup.ChannelType[3] = 5;
  WriteSlowChannelMask();
  EXPECT_EQ(FpgaStatusWord(55), 0xFFEE);

  for (int n = 26; n <= 60; ++n) SetFpgaStatusWord(n, 0x5A5A);
  AcqControlShadow = AcqModeShadow = 7;
  ClearAcquisitionRegisters();
  EXPECT_EQ(FpgaStatusWord(26), 0x5A5A);
  for (int n = 27; n <= 59; ++n) EXPECT_EQ(FpgaStatusWord(n), 0) << n;
  EXPECT_EQ(FpgaStatusWord(60), 0x5A5A);
  EXPECT_EQ(AcqControlShadow, 0);
  EXPECT_EQ(AcqModeShadow, 0);
  EXPECT_EQ(TriggerControlShadow[0], 0);

  SetAcqControlBit(kAcqRun, true);
  PulseAcqControlBit(kAcqMemoryRead);
  EXPECT_EQ(AcqControlShadow, kAcqRun);
  EXPECT_EQ(FpgaStatusWord(29), kAcqRun);
}

TEST_F(FpgaPort, ThePortReturnsItsInitialWordAndTheWritesAdvance) {
  FpgaMemPort.read_data = 0x2222;  // the port's initial content
  EXPECT_EQ(FpgaRead(10), 0x2222);
  EXPECT_EQ(FpgaRead(11), 0x2222);
  EXPECT_EQ(FpgaMemPort.read_address, 11u);
  FpgaWriteAddress = 0xFFFFFFFFull;
  FpgaWriteNext(5);
  FpgaWriteNext(6);
  EXPECT_EQ(FpgaWriteAddress, 0x100000001ull);  // 64-bit running address
  EXPECT_EQ(FpgaMemPort.write_address, 0u);
  EXPECT_EQ(FpgaMemPort.write_data, 6);
  EXPECT_EQ(FpgaReadDirect(3), 0x2222);

  // Re-entrant: a holder of the lock reads through routines that take it.
  FpgaAccessLock.Enter();
  EXPECT_EQ(FpgaRead(12), 0x2222);
  // Another thread does not get it meanwhile.
  bool other_got = true;
  std::thread other([&] {
    other_got = FpgaAccessLock.TryEnter();
    if (other_got) FpgaAccessLock.Leave();
  });
  other.join();
  EXPECT_FALSE(other_got);
  FpgaAccessLock.Leave();
}

TEST_F(FpgaPort, SamplesComeFromTheSourceInForce) {
  FpgaMemPort.read_data = 0x3333;
  uint16_t ring[20] = {};
  for (int i = 0; i < 20; ++i) ring[i] = static_cast<uint16_t>(100 + i);
  SampleSource = 1;
  EXPECT_EQ(FpgaReadAny(0), 0);  // no ring set up
  RealtimeBuffer = ring;
  RealtimeRingSize = 10;
  EXPECT_EQ(FpgaReadAny(4), 104);
  EXPECT_EQ(FpgaReadDirect(19), 119);
  EXPECT_EQ(FpgaReadAny(20), 0);  // outside the ring: nothing read
  SampleSource = 0;
  EXPECT_EQ(FpgaReadAny(4), 0x3333);
}

TEST_F(FpgaPort, BusyWaitsOnTheImageAreBoundedAndCounted) {
  int attempts = 0;
  EXPECT_TRUE(RepeatWhileFpgaMemoryBusy([&] { ++attempts; }));
  EXPECT_EQ(attempts, 1);
  // Nothing in the image ever clears the busy bit: the wait gives up.
  SetFpgaStatusWord(90, kAcqStatusMemoryBusy);
  attempts = 0;
  EXPECT_FALSE(RepeatWhileFpgaMemoryBusy([&] { ++attempts; }));
  EXPECT_EQ(attempts, kFpgaBusyRepeats);
  EXPECT_EQ(FpgaBusyGiveUps, 1u);
  // A bit cleared meanwhile ends the repeats.
  attempts = 0;
  EXPECT_TRUE(RepeatWhileFpgaMemoryBusy([&] {
    if (++attempts == 3) SetFpgaStatusWord(90, 0);
  }));
  EXPECT_EQ(attempts, 3);
}

TEST_F(FpgaPort, SamplingIndexBounds) {
  struct Case {
    int32_t index;
    uint8_t missing;
    uint8_t network;
    int32_t result;
  };
  const Case cases[] = {{5, 0, 0, 5}, {5, 0, 1, 19}, {5, 1, 0, 19}, {25, 1, 1, 25}, {-3, 0, 0, -3}, {-3, 1, 0, 19}};
  for (const Case& c : cases) {
    FpgaMissingFlag = c.missing;
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.MemorySamplingIndex = c.index;
    ApplySetupSamplingIndex();
    EXPECT_EQ(SamplingIndex, c.result) << c.index << " " << int(c.missing) << " " << int(c.network);
  }
}

TEST_F(FpgaPort, TheSamplingIndexMustCoverOneScanOfTheRecordedChannels) {
  // Conversions of 1 ms without settling (range index 9): one channel needs
  // 1 ms (index 19), two need 2 ms (index 20).
  const uint8_t fitted = FittedChannelCount;
  const uint8_t ranges[2] = {ChannelRangeIndex[0], ChannelRangeIndex[1]};
  FittedChannelCount = 20;
  for (int ch : {0, 1}) {
    ::Setup.ChannelSamplePeriod[ch] = 0;
    ChannelRangeIndex[ch] = 9;
  }
  ::Setup.ValidChannels.Set = {};
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ::Setup.MemorySamplingIndex = 19;
  EXPECT_TRUE(IsSamplingIndexAllowed());
  ::Setup.MemorySamplingIndex = 12;  // 5 us, as the remote MEMSpeed command stores it
  EXPECT_FALSE(IsSamplingIndexAllowed());
  ChannelSetAdd(::Setup.ValidChannels.Set, 1);
  ::Setup.MemorySamplingIndex = 19;
  EXPECT_FALSE(IsSamplingIndexAllowed());
  ::Setup.MemorySamplingIndex = 20;
  EXPECT_TRUE(IsSamplingIndexAllowed());
  FittedChannelCount = fitted;
  ChannelRangeIndex[0] = ranges[0];
  ChannelRangeIndex[1] = ranges[1];
}

TEST_F(FpgaPort, TheSourcesOfSelectedFunctionChannelsJoinTheValidChannels) {
  ChannelSelection& valid = ::Setup.ValidChannels;
  ChannelSetAdd(valid.Set, 204);
  ChannelSetAdd(valid.Set, 210);
  ChannelSetAdd(valid.Set, 3);
  ::Setup.FunctionSourceA[0] = 3;
  ::Setup.FunctionSourceB[0] = 7;
  ::Setup.FunctionSourceA[6] = 12;
  ::Setup.FunctionSourceB[6] = 7;
  ::Setup.FunctionSourceA[1] = 40;  // 205 is not selected
  valid.FunctionChannelsOn = 0;
  AddFunctionSourceChannelsLocked();
  EXPECT_EQ(ChannelSetCount(valid), 1);  // function channels off: nothing
  valid.FunctionChannelsOn = 1;
  AddFunctionSourceChannelsLocked();
  for (int ch : {3, 7, 12}) EXPECT_TRUE(ChannelSetTest(valid.Set, static_cast<uint8_t>(ch))) << ch;
  EXPECT_FALSE(ChannelSetTest(valid.Set, 40));
  EXPECT_EQ(ChannelSetCount(valid), 3);
  // The channel being edited is re-checked afterwards, on the background thread.
  EXPECT_EQ(PendingBackgroundCalls(), 1);  // DeferredUpdateSelectedChannel
  RunBackgroundCalls();
  EXPECT_EQ(PendingBackgroundCalls(), 0);
}

TEST_F(FpgaPort, TheRecordedChannelsHoldTheSourcesOfComputedFunctionChannels) {
  ChannelSetAdd(::Setup.ValidChannels.Set, 204);
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ::Setup.FunctionChannelOn[0] = 0;
  ::Setup.FunctionSourceA[0] = 3;
  ::Setup.FunctionSourceB[0] = 7;
  ChannelSelection out{};
  EXPECT_EQ(BuildRecordChannelSet(&out), 2);
  EXPECT_TRUE(ChannelSetTest(out.Set, 3));
  EXPECT_TRUE(ChannelSetTest(out.Set, 7));
  EXPECT_TRUE(ChannelSetTest(out.Set, 204));
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  EXPECT_EQ(BuildRecordChannelSet(&out), 3);  // plus the logic word
  // A function channel measured itself adds no sources.
  ::Setup.FunctionChannelOn[0] = 1;
  EXPECT_EQ(BuildRecordChannelSet(&out), 1);
  EXPECT_FALSE(ChannelSetTest(out.Set, 3));
  // Power-network analysis records its parameter channels only.
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.NetworkSettings.NetworkChannelCount = 8;
  ChannelSelection network{};
  network.LogicChannelsOn = 9;
  EXPECT_EQ(BuildRecordChannelSet(&network), 8);
  EXPECT_EQ(ChannelSetCount(network), 8);
  EXPECT_EQ(network.LogicChannelsOn, 9);
}

TEST_F(FpgaPort, MemoryBlockWindows) {
  struct Case {
    uint8_t n, k, words;
    uint64_t start, scans, end;
  };
  const Case cases[] = {{0, 0, 3, 0, 340, 1020},
                        {7, 3, 1, 896, 128, 1024},
                        {0, 9, 1, 0, 1024, 1024},
                        {1, 1, 5, 512, 102, 1022},
                        {0, 0, 0, 0, 1024, 1024}};  // an empty scan counts one word
  for (const Case& c : cases) {
    WordsPerScan = c.words;
    ComputeMemoryBlockWindow(c.n, c.k);
    EXPECT_EQ(BlockStartAddress, c.start) << int(c.n) << " " << int(c.k);
    EXPECT_EQ(ScansPerBlock, c.scans) << int(c.n) << " " << int(c.k);
    EXPECT_EQ(BlockEndAddress, c.end) << int(c.n) << " " << int(c.k);
  }
}

}  // namespace
