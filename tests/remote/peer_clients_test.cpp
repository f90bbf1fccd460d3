// Real clients on the command port: a Python socket script and PyVISA with
// its pure-Python backend, each run as its own process.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "chart/channel_value_text.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/clock.h"
#include "recording/recording_services.h"
#include "recording/value_texts.h"
#include "remote/binary_blocks.h"
#include "remote_harness.h"
#include "settings/bit_texts.h"
#include "settings/settings_services.h"
#include "support/temp_root.h"
#include "ui/shell/app_shell.h"

namespace {

using qar_test::Link;

// Runs the peer script to its end while the link is served; returns what it
// printed.
std::string RunPeer(Link& link, const char* mode) {
  const std::string cmd = std::string("/usr/bin/python3 ") + QAR_SOURCE_DIR + "/tests/remote/peers/remote_client.py " +
                          mode + " " + std::to_string(link.port()) + " 2>&1";
  std::string out;
  std::atomic<bool> done{false};
  std::thread runner([&] {
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[512];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      ::pclose(p);
    }
    done = true;
  });
  EXPECT_TRUE(link.WaitFor([&] { return done.load(); }, 60000));
  runner.join();
  return out;
}

// The logic inputs as the current-value reply writes them, bit 0 first.
std::string LogicBits() {
  char bits[20];
  FormatBits16(bits, LogicInputWord);
  return bits;
}
std::string RawText(uint8_t channel) {
  char text[128];
  FormatChannelRawText(channel, text);
  return text;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\n')
      q += "\\n";
    else if (c == '\r')
      q += "\\r";
    else
      q += c;
  }
  return q + "'";
}

TEST(RemotePeers, PythonSocketClient) {
  Link link;
  const std::string out = RunPeer(link, "socket");
  const std::string expect = "IDN " + Quoted(qar_test::Identification() + "\n") + "\n" +
                             "STB ' 16\\n'\n"
                             "ERR ':ERROR  1\\n'\n"
                             "ESR ' 32\\n'\n"
                             "OPC '\\n'\n";
  EXPECT_EQ(out, expect);
  EXPECT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 0; }));
  EXPECT_EQ(link.messages.Take(), (std::vector<uintptr_t>{2, 4, 3}));
}

// The binary blocks with a Python socket client: the setup image read and
// sent back framed, a refused upload, the memory periods, and an upload that
// never comes.
TEST(RemotePeers, PythonClientMovesTheSetupImage) {
  InitSetupDefaults();
  Link link;
  const std::string out = RunPeer(link, "blocks");
  const std::string expect =
      "READSETUP 34014 True ':ERROR  0\\n'\n"
      "ERR ':ERROR  0\\n'\n"
      "TITLE True REMOTE\n"
      "ERR ':ERROR 15\\n'\n"
      "TITLE True REMOTE\n"
      "MEMSPEED 20,MIL ':MEMSPEED  20,MILlisec\\n' ':ERROR  0\\n'\n"
      "MEMSPEED 5,MIC ':MEMSPEED   5,MICro\\n' ':ERROR  0\\n'\n"
      "MEMSPEED 50,S ':MEMSPEED  50,Sec\\n' ':ERROR  0\\n'\n"
      "MEMSPEED 1,HO ':MEMSPEED   1,HOurs\\n' ':ERROR  0\\n'\n"
      "MEMSPEED 1000,MIC ':MEMSPEED   1,HOurs\\n' ':ERROR  3\\n'\n"
      "DONE\n";
  EXPECT_EQ(out, expect);
  EXPECT_EQ(std::string(::Setup.ChartTitle, 6), "REMOTE");
  // The silent upload ended in local state, the ring emptied.
  EXPECT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 0 && SetupReceiveActive.load() == 0; }));
  const std::vector<uintptr_t> codes = link.messages.Take();
  EXPECT_NE(std::find(codes.begin(), codes.end(), 22u), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), 4u), codes.end());
  InitSetupDefaults();
}

TEST(RemotePeers, PyVisaSocketResource) {
  Link link;
  const std::string out = RunPeer(link, "visa");
  const std::string expect = "IDN " + Quoted(qar_test::Identification() + "\n") + "\n" +
                             "TST '0\\n'\n"
                             "SRQ ':SRQ_ENABLE    96\\n'\n"
                             "ERR ':ERROR  0\\n'\n";
  EXPECT_EQ(out, expect);
  EXPECT_EQ(ServiceEventEnable.load(), 96u);
}

// The display, clock, setup-file, status and recorder-key commands from a
// Python socket client.
TEST(RemotePeers, PythonClientDrivesTheInstrumentCommands) {
  qar_test::TempRoot root;
  InitSetupDefaults();
  Prefs.RecorderState = 0;
  MemoryPlotState = 0;
  RecordViewActive = 0;
  Link link;
  const std::string out = RunPeer(link, "commands");
  EXPECT_EQ(out,
            "PAGE ':PAGE SCOpe\\n'\n"
            "SPEED ':ERROR  3\\n'\n"
            "BASE ':BASESPEED:SPEED   1,MM_M\\n'\n"
            "DATE ':DATE 29, 2,24\\n'\n"
            "FILES ':ERROR  0\\n'\n"
            "UNSAFE ':ERROR  3\\n'\n"
            "STATUS 4 '\\n\\n\\n\\n'\n"
            "HARDCOPY ':HARDCOPY OFF;  0\\n'\n");
  EXPECT_TRUE(link.WaitFor([] { return RemoteActiveFlag.load() == 0; }));
  const std::vector<uintptr_t> codes = link.messages.Take();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgShowConfigPage), codes.end());
  // The instrument clock moved; the setup file went to the card and no
  // unsafe name reached the flash.
  const plat::SystemTime now = plat::GetLocalTime();
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.month, 2);
  EXPECT_EQ(now.day, 29);
  EXPECT_TRUE(root.Exists("sdcard/peer1.cnf"));
  EXPECT_FALSE(root.Exists("peer2.cnf"));
  EXPECT_FALSE(root.Exists("sdcard/peer2.cnf"));
  InitSetupDefaults();
}

// The channel commands with a Python socket client: input types, thresholds,
// validity, range and coefficients, the measurement value block, the current
// values in both read modes, and the channel words refused where one channel
// is needed.
TEST(RemotePeers, PythonClientSetsUpChannels) {
  InitSetupDefaults();
  CurrentChannel = 0;
  RemoteReadMode = 0;
  RecordViewActive = 0;
  LegacyScreenId = kLegacyTraceScreen;
  // FJ4, measured, spans 0..65,536 units.
  ChannelMinTable[243] = 0.0f;
  ChannelMaxTable[243] = 65536.0f;
  for (int row = 0; row < kTraceRingRows; ++row) TraceRing[row][243] = 33000;
  TraceRingWrapped = 1;
  TraceRingNewest = kTraceRingRows - 1;
  RawChannelWords[0] = 65535;
  Link link;
  const std::string out = RunPeer(link, "channels");
  char a1[128];
  FormatChannelCounterValue(a1, 0, 1, 1);
  char min_text[64];
  FormatValueBySource(min_text, 243, 33000, 0);
  ASSERT_EQ(min_text[0], '=') << min_text;
  float min_value = std::strtof(min_text + 1, nullptr);
  uint32_t min_bits;
  std::memcpy(&min_bits, &min_value, sizeof min_bits);
  char math[64];
  std::snprintf(math, sizeof math, "MATH 20 %08x 7fffffff 00000000 00000000 00000000\n", min_bits);
  EXPECT_EQ(out, std::string("SHUNT ':TYPE:SHUNT +1.000E-01\\n'\n"
                             "THERMO ':TYPE:THERMO K,COMP,CEL\\n'\n"
                             "COUNTER ':TYPE:COUNTER \\n'\n"
                             "NOCOUNTER ':ERROR  0\\n' ':TYPE:THERMO K,COMP,CEL\\n'\n"
                             "FUNCTION ':ERROR  3\\n'\n"
                             "THRESHOLD ':THRESHOLD S1,OFF,+0.000E+00,S2,ON,+1.500E+00,\\n'\n"
                             "VALID ':VALID \\n' ':VALID LOG\\n'\n"
                             "VALIDA1 ':VALID A1,LOG\\n'\n"
                             "RANGE ':RANGE +1.000E+01,-2.500E+00, 50\\n'\n"
                             "CALDEC ':CALDEC +5.000E+00,+1.000E+00\\n'\n"
                             "COEFF ':COEFF X1,+2.000E+00,Y1,+0.000E+00,X2,+1.000E+00,Y2,-3.000E+00,\\n'\n"
                             "MATHDEF0 ':ERROR  0\\n'\n"
                             "MATHCOUNT ':ERROR  0\\n'\n") +
                     math + "RDC0 'A1:" + a1 + ",Log=" + LogicBits() + "\\n'\n" + "RDC1 'A1:10000,Log=" + LogicBits() +
                     "\\n'\n" +
                     "CHANLOG ':ERROR  3\\n' "
                     "':CHANNEL A1;" +
                     RawText(0) +
                     "\\n'\n"
                     "FUNCXY ':ERROR  3\\n' ':ERROR  3\\n'\n"
                     "MATHDEFALL ':ERROR  3\\n'\n"
                     "CHANALL ':CHANNEL A1;" +
                     RawText(0) + "\\n'\n");
  LegacyScreenId = 0;
  std::memset(TraceRing, 0, sizeof TraceRing);
  RawChannelWords[0] = 0;
  InitSetupDefaults();
}

}  // namespace
