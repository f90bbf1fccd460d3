// Stand-ins for the hooks of a trace print line that the cursor print-out and
// the timed text markers own, until they are built: a line gets no cursor
// marks and no marker text.
#include "chart/paper_line.h"

void MarkCursorsOnPaperLine() {}
void PrintTextMarkers() {}
