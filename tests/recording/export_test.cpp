// The export of the shown data to a record file through the save popup's
// states: the chart's trace ring in one step, the memory window in chunks of
// 200,000 words, a name that is taken refused, a full volume, a cancel.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/replay_range.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/network_quantities.h"
#include "core/text_export.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "recording/record_reader.h"
#include "settings/legacy_menu.h"
#include "support/recording_fixture.h"

namespace {

class ShownDataExport : public qar_test::RecordingFixture {
 protected:
  static constexpr const char* kPath = "\\SD card\\FolderREC\\export.rec";
  void SetUp() override {
    RecordingFixture::SetUp();
    ExportTo(kPath);
    WordsPerScan = 3;
  }
  void TearDown() override {
    RealtimeBuffer = nullptr;
    SampleSource = 0;
    RecordingFixture::TearDown();
  }
  // The samples from the real-time ring: 100,000 scans of three words, the
  // block's ring of words 0 .. 300,000.
  void RingSource(uint16_t (*word)(size_t)) {
    ring_.assign(300000 + 10, 0);
    for (size_t i = 0; i < 300000; ++i) ring_[i] = word(i);
    RealtimeBuffer = ring_.data();
    RealtimeRingSize = 300000;
    SampleSource = 1;
    BlockStartAddress = 0;
    BlockEndAddress = 300000;
    RecordScanCount = 100000;
    // The replay window over the whole block of the ring.
    ScansPerBlock = 100000;
    CurrentBlock.BlockDataEnd = 300000;
    Prefs.ZoomStart = 0.0;
    Prefs.ZoomLength = RecordLength;
    ExportFromMemory = 1;
  }
  std::vector<uint16_t> ring_;
  // Runs the job to its end; returns the steps it took.
  int RunJob() {
    int steps = 0;
    while (TextExportState != 0 && steps < 100) {
      TextExportStep();
      ++steps;
    }
    return steps;
  }
};

TEST_F(ShownDataExport, TheChartIsExportedInOneStep) {
  for (int row = 0; row < 10; ++row) {
    TraceRing[row][0] = static_cast<uint16_t>(100 + row);
    TraceRing[row][3] = static_cast<uint16_t>(300 + row);
    TraceRing[row][kTraceRowWords - 1] = static_cast<uint16_t>(row);
  }
  TraceRingHead = 10;  // a ring that is not full: the row at the head is left out
  ExportFromMemory = 0;
  PrepareTextExport();
  ASSERT_EQ(TextExportState, 1);
  TextExportStep();
  EXPECT_EQ(TextExportState, 3);  // the whole chart in the first step
  ResetLegacyMenuState();
  TextExportStep();
  EXPECT_EQ(TextExportState, 0);
  EXPECT_EQ(SaveFileHandle, 0u);
  // The legacy menu is back, with its return item.
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiReturn));
  ResetLegacyMenuState();
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_EQ(codes, (std::vector<uint32_t>{kMsgSaveProgress, kMsgRemoveTopPopup}));
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kPath, false), kRecordReadOk);
  ASSERT_EQ(reader.Image().scan_count, 10u);
  std::vector<uint16_t> words(30);
  ASSERT_TRUE(reader.ReadScans(0, 10, words.data()));
  EXPECT_EQ(words[0], 100);
  EXPECT_EQ(words[1], 300);
  EXPECT_EQ(words[2], 0);
  EXPECT_EQ(words[27], 109);
  EXPECT_EQ(words[29], 9);
}

TEST_F(ShownDataExport, TheMemoryWindowIsExportedInChunksOfTheBlockRing) {
  // The window starts in the block ring's last scans and goes on at its start.
  RingSource([](size_t i) { return static_cast<uint16_t>(i / 3); });
  PrepareTextExport();
  ASSERT_EQ(TextExportState, 1);
  TextExportStep();  // the header, the window
  ASSERT_EQ(TextExportState, 2);
  WindowFirstWord = 3 * 99990;  // ten scans before the end of the block ring
  VisibleScans = 70000;
  WindowScans = 70000;
  TextExportStep();  // 200,001 words: 66,667 scans
  EXPECT_EQ(TextExportState, 2);
  EXPECT_EQ(ProgressPercent, 96);  // 100 - 3,333 x 100 / 70,000
  EXPECT_EQ(RunJob(), 2);
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kPath, false), kRecordReadOk);
  ASSERT_EQ(reader.Image().scan_count, 70000u);
  std::vector<uint16_t> w(3 * 20);
  ASSERT_TRUE(reader.ReadScans(0, 20, w.data()));
  EXPECT_EQ(w[0], static_cast<uint16_t>(99990));  // scan 99,990 of the block
  EXPECT_EQ(w[3 * 9], static_cast<uint16_t>(99999));
  EXPECT_EQ(w[3 * 10], 0);  // then its first scan
  EXPECT_EQ(w[3 * 19], 9);
}

TEST_F(ShownDataExport, AMemoryWindowAsATextRecordHasOneLinePerScan) {
  RingSource([](size_t i) { return static_cast<uint16_t>(i); });
  std::strcpy(PathBuffer, "\\SD card\\FolderREC\\export.txt");
  TextRecordFormat = 1;  // the end of a memory block saved with text records
  PrepareTextExport();
  TextExportStep();
  VisibleScans = 250;
  WindowScans = 250;
  RunJob();
  const std::string text = root_.Read("sdcard/FolderREC/export.txt");
  // Three header lines and the setup image, then the scans' lines.
  size_t p = 0;
  for (int line = 0; line < 3; ++line) p = text.find("\r\n", p) + 2;
  const std::string lines = text.substr(p + sizeof(SetupBlock));
  size_t count = 0;
  for (size_t q = lines.find("\r\n"); q != std::string::npos; q = lines.find("\r\n", q + 2)) ++count;
  EXPECT_EQ(count, 250u);
  EXPECT_EQ(lines.substr(0, 9), "0,000000\t");
  const std::string first = lines.substr(0, lines.find("\r\n"));
  EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 1 + 2 + 2);  // time, two values, two logic inputs
}

// In power-network analysis every recorded parameter has its column under
// its name: an input channel's value in the channel's own form, any other
// quantity as its sample times its scale in the record's analysis block, in
// the quantity's decimals.
TEST_F(ShownDataExport, EveryParameterOfAPowerAnalysisLineHasItsColumn) {
  ::Setup.NetworkAnalysisMode = 1;
  const uint32_t words[] = {kQuantityKindChannel | (5u << 10), 5 /* frequency */, 4 /* power factor */};
  for (int q = 0; q < 3; q++) ::Setup.EpaParamWords[q] = LiveEpaParamWords[q] = words[q];
  NetworkBlock.Quantities[1].Scale = 0.005f;   // hertz per step
  NetworkBlock.Quantities[2].Scale = 0.0004f;  // per step
  RecordChannels = qar_test::ChannelsOf({0, 1, 2});
  struct Case {
    uint8_t language;
    const char* frequency;
    const char* power_factor;
  };
  for (const Case& c : {Case{kLangFrench, "50,000", "-0,500"}, Case{kLangEnglish, "50.000", "-0.500"}}) {
    SCOPED_TRACE(int(c.language));
    SetCurrentLanguage(c.language);
    ExportLineValues[0] = 40000;
    ExportLineValues[1] = 10000;
    ExportLineValues[2] = static_cast<uint16_t>(int16_t(-1250));
    char line[10000] = "";
    FormatExportValues(line);
    std::vector<std::string> columns;
    for (const char* p = line; *p;) {
      const char* tab = std::strchr(p, '\t');
      ASSERT_NE(tab, nullptr) << line;
      columns.emplace_back(p, tab);
      p = tab + 1;
    }
    ASSERT_EQ(columns.size(), 3u) << line;
    EXPECT_FALSE(columns[0].empty());  // channel 5's reading
    EXPECT_EQ(columns[1], c.frequency);
    EXPECT_EQ(columns[2], c.power_factor);
  }
  NetworkBlock = {};
  ResetNetworkQuantityState();
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(ShownDataExport, ANameThatIsTakenIsRefused) {
  root_.Write("sdcard/FolderREC/export.rec", "mine");
  PlaceMenuItem(0, MenuRecord(kMiRunStop));
  PrepareTextExport();
  EXPECT_EQ(TextExportState, 0);
  EXPECT_EQ(RecordFileState, kFileStateExists);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Le fichier existe d\xE9j\xE0"});
  EXPECT_EQ(root_.Read("sdcard/FolderREC/export.rec"), "mine");
  // The legacy menus' question is set up: "Annuler" and "Valider", the
  // acquisition stop as the answer; the level it replaced is kept.
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiCancel));
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiConfirm));
  EXPECT_EQ(MenuState.SavedMenuSlots[0], MenuRecord(kMiRunStop));
  ASSERT_NE(MenuState.MenuConfirmCallback, nullptr);
  // At the end of an acquisition the block is not saved and nothing is asked.
  ResetLegacyMenuState();
  EndOfAcquisitionState = 2;
  PrepareTextExport();
  EXPECT_EQ(EndOfAcquisitionState, 3);
  EXPECT_EQ(MenuSlotItem(0), nullptr);
  EXPECT_EQ(MenuState.MenuConfirmCallback, nullptr);
  EndOfAcquisitionState = 0;
}

TEST_F(ShownDataExport, AFullVolumeLeavesAShorterRecordOfWholeScans) {
  RingSource([](size_t) -> uint16_t { return 5; });
  PrepareTextExport();
  TextExportStep();
  plat::VolumeFault fault;
  fault.full_after_bytes = 1001;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  RunJob();
  plat::ClearVolumeFaults();
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kPath, false), kRecordReadOk);
  EXPECT_EQ(reader.Image().scan_count, 1001u / 6);
  EXPECT_EQ(TextExportState, 0);
}

TEST_F(ShownDataExport, TheSavePopupsCancelEndsTheJob) {
  RingSource([](size_t) -> uint16_t { return 5; });
  PrepareTextExport();
  TextExportStep();
  TextExportStep();
  CancelExport();
  EXPECT_EQ(TextExportState, 3);
  EXPECT_EQ(RunJob(), 1);
  EXPECT_EQ(ExportBuffer, nullptr);
  CancelExport();  // nothing runs: nothing to end
  EXPECT_EQ(TextExportState, 0);
}

}  // namespace
