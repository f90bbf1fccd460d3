// Stand-in until the run display is built.
#include "acquisition/trace_sources.h"

void SelectTraceSources() {}
