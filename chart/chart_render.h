// The chart renderer's drawing operations that the display side of the
// engine calls: layout, redraw, the time-axis graduation, the column drawing
// and the presentation of the chart regions.
//
// The chart speed caption is chart_speed_text.cpp's; the channel label texts
// are built with the scale labels (scale_labels.cpp).
#pragma once
#include <cstdint>

// The major and minor time steps of the time axis (microseconds).
extern float MajorTimeStep;
extern float MinorTimeStep;

// (RefreshChartLayout is declared with the chart services, chart_services.h.)
void RedrawChart();
void ComputeTimeAxisGraduation();
void ResetChartTimeBase();
// Every trace's next point starts a new line: LastDrawnColumn = 65535, and
// the traces' last points forgotten.
void ResetTraceColumnState();
// Draws the newest rows of the trace ring.
void DrawNewChartColumns();
void PresentChartRegions();
// The chart speed caption of a paper speed index ("25mm/s-400ms/cm  "; at
// least 32 bytes). Style 1 as the status lines show it; style 0 for the
// paper, character 131 in place of the hyphen; style 2 a second speed,
// "Sans" when it is above the top speed plus one or the start condition is
// manual or automatic. With the external paper clock: "Externe ".
void FormatChartSpeedText(char* text, uint32_t index, uint8_t style);
// Cuts the text after its last character that is neither a NUL nor a space.
void TrimTrailingBlanks(char* text);
// The chart area in pixels.
extern uint16_t ChartWidth;
extern uint16_t ChartHeight;
// The tag and name of a channel as the chart's labels show them ("A1:name").
void FormatChannelTagAndName(char* text, uint8_t channel);
