/*
 * Exercises how a channel number from 0 to 255 becomes a label, a module number and one bit in a
 * set of 32-bit words. The expectations rest on number bands: the analog fill ends at 203,
 * labelled channels end at 243, and 244 or more can be stored in a set yet stay out of the counts.
 * A selection pairs a set with a flag byte, and the tests contrast calls that read the raw bit
 * with calls that let the flag decide about channels from 204 up. The logic input names come from
 * the shared setup block, which is filled before the names are read.
 */
#include "core/channel_set.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/setup_block.h"

namespace {

// The empty braces zero the selection, so the set holds just the listed channels.
ChannelSelection Selection(std::initializer_list<int> channels, uint8_t function_on = 0) {
  ChannelSelection s{};
  for (int c : channels) ChannelSetAdd(s.Set, static_cast<uint8_t>(c));
  s.FunctionChannelsOn = function_on;
  return s;
}

TEST(ChannelLabels, ShortLabelsOfEveryKind) {
  // The cases sit on the band edges. Up to 199 a letter covers 20 channels, so 199 = 9 * 20 + 19
  // gives J20; from 204 a letter covers four, so 243 - 204 = 9 * 4 + 3 gives FJ4.
  struct Case {
    int channel;
    const char* label;
  } cases[] = {{0, "A1"},   {19, "A20"},  {20, "B1"},   {199, "J20"}, {200, "K1"},
               {203, "K4"}, {204, "FA1"}, {207, "FA4"}, {208, "FB1"}, {243, "FJ4"}};
  for (const auto& c : cases) {
    char buf[kChannelLabelSize];
    EXPECT_EQ(FormatChannelId(buf, static_cast<uint8_t>(c.channel)), static_cast<int>(std::string(c.label).size()));
    EXPECT_STREQ(buf, c.label) << c.channel;
    EXPECT_STREQ(ChannelLabels[c.channel], c.label) << c.channel;
    GetChannelLabel(buf, static_cast<uint8_t>(c.channel));
    EXPECT_STREQ(buf, c.label);
  }
  // Every table entry is what FormatChannelId writes.
  for (int c = 0; c < kLabelledChannelCount; ++c) {
    char buf[kChannelLabelSize];
    FormatChannelId(buf, static_cast<uint8_t>(c));
    EXPECT_STREQ(ChannelLabels[c], buf) << c;
  }
  // Beyond the table the rule goes on, within the five bytes.
  char buf[kChannelLabelSize];
  // 255 - 204 = 51 = 12 * 4 + 3: the thirteenth letter, fourth channel. The return value is the
  // length without the NUL.
  EXPECT_EQ(FormatChannelId(buf, 255), 3);
  EXPECT_STREQ(buf, "FM4");
  EXPECT_STREQ(LogicChannelLabels[0], "DI1");
  EXPECT_STREQ(LogicChannelLabels[11], "DI12");
}

// The logic inputs' names as the setup holds them: an empty name is an
// empty text (no blank), a full 20-character name has no end mark of its own.
TEST(ChannelLabels, NamesOfTheLogicInputs) {
  std::memset(::Setup.LogicChannelNames, 0, sizeof ::Setup.LogicChannelNames);
  // Six bytes take the NUL along; the 20 bytes copied next leave it out.
  std::memcpy(::Setup.LogicChannelNames[0], "Porte", 6);
  std::memcpy(::Setup.LogicChannelNames[11], "ABCDEFGHIJKLMNOPQRST", 20);
  char name[21];
  // Filled with 'x' so that a missing end mark in the copy would show.
  std::memset(name, 'x', sizeof name);
  const struct {
    uint8_t input;
    const char* name;
  } cases[] = {{0, "Porte"}, {11, "ABCDEFGHIJKLMNOPQRST"}, {5, ""}, {200, ""}};
  for (const auto& c : cases) {
    CopyChannelLabel(c.input, name);
    EXPECT_STREQ(name, c.name) << int(c.input);
  }
}

TEST(ChannelLabels, ModuleOfAChannel) {
  EXPECT_EQ(GetChannelModule(0), 0);
  EXPECT_EQ(GetChannelModule(39), 1);
  EXPECT_EQ(GetChannelModule(199), 9);
  EXPECT_EQ(GetChannelModule(200), 10);
  EXPECT_EQ(GetChannelModule(203), 10);
  // 204 and 255 share module 12: the groups of four in the labels play no part here.
  EXPECT_EQ(GetChannelModule(204), 12);
  EXPECT_EQ(GetChannelModule(255), 12);
}

TEST(ChannelSets, TestsAndCountsHonourTheFunctionChannelFlag) {
  // The flag is 0, so channel 210 has its bit set but does not count as selected.
  const ChannelSelection off = Selection({0, 5, 204, 210});
  EXPECT_EQ(ChannelSetTest(off, 210), 1);
  EXPECT_EQ(ChannelSetHas(off, 210), 0);
  EXPECT_EQ(ChannelSetHas(off, 5), 1);
  EXPECT_EQ(ChannelSetHas(off, 6), 0);
  EXPECT_EQ(ChannelSetCount(Selection({0, 5, 204})), 2);
  EXPECT_EQ(ChannelSetCountAll(Selection({0, 5, 204})), 3);
  EXPECT_EQ(ChannelSetCountWithExtra(off), 2u);
  const ChannelSelection on = Selection({0, 5, 204, 210, 243, 244, 250}, 1);
  EXPECT_EQ(ChannelSetHas(on, 210), 1);
  EXPECT_EQ(ChannelSetCountWithExtra(on), 5u) << "244 and up never count";
  EXPECT_EQ(ChannelSetCountAll(on), 5);

  ChannelSelection all{};
  ChannelSetFillAnalog(all.Set);
  ChannelSetAdd(all.Set, 230);
  EXPECT_EQ(ChannelSetCount(all), 204);
  // ChannelSetCountAll ignores the flag: 204 analog channels plus channel 230.
  EXPECT_EQ(ChannelSetCountAll(all), 205);
}

TEST(ChannelSets, Operations) {
  ChannelSet s{};
  // Channel c is bit c % 32 of word c / 32: 31 is the top bit of word 0, 32 the lowest of word 1,
  // 255 the top of word 7.
  ChannelSetAdd(s, 31);
  ChannelSetAdd(s, 32);
  ChannelSetAdd(s, 255);
  EXPECT_EQ(s.Words[0], 0x80000000u);
  EXPECT_EQ(s.Words[1], 1u);
  EXPECT_EQ(s.Words[7], 0x80000000u);
  ChannelSetRemove(s, 32);
  EXPECT_EQ(s.Words[1], 0u);

  ChannelSet a{}, b{};
  for (int c : {1, 2, 3, 100}) ChannelSetAdd(a, static_cast<uint8_t>(c));
  for (int c : {2, 3, 4, 100}) ChannelSetAdd(b, static_cast<uint8_t>(c));
  EXPECT_EQ(ChannelSetDiffers(a, b), 1);
  // The result replaces the first set; the second is only the mask.
  ChannelSetAnd(a, b);
  ChannelSet expected{};
  for (int c : {2, 3, 100}) ChannelSetAdd(expected, static_cast<uint8_t>(c));
  EXPECT_EQ(ChannelSetDiffers(a, expected), 0);
  ChannelSetClear(a);
  EXPECT_EQ(ChannelSetDiffers(a, ChannelSet{}), 0);

  ChannelSet filled{};
  ChannelSetAdd(filled, 220);
  ChannelSetFillAnalog(filled);
  EXPECT_EQ(ChannelSetTest(filled, 203), 1);
  EXPECT_EQ(ChannelSetTest(filled, 204), 0);
  EXPECT_EQ(ChannelSetTest(filled, 220), 0) << "cleared first";
}

TEST(ChannelSets, RemoveExtraUnlessTheFlagIsExactlyOne) {
  // Flags 2 and 7 act like 0. Channel 244 goes too although it never counts, while 245 stays.
  for (uint8_t flag : {0, 2, 7}) {
    ChannelSelection s = Selection({203, 204, 240, 244, 245}, flag);
    ChannelSetRemoveExtra(s);
    EXPECT_EQ(ChannelSetTest(s, 203), 1) << int(flag);
    EXPECT_EQ(ChannelSetTest(s, 204), 0) << int(flag);
    EXPECT_EQ(ChannelSetTest(s, 240), 0) << int(flag);
    EXPECT_EQ(ChannelSetTest(s, 244), 0) << int(flag);
    EXPECT_EQ(ChannelSetTest(s, 245), 1) << int(flag);
  }
  ChannelSelection kept = Selection({204, 244}, 1);
  ChannelSetRemoveExtra(kept);
  EXPECT_EQ(ChannelSetTest(kept, 204), 1);
  EXPECT_EQ(ChannelSetTest(kept, 244), 1);
}

}  // namespace
