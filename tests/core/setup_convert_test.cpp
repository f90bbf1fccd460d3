// Conversion of the 6,900- and 74,600-byte setup layouts.
#include "core/setup_convert.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/channel_set.h"
#include "setup_fixture.h"

namespace {

// An old image being built, written little-endian at decimal offsets.
class OldImage {
 public:
  // The zero fill matters to the tests: a field that is not set reads as 0, and some expectations
  // rest on that, such as the shunt of channel 0.
  explicit OldImage(size_t size) : bytes_(size, 0) {}
  // The numeric writers end up here, and at() throws for an offset past the image, so a mistyped
  // offset fails the test instead of writing elsewhere.
  void U8(size_t o, uint8_t v) { bytes_.at(o) = v; }
  // Split by value, not copied from memory, so the image has the same bytes on a host of either
  // byte order.
  void U16(size_t o, uint16_t v) {
    U8(o, v & 0xFF);
    U8(o + 1, v >> 8);
  }
  void U32(size_t o, uint32_t v) {
    U16(o, v & 0xFFFF);
    U16(o + 2, v >> 16);
  }
  // Passes the bit pattern of the float through U32 unchanged; a cast to uint32_t would convert
  // the value and drop its fraction.
  void F32(size_t o, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    U32(o, u);
  }
  // Copies the terminator as well. The offset must leave room for the whole string and that extra
  // byte.
  void Text(size_t o, const char* s) { std::memcpy(&bytes_.at(o), s, std::strlen(s) + 1); }
  const uint8_t* data() const { return bytes_.data(); }

 private:
  std::vector<uint8_t> bytes_;
};

class SetupConvert : public qar_test::SetupFixture {};

// Old numbers below the limit stay as they are, and the ones from the limit on move up so that the
// first lands on 204. That is a shift of 168 for the 36-channel layout (40 becomes 208) and of 132
// for the 72-channel one (95 becomes 227). For 100 the sum 268 wraps in a byte to 12.
TEST(SetupConvertMaps, OldChannelNumbers) {
  EXPECT_EQ(MapOldChannel36(0), 0);
  EXPECT_EQ(MapOldChannel36(35), 35);
  EXPECT_EQ(MapOldChannel36(36), 204);
  EXPECT_EQ(MapOldChannel36(40), 208);
  EXPECT_EQ(MapOldChannel36(100), 12);  // modulo 256
  EXPECT_EQ(MapOldChannel72(71), 71);
  EXPECT_EQ(MapOldChannel72(72), 204);
  EXPECT_EQ(MapOldChannel72(95), 227);
}

// The flag picks how the 16 bits are split. As 5-6-5, 0xF800 is full red. As 5-5-5 the top bit
// drops out and red is 30 of 31, and 30 * 255 / 31 cut to a whole number is 246, or 0xF6. In the
// same way 0x07E0 leaves a red of 1, which gives 0x08.
TEST(SetupConvertMaps, OldColours) {
  struct Case {
    uint16_t old;
    uint32_t rgb565, rgb555;
  } const cases[] = {{0xFFFF, 0xFFFFFF, 0xFFFFFF},
                     {0xF800, 0xFF0000, 0xF60000},
                     {0x07E0, 0x00FF00, 0x08FF00},
                     {0x001F, 0x0000FF, 0x0000FF},
                     {0x0000, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertOldColour(c.old, false), c.rgb565) << std::hex << c.old;
    EXPECT_EQ(ConvertOldColour(c.old, true), c.rgb555) << std::hex << c.old;
  }
}

// The cases sit on both sides of the accepted range, 14 to 19. The converters return 1 for success
// and 0 for a refusal, the reverse of LoadSetupFile, where 0 means the file was taken.
TEST_F(SetupConvert, Layout6900VersionsAccepted) {
  struct Case {
    uint8_t version;
    uint32_t result;
  } const cases[] = {{13, 0}, {14, 1}, {18, 1}, {19, 1}, {20, 0}};
  for (const Case& c : cases) {
    ::Setup.GoNoGoMode = 7;
    OldImage old(kSetupImage6900Size);
    old.U8(0, c.version);
    // Source byte of GoNoGoMode. It differs from the 7 put into the setup beforehand, so the last
    // check can tell a conversion from a refusal.
    old.U8(2, 1);
    EXPECT_EQ(ConvertSetup6900(old.data()), c.result) << int(c.version);
    EXPECT_EQ(::Setup.GoNoGoMode, c.result ? 1 : 7) << "nothing is written for a refused version";
  }
}

// Both candidate fields are filled in the same image, so the version byte alone decides: version
// 14 takes the 16-bit value at 4956, version 19 the 32-bit one at 6792.
TEST_F(SetupConvert, Layout6900FilePreTriggerDependsOnTheVersion) {
  OldImage old(kSetupImage6900Size);
  old.U16(4956, 42);
  old.U32(6792, 77);
  old.U8(0, 14);
  ConvertSetup6900(old.data());
  EXPECT_EQ(::Setup.FilePreTrigger, 42u);
  old.U8(0, 19);
  ConvertSetup6900(old.data());
  EXPECT_EQ(::Setup.FilePreTrigger, 77u);
}

TEST_F(SetupConvert, Layout6900ChannelsShuntsFiltersAndIndexes) {
  OldImage old(kSetupImage6900Size);
  old.U8(0, 16);
  // Old channel 40 is beyond the first 36, so its name, span and screen position have to arrive at
  // index 208.
  old.Text(1764 + 27 * 40, "Old forty");
  old.F32(420 + 4 * 40, 25.0f);                  // span of old channel 40
  // Stored as the byte 0xCE; the expected -50 shows that the sign survives the conversion.
  old.U8(1428 + 40, static_cast<uint8_t>(-50));  // its screen position
  old.U16(1512 + 4 * 3, 0xF800);                 // colour of channel 3
  // This layout keeps a code per channel where the setup holds a shunt value: 7 gives 50, 2 gives
  // 0.1, and the 0 left in channel 0 gives 0.001.
  old.U8(132 + 2, 7);                            // shunt code 7
  old.U8(132 + 3, 2);                            // shunt code 2
  // The filter byte carries the on state and, for some values, a cutoff. 6 is stored as on state 4
  // with 0.1 in both float arrays, 9 sets the cutoff to 1.0, and a plain 1 leaves the cutoff
  // already in the setup alone.
  old.U8(348 + 4, 6);                            // filter byte 6
  old.U8(348 + 5, 9);                            // filter byte 9
  old.U8(348 + 6, 1);                            // filter on
  old.U16(6568 + 2 * 7, 250);                    // lead resistance
  // Index tables have grown at the front by ten entries, so 15 becomes 25 here and 9 becomes 19
  // for the memory sampling.
  old.U8(3994, 15);                              // screen speed index, 10 lower
  old.U8(3846, 9);                               // memory sampling index, 10 lower
  // 2 * 40 = 80 in the new field.
  old.U8(4006, 2);                               // logic trace height / 40
  old.U16(4958, 7);                              // x 10
  ::Setup.ChannelFilterCutoff[6] = 3.0f;
  ConvertSetup6900(old.data());
  EXPECT_STREQ(::Setup.ChannelNames[208], "Old forty");
  EXPECT_EQ(::Setup.ChannelDisplaySpan[208], 25.0f);
  EXPECT_EQ(::Setup.ChannelScreenPosition[208], -50);
  EXPECT_EQ(::Setup.ChannelColour[3], 0xFF0000u);
  EXPECT_EQ(::Setup.ChannelShunt[2], 50.0f);
  EXPECT_EQ(::Setup.ChannelShunt[3], 0.1f);
  EXPECT_EQ(::Setup.ChannelShunt[0], 0.001f);
  EXPECT_EQ(::Setup.ChannelFilterOn[4], 4);
  EXPECT_EQ(::Setup.ChannelFilterCutoff[4], 0.1f);
  EXPECT_EQ(::Setup.ChannelFloatA90[4], 0.1f);
  EXPECT_EQ(::Setup.ChannelFilterCutoff[5], 1.0f);
  EXPECT_EQ(::Setup.ChannelFilterOn[6], 1);
  EXPECT_EQ(::Setup.ChannelFilterCutoff[6], 3.0f);  // kept
  EXPECT_EQ(::Setup.ChannelLeadResistance[7], 250.0f);
  EXPECT_EQ(::Setup.ScreenSpeedIndex, 25u);
  EXPECT_EQ(::Setup.MemorySamplingIndex, 19);
  EXPECT_EQ(::Setup.LogicTraceHeight, 80);
  EXPECT_EQ(::Setup.SetupWord4E98, 70u);
  // After the check the filter byte 4 is on.
  ApplySetup();
  // The converter itself leaves 4 in the field, as checked above; ApplySetup is what turns it into
  // 1, so a conversion has to be followed by it.
  EXPECT_EQ(::Setup.ChannelFilterOn[4], 1);
}

TEST_F(SetupConvert, Layout6900ColourFormatFollowsTheLayoutLetter) {
  OldImage old(kSetupImage6900Size);
  old.U8(0, 17);
  // With this letter the colours are read as 5-5-5. The test before leaves the byte at zero and
  // gets 0xFF0000 for 0xF800, where 0xF60000 is expected here.
  old.U8(5498, 'H');
  old.U16(1512 + 4 * 3, 0x07E0);
  old.U16(4268, 0xF800);  // grid colour
  ConvertSetup6900(old.data());
  EXPECT_EQ(::Setup.ChannelColour[3], 0x08FF00u);
  EXPECT_EQ(::Setup.GridColour, 0xF60000u);
}

// Old channel sets are arrays of 16-bit words, so channel n is bit n % 16 of word n / 16. Bits for
// channels past 35 must also be moved to their new numbers.
TEST_F(SetupConvert, Layout6900SetsTriggersAndSelections) {
  OldImage old(kSetupImage6900Size);
  old.U8(0, 15);
  old.U8(6, 1);                     // function channels on
  old.U16(8, 1u << 3 | 1u << 15);   // channels 3 and 15
  // Word 2 begins 4 bytes into the set. Bit 5 there is channel 37, which becomes 37 + 168 = 205.
  old.U16(8 + 4, 1u << (37 - 32));  // word 2 holds 32..47: channel 37
  old.U16(16, 1u << 1);             // saved selection: channel 1
  old.U8(4004, 6);                  // logic channel count
  old.U8(4005, 1);                  // logic channels on
  // The start trigger: channel byte 40, one set with old channel 41.
  old.U8(3716 + 0, 1);
  // The trigger's channel byte is renumbered like the sets: 40 becomes 208, and the member 41 of
  // its set becomes 209.
  old.U8(3716 + 3, 40);
  old.U16(3716 + 16 + 4, 1u << (41 - 32));
  old.U32(3716 + 40, 0x0ABC);
  old.U32(3716 + 44, 0x0F00);
  ::Setup.AlarmConditions[4].Channel = 99;
  ConvertSetup6900(old.data());
  const ChannelSelection& v = ::Setup.ValidChannels;
  EXPECT_TRUE(ChannelSetTest(v, 3));
  EXPECT_TRUE(ChannelSetTest(v, 15));
  EXPECT_TRUE(ChannelSetTest(v, 205));
  // The total guards against stray members, such as old channel 37 being kept beside its new
  // number 205.
  EXPECT_EQ(ChannelSetCountAll(v), 3);
  EXPECT_EQ(v.FunctionChannelsOn, 1);
  EXPECT_EQ(v.LogicChannelCount, 6);
  EXPECT_EQ(v.LogicChannelsOn, 1);
  // The old image has a single saved selection; it is copied into the four saved slots, together
  // with the logic channel count.
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(ChannelSetTest(::Setup.SavedChannelSelections[s], 1)) << s;
    EXPECT_EQ(::Setup.SavedChannelSelections[s].LogicChannelCount, 6);
  }
  const TriggerCondition& t = ::Setup.StartCondition.Trigger;
  EXPECT_EQ(t.Source, 1);
  EXPECT_EQ(t.Channel, 208);
  EXPECT_TRUE(ChannelSetTest(t.SlotChannels[1], 209));
  EXPECT_EQ(t.LogicPattern, 0x0ABCu);
  EXPECT_EQ(t.LogicMask, 0x0F00u);
  EXPECT_EQ(::Setup.AlarmConditions[4].Channel, 99) << "alarm records 4 and 5 keep their values";
}

TEST_F(SetupConvert, Layout6900NetworkBlock) {
  // Start of the network block in the old image; the offsets below are relative to it.
  constexpr size_t B = 5500;
  OldImage old(kSetupImage6900Size);
  old.U8(0, 19);
  old.U8(B + 12, 1);     // network type
  old.U8(B + 22, 7);     // harmonics rank
  // One integer in the old image fills the first three phases as floats, and the fourth entry
  // stays 0.
  old.U16(B + 26, 230);  // nominal voltage
  old.U8(B + 4, 1);
  // Only the low byte, the kind, is translated: 3 becomes 4 and 8 becomes 3, while the upper bytes
  // 0x001234 pass through unchanged.
  old.U32(B + 112 + 4 * 2, 0x00123403);  // kind 3
  old.U32(B + 112 + 4 * 3, 0x00000008);  // kind 8
  // Scaled by ten on the way, 1.5 to 15.0.
  old.F32(B + 376 + 4 * 2, 1.5f);
  old.U8(B + 568, 3);                                     // network grid count
  // The per-channel grid bytes start 85 bytes after the count, and their index is renumbered too:
  // 37 becomes 205.
  old.U8(B + 568 + 85 + 37, 2);                           // grid of old channel 37
  ::Setup.NetworkSettings.NetworkReserved5291[0] = 0x5A;  // +0xd is not written
  ConvertSetup6900(old.data());
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 1);
  EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 7);
  EXPECT_EQ(::Setup.NetworkNominalVoltage[0], 230.0f);
  EXPECT_EQ(::Setup.NetworkNominalVoltage[2], 230.0f);
  EXPECT_EQ(::Setup.NetworkNominalVoltage[3], 0.0f);
  EXPECT_EQ(::Setup.NetworkVoltageRatioOn[1], 1);
  EXPECT_EQ(::Setup.EpaParamWords[2], 0x00123404u);
  EXPECT_EQ(::Setup.EpaParamWords[3], 0x00000003u);
  EXPECT_EQ(::Setup.EpaParamMin[2], 15.0f);
  EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, 3);
  EXPECT_EQ(::Setup.NetworkGridLayout.ChannelGrid[205], 2);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkReserved5291[0], 0x5A);
}

// Version 32 is refused and must leave GraphType at 9; the same image with version 33 is then
// taken, and GraphType becomes 1.
TEST_F(SetupConvert, Layout74600VersionAndChannels) {
  OldImage old(kSetupImage74600Read);
  old.U16(0, 32);
  ::Setup.GraphType = 9;
  EXPECT_EQ(ConvertSetup74600(old.data()), 0u);
  EXPECT_EQ(::Setup.GraphType, 9);

  old.U16(0, 33);
  // This layout uses 32-bit words, so the word at +8 covers channels 64 to 95. Its bits 8 and 31
  // are the first and the last channel that get moved, to 204 and 227.
  old.U32(76 + 8, 1u << (72 - 64) | 1u << (95 - 64));  // old channels 72 and 95
  old.U32(76, 1u << 5);
  old.U8(76 + 12, 1);
  old.U8(76 + 14, 9);
  old.Text(5480 + 27 * 80, "Func nine");
  old.F32(1688 + 4 * 80, 4.0f);
  old.U8(9968, 2);           // start mode
  old.U32(9968 + 4, 30);     // its sampling index
  // Unlike in the 6,900-byte layout, the trigger channel is not renumbered: 80 stays 80, although
  // the name of channel 80 moves to 212.
  old.U8(9968 + 8 + 3, 80);  // trigger channel, copied as it is
  // Taken without the factor of 40 that the smaller layout needs.
  old.U16(11306, 77);
  old.Text(12021, "\\Essais\\");
  old.U8(16992, 1);
  // Colours are already 32 bits wide here and shunts are already floats, so neither goes through a
  // table. Channel 71 is the last one that keeps its number.
  old.U32(4184 + 4 * 10, 0x00123456);
  old.F32(392 + 4 * 71, 0.5f);
  ConvertSetup74600(old.data());
  const ChannelSelection& v = ::Setup.ValidChannels;
  EXPECT_TRUE(ChannelSetTest(v, 5));
  EXPECT_TRUE(ChannelSetTest(v, 204));
  EXPECT_TRUE(ChannelSetTest(v, 227));
  EXPECT_EQ(v.FunctionChannelsOn, 1);
  EXPECT_EQ(v.LogicChannelCount, 9);
  EXPECT_STREQ(::Setup.ChannelNames[212], "Func nine");
  EXPECT_EQ(::Setup.ChannelDisplaySpan[212], 4.0f);
  EXPECT_EQ(::Setup.StartCondition.Mode, 2);
  EXPECT_EQ(::Setup.StartCondition.ConditionSamplingIndex, 30);
  EXPECT_EQ(::Setup.StartCondition.Trigger.Channel, 80);
  EXPECT_EQ(::Setup.LogicTraceHeight, 77);
  EXPECT_STREQ(::Setup.RecordFolder, "\\Essais\\");
  EXPECT_EQ(::Setup.GraphType, 1);
  EXPECT_EQ(::Setup.ChannelColour[10], 0x00123456u);
  EXPECT_EQ(::Setup.ChannelShunt[71], 0.5f);
}

TEST_F(SetupConvert, Layout74600NetworkBlockAndTexts) {
  constexpr size_t N = 14276;
  OldImage old(kSetupImage74600Read);
  old.U16(0, 33);
  old.U8(N + 0, 2);
  old.U8(N + 12, 40);
  // The low byte 5 arrives unchanged, so the kind translation of the smaller layout does not apply
  // to these words.
  old.U32(N + 20 + 4 * 60, 0xCAFE0005);
  old.F32(N + 508 + 4 * 60, 123.0f);
  old.U8(N + 1522, 6);
  old.U8(N + 752, 4);
  old.U8(N + 752 + 386 + 72, 3);  // grid of old channel 72 (204)
  // Twelve letters and the terminator fill the 13 bytes of RecordFileStem exactly.
  old.Text(16314, "Essai_Record");
  old.Text(15830, "OEM");
  old.U32(16556 + 4 * 60, 0x00ABCDEF);
  old.U32(15808, 0x11223344);  // +0x586c
  ConvertSetup74600(old.data());
  EXPECT_EQ(::Setup.NetworkSettings.NetworkType, 2);
  EXPECT_EQ(::Setup.NetworkSettings.HarmonicsRank, 40);
  EXPECT_EQ(::Setup.EpaParamWords[60], 0xCAFE0005u);
  EXPECT_EQ(::Setup.EpaParamMax[60], 123.0f);
  EXPECT_EQ(::Setup.SetupByte5854, 6);
  EXPECT_EQ(::Setup.NetworkGridLayout.GridCount, 4);
  EXPECT_EQ(::Setup.NetworkGridLayout.ChannelGrid[204], 3);
  EXPECT_STREQ(::Setup.RecordFileStem, "Essai_Record");
  EXPECT_STREQ(::Setup.OemText, "OEM");
  EXPECT_EQ(::Setup.EpaParamColours[60], 0x00ABCDEFu);
  uint32_t w;
  // The target is a byte array, so the word is copied out: 0x5858 + 0x14 = 0x586c.
  std::memcpy(&w, &::Setup.NetworkFields5858[0x14], 4);
  EXPECT_EQ(w, 0x11223344u);
}

}  // namespace
