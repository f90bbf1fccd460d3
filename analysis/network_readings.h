// The measured network values the power-analysis displays read: the words of
// U1, I1, U2, I2, U3, I3 (index = analysis channel 0..5), written by the
// power-analysis computation and read without a lock (whole words).
// The measured network frequency is NetworkFundamentalHz() and the phase
// angles are NetworkView's (analysis/network_view.h).
#pragma once
#include <cstdint>

constexpr int kNetworkValueWordCount = 6;
extern uint16_t NetworkValueWords[kNetworkValueWordCount];

// A word, read whole.
uint16_t NetworkValueWord(int n);
