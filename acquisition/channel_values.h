// The channels' latest raw words and their place in the display range.
//
// Stand-in: the acquisition engine owns these names; until it lands a raw word
// is its own display word.
#pragma once
#include <cstdint>

// The latest raw word of every channel 0..243, written by the tick chain.
extern volatile uint16_t CurrentRawValues[244];
// The current logic inputs (the twelve inputs in the low 12 bits).
extern volatile uint16_t LogicInputWord;

// The raw word of channel n as its position 0..65535 in the channel's display
// range (clamped).
uint16_t RawToDisplayWord(uint8_t n, uint16_t raw);
// The same; with source_flag set, input channels use the viewed record's own
// offset and gain, and function channels are evaluated.
uint16_t RawToDisplayWordWithSource(uint8_t channel, uint16_t raw, uint8_t source_flag);
