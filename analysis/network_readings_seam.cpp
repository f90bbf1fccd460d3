// Stand-in for the measured network values until the power-analysis
// computation writes them: they stay 0 unless a test sets them.
#include <atomic>

#include "analysis/network_readings.h"

uint16_t NetworkValueWords[kNetworkValueWordCount] = {};

uint16_t NetworkValueWord(int n) {
  if (n < 0 || n >= kNetworkValueWordCount) return 0;
  return std::atomic_ref<uint16_t>(NetworkValueWords[n]).load(std::memory_order_relaxed);
}
