// The chart's line primitives that other subsystems draw with.
//
// Stand-in: the chart renderer owns these names (chart_lines_seam.cpp goes
// when it is built).
#pragma once
#include <cstdint>

// A straight line between two points of the off-screen chart.
void DrawChartLine(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1, uint32_t colour);
// Pixels from..to of the chart's current drawing position (row or column).
void DrawChartColumnSegment(uint16_t from, uint16_t to, uint32_t colour);
// The drawing position DrawChartColumnSegment fills.
extern uint16_t ChartDrawPosition;
