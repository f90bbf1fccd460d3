// Stand-in for the export of shown data until it is built.
#include "core/call_trace.h"
#include "core/text_export.h"

volatile uint8_t TextExportState = 0;
volatile uint8_t AbortRequested = 0;
volatile uint8_t ProgressPercent = 0;

void TextExportStep() { NoteSeamCall("TextExportStep"); }

void CancelExport() {
  NoteSeamCall("CancelExport");
  AbortRequested = 1;
  TextExportState = 3;
}
