// The channel vocabulary every subsystem shares: the one channel numbering
// (0..199 analog inputs A1..J20, 200..203 special inputs K1..K4, 204..243
// function channels FA1..FJ4), the short labels, and the operations on the
// 256-bit ChannelSet and the 36-byte ChannelSelection (layouts in
// core/setup_records.h).
#pragma once
#include <cstdint>

#include "core/setup_records.h"

constexpr int kInputChannelCount = 204;     // analog and special inputs 0..203
constexpr int kSpecialInputFirst = 200;     // K1..K4
constexpr int kFunctionChannelFirst = 204;  // FA1..FJ4, four per module
constexpr int kLabelledChannelCount = 244;  // inputs and function channels
constexpr int kLogicInputCount = 12;        // DI1..DI12
constexpr int kChannelLabelSize = 5;        // at most 4 characters and the NUL

// The short label of every channel 0..243 ("A1".."J20", "K1".."K4", "FA1".."FJ4").
extern const char ChannelLabels[kLabelledChannelCount][kChannelLabelSize];
// "DI1".."DI12".
extern const char LogicChannelLabels[kLogicInputCount][kChannelLabelSize];

// Writes the short label of channel c into dst (room for 5 bytes) and
// returns its length. Channels from 244 follow the same rule with letters
// after J ("FK1".."FM4"), which no table holds.
int FormatChannelId(char* dst, uint8_t c);
void GetChannelLabel(char* dst, uint8_t c);
// The name of logic input n (0 = DI1) as the setup holds it: up to its first
// NUL, at most 20 characters, then a NUL (out holds 21 bytes). An empty name,
// or an n past the setup's name table, gives an empty text; a caller that
// shows a blank for a nameless input writes it itself.
void CopyChannelLabel(uint8_t n, char* out);
// c / 20 for inputs (the special inputs give 10), 12 for function channels.
uint8_t GetChannelModule(uint8_t c);

// ---- channel sets ----
// 1 when bit c is set (the function-channel flag is not consulted).
inline uint8_t ChannelSetTest(const ChannelSet& set, uint8_t c) {
  return static_cast<uint8_t>((set.Words[c / 32] >> (c % 32)) & 1u);
}
inline uint8_t ChannelSetTest(const ChannelSelection& selection, uint8_t c) { return ChannelSetTest(selection.Set, c); }
// As ChannelSetTest, but 0 for c >= 204 unless the selection's function
// channels are on.
uint8_t ChannelSetHas(ChannelSelection selection, uint8_t c);
uint8_t ChannelSetCount(ChannelSelection selection);            // set bits among 0..203
uint8_t ChannelSetCountAll(ChannelSelection selection);         // set bits among 0..243
uint32_t ChannelSetCountWithExtra(ChannelSelection selection);  // ChannelSetHas over 0..243

void ChannelSetAdd(ChannelSet& set, uint8_t c);
void ChannelSetRemove(ChannelSet& set, uint8_t c);
void ChannelSetAnd(ChannelSet& set, ChannelSet other);
uint8_t ChannelSetDiffers(ChannelSet a, ChannelSet b);
void ChannelSetClear(ChannelSet& set);
// Clears the set, then sets the inputs 0..203.
void ChannelSetFillAnalog(ChannelSet& set);
// Unless the function-channel flag is exactly 1, clears bits 204..244.
void ChannelSetRemoveExtra(ChannelSelection& selection);
