// The scan plan of the acquisition modules: what the frame input and the
// sampling-index checks use of it.
#pragma once
#include <cstdint>

// The smallest sampling-period index whose period covers one scan of the
// recorded channels.
int32_t FindSamplingPeriodIndex();
// One step of the heartbeat output, at the start of every frame-FIFO pass.
void ToggleBlinkState();
