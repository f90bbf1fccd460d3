// Stand-in for the record-loaded flag of the replay, until it is built.
#include "core/call_trace.h"
#include "ui/shell/deferred_call_services.h"

uint8_t RecordLoadedFlag = 0;

