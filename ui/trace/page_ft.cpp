#include "ui/trace/page_ft.h"

#include "core/call_trace.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/trace_page.h"

HRESULT Page_Ft::SetUp(HRESULT bound) {
  ShownTracePage = this;
  return bound;
}

void Page_Ft::UpdatePositionSlider() { NoteSeamCall("Page_Ft::UpdatePositionSlider"); }
void Page_Ft::UpdateCursorLabels() { NoteSeamCall("Page_Ft::UpdateCursorLabels"); }
void Page_Ft::UpdateTimeBaseCaption() { NoteSeamCall("Page_Ft::UpdateTimeBaseCaption"); }
void Page_Ft::ApplyDisplayMode() { NoteSeamCall("Page_Ft::ApplyDisplayMode"); }
void Page_Ft::ShowAllTableRows() { NoteSeamCall("Page_Ft::ShowAllTableRows"); }
void Page_Ft::ShowParameterTables() { NoteSeamCall("Page_Ft::ShowParameterTables"); }
void Page_Ft::RebuildCurves() { NoteSeamCall("Page_Ft::RebuildCurves"); }

QAR_USER_CONTROL_FACTORY(Page_Ft)
