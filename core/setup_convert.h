// Conversion of the two older setup layouts into the setup block: a 6,900-byte
// image (36 analog inputs, 6 function channels) and a 74,600-byte image (72
// analog inputs, 24 function channels, of which only the first 17,000 bytes hold
// setup fields). A converter writes only the fields it carries over; every other
// field of Setup keeps its value. Neither checks the result: the caller runs
// ApplySetup.
#pragma once
#include <cstdint>

constexpr uint32_t kSetupImage6900Size = 6900;
constexpr uint32_t kSetupImage74600Size = 74600;
constexpr uint32_t kSetupImage74600Read = 17000;  // bytes of a 74,600-byte image that are read

// 1 when converted; 0 when the old version number is not accepted (nothing written).
uint32_t ConvertSetup6900(const uint8_t* image);   // 6,900 bytes
uint32_t ConvertSetup74600(const uint8_t* image);  // the first 17,000 bytes

// Old channel numbers to this numbering (modulo 256).
uint8_t MapOldChannel36(uint8_t channel);
uint8_t MapOldChannel72(uint8_t channel);
// A 16-bit colour of the 6,900-byte layout (5-6-5, or 5-5-5 when `rgb555`) as a
// 32-bit colour word.
uint32_t ConvertOldColour(uint16_t colour, bool rgb555);
