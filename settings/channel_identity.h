// Channel identity: the user name of a channel, the default names of the
// network-analysis channels, and the set of channels the chart, the text
// export and the status zone show. The short identifier ("A1", "FA1") is
// FormatChannelId (core/channel_set.h).
#pragma once
#include <cstdint>

#include "core/setup_records.h"

constexpr int kChannelNameSize = 27;  // 26 characters and the NUL

// The 26 characters of Setup.ChannelNames entry n and a NUL (out: 27 bytes);
// an index past the table gives an empty name.
void GetChannelName(char* out, uint8_t n);
// 'U' for even n, 'I' for odd n, then '1' + n / 2 and a NUL: "U1", "I1", "U2".
void FormatNetworkChannelName(char* out, uint8_t n);
// Inputs per module, on both models.
uint8_t GetChannelsPerModule();
// The channels to show: ValidChannels; in network-analysis mode the live
// network channels, or while a record is viewed the recorded parameters (all
// but the logic-input entries) that are also in the network view set.
ChannelSelection* BuildDisplayedChannelSet(ChannelSelection* out);
