// Stand-in until the chart renderer is built: the parts the setup checks use.
#include "chart/chart_services.h"

uint8_t ChannelTitleRowCount = 0;
uint8_t PrintRowLimit = 0;
