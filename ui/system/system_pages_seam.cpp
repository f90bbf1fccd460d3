// Stand-in for the system pages until they are built.
#include "core/call_trace.h"
#include "ui/system/system_pages.h"

void RefreshConfigNetworkSummary() { NoteSeamCall("RefreshConfigNetworkSummary"); }
