// Stand-in until the alarms are built: no alarm is watched.
#include "acquisition/alarms.h"

void PollAlarms() {}
