// The chart's line primitives that other subsystems draw with (the text
// markers, the display-side trace refresh).
#pragma once
#include <cstdint>

// A straight line between two points of the chart, column by column: with
// ColumnPos = ChartWidth - x the segment of x lands in pixel column x - 1.
void DrawChartLine(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1, uint32_t colour);
// Rows from..to (inclusive, either order) of the current column ColumnPos, in
// the working buffer (the frame buffer in frame mode); in the vertical chart
// columns from..to of row ColumnPos. Clamped to the buffers.
void DrawChartColumnSegment(uint16_t from, uint16_t to, uint32_t colour);
// The current column counted from the right edge of the chart (the row in the
// vertical chart).
extern uint16_t ColumnPos;
