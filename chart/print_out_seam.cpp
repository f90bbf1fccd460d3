// Stand-in for the print-outs (the text jobs' renderers are text_print.cpp's) until they are built: a trace line has no
// margin, and a job that has nothing composed ends at its first line (the
// drive stops), so no blank paper is fed.
#include "chart/paper_path.h"
#include "chart/print_out.h"

void ComposePaperLine() {}
void CopyPrintBitmapLine() { StopPaperDrive(); }
void RenderAnnotationLine() { StopPaperDrive(); }
void ResetPaperPositionReport() {}
