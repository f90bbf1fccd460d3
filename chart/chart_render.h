// The chart renderer's drawing operations that the display side of the
// engine calls: layout, redraw, the time-axis graduation, the column drawing
// and the presentation of the chart regions.
//
// The XY plot of the column values (DrawTraceColumns) and the chart speed text
// are still stand-ins (chart_render_seam.cpp); the channel label texts are
// built with the scale labels (scale_labels.cpp).
#pragma once
#include <cstdint>

// Microseconds per sample of the chart and the width of the trace area in
// columns (the time-axis graduation's inputs).
extern float ChartSamplePeriod;
extern uint16_t TraceWidthColumns;
// The major and minor time steps of the time axis (microseconds).
extern float MajorTimeStep;
extern float MinorTimeStep;

// (RefreshChartLayout is declared with the chart services, chart_services.h.)
void RedrawChart();
void ComputeTimeAxisGraduation();
void ResetChartTimeBase();
void ResetTraceColumnState();
// Draws the newest rows of the trace ring.
void DrawNewChartColumns();
// Plots the points of ColumnValueWords (the XY graph and the replay columns).
void DrawTraceColumns();
void PresentChartRegions();
// The chart-speed text: kind 1 a paper speed index, kind 2 a base speed value.
void FormatChartSpeedText(char* text, uint32_t value, uint8_t kind);
// The chart area in pixels.
extern uint16_t ChartWidth;
extern uint16_t ChartHeight;
// The tag and name of a channel as the chart's labels show them ("A1:name").
void FormatChannelTagAndName(char* text, uint8_t channel);
