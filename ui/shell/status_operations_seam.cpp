// Stand-in for the status bar's operations until they are built: each
// reports its call.
#include "core/call_trace.h"
#include "ui/shell/app_shell.h"

void RefreshStatusZones() { NoteSeamCall("RefreshStatusZones"); }
void ShowRemoteCommandError() { NoteSeamCall("ShowRemoteCommandError"); }
void UpdateStatusViewRange() { NoteSeamCall("UpdateStatusViewRange"); }
