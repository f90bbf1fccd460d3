// Stand-in until the chart renderer is built: nothing to allocate yet.
#include "chart/drawing_buffers.h"

void AllocDrawingBuffers() {}
