// The test record: "\flashdisk\TST_FIC.rec", loaded at start-up when the
// forced-simulation byte of "ConfApp.bin" is set; its samples then stand in
// for the value of every frame the frame input reads from the FPGA's FIFO.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/fpga.h"
#include "acquisition/frame_chain.h"
#include "acquisition/frame_input.h"
#include "platform/hw/instrument.h"
#include "platform/os/files.h"
#include "recording/record_reader.h"
#include "recording/test_source.h"
#include "support/hw_test_support.h"
#include "support/recording_fixture.h"

namespace {

namespace hw = plat::hw;

class TestRecord : public qar_test::RecordingFixture {
 protected:
  void TearDown() override {
    ResetTestRecordState();
    AcquisitionEnabled = 0;
    SimulationMode = 0;
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
    RecordingFixture::TearDown();
  }
  // A run of scans of channels 0 and 1 with the logic inputs, recorded to the
  // SD card and copied to the flash disk as the test record; returns its
  // sample words, scan after scan.
  std::vector<uint16_t> WriteTestRecord(uint64_t scans) {
    Record({0, 1}, 4);
    StartRun();
    Trigger();
    Frames(scans);
    Flush();
    StopRun();
    EXPECT_TRUE(plat::CopyFile(std::string_view(kFirstRecord), std::string_view(kTestRecordPath), false));
    RecordFileReader reader;
    EXPECT_EQ(reader.Open(kTestRecordPath, false), kRecordReadOk);
    std::vector<uint16_t> words(scans * 3);
    EXPECT_TRUE(reader.ReadScans(0, uint32_t(scans), words.data()));
    return words;
  }
  // The simulated FPGA measuring channels 0 and 1 in turn, its frames read
  // as the forced simulation reads them once a test record is loaded.
  void PowerOn() {
    std::string err;
    ASSERT_TRUE(hw::ConfigureFromText("input.A1 = dc 1.5\ninput.A2 = dc -2\n", {}, &err)) << err;
    InitFpga();
    hw_test::WritePlan(FpgaWindow, {{hw_test::WordA(0), hw_test::RangeSwitches(14), 0},
                                    {hw_test::WordA(1), hw_test::RangeSwitches(14), 0}});
    SimulationMode = 1;
    AcquisitionEnabled = 1;
    FrameInputStats = {};
  }
};

TEST_F(TestRecord, ItsSamplesStandInForTheValuesOfTheFramesRead) {
  const std::vector<uint16_t> words = WriteTestRecord(12);
  AppConfig.ForceSimulation = 1;
  LoadTestRecordFile();
  ASSERT_EQ(TestRecordLoaded, 1);
  EXPECT_EQ(TestRecordWordCount(), 24u);  // the logic word of each scan left out
  PowerOn();
  // Two frames a tick (channel 0, then channel 1): scan after scan of the
  // record, the first again after the last.
  for (uint64_t scan = 0; scan < 30; scan++) {
    SCOPED_TRACE(scan);
    plat::AdvanceClock(2);
    PollFpgaFifo();
    ASSERT_EQ(FrameInputStats.frames_read, 2 * (scan + 1));
    EXPECT_EQ(MeasuredWords[0], words[(scan % 12) * 3]);
    EXPECT_EQ(MeasuredWords[1], words[(scan % 12) * 3 + 1]);
  }
  EXPECT_EQ(FrameInputStats.simulated_frames, 0u);  // no simulated frame meanwhile
  // A second start-up step finds it loaded and keeps its place.
  LoadTestRecordFile();
  plat::AdvanceClock(2);
  PollFpgaFifo();
  EXPECT_EQ(MeasuredWords[0], words[(30 % 12) * 3]);
}

TEST_F(TestRecord, WithoutTheOptionOrAUsableFileTheFramesKeepTheirValues) {
  WriteTestRecord(4);
  struct Case {
    const char* what;
    uint8_t option;
    std::string file;  // "" keeps the record written above; "-" removes it
  };
  const Case cases[] = {
      {"option byte off", 0, ""},
      {"no file", 1, "-"},
      {"not a record", 1, std::string(200, 'x')},
      {"a header cut short", 1, "cut"},
  };
  const std::string record = root_.Read("flashdisk/TST_FIC.rec");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.file == "-")
      EXPECT_TRUE(plat::DeleteFile(std::string_view(kTestRecordPath)));
    else if (c.file == "cut")
      root_.Write("flashdisk/TST_FIC.rec", record.substr(0, 60));
    else if (!c.file.empty())
      root_.Write("flashdisk/TST_FIC.rec", c.file);
    AppConfig.ForceSimulation = c.option;
    LoadTestRecordFile();
    EXPECT_EQ(TestRecordLoaded, 0);
    EXPECT_EQ(TestRecordWordCount(), 0u);
    root_.Write("flashdisk/TST_FIC.rec", record);
  }
  // With the option off the simulation makes its own frames.
  PowerOn();
  plat::AdvanceClock(5);
  PollFpgaFifo();
  EXPECT_EQ(FrameInputStats.simulated_frames, 5u);
  EXPECT_EQ(FrameInputStats.frames_read, 0u);
}

}  // namespace
