// The locked setters of the user interface towards the engine, and the
// deferred calls they post.
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// Under ConfigMutex (at most 5,000 ms; the store is made also when the wait
// timed out): adds channel to the set when on is 1, else removes it.
void SetConfigBitLocked(ChannelSet* set, uint8_t channel, uint8_t on);
// Deferred call: re-checks and re-scales the channel being edited.
void DeferredUpdateSelectedChannel();
