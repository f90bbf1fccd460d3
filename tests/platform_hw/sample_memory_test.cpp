// The FPGA's sample memory behind the acquisition register image and the
// memory port: plain memory until attached; a run paced by the sampling index
// or the external clock, its status words, its trigger, its end; the port's
// read pipeline and its busy bit.
#include "platform/hw/sample_memory.h"

#include <cmath>

#include "support/hw_test_support.h"

namespace hw_test {
namespace {

constexpr int kRange = 12;  // the 5 V peak-to-peak range

class SampleMemory : public Instrument {
 protected:
  void SetUp() override {
    PowerOn("input.A1 = sine 1 1000\ninput.A2 = dc 0.5\nexternal_clock = 20000\n");
    AttachAcquisitionBlocks(&image_, &port_);
  }
  void TearDown() override {
    DetachAcquisitionBlocks();
    Instrument::TearDown();
  }
  void Store(int n, uint16_t v) { StoreImageWord(image_, n, v); }
  void Store32(int n, uint32_t v) {
    Store(n, static_cast<uint16_t>(v));
    Store(n + 1, static_cast<uint16_t>(v >> 16));
  }
  uint16_t Load(int n) { return LoadImageWord(image_, n); }
  uint32_t Load32(int n) { return Load(n) | (static_cast<uint32_t>(Load(n + 1)) << 16); }
  // A plan of the given input channels (voltage, range kRange), a run area of
  // `scans` scans of `wps` words from `start`, and the run bit.
  void StartRun(const std::vector<int>& channels, uint16_t index, uint16_t mode, uint32_t start, uint32_t scans,
                uint32_t wps, uint32_t post = 0, uint16_t unit = 0) {
    std::vector<Slot> plan;
    for (int ch : channels) plan.push_back(Slot{WordA(ch), RangeSwitches(kRange), 0});
    WritePlan(win_, plan);
    for (int n = 27; n <= 59; ++n) Store(n, 0);
    Store(kStatusSamplingIndex, index);
    Store(kStatusAcqMode, mode);
    Store32(kStatusScansPerBlock, scans);
    Store32(kStatusPostTrigger, post);
    const uint32_t bytes = scans * wps * 2;
    uint32_t q = bytes / 1024, r = bytes % 1024;
    if (r == 0) q -= 1, r = 1024;
    Store(kStatusLastPageBytes, static_cast<uint16_t>(r));
    Store(kStatusWholePages, static_cast<uint16_t>(q));
    Store32(kStatusBlockStart, start);
    Store(kStatusTriggerControl, unit);
    Store(kStatusAcqControl, 0x40);
    Store(kStatusAcqControl, 0);
    Store(kStatusAcqControl, 1);
  }
  // count words from address through the port, as the engine reads them.
  std::vector<uint16_t> Read(uint32_t address, uint32_t count) {
    StorePortReadAddress(port_, address);
    (void)LoadPortReadData(port_);  // primes the port
    std::vector<uint16_t> out(count);
    LoadPortReadBurst(port_, out.data(), count);
    return out;
  }
  // The word of a 1 V, 1 kHz sine at t seconds since the run's first scan.
  static int SineWord(double t) { return ExpectedWord(std::sin(2 * M_PI * 1000.0 * t), kRange); }

  FpgaStatusBlock image_{};
  FpgaMemPort port_{};
};

TEST_F(SampleMemory, WithoutTheFpgaTheBlocksArePlainMemory) {
  DetachAcquisitionBlocks();
  Store(kStatusAcqStatus, 0x1234);
  EXPECT_EQ(Load(kStatusAcqStatus), 0x1234);
  port_.read_data = 0x2222;
  StorePortReadAddress(port_, 5);
  EXPECT_EQ(LoadPortReadData(port_), 0x2222);
  EXPECT_EQ(LoadPortReadData(port_), 0x2222);
  // An unconfigured FPGA does not answer either.
  PowerOn("fpga = blank\n");
  AttachAcquisitionBlocks(&image_, &port_);
  Store(kStatusWritePointer, 77);
  EXPECT_EQ(Load(kStatusWritePointer), 77);
}

TEST_F(SampleMemory, AFileRunWritesItsRingAtThePeriodOfItsIndex) {
  // Index 13 (10 us), one channel and the logic word, a ring of 1,000 scans.
  StartRun({0}, 13, 5, 0, 1000, 2);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x7, 0x1);  // running, no trigger, not wrapped
  const uint32_t first = Load32(kStatusWritePointer);
  EXPECT_EQ(first, 2u);  // the scan at the run's start
  plat::AdvanceClock(5);
  // 5 ms at 10 us: 500 more scans.
  EXPECT_EQ(Load32(kStatusWritePointer), 501u * 2);
  const SampleMemoryStats s = SampleMemoryState();
  EXPECT_EQ(s.scans, 501u);
  EXPECT_EQ(s.channels, 1u);
  EXPECT_EQ(s.words_per_scan, 2u);
  EXPECT_DOUBLE_EQ(s.period_us, 10.0);
  // Every scan: the sine at its instant, then the logic word.
  const std::vector<uint16_t> w = Read(0, 501 * 2);
  for (int k = 0; k < 501; ++k) EXPECT_NEAR(w[2 * k], SineWord(k * 10e-6), 1) << k;
  EXPECT_EQ(w[1], w[3]);  // the logic word moves every 500 ms only
  // Round the ring: the wrapped bit, the pointer inside the ring.
  plat::AdvanceClock(6);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x4, 0x4);
  EXPECT_EQ(Load32(kStatusWritePointer), (1101u % 1000) * 2);
  // A file run goes on until its run bit falls, and then keeps its pointer.
  Store(kStatusAcqControl, 0);
  const uint32_t end = Load32(kStatusWritePointer);
  plat::AdvanceClock(10);
  EXPECT_EQ(Load32(kStatusWritePointer), end);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x1, 0);
}

TEST_F(SampleMemory, AMemoryRunStopsAfterItsPostTriggerScans) {
  // Block 1 of four (256 words from 256), two channels (A1, A2), 128 scans:
  // 100 scans after the trigger.
  StartRun({1, 0}, 16, 3, 256, 128, 2, 100);
  plat::AdvanceClock(50);  // 500 scans at 100 us: round the block
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x7, 0x5);
  Store(kStatusAcqControl, 0x03);  // the trigger bit
  const SampleMemoryStats at = SampleMemoryState();
  EXPECT_TRUE(at.triggered);
  EXPECT_EQ(Load32(kStatusTriggerPosition), at.trigger_scan % 128);
  plat::AdvanceClock(50);
  const SampleMemoryStats s = SampleMemoryState();
  EXPECT_FALSE(s.running);
  EXPECT_EQ(s.scans, at.trigger_scan + 100);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x3, 0x2);  // stopped, triggered
  const uint32_t pointer = Load32(kStatusWritePointer);
  EXPECT_EQ(pointer, 256 + (s.scans % 128) * 2);
  // The plan's channels in ascending order: A1's sine, A2's 0.5 V.
  const std::vector<uint16_t> w = Read(256, 256);
  const uint64_t newest = s.scans - 1;
  for (uint64_t k = newest - 127; k <= newest; ++k) {
    const uint32_t at_word = static_cast<uint32_t>((k % 128) * 2);
    EXPECT_NEAR(w[at_word], SineWord(k * 100e-6), 1) << k;
    EXPECT_EQ(w[at_word + 1], ExpectedWord(0.5, kRange)) << k;
  }
  // Nothing outside the block was written.
  EXPECT_EQ(SampleMemoryWord(255), 0);
  EXPECT_EQ(SampleMemoryWord(512), 0);
}

TEST_F(SampleMemory, TheExternalClockPacesAt20kHz) {
  StartRun({0}, 19 + 16, 5, 0, 100000, 1);
  plat::AdvanceClock(1000);
  EXPECT_EQ(SampleMemoryState().scans, 20001u);  // one scan at the start, then 20,000 a second
  // Without a clock configured nothing is sampled.
  Store(kStatusAcqControl, 0);
  SetExternalClock(0);
  StartRun({0}, 19 + 16, 5, 0, 100000, 1);
  plat::AdvanceClock(1000);
  EXPECT_EQ(SampleMemoryState().scans, 0u);
  EXPECT_DOUBLE_EQ(SampleMemoryState().period_us, 0.0);
}

TEST_F(SampleMemory, TheArmedStartUnitTriggersOnAThresholdCrossing) {
  // Unit 0 watches A1 on S1, rising through 0.5 V; armed 1 ms after the start.
  const uint16_t threshold = static_cast<uint16_t>(ExpectedWord(0.5, kRange));
  StartRun({0}, 12, 5, 0, 100000, 1, 0, 0x2);
  Store(kStatusChannelMaskBase, 1);
  Store(kStatusThresholdBase, threshold);
  plat::AdvanceClock(1);
  EXPECT_FALSE(SampleMemoryState().triggered);  // not armed yet
  Store(kStatusTriggerControl, 0x3);
  plat::AdvanceClock(2);
  const SampleMemoryStats s = SampleMemoryState();
  ASSERT_TRUE(s.triggered);
  // The sine reaches 0.5 V going up 1/12 of a period into each period.
  EXPECT_NEAR(s.trigger_scan * 5e-6, 0.001 + 1.0 / 12000, 5e-6);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x2, 0x2);
  EXPECT_EQ(Load32(kStatusTriggerPosition), s.trigger_scan);
}

TEST_F(SampleMemory, ThePortReadsThroughItsPipelineAndReportsABusyRead) {
  // The engine's own writes (a software-paced run) go to the memory.
  StorePortWriteAddress(port_, 40);
  StorePortWriteData(port_, 0xAAAA);
  StorePortWriteAddress(port_, 41);
  StorePortWriteData(port_, 0xBBBB);
  StorePortReadAddress(port_, 40);
  (void)LoadPortReadData(port_);  // the word the pipeline held before
  EXPECT_EQ(LoadPortReadData(port_), 0xAAAA);
  EXPECT_EQ(LoadPortReadData(port_), 0xBBBB);
  EXPECT_EQ(SampleMemoryWord(41), 0xBBBB);

  StartRun({0}, 12, 5, 0, 100000, 1);
  // A read request with no scan written meanwhile: not busy.
  Store(kStatusAcqControl, 0x11);
  Store(kStatusAcqControl, 0x01);
  (void)Read(0, 10);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x10, 0);
  // Scans written while the read went on: busy, once.
  Store(kStatusAcqControl, 0x11);
  Store(kStatusAcqControl, 0x01);
  plat::AdvanceClock(1);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x10, 0x10);
  EXPECT_EQ(Load(kStatusAcqStatus) & 0x10, 0);
}

}  // namespace
}  // namespace hw_test
