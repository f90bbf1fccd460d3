// Switching a channel on or off in the setup's valid channels, and the
// re-derivation of what depends on the valid set.
#pragma once
#include <cstdint>

// Toggles channel 0..243 in the valid set (later channels are ignored), then
// resets the annotation channel list and recomputes the channel validity.
// flag has no effect.
void ApplyChannelValidation(uint8_t channel, uint8_t flag);
// The state that follows the valid set (the paper grid lines of each channel).
void RecomputeChannelValidity();
