// Stand-in until the harmonics export and the network views are built.
#include "analysis/network_view.h"

#include <atomic>

void WriteHarmonicsExportLine() {}
std::atomic<uint8_t> NetworkViewRefreshRequest = 0;

#include "core/setup_block.h"

uint16_t NetworkTraceWords[245] = {};
void ResetNetworkGraphType() {}
void RefreshHarmonicsDisplay() {}
float NetworkFundamentalHz() { return 50.0f; }
