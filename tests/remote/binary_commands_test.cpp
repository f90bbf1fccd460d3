// The binary blocks of the command port through the interpreter: the block
// queries, the setup upload with its checks and time-out, the packets of the
// acquisition memory, and the memory read-out settings.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/replay_range.h"
#include "acquisition/value_arrays.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "platform/os/clock.h"
#include "remote/binary_blocks.h"
#include "remote/command_handlers.h"
#include "remote_harness.h"
#include "support/recording_reset.h"
#include "support/temp_root.h"

namespace {

using qar_test::Interpreter;

std::string Block() { return std::string(reinterpret_cast<const char*>(RemoteBlockBuffer), RemoteBlockLength); }

template <typename T>
T At(const std::string& s, size_t offset) {
  T v{};
  std::memcpy(&v, s.data() + offset, sizeof v);
  return v;
}

std::string Frame(const SetupBlock& image, int sum_offset = 0, uint32_t total = kSetupBlockSize + 6) {
  std::string f(6, '\0');
  const auto* p = reinterpret_cast<const uint8_t*>(&image);
  uint32_t sum = 0;
  for (uint32_t i = 0; i < kSetupBlockSize; ++i) sum += p[i];
  const uint16_t s = static_cast<uint16_t>(sum + sum_offset);
  std::memcpy(f.data(), &total, 4);
  std::memcpy(f.data() + 4, &s, 2);
  return f + std::string(reinterpret_cast<const char*>(p), kSetupBlockSize);
}

class BinaryCommands : public ::testing::Test {
 protected:
  BinaryCommands() {
    qar_test::ResetRecordingState();  // no run: an upload is taken
    std::memset(&Prefs, 0, sizeof Prefs);
    InitSetupDefaults();
    ResetBinaryBlockState();
    ResetBinaryCommandState();
  }
  ~BinaryCommands() override {
    ResetBinaryBlockState();
    InitSetupDefaults();
  }
  // Interpreter passes until the setup reception has ended.
  void Receive() {
    RemoteCommandStep();
    for (int i = 0; i < 100 && SetupReceiveActive.load(); ++i) RemoteCommandStep();
  }
  // A setup changed where a check keeps it: the chart title.
  static SetupBlock Titled(const char* title) {
    SetupBlock s = ::Setup;
    std::memset(s.ChartTitle, 0, sizeof s.ChartTitle);
    std::strcpy(s.ChartTitle, title);
    return s;
  }
  qar_test::VirtualClock clock;
  Interpreter in;
};

TEST_F(BinaryCommands, BlockQueriesSendTheBlockAlone) {
  EXPECT_EQ(in.Run("READSETUP ?\n"), "");
  std::string b = Block();
  ASSERT_EQ(b.size(), 34014u);
  EXPECT_EQ(At<uint32_t>(b, 0), 34014u);
  uint32_t sum = 0;
  for (size_t i = 6; i < b.size(); ++i) sum += static_cast<uint8_t>(b[i]);
  EXPECT_EQ(At<uint16_t>(b, 4), static_cast<uint16_t>(sum));
  EXPECT_EQ(std::memcmp(b.data() + 6, &::Setup, kSetupBlockSize), 0);

  ValueSnapshot[3] = 1.5f;
  EXPECT_EQ(in.Run("READMEM ?\n"), "");
  b = Block();
  ASSERT_EQ(b.size(), 870u);
  EXPECT_EQ(At<float>(b, 6 + 12), 1.5f);
  EXPECT_EQ(in.Run("READCYCLIQUE ?\n"), "");
  b = Block();
  ASSERT_EQ(b.size(), 864u);
  EXPECT_EQ(At<float>(b, 12), 1.5f);
  EXPECT_EQ(in.Run("READCURREN ?\n"), "");
  EXPECT_EQ(RemoteBlockLength, 4704u + 6u);
}

TEST_F(BinaryCommands, SetupUploadReplacesTheSetup) {
  in.messages.Take();
  in.Feed("SENDSETUP\n" + Frame(Titled("REMOTE")));
  Receive();
  EXPECT_EQ(std::string(::Setup.ChartTitle, 7), "REMOTE ");  // the check pads the title
  EXPECT_EQ(SetupReceiveActive.load(), 0);
  EXPECT_EQ(CommandRingUsed(), 0u);
  const std::vector<uintptr_t> codes = in.messages.Take();
  EXPECT_NE(std::find(codes.begin(), codes.end(), 22u), codes.end());
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR  0\n");
  // Text commands work again.
  EXPECT_EQ(in.Run("RDUNIT PAP;RDUNIT ?\n"), ":RDUNIT PAP\n");
}

TEST_F(BinaryCommands, BadUploadsLeaveTheSetup) {
  struct Case {
    const char* what;
    int sum_offset;
    uint32_t total;
  };
  const Case cases[] = {{"sum off by one", 1, kSetupBlockSize + 6}, {"another length", 0, kSetupBlockSize}};
  for (const Case& c : cases) {
    in.messages.Take();
    in.Feed("SENDSETUP\n" + Frame(Titled("BROKEN"), c.sum_offset, c.total));
    Receive();
    EXPECT_NE(std::string(::Setup.ChartTitle, 6), "BROKEN") << c.what;
    EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{4}) << c.what;
    EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR 15\n") << c.what;
    EXPECT_EQ(RemoteActiveFlag.load(), 1) << c.what;
  }
}

// During a run the image is taken off the link but not applied: the run
// and its setup go on, the client gets error 14, text commands work again.
TEST_F(BinaryCommands, AnUploadDuringARunIsRefusedAndTheRunGoesOn) {
  Prefs.RecorderState = 3;
  in.messages.Take();
  in.Feed("SENDSETUP\n" + Frame(Titled("DURING")));
  Receive();
  EXPECT_NE(std::string(::Setup.ChartTitle, 6), "DURING");
  EXPECT_EQ(Prefs.RecorderState, 3);
  EXPECT_EQ(SetupReceiveActive.load(), 0);
  EXPECT_EQ(CommandRingUsed(), 0u);
  EXPECT_EQ(in.messages.Take(), (std::vector<uintptr_t>{16, 4}));
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR 14\n");
  Prefs.RecorderState = 0;
  in.Feed("SENDSETUP\n" + Frame(Titled("AFTER")));
  Receive();
  EXPECT_EQ(std::string(::Setup.ChartTitle, 5), "AFTER");
}

TEST_F(BinaryCommands, SilentUploadReturnsToLocal) {
  in.Feed("SENDSETUP\n");
  RemoteCommandStep();
  EXPECT_EQ(SetupReceiveActive.load(), 1);
  plat::AdvanceClock(4900);
  RemoteCommandStep();
  EXPECT_EQ(SetupReceiveActive.load(), 1);
  plat::AdvanceClock(200);
  RemoteCommandStep();
  EXPECT_EQ(SetupReceiveActive.load(), 0);
  EXPECT_EQ(RemoteActiveFlag.load(), 0);
  EXPECT_EQ(CommandRingUsed(), 0u);
  EXPECT_EQ(PendingCommandCount.load(), 0u);
}

// A recorded block of two channels in the real-time ring, fetched packet by
// packet.
TEST_F(BinaryCommands, AcquisitionPacketsOfARecordedBlock) {
  std::vector<uint16_t> ring(4000 + 10);
  for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<uint16_t>(i * 7);
  RealtimeBuffer = ring.data();
  RealtimeRingSize = 4000;
  SampleSource = 1;
  CurrentBlock = BlockDescriptor{};
  CurrentBlock.BlockChannels.Set.Words[0] = 3;  // A1, A2
  BlockStartAddress = 0;
  BlockEndAddress = 4000;
  CurrentBlock.BlockDataEnd = 3000;
  ScansPerBlock = 1500;
  RecordLength = 1.0e9;  // the whole block shown
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = 1.0e9;

  EXPECT_EQ(in.Run("DEFPACQ 0,0;READPACQ ?\n"), "");
  // Packet 0 is the record header whole: it grows past the packet size to
  // hold it, and says so.
  const std::string p0 = Block();
  // Two channels of the scans the replay window shows.
  const uint64_t scans = VisibleScans;
  ASSERT_EQ(scans, 1500u);
  ASSERT_EQ(WindowFirstWord, 0u);
  const uint32_t words = static_cast<uint32_t>(2 * scans);
  const uint32_t total = At<uint32_t>(p0, 12);
  const uint32_t header = total - 2 * words;
  EXPECT_GE(header, 96u + kSetupBlockSize);
  ASSERT_EQ(p0.size(), 16u + header);
  EXPECT_EQ(At<uint32_t>(p0, 0), 16u + header);
  int32_t sum = 0;
  for (uint32_t i = 16; i < p0.size(); i += 2) sum += At<int16_t>(p0, i);
  EXPECT_EQ(At<int32_t>(p0, 8), sum);

  // Then 494 sample words a packet, from the block start.
  in.Run("DEFPACQ 1,0;READPACQ ?\n");
  const std::string p1 = Block();
  ASSERT_EQ(p1.size(), 1000u);
  EXPECT_EQ(At<uint32_t>(p1, 0), 1000u);
  EXPECT_EQ(At<uint32_t>(p1, 4), 1u);
  EXPECT_EQ(At<uint16_t>(p1, 12), 0);
  EXPECT_EQ(At<uint16_t>(p1, 14), 7);
  in.Run("DEFPACQ 2,1000;READPACQ ?\n");
  const std::string p2 = Block();
  EXPECT_EQ(At<uint16_t>(p2, 12), 494 * 7);
  in.Run("READPACQ ?\n");
  EXPECT_EQ(Block(), p2);  // the same packet again, byte for byte
  const int last_packet = static_cast<int>((words + 493) / 494);
  for (int n = 3; n <= last_packet; ++n) in.Run("DEFPACQ " + std::to_string(n) + ",1000;READPACQ ?\n");
  EXPECT_EQ(At<uint32_t>(Block(), 0), 12u + 2 * (words - (last_packet - 1) * 494));

  // Far past the end: the header alone, the rest zeros.
  for (int n = last_packet + 1; n < last_packet + 3; ++n) in.Run("DEFPACQ " + std::to_string(n) + ",1000;READPACQ ?\n");
  const std::string last = Block();
  EXPECT_EQ(At<uint32_t>(last, 0), 12u);
  EXPECT_EQ(last.find_first_not_of('\0', 12), std::string::npos);

  // The packet size is bounded by the block buffer.
  in.Run("DEFPACQ 0,1000000\n");
  EXPECT_EQ(PacketSize, kRemoteBlockSize);
  RealtimeBuffer = nullptr;
  RealtimeRingSize = 0;
  SampleSource = 0;
  ScansPerBlock = 0;
  BlockEndAddress = 0;
}

TEST_F(BinaryCommands, OutputSettings) {
  EXPECT_EQ(in.Run("OUTREC FT,20;OUTREC ?\n"), ":OUTREC FT,   20\n");
  EXPECT_EQ(::Setup.OutputRecordMode, 4);
  in.Run("OUTREC XY,150\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  in.Run("OUTREC XY,250\n");
  EXPECT_EQ(::Setup.XyFormat, 2);
  EXPECT_EQ(in.Run("OUTREC ?\n"), ":OUTREC XY,  250\n");
  in.Run("OUTREC TEXT,1\n");
  EXPECT_EQ(in.Error(), kProhibitedArgument);
  EXPECT_EQ(::Setup.XyFormat, 2);

  EXPECT_EQ(in.Run("OUTMEM 2,NORM,10,20;OUTMEM ?\n"), ":OUTMEM  2,NORMe,+1.000E+01,+2.000E+01\n");
  EXPECT_EQ(RemoteReadMode, 1);
  EXPECT_EQ(in.Run("OUTBLOC ?\n"), ":OUTBLOC     1,+0.000E+00,+1.000E+02\n");
}

}  // namespace
