// The header builder checked field by field against the format tables. Fields are
// read from the bytes at their offsets (record_test_support.h), never through the
// writer's structures.
#include "recording/record_header.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "record_test_support.h"
#include "support/clock_at.h"

namespace {

using namespace rectest;

constexpr size_t kEntry = 72;

class RecordHeaderTest : public RecordTestBase {
 protected:
  Bytes Build(bool with_trigger, bool from_setup, RecordHeaderResult* result = nullptr) {
    Bytes buf(kRecordHeaderBufferSize, 0xEE);
    const RecordHeaderResult r = BuildRecordHeaderFrom(src, buf.data(), with_trigger, from_setup);
    if (result) *result = r;
    buf.resize(r.length);
    return buf;
  }
};

uint16_t Sum16(const uint8_t* p, size_t n) {
  uint32_t s = 0;
  for (size_t i = 0; i < n; ++i) s += p[i];
  return static_cast<uint16_t>(s & 0xFFFF);
}

TEST_F(RecordHeaderTest, BinaryHeaderFieldByField) {
  src.zoom_start = 0.25e9;  // the shown window starts at scan 100 of 400
  RecordHeaderResult r;
  const Bytes b = Build(true, false, &r);

  // Recorded: 0, 5, 203, the sources 7 and 9 of function channel 204 (not valid in
  // the setup, still recorded), 204 and 210; channel 100 is not valid.
  const unsigned expected_channels[] = {0, 5, 7, 9, 203, 204, 210};
  const uint32_t entries = 7, logic_names = 16;
  const uint32_t data_offset = 96 + entries * 72 + logic_names * 20 + 34008;
  ASSERT_EQ(b.size(), data_offset);

  EXPECT_EQ(U16(b, 0), 0x0810);
  EXPECT_EQ(U8(b, 2), 3);
  EXPECT_EQ(U8(b, 3), 3);
  EXPECT_EQ(Str(b, 4, 13), std::string("QAR810_01234\0", 13));
  EXPECT_EQ(U8(b, 19), 0);
  EXPECT_EQ(F32(b, 20), 1000.0f);
  for (unsigned ch = 0; ch < 256; ++ch) {
    const bool want =
        std::find(std::begin(expected_channels), std::end(expected_channels), ch) != std::end(expected_channels);
    EXPECT_EQ(BitSet(b, 24, ch), want) << ch;
  }
  EXPECT_EQ(U8(b, 56), 1);   // function channels flag
  EXPECT_EQ(U8(b, 57), 1);   // logic word present
  EXPECT_EQ(U8(b, 58), 16);  // all 16 logic inputs of the setup
  EXPECT_EQ(U32(b, 60), 0u);
  EXPECT_EQ(U32(b, 64), data_offset);
  const uint8_t start[6] = {1, 2, 3, 4, 5, 24};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(U8(b, 68 + i), start[i]) << i;
  EXPECT_EQ(U16(b, 74), 678);
  EXPECT_EQ(U16(b, 76), 0);
  EXPECT_EQ(U16(b, 82), Sum16(reinterpret_cast<const uint8_t*>(setup), 34008));
  EXPECT_EQ(U32(b, 84), 0u);
  // Trigger: 1000 words / (2 x 6) = 83.3 units, minus the window start 400 x 0.25 / 2 = 50.
  EXPECT_EQ(I64(b, 88), 33);

  // Words per scan: the five channels below 204 and the logic word.
  EXPECT_EQ(r.words_per_scan, 6);
  EXPECT_EQ(r.logic_count, 16);

  // Input entries in channel order.
  const size_t e0 = 96;
  const unsigned inputs[] = {0, 5, 7, 9, 203};
  for (int i = 0; i < 5; ++i) {
    const unsigned ch = inputs[i];
    const size_t e = e0 + i * kEntry;
    EXPECT_EQ(F32(b, e + 0), 0.5f + ch) << ch;
    EXPECT_EQ(F32(b, e + 4), -1.0f * ch) << ch;
    EXPECT_EQ(F32(b, e + 8), 10.0f + ch) << ch;
    EXPECT_EQ(F32(b, e + 12), 0.25f * ch) << ch;
    EXPECT_EQ(F32(b, e + 16), 1.0f + ch) << ch;
    EXPECT_EQ(F32(b, e + 20), 2.0f + ch) << ch;
    EXPECT_EQ(F32(b, e + 24), 3.0f + ch) << ch;
    EXPECT_EQ(F32(b, e + 28), 4.0f + ch) << ch;
    EXPECT_EQ(Str(b, e + 32, 26), std::string(setup->ChannelNames[ch], 26)) << ch;
    EXPECT_EQ(U16(b, e + 64), 0x1200 + ch) << ch;
    EXPECT_EQ(U8(b, e + 66), 2) << ch;
    EXPECT_EQ(static_cast<int8_t>(U8(b, e + 68)), -50) << ch;
  }
  // Units: the type unit blank-padded without NUL, or the user unit.
  EXPECT_EQ(Str(b, e0 + 0 * kEntry + 58, 6), "V     ");
  EXPECT_EQ(Str(b, e0 + 1 * kEntry + 58, 6),
            "\xB0"
            "F    ");
  EXPECT_EQ(Str(b, e0 + 2 * kEntry + 58, 6), "ohm   ");  // resistance
  EXPECT_EQ(Str(b, e0 + 4 * kEntry + 58, 6), "kg/cm2");
  EXPECT_EQ(U8(b, e0 + 4 * kEntry + 67), 2);  // transfer function code

  // Function channels after the inputs.
  const size_t f204 = e0 + 5 * kEntry, f210 = e0 + 6 * kEntry;
  for (size_t f : {f204, f210}) {
    EXPECT_EQ(Str(b, f + 0, 8), std::string(8, '\0'));
    EXPECT_EQ(Str(b, f + 58, 6), std::string("bar\0\0\0", 6));
    EXPECT_EQ(Str(b, f + 64, 3), std::string(3, '\0'));
  }
  EXPECT_EQ(F32(b, f204 + 8), 214.0f);  // span of 204
  EXPECT_EQ(Str(b, f204 + 32, 26), std::string(setup->ChannelNames[204], 26));
  EXPECT_EQ(U8(b, f204 + 67), 0);  // X op Y
  EXPECT_EQ(U8(b, f204 + 69), 3);  // divide
  EXPECT_EQ(U8(b, f204 + 70), 7);
  EXPECT_EQ(U8(b, f204 + 71), 9);
  EXPECT_EQ(U8(b, f210 + 67), 1);  // own value
  EXPECT_EQ(U8(b, f210 + 69), 2);  // its own-value parameter
  EXPECT_EQ(U8(b, f210 + 70), 11);
  EXPECT_EQ(U8(b, f210 + 71), 12);

  // Sixteen logic names of 20 bytes, then the setup image up to the data offset.
  const size_t names = e0 + entries * kEntry;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Str(b, names + 20 * i, 20), std::string(setup->LogicChannelNames[i], 20)) << i;
  EXPECT_EQ(std::memcmp(b.data() + names + 320, setup, 34008), 0);
}

TEST_F(RecordHeaderTest, TriggerIsExactBeyondSinglePrecision) {
  // 2^30 + 1 units: a single-precision quotient would lose the last unit.
  src.words_per_scan = 5;
  block.BlockTriggerPosition = 10LL * ((1LL << 30) + 1);
  EXPECT_EQ(I64(Build(true, false), 88), (1LL << 30) + 1);
  // Without the trigger flag the field is 0 (a real-time recording patches it at the end).
  EXPECT_EQ(I64(Build(false, false), 88), 0);
  // A window of zero span does not divide by zero.
  src.record_span = 0;
  EXPECT_EQ(I64(Build(true, false), 88), (1LL << 30) + 1);
}

TEST_F(RecordHeaderTest, LogicCountsAndFlags) {
  struct Case {
    const char* what;
    uint8_t setup_logic_on, setup_count, block_logic_on;
    uint8_t byte57, names;
  };
  const Case cases[] = {
      {"16 inputs fit", 1, 16, 1, 1, 16},
      {"one input", 1, 1, 1, 1, 1},
      {"setup logic off", 0, 16, 1, 0, 0},
      {"block without logic word", 1, 16, 0, 0, 0},
      {"a count above 16 makes no more than 16 names", 1, 40, 1, 1, 16},
  };
  for (const auto& c : cases) {
    setup->ValidChannels.LogicChannelsOn = c.setup_logic_on;
    setup->ValidChannels.LogicChannelCount = c.setup_count;
    block.BlockChannels.LogicChannelsOn = c.block_logic_on;
    RecordHeaderResult r;
    const Bytes b = Build(false, false, &r);
    EXPECT_EQ(U8(b, 57), c.byte57) << c.what;
    if (c.byte57) {
      EXPECT_EQ(U8(b, 58), c.names) << c.what;
    }
    EXPECT_EQ(U32(b, 64), 96u + 7 * 72 + c.names * 20u + 34008) << c.what;
    EXPECT_EQ(r.words_per_scan, 5 + c.byte57) << c.what;
  }
}

TEST_F(RecordHeaderTest, NoChannelBelow204AndNoLogicWord) {
  ChannelSet only_function{};
  SetBit(only_function, 210);
  block.BlockChannels.Set = only_function;
  block.BlockChannels.LogicChannelsOn = 0;
  RecordHeaderResult r;
  const Bytes b = Build(false, false, &r);
  EXPECT_EQ(r.words_per_scan, 0);  // a reader takes it as 1 and refuses it
  EXPECT_EQ(U32(b, 64), 96u + 72 + 34008);
}

TEST_F(RecordHeaderTest, FunctionChannelsDroppedWhenTheSetupHasThemOff) {
  setup->ValidChannels.FunctionChannelsOn = 0;
  block.BlockChannels.FunctionChannelsOn = 0;
  const Bytes b = Build(false, false);
  for (unsigned ch = 204; ch < 256; ++ch) EXPECT_FALSE(BitSet(b, 24, ch)) << ch;
  // And the sources of 204 are not added either.
  EXPECT_FALSE(BitSet(b, 24, 7));
  EXPECT_EQ(U32(b, 64), 96u + 3 * 72 + 16 * 20 + 34008);
}

TEST_F(RecordHeaderTest, NetworkAnalysisRecord) {
  src.network_mode = true;
  network->QuantityCount = 4;
  network->Quantities[0].ParamWord = 7 | (12u << 10);  // channel 12
  network->Quantities[1].ParamWord = 3;                // a quantity
  network->Quantities[2].ParamWord = 7 | (3u << 10);   // channel 3
  network->Quantities[3].ParamWord = 8;                // the logic inputs
  network->NetworkType = 2;
  ChannelSet q{};
  for (unsigned i : {0u, 1u, 2u}) SetBit(q, i);
  block.BlockChannels.Set = q;
  setup->ValidChannels.LogicChannelCount = 12;
  const Bytes b = Build(false, false);
  EXPECT_EQ(U8(b, 19), 'E');
  EXPECT_EQ(U8(b, 96 + 1), 2);  // the analysis block follows the fixed header
  EXPECT_EQ(U8(b, 96 + 3), 4);
  // One entry per kind-7 quantity, for its channel, in quantity order.
  const size_t e = 96 + 2244;
  EXPECT_EQ(F32(b, e + 0), 0.5f + 12);
  EXPECT_EQ(F32(b, e + kEntry + 0), 0.5f + 3);
  // The last quantity is the logic inputs: logic word and names.
  EXPECT_EQ(U8(b, 57), 1);
  EXPECT_EQ(U8(b, 58), 12);
  EXPECT_EQ(U32(b, 64), 96u + 2244 + 2 * 72 + 12 * 20 + 34008);
  // A quantity count of 0 makes no logic word and reads nothing before the list.
  network->QuantityCount = 0;
  const Bytes none = Build(false, false);
  EXPECT_EQ(U8(none, 57), 0);
  EXPECT_EQ(U32(none, 64), 96u + 2244 + 34008);
}

TEST_F(RecordHeaderTest, RingRecordOfTheSetupChannels) {
  ChannelSet ring{};
  for (unsigned ch : {1u, 2u}) SetBit(ring, ch);
  setup->RingChannels.Set = ring;
  setup->RingChannels.LogicChannelsOn = 1;
  src.setup_sample_period = 5000.0f;
  src.now = qar_test::ClockAt(2025, 5, 6, 7, 8, 9);
  src.text_format = true;  // the ring record is always binary
  const Bytes b = Build(true, true);
  EXPECT_EQ(U16(b, 0), 0x0810);
  EXPECT_TRUE(BitSet(b, 24, 1));
  EXPECT_TRUE(BitSet(b, 24, 2));
  EXPECT_FALSE(BitSet(b, 24, 0));
  EXPECT_EQ(U8(b, 57), 0);  // no logic word in ring frames
  EXPECT_EQ(F32(b, 20), 5000.0f);
  const uint8_t now[6] = {9, 8, 7, 6, 5, 25};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(U8(b, 68 + i), now[i]) << i;
  EXPECT_EQ(U16(b, 74), 65535);
  EXPECT_EQ(U32(b, 64), 96u + 2 * 72 + 34008);
}

TEST_F(RecordHeaderTest, SetupChecksumWrapsModulo65536) {
  std::vector<uint8_t> image(34008, 0);
  EXPECT_EQ(SetupImageChecksum(image.data()), 0);
  std::fill(image.begin(), image.end(), 0xFF);
  EXPECT_EQ(SetupImageChecksum(image.data()), (34008u * 255u) % 65536u);
}

std::vector<std::string> Lines(const Bytes& b, size_t text_length) {
  std::vector<std::string> lines;
  std::string all(reinterpret_cast<const char*>(b.data()), text_length);
  size_t p = 0;
  while (p < all.size()) {
    const size_t e = all.find("\r\n", p);
    if (e == std::string::npos) break;
    lines.push_back(all.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}

TEST_F(RecordHeaderTest, TextRecordLines) {
  src.text_format = true;
  src.start_time_text = "03:02:01 04/06/2024";
  src.sampling_clock_text = " 1.5ms ";
  std::memset(setup->ChannelNames[5], ' ', 26);  // an empty name: an empty column title
  block.BlockTriggerPosition = 1200;             // 100 units of 2 scans

  struct Case {
    uint8_t language;
    const char* line1;
    const char* line2;
    const char* dating;
  };
  const Case cases[] = {
      {kLangFrench,
       "D\xE9"
       "clencheur\t03:02:01 04/06/2024",
       " 1,5ms ", "Datation"},
      {kLangEnglish, "Trigger\t03:02:01 04/06/2024", " 1.5ms ", "Dating"},
      {kLangGerman, "Trigger\t03:02:01 04/06/2024", " 1,5ms ", "Zeitstempel"},
  };
  for (const auto& c : cases) {
    SetCurrentLanguage(c.language);
    RecordHeaderResult r;
    Bytes b = Build(true, false, &r);
    const size_t text_length = r.length - 34008;
    const std::vector<std::string> lines = Lines(b, text_length);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], c.line1);
    EXPECT_EQ(lines[1], c.line2);
    std::string line3 = std::string(c.dating) + "\t" + "Channel 0\t\tChannel 7\tChannel 9\tChannel 203\t" +
                        "Channel 204\tChannel 210\t";
    for (int i = 0; i < 16; ++i) line3 += std::string(setup->LogicChannelNames[i]) + "\t";
    EXPECT_EQ(lines[2], line3);
    // The setup image follows the lines, nothing else.
    EXPECT_EQ(std::memcmp(b.data() + text_length, setup, 34008), 0);
    // The time column starts at minus twice the trigger field.
    EXPECT_EQ(r.trigger, 100);
    EXPECT_EQ(r.time_counter, -200);
  }
}

TEST_F(RecordHeaderTest, TextRecordDataLinePieces) {
  struct Case {
    uint8_t language;
    int64_t counter;
    float period_us;
    const char* text;
  };
  const Case cases[] = {
      {kLangFrench, -4, 500.0f, "-0,002000\t"}, {kLangEnglish, -4, 500.0f, "-0.002000\t"},
      {kLangFrench, 0, 500.0f, "0,000000\t"},   {kLangItalian, 3, 1000000.0f, "3,000000\t"},
      {kLangEnglish, 1, 0.0f, "0.000000\t"},  // external clock: no time base
  };
  for (const auto& c : cases) {
    char line[64] = "";
    AppendTextRecordTime(line, c.counter, c.period_us, c.language);
    EXPECT_STREQ(line, c.text) << c.counter;
  }
  char line[64] = "x\t";
  AppendTextRecordLogic(line, 0x0005, 4);
  EXPECT_STREQ(line, "x\t1\t0\t1\t0\t");
}

TEST_F(RecordHeaderTest, FixedHeaderRoundTrip) {
  RecordHeader h;
  FillRecordFixedHeader(&h, block, -7, "QAR710_00042", false);
  BlockDescriptor back{};
  ASSERT_TRUE(ReadRecordHeader(h, &back));
  EXPECT_EQ(back.BlockSamplePeriod, 1000.0f);
  EXPECT_EQ(back.BlockTriggerPosition, -7);  // sign-extended into the 64 bits
  EXPECT_EQ(std::memcmp(&back.BlockChannels, &block.BlockChannels, sizeof block.BlockChannels), 0);
  EXPECT_EQ(back.BlockStartMilliseconds, 678);
  h.Magic = 0x0811;
  EXPECT_FALSE(ReadRecordHeader(h, &back));

  char name[13];
  FormatRecordInstrumentName(name, true, 42);
  EXPECT_STREQ(name, "QAR710_00042");
  FormatRecordInstrumentName(name, false, 1234567);
  EXPECT_STREQ(name, "QAR810_34567");
}

TEST_F(RecordHeaderTest, LiveBuildLeavesTheRecordState) {
  const BlockDescriptor saved_block = CurrentBlock;
  const uint32_t saved_model = ModelFlag;
  const uint16_t saved_serial = AppConfig.SerialNumber;
  CurrentBlock = block;
  WordsPerScan = 6;
  ModelFlag = 1;
  AppConfig.SerialNumber = 42;
  Bytes buf(kRecordHeaderBufferSize);
  const uint32_t length = BuildRecordHeader(buf.data(), 1, 0);
  EXPECT_EQ(length, 96u + 7 * 72 + 16 * 20 + 34008);
  EXPECT_EQ(Str(buf, 4, 13), std::string("QAR710_00042\0", 13));  // the model as the unit reports itself
  EXPECT_EQ(RecordWordsPerScan, 6);
  EXPECT_EQ(RecordLogicOn, 1);
  EXPECT_EQ(RecordLogicCount, 16);
  EXPECT_TRUE(BitSet(
      Bytes(reinterpret_cast<const uint8_t*>(&RecordChannels), reinterpret_cast<const uint8_t*>(&RecordChannels) + 36),
      0, 7));
  // A text record leaves the first time-column counter.
  TextRecordFormat = 1;
  block.BlockTriggerPosition = 1200;
  CurrentBlock = block;
  BuildRecordHeader(buf.data(), 1, 0);
  EXPECT_EQ(TextTimeCounter, -200);
  CurrentBlock = saved_block;
  ModelFlag = saved_model;
  AppConfig.SerialNumber = saved_serial;
  WordsPerScan = 1;
}

}  // namespace
