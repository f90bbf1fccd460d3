// Stand-in until the run display's columns are built: nothing to do. (Per
// frame: these report no call, they would flood an observer.)
#include "acquisition/trace_columns.h"

void ProcessDisplaySamples() {}
void UpdateXyTraceIfDue() {}
