// The display routines of the power view and the harmonics file beside a
// network-analysis record, with the analysis mode forced on.
#include "analysis/network_view.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "analysis/harmonic_analysis.h"
#include "analysis/network_quantities.h"
#include "chart/display_trigger.h"
#include "core/legacy_draw.h"
#include "core/measure_text.h"
#include "core/text_export.h"
#include "recording/realtime_file.h"
#include "support/recording_fixture.h"

namespace {

// Path under the test root of the harmonics file that belongs to kFirstRecord; on the device it is
// the record's name with .txt.
constexpr const char* kHarmonicsFile = "sdcard/FolderREC/File_Record_0001.txt";

// The tests set the levels or the network values by hand, call one routine of the view and check
// NetworkView or the text file it leaves. Lines and Cells take that file apart.
class NetworkViewTest : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    ResetHarmonicAnalysisState();
    ResetNetworkQuantityState();
    ResetNetworkViewState();
    ::Setup.NetworkAnalysisMode = 1;
    ::Setup.HarmonicsExportOn = 1;
    ComputeMeasureRanges();
    // The harmonics file takes its name from the record path, so a path has to exist before a test
    // creates the file.
    std::strcpy(RecordFilePath, kFirstRecord);
  }
  // The export file is closed while NetworkView still holds its handle, before the view state is
  // reset. The mode is then switched off for the tests that follow.
  void TearDown() override {
    ResetDisplayTriggerState();
    CloseHarmonicsExportFile();
    ResetNetworkViewState();
    ResetNetworkQuantityState();
    ResetHarmonicAnalysisState();
    ::Setup.NetworkAnalysisMode = 0;
    RecordingFixture::TearDown();
  }
  // Splits the file at CR LF. A last line without its ending is kept but marked, so it fails a
  // comparison instead of passing as complete.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    const std::string text = root_.Read(kHarmonicsFile);
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find("\r\n", at);
      if (end == std::string::npos) {
        lines.push_back(text.substr(at) + "<no CR LF>");
        break;
      }
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // std::getline yields no last cell for a line that ends in a tab, so a closing tab would not add
  // to the cell counts checked below.
  static std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
  }
};

TEST_F(NetworkViewTest, TheFileIsNamedAfterTheRecord) {
  // Only a dot after the last backslash starts an extension, and the last such dot counts:
  // run.2.Rec becomes run.2.txt, while Fold.A\record has none and gets no file.
  struct Case {
    const char* record;
    const char* file;  // empty: none
  } const cases[] = {
      {"\\SD card\\FolderREC\\File_Record_0001.rec", "\\SD card\\FolderREC\\File_Record_0001.txt"},
      {"\\SD card\\Fold.A\\run.2.Rec", "\\SD card\\Fold.A\\run.2.txt"},
      {"\\SD card\\Fold.A\\record", ""},
      {"record", ""},
  };
  for (const Case& c : cases) {
    char out[256] = "";
    const bool made = HarmonicsFileName(c.record, out, sizeof out);
    EXPECT_EQ(made, c.file[0] != '\0') << c.record;
    if (made) {
      EXPECT_STREQ(out, c.file);
    }
  }
}

TEST_F(NetworkViewTest, ARecordGetsItsHarmonicsFileWithHeaderAndFirstLine) {
  ::Setup.NetworkSettings.NetworkType = 0;
  ::Setup.NetworkSettings.HarmonicSource = 2;
  // Index 2 is rank 3. Column 0 of the file holds the title and the ranks follow from column 1, so
  // this level must appear in cell 3.
  HarmonicAnalysis.HarmonicLevels[0][2] = 123;  // 12.3 % third harmonic of U
  // Creating the file writes the header and the first data line at once, so two lines exist before
  // any tick.
  CreateHarmonicsExportFile();
  ASSERT_TRUE(root_.Exists(kHarmonicsFile));
  CloseHarmonicsExportFile();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> header = Cells(lines[0]);
  // 1 title + 2 series * 50 ranks = 101 cells.
  ASSERT_EQ(header.size(), 101u) << "Harmonique and 100 columns of series 0 and 1";
  EXPECT_EQ(header[0], "Harmonique");
  EXPECT_EQ(header[1], "A1fund");
  EXPECT_EQ(header[2], "A1H02");
  EXPECT_EQ(header[50], "A1H50");
  EXPECT_EQ(header[51], "A2fund");
  const std::vector<std::string> data = Cells(lines[1]);
  ASSERT_EQ(data.size(), 101u);
  EXPECT_EQ(data[3], "12,3") << "tenths of a percent, French decimal comma";
  // Levels are padded to four characters, hence the leading space.
  EXPECT_EQ(data[4], " 0,0");
}

TEST_F(NetworkViewTest, TheSeriesFollowTheSource) {
  // Source 0 takes the voltages (even series), 1 the currents (odd series), 2 both, and 3 the
  // chosen channel, limited to 20. The network type sets how many phases take part. With a
  // secondary value of 0 the third current, series 5, drops out, as the two cases with 0.0 show.
  struct Case {
    uint8_t type, source, channel;
    float secondary;
    std::vector<int> series;
  } const cases[] = {
      {0, 0, 0, 1.0f, {0}},    {2, 0, 0, 1.0f, {0, 2, 4}},       {1, 1, 0, 1.0f, {1, 3}}, {2, 1, 0, 1.0f, {1, 3, 5}},
      {2, 1, 0, 0.0f, {1, 3}}, {2, 2, 0, 0.0f, {0, 1, 2, 3, 4}}, {0, 3, 25, 1.0f, {20}},  {0, 3, 7, 1.0f, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " source " << int(c.source));
    ::Setup.NetworkSettings.NetworkType = c.type;
    ::Setup.NetworkSettings.HarmonicSource = c.source;
    ::Setup.NetworkSettings.HarmonicsChannel = c.channel;
    ::Setup.SecondaryValue[0] = c.secondary;
    SelectHarmonicSeries();
    // Gathers the numbers of the raised flags, so one comparison finds missing and surplus series
    // alike.
    std::vector<int> set;
    for (int s = 0; s < 21; ++s)
      if (NetworkView.HarmonicSeriesFlags[s]) set.push_back(s);
    EXPECT_EQ(set, c.series);
  }
  // Source 3 with channel 25: the file holds series 20 only, without levels.
  ::Setup.NetworkSettings.NetworkType = 0;
  ::Setup.NetworkSettings.HarmonicSource = 3;
  ::Setup.NetworkSettings.HarmonicsChannel = 25;
  CreateHarmonicsExportFile();
  CloseHarmonicsExportFile();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> header = Cells(lines[0]);
  // One series gives 1 + 50 cells.
  ASSERT_EQ(header.size(), 51u);
  char id[8];
  FormatChannelId(id, 20);
  EXPECT_EQ(header[1], std::string(id) + "fund");
  // Series 20 has no harmonic levels, so its cells read zero although its column names are
  // written.
  EXPECT_EQ(Cells(lines[1])[2], " 0,0");
}

TEST_F(NetworkViewTest, LinesFollowTheTextPeriod) {
  // The expected spacing fits a reload of the period divided by 5000 microseconds, with the
  // fraction dropped, plus one: 1000000 / 5000 = 200 gives 201 ticks, 10000 gives 2 + 1 = 3, and
  // periods under 5000 give a line at every tick.
  struct Case {
    float period_us;
    int every;  // ticks between lines
  } const cases[] = {{1e6f, 201}, {2000.0f, 1}, {0.1f, 1}, {10000.0f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period_us);
    int index = -1;
    // The speed setting is an index, so the period is looked up in the table; the assertion after
    // the loop stops the test if the table no longer holds it.
    for (int i = 0; i < kSamplePeriodCount; ++i)
      if (SamplePeriodTable[i] == c.period_us) index = i;
    ASSERT_GE(index, 0);
    ::Setup.TextSpeedIndex = index;
    CreateHarmonicsExportFile();  // header and first line
    // Three full spacings must add exactly three lines to the two written at creation. One tick
    // too many or too few per line would change the count for the long spacing.
    const int ticks = 3 * c.every;
    for (int t = 0; t < ticks; ++t) WriteHarmonicsExportLine();
    CloseHarmonicsExportFile();
    EXPECT_EQ(Lines().size(), 2u + ticks / c.every) << "a line every reload + 1 ticks";
  }
  // Closed, the tick writes nothing.
  const size_t closed = Lines().size();
  // A tick may come after the file is closed, so it has to be harmless then.
  WriteHarmonicsExportLine();
  EXPECT_EQ(Lines().size(), closed);
}

TEST_F(NetworkViewTest, EnglishUsesTheDecimalPoint) {
  SetCurrentLanguage(kLangEnglish);
  // Index 1 is rank 2 and therefore cell 2.
  HarmonicAnalysis.HarmonicLevels[0][1] = 45;
  CreateHarmonicsExportFile();
  CloseHarmonicsExportFile();
  EXPECT_EQ(Cells(Lines().at(1))[2], " 4.5");
  // The language is global and the other tests expect French texts, so it is put back.
  SetCurrentLanguage(kLangFrench);
}

TEST_F(NetworkViewTest, TheFileNeedsTheSettingAndADottedName) {
  ::Setup.HarmonicsExportOn = 0;
  CreateHarmonicsExportFile();
  EXPECT_FALSE(root_.Exists(kHarmonicsFile));
  ::Setup.HarmonicsExportOn = 1;
  // The one dot of this path is in the folder's name. Cutting there would write a file beside the
  // folder, so no file may be made.
  std::strcpy(RecordFilePath, "\\SD card\\Fold.er\\File_Record_0001");
  CreateHarmonicsExportFile();
  EXPECT_FALSE(root_.Exists("sdcard/Fold.txt")) << "never the folder's dot";
  EXPECT_EQ(NetworkView.HarmonicsFileActive, 0);
  // A record name without an extension is not a failure: the export is left out without a message.
  EXPECT_TRUE(messages_.Errors().empty());
}

TEST_F(NetworkViewTest, FileFailuresAreReportedAndEndOnlyTheFile) {
  plat::VolumeFault fault;
  // The first half makes the creation itself fail: one message, and the export stays inactive
  // while the ticks go on.
  fault.fail_creates = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  CreateHarmonicsExportFile();
  EXPECT_EQ(NetworkView.HarmonicsFileActive, 0);
  EXPECT_EQ(messages_.Errors().size(), 1u);
  WriteHarmonicsExportLine();  // nothing, no crash

  messages_.Clear();
  // The card has to work again for the second creation, so that the next fault meets an open file.
  plat::ClearVolumeFaults();
  ::Setup.TextSpeedIndex = 0;  // a line every tick
  CreateHarmonicsExportFile();
  ASSERT_EQ(NetworkView.HarmonicsFileActive, 1);
  // Clearing the structure first drops the creation fault, so that writing alone fails from here
  // on.
  fault = {};
  fault.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  // With a line due at every tick, this first tick already meets the fault. It must close the file
  // and clear the handle as well as report.
  WriteHarmonicsExportLine();
  EXPECT_EQ(NetworkView.HarmonicsFileActive, 0) << "the periodic lines end";
  EXPECT_EQ(NetworkView.HarmonicsFileHandle, 0u);
  EXPECT_EQ(messages_.Errors().size(), 1u);
  // The ticks keep coming after the failure. Since the export is inactive they return early, and
  // the operator sees one message rather than one per tick.
  for (int t = 0; t < 5; ++t) WriteHarmonicsExportLine();
  EXPECT_EQ(messages_.Errors().size(), 1u) << "reported once";
  plat::ClearVolumeFaults();
}

TEST_F(NetworkViewTest, TheRecordCreationOfTheModeMakesTheFile) {
  // Emptying the path first shows that the run itself sets it, and not the fixture.
  RecordFilePath[0] = '\0';
  Record({0, 1});
  StartRun();
  ASSERT_NE(RecordFilePath[0], '\0');
  char name[sizeof RecordFilePath];
  ASSERT_TRUE(HarmonicsFileName(RecordFilePath, name, sizeof name));
  EXPECT_EQ(NetworkView.HarmonicsFileActive, 1) << RecordFilePath;
  EXPECT_TRUE(plat::FileExists(name)) << name;
  // The harmonics file ends together with the record's own files; no separate call closes it.
  CloseSaveFiles();
  EXPECT_EQ(NetworkView.HarmonicsFileActive, 0);
}

TEST_F(NetworkViewTest, ClosingTheSaveFilesClosesTheHarmonicsFile) {
  CreateHarmonicsExportFile();
  ASSERT_EQ(NetworkView.HarmonicsFileActive, 1);
  CloseSaveFiles();
  EXPECT_EQ(NetworkView.HarmonicsFileActive, 0);
  EXPECT_EQ(NetworkView.HarmonicsFileHandle, 0u);
}

TEST_F(NetworkViewTest, PhaseAngles) {
  ::Setup.NetworkSettings.NetworkType = 2;
  ::Setup.NetworkSettings.DeltaFlag = 0;
  // The angle is the arc cosine of the power factor with the sign of the reactive power: 0.5 gives
  // pi / 3, and with ReactiveSign -1 it gives -pi / 3.
  NetworkValues.PowerFactor[0] = 0.997f;
  NetworkValues.PowerFactor[1] = 0.5f;
  NetworkValues.PowerFactor[2] = 0.5f;
  NetworkValues.ReactiveSign[2] = -1;
  ComputePhaseAngles();
  EXPECT_EQ(NetworkView.PhaseAngles[0], 0.0f) << "0.997 counts as 1";
  EXPECT_NEAR(NetworkView.PhaseAngles[1], M_PI / 3, 1e-6);
  EXPECT_NEAR(NetworkView.PhaseAngles[2], -M_PI / 3, 1e-6);
  ::Setup.NetworkSettings.DeltaFlag = 1;  // delta
  ComputePhaseAngles();
  // In delta, pi / 6 is taken from the angles: 0 becomes -pi / 6, and pi / 3 becomes pi / 6.
  EXPECT_NEAR(NetworkView.PhaseAngles[0], -M_PI / 6, 1e-6) << "30 degrees lower";
  EXPECT_NEAR(NetworkView.PhaseAngles[1], M_PI / 6, 1e-6);
  // A single-phase network has one angle.
  ::Setup.NetworkSettings.NetworkType = 0;
  // No phase angle can be 9 radians, so the value is a marker that shows whether the entry is
  // written.
  NetworkView.PhaseAngles[1] = 9.0f;
  ComputePhaseAngles();
  EXPECT_EQ(NetworkView.PhaseAngles[1], 9.0f);
}

TEST_F(NetworkViewTest, PhaseOffsetsFromTheZeroCrossings) {
  NetworkValues.Frequency = 50.0f;
  // The offsets compare three phases, so two crossings are not enough and the old offsets must
  // stay.
  NetworkValues.CrossingCount = 2;
  ComputePhaseOffsets();
  EXPECT_EQ(NetworkView.PhaseOffsets[1], 0.0f) << "not before three crossings";
  NetworkValues.CrossingCount = 3;
  for (int k = 0; k < 3; ++k) {
    // The values 100 above and 100 below the middle put each crossing at 100 / 200 = half a sample
    // step. The fraction is the same for the three phases and cancels out of their differences.
    NetworkValues.CrossingAbove[k] = 32768 + 100;
    NetworkValues.CrossingBelow[k] = 32768 - 100;  // each crossing half a step in
  }
  NetworkValues.CrossingOffsetMs[1] = 7;
  NetworkValues.CrossingOffsetMs[2] = 13;
  ComputePhaseOffsets();
  // Using the crossings also clears the count, so that the next result waits for three new ones.
  EXPECT_EQ(NetworkValues.CrossingCount, 0);
  const double two_pi = 6.2831855;
  // The offset is a full turn less the delay: at 50 Hz, 7 ms is 0.35 of a period, which leaves
  // 0.65 * 2 pi = 4.084 rad. 13 ms leaves 0.35 * 2 pi = 2.199 rad.
  EXPECT_NEAR(NetworkView.PhaseOffsets[1], two_pi - 50 * two_pi * 0.007, 1e-4);
  EXPECT_NEAR(NetworkView.PhaseOffsets[2], two_pi - 50 * two_pi * 0.013, 1e-4);
}

TEST_F(NetworkViewTest, NetworkValueTextAndEnergyReset) {
  ChannelScaleSlots[0] = 0.02f;
  char text[64];
  FormatNetworkValue(text, 0, 1000.0f, 1);
  const MeasureRanges& r = MeasureRangeState;
  char want[64];
  // The raw value 1000 at 0.02 per step is 20, then divided by the prefix of the range. The number
  // is left-aligned in five characters, so a short one is followed by extra spaces before the
  // unit.
  std::snprintf(want, sizeof want, "%-5.*f %s", r.voltage.decimals,
                1000.0 * 0.02f / std::pow(10.0f, 3.0f * r.voltage.exponent), r.voltage_unit);
  EXPECT_STREQ(text, want);
  NetworkValues.Energy[0] = 5.0f;
  NetworkValues.Energy[3] = 7.0f;
  NetworkValues.EnergySampleCount = 9;
  // The sample count is cleared with the energies, since a count left standing would no longer
  // match the restarted sums. Entries 0 and 3 stand for a phase and the total.
  ResetEnergyCounters();
  EXPECT_EQ(NetworkValues.Energy[0], 0.0f);
  EXPECT_EQ(NetworkValues.Energy[3], 0.0f);
  EXPECT_EQ(NetworkValues.EnergySampleCount, 0u);
}

// The network view shows the captured sweep when the scope is on, and is not
// drawn at all while either view-hold byte is set.
TEST_F(NetworkViewTest, TheViewShowsTheSweepOfTheScopeUnlessItIsHeld) {
  // Each case gives the two hold bytes and the scope flag, then whether the sweep and the rest of
  // the view are expected to be taken.
  struct Case {
    uint8_t legacy_hold, network_hold, scope;
    bool sweep_shown, table_drawn;
  };
  const Case cases[] = {
      {0, 0, 1, true, true},    // the sweep shown, the trigger armed again
      {0, 0, 0, false, true},   // no scope: the sweep waits
      {1, 0, 1, false, false},  // the legacy view hold: nothing at all
      {0, 1, 1, false, false},  // the network view hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.legacy_hold) << int(c.network_hold) << int(c.scope));
    LegacyViewHold = c.legacy_hold;
    NetworkView.ViewHold = c.network_hold;
    ::Setup.NetworkSettings.NetworkByte528B = c.scope;
    // Both requests are raised before the draw. A request that is still set afterwards tells which
    // step was skipped, so no pixels need to be compared.
    SweepCaptured = 1;
    NetworkViewRefreshRequest = 1;
    DrawNetworkView();
    EXPECT_EQ(SweepCaptured, c.sweep_shown ? 0 : 1);
    // A held view leaves its request standing, so the refresh is not lost but waits until the hold
    // ends.
    EXPECT_EQ(NetworkViewRefreshRequest.load(), c.table_drawn ? 0 : 1);
  }
}

TEST_F(NetworkViewTest, HarmonicResultsAndTheirRestart) {
  ::Setup.NetworkSettings.NetworkType = 2;
  ::Setup.NetworkSettings.HarmonicSource = 1;
  ::Setup.NetworkSettings.HarmonicsDisplayOn = 1;
  // Series 3 is a current, which source 1 shows; the larger voltage level beside it must not win.
  HarmonicAnalysis.HarmonicLevels[3][6] = 321;
  HarmonicAnalysis.HarmonicLevels[0][6] = 999;  // a voltage, not shown
  ShowHarmonicResults();
  EXPECT_EQ(NetworkView.LargestLevel, 0) << "nothing before a finished cycle";
  HarmonicAnalysis.FftDone = 1;
  ShowHarmonicResults();
  // Showing the results also takes the finished flag, so the same cycle is not shown twice.
  EXPECT_EQ(HarmonicAnalysis.FftDone, 0);
  EXPECT_EQ(NetworkView.LargestLevel, 321);
  // The calculation is caught in the middle of a cycle. A refresh must drop it and stop the plot,
  // or the next results would mix old and new settings.
  HarmonicAnalysis.FftState = kFftButterflies;
  PlotRunning = 1;
  RefreshHarmonicsDisplay();
  EXPECT_EQ(HarmonicAnalysis.FftState, kFftIdle);
  EXPECT_EQ(PlotRunning, 0);
  ::Setup.GraphType = 3;
  ResetNetworkGraphType();
  EXPECT_EQ(::Setup.GraphType, 0);
  EXPECT_EQ(ConstantTrueHook(), 1);
}

}  // namespace
