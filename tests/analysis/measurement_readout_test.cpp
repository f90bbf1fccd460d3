// The measurement readout: labels and value texts from results set here, the
// texts of a shown record, and the CSV export at the end of real runs.
#include "analysis/measurement_readout.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/analysis_services.h"
#include "analysis/measurements.h"
#include "analysis/network_quantities.h"
#include "chart/display_trigger.h"
#include "core/channel_set.h"
#include "core/main_window.h"
#include "recording/record_header.h"
#include "recording/recording_services.h"
#include "recording/time_texts.h"
#include "recording/value_texts.h"
#include "settings/math_file.h"
#include "support/recording_fixture.h"

namespace {

constexpr uint8_t kA1 = 0;

// Most tests here write MeasureResults themselves and look at the texts made from it, so no signal
// has to be measured first.
class MeasurementReadout : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    ResetMeasurementState();
    ResetMeasurementReadoutState();
    RecordViewActive = 0;
    Slot(0, kA1, kMeasureMin);
  }
  void TearDown() override {
    RecordViewActive = 0;
    ResetNetworkQuantityState();
    ResetMeasurementState();
    ResetMeasurementReadoutState();
    // The ring is global and some tests fill it, so it is emptied for the tests that follow.
    std::memset(TraceRing, 0, sizeof TraceRing);
    RecordingFixture::TearDown();
  }
  void Slot(uint8_t slot, uint8_t channel, uint8_t kind) {
    ::Setup.MeasurementSlots[slot][0] = channel;
    ::Setup.MeasurementSlots[slot][1] = kind;
  }
  // Value text of slot 0 for the results in hand.
  std::string Value(uint8_t kind) {
    // Nothing is measured here: the text comes from whatever MeasureResults holds at the call. The
    // label is kept in label_ for the tests that check it.
    Slot(0, kA1, kind);
    char label[kMeasureLabelSize], shown[kMeasureValueSize];
    FormatMeasurementText(label, shown, 0);
    label_ = label;
    return shown;
  }
  static std::string Physical(int32_t raw) {
    char text[kMeasureValueSize];
    // The expected text comes from the module's own formatter, so a comparison shows which raw
    // level was chosen, not how a number is printed.
    FormatRawAsPhysical(text, kA1, raw);
    return text;
  }
  // Valid results of every kind.
  static void SomeResults() {
    // The four levels differ, so a mix-up between them changes the text. The rms has a ready text
    // beside its number.
    MeasureResultRecord& r = MeasureResults;
    r.Min = 1000;
    r.Max = 60000;
    r.Base = 2000;
    r.Top = 50000;
    r.PositiveOvershoot = r.NegativeOvershoot = 1.5f;
    r.Period = 0.02f;
    r.RiseTime = r.FallTime = 0.001f;
    r.PositiveWidth = r.NegativeWidth = 0.01f;
    r.PositiveDuty = r.NegativeDuty = 50.0f;
    r.Mean = 30000.0f;
    r.Rms = 2.0f;
    std::strcpy(r.RmsText, "2.000 V");
    r.StdDev = 1.0f;
  }
  std::string label_;
};

TEST_F(MeasurementReadout, LabelsNameTheChannelAndTheKind) {
  SomeResults();
  Value(kMeasureMin);
  EXPECT_EQ(label_, "A1:Min");
  // The label is built at each call, so a change of language shows in the next text without a
  // reset.
  SetCurrentLanguage(kLangEnglish);
  Value(kMeasurePeakToPeak);
  EXPECT_EQ(label_, "A1:Pk_Pk");
  SetCurrentLanguage(kLangFrench);
  Value(kMeasureRiseEdge);
  EXPECT_EQ(label_, "A1:Temps de montée");
}

// In power-network analysis a parameter on an input reads as that input; any
// other quantity is its signed sample times the parameter's scale, with the
// quantity's unit.
TEST_F(MeasurementReadout, RawValuesOfPowerNetworkParametersAreScaledByTheirEntry) {
  ::Setup.NetworkAnalysisMode = 1;
  // 7 | (9 << 10) is 9223: the input channel sits above the low ten bits. Parameter 1 must
  // therefore read like channel 9, not like channel 1.
  LiveEpaParamWords[1] = 7 | (9u << 10);  // input channel 9
  LiveEpaParamWords[2] = 0;               // a voltage quantity
  // The six bytes are copied whole, so the zeros after the V overwrite an older, longer unit.
  std::memcpy(QuantityUnitTexts[2], "V\0\0\0\0\0", 6);
  NetworkBlock.Quantities[2].Scale = 0.5f;
  char text[kMeasureValueSize], want[kMeasureValueSize];
  FormatRawAsPhysical(text, 1, 1234);
  FormatValueBySource(want, 9, 1234, PlotRunning);
  EXPECT_STREQ(text, want);
  // 0xFF38 is -200 as a signed 16-bit word, or -100 after the scale of 0.5; read as unsigned it
  // would be 65336.
  for (int32_t raw : {400, 0xFF38, 0}) {
    SCOPED_TRACE(raw);
    FormatRawAsPhysical(text, 2, raw);
    FormatQuantitySampleValue(want, 2, raw);
    EXPECT_STREQ(text, want);
    // Two texts that both lacked the unit would still be equal, hence the separate look for the V.
    EXPECT_NE(std::string(text).find('V'), std::string::npos);
  }
  // Outside the analysis the channel's own value.
  ::Setup.NetworkAnalysisMode = 0;
  FormatRawAsPhysical(text, 1, 1234);
  FormatValueBySource(want, 1, 1234, PlotRunning);
  EXPECT_STREQ(text, want);
}

TEST_F(MeasurementReadout, FrequencyPeriodAndDutyLimits) {
  SomeResults();
  char expected[kMeasureValueSize] = "";
  // Ten seconds is the last period shown as a number: 1 / 10 is 0.1 Hz, while 10.5 s gives about
  // 0.095 Hz and turns into the "< 0.1 Hz" text.
  MeasureResults.Period = 10.0f;
  FormatFrequencyText(expected, 10.0f);
  EXPECT_EQ(Value(kMeasureFrequency), expected);
  MeasureResults.Period = 10.5f;
  EXPECT_EQ(Value(kMeasureFrequency), "< 0.1 Hz");
  // A period of 0 stands for no period found. The frequency must catch it before dividing.
  MeasureResults.Period = 0.0f;
  EXPECT_EQ(Value(kMeasureFrequency), kMeasureNotComputableText);
  EXPECT_EQ(Value(kMeasurePeriod), kMeasureNotComputableText);
  // 100 % itself is still valid; the first value above it is refused.
  MeasureResults.PositiveDuty = 100.0f;
  EXPECT_EQ(Value(kMeasurePositiveDuty), " 100.00 %");
  MeasureResults.PositiveDuty = 100.01f;
  EXPECT_EQ(Value(kMeasurePositiveDuty), kMeasureNotComputableText);
  // A negative width is the mark of a width that was not found.
  MeasureResults.NegativeWidth = -1.0f;
  EXPECT_EQ(Value(kMeasureNegativeWidth), kMeasureNotComputableText);
  // Unlike a period of 0, a rise time of 0 is a result and is shown, here without a unit.
  MeasureResults.RiseTime = 0.0f;
  EXPECT_EQ(Value(kMeasureRiseEdge), " 0.00");
  // The text is kept for the slot.
  EXPECT_STREQ(MeasurementSlotTexts[0], " 0.00");
}

TEST_F(MeasurementReadout, AnInvertedScaleSwapsTheExtremesAndTheLevels) {
  SomeResults();
  // The plain order is checked first, so the swap below is known to come from the scale.
  EXPECT_EQ(Value(kMeasureMin), Physical(1000));
  EXPECT_EQ(Value(kMeasureHigh), Physical(50000));
  // A two-point line of negative slope: (X1, Y1) = (0, 1), (X2, Y2) = (1, 0).
  ::Setup.ChannelFunction[kA1] = 1;
  ::Setup.ChannelCoeffA[kA1] = 1.0f;  // X2
  ::Setup.ChannelCoeffB[kA1] = 0.0f;  // X1
  ::Setup.ChannelCoeffC[kA1] = 1.0f;  // Y1
  ::Setup.ChannelCoeffD[kA1] = 0.0f;  // Y2
  // The slope is (0 - 1) / (1 - 0) = -1. Without an inverted scale the comparisons below would
  // prove nothing, so the test stops here.
  ASSERT_EQ(IsChannelScaleInverted(kA1), 1);
  // On a falling scale the largest raw word is the smallest physical value, so Min shows the raw
  // 60000 and Max the raw 1000. Low and High change places in the same way.
  EXPECT_EQ(Value(kMeasureMin), Physical(60000));
  EXPECT_EQ(Value(kMeasureMax), Physical(1000));
  EXPECT_EQ(Value(kMeasureLow), Physical(50000));
  EXPECT_EQ(Value(kMeasureHigh), Physical(2000));
}

TEST_F(MeasurementReadout, ARecordWithoutTimeBaseShowsOnlyItsLevels) {
  SomeResults();
  RecordViewActive = 1;
  CurrentBlock.BlockSamplePeriod = 0.0f;
  // The record must hold the channel, or the "not saved" text would take the place of the values.
  ChannelSetAdd(CurrentBlock.BlockChannels.Set, kA1);
  // The loop depends on the order of the kinds: the timed ones run from the frequency to the
  // negative duty without a gap, and the rms stands apart from them.
  for (uint8_t kind = 0; kind <= kMeasureStdDev; ++kind) {
    const bool timed = (kind >= kMeasureFrequency && kind <= kMeasureNegativeDuty) || kind == kMeasureRms;
    if (timed)
      EXPECT_EQ(Value(kind), kMeasureNotComputableText) << int(kind);
    else
      EXPECT_NE(Value(kind), kMeasureNotComputableText) << int(kind);
  }
  // A channel the record does not hold.
  ChannelSetRemove(CurrentBlock.BlockChannels.Set, kA1);
  // This text is in French, so the test depends on the language in force after SetUp.
  EXPECT_EQ(Value(kMeasureMin), "Non sauvée");
}

TEST_F(MeasurementReadout, ASlotOnTheLogicWordIsNotComputable) {
  SomeResults();
  // The slot is set directly because Value works on A1. MeasureResults holds a valid maximum, so
  // the refusal comes from the channel and not from a lacking result.
  Slot(0, 244, kMeasureMax);
  char label[kMeasureLabelSize], shown[kMeasureValueSize];
  FormatMeasurementText(label, shown, 0);
  EXPECT_STREQ(label, "LOG:Max");
  EXPECT_STREQ(shown, kMeasureNotComputableText);
}

TEST_F(MeasurementReadout, RefreshMeasuresEverySlot) {
  // Even rows hold 20000 and odd rows 40000, so both extremes are known exactly. With the last row
  // as the newest, the full ring is in time order from row 0.
  for (int row = 0; row < kTraceRingRows; ++row) TraceRing[row][kA1] = static_cast<uint16_t>(row % 2 ? 40000 : 20000);
  TraceRingWrapped = 1;
  TraceRingNewest = kTraceRingRows - 1;
  ::Setup.MeasurementCount = 2;
  Slot(0, kA1, kMeasureMin);
  Slot(1, kA1, kMeasureMax);
  RefreshAllMeasurements();
  // There is one result record for both slots, so each text must be made before the next slot is
  // measured.
  EXPECT_EQ(MeasurementSlotTexts[0], Physical(20000));
  EXPECT_EQ(MeasurementSlotTexts[1], Physical(40000));
  // The slot just removed from the list keeps no text.
  ::Setup.MeasurementCount = 1;
  // The count is already down to 1 and no longer covers slot 1, so the removed slot is passed as
  // an argument to have its text cleared.
  RefreshAllMeasurements(1);
  EXPECT_STREQ(MeasurementSlotTexts[1], "");
}

// ---- the CSV export ----
class MeasurementCsv : public MeasurementReadout {
 protected:
  void SetUp() override {
    MeasurementReadout::SetUp();
    Record({0});
    ::Setup.MeasurementCount = 2;
    ::Setup.GraphType = 0;
    Slot(0, kA1, kMeasureMin);
    Slot(1, kA1, kMeasureMax);
    Prefs.SaveMeasurementFile = 1;
    // The name is padded with blanks as a fixed-width entry, yet the file is expected as
    // mesures.csv: the padding must not reach the path.
    std::strcpy(MeasurementFileName, "mesures   ");
    for (int row = 0; row < kTraceRingRows; ++row) TraceRing[row][kA1] = static_cast<uint16_t>(row % 2 ? 40000 : 20000);
    TraceRingWrapped = 1;
    TraceRingNewest = kTraceRingRows - 1;
  }
  // A recording run that the user stops, its measurements shown meanwhile.
  void Run() {
    // The order matters: the texts are refreshed while the run is still going, because the export
    // at the stop writes the slot texts it finds.
    StartRun();
    LoadRunOptionFlag();
    Trigger();
    Frames(5);
    RefreshAllMeasurements();
    StopRun();
  }
  std::string Csv() { return root_.Read("sdcard/mesures.csv"); }
  static std::string Field(const char* slot_text) {
    // The same cut as in the export, done independently: trailing blanks go first, then characters
    // up to a digit or a blank. "20.0 mV  " becomes "20.0 " and keeps its blank; "Hz" becomes
    // empty and is written as 0.
    std::string s = slot_text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.back() != ' ' && !(s.back() >= '0' && s.back() <= '9')) s.pop_back();
    return s.empty() ? "0" : s;
  }
  std::string DataLine() {
    // The date, the time and the slot texts are read at the call, so this must be called before
    // another run changes them. The last field also ends with a semicolon.
    return std::string(DateText) + " " + TimeText + ";" + Field(MeasurementSlotTexts[0]) + ";" +
           Field(MeasurementSlotTexts[1]) + ";\n";
  }
};

TEST_F(MeasurementCsv, EachRunAppendsOneLine) {
  Run();
  const std::string header = "date;A1:Min;A1:Max;\n";
  // The first line is put together before the second run, whose time replaces the texts. The
  // header is expected once, in the new file.
  const std::string first = header + DataLine();
  EXPECT_EQ(Csv(), first);
  Run();
  EXPECT_EQ(Csv(), first + DataLine());
}

TEST_F(MeasurementCsv, TheUnitIsCutOffAndTextsWithoutANumberBecomeZero) {
  Run();
  const std::string before = Csv();
  // The steps are written out because Run refreshes the measurements just before the stop and
  // would overwrite the texts planted here.
  StartRun();
  LoadRunOptionFlag();
  Trigger();
  std::strcpy(MeasurementSlotTexts[0], kMeasureNotComputableText);
  std::strcpy(MeasurementSlotTexts[1], "Hz");
  StopRun();
  // The text for "not computable" shrinks to two blanks. That is not empty, so it does not become
  // 0 as "Hz" does.
  const std::string second = before + DateText + " " + TimeText + ";  ;0;\n";
  EXPECT_EQ(Csv(), second);
  // A number with its unit keeps the number and the blank before the unit.
  std::strcpy(MeasurementSlotTexts[0], "=2.500 mV  ");
  // The cut works from the end, so signs in front of the number stay in the field.
  std::strcpy(MeasurementSlotTexts[1], "< 0.1 Hz");
  ExportMeasurementsCsv();
  EXPECT_EQ(Csv(), second + DateText + " " + TimeText + ";=2.500 ;< 0.1 ;\n");
}

TEST_F(MeasurementCsv, NothingIsWrittenWithoutTheOptionOrTheMeasurements) {
  // One condition is missing at a time while the other holds, so each is shown to stop the export
  // by itself.
  Prefs.SaveMeasurementFile = 0;
  Run();
  EXPECT_EQ(Csv(), "");
  Prefs.SaveMeasurementFile = 1;
  ::Setup.MeasurementCount = 0;
  Run();
  EXPECT_EQ(Csv(), "");
}

TEST_F(MeasurementCsv, AnUnsafeNameExportsNothing) {
  // The name is ..\x, which climbs out of the folder where a backslash separates directories.
  // Elsewhere it is an ordinary character, so the literal file name is checked as well.
  std::strcpy(MeasurementFileName, "..\\x");
  Run();
  EXPECT_FALSE(std::filesystem::exists(root_.Host("x.csv")));
  EXPECT_FALSE(std::filesystem::exists(root_.Host("sdcard/..\\x.csv")));
  char path[kPathBufferSize];
  EXPECT_FALSE(BuildMeasurementCsvPath(path));
}

TEST_F(MeasurementCsv, AFailedWriteLeavesNoHalfLineAndIsReported) {
  Run();
  const std::string before = Csv();
  // The messages of the run are dropped, so the error found below comes from the export.
  messages_.Clear();
  plat::VolumeFault fault;
  // Five bytes are less than a line, so the write breaks off in the middle and the file must
  // return to its former content.
  fault.full_after_bytes = 5;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  ExportMeasurementsCsv();
  plat::ClearVolumeFaults();
  EXPECT_EQ(Csv(), before);
  const std::vector<uint32_t> codes = messages_.Codes();
  // The code is searched for, since other messages may stand beside it.
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgErrorText), codes.end());
}

TEST_F(MeasurementCsv, ANewFileThatCannotBeCreatedIsReported) {
  plat::VolumeFault fault;
  fault.fail_creates = true;
  plat::SetVolumeFault(plat::Volume::SdCard, fault);
  messages_.Clear();
  // No run has taken place here, so the flag is set by hand. No file exists yet either, which
  // makes the export try to create one.
  RunMeasurementFlag = 2;
  ExportMeasurementsCsv();
  plat::ClearVolumeFaults();
  EXPECT_EQ(Csv(), "");
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgErrorText), codes.end());
}

}  // namespace
