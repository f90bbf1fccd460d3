// Stand-in until the channel-scale computation is built: the state it keeps,
// zero until something computes it, and the range table.
#include "acquisition/channel_scales.h"

float ChannelMinTable[kScaleChannelCount];
float ChannelMaxTable[kScaleChannelCount];
uint8_t ChannelFormatMode[kScaleChannelCount];
int8_t ChannelPrefixPower[kScaleChannelCount];
uint8_t ChannelDecimals[kScaleChannelCount];
int32_t ChannelZeroWord[kScaleInputCount];
float ChannelScaleSlots[8];

const float InputRangeTable[kInputRangeCount] = {
    0.0f,   0.001f, 0.002f, 0.005f, 0.01f,  0.02f,  0.05f,  0.1f,   0.2f,   0.5f,  1.0f,
    2.0f,   5.0f,   10.0f,  20.0f,  50.0f,  100.0f, 200.0f, 500.0f, 1e3f,   2e3f,  5e3f,
    1e4f,   2e4f,   5e4f,   1e5f,   2e5f,   5e5f,   1e6f,   2e6f,   5e6f,   1e7f,
};
