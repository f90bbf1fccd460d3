// The per-channel scale state the channel-scale computation keeps for every
// channel slot (0..203 inputs, 204..243 function channels): the display range
// in physical units, the number format, and the hardware input ranges.
#pragma once
#include <cstdint>

constexpr int kScaleChannelCount = 244;
constexpr int kScaleInputCount = 204;

// Physical value at display word 0 and at display word 65536.
extern float ChannelMinTable[kScaleChannelCount];
extern float ChannelMaxTable[kScaleChannelCount];
// Number format: 0 SI prefixes, 1 no positive prefix (temperatures), 2
// exponent form, 3 no prefix (counts).
extern uint8_t ChannelFormatMode[kScaleChannelCount];
extern int8_t ChannelPrefixPower[kScaleChannelCount];  // power of 1000, -4..+4
extern uint8_t ChannelDecimals[kScaleChannelCount];    // 0..4

// Count of 0 V of each input's range (calibration zero + 32768).
extern int32_t ChannelZeroWord[kScaleInputCount];
// Voltage (even) and current (odd) scale of the four network phases.
extern float ChannelScaleSlots[8];

// Hardware input ranges: index 0 is 0, then the 1-2-5 series 0.001 .. 1e7
// (index 10 = 1, index 19 = 1000).
constexpr int kInputRangeCount = 32;
extern const float InputRangeTable[kInputRangeCount];

// ---- the display range of a channel (setup to the working copy and back) ----
struct SetupBlock;
// Setup display range to the working copy (sanitised) and back.
void LoadChannelDisplayRange(uint8_t channel);
void StoreChannelDisplayRange(uint8_t channel);
// The same with a given setup image (a page's private copy being validated).
void LoadChannelDisplayRangeFrom(uint8_t channel, const SetupBlock* image);
void StoreChannelDisplayRangeTo(uint8_t channel, SetupBlock* image);
void UpdateChannelScaleRange(uint8_t channel);
void ApplyAllChannelSettings();
