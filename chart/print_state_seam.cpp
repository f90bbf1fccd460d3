// Stand-in until the paper path is built: nothing is ever composed.
#include "chart/print_state.h"

uint8_t PrintMode = 0;
