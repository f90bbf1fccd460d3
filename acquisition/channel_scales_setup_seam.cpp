// Stand-in until the channel-scale computation is built: the calls of the setup
// checks do nothing.
#include "acquisition/channel_scales.h"

void LoadChannelDisplayRange(uint8_t) {}
void StoreChannelDisplayRange(uint8_t) {}
void LoadChannelDisplayRangeFrom(uint8_t, const SetupBlock*) {}
void StoreChannelDisplayRangeTo(uint8_t, SetupBlock*) {}
void UpdateChannelScaleRange(uint8_t) {}
void ApplyAllChannelSettings() {}
