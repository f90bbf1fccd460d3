// Stand-in for the XY page's computing message until the page's side-panel
// work builds it.
#include "core/call_trace.h"
#include "ui/trace/trace_page.h"

void ShowXyComputingMessage() { NoteSeamCall("ShowXyComputingMessage"); }
