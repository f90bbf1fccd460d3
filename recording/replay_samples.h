// Sample words of the open record file.
#pragma once
#include <cstdint>

// Sample word number index of the open record file (0 when none is open).
uint16_t ReadReplaySample(uint64_t index);
