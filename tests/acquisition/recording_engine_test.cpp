// A recording on the running engine: the tick thread reads the simulated
// instrument's frames, the background thread writes the record; the run key
// starts it and the stop key ends it. And an hour of recording at the fastest
// file rate, step by step, that loses no scan.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "acquisition/fpga_port.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "platform/hw/instrument.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/os/socket.h"
#include "recording/realtime_file.h"
#include "recording/record_reader.h"
#include "recording/record_run_state.h"
#include "remote/remote_link.h"
#include "support/engine_harness.h"
#include "support/recording_fixture.h"

namespace {

using qar_test::EngineHarness;
using qar_test::EngineOptions;

constexpr const char* kRecord = "\\SD card\\FolderREC\\File_Record_0001.rec";

uint64_t FileSize(EngineHarness& engine) { return engine.root().Read("sdcard/FolderREC/File_Record_0001.rec").size(); }

// The files on the SD card, in every folder (host paths).
std::set<std::string> FilesOnTheCard(EngineHarness& engine) {
  std::set<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(engine.root().Host("sdcard"), ec))
    if (e.is_regular_file()) files.insert(e.path().string());
  return files;
}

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

// A client on the running engine's command port: each line is answered
// within the background passes that virtual time runs.
class CommandClient {
 public:
  explicit CommandClient(EngineHarness& engine) : engine_(engine) {
    for (int i = 0; i < 100 && RemoteListenPort() == 0; ++i) engine_.AdvanceMs(10);
    socket_ = plat::net::TcpConnect("127.0.0.1", RemoteListenPort(), 2000);
    EXPECT_TRUE(socket_.Valid());
    engine_.AdvanceMs(100);  // the remote state is entered on a background pass
  }
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    EXPECT_EQ(plat::net::Send(socket_, text.data(), text.size(), 2000), static_cast<int>(text.size()));
    engine_.AdvanceMs(60);
  }
  // The reply line to a query.
  std::string Ask(const std::string& query) {
    Send(query);
    std::string got;
    for (int i = 0; i < 200 && got.find('\n') == std::string::npos; ++i) {
      char buf[256];
      const int n = plat::net::Recv(socket_, buf, sizeof buf, 5);
      if (n > 0) got.append(buf, static_cast<size_t>(n));
      if (n <= 0) engine_.AdvanceMs(20);
    }
    return got;
  }
  std::string Error() { return Ask("ERR ?"); }

 private:
  EngineHarness& engine_;
  plat::net::Socket socket_;
};

std::string RandomSetupImage(uint32_t seed) {
  std::mt19937 rng(seed);
  std::string image(sizeof(SetupBlock), '\0');
  for (char& c : image) c = static_cast<char>(rng());
  const int16_t version = 50;
  std::memcpy(image.data(), &version, sizeof version);
  return image;
}

// A recall, a factory setup or a setup upload during a 60-input run at 1 ms
// would change what the running record is made of: each is refused (error
// 14), and the record goes on to its stop with every scan and its header
// completed. After the run the same recall is taken, and refused files
// answer their error.
TEST(RecordingEngine, ASetupChangeDuringARunIsRefusedAndTheRecordKeepsEveryScan) {
  EngineOptions o;
  o.frames = true;
  EngineHarness engine(o);
  std::vector<int> channels;
  for (int ch = 0; ch < 60; ++ch) channels.push_back(ch);
  ::Setup.ValidChannels = qar_test::ChannelsOf({}, 4);
  for (int ch : channels) ::Setup.ValidChannels.Set.Words[ch / 32] |= 1u << (ch % 32);
  ApplySetup();
  ASSERT_EQ(StoreSetupOnCard("sound"), 0u);
  const std::string damaged = RandomSetupImage(3);
  engine.root().Write("sdcard/damaged.cnf", damaged);
  engine.root().Write("sdcard/cut.cnf", damaged.substr(0, 6900));
  engine.AdvanceMs(100);

  CommandClient client(engine);
  client.Send("RECORD ON");
  EXPECT_EQ(client.Error(), ":ERROR  0\n");
  engine.AdvanceMs(1000);
  ASSERT_EQ(client.Ask("RECORD ?"), ":RECORD WAIT END\n");
  for (const char* change : {"RECALL 'damaged'", "RECALL 'sound'", "*RST", "STORE 'during'"}) {
    client.Send(change);
    EXPECT_EQ(client.Error(), ":ERROR 14\n") << change;
    EXPECT_EQ(client.Ask("RECORD ?"), ":RECORD WAIT END\n") << change;
  }
  const uint64_t before = FileSize(engine);
  engine.AdvanceMs(1000);
  EXPECT_GT(FileSize(engine), before + 61 * 2 * 500) << "the record goes on growing";
  client.Send("RECORD OFF");
  engine.AdvanceMs(300);
  ASSERT_EQ(client.Ask("RECORD ?"), ":RECORD OFF\n");
  EXPECT_EQ(FileRecordState, 0);

  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kRecord, false), kRecordReadOk);
  EXPECT_EQ(reader.Image().words_per_scan, 61);
  EXPECT_GE(reader.Image().scan_count, 2000u);
  EXPECT_EQ(reader.Image().header.StartTime[5], RecordStartClock.ClockYear - 100);  // the header completed
  reader.Close();
  EXPECT_FALSE(engine.root().Exists("sdcard/during.cnf"));

  // Idle again: the damaged setup is taken (and repaired), the cut one and a
  // missing one answer error 3.
  client.Send("RECALL 'damaged'");
  EXPECT_EQ(client.Error(), ":ERROR  0\n");
  for (int ch = 0; ch < 244; ++ch) {
    EXPECT_GE(::Setup.ChannelScreenPosition[ch], -100) << ch;
    EXPECT_LE(::Setup.ChannelScreenPosition[ch], 100) << ch;
  }
  for (const char* refused : {"RECALL 'cut'", "RECALL 'missing'"}) {
    client.Send(refused);
    EXPECT_EQ(client.Error(), ":ERROR  3\n") << refused;
  }
}

// A card that fills during a run ends it with a readable record; a second
// run and a setup store on the full card are refused with error 14, and no
// file is left behind.
TEST(RecordingEngine, ASecondRunAndAStoreOnAFullCardAnswerTheirError) {
  EngineOptions o;
  o.frames = true;
  EngineHarness engine(o);
  ::Setup.ValidChannels = qar_test::ChannelsOf({0, 1, 2, 3}, 4);
  ApplySetup();
  CommandClient client(engine);
  plat::VolumeFault filling;
  filling.full_after_bytes = 200000;
  plat::SetVolumeFault(plat::Volume::SdCard, filling);
  client.Send("RECORD ON");
  EXPECT_EQ(client.Error(), ":ERROR  0\n");
  engine.AdvanceMs(30000);  // 5 words a scan: the card is full after about 20 s
  ASSERT_EQ(client.Ask("RECORD ?"), ":RECORD OFF\n");
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kRecord, false), kRecordReadOk);
  EXPECT_GT(reader.Image().scan_count, 10000u);
  reader.Close();

  plat::VolumeFault full;
  full.free_bytes = 0;
  full.full_after_bytes = 0;
  plat::SetVolumeFault(plat::Volume::SdCard, full);
  const std::set<std::string> before = FilesOnTheCard(engine);
  client.Send("RECORD ON");
  EXPECT_EQ(client.Error(), ":ERROR 14\n");
  EXPECT_EQ(client.Ask("RECORD ?"), ":RECORD OFF\n");
  client.Send("STORE 'kept'");
  EXPECT_EQ(client.Error(), ":ERROR 14\n");
  EXPECT_EQ(FilesOnTheCard(engine), before);
  plat::ClearVolumeFaults();
  client.Send("STORE 'kept'");
  EXPECT_EQ(client.Error(), ":ERROR  0\n");
}

// The record's next name a link out of the volume: the run writes nothing
// there, the user is told "Protection écriture", and RECORD ON answers the
// failure (error 14) in the memory mode and in the direct mode alike.
TEST(RecordingEngine, ARecordWhoseNameIsALinkOutOfTheVolumeAnswersItsError) {
  EngineOptions o;
  o.frames = true;
  EngineHarness engine(o);
  ::Setup.ValidChannels = qar_test::ChannelsOf({0, 1}, 4);
  ApplySetup();
  const std::string outside = engine.root().Host("outside.rec");
  engine.root().Write("outside.rec", "kept");
  std::filesystem::create_directories(engine.root().Host("sdcard/FolderREC"));
  std::filesystem::create_symlink(outside, engine.root().Host("sdcard/FolderREC/File_Record_0001.rec"));
  CommandClient client(engine);
  for (const uint8_t memory_mode : {1, 0}) {
    SCOPED_TRACE(memory_mode ? "memory mode" : "direct mode");
    ::Setup.MemoryMode = memory_mode;
    ApplySetup();
    engine.ClearPosted();
    client.Send("RECORD ON");
    EXPECT_EQ(client.Error(), ":ERROR 14\n");
    EXPECT_EQ(RecordFileState, kFileStateWriteProtected);  // "Protection écriture"
    engine.AdvanceMs(300);
    client.Send("RECORD OFF");
    engine.AdvanceMs(300);
    EXPECT_EQ(client.Ask("RECORD ?"), ":RECORD OFF\n");
    EXPECT_TRUE(engine.WasPosted(plat::WM_USER, kMsgErrorText));
    EXPECT_EQ(engine.root().Read("outside.rec"), "kept");
  }
}

// Whatever setup a run starts from, it writes a record its own reader takes,
// its channels' settings inside their limits, or it does not start and says
// why: random images (started at once, on the internal clock at 1 ms), and
// one of all zeros (no channel to record).
TEST(RecordingEngine, ARunFromAnySetupWritesARecordItsReaderTakes) {
  EngineOptions o;
  o.frames = true;
  EngineHarness engine(o);
  CommandClient client(engine);
  std::vector<std::string> images;
  for (uint32_t seed = 1; seed <= 5; ++seed) images.push_back(RandomSetupImage(seed));
  std::string zeros(sizeof(SetupBlock), '\0');
  const int16_t version = 50;
  std::memcpy(zeros.data(), &version, sizeof version);
  images.push_back(zeros);
  int recorded = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const std::string name = "image" + std::to_string(i);
    engine.root().Write("sdcard/" + name + ".cnf", images[i]);
    client.Send("RECALL '" + name + "'");
    ASSERT_EQ(client.Error(), ":ERROR  0\n");
    // The run starts at once and takes a scan every millisecond, so that the
    // record holds scans whatever else the image says.
    ::Setup.StartCondition.Mode = 3;
    ::Setup.MemorySamplingIndex = 19;
    ::Setup.MemorySpeedExt = 0;  // the simulated instrument has no external clock
    ApplySetup();
    engine.ClearPosted();
    const std::set<std::string> files_before = FilesOnTheCard(engine);
    client.Send("RECORD ON");
    const std::string error = client.Error();
    engine.AdvanceMs(500);
    client.Send("RECORD OFF");
    engine.AdvanceMs(500);
    ASSERT_EQ(client.Ask("RECORD ?"), ":RECORD OFF\n");
    std::set<std::string> made = FilesOnTheCard(engine);
    for (const std::string& f : files_before) made.erase(f);
    if (error != ":ERROR  0\n") {
      // Not started: the user is told, no record is left.
      EXPECT_EQ(error, ":ERROR 14\n");
      EXPECT_TRUE(engine.WasPosted(plat::WM_USER, kMsgErrorText));
      EXPECT_TRUE(made.empty());
      continue;
    }
    ASSERT_EQ(made.size(), 1u);
    ++recorded;
    // A text record (the setup's file format 1) is no binary record to read back.
    const std::string host = *made.begin();
    if (host.size() < 4 || host.substr(host.size() - 4) != ".rec") continue;
    // The record's instrument path: its host path below the SD card.
    const std::string card = engine.root().Host("sdcard");
    std::string path = "\\SD card" + plat::Utf8ToCp1252(host.substr(card.size()));
    for (char& c : path)
      if (c == '/') c = '\\';
    RecordFileReader reader;
    ASSERT_EQ(reader.Open(path.c_str(), false), kRecordReadOk) << path;
    const RecordFileImage& image = reader.Image();
    for (uint32_t e = 0; e < image.entry_count; ++e) {
      EXPECT_GE(image.entries[e].ScreenPosition, -100) << "channel " << int{image.entry_channel[e]};
      EXPECT_LE(image.entries[e].ScreenPosition, 100) << "channel " << int{image.entry_channel[e]};
    }
  }
  EXPECT_GE(recorded, 1);
  // The all-zero image records nothing: its run is refused with the reason.
  ChannelSelection left{};
  EXPECT_EQ(BuildRecordChannelSet(&left), 0);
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
