// Stand-in until the display trigger is built: never armed.
#include "acquisition/display_trigger.h"

uint8_t DisplayTriggerFastMode = 0;
