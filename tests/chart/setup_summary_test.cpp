// The setup summary: its header, a thermocouple input and a function
// channel, the mode row, the ".lst" rows of 80 bytes, the input type and
// filter texts, and the cut when the channels do not all fit.
#include "chart/setup_summary.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/clock_time.h"
#include "chart/channel_printouts.h"
#include "chart/chart_services.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/text_print.h"
#include "chart/text_rows.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "recording/time_texts.h"
#include "recording/value_texts.h"
#include "support/temp_root.h"

namespace {

// The fixture gives each test a default setup in French and puts the global setup block back
// afterwards. The tests write their channels, modes and conditions straight into that block,
// compose into the shared TextPrintBuffer and read the rows back through Row and FindRow.
class SetupSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy of the whole block is kept because the tests overwrite global fields freely. The
    // language is saved apart and handed back through its own setter.
    saved_ = std::make_unique<SetupBlock>(::Setup);
    language_ = CurrentLanguage();
    // The expected texts below are French literals, so the language must not depend on what ran
    // before.
    SetCurrentLanguage(kLangFrench);
    InitSetupDefaults();
    ResetTextPrintState();
    // The banner ends in a blank; the tests look for it with that blank included.
    std::snprintf(ProductBannerText, sizeof ProductBannerText, "%s", "VELQOR QAR810 version ");
  }
  void TearDown() override {
    ResetTextPrintState();
    ::Setup = *saved_;
    // This comes after the block is copied back, so that what is applied is the restored setup and
    // not the test's.
    ApplySetup();
    SetCurrentLanguage(language_);
  }
  // A type K thermocouple on A1 and the function channel FA1.
  static void ThermocoupleAndFunction() {
    ::Setup.ValidChannels = {};
    // Channel numbers run through one list: 0 is A1 and 204 is FA1. The function sources are
    // indexed from the first function channel, hence [0], while the coefficients are indexed by
    // the channel number, hence [204].
    ChannelSetAdd(::Setup.ValidChannels.Set, 0);
    ChannelSetAdd(::Setup.ValidChannels.Set, 204);
    ::Setup.ValidChannels.FunctionChannelsOn = 1;
    ::Setup.FunctionSourceA[0] = 0;
    ::Setup.FunctionSourceB[0] = 0;
    ::Setup.ChannelType[0] = 3;
    ::Setup.ChannelThermoType[0] = 1;
    ::Setup.ChannelColdJunction[0] = 0;
    // The name has exactly 26 characters, so the copy brings no terminating NUL; the next line
    // sets it at index 26.
    std::memcpy(::Setup.ChannelNames[0], "Four principal zone nord 1", 26);
    ::Setup.ChannelNames[0][26] = 0;
    ::Setup.ChannelCoeffA[204] = 2.5f;
    ::Setup.ChannelCoeffB[204] = -1.0f;
    ::Setup.MemoryMode = 1;
    ::Setup.FileRecording = 1;
    // The fields are applied together once they are filled in; a field changed after this call
    // would need another one.
    ApplySetup();
  }
  // Rows are 128 bytes each, back to back without separators: row 3 starts at byte 384. The length
  // is given explicitly, so NULs inside a row stay visible to the checks. The buffer must exist,
  // which is why the tests assert it first.
  static std::string Row(int r) { return std::string(TextPrintBuffer + 128 * r, 128); }
  // Gives the first counted row that holds the text, or -1. It looks at one row at a time, so a
  // text broken over two rows is not found; the paper width test relies on that.
  static int FindRow(const std::string& text) {
    for (int r = 0; r < TextRowCount; ++r)
      if (Row(r).find(text) != std::string::npos) return r;
    return -1;
  }

  // No test here names this member, but the "\\SD card" path of the file test needs its temporary
  // volume.
  qar_test::TempRoot root_;
  std::unique_ptr<SetupBlock> saved_;
  uint8_t language_ = 0;
};

TEST_F(SetupSummary, AThermocoupleAndAFunctionChannelInAFileSummary) {
  ThermocoupleAndFunction();
  ComposeSetupSummary(1);
  ASSERT_NE(TextPrintBuffer, nullptr);
  // The header: a rule cut at the file width by the row end, the date, time
  // and product row, a rule.
  EXPECT_EQ(Row(0).substr(0, 126), std::string(126, '_'));
  EXPECT_NE(Row(1).find("VELQOR QAR810 version "), std::string::npos);
  EXPECT_EQ(Row(1).find(DateText), 0u);
  // The time starts four columns after the end of the date, whatever the date's length.
  EXPECT_EQ(Row(1).find(TimeText), std::strlen(DateText) + 4);
  EXPECT_EQ(Row(2).substr(0, 10), std::string(10, '_'));
  // A1 with its 26-character name, its type and cold junction, its filter.
  EXPECT_EQ(Row(3).substr(0, 32), "A1: : Four principal zone nord 1");
  // The heading takes 32 columns, 6 for "A1: : " and 26 for the name. The type follows three
  // columns later, at 35.
  EXPECT_EQ(Row(3).find("Thermocouple K C"), 35u);
  EXPECT_NE(Row(3).find("FiltreSans"), std::string::npos);
  const int limits = FindRow("Min.");
  // Asserted, because the next lines read the limits at the fixed row 4.
  ASSERT_EQ(limits, 4);
  EXPECT_NE(Row(4).find("Max."), std::string::npos);
  EXPECT_NE(Row(4).find("Calibre"), std::string::npos);
  EXPECT_EQ(Row(5).substr(0, 10), std::string(10, '_'));
  // FA1: its coefficients, labelled in French.
  EXPECT_EQ(Row(6).substr(0, 6), "FA1: :");
  // The value follows its label with no blank between: coefficient a is 2.5 and reads "a2.50".
  EXPECT_NE(Row(7).find("Coefficient a2.50"), std::string::npos);
  EXPECT_NE(Row(7).find("Coefficient b-1.00"), std::string::npos);
  EXPECT_NE(Row(8).find("Min."), std::string::npos);
  // FA1 has its own "Min." on row 8, yet the search still stops at A1's row 4.
  EXPECT_EQ(FindRow("Min."), limits) << "first match";
  // The mode and the closing rule, the last counted row.
  const int mode = FindRow("Mode FICHIER");
  // With the mode on row 11 the count must be 14, and the closing rule is row 13.
  ASSERT_EQ(mode, 11);
  EXPECT_EQ(Row(TextRowCount - 1).substr(0, 10), std::string(10, '_'));
  EXPECT_EQ(TextRowCount, mode + 3);
  for (int r = 0; r < TextRowCount; ++r) {
    EXPECT_EQ(Row(r).find('\0'), std::string::npos) << "row " << r << " is plain text";
    // The rules are left out because they run on to column 126, past the 80 checked for text rows.
    if (Row(r)[0] != '_') {
      EXPECT_EQ(Row(r).substr(80), std::string(48, ' ')) << "cut at 80, row " << r;
    }
  }
}

TEST_F(SetupSummary, TheFileHasRowsOf80BytesEndingInCrLf) {
  ThermocoupleAndFunction();
  CreateStorageFile(0, "\\SD card\\setup.lst");
  ASSERT_EQ(WriteSetupSummaryFile(), 0);
  // The handle is closed before the same file is opened again for reading.
  FileClose(&SaveFileHandle);
  EXPECT_EQ(TextPrintBuffer, nullptr) << "freed";
  uint32_t handle = kInvalidFileHandle;
  ASSERT_EQ(FileOpen("\\SD card\\setup.lst", 1, &handle), 0u);
  // The buffer has room for 250 rows of 80 bytes. It is cut to the bytes really read below, so the
  // padding does not count as rows.
  std::string file(20000, '\0');
  uint32_t got = 0;
  FileRead(handle, file.data(), static_cast<uint32_t>(file.size()), &got);
  FileClose(&handle);
  file.resize(got);
  ASSERT_GT(file.size(), 10u * 80u);
  // Checked before the loop, which finds each row by multiplying by 80; a single short row would
  // shift all those after it.
  ASSERT_EQ(file.size() % 80, 0u);
  for (size_t r = 0; r < file.size() / 80; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(file[r * 80 + 78], '\r');
    EXPECT_EQ(file[r * 80 + 79], '\n');
  }
  // The line end takes the last two of the 80 bytes, which leaves 78 for the rule.
  EXPECT_EQ(file.substr(0, 78), std::string(78, '_'));
  EXPECT_NE(file.find("Thermocouple K"), std::string::npos);
  EXPECT_NE(file.find("Mode FICHIER"), std::string::npos);
}

// On paper every row keeps to the 52 characters the head prints: the texts
// that pass them go on to the next row whole (in the file they stand on one
// row).
TEST_F(SetupSummary, APaperSummaryKeepsEveryTextWithinThePapersWidth) {
  ThermocoupleAndFunction();
  char version[160] = {};
  FormatFirmwareVersion(version);
  std::string first_of_version = version;
  // The leading blanks are dropped so that the search is for the version's own characters, whether
  // it follows the banner or starts a row.
  first_of_version.erase(0, first_of_version.find_first_not_of(' '));
  ComposeSetupSummary(0);
  ASSERT_NE(TextPrintBuffer, nullptr);
  for (int r = 0; r < TextRowCount; ++r) {
    if (Row(r)[0] == '_') continue;
    // Past column 52 the remaining 76 bytes of the 128 must be blank. Rules are skipped above,
    // since they are longer than the paper's width.
    EXPECT_EQ(Row(r).substr(kSummaryPaperWidth), std::string(128 - kSummaryPaperWidth, ' ')) << "row " << r;
  }
  for (const std::string& text :
       {std::string("VELQOR QAR810 version "), first_of_version, std::string("A1: : Four principal zone nord 1"),
        std::string("Thermocouple K C"), std::string("FiltreSans"), std::string("Coefficient b-1.00"),
        std::string("Calibre"), std::string("Mode FICHIER")}) {
    SCOPED_TRACE(text);
    // A text split at the paper's edge would give -1 here, as FindRow does not join rows.
    EXPECT_GE(FindRow(text), 0) << "whole on one row";
  }
  // The mode row and the closing rule stay last.
  EXPECT_EQ(FindRow("Mode FICHIER"), TextRowCount - 3);
  EXPECT_EQ(Row(TextRowCount - 1).substr(0, 126), std::string(126, '_'));
}

TEST_F(SetupSummary, TheModeRowHasABlankBetweenLabelAndName) {
  struct Case {
    uint8_t memory, file, template_mode;
    const char* row;
  };
  // The cases show the precedence: file recording wins even with the template mode on, and the
  // template name wins over plain memory.
  const Case cases[] = {
      {0, 0, 0, "Mode DIRECT"},
      {1, 0, 0, "Mode MEMOIRE"},  // the name's own blank, not two
      {1, 0, 1, "Mode GABARIT"},
      {1, 1, 1, "Mode FICHIER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ::Setup.MemoryMode = c.memory;
    ::Setup.FileRecording = c.file;
    ::Setup.GoNoGoMode = c.template_mode;
    for (const uint8_t style : {0, 1}) {
      ComposeSetupSummary(style);
      ASSERT_NE(TextPrintBuffer, nullptr);
      // One character more than the text is compared. A second blank after "Mode" would shift the
      // name, and a longer name would fail on the final blank.
      EXPECT_EQ(Row(TextRowCount - 3).substr(0, std::strlen(c.row) + 1), std::string(c.row) + " ")
          << "style " << +style;
    }
  }
}

TEST_F(SetupSummary, InputTypeAndFilterTexts) {
  struct Case {
    uint8_t type, option, wiring, thermo, junction, filter;
    const char* type_text;
    const char* filter_text;
  };
  // Thermocouple 1 is K in the earlier test and 9 is R here; junction 0 reads "C" and 1 reads
  // "NC". Wiring 1 means three wires and 2 means four. The RMS option and the frequency type give
  // an empty filter text, even with the filter on.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, "Tension  ", "FiltreSans"},
      {0, 1, 0, 0, 0, 0, "Tension  RMS", ""},
      {1, 1, 0, 0, 0, 1, "Courant RMS()", ""},
      {1, 0, 0, 0, 0, 1, "Courant ", "Filtre10 KHz"},
      {2, 0, 2, 0, 0, 0, "PT100 4 fils", "FiltreSans"},
      {7, 0, 1, 0, 0, 0, "PT1000 3 fils", "FiltreSans"},
      {3, 0, 0, 9, 1, 0, "Thermocouple R NC", "FiltreSans"},
      {4, 0, 0, 0, 0, 1, "Fréquence ", ""},
      {6, 0, 0, 0, 0, 0, "Compteur ", "FiltreSans"},
      {8, 0, 0, 0, 0, 0, "Résistance Résistance", "FiltreSans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type_text);
    // Types 4 and 6 are tried on channel 200, the others on the analogue input 5.
    const uint8_t n = c.type == 4 || c.type == 6 ? 200 : 5;
    ::Setup.ChannelType[n] = c.type;
    ::Setup.ChannelOption[n] = c.option;
    ::Setup.ChannelRtdWiring[n] = c.wiring;
    ::Setup.ChannelThermoType[n] = c.thermo;
    ::Setup.ChannelColdJunction[n] = c.junction;
    ::Setup.ChannelFilterOn[n] = c.filter;
    char text[160];
    FormatInputTypeText(text, n);
    EXPECT_STREQ(text, c.type_text);
    // The same buffer is used again, so an expected "" also proves that the function empties it
    // instead of leaving the type text.
    FormatFilterText(text, n, 1);
    EXPECT_STREQ(text, c.filter_text);
  }
}

TEST_F(SetupSummary, ChannelsThatDoNotFitWholeAreLeftOut) {
  // Every input and function channel: far more rows than the buffer holds.
  ::Setup.ValidChannels = {};
  for (int c = 0; c < kLabelledChannelCount; ++c) ChannelSetAdd(::Setup.ValidChannels.Set, static_cast<uint8_t>(c));
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  // This function gives each input a scaling section, the "aX + b" looked for below, which makes
  // the channels take more rows.
  for (int c = 0; c < kInputChannelCount; ++c) ::Setup.ChannelFunction[c] = 2;
  ComposeSetupSummary(0);
  ASSERT_NE(TextPrintBuffer, nullptr);
  EXPECT_LE(TextRowCount, kSummaryRowLimit);
  // The lower bound makes sure that the list was cut close to the limit and not long before it.
  EXPECT_GT(TextRowCount, 240);
  // The summary still ends with its mode row and closing rule.
  EXPECT_NE(Row(TextRowCount - 3).find("Mode"), std::string::npos);
  EXPECT_EQ(Row(TextRowCount - 1), std::string(126, '_') + "  ");
  // The last channel listed is whole: its scaling and its limits, then the
  // rule that closes it; nothing of the next one.
  int last = -1;
  // There is no break, so the last heading wins; ": :" marks the heading row of a channel.
  for (int r = 0; r < TextRowCount; ++r)
    if (Row(r).find(": :") != std::string::npos) last = r;
  ASSERT_GT(last, 0);
  int rule = last + 1;
  while (rule < TextRowCount && Row(rule)[0] != '_') ++rule;
  ASSERT_LT(rule, TextRowCount - 3) << "before the closing part";
  std::string section;
  // The rows are joined because on paper a channel's texts are spread over several of them.
  for (int r = last; r < rule; ++r) section += Row(r);
  EXPECT_NE(section.find("aX + b"), std::string::npos);
  EXPECT_NE(section.find("Calibre"), std::string::npos);
  // A blank row and then the mode follow the rule directly, which leaves no place for a started
  // heading of the next channel.
  EXPECT_EQ(Row(rule + 1), std::string(128, ' '));
  EXPECT_NE(Row(rule + 2).find("Mode"), std::string::npos);
  // Printed, the job holds every row and the blank one after them.
  StartTextPrintJob(0);
  EXPECT_EQ(TextRowsToPrint, TextRowCount + 1);
  ResetTextPrintState();
}

// ---- the sections the summary does not compose ----

// Row r of the rows written as text: NULs after a character read as blanks,
// trailing blanks cut.
std::string WrittenRow(int r) {
  // An untouched row is all NULs and becomes all blanks. The search then gives npos, npos + 1 is
  // 0, and the erase leaves an empty string.
  std::string row(TextPrintBuffer + 128 * r, 128);
  for (char& c : row)
    if (c == 0) c = ' ';
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}
// The rows a section wrote after the start's row 0.
std::vector<std::string> SectionRows() {
  // Counting goes up to and including TextWriteRow, the row last written to, and not to
  // TextRowCount. When nothing was written past row 0 the list is empty.
  std::vector<std::string> rows;
  for (int r = 1; r <= TextWriteRow; ++r) rows.push_back(WrittenRow(r));
  return rows;
}

TEST_F(SetupSummary, TheFrameCharactersOfEachStyle) {
  ASSERT_TRUE(StartSetupSummary(0));
  // The cast is needed where char is signed: 187 would otherwise compare as -69.
  EXPECT_EQ(static_cast<uint8_t>(SummaryFrameOpen), 187);
  EXPECT_EQ(static_cast<uint8_t>(SummaryFrameClose), 188);
  EXPECT_EQ(TextWriteWidth, kSummaryPaperWidth);
  ASSERT_TRUE(StartSetupSummary(1));
  EXPECT_EQ(SummaryFrameOpen, '/');
  EXPECT_EQ(SummaryFrameClose, '\\');
  EXPECT_EQ(TextWriteWidth, kSummaryFileWidth);
  FreeTextPrintBuffers();
}

TEST_F(SetupSummary, ATriggerConditionFramedInItsSection) {
  // Channel 2 prints as A3 and threshold slot 1 as S2, since both count from 0; direction 0 prints
  // ">" and level mode 1 "Sur niveau".
  auto one = [] {
    TriggerCondition c{};
    c.Kind = 0;
    c.Channel = 2;
    c.ThresholdSlot = 1;
    c.Direction = 0;
    c.LevelMode = 1;
    return c;
  };
  // Each slot has its own channel set: channel 0 in slot 0 gives "A1 S1", channel 21 in slot 1
  // gives "B2 S2". Being in the falling set of the same slot adds "NEG".
  auto several = [](uint8_t combination) {
    TriggerCondition c{};
    c.Kind = 1;
    c.Combination = combination;
    ChannelSetAdd(c.SlotChannels[0].Set, 0);
    ChannelSetAdd(c.SlotChannels[1].Set, 21);
    ChannelSetAdd(c.FallingChannels[1].Set, 21);
    return c;
  };
  // Bit 0 is printed leftmost. Pattern bits 0 and 2 give "101", mask bit 3 puts an X in fourth
  // place, and the other inputs print 0.
  auto logic = [] {
    TriggerCondition c{};
    c.Source = 1;
    c.LogicPattern = 0b101;
    c.LogicMask = 0b1000;
    c.LogicCombination = 1;
    c.LevelMode = 0;
    return c;
  };
  // Kind 1 with empty channel sets tests nothing, which has a text of its own.
  TriggerCondition nothing{};
  nothing.Kind = 1;
  struct Case {
    const char* what;
    TriggerCondition condition;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"one channel", one(), {"/A3 S2 >  Sur niveau\\"}},
      {"any threshold", several(0), {"/Un des seuils", "(ou)", "A1 S1", "B2 S2 NEG\\"}},
      {"all thresholds", several(1), {"/Tous les seuils", "(et)", "A1 S1", "B2 S2 NEG\\"}},
      {"a slope", several(2), {"/Pente (ou)", "A1 S1", "B2 S2 NEG\\"}},
      {"the logic inputs", logic(), {"/Voies logiques", "101X00000000  OU logique  Sur front\\"}},
      {"nothing tested", nothing, {"/Pas de déclencheur\\"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The summary is started anew for each case, so the section's rows count from 1 again.
    ASSERT_TRUE(StartSetupSummary(1));
    ComposeConditionSummary(c.condition);
    EXPECT_EQ(SectionRows(), c.rows);
  }
  // On paper the section is framed by the paper's characters.
  ASSERT_TRUE(StartSetupSummary(0));
  ComposeConditionSummary(nothing);
  EXPECT_EQ(SectionRows(), std::vector<std::string>{"\xBBPas de déclencheur\xBC"});
  FreeTextPrintBuffers();
}

TEST_F(SetupSummary, TheStartAndStopConditions) {
  struct Case {
    const char* what;
    bool stop;
    uint8_t mode, time_kind, length;
    std::vector<std::string> rows;
  };
  // Mode 3 means automatic for a start but a paper length for a stop. The length counts in steps
  // of 10 mm and is padded to four places: 5 gives "  50 mm", 50 gives " 500 mm". Time kind 1 puts
  // the date before the time.
  const Case cases[] = {
      {"a manual start", false, 0, 0, 0, {"Manuel"}},
      {"a start on a trigger", false, 1, 0, 0, {"Déclencheur", "/A1 S1 >  Sur front\\"}},
      {"a start after a delay", false, 2, 0, 0, {"Attente  01:02:03"}},
      {"a start at a date", false, 2, 1, 0, {"Attente  14/07/24 01:02:03"}},
      {"an automatic start", false, 3, 0, 0, {"Automatique"}},
      {"a manual stop", true, 0, 0, 0, {"Manuel"}},
      {"a stop after 50 mm of paper", true, 3, 0, 5, {"  50 mm"}},
      {"a stop after 500 mm of paper", true, 3, 0, 50, {" 500 mm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both conditions have the same type, so one reference serves. Clearing it also clears its
    // trigger, which is why the trigger case reads A1, S1, ">" and "Sur front".
    RunCondition& r = c.stop ? ::Setup.StopCondition : ::Setup.StartCondition;
    r = {};
    r.Mode = c.mode;
    r.TimeKind = c.time_kind;
    r.LengthCount = c.length;
    // The time and date are set in each case, so the manual and automatic ones also show that they
    // are not printed there.
    r.Hour = 1;
    r.Minute = 2;
    r.Second = 3;
    r.Day = 14;
    r.Month = 7;
    r.Year = 24;
    ASSERT_TRUE(StartSetupSummary(1));
    if (c.stop)
      ComposeStopSummary();
    else
      ComposeStartSummary();
    EXPECT_EQ(SectionRows(), c.rows);
  }
  FreeTextPrintBuffers();
}

TEST_F(SetupSummary, TheSamplingPeriodWithItsBlocks) {
  ::Setup.MemorySamplingIndex = 19;  // 1 ms
  ::Setup.MemoryBlockMode = 3;       // 8 blocks
  ASSERT_TRUE(StartSetupSummary(1));
  ComposePeriodSummary();
  char period[64] = {};
  // The expected period comes from the same formatter, so the test pins the label, the blanks and
  // the block count rather than the format of the time.
  FormatTimeSpan(period, 0.001f, 1);
  EXPECT_EQ(SectionRows(), std::vector<std::string>{std::string("Période acquisition  ") + period + "  8 Bloc(s)"});
  FreeTextPrintBuffers();
}

TEST_F(SetupSummary, TheValueOfAScaleDivision) {
  ChannelMinTable[3] = -10.0f;
  ChannelMaxTable[3] = 10.0f;
  struct Case {
    uint8_t divisions;
    int32_t raw;  // one division
  };
  // A channel's full span is 65,536 raw steps. Ten divisions give 6553.6, truncated to 6553; four
  // give 16384; with none the whole span counts as one division.
  for (const Case& c : {Case{10, 6553}, Case{4, 16384}, Case{0, 65536}}) {
    SCOPED_TRACE(int(c.divisions));
    char want[kValueTextSize] = {};
    FormatChannelValueDelta(want, 3, c.raw);
    // Without this an empty value on both sides would pass as equal.
    ASSERT_NE(want[0], 0);
    char text[kValueTextSize] = {};
    FormatScaleDivText(text, 3, c.divisions);
    EXPECT_EQ(std::string(text), std::string(want) + "/div");
  }
  // The legend's refresh: a text for each annotated channel from its band's
  // divisions, and the legend composed again.
  ChannelMinTable[5] = 0.0f;
  ChannelMaxTable[5] = 100.0f;
  ResetAnnotationChannelList();
  // The list is read up to its end mark. Channels 3 and 5 are in bands 1 and 2; bands count from 1
  // but the divisions table from 0, so they take 10 and 4 divisions.
  AnnotationChannelList[0] = 3;
  AnnotationChannelList[1] = 5;
  AnnotationChannelList[2] = kAnnotationListEnd;
  ::Setup.GridLayout.ChannelGrid[3] = 1;
  ::Setup.GridLayout.ChannelGrid[5] = 2;
  PaperBandDivisions[0] = 10;
  PaperBandDivisions[1] = 4;
  // An old text is planted on a channel outside the list, to show that the refresh clears it.
  std::strcpy(LegendDivisionTexts[7], "old");
  PaperLegendText[0] = 0;
  RefreshLegendHooks();
  char want[kValueTextSize];
  FormatScaleDivText(want, 3, 10);
  EXPECT_STREQ(LegendDivisionTexts[3], want);
  FormatScaleDivText(want, 5, 4);
  EXPECT_STREQ(LegendDivisionTexts[5], want);
  EXPECT_STREQ(LegendDivisionTexts[7], "") << "a channel not annotated";
  EXPECT_NE(PaperLegendText[0], 0) << "the legend is composed again";
  // TearDown does not reset the annotation list or the band divisions itself, so they are cleared
  // here for the tests that follow.
  ResetAnnotationChannelList();
  PaperBandDivisions[0] = PaperBandDivisions[1] = 0;
}

}  // namespace
