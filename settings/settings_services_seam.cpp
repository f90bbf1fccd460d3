// Stand-in for the setting handlers until they are built.
#include "core/call_trace.h"
#include "core/prefs_block.h"
#include "settings/settings_services.h"

volatile uint8_t LegacyScreenId = 0;
uint8_t MaxPaperSpeedIndex = 18;

void LoadMathFile() { NoteSeamCall("LoadMathFile"); }

uint8_t AdjustRefreshPending = 0;
void RefreshAdjustmentValues() { NoteSeamCall("RefreshAdjustmentValues"); }

uint8_t PostWarnIfRunning() { return Prefs.RecorderState != 0 || Prefs.RunTraceState != 0 ? 1 : 0; }

uint16_t LegacyScreenMode = 0;
void DrawModeBanner() { NoteSeamCall("DrawModeBanner"); }
void PostTimeBaseRefresh() { NoteSeamCall("PostTimeBaseRefresh"); }
void ReleaseFileLists() { NoteSeamCall("ReleaseFileLists"); }
void ClearStatusLines() { NoteSeamCall("ClearStatusLines"); }
void RefreshTraceArea(uint8_t whole) { NoteSeamCall("RefreshTraceArea", whole); }
