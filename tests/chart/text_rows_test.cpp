// The text row writers: appends and their cut at the row width (or their
// wrap onto the next row), the rule, and that nothing is written past a row
// or the buffer.
#include "chart/text_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class TextRows : public ::testing::Test {
 protected:
  void SetUp() override {
    rows_.assign(3 * 128, ' ');
    TextWriteBuffer = rows_.data();
    TextWriteBufferSize = static_cast<uint32_t>(rows_.size());
    StartTextPrintRows(80);
  }
  void TearDown() override { ResetTextRowWriter(); }
  std::string Row(int r) const { return std::string(rows_.data() + 128 * r, 128); }

  std::vector<char> rows_;
};

TEST_F(TextRows, AppendsCountAsCutWhenTheyReachTheWidth) {
  struct Case {
    int16_t column;
    const char* text;
    uint8_t result;
    int16_t column_after;
  };
  const Case cases[] = {
      {0, "", 0, 0},          // empty: nothing, 0
      {10, "abc", 0, 13},     // fits
      {77, "abc", 2, 80},     // exactly fills the row: copied whole, counted as cut
      {78, "abcdef", 1, 80},  // cut to the two columns left
      {80, "abc", 255, 80},   // at the width: nothing fits
      {90, "", 255, 90},      // past it, even an empty text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.column);
    SetUp();
    TextWriteColumn = c.column;
    EXPECT_EQ(AppendTextPrintText(c.text), c.result);
    EXPECT_EQ(TextWriteColumn, c.column_after);
  }
}

TEST_F(TextRows, TextsLeaveNoTerminatorAndTheRestOfTheRowStaysBlank) {
  AppendTextPrintText("A1:");
  TextWriteColumn += 1;
  AppendTextPrintText(":");
  EXPECT_EQ(Row(0).substr(0, 8), "A1: :   ");
  EXPECT_EQ(TextWriteMaxColumn, 5);
  TextWriteColumn = 76;
  AppendTextPrintText("wxyz0123");
  EXPECT_EQ(Row(0).substr(76, 52), "wxyz" + std::string(48, ' ')) << "cut at the width of 80";
  EXPECT_EQ(TextWriteMaxColumn, 80);
  EXPECT_EQ(Row(1), std::string(128, ' ')) << "the next row is untouched";
}

// Wrapping rows (the paper's 52 characters): a text that does not fit the
// rest of the row goes on whole at the start of the next one, without its
// leading blanks; one wider than a row runs on over the rows it needs.
TEST_F(TextRows, WrappingRowsLoseNoText) {
  struct Case {
    int16_t column;
    const char* text;
    std::vector<std::string> rows;  // each row's first 52 characters, trailing blanks dropped
    int16_t row_after, column_after;
  };
  const std::string wide(60, 'w');
  const Case cases[] = {
      {47, "abcde", {std::string(47, ' ') + "abcde", "", ""}, 0, 52},  // exactly fills the row: stays
      {48, "abcde", {"", "abcde", ""}, 1, 5},                          // one too many: the next row
      {50, "  Tension", {"", "Tension", ""}, 1, 7},                    // its leading blanks stay behind
      {60, "x", {"", "x", ""}, 1, 1},                                  // a column past the width
      {0, wide.c_str(), {std::string(52, 'w'), std::string(8, 'w'), ""}, 1, 8},
      {10, wide.c_str(), {"", std::string(52, 'w'), std::string(8, 'w')}, 2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.column);
    SetUp();
    StartTextPrintRows(52, 1);
    TextWriteColumn = c.column;
    EXPECT_EQ(AppendTextPrintText(c.text), 0);
    EXPECT_EQ(TextWriteRow, c.row_after);
    EXPECT_EQ(TextWriteColumn, c.column_after);
    for (int r = 0; r < 3; ++r) {
      std::string row = Row(r);
      EXPECT_EQ(row.substr(52), std::string(76, ' ')) << "nothing past the width, row " << r;
      row.erase(row.find_last_not_of(' ') + 1);
      EXPECT_EQ(row, c.rows[r]) << "row " << r;
    }
  }
}

TEST_F(TextRows, ARuleLeavesTheLastTwoCharactersAndStartsANewRow) {
  rows_[126] = 'x';
  rows_[127] = 'y';
  TextWriteColumn = 12;
  AddTextPrintRule();
  EXPECT_EQ(Row(0), std::string(126, '_') + "xy");
  EXPECT_EQ(TextWriteRow, 1);
  EXPECT_EQ(TextWriteColumn, 0);
}

TEST_F(TextRows, NothingIsWrittenPastTheRowOrTheBuffer) {
  StartTextPrintRows(128);
  TextWriteColumn = 125;
  AppendTextPrintChar('y');  // ends the row after it while there is room
  EXPECT_EQ(Row(0).substr(125, 3), std::string("y\0 ", 3));
  AppendTextPrintChar('z');
  AppendTextPrintChar('a');  // the last column: no room for the end
  AppendTextPrintChar('b');  // column 128: stored nowhere
  EXPECT_EQ(Row(0).substr(125, 3), "yza");
  EXPECT_EQ(Row(1)[0], ' ');
  EXPECT_EQ(TextWriteColumn, 129);
  // Rows past the buffer take nothing.
  TextWriteRow = 3;
  TextWriteColumn = 0;
  AppendTextPrintText("lost");
  AddTextPrintRule();
  EXPECT_EQ(std::string(rows_.begin(), rows_.end()).find("lost"), std::string::npos);
  EXPECT_EQ(std::string(rows_.begin(), rows_.end()).find('_'), std::string::npos);
  // No buffer: the cursor moves, nothing is written.
  TextWriteBuffer = nullptr;
  TextWriteRow = 0;
  EXPECT_EQ(AppendTextPrintText("x"), 0);
  EXPECT_EQ(Row(0)[0], ' ');
}

}  // namespace
