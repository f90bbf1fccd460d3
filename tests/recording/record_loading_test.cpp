// Record loading: a record written by the recording path loaded for replay and
// read through the sample cache; damaged copies of it checked and refused with
// their states; the header check that keeps the current block; the failure
// report of a full load.
#include "recording/record_loading.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/replay_range.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "core/channel_set.h"
#include "core/main_window.h"
#include "core/texts/recording_texts.h"
#include "platform/os/files.h"
#include "recording/record_format.h"
#include "recording/record_reader.h"
#include "recording/replay_samples.h"
#include "settings/legacy_menu.h"
#include "settings/settings_services.h"
#include "support/loaded_record_fixture.h"

namespace {

using Bytes = std::string;

constexpr const char* kOther = "\\SD card\\FolderREC\\Other.rec";
constexpr const char* kHostOther = "sdcard/FolderREC/Other.rec";

void Put32(Bytes& b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<char>(v >> (8 * i));
}
uint32_t Get32(const Bytes& b, size_t off) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[off + i]);
  return v;
}

class RecordLoading : public qar_test::LoadedRecordFixture {
 protected:
  // Word w of scan s as the recording wrote it.
  uint16_t Word(uint64_t s, int w) const {
    static const int channels[] = {0, 5, 203};
    return w < 3 ? value(channels[w], s) : static_cast<uint16_t>(s & 0xFFF);
  }
  // The record at `path` (its name as the program gives it) opened for replay.
  static void ReplayFrom(const char* path) {
    std::strcpy(PathBuffer, path);
    StartRecordReplay();
  }
  uint8_t Check(const Bytes& file) {
    root_.Write(kHostOther, file);
    std::strcpy(PathBuffer, kOther);
    return CheckRecordFile();
  }
};

TEST_F(RecordLoading, ARecordOfTheRecordingPathIsReplayedFromTheFile) {
  RecordScans(5000);
  RecordFileState = 0;
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(RecordFileState, 0);
  EXPECT_EQ(SampleSource, 2);
  EXPECT_EQ(WordsPerScan, 4);
  EXPECT_EQ(RecordSampleCount, 5000 * 4);
  EXPECT_EQ(RecordScanCount, 5000);
  EXPECT_EQ(ScansPerBlock, 5000u);
  EXPECT_EQ(LoadedSampleCount, 5000u * 4);
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 5000u * 4);
  EXPECT_EQ(std::memcmp(&LoadedRecordBlock, &CurrentBlock, sizeof CurrentBlock), 0);
  EXPECT_EQ(std::string(RecordNameText, kRecordNameTextSize), "File_Record_0001");
  EXPECT_STREQ(ReplayFileName, kFirstRecord);
  EXPECT_EQ(RecordFromFile, 1);
  EXPECT_EQ(RecordLoaded, 1);
  EXPECT_EQ(RecordChannelSelection.LogicChannelsOn, 1);
  EXPECT_TRUE(ChannelSetTest(RecordChannelSelection, 203));
  EXPECT_EQ(Prefs.ZoomStart, 0.0);
  EXPECT_GE(Prefs.ZoomLength, RecordLength - 1.0);

  for (uint64_t n : {0ull, 1ull, 4095ull * 4 + 3, 16383ull, 16384ull, 19999ull})
    EXPECT_EQ(ReadReplaySample(n), Word(n / 4, static_cast<int>(n % 4))) << n;
  EXPECT_EQ(FpgaReadAny(8), Word(2, 0));
}

// The legacy panel of the loaded record: its saved channels, the samples
// per channel, its name, and "securisé" once the file is write-protected.
TEST_F(RecordLoading, TheRecordsPanelListsItsChannelsPointsNameAndProtection) {
  RecordScans(500);
  RecordFileState = 0;
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(RecordFileState, 0);
  std::string channels;
  for (uint8_t c : {0, 5, 203}) {
    char id[8];
    FormatChannelId(id, c);
    channels += std::string(id) + " ";
  }
  DrawRecordFileInfo();
  ASSERT_EQ(RecordFileInfo.LineCount, 3);
  EXPECT_EQ(std::string(RecordFileInfo.Lines[0]), "Voies Sauvées " + channels + "+VL");
  EXPECT_STREQ(RecordFileInfo.Lines[1], "500 points/voie");
  EXPECT_STREQ(RecordFileInfo.Lines[2], "Fichier File_Record_0001");

  ASSERT_TRUE(plat::SetFileAttributes(std::string_view(kFirstRecord), plat::kAttrReadOnly));
  DrawRecordFileInfo();
  ASSERT_EQ(RecordFileInfo.LineCount, 4);
  EXPECT_STREQ(RecordFileInfo.Lines[3], "securisé");
  ASSERT_TRUE(plat::SetFileAttributes(std::string_view(kFirstRecord), 0));
}

TEST_F(RecordLoading, SequentialFetchesAcrossABlockBoundaryNeedNoSeek) {
  RecordScans(5000);
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(SampleSource, 2);
  (void)ReadReplaySample(0);
  const uint64_t seeks = ReplayCacheSeekCount();
  for (uint64_t n = 1; n < 20000; ++n) ASSERT_EQ(ReadReplaySample(n), Word(n / 4, static_cast<int>(n % 4))) << n;
  EXPECT_EQ(ReplayCacheSeekCount(), seeks);
  // Going back is a seek; the block after it again none.
  EXPECT_EQ(ReadReplaySample(16383), Word(4095, 3));
  EXPECT_EQ(ReplayCacheSeekCount(), seeks + 1);
  EXPECT_EQ(ReadReplaySample(16384), Word(4096, 0));
  EXPECT_EQ(ReplayCacheSeekCount(), seeks + 1);
  // A fetch past the data reads the trailer or nothing: no crash, no stale words.
  EXPECT_EQ(ReadReplaySample(1ull << 40), 0);
}

// A run of words read at once is the words one by one: within a cache block,
// across one and two block boundaries, up to and past the end of the data.
TEST_F(RecordLoading, ARunOfSamplesReadsTheWordsOneByOneReadingsGive) {
  RecordScans(10000);
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(SampleSource, 2);
  struct Run {
    uint64_t first;
    size_t count;
  };
  for (const Run& r : {Run{0, 1}, Run{5, 1000}, Run{16380, 8}, Run{100, 33000}, Run{39990, 30}, Run{1ull << 40, 4}}) {
    SCOPED_TRACE(r.first);
    std::vector<uint16_t> at_once(r.count, 0xFFFF), one_by_one(r.count);
    ReadReplaySamples(r.first, r.count, at_once.data());
    for (size_t i = 0; i < r.count; ++i) one_by_one[i] = ReadReplaySample(r.first + i);
    EXPECT_EQ(at_once, one_by_one);
    if (r.first < 40000) {
      EXPECT_EQ(at_once[0], Word(r.first / 4, static_cast<int>(r.first % 4)));
    }
  }
  // In order, the runs need no seek more than the single reads do.
  (void)ReadReplaySample(0);
  const uint64_t seeks = ReplayCacheSeekCount();
  std::vector<uint16_t> words(40000);
  ReadReplaySamples(0, 20000, words.data());
  ReadReplaySamples(20000, 20000, words.data() + 20000);
  EXPECT_EQ(ReplayCacheSeekCount(), seeks);
  EXPECT_EQ(words[39999], Word(9999, 3));
}

// The columns of a replayed record file hold the words of their scans, each
// in its channel's place, whether the record fits the columns or not.
TEST_F(RecordLoading, TheReplayedColumnsHoldTheWordsOfTheirScans) {
  for (uint64_t scans : {uint64_t{600}, uint64_t{5000}}) {
    SCOPED_TRACE(scans);
    RecordScans(scans);
    ReplayFrom(kFirstRecord);
    ASSERT_EQ(SampleSource, 2);
    TraceColumnCount = 1000;
    ReplayColumn = 0;
    DrawReplayTraces(0);
    const int columns = scans < 1000 ? static_cast<int>(scans) : 1000;
    for (int c : {0, 1, 299, columns - 1}) {
      SCOPED_TRACE(c);
      const uint64_t s = static_cast<uint64_t>(c) * WindowScans / 1000;
      EXPECT_EQ(TraceRing[c][0], Word(s, 0));
      EXPECT_EQ(TraceRing[c][5], Word(s, 1));
      EXPECT_EQ(TraceRing[c][203], Word(s, 2));
      EXPECT_EQ(TraceRing[c][kLogicWordIndex], Word(s, 3));
      EXPECT_EQ(TraceRing[c][1], 0);
    }
  }
}

// A column longer than the whole block reads on past the block end from
// the block start: the chunk holds the record's words in that order.
TEST_F(RecordLoading, AnEnvelopeChunkThatGoesRoundTheBlockEndReadsOnFromItsStart) {
  RecordScans(10000);
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(SampleSource, 2);
  ASSERT_EQ(WordsPerScan, 4);
  const uint64_t words = 10000 * 4;
  BlockStartAddress = 0;
  BlockEndAddress = words;
  ReplayDataEnd = words;
  TraceColumnCount = 1000;
  LegacyScreenId = kLegacyTraceScreen;
  // 40,100 words per column, starting 8 words before the block end: the
  // chunk is the 8 last words and the first 92.
  ZoomWindowWords = 40100ull * 1000;
  ReplayReadAddress = WindowFirstWord = words - 8;
  TraceColumnCounter = 0;
  ViewReloadState = kReplayEnvelope;
  std::fill(std::begin(ReplayWordBuffer), std::end(ReplayWordBuffer), uint16_t{0xFFFF});
  ReadReplayWindowSamples();
  for (uint64_t i = 0; i < 100; ++i) {
    const uint64_t a = (words - 8 + i) % words;
    ASSERT_EQ(ReplayWordBuffer[i], Word(a / 4, static_cast<int>(a % 4))) << i;
  }
  EXPECT_EQ(WindowFirstWord, 92u);
  ViewReloadState = kReplayIdle;
  LegacyScreenId = 0;
}

TEST_F(RecordLoading, TheHeaderCheckKeepsTheCurrentBlock) {
  const Bytes good = RecordScans(100);
  BlockDescriptor before{};
  std::memset(&before, 0x5A, sizeof before);
  CurrentBlock = before;
  WordsPerScan = 9;
  const ChannelSelection shown = qar_test::ChannelsOf({7, 8});
  DisplayedChannels[0] = shown;
  EXPECT_EQ(Check(good), 0);
  EXPECT_EQ(std::memcmp(&DisplayedChannels[0], &shown, sizeof shown), 0);
  EXPECT_EQ(RecordFileState, 0);
  EXPECT_EQ(RecordDataCount, 100 * 4);
  EXPECT_EQ(std::memcmp(&CurrentBlock, &before, sizeof before), 0);
  EXPECT_EQ(WordsPerScan, 9);
  EXPECT_EQ(plat::OpenFileCount(), 0);

  // With a replay open: the check closes it and leaves the acquisition memory selected.
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(SampleSource, 2);
  const BlockDescriptor replayed = CurrentBlock;
  EXPECT_EQ(Check(good), 0);
  EXPECT_EQ(SampleSource, 0);
  EXPECT_EQ(ReplayFileName[0], 0);
  EXPECT_EQ(std::memcmp(&CurrentBlock, &replayed, sizeof replayed), 0);
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST_F(RecordLoading, DamagedRecordsAreRefusedWithTheirState) {
  const Bytes good = RecordScans(100);
  const uint32_t offset = Get32(good, 64);
  auto with32 = [&](size_t off, uint32_t v) {
    Bytes b = good;
    Put32(b, off, v);
    return b;
  };
  auto with8 = [&](size_t off, uint8_t v) {
    Bytes b = good;
    b[off] = static_cast<char>(v);
    return b;
  };
  auto with64 = [&](size_t off, int64_t v) {
    Bytes b = good;
    Put32(b, off, static_cast<uint32_t>(static_cast<uint64_t>(v)));
    Put32(b, off + 4, static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    return b;
  };
  Bytes trailer_eats_data = with32(60, static_cast<uint32_t>(good.size() - offset));
  struct Case {
    const char* what;
    Bytes file;
    uint8_t state;
  };
  const Case cases[] = {
      {"the record", good, 0},
      {"empty file", Bytes(), 1},
      {"cut in the header", good.substr(0, 40), 1},
      {"not a record", with32(0, 0x4D5A0000), 10},
      {"not a record, two bytes", Bytes("MZ", 2), 10},
      {"cut at the data offset", good.substr(0, offset), 1},
      {"data offset plus trailer is the size", trailer_eats_data, 1},
      {"trailer beyond the file", with32(60, 0x7FFFFFFF), 1},
      {"data offset beyond the file", with32(64, 0xFFFFFFF0u), 1},
      {"a power-network record on a normal instrument", with8(19, 'E'), 9},
      {"trigger field whose place overflows 64 bits", with64(88, INT64_MAX / 2), 1},
      {"trigger field of the lowest value", with64(88, INT64_MIN), 1},
      {"trigger field beyond any medium", with64(88, int64_t{1} << 46), 1},
      {"trigger field far before the data", with64(88, -(int64_t{1} << 46)), 1},
      {"trigger field a few scans before the data", with64(88, -3), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.file), c.state == 0 ? 0 : 1) << c.what;
    EXPECT_EQ(RecordFileState, c.state) << c.what;
    EXPECT_EQ(plat::OpenFileCount(), 0) << c.what;
  }
  // A damaged trigger field refused by the full load too (its place is
  // computed there), the shown block as it was.
  for (const int64_t field : {INT64_MAX / 2, INT64_MIN, int64_t{1} << 62}) {
    BlockDescriptor before{};
    before.BlockSamplePeriod = 321.0f;
    CurrentBlock = before;
    root_.Write(kHostOther, with64(88, field));
    RecordFileState = 0;
    ReplayFrom(kOther);
    EXPECT_EQ(RecordFileState, 1) << field;
    EXPECT_EQ(SampleSource, 0) << field;
    EXPECT_EQ(CurrentBlock.BlockSamplePeriod, 321.0f) << field;
    ResetRecordLoadingState();
  }
  RecordFileState = 0;
  // A normal record on an instrument in power-network analysis.
  ::Setup.NetworkAnalysisMode = 1;
  EXPECT_EQ(Check(good), 1);
  EXPECT_EQ(RecordFileState, 9);
  // A missing file.
  ::Setup.NetworkAnalysisMode = 0;
  std::strcpy(PathBuffer, "\\SD card\\FolderREC\\none.rec");
  EXPECT_EQ(CheckRecordFile(), 1);
  EXPECT_EQ(RecordFileState, 1);
}

// Records of the recording path with markers (added during the run, with
// texts and without), of 1 and 3 words per scan, cut at their end by every
// whole number of scans up to past their trailer (and by lengths that end
// inside a scan): each is refused by the reader, by the check and by the full
// load, the shown block stays as it was and the file on the card is not
// touched; the whole record loads with its markers.
TEST_F(RecordLoading, ARecordCutByAnyLengthIsRefused) {
  struct Run {
    std::initializer_list<int> channels;
    uint8_t logic;
    unsigned words;
  };
  const Run runs[] = {{{0}, 0, 1}, {{0, 5}, 2, 3}};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.words);
    root_.Write(kHostRecord, "");
    EXPECT_TRUE(plat::DeleteFile(std::string_view(kFirstRecord)));
    FreeTextMarkers();
    Record(run.channels, run.logic);
    StartRun();
    Trigger();
    for (const char* text : {"valve open", "", "pump 2 on"}) {
      Frames(100);
      Flush();
      std::memset(Prefs.NextMarkerText, 0, sizeof Prefs.NextMarkerText);
      std::memcpy(Prefs.NextMarkerText, text, std::strlen(text));
      AddTextMarker();
    }
    Frames(50);
    StopRun();
    const Bytes good = root_.Read(kHostRecord);
    ASSERT_EQ(Get32(good, 60), 3 * kTextMarkerSize);
    ASSERT_EQ(Check(good), 0);
    FreeTextMarkers();  // the run's own list: the load reads the file's
    ReplayFrom(kOther);
    ASSERT_EQ(RecordFileState, 0);
    ASSERT_EQ(TextMarkerCount, 3u);
    EXPECT_STREQ(TextMarkerList[2].Text, "pump 2 on");
    EXPECT_EQ(TextMarkerList[2].Position, 300u * run.words);
    ResetRecordLoadingState();

    const size_t scan = 2 * run.words;
    std::vector<size_t> cuts = {1, scan + 1, 3 * kTextMarkerSize - 1};
    for (size_t cut = scan; cut <= 3 * kTextMarkerSize + 3 * scan; cut += scan) cuts.push_back(cut);
    for (size_t cut : cuts) {
      root_.Write(kHostOther, good.substr(0, good.size() - cut));
      RecordFileReader reader;
      ASSERT_EQ(reader.Open(kOther, false), kRecordReadUnusable) << "cut by " << cut;
    }
    // The page's check of a few of them keeps the shown block.
    BlockDescriptor before{};
    std::memset(&before, 0x5A, sizeof before);
    for (size_t cut :
         {size_t{1}, scan, size_t{kTextMarkerSize}, size_t{3 * kTextMarkerSize}, 3 * kTextMarkerSize + scan}) {
      CurrentBlock = before;
      const Bytes file = good.substr(0, good.size() - cut);
      EXPECT_EQ(Check(file), 1) << "cut by " << cut;
      EXPECT_EQ(RecordFileState, 1) << "cut by " << cut;
      EXPECT_EQ(std::memcmp(&CurrentBlock, &before, sizeof before), 0) << "cut by " << cut;
      EXPECT_EQ(root_.Read(kHostOther), file);
      EXPECT_EQ(plat::OpenFileCount(), 0);
    }
    // One scan short, loaded for replay: reported, nothing shown.
    messages_.Clear();
    root_.Write(kHostOther, good.substr(0, good.size() - 2 * run.words));
    ReplayFrom(kOther);
    EXPECT_EQ(RecordFileState, 1);
    EXPECT_EQ(SampleSource, 0);
    const std::vector<uint32_t> codes = messages_.Codes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgUnknownError), codes.end());
    ResetRecordLoadingState();
    RecordFileState = 0;
  }
}

TEST_F(RecordLoading, AFailedFullLoadIsReportedAndShowsNothing) {
  const Bytes good = RecordScans(100);
  BlockDescriptor before{};
  before.BlockSamplePeriod = 123.0f;
  CurrentBlock = before;
  messages_.Clear();
  Bytes bad = good;
  Put32(bad, 0, 0x12345678);
  root_.Write(kHostOther, bad);
  RecordFileState = 0;
  ReplayFrom(kOther);
  EXPECT_EQ(RecordFileState, 10);
  EXPECT_EQ(SampleSource, 0);
  EXPECT_EQ(CurrentBlock.BlockSamplePeriod, 123.0f);
  ASSERT_NE(CurrentMessageBox, nullptr);
  EXPECT_EQ(CurrentMessageBox.load()->Text, &TxtRecordBadFile);
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgUnknownError), codes.end());

  // A replay that was asked for while a file state is pending loads nothing.
  RecordFileState = 1;
  ReplayFrom(kFirstRecord);
  EXPECT_EQ(SampleSource, 0);
}

TEST_F(RecordLoading, TheLegacyFileManagerAsksBeforeALoad) {
  const Bytes good = RecordScans(100);
  BlockDescriptor before{};
  before.BlockSamplePeriod = 77.0f;
  CurrentBlock = before;
  Prefs.LoadRecordSetup = 1;
  root_.Write(kHostOther, good);
  std::strcpy(PathBuffer, kOther);
  AskLoadRecordFile();
  EXPECT_EQ(RecordLoadQuestion, kLoadRecordQuestion);
  EXPECT_EQ(LoadWithConfiguration, 1);
  EXPECT_EQ(CurrentBlock.BlockSamplePeriod, 77.0f);
  EXPECT_EQ(plat::OpenFileCount(), 0);
  // A refused file: no question, the failure report.
  messages_.Clear();
  Bytes bad = good;
  bad[19] = 'E';
  root_.Write(kHostOther, bad);
  AskLoadRecordFile();
  EXPECT_EQ(RecordLoadQuestion, kNoRecordQuestion);
  EXPECT_EQ(RecordFileState, 9);
  EXPECT_EQ(CurrentMessageBox.load()->Text, &TxtRecordWrongMode);
  EXPECT_EQ(CurrentBlock.BlockSamplePeriod, 77.0f);
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST_F(RecordLoading, TheStoredConfigurationIsAppliedOnRequest) {
  RecordScans(100);
  // The setup changes after the recording; the load takes the record's back.
  ::Setup.ChannelDisplaySpan[5] = 99.0f;
  std::memcpy(::Setup.ChannelNames[5], "changed", 8);
  ::Setup.ValidChannels = qar_test::ChannelsOf({1});
  LoadWithConfiguration = 1;
  ReplayFrom(kFirstRecord);
  ASSERT_EQ(RecordFileState, 0);
  EXPECT_EQ(LoadWithConfiguration, 0);
  EXPECT_TRUE(ChannelSetTest(::Setup.ValidChannels, 5));
  EXPECT_FALSE(ChannelSetTest(::Setup.ValidChannels, 1));
  EXPECT_EQ(::Setup.ChannelDisplaySpan[5], CurrentBlock.BlockDisplaySpans[5]);
  EXPECT_NE(std::string(::Setup.ChannelNames[5]), "changed");
}

}  // namespace
