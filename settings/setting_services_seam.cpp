// Stand-in until the setting handlers are built.
#include "settings/setting_services.h"

#include "core/prefs_block.h"

uint8_t MaxPaperSpeedIndex = 18;

uint8_t PostWarnIfRunning() { return Prefs.RecorderState != 0 || Prefs.RunTraceState != 0 ? 1 : 0; }
