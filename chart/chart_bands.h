// The paper-side chart bands: per band, its start and end across the paper in
// percent of the chart width (8 dots per percent), in the band order of the
// setup's band layout (GridLayout: the band count and each channel's 1-based
// band number).
//
// The print annotations own them (print_annotations.cpp); a recording's
// start lays them out (ComputePaperBands, paper_trace.h): equal bands over
// the chart dots, in band order.
#pragma once
#include <cstdint>

constexpr int kChartBandCount = 244;
extern uint8_t BandStartPercent[kChartBandCount];
extern uint8_t BandEndPercent[kChartBandCount];
