// Record names: the number after the folder's highest record of the current
// format, the rollover after 9999, names that are taken, folders that cannot
// be listed, and the sustained-rate limits of the media.
#include "recording/record_naming.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "recording/record_header.h"
#include "support/recording_fixture.h"

namespace {

class RecordNaming : public qar_test::RecordingFixture {
 protected:
  // The name the next recording would get in a folder holding these files.
  std::string NextNameWith(const std::vector<std::string>& files, bool text = false) {
    for (const std::string& f : files) root_.Write("sdcard/FolderREC/" + f, "r");
    Prefs.FileContext = 1;
    TextRecordFormat = text ? 1 : 0;
    EXPECT_EQ(FindHighestRecordNumber(), 0);
    EXPECT_EQ(NextFreeRecordFileName(), 0);
    return PathBuffer;
  }
};

TEST_F(RecordNaming, TheNumberFollowsTheHighestRecordOfTheFormat) {
  struct Case {
    std::vector<std::string> files;
    bool text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{}, false, "\\SD card\\FolderREC\\File_Record_0001.rec"},
      {{"File_Record_0007.rec", "File_Record_0012.txt"}, false, "\\SD card\\FolderREC\\File_Record_0008.rec"},
      {{"File_Record_0007.rec", "File_Record_0012.txt"}, true, "\\SD card\\FolderREC\\File_Record_0013.txt"},
      // Other prefixes, long names, other extensions, no number: not ours.
      {{"Other_Record_0050.rec", "File_Record_0050.rec.bak", "File_Record_0070.cnf", "File_Record_abcd.rec",
        "file_record_0090.rec"},
       false,
       "\\SD card\\FolderREC\\File_Record_0001.rec"},
      // The extension is compared without case: a ".Rec" record counts.
      {{"File_Record_0041.Rec", "File_Record_0040.REC"}, false, "\\SD card\\FolderREC\\File_Record_0042.rec"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(root_.Host("sdcard/FolderREC"));
    std::filesystem::create_directories(root_.Host("sdcard/FolderREC"));
    EXPECT_EQ(NextNameWith(c.files, c.text), c.expected);
  }
  EXPECT_EQ(LastRecordNumber, 42);
}

TEST_F(RecordNaming, AfterNumber9999ThePrefixAdvances) {
  EXPECT_EQ(NextNameWith({"File_Record_9999.rec"}), "\\SD card\\FolderREC\\File_Record`0001.rec");
  EXPECT_STREQ(::Setup.RecordFileStem, "File_Record`");  // the changed prefix stays in the setup
  // The new prefix numbers on from its own highest record.
  root_.Write("sdcard/FolderREC/File_Record`0005.rec", "r");
  ASSERT_EQ(FindHighestRecordNumber(), 0);
  ASSERT_EQ(NextRecordFileName(), 0);
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\File_Record`0006.rec");
}

TEST_F(RecordNaming, ANameThatIsTakenIsNeverReused) {
  Prefs.FileContext = 1;
  ASSERT_EQ(FindHighestRecordNumber(), 0);
  // Files that appear after the scan, also in another case or format.
  root_.Write("sdcard/FolderREC/FILE_RECORD_0001.REC", "keep");
  root_.Write("sdcard/FolderREC/File_Record_0002.rec", "keep");
  ASSERT_EQ(NextFreeRecordFileName(), 0);
  EXPECT_STREQ(PathBuffer, "\\SD card\\FolderREC\\File_Record_0003.rec");

  // A recording started that way replaces nothing.
  Record({0});
  StartRun();
  EXPECT_EQ(FileRecordState, 2);
  EXPECT_STREQ(RecordFilePath, "\\SD card\\FolderREC\\File_Record_0003.rec");
  EXPECT_EQ(root_.Read("sdcard/FolderREC/FILE_RECORD_0001.REC"), "keep");
  EXPECT_EQ(root_.Read("sdcard/FolderREC/File_Record_0002.rec"), "keep");
}

TEST_F(RecordNaming, AFolderThatCannotBeListedRefusesTheRecording) {
  // The recording folder is a file: it "exists", but cannot be listed.
  std::filesystem::remove_all(root_.Host("sdcard/FolderREC"));
  root_.Write("sdcard/FolderREC", "not a folder");
  Prefs.FileContext = 1;
  EXPECT_EQ(FindHighestRecordNumber(), 1);
  EXPECT_EQ(NextFreeRecordFileName(), 1);  // no number is guessed
  Record({0});
  StartRun();
  EXPECT_EQ(FileRecordState, 0);
  EXPECT_EQ(RecordFileState, kFileStateDiskError);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Erreur disque"});
  EXPECT_EQ(root_.Read("sdcard/FolderREC"), "not a folder");
  EXPECT_FALSE(root_.Exists("sdcard/File_Record_0001.rec"));
}

TEST_F(RecordNaming, RateLimitsOfTheMedia) {
  struct Case {
    int channels;
    bool logic;
    int32_t index;  // 19 = 1 ms, 20 = 2 ms, 22 = 10 ms
    uint8_t volume;
    uint8_t text;
    uint8_t memory_mode;
    uint8_t expected;
  };
  const std::vector<Case> cases = {
      {204, true, 19, 0, 0, 1, 2},  // 205,000 words per second: above the SD card's 200,000
      {199, true, 19, 0, 0, 1, 0},  // 200,000: at the limit
      {204, true, 20, 0, 0, 1, 0},  // 102,500
      {10, false, 19, 1, 0, 1, 0},  // USB disk, memory mode: 10,000
      {10, true, 19, 1, 0, 1, 2},
      {204, true, 22, 1, 0, 1, 2},  // 20,500 at 10 ms: any period below 20.5 ms is refused on USB
      {1, false, 19, 0, 1, 1, 0},   // text records: 1,000
      {1, true, 19, 0, 1, 1, 2},
      {0, false, 19, 1, 0, 0, 0},  // no channel counts as one; direct mode on USB: 2,000
      {3, false, 19, 1, 0, 0, 2},
  };
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  Prefs.FileContext = 1;
  for (const Case& c : cases) {
    std::vector<int> chans;
    ::Setup.ValidChannels = {};
    for (int ch = 0; ch < c.channels; ++ch) ::Setup.ValidChannels.Set.Words[ch / 32] |= 1u << (ch % 32);
    ::Setup.ValidChannels.LogicChannelsOn = c.logic ? 1 : 0;
    SamplingIndex = c.index;
    ::Setup.RecordingVolume = c.volume;
    ::Setup.FileNameMode = c.text;
    ::Setup.MemoryMode = c.memory_mode;
    ::Setup.DirectPlotOn = 1;
    EXPECT_EQ(CheckFileRecordAllowed(), c.expected) << c.channels << " channels, index " << c.index;
  }
  // Direct mode drawing the chart: the fastest chart speeds are refused (1).
  ::Setup.DirectPlotOn = 0;
  ::Setup.PaperSpeedIndex = 16;
  EXPECT_EQ(CheckFileRecordAllowed(), 1);
  ::Setup.PaperSpeedIndex = 15;
  EXPECT_EQ(CheckFileRecordAllowed(), 2);  // then the rate test of the case before
  // The external clock: only the chart test.
  ::Setup.MemorySpeedExt = 1;
  EXPECT_EQ(CheckFileRecordAllowed(), 0);
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.PaperSpeedIndex = 16;
  EXPECT_EQ(CheckFileRecordAllowed(), 0);  // power-network analysis: always allowed
}

}  // namespace
