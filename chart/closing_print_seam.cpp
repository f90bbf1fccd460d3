// Stand-in for the channel-parameter print-outs until they are built: the
// closing scales are an empty picture, the paper label is the channel's id.
#include "chart/print_annotations.h"
#include "core/call_trace.h"
#include "core/channel_set.h"

void ComposeClosingScales() {
  NoteSeamCall("ComposeClosingScales");
  AllocAnnotationBitmap();
  AnnotationBitmapMode = 1;
}

void FormatPaperChannelLabel(char* text, uint8_t channel) { FormatChannelId(text, channel); }
