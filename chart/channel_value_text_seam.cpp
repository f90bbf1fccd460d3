// Stand-in until the chart renderer is built: no reading to show yet.
#include "chart/channel_value_text.h"

void FormatChannelCounterValue(char* text, uint8_t, uint32_t, uint32_t) { text[0] = '\0'; }
