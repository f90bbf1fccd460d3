// Stand-in for the trace parameters until they are built.
#include "core/setup_pending_seam.h"

void SetupTraceParameters() {}
