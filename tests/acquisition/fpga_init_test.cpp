// FPGA bring-up against the simulated instrument: the version window, the
// slave-serial download of the bitstream file, the three error flags and the
// simulation switch, the checked header walk and the bounded INIT_B wait.
#include "acquisition/fpga_init.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/fpga.h"
#include "platform/hw/clocks.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"
#include "support/bitstream.h"
#include "support/temp_root.h"

namespace {

namespace hw = plat::hw;

class FpgaBringUp : public ::testing::Test {
 protected:
  void PowerOn(const std::string& hardware) {
    std::string err;
    ASSERT_TRUE(hw::ConfigureFromText(hardware, {}, &err)) << err;
    hw::ClearPinLog();
    ResetFlags();
  }
  void TearDown() override {
    hw::SetFpgaInitStuck(false);
    EXPECT_TRUE(hw::ConfigureFromText("", {}));
    ResetFlags();
  }
  static void ResetFlags() {
    FpgaVersion = 0;
    FpgaMissingFlag = FpgaLoadErrorFlag = FpgaStartupErrorFlag = SimulationMode = 0;
    FpgaBringUpStats = {};
  }
  // PROG_B pulses: each starts a download.
  static int Downloads() {
    int n = 0;
    for (const hw::PinEvent& e : hw::PinLog()) n += e.pin == hw::kPinFpgaProgB && e.what == "level" && e.value == 0;
    return n;
  }
  void ExpectMissing() const {
    EXPECT_EQ(FpgaMissingFlag, 1);
    EXPECT_EQ(FpgaLoadErrorFlag, 1);
    EXPECT_EQ(FpgaStartupErrorFlag, 1);
    EXPECT_EQ(SimulationMode, 1);
  }

  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
};

TEST_F(FpgaBringUp, VersionDoneAndFileGiveTheFlagsAndTheDownloads) {
  struct Case {
    const char* hardware;
    bool file;
    uint32_t version;
    bool accepted;
    int downloads;
  };
  const Case cases[] = {
      // Configured designs (DONE high): the window decides; an out-of-range
      // design is never reloaded.
      {"fpga = present\nfpga_version = 70\n", true, 70, true, 0},
      {"fpga = present\nfpga_version = 87\n", false, 87, true, 0},
      {"fpga = bad\nfpga_version = 69\n", true, 69, false, 0},
      {"fpga = bad\nfpga_version = 88\n", true, 88, false, 0},
      {"fpga = bad\nfpga_version = 88\n", false, 88, false, 0},
      // A blank FPGA (DONE low) is loaded, then judged by the version it reports.
      {"fpga = blank\nfpga_version = 70\n", true, 70, true, 1},
      {"fpga = blank\nfpga_version = 87\n", true, 87, true, 1},
      {"fpga = blank\nfpga_version = 69\n", true, 69, false, 1},
      {"fpga = blank\nfpga_version = 88\n", true, 88, false, 1},
      {"fpga = blank\n", false, 0xFFFF, false, 0},
      // No FPGA on the bus: nothing answers the download.
      {"fpga = absent\n", true, 0xFFFF, false, 1},
      {"fpga = absent\n", false, 0xFFFF, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hardware) + (c.file ? "with the file" : "without the file"));
    std::filesystem::remove(root_.Host("flashdisk/xcqar810.bit"));
    if (c.file) qar_test::WriteBitstream(root_);
    PowerOn(c.hardware);
    InitFpga();
    EXPECT_EQ(FpgaVersion, c.version);
    EXPECT_EQ(Downloads(), c.downloads);
    if (c.accepted) {
      EXPECT_EQ(FpgaMissingFlag, 0);
      EXPECT_EQ(FpgaLoadErrorFlag, 0);
      EXPECT_EQ(FpgaStartupErrorFlag, 0);
      EXPECT_EQ(SimulationMode, 0);
      EXPECT_TRUE(hw::FpgaConfigured());
    } else {
      ExpectMissing();
    }
  }
}

TEST_F(FpgaBringUp, BusWindowAndClockSetUp) {
  qar_test::WriteBitstream(root_);
  PowerOn("fpga = blank\n");
  InitFpga();
  ASSERT_EQ(FpgaMissingFlag, 0);
  EXPECT_EQ(hw::PeripheralClockHz(42), 60000000u);
  EXPECT_EQ(hw::RecordedWord(0x70009000u), 0x80800040u);
  EXPECT_EQ(hw::RecordedWord(0x70009010u), 0x30101211u);
  EXPECT_EQ(hw::RecordedWord(0x70009014u), 0x60601u);
  for (int pin : {111, 125, 110, 116, 149, 179, 89, 107}) {
    const hw::PinState s = hw::GetPinState(pin);
    EXPECT_EQ(s.fn, 2) << pin;
    EXPECT_FALSE(s.plain_gpio) << pin;
    EXPECT_EQ(s.pull, 0) << pin;
  }
  EXPECT_TRUE(hw::GetPinState(176).plain_gpio);
  EXPECT_EQ(hw::GetPinState(93).fn, 2);
  // The bus clock after the load.
  EXPECT_EQ(hw::RecordedWord(0x60006058u), 0x80000002u);
  EXPECT_EQ(hw::RecordedWord(0x600060a8u), 0x10070707u);
  EXPECT_EQ(hw::RecordedWord(0x60006018u) & 0x10000000u, 0x10000000u);
  EXPECT_EQ(hw::RecordedWord(0x600060a0u) & 0x40000000u, 0x40000000u);
  // The window is mapped and the registers answer.
  EXPECT_TRUE(FpgaWindow.valid());
  WriteFpgaRegister(RegBacklight, 17);
  EXPECT_EQ(hw::FpgaRegisterWritten(RegBacklight), 17);
}

TEST_F(FpgaBringUp, ABitstreamOfAnOddSizeIsSentWholeAndNothingBeyond) {
  const std::vector<uint8_t> file = qar_test::MakeBitstream();
  ASSERT_NE(file.size() % 4, 0u);
  qar_test::WriteBitstream(root_, file);
  PowerOn("fpga = blank\nfpga_version = 75\n");
  InitFpga();
  EXPECT_EQ(FpgaVersion, 75u);
  EXPECT_EQ(FpgaMissingFlag, 0);
  EXPECT_EQ(Downloads(), 1);
}

TEST_F(FpgaBringUp, AStuckInitBGivesUpAndTheFpgaIsMissing) {
  qar_test::WriteBitstream(root_);
  PowerOn("fpga = blank\n");
  hw::SetFpgaInitStuck(true);
  const uint64_t t0 = plat::TickCount64();
  InitFpga();
  EXPECT_EQ(FpgaBringUpStats.init_b_timeouts, 1u);
  ExpectMissing();
  EXPECT_FALSE(hw::FpgaConfigured());
  // Bounded: about the INIT_B bound plus the bring-up's own waits.
  EXPECT_LE(plat::TickCount64() - t0, static_cast<uint64_t>(kInitBWaitMs + 50));
}

// Mutations of a good file, each a malformed header.
std::vector<std::vector<uint8_t>> MalformedBitstreams() {
  const std::vector<uint8_t> good = qar_test::MakeBitstream();
  std::vector<std::vector<uint8_t>> out;
  out.push_back({});                                  // empty
  out.emplace_back(good.begin(), good.begin() + 12);  // preamble cut
  auto bad_preamble = good;
  bad_preamble[3] = 0;
  out.push_back(bad_preamble);
  auto long_a = good;  // field "a" claims more bytes than the file holds
  long_a[14] = 0xFF;
  long_a[15] = 0xFF;
  out.push_back(long_a);
  auto wrong_key = good;  // "a" where "b" belongs
  const size_t b_at = 13 + 3 + (static_cast<size_t>(good[14]) << 8 | good[15]);
  wrong_key[b_at] = 'a';
  out.push_back(wrong_key);
  out.emplace_back(good.begin(), good.begin() + static_cast<long>(b_at) + 2);  // cut inside "b"'s length
  // Cut after "d": no configuration data.
  size_t e_at = b_at;
  for (int f = 0; f < 3; ++f) e_at += 3 + (static_cast<size_t>(good[e_at + 1]) << 8 | good[e_at + 2]);
  out.emplace_back(good.begin(), good.begin() + static_cast<long>(e_at));
  auto long_e = good;  // the data length runs past the end
  long_e[e_at + 1] = 0x7F;
  out.push_back(long_e);
  return out;
}

TEST_F(FpgaBringUp, AMalformedHeaderIsAMissingFpgaAndNoDownload) {
  int i = 0;
  for (const std::vector<uint8_t>& file : MalformedBitstreams()) {
    SCOPED_TRACE("mutation " + std::to_string(i++));
    // Parsed from a buffer of exactly the file's size: a walk past it shows.
    BitstreamHeader h;
    EXPECT_FALSE(ParseBitstreamHeader(file.data(), file.size(), &h));
    qar_test::WriteBitstream(root_, file);
    PowerOn("fpga = blank\n");
    InitFpga();
    EXPECT_EQ(Downloads(), 0);
    ExpectMissing();
    EXPECT_EQ(FpgaBringUpStats.bad_headers, file.empty() ? 0u : 1u);
  }
}

TEST_F(FpgaBringUp, VersionTextOfTheBitstreamHeader) {
  char text[kBitstreamVersionTextSize];
  std::strcpy(text, "kept");
  ReadBitstreamVersionText(text);  // no file
  EXPECT_STREQ(text, "kept");

  qar_test::WriteBitstream(root_);
  ReadBitstreamVersionText(text);
  EXPECT_STREQ(text, "2012/05/03 10:22:07");

  // Over-long fields are cut so that both fit.
  qar_test::BitstreamSpec spec;
  spec.date = std::string(300, 'D');
  spec.time = std::string(300, 'T');
  qar_test::WriteBitstream(root_, qar_test::MakeBitstream(spec));
  ReadBitstreamVersionText(text);
  EXPECT_EQ(std::strlen(text), kBitstreamVersionTextSize - 1);
  EXPECT_EQ(text[0], 'D');
  EXPECT_EQ(text[kBitstreamVersionTextSize - 2], 'T');

  for (const std::vector<uint8_t>& file : MalformedBitstreams()) {
    std::strcpy(text, "kept");
    qar_test::WriteBitstream(root_, file);
    ReadBitstreamVersionText(text);
    EXPECT_STREQ(text, "kept");
  }
}

}  // namespace
