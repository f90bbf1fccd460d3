// The run status lines of the status zone.
//
// Stand-in: the run display owns these names.
#pragma once
#include <atomic>
#include <cstdint>

constexpr int kStatusLineCount = 8;
constexpr int kStatusLineLength = 128;
extern char StatusLineTexts[kStatusLineCount][kStatusLineLength];
// While not 0 the status zone keeps an error shown; the 5 ms tick counts it down.
extern std::atomic<uint32_t> ErrorHoldTicks;
