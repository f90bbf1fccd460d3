// Stand-in until the chart's paper path tracks trace extremes: no paper runs.
#include "chart/trace_history.h"

void TrackTraceExtremes() {}  // per frame: no call reported
