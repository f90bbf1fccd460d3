// The place of a channel's raw word in its display range. (The latest raw
// words themselves are RawChannelWords and LogicInputWord, acquisition/tick.h.)
//
// Stand-in: the acquisition engine owns these names; until it lands a raw word
// is its own display word.
#pragma once
#include <cstdint>

// The raw word of channel n as its position 0..65535 in the channel's display
// range (clamped).
uint16_t RawToDisplayWord(uint8_t n, uint16_t raw);
// The same; with source_flag set, input channels use the viewed record's own
// offset and gain, and function channels are evaluated.
uint16_t RawToDisplayWordWithSource(uint8_t channel, uint16_t raw, uint8_t source_flag);
