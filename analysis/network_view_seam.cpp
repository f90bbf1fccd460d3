// Stand-in until the harmonics export and the network views are built.
#include "analysis/network_view.h"

#include <atomic>

void WriteHarmonicsExportLine() {}
std::atomic<uint8_t> NetworkViewRefreshRequest = 0;
