// The chart's trace ring exported as a text record: one line per row with the
// time column, the values of the recorded channels and the logic inputs of
// that row.
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/trace_ring.h"
#include "core/text_export.h"
#include "recording/record_header.h"
#include "support/recording_fixture.h"

namespace {

class ChartTextExport : public qar_test::RecordingFixture {
 protected:
  static constexpr const char* kPath = "\\SD card\\FolderREC\\chart.txt";
  void SetUp() override {
    RecordingFixture::SetUp();
    ExportTo(kPath);
    ExportFromMemory = 0;
    TextRecordFormat = 1;
  }
  // The lines after the three header lines and the setup image.
  std::vector<std::string> Lines() {
    const std::string text = root_.Read("sdcard/FolderREC/chart.txt");
    size_t p = 0;
    for (int line = 0; line < 3; ++line) p = text.find("\r\n", p) + 2;
    std::vector<std::string> lines;
    for (size_t q = p + sizeof(SetupBlock); q < text.size();) {
      const size_t end = text.find("\r\n", q);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(q, end - q));
      q = end + 2;
    }
    return lines;
  }
};

TEST_F(ChartTextExport, EveryRowBecomesOneLineWithItsOwnLogicInputs) {
  for (int row = 0; row < 6; ++row) {
    TraceRing[row][0] = static_cast<uint16_t>(1000 * row);
    TraceRing[row][3] = static_cast<uint16_t>(2000 * row);
    TraceRing[row][kTraceRowWords - 1] = static_cast<uint16_t>(row);  // inputs 1 and 2 count the rows
  }
  TraceRingHead = 6;
  PrepareTextExport();
  ASSERT_EQ(TextExportState, 1);
  TextExportStep();
  EXPECT_EQ(TextExportState, 3);
  TextExportStep();
  EXPECT_EQ(TextExportState, 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].substr(0, 9), "0,000000\t");
  for (size_t row = 0; row < lines.size(); ++row) {
    const std::string& line = lines[row];
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 1 + 2 + 2) << line;  // time, two values, two inputs
    const std::string logic = std::string(row & 1 ? "1" : "0") + "\t" + (row & 2 ? "1" : "0") + "\t";
    ASSERT_GE(line.size(), logic.size());
    EXPECT_EQ(line.substr(line.size() - logic.size()), logic) << line;
  }
  // Each line has its own time.
  EXPECT_NE(lines[1].substr(0, lines[1].find('\t')), lines[0].substr(0, lines[0].find('\t')));
}

}  // namespace
