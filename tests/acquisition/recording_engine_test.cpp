// A recording on the running engine: the tick thread reads the simulated
// instrument's frames, the background thread writes the record; the run key
// starts it and the stop key ends it. And an hour of recording at the fastest
// file rate, step by step, that loses no scan.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/hw/instrument.h"
#include "recording/realtime_file.h"
#include "recording/record_reader.h"
#include "recording/record_run_state.h"
#include "support/engine_harness.h"
#include "support/recording_fixture.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;

constexpr const char* kRecord = "\\SD card\\FolderREC\\File_Record_0001.rec";

uint64_t FileSize(EngineHarness& engine) { return engine.root().Read("sdcard/FolderREC/File_Record_0001.rec").size(); }

TEST(RecordingEngine, TheRunKeyRecordsTheSimulatedSignalsUntilTheStopKey) {
  EngineOptions o;
  o.frames = true;
  EngineHarness engine(o);
  ASSERT_TRUE(plat::hw::SetInputSignal(0, "sine 1 1"));
  ASSERT_TRUE(plat::hw::SetInputSignal(1, "dc 2"));
  ASSERT_TRUE(plat::hw::SetInputSignal(2, "dc -3"));
  // The factory setup records to a file on the SD card; three inputs and the
  // logic word, at 1 ms.
  ASSERT_EQ(::Setup.FileRecording, 1);
  ::Setup.ValidChannels = qar_test::ChannelsOf({0, 1, 2}, 4);
  ApplySetup();  // the scan plan takes the three inputs
  engine.AdvanceMs(100);

  HandleRunKey();  // the status bar's Start key (user-interface thread)
  EXPECT_TRUE(engine.WasPosted(plat::WM_USER, kMsgRunKey));
  ASSERT_EQ(FileRecordState, 2);
  ASSERT_STREQ(RecordFilePath, kRecord);
  const uint64_t header = FileSize(engine);
  EXPECT_EQ(header, RecordFileDataOffset);

  engine.AdvanceMs(1000);
  EXPECT_EQ(Prefs.RecorderState, 3);
  const uint64_t after_one = FileSize(engine);
  EXPECT_GT(after_one, header);  // written while the run goes on
  engine.AdvanceMs(1000);
  EXPECT_GT(FileSize(engine), after_one);

  RequestAcquisitionStop();  // the status bar's Stop key
  engine.AdvanceMs(200);
  EXPECT_EQ(Prefs.RecorderState, 0);
  EXPECT_EQ(EndOfAcquisitionState, 0);
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_TRUE(engine.WasPosted(plat::WM_USER, kMsgShowDisplayPage));

  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kRecord, false), kRecordReadOk);
  const RecordFileImage& image = reader.Image();
  EXPECT_EQ(image.words_per_scan, 4);
  EXPECT_FLOAT_EQ(image.header.SamplePeriod, 1000.0f);
  // About two seconds at 1 ms, and the stop key's 10 ms pause.
  EXPECT_GE(image.scan_count, 1990u);
  EXPECT_LE(image.scan_count, 2030u);
  std::vector<uint16_t> w(image.scan_count * 4);
  ASSERT_TRUE(reader.ReadScans(0, static_cast<uint32_t>(image.scan_count), w.data()));
  // The two constant inputs keep their words; the sine goes through its range.
  uint16_t lo = 65535, hi = 0;
  for (uint64_t s = 0; s < image.scan_count; ++s) {
    ASSERT_EQ(w[4 * s + 1], w[1]) << s;
    ASSERT_EQ(w[4 * s + 2], w[2]) << s;
    lo = std::min(lo, w[4 * s]);
    hi = std::max(hi, w[4 * s]);
  }
  EXPECT_GT(w[1], w[2]);  // 2 V above -3 V
  EXPECT_GT(hi - lo, 1000);
  EXPECT_EQ(w[1], RawChannelWords[1]);
  // The start time of the recording in the patched header.
  EXPECT_EQ(image.header.StartTime[5], RecordStartClock.ClockYear - 100);
}

// The module temperature readings borrow the slot of each module's first
// planned input, A1 here, for most of every 600 ms: the input is measured at
// every scan all the same, so its record at 1 ms follows the sine scan by
// scan (no value held for hundreds of scans).
TEST(RecordingEngine, TheFirstInputOfAModuleIsRecordedAtEveryScan) {
  EngineOptions o;
  o.frames = true;
  o.hardware_file = "input.A1 = sine 2 1\n";
  EngineHarness engine(o);
  ::Setup.ValidChannels = qar_test::ChannelsOf({0});
  ::Setup.ChannelSamplePeriod[0] = 0;  // the shortest averaging
  ::Setup.MemorySamplingIndex = 19;    // 1 ms
  ApplySetup();
  engine.AdvanceMs(100);
  ASSERT_NE(ModuleReadingState, 0);  // the temperature cycle runs

  HandleRunKey();
  engine.AdvanceMs(3000);  // five temperature cycles
  RequestAcquisitionStop();
  engine.AdvanceMs(200);

  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kRecord, false), kRecordReadOk);
  const RecordFileImage& image = reader.Image();
  ASSERT_EQ(image.words_per_scan, 1);
  ASSERT_GE(image.scan_count, 2900u);
  std::vector<uint16_t> w(image.scan_count);
  ASSERT_TRUE(reader.ReadScans(0, static_cast<uint32_t>(image.scan_count), w.data()));
  // A 2 V sine at 1 Hz changes its word every millisecond but about its
  // peaks, where a few scans may round to one word.
  size_t run = 1, longest = 1, crossings = 0;
  const double mid = (*std::max_element(w.begin(), w.end()) + *std::min_element(w.begin(), w.end())) / 2.0;
  for (size_t s = 1; s < w.size(); ++s) {
    run = w[s] == w[s - 1] ? run + 1 : 1;
    longest = std::max(longest, run);
    crossings += (w[s - 1] < mid) != (w[s] < mid);
  }
  EXPECT_LE(longest, 10u);
  EXPECT_NEAR(double(crossings), 2.0 * double(w.size()) / 1000.0, 2.0);  // two per period
}

// One hour of 60 inputs at 1 ms (the fastest file rate of this instrument:
// faster runs need the FPGA's own sample memory), the tick's real-time saving
// once per frame and the record writer every 20 frames, as the two threads
// run them: every scan reaches the file, and the file reads back whole.
class RecordingSoak : public qar_test::RecordingFixture {};

TEST_F(RecordingSoak, AnHourAtTheFastestFileRateLosesNoScan) {
  std::vector<int> channels;
  ::Setup.ValidChannels = {};
  for (int ch = 0; ch < 60; ++ch) {
    channels.push_back(ch);
    ::Setup.ValidChannels.Set.Words[ch / 32] |= 1u << (ch % 32);
  }
  StartRun();
  ASSERT_EQ(FileRecordState, 2);
  Trigger();
  constexpr uint64_t kScans = 3600ull * 1000;  // one hour at 1 ms
  for (uint64_t i = 0; i < kScans; ++i) {
    for (int ch = 0; ch < 60; ++ch) RawChannelWords[ch] = static_cast<uint16_t>(i * 7 + ch * 1000);
    RealtimeSaveTick();
    if ((i + 1) % 20 == 0) WriteRecordData();
  }
  StopRun();
  EXPECT_TRUE(messages_.Errors().empty());
  EXPECT_EQ(RealtimeRingOverrun.load(), 0);

  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kFirstRecord, false), kRecordReadOk);
  ASSERT_EQ(reader.Image().scan_count, kScans);
  std::vector<uint16_t> w(60 * 10000);
  for (uint64_t s = 0; s < kScans; s += 10000) {
    ASSERT_TRUE(reader.ReadScans(s, 10000, w.data()));
    for (uint64_t i = 0; i < 10000; ++i) {
      const uint64_t scan = s + i;
      // Every scan's first and last input, and every input of some scans.
      ASSERT_EQ(w[60 * i], static_cast<uint16_t>(scan * 7)) << scan;
      ASSERT_EQ(w[60 * i + 59], static_cast<uint16_t>(scan * 7 + 59000)) << scan;
      if (scan % 997 == 0) {
        for (int ch = 0; ch < 60; ++ch) ASSERT_EQ(w[60 * i + ch], static_cast<uint16_t>(scan * 7 + ch * 1000));
      }
    }
  }
}

}  // namespace
