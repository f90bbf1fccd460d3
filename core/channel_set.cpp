/*
 * Turns channel numbers into short labels and keeps sets of channels as one bit each in eight
 * 32-bit words. WriteLabel is the single source of the label rule: it fills the constant table at
 * compile time and serves the run-time formatters, so both agree. The counting functions share
 * CountBelow and differ in where they stop. The set operations that take a non-const reference
 * change the caller's set in place and take no lock, so a set shared between threads needs one
 * around the call.
 */
#include "core/channel_set.h"

#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "core/setup_block.h"

namespace {

// Writes the label of c into out (5 bytes); returns its length.
constexpr int WriteLabel(char* out, unsigned c) {
  int n = 0;
  unsigned letter;
  unsigned number;
  // Inputs go twenty to a letter: 203 gives letter 10 and number 4, so "K4". Function channels go
  // four to a letter after an F: 243 is 39 past 204, giving letter 9 and number 4, so "FJ4". Even
  // 255 ends as "FM4", which still fits the 5 bytes.
  if (c < kFunctionChannelFirst) {
    letter = c / 20;
    number = c % 20 + 1;
  } else {
    out[n++] = 'F';
    letter = (c - kFunctionChannelFirst) / 4;
    number = (c - kFunctionChannelFirst) % 4 + 1;
  }
  out[n++] = static_cast<char>('A' + letter);
  if (number >= 10) out[n++] = static_cast<char>('0' + number / 10);
  out[n++] = static_cast<char>('0' + number % 10);
  out[n] = '\0';
  return n;
}

using LabelTable = std::array<std::array<char, kChannelLabelSize>, kLabelledChannelCount>;

constexpr LabelTable MakeChannelLabels() {
  LabelTable t{};
  for (unsigned c = 0; c < kLabelledChannelCount; ++c) WriteLabel(t[c].data(), c);
  return t;
}
constexpr LabelTable kLabels = MakeChannelLabels();
static_assert(kLabels[0][0] == 'A' && kLabels[0][1] == '1');
static_assert(kLabels[199][0] == 'J' && kLabels[199][1] == '2' && kLabels[199][2] == '0');
static_assert(kLabels[243][0] == 'F' && kLabels[243][1] == 'J' && kLabels[243][2] == '4');

unsigned CountBelow(const ChannelSet& s, unsigned end) {
  unsigned n = 0;
  for (unsigned w = 0; w < end / 32; ++w) n += std::popcount(s.Words[w]);
  // The rest of a partly covered word: for end 204, six whole words cover bits 0..191 and the mask
  // 0xFFF adds bits 192..203. When end is a multiple of 32 there is no rest, and no further word
  // is read.
  if (end % 32) n += std::popcount(s.Words[end / 32] & ((1u << (end % 32)) - 1u));
  return n;
}

}  // namespace

// Spelled out so that the labels are plain constant bytes.
const char ChannelLabels[kLabelledChannelCount][kChannelLabelSize] = {
#define QAR_L(c) \
  { kLabels[c][0], kLabels[c][1], kLabels[c][2], kLabels[c][3], kLabels[c][4] }
#define QAR_L4(c) QAR_L(c), QAR_L(c + 1), QAR_L(c + 2), QAR_L(c + 3)
#define QAR_L20(c) QAR_L4(c), QAR_L4(c + 4), QAR_L4(c + 8), QAR_L4(c + 12), QAR_L4(c + 16)
    QAR_L20(0),   QAR_L20(20),  QAR_L20(40),  QAR_L20(60),  QAR_L20(80),  QAR_L20(100), QAR_L20(120),
    QAR_L20(140), QAR_L20(160), QAR_L20(180), QAR_L20(200), QAR_L20(220), QAR_L4(240),
#undef QAR_L20
#undef QAR_L4
#undef QAR_L
};

const char LogicChannelLabels[kLogicInputCount][kChannelLabelSize] = {
    "DI1", "DI2", "DI3", "DI4", "DI5", "DI6", "DI7", "DI8", "DI9", "DI10", "DI11", "DI12",
};

int FormatChannelId(char* dst, uint8_t c) { return WriteLabel(dst, c); }

void GetChannelLabel(char* dst, uint8_t c) { FormatChannelId(dst, c); }

void CopyChannelLabel(uint8_t n, char* out) {
  constexpr size_t kNameBytes = sizeof Setup.LogicChannelNames[0];
  const char* name = n < std::size(Setup.LogicChannelNames) ? Setup.LogicChannelNames[n] : "";
  // A name may fill all 20 bytes without a NUL, so the search is bounded by the field width.
  const size_t len = strnlen(name, kNameBytes);
  std::memcpy(out, name, len);
  out[len] = '\0';
}

uint8_t GetChannelModule(uint8_t c) { return c < kFunctionChannelFirst ? static_cast<uint8_t>(c / 20) : 12; }

uint8_t ChannelSetHas(ChannelSelection selection, uint8_t c) {
  if (c >= kFunctionChannelFirst && selection.FunctionChannelsOn == 0) return 0;
  return ChannelSetTest(selection.Set, c);
}

uint8_t ChannelSetCount(ChannelSelection selection) {
  return static_cast<uint8_t>(CountBelow(selection.Set, kInputChannelCount));
}

uint8_t ChannelSetCountAll(ChannelSelection selection) {
  return static_cast<uint8_t>(CountBelow(selection.Set, kLabelledChannelCount));
}

uint32_t ChannelSetCountWithExtra(ChannelSelection selection) {
  // Any non-zero flag counts the function channels here, the same test as in ChannelSetHas.
  return selection.FunctionChannelsOn ? ChannelSetCountAll(selection) : ChannelSetCount(selection);
}

// An 8-bit channel number cannot leave the eight words: 255 is word 7, bit 31, and 204 is word 6,
// bit 12.
void ChannelSetAdd(ChannelSet& set, uint8_t c) { set.Words[c / 32] |= 1u << (c % 32); }

void ChannelSetRemove(ChannelSet& set, uint8_t c) { set.Words[c / 32] &= ~(1u << (c % 32)); }

void ChannelSetAnd(ChannelSet& set, ChannelSet other) {
  for (int w = 0; w < 8; ++w) set.Words[w] &= other.Words[w];
}

uint8_t ChannelSetDiffers(ChannelSet a, ChannelSet b) {
  for (int w = 0; w < 8; ++w)
    if (a.Words[w] != b.Words[w]) return 1;
  return 0;
}

void ChannelSetClear(ChannelSet& set) {
  for (auto& w : set.Words) w = 0;
}

void ChannelSetFillAnalog(ChannelSet& set) {
  ChannelSetClear(set);
  for (int c = 0; c < kInputChannelCount; ++c) ChannelSetAdd(set, static_cast<uint8_t>(c));
}

void ChannelSetRemoveExtra(ChannelSelection& selection) {
  if (selection.FunctionChannelsOn == 1) return;
  for (int c = kFunctionChannelFirst; c <= 244; ++c) ChannelSetRemove(selection.Set, static_cast<uint8_t>(c));
}
