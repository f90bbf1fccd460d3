// The power-network analysis's share of the tick chain.
#pragma once
#include <atomic>
#include <cstdint>

// Every 5 ms: a harmonics line to the export file when one is due.
void WriteHarmonicsExportLine();
// Set every 640 ms by the 5 ms chain; the network view clears it.
extern std::atomic<uint8_t> NetworkViewRefreshRequest;
