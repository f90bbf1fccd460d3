#include "settings/bit_texts.h"

void FormatBits16(char* text, uint16_t word) {
  for (int b = 0; b < 16; ++b) text[b] = (word >> b) & 1 ? '1' : '0';
  text[16] = '\0';
}
