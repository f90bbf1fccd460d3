// Stand-in for what the trace pages offer the main-window messages until
// they are built (the page classes themselves are minimal: page_ft.cpp,
// page_xy.cpp). The shown pages set ShownTracePage and ShownXyPage.
#include <atomic>

#include "core/call_trace.h"
#include "ui/trace/trace_page.h"

std::atomic<Page_Ft*> ShownTracePage = nullptr;
std::atomic<Page_XY*> ShownXyPage = nullptr;
std::atomic<uint8_t> TraceDisplayMode = 0;

void ShowComputingMessage() { NoteSeamCall("ShowComputingMessage"); }
void ShowXyComputingMessage() { NoteSeamCall("ShowXyComputingMessage"); }
void UpdateMeasurementPanel() { NoteSeamCall("UpdateMeasurementPanel"); }
