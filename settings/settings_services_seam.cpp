// Stand-in for the setting handlers until they are built.
#include "core/call_trace.h"
#include "settings/settings_services.h"

volatile uint8_t LegacyScreenId = 0;

void LoadMathFile() { NoteSeamCall("LoadMathFile"); }
