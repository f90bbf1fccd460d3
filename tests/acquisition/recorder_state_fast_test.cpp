// Fast runs on the running engine and the simulated FPGA: the FPGA paces the
// run and fills its sample memory, the tick thread follows its status and
// copies the memory into the record's ring, the background thread writes the
// file. Each record is read back with the record reader.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "platform/hw/sample_memory.h"
#include "platform/os/files.h"
#include "recording/record_reader.h"
#include "recording/record_run_state.h"
#include "support/engine_harness.h"
#include "support/message_log.h"
#include "support/recording_fixture.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;

constexpr const char* kRecord = "\\SD card\\FolderREC\\File_Record_0001.rec";
constexpr double kSineHz = 1000.0;

class FastRun : public ::testing::Test {
 protected:
  FastRun() : engine_(Options()) {
    EXPECT_TRUE(plat::hw::SetInputSignal(0, "sine 1 1000"));
    ::Setup.MemoryMode = 1;
    ::Setup.FileRecording = 1;
    ::Setup.ValidChannels = qar_test::ChannelsOf({0});
    ::Setup.StartCondition.Mode = 3;  // at once
    ::Setup.StopCondition.Mode = 0;
    ::Setup.FilePreTrigger = 0;
    ::Setup.FileLengthUnit = 1;  // no length limit
    ApplySetup();
    engine_.AdvanceMs(100);
  }
  static EngineOptions Options() {
    EngineOptions o;
    o.frames = true;
    return o;
  }
  // The period index as the remote MEMSpeed command stores it (no setup check).
  void SetPeriod(int32_t index) { ::Setup.MemorySamplingIndex = index; }
  // The run key, then the clock until the run is past its trigger.
  void StartAndWaitTrigger() {
    HandleRunKey();
    for (int i = 0; i < 100 && Prefs.RecorderState != 3; ++i) engine_.AdvanceMs(1);
    ASSERT_EQ(Prefs.RecorderState, 3);
  }
  void StopAndWaitEnd() {
    RequestAcquisitionStop();
    for (int i = 0; i < 100 && (Prefs.RecorderState != 0 || EndOfAcquisitionState != 0); ++i) engine_.AdvanceMs(10);
    ASSERT_EQ(Prefs.RecorderState, 0);
    ASSERT_EQ(EndOfAcquisitionState, 0);
    ASSERT_EQ(FileRecordState, 0);
  }
  // The record's scans (words per scan 1).
  std::vector<uint16_t> ReadRecord(RecordFileImage* image_out = nullptr) {
    RecordFileReader reader;
    EXPECT_EQ(reader.Open(kRecord, false), kRecordReadOk);
    if (!reader.IsOpen()) return {};
    const RecordFileImage& image = reader.Image();
    if (image_out) *image_out = image;
    std::vector<uint16_t> w(image.scan_count * image.words_per_scan);
    EXPECT_TRUE(reader.ReadScans(0, static_cast<uint32_t>(image.scan_count), w.data()));
    return w;
  }
  // The FPGA scan the record's first scan is: the record ends on the last
  // scan the copy took (it copies two words at a time, so an odd word at the
  // end of a one-word scan waits for its pair).
  static uint64_t FirstRecordedScan(const plat::hw::SampleMemoryStats& run, uint64_t count) {
    const uint64_t words = run.scans * run.words_per_scan & ~uint64_t{1};
    return words / run.words_per_scan - count;
  }
  // Checks that w holds consecutive scans of the 1 kHz sine from FPGA scan
  // first on, at the period: the sine's middle and amplitude taken from w.
  static void ExpectSineScans(const std::vector<uint16_t>& w, uint64_t first, double period_us, size_t step = 97) {
    ASSERT_GT(w.size(), 2u);
    auto sine = [&](size_t i) {
      return std::sin(2 * M_PI * kSineHz * static_cast<double>(first + i) * period_us * 1e-6);
    };
    // w = mid + amp x sine, by least squares over every scan.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < w.size(); ++i) {
      const double x = sine(i), y = w[i];
      n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double amp = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double mid = (sy - amp * sx) / n;
    ASSERT_GT(amp, 1000);
    for (size_t i = 0; i < w.size(); i += step) ASSERT_NEAR(w[i], mid + amp * sine(i), 3.0) << "scan " << i;
  }
  // Instants (in scans) of the rising crossings of the sine's middle.
  static std::vector<double> RisingCrossings(const std::vector<uint16_t>& w) {
    const auto [lo, hi] = std::minmax_element(w.begin(), w.end());
    const double mid = (*lo + *hi) / 2.0;
    std::vector<double> at;
    for (size_t i = 1; i < w.size(); ++i)
      if (w[i - 1] < mid && w[i] >= mid)
        at.push_back(static_cast<double>(i - 1) + (mid - w[i - 1]) / (static_cast<double>(w[i]) - w[i - 1]));
    return at;
  }

  EngineHarness engine_;
};

TEST_F(FastRun, A1kHzSineRecordedAtFastPeriodsKeepsItsFrequencyAndEveryScan) {
  // 5 us (200,000 samples a second, the SD card's limit), 20 us and 100 us.
  struct Case {
    int32_t index;
    double period_us;
  };
  for (const Case c : {Case{12, 5}, Case{14, 20}, Case{16, 100}}) {
    SCOPED_TRACE(testing::Message() << c.period_us << " us");
    qar_test::ResetRecordingState();
    std::filesystem::remove(engine_.root().dir() + "/sdcard/FolderREC/File_Record_0001.rec");
    SetPeriod(c.index);
    StartAndWaitTrigger();
    EXPECT_EQ(FastAcquisitionMode, 1);
    EXPECT_EQ(FastRealtimeMode, 1);
    const plat::hw::SampleMemoryStats at_trigger = plat::hw::SampleMemoryState();
    EXPECT_TRUE(at_trigger.running);
    engine_.AdvanceMs(300);
    StopAndWaitEnd();
    const plat::hw::SampleMemoryStats run = plat::hw::SampleMemoryState();
    EXPECT_FALSE(run.running);

    RecordFileImage image;
    const std::vector<uint16_t> w = ReadRecord(&image);
    EXPECT_FLOAT_EQ(image.header.SamplePeriod, static_cast<float>(c.period_us));
    // Every scan the FPGA took from the trigger to the stop, once: the
    // record starts on the trigger (within the copy's two words) and holds
    // consecutive scans up to the last one copied.
    const uint64_t first = FirstRecordedScan(run, image.scan_count);
    EXPECT_LE(first, run.trigger_scan);
    EXPECT_GE(first + 1, run.trigger_scan);
    EXPECT_NEAR(static_cast<double>(image.scan_count) * c.period_us, 310000, 10000);  // 300 ms and the stop's 10 ms
    ExpectSineScans(w, first, c.period_us);
    // Zero crossings 1 ms apart, within one sample.
    const std::vector<double> x = RisingCrossings(w);
    ASSERT_GE(x.size(), 250u);
    const double per_cycle = 1e6 / kSineHz / c.period_us;
    for (size_t k = 1; k < x.size(); ++k) ASSERT_NEAR(x[k] - x[k - 1], per_cycle, 1.0) << "crossing " << k;
  }
}

TEST_F(FastRun, ThePreTriggerPartEndsOnTheFpgasTriggerScan) {
  // A 20 Hz square wave on A1 (rising every 50 ms, high for 25 ms): the
  // FPGA's start unit watches it rising through 0.5 V. 1,000 scans of
  // pre-trigger asked (10 ms at 10 us): the ring holds them by the trigger.
  ASSERT_TRUE(plat::hw::SetInputSignal(0, "square 1 20"));
  RunCondition& start = ::Setup.StartCondition;
  start.Mode = 1;
  start.Trigger = {};
  start.Trigger.Kind = 0;
  start.Trigger.Channel = 0;
  start.Trigger.ThresholdSlot = 0;
  start.Trigger.Direction = 0;
  start.Trigger.LevelMode = 0;
  ::Setup.ChannelThresholds[0][0] = 0.5f;
  ::Setup.FilePreTrigger = 1;  // thousands of scans
  ApplySetup();
  SetPeriod(13);  // after the setup check, which keeps its own periods at 1 ms or slower
  HandleRunKey();
  ASSERT_EQ(Prefs.RecorderState, 1);
  EXPECT_EQ(HardwareStartCondition, 1);
  const uint16_t threshold = FpgaStatusWord(plat::hw::kStatusThresholdBase);
  engine_.AdvanceMs(100);
  ASSERT_EQ(Prefs.RecorderState, 3);  // the FPGA's trigger
  engine_.AdvanceMs(50);
  StopAndWaitEnd();
  const plat::hw::SampleMemoryStats run = plat::hw::SampleMemoryState();
  EXPECT_GE(run.trigger_scan, 1000u);

  RecordFileImage image;
  const std::vector<uint16_t> w = ReadRecord(&image);
  // 1,000 scans before the trigger scan, then the trigger scan and all after it.
  const uint64_t first = FirstRecordedScan(run, image.scan_count);
  EXPECT_EQ(first, run.trigger_scan - 1000);
  EXPECT_EQ(image.header.TriggerField, 1000 / 2);
  ASSERT_GT(w.size(), 1000u + 2500u);
  // Low for the 1,000 scans before, high for the 25 ms (2,500 scans) after.
  for (size_t i = 0; i < 1000; ++i) ASSERT_LT(w[i], threshold) << i;
  for (size_t i = 1000; i < 3500; ++i) ASSERT_GE(w[i], threshold) << i;
  EXPECT_LT(w[3510], threshold);
}

TEST_F(FastRun, TheExternalClockAt20kHzGives20000ScansASecond) {
  plat::hw::SetExternalClock(20000);
  ::Setup.MemorySpeedExt = 1;
  StartAndWaitTrigger();
  engine_.AdvanceMs(1000);
  const plat::hw::SampleMemoryStats before_stop = plat::hw::SampleMemoryState();
  StopAndWaitEnd();
  const plat::hw::SampleMemoryStats run = plat::hw::SampleMemoryState();
  EXPECT_EQ(run.scans, before_stop.scans);  // the run bit fell before the stop's pause
  RecordFileImage image;
  const std::vector<uint16_t> w = ReadRecord(&image);
  EXPECT_FLOAT_EQ(image.header.SamplePeriod, 0.0f);  // the external clock
  const uint64_t first = FirstRecordedScan(run, image.scan_count);
  EXPECT_LE(first, run.trigger_scan);
  EXPECT_GE(first + 1, run.trigger_scan);
  EXPECT_NEAR(static_cast<double>(image.scan_count), 20000.0, 21.0);  // 1 s at 20 kHz, within the 1 ms step
  ExpectSineScans(w, first, 50.0);
}

TEST_F(FastRun, AFullVolumeEndsTheRunAsOnTheSoftwarePacedPath) {
  qar_test::MessageLog messages;
  SetPeriod(13);
  StartAndWaitTrigger();
  engine_.AdvanceMs(500);  // a flush every 40,000 words (0.4 s)
  const uint64_t written = engine_.root().Read("sdcard/FolderREC/File_Record_0001.rec").size();
  ASSERT_GT(written, RecordFileDataOffset);
  plat::VolumeFault fault;
  fault.full_after_bytes = 10001;  // not a whole number of scans
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  for (int i = 0; i < 30 && FileRecordState != 0; ++i) engine_.AdvanceMs(100);
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_EQ(Prefs.RecorderState, 0);
  EXPECT_EQ(messages.Errors(), std::vector<std::string>{"Disque plein"});
  EXPECT_FALSE(plat::hw::SampleMemoryState().running);  // the FPGA's run ended with it
  for (int i = 0; i < 50 && EndOfAcquisitionState != 0; ++i) engine_.AdvanceMs(10);
  plat::ClearVolumeFaults();
  // Everything written before, then the whole scans that fitted.
  RecordFileImage image;
  const std::vector<uint16_t> w = ReadRecord(&image);
  EXPECT_EQ(image.scan_count, (written - RecordFileDataOffset) / 2 + 10001 / 2);
  const plat::hw::SampleMemoryStats run = plat::hw::SampleMemoryState();
  ExpectSineScans(w, run.trigger_scan - (run.trigger_scan & 1), 10.0, 101);
}

TEST_F(FastRun, AMemoryRunFillsTheBlocksInTurn) {
  // Four blocks of 256 words, one channel at 100 us: 256 scans each.
  ::Setup.FileRecording = 0;
  ::Setup.SaveToFileOn = 0;
  ::Setup.RearmMode = 0;
  ::Setup.SaveAfterAcquisition = 0;
  ::Setup.ShowRecordAfterEndOn = 0;
  ::Setup.MemoryBlockMode = 2;
  SetPeriod(16);
  for (int block = 0; block < 5; ++block) {
    SCOPED_TRACE(testing::Message() << "run " << block);
    HandleRunKey();
    ASSERT_EQ(MemoryBlockIndex, block % 4);
    EXPECT_EQ(BlockStartAddress, 256u * (block % 4));
    EXPECT_EQ(ScansPerBlock, 256u);
    // The whole block after the trigger (start at once): 25.6 ms, then the end.
    for (int i = 0; i < 100 && (Prefs.RecorderState != 0 || EndOfAcquisitionState != 0); ++i) engine_.AdvanceMs(5);
    ASSERT_EQ(Prefs.RecorderState, 0);
    ASSERT_EQ(EndOfAcquisitionState, 0);
    const plat::hw::SampleMemoryStats run = plat::hw::SampleMemoryState();
    EXPECT_FALSE(run.running);
    EXPECT_EQ(run.scans - run.trigger_scan, 256u);  // the post-trigger part, whole
    // The block's words are its last 256 scans, in the block's ring order.
    const BlockDescriptor& stored = BlockTable[block % 4];
    EXPECT_TRUE(ChannelSetTest(stored.BlockChannels.Set, 0));
    EXPECT_FLOAT_EQ(stored.BlockSamplePeriod, 100.0f);
    std::vector<uint16_t> in_order;
    for (uint64_t k = run.scans - 256; k < run.scans; ++k)
      in_order.push_back(FpgaRead(static_cast<uint32_t>(256 * (block % 4) + k % 256)));
    ExpectSineScans(in_order, run.scans - 256, 100.0, 1);
    // Every other block is left as it was.
    if (block < 4) {
      for (int other = block + 1; other < 4; ++other) EXPECT_EQ(FpgaRead(256u * other + 17), 0) << other;
    }
  }
}

}  // namespace
