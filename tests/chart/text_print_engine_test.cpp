// A text job on an instrument with a printer: a client of the command port
// sends WRITE, the message prints as one row of glyphs on a strip, the job
// ends, the paper state is back and the client reads the text-print-end
// service request. The caption print prints the setup summary the same way.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "acquisition/background_services.h"
#include "acquisition/run_key.h"
#include "chart/paper_drive.h"
#include "chart/text_print.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/hw/printer.h"
#include "platform/os/socket.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "settings/config_handlers.h"
#include "support/paper_recording.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;
namespace hw = plat::hw;

using qar_test::WithPrinter;

// The command port's client, on the engine's clock.
class Client {
 public:
  Client(EngineHarness& engine, uint16_t port) : engine_(engine), s_(plat::net::TcpConnect("127.0.0.1", port, 2000)) {}
  bool Valid() const { return s_.Valid(); }
  void Send(const std::string& command) {
    EXPECT_EQ(plat::net::Send(s_, command.data(), command.size(), 2000), static_cast<int>(command.size()));
  }
  std::string Ask(const std::string& command) {
    Send(command);
    std::string got;
    for (int i = 0; i < 500 && got.find('\n') == std::string::npos; ++i) {
      engine_.AdvanceMs(20);
      char buf[256];
      int n;
      while ((n = plat::net::Recv(s_, buf, sizeof buf, 0)) > 0) got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }

 private:
  EngineHarness& engine_;
  plat::net::Socket s_;
};

// Dot row r of the glyph of c, its columns from the right, as police.bin
// holds it.
uint16_t MirroredGlyphRow(const std::string& font, uint8_t c, int r) {
  uint16_t bits = 0;
  for (int b = 0; b < 16; ++b) {
    const size_t at = ((static_cast<size_t>(c) - 32) * 16 + (15 - b)) * 4;
    uint32_t column = 0;
    if (c >= 32 && at + 4 <= font.size()) std::memcpy(&column, font.data() + at, 4);
    if ((column >> r) & 1u) bits = static_cast<uint16_t>(bits | (1u << b));
  }
  return bits;
}

bool WaitFor(EngineHarness& engine, const std::function<bool()>& done, int ms = 10000) {
  for (int t = 0; t < ms && !done(); t += 10) engine.AdvanceMs(10);
  return done();
}

TEST(TextPrintEngine, AWriteCommandPrintsTheMessageAndReportsItsEnd) {
  EngineHarness engine(WithPrinter());
  ASSERT_EQ(IsPrinterUnavailable(), 0);
  ASSERT_TRUE(WaitFor(engine, [] { return RemoteListenPort() != 0; }));
  Client client(engine, RemoteListenPort());
  ASSERT_TRUE(client.Valid());
  const std::string stb = client.Ask("SRQ_ENABLE 4;*SRE 1;*STB?\n");
  ASSERT_FALSE(stb.empty());
  ServiceEventWord = 0;
  Prefs.RunTraceState = 0;
  client.Send("WRITE 'Hello'\n");
  ASSERT_TRUE(WaitFor(engine, [] { return TextJobPending == 1; }));
  ASSERT_TRUE(WaitFor(engine, [] { return TextJobPending == 0 && TextPrintBuffer == nullptr; }));
  EXPECT_EQ(PaperDriveRunning.load(), 0);
  EXPECT_EQ(PrintMode.load(), 0) << "the paper state it found";
  EXPECT_EQ(Prefs.RunTraceState, 0);
  EXPECT_EQ(GlyphLineBuffer, nullptr);

  // One row of glyphs turned over, the bottom dot row first; each dot row
  // goes out twice at the print-out speed.
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 1u);
  hw::PrinterStripImage strip;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[0], &strip));
  std::filesystem::copy_file(strips[0], QAR_BINARY_DIR "/paper_strip_text_job.png",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(strip.width, 832);
  ASSERT_EQ(strip.height, 64);
  std::ifstream f(engine.root().Host("flashdisk/police.bin"), std::ios::binary);
  const std::string font((std::istreambuf_iterator<char>(f)), {});
  ASSERT_GT(font.size(), 100u * 64u);
  const std::string text = "Hello";
  int black = 0;
  for (int r = 0; r < 32; ++r)
    for (int p = 0; p < 52; ++p) {
      const int ch = 51 - p;
      const uint16_t want = MirroredGlyphRow(font, ch < 5 ? static_cast<uint8_t>(text[ch]) : ' ', 31 - r);
      for (int b = 0; b < 16; ++b) {
        const bool dot = (want >> b) & 1u;
        black += dot;
        ASSERT_EQ(strip.Black(16 * p + b, 2 * r), dot) << "row " << r << " dot " << 16 * p + b;
        ASSERT_EQ(strip.Black(16 * p + b, 2 * r + 1), dot) << "row " << r << " repeated";
      }
    }
  EXPECT_GT(black, 100) << "the glyphs have dots";

  // The end of the job, as the client reads it.
  EXPECT_EQ(client.Ask("SRQ_TYPE ?\n"), ":SRQ_TYPE     4\n");
}

TEST(TextPrintEngine, TheCaptionPrintPrintsTheSetupSummary) {
  EngineHarness engine(WithPrinter());
  Prefs.RunTraceState = 0;
  Prefs.RecorderState = 0;
  ServiceEventWord = 0;
  PrintCaption();
  EXPECT_EQ(PrintMode.load(), 4);
  ASSERT_EQ(TextJobPending.load(), 1);
  const uint8_t rows = TextRowsToPrint;
  ASSERT_GT(rows, 5);
  ASSERT_TRUE(WaitFor(
      engine, [] { return TextJobPending == 0; }, 60000));
  // The paper recording it ended feeds the paper out, then stops.
  ASSERT_TRUE(WaitFor(engine, [] { return PaperDriveRunning == 0 && PaperFeedEnding == 0; }));
  EXPECT_NE(ServiceEventWord.load() & kServiceTextPrintEnd, 0u);
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_EQ(strips.size(), 1u);
  hw::PrinterStripImage strip;
  ASSERT_TRUE(hw::ReadPrinterStrip(strips[0], &strip));
  std::filesystem::copy_file(strips[0], QAR_BINARY_DIR "/paper_strip_setup_summary.png",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(strip.height, rows * 64);
}

}  // namespace

namespace {

TEST(TextPrintEngine, AValuesRecordingPrintsItsHeadingThenABlockEveryPeriod) {
  EngineOptions o = WithPrinter();
  o.hardware_file = "printer = present\ninput.A1 = sine 1 1\n";
  EngineHarness engine(o);
  // A direct values recording of A1 and A2, a block a second (the setup
  // check keeps the values print off: set past it here).
  ::Setup.ValidChannels = {};
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  ChannelSetAdd(::Setup.ValidChannels.Set, 1);
  ::Setup.MemoryMode = 0;
  ::Setup.SaveToFileOn = 0;
  ::Setup.DirectPlotOn = 1;
  ::Setup.StartCondition.Mode = 3;
  ::Setup.StopCondition.Mode = 0;
  ::Setup.TextSpeedIndex = 28;
  std::memset(::Setup.ChartTitle, 0, sizeof ::Setup.ChartTitle);
  std::strcpy(::Setup.ChartTitle, "Essai");
  TogglePaperRecording();
  EXPECT_EQ(PrintMode.load(), 3);
  ASSERT_TRUE(WaitFor(engine, [] { return Prefs.RunTraceState == 1; }));
  engine.AdvanceMs(6000);
  EXPECT_EQ(Prefs.RunTraceState, 1) << "still recording";
  TogglePaperRecording();
  ASSERT_TRUE(WaitFor(engine, [] { return PaperDriveRunning == 0 && PaperFeedEnding == 0; }));
  // The heading (its row and rule), then a block (the time and both values on
  // one row, a rule) once a second has passed and the last one is out (a
  // block takes 1.28 s at 10 mm/s): every strip two rows of 32 dot rows, each
  // sent twice; the stop may cut the last one.
  const std::vector<std::string> strips = hw::PrinterStrips();
  ASSERT_GE(strips.size(), 4u);
  ASSERT_LE(strips.size(), 6u);
  for (size_t i = 0; i < strips.size(); ++i) {
    SCOPED_TRACE(i);
    hw::PrinterStripImage strip;
    ASSERT_TRUE(hw::ReadPrinterStrip(strips[i], &strip));
    if (i + 1 < strips.size()) {
      EXPECT_EQ(strip.height, 2 * 64);
    } else {
      EXPECT_LE(strip.height, 2 * 64);
    }
    if (i == 1)
      std::filesystem::copy_file(strips[i], QAR_BINARY_DIR "/paper_strip_value_block.png",
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
