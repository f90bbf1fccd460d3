// The DES of the VNC password: the key schedule (permuted choices 1 and 2,
// the cumulative rotations), the subkeys cooked into the round layout, and the
// rounds over combined S-box and P tables.
#include "remote/des.h"

#include <array>
#include <cstring>

uint32_t DesKeySchedule[32];

namespace {

// Key bit masks within a byte: mirrored, the first bit position is 1.
constexpr uint8_t kKeyBitMask[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

// Permuted choice 1, zero-based bit positions of the 64-bit key.
constexpr uint8_t kPc1[56] = {56, 48, 40, 32, 24, 16, 8,  0,  57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42,
                              34, 26, 18, 10, 2,  59, 51, 43, 35, 62, 54, 46, 38, 30, 22, 14, 6,  61, 53,
                              45, 37, 29, 21, 13, 5,  60, 52, 44, 36, 28, 20, 12, 4,  27, 19, 11, 3};
constexpr uint8_t kTotalRotations[16] = {1, 2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 21, 23, 25, 27, 28};
// Permuted choice 2, zero-based positions in the 56 rotated bits.
constexpr uint8_t kPc2[48] = {13, 16, 10, 23, 0,  4,  2,  27, 14, 5,  20, 9,  22, 18, 11, 3,
                              25, 7,  15, 6,  26, 19, 12, 1,  40, 51, 30, 36, 46, 54, 29, 39,
                              50, 44, 32, 47, 43, 48, 38, 55, 33, 52, 45, 41, 49, 35, 28, 31};

constexpr uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2,  8, 4, 6, 15, 11, 1, 10, 9, 3,  14, 5,  0, 12, 7, 1, 15, 13, 8, 10, 3,  7, 4,  12, 5,  6, 11, 0, 14, 9, 2,
     7,  11, 4, 1, 9, 12, 14, 2, 0,  6, 10, 13, 15, 3, 5,  8, 2, 1,  14, 7, 4,  10, 8, 13, 15, 12, 9, 0,  3, 5,  6, 11},
};
// The permutation P, one-based bit positions counted from the most significant.
constexpr uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                            2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr uint32_t RotateLeft(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

// For each S-box, the 64 values of its six input bits (in the expansion's
// order) through the box and P, rotated left by one as the rounds keep the
// halves.
constexpr std::array<std::array<uint32_t, 64>, 8> BuildSpTables() {
  std::array<std::array<uint32_t, 64>, 8> sp{};
  for (int box = 0; box < 8; ++box) {
    for (int v = 0; v < 64; ++v) {
      const int row = ((v >> 4) & 0x2) | (v & 0x1);
      const int column = (v >> 1) & 0xF;
      const uint32_t s = static_cast<uint32_t>(kSBoxes[box][row * 16 + column]) << (28 - 4 * box);
      uint32_t p = 0;
      for (int j = 0; j < 32; ++j) {
        if (s & (0x80000000u >> (kP[j] - 1))) p |= 0x80000000u >> j;
      }
      sp[box][v] = RotateLeft(p, 1);
    }
  }
  return sp;
}
constexpr auto kSp = BuildSpTables();

uint32_t RoundFunction(uint32_t half, const uint32_t* key) {
  uint32_t work = ((half << 28) | (half >> 4)) ^ key[0];
  uint32_t f =
      kSp[6][work & 0x3F] | kSp[4][(work >> 8) & 0x3F] | kSp[2][(work >> 16) & 0x3F] | kSp[0][(work >> 24) & 0x3F];
  work = half ^ key[1];
  f |= kSp[7][work & 0x3F] | kSp[5][(work >> 8) & 0x3F] | kSp[3][(work >> 16) & 0x3F] | kSp[1][(work >> 24) & 0x3F];
  return f;
}

// Swaps the bits of a and b selected by mask, b taken shifted right by shift.
void SwapBits(uint32_t& a, uint32_t& b, int shift, uint32_t mask) {
  const uint32_t work = ((a >> shift) ^ b) & mask;
  b ^= work;
  a ^= work << shift;
}

}  // namespace

void DesSetKey(const uint8_t* key, int mode) {
  uint8_t pc1m[56];
  uint8_t pcr[56];
  uint32_t raw[32];
  for (int j = 0; j < 56; ++j) {
    const int bit = kPc1[j];
    pc1m[j] = (key[bit >> 3] & kKeyBitMask[bit & 7]) ? 1 : 0;
  }
  for (int i = 0; i < 16; ++i) {
    const int m = (mode == kDesDecipher ? 15 - i : i) * 2;
    raw[m] = raw[m + 1] = 0;
    for (int j = 0; j < 56; ++j) {
      const int half_start = j < 28 ? 0 : 28;
      int l = j + kTotalRotations[i];
      if (l >= half_start + 28) l -= 28;
      pcr[j] = pc1m[l];
    }
    for (int j = 0; j < 24; ++j) {
      if (pcr[kPc2[j]]) raw[m] |= 0x800000u >> j;
      if (pcr[kPc2[j + 24]]) raw[m + 1] |= 0x800000u >> j;
    }
  }
  uint32_t cooked[32];
  DesCookKey(raw, cooked);
  DesUseKey(cooked);
  std::memset(pc1m, 0, sizeof pc1m);
  std::memset(pcr, 0, sizeof pcr);
  std::memset(raw, 0, sizeof raw);
  std::memset(cooked, 0, sizeof cooked);
}

void DesCookKey(const uint32_t* raw, uint32_t* cooked) {
  for (int i = 0; i < 16; ++i) {
    const uint32_t p = raw[2 * i];
    const uint32_t q = raw[2 * i + 1];
    cooked[2 * i] = (p & 0xFC0000) << 6 | (p & 0xFC0) << 10 | (q & 0xFC0000) >> 10 | (q & 0xFC0) >> 6;
    cooked[2 * i + 1] = (p & 0x3F000) << 12 | (p & 0x3F) << 16 | (q & 0x3F000) >> 4 | (q & 0x3F);
  }
}

void DesUseKey(const uint32_t* cooked) { std::memcpy(DesKeySchedule, cooked, sizeof DesKeySchedule); }

void DesBlockToWords(const uint8_t* block, uint32_t* words) {
  for (int w = 0; w < 2; ++w) {
    const uint8_t* b = block + 4 * w;
    words[w] =
        static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 | static_cast<uint32_t>(b[2]) << 8 | b[3];
  }
}

void DesWordsToBlock(const uint32_t* words, uint8_t* block) {
  for (int w = 0; w < 2; ++w) {
    for (int k = 0; k < 4; ++k) block[4 * w + k] = static_cast<uint8_t>(words[w] >> (24 - 8 * k));
  }
}

void DesRounds(uint32_t* words, const uint32_t* schedule) {
  uint32_t left = words[0];
  uint32_t right = words[1];
  // The initial permutation, leaving both halves rotated left by one.
  SwapBits(left, right, 4, 0x0F0F0F0F);
  SwapBits(left, right, 16, 0x0000FFFF);
  SwapBits(right, left, 2, 0x33333333);
  SwapBits(right, left, 8, 0x00FF00FF);
  right = RotateLeft(right, 1);
  uint32_t work = (left ^ right) & 0xAAAAAAAA;
  left ^= work;
  right ^= work;
  left = RotateLeft(left, 1);

  for (int round = 0; round < 8; ++round) {
    left ^= RoundFunction(right, schedule + 4 * round);
    right ^= RoundFunction(left, schedule + 4 * round + 2);
  }

  // The final permutation, the halves exchanged.
  right = RotateLeft(right, 31);
  work = (left ^ right) & 0xAAAAAAAA;
  left ^= work;
  right ^= work;
  left = RotateLeft(left, 31);
  SwapBits(left, right, 8, 0x00FF00FF);
  SwapBits(left, right, 2, 0x33333333);
  SwapBits(right, left, 16, 0x0000FFFF);
  SwapBits(right, left, 4, 0x0F0F0F0F);
  words[0] = right;
  words[1] = left;
}

void DesCryptBlock(const uint8_t* input, uint8_t* output) {
  uint32_t words[2];
  DesBlockToWords(input, words);
  DesRounds(words, DesKeySchedule);
  DesWordsToBlock(words, output);
  words[0] = words[1] = 0;
}
