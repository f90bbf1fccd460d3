// Stand-in for the paper-side chart bands until the print annotations are built.
#include "chart/chart_bands.h"

uint8_t BandStartPercent[kChartBandCount] = {};
uint8_t BandEndPercent[kChartBandCount] = {};
