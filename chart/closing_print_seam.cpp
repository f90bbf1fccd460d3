// Stand-in for the channel-parameter print-outs until they are built: the
// closing scales are an empty picture.
#include "chart/print_annotations.h"
#include "core/call_trace.h"

void ComposeClosingScales() {
  NoteSeamCall("ComposeClosingScales");
  AllocAnnotationBitmap();
  AnnotationBitmapMode = 1;
}
