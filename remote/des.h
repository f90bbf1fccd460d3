// One-block DES (FIPS 46) as the VNC server keeps its password: the key's bits
// are taken with the order of each byte mirrored, as that server does.
#pragma once
#include <cstdint>

constexpr int kDesEncipher = 0;
constexpr int kDesDecipher = 1;
constexpr int kDesBlockSize = 8;

// The 16 round subkeys in the form the rounds use (two words a round). One
// schedule for the program: the last key set stays in force.
extern uint32_t DesKeySchedule[32];

// Computes the 16 subkeys of the 8-byte key for mode (kDesEncipher or
// kDesDecipher) and loads them.
void DesSetKey(const uint8_t* key, int mode);
// Transforms 8 bytes with the current schedule; input and output may be the
// same buffer.
void DesCryptBlock(const uint8_t* input, uint8_t* output);

// The steps, for tests.
void DesCookKey(const uint32_t* raw, uint32_t* cooked);
void DesUseKey(const uint32_t* cooked);
void DesBlockToWords(const uint8_t* block, uint32_t* words);
void DesWordsToBlock(const uint32_t* words, uint8_t* block);
void DesRounds(uint32_t* words, const uint32_t* schedule);
