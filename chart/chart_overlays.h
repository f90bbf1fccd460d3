// The chart's overlays after every drawing pass (the grid of each column with
// the threshold marks, the go/no-go template, the XY graph's X thresholds)
// and the thresholds of every channel as chart rows and as raw values.
#pragma once
#include <cstdint>
#include <vector>

// A threshold mark of the overlay: its row and its pixel.
struct ThresholdMark {
  uint16_t row;
  uint32_t pixel;
};
// The marks of ThresholdMarkRows that are set, gathered once per overlay pass.
const std::vector<ThresholdMark>& ActiveThresholdMarks();

void DrawChartOverlays();
// The height in rows of one logic lane; may lower LogicLaneCount so that a
// lane is at least 3 rows high.
int16_t ComputeTextRowCount();
void ComputeThresholdMarksAll();
