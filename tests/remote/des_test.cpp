// The VNC password's DES against the published vectors and an independent
// DES (Python's pycryptodome), through the mirrored key bits.
#include "remote/des.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "support/peer_process.h"

namespace {

// Gives lower-case digits, as Python's hex() prints and the expected ciphers are written, so
// results compare as plain strings.
std::string HexOf(const uint8_t* b, size_t n) {
  std::string s;
  char buf[3];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", b[i]);
    s += buf;
  }
  return s;
}

// Expects 16 hex digits, in either case; two digits make one byte.
void FromHex(const std::string& h, uint8_t* b) {
  for (size_t i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(std::stoul(h.substr(2 * i, 2), nullptr, 16));
}

// Reverses the bit order of one byte: 0xC4 (11000100) becomes 0x23 (00100011). Applying it twice
// gives the byte back, so it converts between standard and mirrored keys in both directions.
uint8_t Mirror(uint8_t v) {
  uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (v & (1 << i)) r |= static_cast<uint8_t>(0x80 >> i);
  return r;
}

// DesSetKey must come first, because DesCryptBlock takes neither key nor direction. The block is
// both input and output.
std::string Encipher(const std::string& key_hex, const std::string& block_hex) {
  uint8_t key[8], block[8];
  FromHex(key_hex, key);
  FromHex(block_hex, block);
  DesSetKey(key, kDesEncipher);
  DesCryptBlock(block, block);
  return HexOf(block, 8);
}

// The standard DES of the block under the key, from pycryptodome.
std::string IndependentDes(const std::string& key_hex, const std::string& block_hex) {
  std::string out =
      qar_test::RunProcess("/usr/bin/python3 -c \"from Cryptodome.Cipher import DES; print(DES.new(bytes.fromhex('" +
                           key_hex + "'), DES.MODE_ECB).encrypt(bytes.fromhex('" + block_hex + "')).hex())\"");
  while (!out.empty() && out.back() == '\n') out.pop_back();
  // print() ends its line with a newline, which has to go before the text can equal HexOf's
  // result.
  return out;
}

// Turns a key written for DesSetKey into the standard key that pycryptodome expects.
std::string MirroredHex(const std::string& key_hex) {
  uint8_t key[8];
  FromHex(key_hex, key);
  for (uint8_t& b : key) b = Mirror(b);
  return HexOf(key, 8);
}

TEST(Des, TheStandardVectorsHoldThroughMirroredKeys) {
  struct Case {
    const char* key;  // as the mirrored schedule takes it
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {"80C4A2E691D5B3F7", "4E6F772069732074", "3fa40e8a984d4815"},  // standard key 0123456789ABCDEF
      {"C82CEA9ED93DFB8F", "0123456789ABCDEF", "85e813540f0ab405"},  // standard key 133457799BBCDFF1
  };
  // Both implementations are held against the written cipher, so a mistake in the mirroring shows
  // up even if the two happened to agree with each other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Encipher(c.key, c.plain), c.cipher);
    EXPECT_EQ(IndependentDes(MirroredHex(c.key), c.plain), c.cipher);
  }
}

TEST(Des, AgreesWithAnIndependentDesOnMoreKeysAndBlocks) {
  const char* keys[] = {"0101010101010101", "8080808080808080", "17526B06234E5807", "FFFFFFFFFFFFFFFF",
                        "3B3898371520F75E"};
  const char* blocks[] = {"0000000000000000", "7365637265740000", "FFFFFFFFFFFFFFFF", "0123456789ABCDEF"};
  for (const char* k : keys) {
    for (const char* b : blocks) {
      SCOPED_TRACE(std::string(k) + " " + b);
      EXPECT_EQ(Encipher(k, b), IndependentDes(MirroredHex(k), b));
    }
  }
  // All 0x01 bytes are the standard's all-0x80 key, and the other way round.
  EXPECT_EQ(Encipher("0101010101010101", "0000000000000000"), IndependentDes("8080808080808080", "0000000000000000"));
  EXPECT_EQ(Encipher("8080808080808080", "0000000000000000"), IndependentDes("0101010101010101", "0000000000000000"));
}

TEST(Des, DecipheringGivesTheBlockBackInPlace) {
  const uint8_t key[8] = {0x17, 0x52, 0x6B, 0x06, 0x23, 0x4E, 0x58, 0x07};
  for (const char* text : {"secret", "12345678", ""}) {
    SCOPED_TRACE(text);
    uint8_t block[8] = {};
    for (size_t i = 0; text[i] && i < 8; ++i) block[i] = static_cast<uint8_t>(text[i]);
    uint8_t original[8];
    std::copy(block, block + 8, original);
    DesSetKey(key, kDesEncipher);
    DesCryptBlock(block, block);
    // Without this check a cipher that left the block untouched would pass the round trip.
    EXPECT_NE(HexOf(block, 8), HexOf(original, 8));
    // The direction belongs to the key schedule, so the same key is set again before deciphering.
    DesSetKey(key, kDesDecipher);
    DesCryptBlock(block, block);
    EXPECT_EQ(HexOf(block, 8), HexOf(original, 8));
  }
}

}  // namespace
