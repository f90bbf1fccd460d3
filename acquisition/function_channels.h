// The 40 function channels (slots 204..243, "FA1".."FJ4"): F = A X op C Y + B
// on the display values of two source slots, computed on display words. The
// caller fills words[0..203] with the display words of the inputs; the
// function channels' words 204..243 are written here, in order, so that a
// function channel using an earlier one sees that one's new word.
#pragma once
#include <cstdint>

constexpr int kFunctionChannelCount = 40;
constexpr int kFirstFunctionSlot = 204;

// words holds 244 display words. Nothing changes in power-network analysis.
void ComputeFunctionChannels(uint16_t* words);
