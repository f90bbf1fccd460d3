// Stand-in for the legacy menu services and pages until they are built.
#include "core/call_trace.h"
#include "settings/settings_services.h"

void PostTimeBaseRefresh() { NoteSeamCall("PostTimeBaseRefresh"); }

