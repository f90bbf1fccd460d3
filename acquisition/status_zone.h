// The status zone's own line texts: what the file progress line and the
// record texts are built into before they reach the four run status lines
// (StatusLines, core/main_window.h) that the status bar and the remote status
// query show.
#pragma once
#include <atomic>
#include <cstdint>

constexpr int kStatusLineCount = 8;
constexpr int kStatusLineLength = 128;
extern char StatusLineTexts[kStatusLineCount][kStatusLineLength];
// While not 0 the status zone keeps an error shown; the 5 ms tick counts it down.
extern std::atomic<uint32_t> ErrorHoldTicks;
