// Text markers: added while a file recording runs, written as the record's
// trailer at its end, read back with the record, drawn over the replayed chart.
#include "acquisition/text_markers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/buzzer.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/colour_word.h"
#include "core/file_access.h"
#include "recording/record_reader.h"
#include "support/call_recorder.h"
#include "support/recording_fixture.h"

namespace {

class TextMarkers : public qar_test::RecordingFixture {
 protected:
  void Mark(const std::string& text) {
    std::memset(Prefs.NextMarkerText, 0, sizeof Prefs.NextMarkerText);
    std::memcpy(Prefs.NextMarkerText, text.data(), std::min(text.size(), sizeof Prefs.NextMarkerText - 1));
    AddTextMarker();
  }
};

TEST_F(TextMarkers, MarkersOfARecordingAreItsTrailer) {
  Record({0, 1});
  StartRun();
  Trigger();
  Frames(100);
  Mark("first   ");  // trailing blanks removed
  EXPECT_EQ(PendingToneSequence, 7);
  Frames(50);
  const std::string full(124, 'x');
  Mark(full + "beyond");  // the first 124 characters
  Mark("   ");            // only blanks: the first one kept
  StopRun();
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kFirstRecord, false), kRecordReadOk);
  const std::vector<TextMarker>& m = reader.Image().markers;
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(reader.Image().header.TrailerSize, 3 * 152u);
  EXPECT_EQ(m[0].Position, 200u);  // the words counted for the file: 100 scans of 2
  EXPECT_STREQ(m[0].Text, "first");
  EXPECT_EQ(m[1].Position, 300u);
  EXPECT_EQ(std::string(m[1].Text, 124), full);
  EXPECT_EQ(m[1].Terminator, 0);
  EXPECT_STREQ(m[2].Text, " ");
  EXPECT_EQ(reader.Image().scan_count, 150u);  // the trailer is no sample data
}

TEST_F(TextMarkers, AHundredMarkersAndTheirReadBack) {
  Record({0});
  StartRun();
  Trigger();
  for (int i = 0; i < 100; ++i) {
    Frame();
    Mark("marker " + std::to_string(i));
  }
  StopRun();
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kFirstRecord, false), kRecordReadOk);
  EXPECT_EQ(reader.Image().header.TrailerSize, 15200u);
  reader.Close();
  // The record loading's read: the list replaced by the file's.
  FreeTextMarkers();
  Mark("of the run before");
  uint32_t h = 0;
  ASSERT_EQ(FileOpen(kFirstRecord, 1, &h), 0u);
  ReadTextMarkers(h, 15200);
  FileClose(&h);
  ASSERT_EQ(TextMarkerCount, 100u);
  EXPECT_STREQ(TextMarkerList[99].Text, "marker 99");
  EXPECT_EQ(TextMarkerList[99].Position, 100u);
  // A size that is no multiple of 152: the whole records only.
  ASSERT_EQ(FileOpen(kFirstRecord, 1, &h), 0u);
  ReadTextMarkers(h, 152 * 2 + 100);
  FileClose(&h);
  EXPECT_EQ(TextMarkerCount, 2u);
  FreeTextMarkers();
  EXPECT_EQ(TextMarkerCount, 0u);
  EXPECT_EQ(TextMarkerList, nullptr);
}

TEST_F(TextMarkers, ARecordWithoutMarkersHasNoTrailer) {
  Record({0});
  StartRun();
  Trigger();
  Frames(10);
  StopRun();
  RecordFileReader reader;
  ASSERT_EQ(reader.Open(kFirstRecord, false), kRecordReadOk);
  EXPECT_EQ(reader.Image().header.TrailerSize, 0u);
  EXPECT_TRUE(reader.Image().markers.empty());
}

TEST_F(TextMarkers, MarkersInTheReplayWindowAreDrawn) {
  for (uint64_t position : {100u, 1000u, 5000u}) {
    Mark("m");
    TextMarkerList[TextMarkerCount - 1].Position = position;
  }
  MarkerView.first_word = 400;
  MarkerView.pretrigger_words = 0;
  MarkerView.words_per_scan = 2;
  MarkerView.window_scans = 1000;  // words 400 .. 2,400
  MarkerView.chart_width = 800;
  MarkerView.chart_height = 500;
  MarkerView.vertical = 0;
  EXPECT_LT(MarkerFraction(TextMarkerList[0], MarkerView), 0.0);
  EXPECT_NEAR(MarkerFraction(TextMarkerList[1], MarkerView), 0.3, 1e-6);  // a float quotient
  // The marker's line lands in the chart: the line at x 240 (0.3 x 800) fills
  // pixel column 239; in the vertical chart row 350 (500 - 0.3 x 500).
  ResetChartBuffersState();
  AllocDrawingBuffers();
  ChartWidth = 800;
  ChartHeight = 500;
  ::Setup.MarkerColour[0] = 0x00FF00;
  DrawTextMarkers();
  auto at = [](int x, int y) { return ChartWorkBuffer[static_cast<size_t>(y) * FrameWidth + x]; };
  EXPECT_EQ(at(239, 0), ColorToArgb(0x00FF00));
  EXPECT_EQ(at(239, 499), ColorToArgb(0x00FF00));
  EXPECT_EQ(at(240, 10), 0u);
  MarkerView.vertical = 1;
  VerticalChartMode = 1;
  DrawTextMarkers();
  EXPECT_EQ(at(0, 350), ColorToArgb(0x00FF00));
  EXPECT_EQ(at(500, 350), ColorToArgb(0x00FF00));
  EXPECT_EQ(at(10, 351), 0u);
  VerticalChartMode = 0;
  ResetChartBuffersState();
  ResetChartLayoutState();
}

}  // namespace
