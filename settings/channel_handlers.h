// Actions on one channel as a whole: the copy of the edited channel's
// settings to another channel, the paper threshold ticks, the remote FUNCtion
// switch and the small notifications still called after a channel change.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/channel_set.h"

// The channel that CopyChannelSettings copies to (the channel pages and the
// copy window write it).
extern uint8_t CopyTargetChannel;
// Per channel and threshold S1/S2: the byte index and the bit mask of the
// threshold tick in the 8-dot bytes of a print line.
extern uint8_t ThresholdTickBytes[kLabelledChannelCount][2];
extern uint8_t ThresholdTickMasks[kLabelledChannelCount][2];
// The channel page's view selector and the count of optional inputs it cycles
// over (nothing in the system fits optional inputs: 0).
extern uint8_t ChannelViewSelector;
extern uint8_t OptionalInputCount;
// The 5 ms countdown of the legacy channel key.
extern std::atomic<uint16_t> ChannelKeyCountdown;
// The function-valid callback; no part of the system registers one.
extern void (*FunctionValidCallback)();

// When CopyTargetChannel differs from CurrentChannel (both inputs), copies
// every per-channel setting of CurrentChannel to it, field by field (6
// characters of the unit text), posts CommitConfig to the deferred-call queue
// and loads the target's display range. Equal or out-of-range channels: nothing.
void CopyChannelSettings();
// The paper threshold tick positions of the channel: y = f x ((end - start) x
// 8 - 2) + start x 8 + 1 in the channel's band, f the threshold's place
// between the channel's minimum and maximum; kept on the 832-dot line.
void ComputeChannelScreenScale(uint8_t channel);
// After the remote FUNCtion command stored the function-channels-on byte.
void ApplyFunctionValid();
// Advances the view selector; past the optional-input count + 1 it wraps to 0;
// in network-analysis mode 1 is skipped.
void CycleChannelViewSelector();
// Hooks still called after channel changes: nothing to do.
void NotifyChannelSettingsChanged();
void NotifyChannelItemChanged();
void NotifyChannelChoice(uint8_t a, uint8_t b);
void NotifyChannelCopied();

void ResetChannelHandlersState();
