// Stand-in for the channel values until the acquisition engine owns them.
#include "acquisition/channel_values.h"

uint16_t RawToDisplayWord(uint8_t /*n*/, uint16_t raw) { return raw; }
uint16_t RawToDisplayWordWithSource(uint8_t /*channel*/, uint16_t raw, uint8_t /*source_flag*/) { return raw; }
