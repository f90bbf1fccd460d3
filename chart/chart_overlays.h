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

// Nothing on the XY graph while the XY page shows its own grid picture
// (Prefs.ChartImageOn).
void DrawChartOverlays();
// The paper's graduation mode (1 only in the customer edition's bench mode:
// here always 0), then the chart refresh hook.
extern uint8_t PaperGraduationMode;
void RefreshChartMarkMode();
// Called after the chart's mark mode, grid mode and channel set are
// refreshed; nothing follows from it.
void ChartRefreshHook();
// The height in rows of one logic lane; may lower LogicLaneCount so that a
// lane is at least 3 rows high.
int16_t ComputeTextRowCount();
void ComputeThresholdMarksAll();
