// Shared pieces of the record file tests: little-endian field reads straight from
// the bytes (the tests' own reading of the format tables, sharing nothing with
// the writer), and a setup and block with a known content.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "recording/record_header.h"

namespace rectest {

using Bytes = std::vector<uint8_t>;

inline uint8_t U8(const Bytes& b, size_t off) { return b.at(off); }
inline uint16_t U16(const Bytes& b, size_t off) { return static_cast<uint16_t>(b.at(off) | b.at(off + 1) << 8); }
inline uint32_t U32(const Bytes& b, size_t off) {
  return static_cast<uint32_t>(b.at(off)) | static_cast<uint32_t>(b.at(off + 1)) << 8 |
         static_cast<uint32_t>(b.at(off + 2)) << 16 | static_cast<uint32_t>(b.at(off + 3)) << 24;
}
inline uint64_t U64(const Bytes& b, size_t off) {
  return static_cast<uint64_t>(U32(b, off)) | static_cast<uint64_t>(U32(b, off + 4)) << 32;
}
inline int64_t I64(const Bytes& b, size_t off) { return static_cast<int64_t>(U64(b, off)); }
inline float F32(const Bytes& b, size_t off) {
  const uint32_t u = U32(b, off);
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
inline std::string Str(const Bytes& b, size_t off, size_t n) {
  return std::string(reinterpret_cast<const char*>(b.data() + off), n);
}
inline void PutU32(Bytes& b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.at(off + i) = static_cast<uint8_t>(v >> (8 * i));
}
inline void PutU16(Bytes& b, size_t off, uint16_t v) {
  b.at(off) = static_cast<uint8_t>(v);
  b.at(off + 1) = static_cast<uint8_t>(v >> 8);
}
inline bool BitSet(const Bytes& b, size_t set_off, unsigned ch) {
  return (U32(b, set_off + 4 * (ch / 32)) >> (ch % 32)) & 1u;
}

inline void SetBit(ChannelSet& s, unsigned ch) { s.Words[ch / 32] |= 1u << (ch % 32); }

inline void PutText(char* field, size_t n, const char* text) {
  std::memset(field, 0, n);
  std::memcpy(field, text, std::min(n, std::strlen(text)));
}

// A setup of known content: channels 0, 5, 203 and the function channels 204
// (X / Y of channels 7 and 9) and 210 (own value) valid, 16 logic inputs.
inline std::unique_ptr<SetupBlock> MakeSetup() {
  auto s = std::make_unique<SetupBlock>();
  std::memset(s.get(), 0, sizeof *s);
  for (unsigned ch : {0u, 5u, 203u, 204u, 210u}) SetBit(s->ValidChannels.Set, ch);
  s->ValidChannels.FunctionChannelsOn = 1;
  s->ValidChannels.LogicChannelsOn = 1;
  s->ValidChannels.LogicChannelCount = 16;
  for (unsigned ch = 0; ch < 244; ++ch) {
    s->ChannelDisplaySpan[ch] = 10.0f + ch;
    s->ChannelDisplayLevel[ch] = 0.25f * ch;
    s->ChannelCoeffA[ch] = 1.0f + ch;
    s->ChannelCoeffB[ch] = 2.0f + ch;
    s->ChannelCoeffC[ch] = 3.0f + ch;
    s->ChannelCoeffD[ch] = 4.0f + ch;
    s->ChannelScreenPosition[ch] = -50;
    s->ChannelScaleMode[ch] = 2;
    char name[40];
    std::snprintf(name, sizeof name, "  Channel %-3u             ", ch);  // blank-padded to 26
    std::memcpy(s->ChannelNames[ch], name, 26);
    s->ChannelNames[ch][26] = 0;
    PutText(s->ChannelUserUnits[ch], 7, "bar");
  }
  s->ChannelType[0] = 0;  // voltage: "V"
  s->ChannelType[5] = 3;  // thermocouple in Fahrenheit
  s->ChannelTempUnit[5] = 1;
  s->ChannelType[7] = 8;                           // resistance
  s->ChannelFunction[203] = 2;                     // scaled: the user unit
  PutText(s->ChannelUserUnits[203], 7, "kg/cm2");  // six characters: no NUL
  s->FunctionChannelOn[0] = 0;                     // 204 = X op Y
  s->FunctionSourceA[0] = 7;
  s->FunctionSourceB[0] = 9;
  s->FunctionOperator[0] = 3;
  s->FunctionChannelOn[6] = 1;  // 210 = own value
  s->FunctionUnitMode[6] = 2;
  s->FunctionSourceA[6] = 11;
  s->FunctionSourceB[6] = 12;
  for (int i = 0; i < 32; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Logic input nr %02d..", i + 1);  // 19 characters
    std::memcpy(s->LogicChannelNames[i], name, 19);
    s->LogicChannelNames[i][19] = 0;
  }
  s->SetupVersion = 50;
  return s;
}

// A block that recorded channels 0, 5, 100, 203, 204 and 210 with the logic word.
inline BlockDescriptor MakeBlock() {
  BlockDescriptor b{};
  for (unsigned ch : {0u, 5u, 100u, 203u, 204u, 210u}) SetBit(b.BlockChannels.Set, ch);
  b.BlockChannels.FunctionChannelsOn = 1;
  b.BlockChannels.LogicChannelsOn = 1;
  b.BlockChannels.LogicChannelCount = 4;
  for (unsigned ch = 0; ch < 244; ++ch) {
    b.BlockWordGains[ch] = 0.5f + ch;
    b.BlockWordOffsets[ch] = -1.0f * ch;
    b.BlockChannelWords[ch] = static_cast<uint16_t>(0x1200 + ch);
  }
  b.BlockSamplePeriod = 1000.0f;
  const uint8_t start[6] = {1, 2, 3, 4, 5, 24};
  std::memcpy(b.BlockStartTime, start, 6);
  b.BlockStartMilliseconds = 678;
  b.BlockTriggerPosition = 1000;
  return b;
}

// The builder reads the live setup: the known content replaces it for each test.
class RecordTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = std::make_unique<SetupBlock>(::Setup);
    ::Setup = *MakeSetup();
    block = MakeBlock();
    src.block = &block;
    src.network = network.get();
    std::strcpy(src.instrument_name, "QAR810_01234");
    src.words_per_scan = 6;
    src.scan_count = 400;
    RecordFileState = 0;
    TextRecordFormat = 0;
    SetCurrentLanguage(kLangFrench);  // the texts checked are the French ones
  }
  void TearDown() override {
    ::Setup = *saved;
    FileClose(&SaveFileHandle);
    TextRecordFormat = 0;
    SetCurrentLanguage(kLangFrench);
  }

  SetupBlock* const setup = &::Setup;
  std::unique_ptr<SetupBlock> saved;
  std::unique_ptr<NetworkAnalysisBlock> network = std::make_unique<NetworkAnalysisBlock>();
  BlockDescriptor block;
  RecordHeaderSource src;
};

}  // namespace rectest
