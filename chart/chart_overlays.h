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
// The logic lanes laid out from ComputeTextRowCount, in rows of the print-out
// layout (PrintRowLimit): lane i from lane x i + offset + 1 to lane - 1 rows
// further, the offset 0 with the logic band on top (Setup.LogicGridOn 0) or
// the limit less the lanes with it at the bottom; with the band on top lane
// i is stored at index LogicLaneCount - 1 - i (input 1 nearest the
// analog traces). Nothing calls it.
constexpr int kLogicLaneSlots = 16;
struct LogicLaneRows {
  int16_t Top, Bottom;
};
extern LogicLaneRows LogicLaneLayout[kLogicLaneSlots];
void LayoutLogicLanes();
void ComputeThresholdMarksAll();
