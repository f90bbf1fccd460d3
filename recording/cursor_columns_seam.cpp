// Stand-in for the cursor readout until it is built: the two cursor columns
// keep what their writers (and tests) put there.
#include "recording/cursor_columns.h"

uint16_t CursorColumnT1 = 0;
uint16_t CursorColumnT2 = 0;
