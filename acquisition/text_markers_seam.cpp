// Stand-in for the text markers until they are built.
#include "acquisition/text_markers.h"
#include "core/call_trace.h"

void FreeTextMarkers() { NoteSeamCall("FreeTextMarkers"); }
