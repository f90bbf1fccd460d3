// Real clients on the command port of the running instrument (its tick,
// background and link threads on the program clock): the binary read of
// the live values, the setup upload's time-out counted by the acquisition
// tick, and the chart recording commands seen on the simulated printer's
// paper.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/alarms.h"
#include "acquisition/frame_chain.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_key.h"
#include "acquisition/scan_plan.h"
#include "acquisition/value_arrays.h"
#include "chart/paper_drive.h"
#include "chart/paper_trace.h"
#include "core/channel_set.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/hw/printer.h"
#include "platform/os/clock.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "support/paper_recording.h"
#include "support/remote_session.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
using qar_test::RemoteSession;
namespace hw = plat::hw;

// The instrument these tests describe (a printer, steady signals) is
// powered off afterwards: the next test finds the default one.
class LivePeers : public ::testing::Test {
 protected:
  void TearDown() override { qar_test::PowerOnInstrument(); }
};

bool WaitFor(EngineHarness& engine, const std::function<bool()>& done, int ms = 20000) {
  for (int t = 0; t < ms && !done(); t += 5) engine.AdvanceMs(5);
  return done();
}

// A client led from the test while the instrument runs in 5 ms steps.
std::unique_ptr<RemoteSession> Client(EngineHarness& engine, const char* mode = "socket") {
  EXPECT_TRUE(WaitFor(engine, [] { return RemoteListenPort() != 0; }));
  auto c = std::make_unique<RemoteSession>(mode, RemoteListenPort(), [&engine] { engine.AdvanceMs(5); });
  EXPECT_TRUE(WaitFor(engine, [] { return RemoteActiveFlag.load() == 1; }));
  return c;
}

// ---- the live values ----

EngineOptions SteadySignals() {
  EngineOptions o;
  o.frames = true;
  o.hardware_file =
      "input.default = dc 0\n"
      "input.A1 = dc 1.25\n"
      "input.A2 = dc -2\n"
      "special.K1 = low\nspecial.K2 = low\nspecial.K3 = low\nspecial.K4 = low\n"
      "logic = fixed 0x0A5\n";
  return o;
}

std::string LiveBinaryValues() {
  std::string out(sizeof BinaryReadValues, '\0');
  plat::ShortLockHold hold(LiveValuesLock);
  std::memcpy(out.data(), BinaryReadValues, out.size());
  return out;
}
float ValueAt(const std::string& block, int n) {
  float v;
  std::memcpy(&v, block.data() + 4 * n, sizeof v);
  return v;
}

// "RDCBINARY" and its query give the 1,024 bytes of the live values, nothing
// else: the same block through a raw socket and through PyVISA.
TEST_F(LivePeers, TheBinaryReadIsTheLiveValuesOfEveryChannel) {
  EngineHarness engine(SteadySignals());
  ::Setup.ValidChannels.Set = {};
  for (uint8_t ch : {0, 1, 2}) ChannelSetAdd(::Setup.ValidChannels.Set, ch);
  ComputeModuleScanPlan();
  engine.AdvanceMs(1500);
  for (const char* mode : {"socket", "visa"}) {
    SCOPED_TRACE(mode);
    auto client = Client(engine, mode);
    ASSERT_TRUE(client->ready());
    for (const char* command : {"RDCBINARY", "RDCBINARY ?"}) {
      SCOPED_TRACE(command);
      const std::string block = client->Block(command, 1024);
      ASSERT_EQ(block.size(), 1024u);
      EXPECT_EQ(block, LiveBinaryValues());
      // As the client reads it: A1 and A2 in volts, DI1..DI12 from 0x0A5.
      EXPECT_NEAR(ValueAt(block, 0), 1.25f, 0.01f);
      EXPECT_NEAR(ValueAt(block, 1), -2.0f, 0.01f);
      EXPECT_NEAR(ValueAt(block, 2), 0.0f, 0.01f);
      for (int k = 0; k < 4; ++k) EXPECT_EQ(ValueAt(block, 200 + k), 0.0f) << "K" << k + 1 << " stays low";
      for (int k = 0; k < 12; ++k) EXPECT_EQ(ValueAt(block, 244 + k), (0x0A5 >> k) & 1 ? 1.0f : 0.0f) << "DI" << k + 1;
      // No text follows the block: the next line is the next query's.
      EXPECT_EQ(client->Ask("ERR ?"), ":ERROR  0");
    }
  }
}

// A setup upload that never comes ends after 1,000 steps of the acquisition
// tick: the instrument is in local state, and text commands run again.
TEST_F(LivePeers, ASilentSetupUploadEndsAfterAThousandTicks) {
  EngineOptions o;
  o.frames = true;
  EngineHarness engine(o);
  auto client = Client(engine);
  ASSERT_TRUE(client->ready());
  client->Send("SENDSETUP");
  ASSERT_TRUE(WaitFor(engine, [] { return SetupReceiveActive.load() == 1; }));
  const uint32_t from = Tick5msCount;
  ASSERT_TRUE(WaitFor(
      engine, [] { return SetupReceiveActive.load() == 0; }, 10000));
  EXPECT_GE(Tick5msCount - from, 995u);
  EXPECT_LE(Tick5msCount - from, 1010u);
  EXPECT_EQ(RemoteActiveFlag.load(), 0);
  EXPECT_EQ(CommandRingUsed(), 0u);
  EXPECT_TRUE(engine.WasPosted(plat::WM_USER, kMsgRemoteCommandError));
  EXPECT_EQ(client->Ask("*IDN?").rfind("VELQOR", 0), 0u) << "the link answers again";
}

// ---- the chart recording on the printer ----

// A1 a 1 V sine.
EngineOptions WithPrinter() { return qar_test::WithPrinter("input.A1 = sine 1 1\n"); }

// A direct recording of A1 alone on the first of two paper bands at 25 mm/s
// (past the setup check: memory mode 0), to start at a date far ahead.
void PrepareWaitingRecording() {
  qar_test::PrepareDirectRecording({});  // A1 at the period it has
  ModuleReadingState = 0;                // the module temperature reading would borrow A1's slot
  ::Setup.SaveOnRunKey = 0;
  ::Setup.StartCondition.Mode = 2;
  ::Setup.StartCondition.TimeKind = 1;
  ::Setup.StartCondition.Year = 99;
  ::Setup.StartCondition.Month = 12;
  ::Setup.StartCondition.Day = 31;
}

// Rows of the strip with dots in [a, b).
int RowsWithDots(const hw::PrinterStripImage& p, int a, int b) {
  int rows = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = a; x < b; ++x)
      if (p.Black(x, y)) {
        ++rows;
        break;
      }
  return rows;
}

// "RECORD MEMTRIG" starts a chart recording that waits for its start
// condition: it prints A1's trace until "RECORD OFF". A waiting recording
// that "RECORD OFF" stops prints nothing.
TEST_F(LivePeers, MemtrigStartsAWaitingChartRecordingOnThePaper) {
  EngineHarness engine(WithPrinter());
  ASSERT_EQ(IsPrinterUnavailable(), 0);
  PrepareWaitingRecording();
  auto client = Client(engine);
  ASSERT_TRUE(client->ready());
  // No paper runs while the recording waits (no base speed).
  client->Send("BASESPEED:NONE");

  // Stopped while it waits: nothing printed.
  client->Send("RECORD ON");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD WAIT TRIGGER");
  EXPECT_EQ(PaperWaitsForStart.load(), 1);
  client->Send("RECORD OFF");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD OFF");
  engine.AdvanceMs(3000);  // the paper fed out
  EXPECT_EQ(hw::PrinterState().lines, 0u);
  EXPECT_TRUE(hw::PrinterStrips().empty());

  // Waiting, then triggered from the client.
  client->Send("RECORD ON");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD WAIT TRIGGER");
  engine.AdvanceMs(1000);
  EXPECT_EQ(hw::PrinterState().lines, 0u) << "nothing prints while it waits";
  client->Send("RECORD MEMTRIG");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD WAIT END");
  ASSERT_TRUE(WaitFor(
      engine, [] { return hw::PrinterState().lines > 0; }, 1000));
  const uint64_t first_line_ms = plat::TickCount64(), first_lines = hw::PrinterState().lines;
  engine.AdvanceMs(2000);
  const uint64_t lines = hw::PrinterState().lines;
  // 25 mm/s: a line every 4 ms.
  EXPECT_NEAR(static_cast<double>(lines - first_lines), (plat::TickCount64() - first_line_ms) / 4.0, 3.0);
  client->Send("RECORD OFF");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD OFF");
  // A second MEMTRIG finds no recording waiting: nothing starts.
  client->Send("RECORD MEMTRIG");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD OFF");

  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 1u);
  hw::PrinterStripImage strip;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[0], &strip));
  std::filesystem::copy_file(strips[0], QAR_BINARY_DIR "/paper_strip_memtrig.png",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_GE(static_cast<uint64_t>(strip.height), lines - 5);
  int first, end;
  PaperBandDots(0, &first, &end);
  EXPECT_GE(RowsWithDots(strip, first, end), strip.height - 5) << "A1's trace on every row of its band";
}

// Records in the recording folder of the card.
size_t RecordFiles(EngineHarness& engine) {
  const std::string folder = engine.root().Host("sdcard/FolderREC");
  if (!std::filesystem::exists(folder)) return 0;
  size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".rec") ++n;
  return n;
}

// The recorder keys of the command port on a chart recording that starts at
// once: after any of them the chart recording opens no record file; the
// memory recording key's stop clears a paper fault, so that the next chart
// recording prints; and the chart recording key waits while the end of the
// last recording is about to start the next by itself.
TEST_F(LivePeers, TheRecorderKeysActOnTheChartRecordingAndThePaper) {
  EngineHarness engine(WithPrinter());
  ASSERT_EQ(IsPrinterUnavailable(), 0);
  PrepareWaitingRecording();
  ::Setup.StartCondition.Mode = 3;  // at once
  ::Setup.SaveToFileOn = 1;
  auto client = Client(engine);
  ASSERT_TRUE(client->ready());

  // The run key with saving to disk: the chart recording writes a record.
  // A start at once: the acquisition tick meets it at its next step.
  client->Send("RECORD ON");
  ASSERT_TRUE(WaitFor(
      engine, [] { return Prefs.RunTraceState == 1; }, 1000));
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD WAIT END");
  engine.AdvanceMs(500);
  client->Send("RECORD OFF");
  engine.AdvanceMs(3000);
  const size_t records = RecordFiles(engine);
  EXPECT_EQ(records, 1u);
  // The chart recording key: it prints, and opens no record file.
  const uint64_t lines_before = hw::PrinterState().lines;
  client->Send("ENRP ON");
  ASSERT_TRUE(WaitFor(
      engine, [] { return Prefs.RunTraceState == 1; }, 1000));
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD WAIT END");
  engine.AdvanceMs(500);
  EXPECT_GT(hw::PrinterState().lines, lines_before + 100);
  client->Send("ENRP OFF");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD OFF");
  engine.AdvanceMs(3000);
  EXPECT_EQ(RecordFiles(engine), records) << "no record file after a recorder key";

  // A paper fault keeps the head off: nothing prints until the memory
  // recording key's stop (saving to memory) clears it.
  ::Setup.SaveToFileOn = 0;
  ::Setup.SaveOnRunKey = 1;
  PaperFaultBits = 2;
  const uint64_t at_fault = hw::PrinterState().lines;
  client->Send("ENRP ON");
  engine.AdvanceMs(500);
  EXPECT_EQ(hw::PrinterState().lines, at_fault) << "the head stays off";
  client->Send("ENRP OFF");
  client->Send("ENRM OFF");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD OFF");
  EXPECT_EQ(PaperFaultBits, 0);
  client->Send("ENRP ON");
  ASSERT_TRUE(WaitFor(
      engine, [] { return Prefs.RunTraceState == 1; }, 1000));
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD WAIT END");
  engine.AdvanceMs(500);
  EXPECT_GT(hw::PrinterState().lines, at_fault + 100) << "printing again";
  client->Send("ENRP OFF");
  // The paper of that recording is fed out before the next one starts.
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 0 && Prefs.RunTraceState == 0; }, 10000));

  // A recording of 80 lines that re-arms itself: while its paper is fed out
  // the key waits, and the end of the run starts the next recording.
  ::Setup.StartCondition.Mode = 2;  // a delay of 0 s
  ::Setup.StartCondition.TimeKind = 0;
  ::Setup.StartCondition.Hour = ::Setup.StartCondition.Minute = ::Setup.StartCondition.Second = 0;
  ::Setup.StopCondition.Mode = 3;
  ::Setup.StopCondition.LengthCount = 1;
  ::Setup.RearmMode = 1;
  client->Send("ENRP ON");
  ASSERT_TRUE(WaitFor(
      engine, [] { return PaperFeedEnding == 1; }, 5000))
      << "the first recording ends";
  EXPECT_EQ(Prefs.RunTraceState, 0);
  EXPECT_NE(PendingPrint.load(), 0);
  client->Send("ENRP ON");
  EXPECT_EQ(client->Ask("RECORD ?"), ":RECORD OFF") << "the key waits for the restart";
  ASSERT_TRUE(WaitFor(
      engine, [] { return Prefs.RunTraceState != 0; }, 5000))
      << "the run's end restarts it";
  ::Setup.RearmMode = 0;
  client->Send("ENRP OFF");
}

}  // namespace
