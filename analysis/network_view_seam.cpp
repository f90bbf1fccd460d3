// Stand-in until the harmonics export and the network views are built.
#include "analysis/network_view.h"

void WriteHarmonicsExportLine() {}
volatile uint8_t NetworkViewRefreshRequest = 0;
