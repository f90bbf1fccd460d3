// Stand-in for the legacy menu services and pages until they are built.
#include "core/call_trace.h"
#include "settings/legacy_input.h"
#include "settings/settings_services.h"

void OpenModePage() { NoteSeamCall("OpenModePage"); }
