// Logic words as texts.
#pragma once
#include <cstdint>

// The 16 bits of the word as "0" / "1" characters, bit 0 first; text holds 17
// bytes.
void FormatBits16(char* text, uint16_t word);
