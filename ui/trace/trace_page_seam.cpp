// Stand-in for the trace pages until they are built: no page is shown; a
// test may set ShownTracePage to an object of the stand-in class.
#include "core/call_trace.h"
#include "ui/trace/trace_page.h"

Page_Ft* volatile ShownTracePage = nullptr;
Page_XY* volatile ShownXyPage = nullptr;
volatile uint8_t TraceDisplayMode = 0;

void Page_Ft::UpdatePositionSlider() { NoteSeamCall("Page_Ft::UpdatePositionSlider"); }
void Page_Ft::UpdateCursorLabels() { NoteSeamCall("Page_Ft::UpdateCursorLabels"); }
void Page_Ft::UpdateTimeBaseCaption() { NoteSeamCall("Page_Ft::UpdateTimeBaseCaption"); }
void Page_Ft::ApplyDisplayMode() { NoteSeamCall("Page_Ft::ApplyDisplayMode"); }
void Page_Ft::ShowAllTableRows() { NoteSeamCall("Page_Ft::ShowAllTableRows"); }
void Page_Ft::ShowParameterTables() { NoteSeamCall("Page_Ft::ShowParameterTables"); }
void Page_Ft::RebuildCurves() { NoteSeamCall("Page_Ft::RebuildCurves"); }

void ShowComputingMessage() { NoteSeamCall("ShowComputingMessage"); }
void ShowXyComputingMessage() { NoteSeamCall("ShowXyComputingMessage"); }
void UpdateMeasurementPanel() { NoteSeamCall("UpdateMeasurementPanel"); }
