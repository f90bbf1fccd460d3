// What the line composer of the paper drive takes from the print-outs, the
// annotations and the text jobs: the renderers of one dot line by print mode,
// the margin of a trace line, and the print-line state of a print block.
//
// The trace line's margin is paper_line.cpp's, the bitmap and annotation
// lines print_annotations.cpp's, the text jobs' renderers (modes 3 and 4) and
// the text markers text_print.cpp's.
#pragma once

// Print mode 1: the legend, line numbers, threshold ticks and merged text of
// the trace line (into PrintLine).
void ComposePaperLine();
// Print mode 2: the next line of the annotation bitmap into PrintLineBuffer.
void CopyPrintBitmapLine();
// Print mode 3: the next glyph line of the value rows, first row first.
void RenderTextPrintLineReversed();
// Print mode 4: the next glyph line of a text job, last row first.
void RenderTextPrintLine();
// Print mode 5: the next line of the closing annotations.
void RenderAnnotationLine();
// The channel whose paper position is reported back to 0.
void ResetPaperPositionReport();
// Text markers: the pending marker rewound; the marker-pending flag cleared.
void RewindTextMarker();
void ClearTextMarkerPending();
