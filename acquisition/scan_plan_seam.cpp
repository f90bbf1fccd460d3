// Stand-in until the scan plan is built: every sampling index is allowed and
// the heartbeat output stays as it is.
#include "acquisition/scan_plan.h"

int32_t FindSamplingPeriodIndex() { return 0; }
void ToggleBlinkState() {}
