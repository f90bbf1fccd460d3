// Stand-in until the analysis-entry choice list is built: its in/out byte.
#include "ui/channels/param_choice_exchange.h"

uint8_t ChosenParameter = 0;
