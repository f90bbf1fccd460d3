// Conversion of the older setup layouts (see setup_convert.h). Old offsets are
// decimal, as the old layouts were documented.
#include "core/setup_convert.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "analysis/network_defaults.h"
#include "core/channel_set.h"
#include "core/setup_block.h"

namespace {

// Little-endian reads from an old image.
class Old {
 public:
  // Only the pointer is kept, not a length, so the reads below have no bounds check. The image
  // must outlive this object and extend past the highest offset a converter asks for.
  explicit Old(const uint8_t* p) : p_(p) {}
  uint8_t U8(uint32_t o) const { return p_[o]; }
  int8_t I8(uint32_t o) const { return static_cast<int8_t>(p_[o]); }
  // Assembling the value from single bytes works at odd offsets and on a host of either byte
  // order: bytes 34 12 (hex) give 0x1234.
  uint16_t U16(uint32_t o) const { return static_cast<uint16_t>(p_[o] | p_[o + 1] << 8); }
  int16_t I16(uint32_t o) const { return static_cast<int16_t>(U16(o)); }
  // The upper half is cast to 32 bits before the shift. A uint16_t would otherwise be promoted to
  // int, and a value such as 0x8000 would be shifted into the sign bit.
  uint32_t U32(uint32_t o) const { return U16(o) | static_cast<uint32_t>(U16(o + 2)) << 16; }
  // Copies the bit pattern instead of converting the number, so 0x3F800000 becomes 1.0f. Going
  // through memcpy avoids reading an integer through a float pointer.
  float F32(uint32_t o) const {
    const uint32_t u = U32(o);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  void Bytes(void* dst, uint32_t o, uint32_t n) const { std::memcpy(dst, p_ + o, n); }
  const uint8_t* At(uint32_t o) const { return p_ + o; }

 private:
  const uint8_t* p_;
};

// The converters write straight into this global block. A field that an old layout does not supply
// keeps the value it had before the call, unless the code clears it or derives it from another
// one.
SetupBlock& S = Setup;

// A run of bytes of the block that spans several fields.
uint8_t* SetupAt(size_t offset) { return reinterpret_cast<uint8_t*>(&Setup) + offset; }
// Names the starting field of a copy that deliberately runs on into the fields behind it. Such a
// copy depends on the order and packing of those fields in SetupBlock.
#define QAR_SETUP_AT(field) SetupAt(offsetof(SetupBlock, field))

// A per-channel field carried over from an old image: entry n of the
// block's array gets the bytes of width `size` at old_offset + n x old_stride.
// The old layouts are little-endian like the block, and each field keeps its
// width, so an entry is a plain copy.
struct CarriedField {
  size_t destination;   // of the array in the block
  size_t size;          // of one entry
  uint32_t old_offset;  // of entry 0
  uint32_t old_stride;
};
// The old width of a field, which must be the width of its entries.
consteval size_t SameWidth(size_t entry, size_t old_width) {
  // A throw reached in a consteval function stops the build, so a wrong width in a table never
  // gets as far as running code.
  if (entry != old_width) throw "an old width differs from the width of the field's entries";
  return entry;
}
// Takes the entry size from the field itself and checks it against the width written in the table.
// The table therefore stops compiling if the type of a carried field changes size.
#define QAR_CARRY(field, width, old_offset, old_stride) \
  CarriedField { offsetof(SetupBlock, field), SameWidth(sizeof(SetupBlock::field[0]), width), old_offset, old_stride }

// Copies the carried fields of the old channels 0..count-1; map gives the
// block's channel of an old one (none: the same).
template <size_t N>
void CarryChannels(const Old& old, const CarriedField (&fields)[N], int count, uint8_t (*map)(uint8_t) = nullptr) {
  for (int c = 0; c < count; ++c) {
    // The old number c selects the source entry and j the destination. With MapOldChannel36, c =
    // 36 gives j = 204, so ChannelDisplaySpan[204] is read from offset 420 + 36 x 4 = 564.
    const size_t j = map ? map(static_cast<uint8_t>(c)) : static_cast<size_t>(c);
    for (const CarriedField& f : fields)
      old.Bytes(SetupAt(f.destination + j * f.size), f.old_offset + static_cast<uint32_t>(c) * f.old_stride,
                static_cast<uint32_t>(f.size));
  }
}

// A setting carried over from an old image: the block's field (size bytes)
// gets the little-endian value of old_width bytes at old_offset, plus add. A
// whole number widens; any other field keeps its old width.
struct CarriedValue {
  // Offset within the block. It may point into a nested struct or at one array element, as
  // StartCondition.Hour and LegacyBytes48[0] do.
  size_t destination;
  size_t size;
  uint32_t old_offset;
  uint8_t old_width;
  // 0 for a plain value, 10 for a period index written with QAR_INDEX.
  uint8_t add;
};
// Returns the field's size for CarriedValue after checking at compile time that the old value fits
// it.
template <typename Field>
consteval size_t CarriedSize(size_t old_width) {
  if (sizeof(Field) < old_width) throw "an old value wider than its field";
  // CarryValues widens by filling with zero bytes, which preserves the value of an unsigned whole
  // number but would change a float. Enum types do not count as integral here either, so they need
  // equal widths too.
  if (!std::is_integral_v<Field> && sizeof(Field) != old_width) throw "only a whole number widens";
  return sizeof(Field);
}
// The field's type is taken from an expression so that nested members and array elements work. For
// an element such as LegacyBytes48[0], decltype yields a reference, which is_integral_v would
// reject, hence remove_cvref_t.
#define QAR_CARRIED_VALUE(field, old_offset, old_width, add)                                                  \
  CarriedValue {                                                                                              \
    offsetof(SetupBlock, field),                                                                              \
        CarriedSize<std::remove_cvref_t<decltype(std::declval<SetupBlock&>().field)>>(old_width), old_offset, \
        old_width, add                                                                                        \
  }
#define QAR_VALUE(field, old_offset, old_width) QAR_CARRIED_VALUE(field, old_offset, old_width, 0)
// A period index of the old layouts: one byte counting from index 10.
#define QAR_INDEX(field, old_offset) QAR_CARRIED_VALUE(field, old_offset, 1, 10)

// Unlike CarryChannels, this goes through a 32-bit number, so that a value can be widened or
// offset on the way. Neither the old width nor the field may exceed four bytes.
void CarryValues(const Old& old, std::initializer_list<CarriedValue> values) {
  for (const CarriedValue& v : values) {
    uint32_t x = 0;
    // Starts at the highest byte and works down: 34 12 (hex) gives 0x12 and then 0x1234. Widening
    // adds zeros and not a sign, so an old byte 0xFF becomes 255 in a wider field.
    for (uint32_t b = v.old_width; b-- > 0;) x = x << 8 | old.U8(v.old_offset + b);
    // Added before the value is split into bytes, so that a carry reaches the next byte of a wider
    // field: 250 + 10 = 260 is stored as 04 01 (hex).
    x += v.add;
    uint8_t* const to = SetupAt(v.destination);
    for (size_t b = 0; b < v.size; ++b) to[b] = static_cast<uint8_t>(x >> (8 * b));
  }
}

// 8-byte set: channel n (0..41) is bit n mod 16 of the 16-bit word n / 16.
ChannelSelection Set6900(const Old& old, uint32_t o) {
  // Starts from all zeros, since this set has no flags or logic count of its own. A caller that
  // needs them must fill them in after assigning the result, as ConvertSetup6900 does for two of
  // its sets.
  ChannelSelection sel = {};
  // For n = 37 the test reads bit 5 of the word at o + 4, and the channel is added as 37 + 168 =
  // 205. The last of the four words is not read.
  for (uint8_t n = 0; n < 42; ++n)
    if (old.U16(o + 2 * (n / 16)) >> (n % 16) & 1) ChannelSetAdd(sel.Set, MapOldChannel36(n));
  return sel;
}

// 20-byte set: a 96-bit set, then the function flag, the logic flag and the number
// of logic channels. Every old channel is carried over, the function channels
// 73..95 included (as 205..227).
ChannelSelection Set74600(const Old& old, uint32_t o) {
  ChannelSelection sel = {};
  // For n = 95 the test reads bit 31 of the word at o + 8, and the channel is added as 95 + 132 =
  // 227. Of the 20 bytes, the last five are not read.
  for (uint8_t n = 0; n < 96; ++n)
    if (old.U32(o + 4 * (n / 32)) >> (n % 32) & 1) ChannelSetAdd(sel.Set, MapOldChannel72(n));
  sel.FunctionChannelsOn = old.U8(o + 12);
  sel.LogicChannelsOn = old.U8(o + 13);
  sel.LogicChannelCount = old.U8(o + 14);
  return sel;
}

// The eight setting bytes have the same order in both old layouts. Channel is copied with its old
// number, so a caller that needs the block's number must replace it afterwards.
void CopySettingBytes(TriggerCondition* t, const Old& old, uint32_t o) {
  t->Source = old.U8(o + 0);
  t->Kind = old.U8(o + 1);
  t->Combination = old.U8(o + 2);
  t->Channel = old.U8(o + 3);
  t->ThresholdSlot = old.U8(o + 4);
  t->Direction = old.U8(o + 5);
  t->LevelMode = old.U8(o + 6);
  t->LogicCombination = old.U8(o + 7);
}

// 48-byte record: settings, four 8-byte sets at +8, +16, +24, +32, pattern and mask.
void Trigger6900(TriggerCondition* t, const Old& old, uint32_t o) {
  CopySettingBytes(t, old, o);
  // Must come after CopySettingBytes, which has just stored the unmapped number in the same field.
  t->Channel = MapOldChannel36(old.U8(o + 3));
  t->SlotChannels[0] = Set6900(old, o + 8);
  t->SlotChannels[1] = Set6900(old, o + 16);
  t->FallingChannels[0] = Set6900(old, o + 24);
  t->FallingChannels[1] = Set6900(old, o + 32);
  t->LogicPattern = old.U32(o + 40);
  t->LogicMask = old.U32(o + 44);
}

// 96-byte record: settings copied as they are, four 20-byte sets, pattern and mask.
void Trigger74600(TriggerCondition* t, const Old& old, uint32_t o) {
  CopySettingBytes(t, old, o);
  // The sets follow one another every 20 bytes from +8 to +87, which puts the pattern at +88.
  t->SlotChannels[0] = Set74600(old, o + 8);
  t->SlotChannels[1] = Set74600(old, o + 28);
  t->FallingChannels[0] = Set74600(old, o + 48);
  t->FallingChannels[1] = Set74600(old, o + 68);
  t->LogicPattern = old.U32(o + 88);
  t->LogicMask = old.U32(o + 92);
}

// Grid layouts: the count, then one grid per old channel (and two further arrays in
// the 74,600-byte layout).
void Grid6900(GridLayout* g, const Old& old, uint32_t o) {
  // The first grid byte is at o + 85, and the bytes between it and the count are not read. Entries
  // of the block to which no old channel maps keep their values.
  g->GridCount = old.U8(o);
  for (uint8_t c = 0; c < 42; ++c) {
    const uint8_t j = MapOldChannel36(c);
    if (j >= 244) continue;
    g->ChannelGrid[j] = old.U8(o + 85 + c);
    // This layout has no counterpart to the two further arrays, so their entries are cleared for
    // each channel carried over instead of keeping values from an earlier setup.
    g->LegacyGridF8[j] = 0;
    g->LegacyGrid1EC[j] = 0;
  }
}

void Grid74600(GridLayout* g, const Old& old, uint32_t o) {
  // With the count at o, the last byte read is o + 674 + 95 = o + 769. ConvertSetup74600 relies on
  // this extent: its grid at 10512 ends just before the paper options at 11282.
  g->GridCount = old.U8(o);
  for (uint8_t c = 0; c < 96; ++c) {
    const uint8_t j = MapOldChannel72(c);
    if (j >= 244) continue;
    g->ChannelGrid[j] = old.U8(o + 386 + c);
    g->LegacyGridF8[j] = old.U8(o + 578 + c);
    g->LegacyGrid1EC[j] = old.U8(o + 674 + c);
  }
}

// The twelve bytes from MemoryBlockMode to GraticuleOn, in the same order in both
// old layouts.
void RunBytes(const Old& old, uint32_t o) {
  // The table order is the byte order in the old image, so swapping two entries would swap two
  // settings. One byte is written at each address, whatever the field's type, which is why
  // PreTriggerSetting can be cast.
  uint8_t* const fields[12] = {&S.MemoryBlockMode,
                               reinterpret_cast<uint8_t*>(&S.PreTriggerSetting),
                               &S.SaveAfterAcquisition,
                               &S.ShowRecordAfterEndOn,
                               &S.OutputRecordMode,
                               &S.XyOutput,
                               &S.XyFormat,
                               &S.XyChannelX,
                               &S.XyFlag,
                               &S.XyChannelY,
                               &S.GraticuleMode,
                               &S.GraticuleOn};
  for (int n = 0; n < 12; ++n) *fields[n] = old.U8(o + n);
}

// Renumbers kinds 3 to 8 as a rotation: 8 moves to 3, and 3 to 7 each move up by one. No two kinds
// end up the same, and a kind of four bits still fits in four bits.
uint8_t TranslateQuantityKind(uint8_t kind) {
  switch (kind) {
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    case 8: return 3;
    default: return kind;
  }
}

void Network6900(const Old& old, bool rgb555) {
  // Base of the network part of the image; the offsets below are relative to it.
  constexpr uint32_t B = 5500;
  uint8_t* const arrays[7] = {S.NetworkVoltageRatioOn,  S.NetworkCurrentSensorMode, S.NetworkVoltageRatioExponent,
                              S.NetworkVoltageUnit,     S.NetworkCurrentUnit,       S.NetworkSensorExponentOut,
                              S.NetworkSensorExponentIn};
  const uint32_t sources[7] = {B + 4, B + 5, B + 6, B + 7, B + 8, B + 10, B + 11};
  // The image holds a single set of these values, and v does not occur in the source offsets, so
  // all three entries of each array receive the same value.
  for (int v = 0; v < 3; ++v) {
    for (int a = 0; a < 7; ++a) arrays[a][v] = old.U8(sources[a]);
    S.NetworkRatio[v] = old.U16(B + 24);
    S.NetworkNominalVoltage[v] = old.U16(B + 26);
    S.NetworkNominalCurrent[v] = old.U16(B + 28);
    S.PrimaryCurrent[v] = old.U16(B + 32);
    S.SecondaryValue[v] = old.U8(B + 23);
  }
  // The float at +0x4ff0 covers SetupByte4FF0 and the first 3 bytes of the texts after it.
  const float f4ff0 = old.U16(B + 30);
  // The 16-bit number has been converted to a float, and its four bytes are then stored as they
  // are. A later write to the start of the texts would overwrite part of it.
  std::memcpy(QAR_SETUP_AT(SetupByte4FF0), &f4ff0, 4);
  for (int n = 0; n < 6; ++n) S.NetworkColours[n] = ConvertOldColour(old.U16(B + 80 + 4 * n), rgb555);
  ::NetworkSettings& ns = S.NetworkSettings;
  // The settings are filled by byte position because their sources are scattered in the image.
  // Positions 3 and 4 are cleared, while 0xd is not written and keeps its value.
  uint8_t* raw = reinterpret_cast<uint8_t*>(&ns);
  raw[0] = old.U8(B + 12);
  raw[1] = old.U8(B + 2);
  raw[2] = old.U8(B + 3);
  raw[3] = 0;
  raw[4] = 0;
  // The source offset moves with k, so positions 5 to 9 come from B + 14 to B + 18.
  for (int k = 5; k <= 9; ++k) raw[k] = old.U8(B + 9 + k);
  raw[0xa] = old.U8(B + 20);
  raw[0xb] = old.U8(B + 21);
  raw[0xc] = old.U8(B + 22);
  raw[0xe] = old.U8(B + 38);
  for (int q = 0; q < 24; ++q) {
    SetEpaParamColour(static_cast<uint8_t>(q), ConvertOldColour(old.U16(B + 208 + 4 * q), rgb555));
    const uint32_t word = old.U32(B + 112 + 4 * q);
    // The low four bits hold the quantity kind and the rest of the word is kept. A word 0x128 has
    // kind 8, which becomes 3, giving 0x123.
    S.EpaParamWords[q] = (word & ~0xFu) | TranslateQuantityKind(word & 0xF);
    // The block's limits are ten times those of this layout, so an old minimum of 1.5 is stored as
    // 15. Network74600 copies its limits without scaling.
    S.EpaParamMin[q] = old.F32(B + 376 + 4 * q) * 10.0f;
    S.EpaParamMax[q] = old.F32(B + 472 + 4 * q) * 10.0f;
  }
  Grid6900(&S.NetworkGridLayout, old, B + 568);
}

void Network74600(const Old& old) {
  constexpr uint32_t N = 14276;
  old.Bytes(&S.NetworkSettings, N, 15);
  // Three arrays of 61 four-byte entries lie back to back: 20 + 244 = 264, 264 + 244 = 508, and
  // 508 + 244 = 752, where the grid layout begins. The parameter colours are stored elsewhere and
  // are set by ConvertSetup74600.
  for (int n = 0; n < 61; ++n) {
    S.EpaParamWords[n] = old.U32(N + 20 + 4 * n);
    S.EpaParamMin[n] = old.F32(N + 264 + 4 * n);
    S.EpaParamMax[n] = old.F32(N + 508 + 4 * n);
  }
  S.SetupByte5854 = old.U8(N + 1522);
  Grid74600(&S.NetworkGridLayout, old, N + 752);
}

}  // namespace

// Channels 0 to 35 keep their numbers, and those from 36 move up to start at 204, so 41 becomes
// 209. The result is cut to a byte, so the shift holds for c up to 87.
uint8_t MapOldChannel36(uint8_t c) { return static_cast<uint8_t>(c < 36 ? c : c + 168); }
// The same scheme with 72 input channels: 71 stays 71, 72 becomes 204 and 95 becomes 227. Both
// mappings place the first function channel at 204. The shift holds for c up to 123.
uint8_t MapOldChannel72(uint8_t c) { return static_cast<uint8_t>(c < 72 ? c : c + 132); }

// Expands a 16-bit colour to eight bits per component, with the top component in bits 16 to 23 and
// the low one in bits 0 to 7. In the 5-5-5 form bit 15 is ignored.
uint32_t ConvertOldColour(uint16_t colour, bool rgb555) {
  uint32_t top, mid, low = colour & 31u;
  if (rgb555) {
    top = colour >> 10 & 31u;
    mid = colour >> 5 & 31u;
  } else {
    top = colour >> 11 & 31u;
    // The middle component has six bits in the 5-6-5 form. Dropping its lowest bit brings it to
    // 0..31, so that all three share the scaling below.
    mid = (colour >> 5 & 63u) >> 1;
  }
  // Scaling by 255 / 31 maps 31 to exactly 255, where a shift by three would stop at 248. The
  // multiplication comes first because the division truncates: 16 gives 4080 / 31 = 131.
  return (top * 255 / 31) << 16 | (mid * 255 / 31) << 8 | low * 255 / 31;
}

// Returns 1 after filling the block, or 0 for a version it does not accept. The image must reach
// offset 6662, and offset 6795 for version 19.
uint32_t ConvertSetup6900(const uint8_t* image) {
  const Old old(image);
  const uint8_t version = old.U8(0);
  // Tested before the first write, so a rejected image leaves the block untouched.
  if (version < 14 || version > 19) return 0;
  // One marker byte decides the format of every 16-bit colour in the image, so it is read once and
  // handed on to Network6900 as well.
  const bool rgb555 = old.U8(5498) == 'H';

  CarryValues(old, {QAR_VALUE(GoNoGoMode, 2, 1), QAR_VALUE(SaveOnRunKey, 3, 1), QAR_VALUE(MemoryMode, 4, 1),
                    QAR_VALUE(FileRecording, 5, 1), QAR_VALUE(PeakDetectOn, 7, 1)});
  S.ValidChannels = Set6900(old, 8);
  S.SavedChannelSelections[0] = Set6900(old, 16);
  // The image stores the flags and the logic count once, outside the sets. This has to follow the
  // assignments above, because each of them replaces the whole selection, zero flags included.
  for (ChannelSelection* sel : {&S.ValidChannels, &S.SavedChannelSelections[0]}) {
    sel->FunctionChannelsOn = old.U8(6);
    sel->LogicChannelCount = old.U8(4004);
    sel->LogicChannelsOn = old.U8(4005);
  }
  // The image holds only one saved selection. When this byte is 1 it is repeated in the other
  // three slots, flags included because they have already been filled in; otherwise those slots
  // keep their contents.
  if (old.U8(6) == 1)
    for (int s = 1; s < 4; ++s) S.SavedChannelSelections[s] = S.SavedChannelSelections[0];

  static const float kShunts[5] = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f};
  static const float kCutoffs[5] = {10.0f, 1.0f, 0.1f, 0.01f, 0.01f};
  static const CarriedField kInputs[] = {
      QAR_CARRY(ChannelType, 1, 24, 1),           QAR_CARRY(ChannelOption, 1, 60, 1),
      QAR_CARRY(ChannelRange, 1, 96, 1),          QAR_CARRY(ChannelRtdWiring, 1, 168, 1),
      QAR_CARRY(ChannelThermoType, 1, 240, 1),    QAR_CARRY(ChannelColdJunction, 1, 276, 1),
      QAR_CARRY(ChannelTempUnit, 1, 312, 1),      QAR_CARRY(ChannelFunction, 1, 384, 1),
      QAR_CARRY(ChannelSamplePeriod, 1, 6300, 1), QAR_CARRY(ChannelFlag3108, 1, 6336, 1),
      QAR_CARRY(ChannelOffset, 2, 6372, 2),
  };
  CarryChannels(old, kInputs, 36);
  for (int i = 0; i < 36; ++i) {
    const uint8_t shunt = old.U8(132 + i);
    // The image stores a code, the block a value: code 2 gives 0.1, and any code from 5 up gives
    // 50.
    S.ChannelShunt[i] = shunt < 5 ? kShunts[shunt] : 50.0f;
    // Assigned instead of listed in the table above, so that the 16-bit number is converted to the
    // field's type and not copied as raw bytes.
    S.ChannelLeadResistance[i] = old.U16(6568 + 2 * i);
    const uint8_t filter = old.U8(348 + i);
    // Codes below 4 are stored as they are and leave both floats unchanged. From 4 up the code
    // also selects the cutoff: 5 stores mode 4 with cutoff 1.0. A code above 8 gets 1.0 as well.
    if (filter >= 4) {
      S.ChannelFilterOn[i] = 4;
      const float cutoff = filter <= 8 ? kCutoffs[filter - 4] : 1.0f;
      S.ChannelFilterCutoff[i] = cutoff;
      S.ChannelFloatA90[i] = cutoff;
    } else {
      S.ChannelFilterOn[i] = filter;
    }
  }
  static const CarriedField kDisplay[] = {
      QAR_CARRY(ChannelDisplaySpan, 4, 420, 4),     QAR_CARRY(ChannelDisplayLevel, 4, 588, 4),
      QAR_CARRY(ChannelCoeffA, 4, 756, 4),          QAR_CARRY(ChannelCoeffB, 4, 924, 4),
      QAR_CARRY(ChannelCoeffC, 4, 1092, 4),         QAR_CARRY(ChannelCoeffD, 4, 1260, 4),
      QAR_CARRY(ChannelScreenPosition, 1, 1428, 1), QAR_CARRY(ChannelGridIndex, 1, 1470, 1),
      QAR_CARRY(ChannelByte2E54, 1, 1680, 1),       QAR_CARRY(ChannelNames, 27, 1764, 27),
      QAR_CARRY(ChannelUserUnits, 7, 2898, 7),      QAR_CARRY(ChannelScaleMode, 1, 3234, 1),
      QAR_CARRY(ChannelThresholds, 8, 3276, 8),     QAR_CARRY(ChannelThresholdFlags, 2, 3612, 2),
      QAR_CARRY(ChannelWord336C, 2, 6444, 2),
  };
  // These fields exist for the 36 inputs and the 6 function channels, hence the count of 42 and
  // the mapping, which the input-only table above does not need.
  CarryChannels(old, kDisplay, 42, MapOldChannel36);
  // Colours are left out of the table because their format changes. Entries are four bytes apart,
  // but only the first two bytes hold the colour.
  for (uint8_t c = 0; c < 42; ++c)
    S.ChannelColour[MapOldChannel36(c)] = ConvertOldColour(old.U16(1512 + 4 * c), rgb555);
  for (int k = 0; k < 6; ++k) {
    S.FunctionSourceA[k] = old.U8(3696 + k);
    S.FunctionSourceB[k] = old.U8(3702 + k);
    S.FunctionOperator[k] = old.U8(3708 + k);
    S.FunctionChannelOn[k] = old.U8(6648 + k);
    S.FunctionUnitMode[k] = old.U8(6654 + k);
  }

  RunCondition& start = S.StartCondition;
  RunCondition& stop = S.StopCondition;
  start.Mode = old.U8(3714);
  stop.Mode = old.U8(3715);
  // The 48-byte trigger fills 3716 to 3763, and the start time follows at 3764. The stop condition
  // repeats the pattern from 3772, with its time at 3820.
  Trigger6900(&start.Trigger, old, 3716);
  Trigger6900(&stop.Trigger, old, 3772);
  CarryValues(old,
              {QAR_VALUE(StartCondition.Hour, 3764, 1), QAR_VALUE(StartCondition.Minute, 3765, 1),
               QAR_VALUE(StartCondition.Second, 3766, 1), QAR_VALUE(StartCondition.Month, 3768, 1),
               QAR_VALUE(StartCondition.Day, 3769, 1), QAR_VALUE(StartCondition.Year, 3770, 1),
               QAR_VALUE(StopCondition.Hour, 3820, 1), QAR_VALUE(StopCondition.Minute, 3821, 1),
               QAR_VALUE(StopCondition.Second, 3822, 1), QAR_VALUE(StopCondition.Month, 3824, 1),
               QAR_VALUE(StopCondition.Day, 3825, 1), QAR_VALUE(StopCondition.Year, 3826, 1),
               QAR_VALUE(StartCondition.TimeKind, 3828, 1), QAR_VALUE(StopCondition.TimeKind, 3829, 1),
               QAR_VALUE(StopCondition.LengthCount, 3830, 1), QAR_INDEX(StartCondition.ConditionSamplingIndex, 3831)});
  CarryValues(old, {QAR_VALUE(RearmMode, 3832, 1), QAR_VALUE(SaveMemoryOn, 3833, 1), QAR_VALUE(FileLengthUnit, 3835, 1),
                    QAR_VALUE(FileLengthMode, 3836, 1), QAR_VALUE(SaveToFileOn, 3837, 1)});
  S.FileLength = old.U16(3838);
  CarryValues(old,
              {QAR_VALUE(DirectPlotOn, 3840, 1), QAR_VALUE(BaseSpeed, 3841, 1), QAR_VALUE(PaperSpeedIndex, 3842, 1),
               QAR_VALUE(ExternalSpeedOn, 3843, 1), QAR_VALUE(MemorySpeedExt, 3844, 1), QAR_INDEX(TextSpeedIndex, 3845),
               QAR_INDEX(MemorySamplingIndex, 3846)});
  // The run of twelve bytes ends at 3858, directly before the grid layout at 3859.
  RunBytes(old, 3847);
  Grid6900(&S.GridLayout, old, 3859);

  CarryValues(old,
              {QAR_VALUE(PaperOption49DF, 3987, 1), QAR_VALUE(PaperSpacingMm, 3988, 1),
               QAR_VALUE(BinaryReadOption, 3989, 1), QAR_VALUE(BinaryReadOption2, 3990, 1),
               QAR_VALUE(ChartBoundaryOn, 3991, 1), QAR_VALUE(ChartDateOn, 3992, 1), QAR_VALUE(BinaryReadType, 3993, 1),
               QAR_INDEX(ScreenSpeedIndex, 3994), QAR_VALUE(GraphType, 3995, 1), QAR_VALUE(SetupByte49EC, 3996, 1),
               QAR_VALUE(ParameterTablesShown, 3997, 1), QAR_VALUE(ScaleLabelsShown, 3998, 1),
               QAR_VALUE(DisplayTriggerChannel, 4000, 1), QAR_VALUE(DisplayTriggerLevel, 4001, 1),
               QAR_VALUE(DisplayTriggerEdge, 4002, 1), QAR_VALUE(DisplayTriggerPosition, 4003, 1)});
  // The old byte counts steps of 40, so 12 becomes 480. The largest result, 255 x 40 = 10200, fits
  // in 16 bits.
  S.LogicTraceHeight = static_cast<uint16_t>(old.U8(4006) * 40);
  S.LogicGridOn = old.U8(4007);
  S.MeasurementCount = old.U8(4008);
  // Derived from the count here, whereas ConvertSetup74600 reads a stored byte for it.
  S.SetupByte5274 = S.MeasurementCount != 0 ? 1 : 0;
  // Each slot is a pair of bytes, and only the first is a channel number that needs mapping. Five
  // pairs fill 4009 to 4018; a sixth slot, which the other layout supplies, is left as it was.
  for (int m = 0; m < 5; ++m) {
    S.MeasurementSlots[m][0] = MapOldChannel36(old.U8(4009 + 2 * m));
    S.MeasurementSlots[m][1] = old.U8(4010 + 2 * m);
  }
  S.MemoryTriggerMode = old.U8(4019);
  Trigger6900(&S.MemoryTriggerCondition, old, 4020);
  // The four 48-byte records run from 4072 to 4263, right up to the first colour at 4264.
  for (int a = 0; a < 4; ++a) {
    S.AlarmMode[a] = old.U8(4068 + a);
    Trigger6900(&S.AlarmConditions[a], old, 4072 + 48 * a);
  }
  S.BackgroundColour = ConvertOldColour(old.U16(4264), rgb555);
  S.GridColour = ConvertOldColour(old.U16(4268), rgb555);
  S.CursorColour = ConvertOldColour(old.U16(4272), rgb555);
  S.ChartColour4E7C = ConvertOldColour(old.U16(4276), rgb555);
  CarryValues(old, {QAR_VALUE(TimeAxisMode, 4280, 1), QAR_VALUE(SetupByte4E81, 4281, 1), QAR_VALUE(DateFormat, 4282, 1),
                    QAR_VALUE(FileNameMode, 4283, 1), QAR_VALUE(RecordingVolume, 4284, 1)});
  old.Bytes(S.RecordFolder, 4411, 256);
  CarryValues(old, {QAR_VALUE(NetworkAnalysisMode, 4667, 1), QAR_VALUE(SetupByte4E87, 4942, 1),
                    QAR_INDEX(PeriodIndex4E88, 4943), QAR_VALUE(PulsesPerMmTenths, 4944, 2),
                    QAR_VALUE(FillPreTriggerFirst, 4946, 1), QAR_VALUE(SetupByte4E8F, 4947, 1),
                    QAR_VALUE(BenchMode, 4948, 1), QAR_VALUE(RunDisplayMode, 4949, 1)});
  // Version 19 stores this as 32 bits at 6792; versions 14 to 18 have only the 16-bit value at
  // 4956. The version test also keeps shorter images from being read at 6792.
  S.FilePreTrigger = version == 19 ? old.U32(6792) : old.U16(4956);
  // The old value counts in tens: 25 becomes 250.
  S.SetupWord4E98 = old.U16(4958) * 10u;
  S.ChannelSelection4E9C = Set6900(old, 4976);
  // Fills the first 16 logic channels; the other layout supplies 32. The names are fixed runs of
  // 20 bytes, and no terminator is added here.
  for (int n = 0; n < 16; ++n) {
    S.LogicColours[n] = ConvertOldColour(old.U16(4984 + 4 * n), rgb555);
    old.Bytes(S.LogicChannelNames[n], 5048 + 20 * n, 20);
  }
  old.Bytes(S.OemText, 5368, 128);
  S.SetupByte4F40 = old.U8(5496);
  S.SetupByte4F41 = old.U8(5497);
  Network6900(old, rgb555);
  S.RingChannels = Set6900(old, 6528);
  // The same shift by 10 as QAR_INDEX applies, since the old byte counts from index 10.
  S.RingPeriodIndex = old.U8(6536) + 10u;
  S.RingSaveOn = old.U8(6537);
  old.Bytes(S.RingFileStem, 6538, 14);
  old.Bytes(QAR_SETUP_AT(RecordFileStem), 6552, 14);  // with RecordFileStemLength
  CarryValues(
      old, {QAR_VALUE(HarmonicsExportOn, 6566, 1), QAR_VALUE(SetupByte4F6F, 6567, 1), QAR_VALUE(SetupByte4F70, 6640, 1),
            QAR_VALUE(SetupByte4F71, 6646, 1), QAR_VALUE(RunDisplayModeB, 6647, 1), QAR_VALUE(SetupByte4F42, 6660, 1),
            QAR_VALUE(SetupByte4E91, 6661, 1), QAR_VALUE(SetupBytes5972[0], 6662, 1)});
  return 1;
}

// Returns 1 after filling the block, or 0 when the leading word is not 33, in which case nothing
// has been written. The highest offset read is 16992.
uint32_t ConvertSetup74600(const uint8_t* image) {
  const Old old(image);
  if (old.I16(0) != 33) return 0;

  CarryValues(old, {QAR_VALUE(GoNoGoMode, 66, 1), QAR_VALUE(SaveOnRunKey, 67, 1), QAR_VALUE(MemoryMode, 68, 1),
                    QAR_VALUE(FileRecording, 69, 1), QAR_VALUE(PeakDetectOn, 70, 1), QAR_VALUE(LegacyBytes48[0], 71, 1),
                    QAR_VALUE(LegacyBytes48[1], 72, 1)});
  S.ValidChannels = Set74600(old, 76);
  // Four sets of 20 bytes from 96 end at 175, just before the channel types at 176. All four slots
  // are stored here, so none has to be repeated.
  for (int s = 0; s < 4; ++s) S.SavedChannelSelections[s] = Set74600(old, 96 + 20 * s);

  // Shunt and filter cutoffs are already floats in this layout, so they are carried like the other
  // fields, without the code tables of ConvertSetup6900.
  static const CarriedField kInputs[] = {
      QAR_CARRY(ChannelType, 1, 176, 1),          QAR_CARRY(ChannelOption, 1, 248, 1),
      QAR_CARRY(ChannelRange, 1, 320, 1),         QAR_CARRY(ChannelShunt, 4, 392, 4),
      QAR_CARRY(ChannelRtdWiring, 1, 680, 1),     QAR_CARRY(ChannelThermoType, 1, 752, 1),
      QAR_CARRY(ChannelColdJunction, 1, 824, 1),  QAR_CARRY(ChannelTempUnit, 1, 896, 1),
      QAR_CARRY(ChannelFilterOn, 1, 968, 1),      QAR_CARRY(ChannelFloatA90, 4, 1040, 4),
      QAR_CARRY(ChannelFilterCutoff, 4, 1328, 4), QAR_CARRY(ChannelFunction, 1, 1616, 1),
      QAR_CARRY(ChannelSamplePeriod, 1, 4760, 1), QAR_CARRY(ChannelFlag3108, 1, 4832, 1),
      QAR_CARRY(ChannelOffset, 2, 4904, 2),       QAR_CARRY(ChannelWord336C, 2, 5048, 2),
  };
  CarryChannels(old, kInputs, 72);
  for (int i = 0; i < 72; ++i) S.ChannelLeadResistance[i] = old.U16(5240 + 2 * i);
  // ChannelColour can be in this table because its entries are already 32 bits wide here and need
  // no ConvertOldColour.
  static const CarriedField kDisplay[] = {
      QAR_CARRY(ChannelDisplaySpan, 4, 1688, 4),    QAR_CARRY(ChannelDisplayLevel, 4, 2072, 4),
      QAR_CARRY(ChannelCoeffA, 4, 2456, 4),         QAR_CARRY(ChannelCoeffB, 4, 2840, 4),
      QAR_CARRY(ChannelCoeffC, 4, 3224, 4),         QAR_CARRY(ChannelCoeffD, 4, 3608, 4),
      QAR_CARRY(ChannelScreenPosition, 1, 3992, 1), QAR_CARRY(ChannelGridIndex, 1, 4088, 1),
      QAR_CARRY(ChannelColour, 4, 4184, 4),         QAR_CARRY(ChannelByte2E54, 1, 4568, 1),
      QAR_CARRY(ChannelByte2F48, 1, 4664, 1),       QAR_CARRY(ChannelByte3884, 1, 5384, 1),
      QAR_CARRY(ChannelByte3978, 1, 8744, 1),       QAR_CARRY(ChannelScaleMode, 1, 8840, 1),
      QAR_CARRY(ChannelNames, 27, 5480, 27),        QAR_CARRY(ChannelUserUnits, 7, 8072, 7),
      QAR_CARRY(ChannelThresholds, 8, 8936, 8),     QAR_CARRY(ChannelThresholdFlags, 2, 9704, 2),
  };
  CarryChannels(old, kDisplay, 96, MapOldChannel72);
  for (int k = 0; k < 24; ++k) {
    S.FunctionSourceA[k] = old.U8(9896 + k);
    S.FunctionSourceB[k] = old.U8(9920 + k);
    S.FunctionOperator[k] = old.U8(9944 + k);
    S.FunctionChannelOn[k] = old.U8(13453 + k);
    S.FunctionUnitMode[k] = old.U8(13477 + k);
  }
  // Both conditions use the same record, 112 bytes apart, with the trigger at +8. The sampling
  // index is stored in full, so no 10 is added.
  for (auto [cond, o] : {std::pair{&S.StartCondition, 9968u}, std::pair{&S.StopCondition, 10080u}}) {
    cond->Mode = old.U8(o);
    cond->TimeKind = old.U8(o + 1);
    cond->LengthCount = old.U8(o + 2);
    cond->ConditionSamplingIndex = static_cast<int32_t>(old.U32(o + 4));
    Trigger74600(&cond->Trigger, old, o + 8);
  }
  CarryValues(old, {QAR_VALUE(RearmMode, 10192, 1), QAR_VALUE(SaveMemoryOn, 10193, 1),
                    QAR_VALUE(SetupByte46C2, 10450, 1), QAR_VALUE(PeriodicOn, 10451, 1)});
  old.Bytes(QAR_SETUP_AT(SetupByte46C4), 10452, 8);  // +0x46c4 .. +0x46cb
  // The period indices take four bytes here and already use the block's numbering, hence QAR_VALUE
  // where the smaller layout needs QAR_INDEX.
  CarryValues(old,
              {QAR_VALUE(FileLength, 10460, 4), QAR_VALUE(SaveToFileOn, 10467, 1), QAR_VALUE(FileLengthUnit, 10468, 1),
               QAR_VALUE(FileLengthMode, 10469, 1), QAR_VALUE(DirectPlotOn, 10472, 1), QAR_VALUE(BaseSpeed, 10476, 4),
               QAR_VALUE(PaperSpeedIndex, 10480, 4), QAR_VALUE(ExternalSpeedOn, 10484, 1),
               QAR_VALUE(MemorySpeedExt, 10485, 1), QAR_VALUE(TextSpeedIndex, 10488, 4),
               QAR_VALUE(MemorySamplingIndex, 10492, 4), QAR_VALUE(SetupWord46EC, 10496, 4)});
  RunBytes(old, 10500);
  Grid74600(&S.GridLayout, old, 10512);
  old.Bytes(S.PaperOptions49DC, 11282, 3);
  CarryValues(old, {QAR_VALUE(PaperOption49DF, 11285, 1),       QAR_VALUE(PaperSpacingMm, 11286, 1),
                    QAR_VALUE(BinaryReadOption, 11287, 1),      QAR_VALUE(BinaryReadOption2, 11288, 1),
                    QAR_VALUE(ChartBoundaryOn, 11289, 1),       QAR_VALUE(ChartDateOn, 11290, 1),
                    QAR_VALUE(BinaryReadType, 11291, 1),        QAR_VALUE(ScreenSpeedIndex, 11292, 4),
                    QAR_VALUE(SetupByte49EC, 11296, 1),         QAR_VALUE(ParameterTablesShown, 11297, 1),
                    QAR_VALUE(ScaleLabelsShown, 11298, 1),      QAR_VALUE(RunDisplayMode, 11299, 1),
                    QAR_VALUE(RunDisplayModeB, 11300, 1),       QAR_VALUE(SetupByte49F1, 11301, 1),
                    QAR_VALUE(DisplayTriggerChannel, 11302, 1), QAR_VALUE(DisplayTriggerLevel, 11303, 1),
                    QAR_VALUE(DisplayTriggerEdge, 11304, 1),    QAR_VALUE(DisplayTriggerPosition, 11305, 1),
                    QAR_VALUE(LogicTraceHeight, 11306, 2),      QAR_VALUE(LogicGridOn, 11308, 1),
                    QAR_VALUE(MemoryTriggerMode, 11309, 1)});
  Trigger74600(&S.MemoryTriggerCondition, old, 11312);
  // The alarm records are 96 bytes each, the first at 11416 and the last at 11704, while the two
  // byte arrays lie before and after them.
  for (int a = 0; a < 4; ++a) {
    S.AlarmMode[a] = old.U8(11408 + a);
    S.AlarmBytes4E64[a] = old.U8(11992 + a);
    Trigger74600(&S.AlarmConditions[a], old, 11416 + 96 * a);
  }
  CarryValues(
      old, {QAR_VALUE(BackgroundColour, 12000, 4), QAR_VALUE(GridColour, 12004, 4), QAR_VALUE(CursorColour, 12008, 4),
            QAR_VALUE(ChartColour4E7C, 12012, 4), QAR_VALUE(TimeAxisMode, 12016, 1), QAR_VALUE(SetupByte4E81, 12017, 1),
            QAR_VALUE(DateFormat, 12018, 1), QAR_VALUE(FileNameMode, 12019, 1), QAR_VALUE(RecordingVolume, 12020, 1)});
  old.Bytes(S.RecordFolder, 12021, 256);
  S.ScreenshotFormat = old.U8(12277);
  old.Bytes(S.PictureFolder, 12278, 256);
  CarryValues(old, {QAR_VALUE(SetupByte4E86, 12534, 1), QAR_VALUE(SetupByte4E87, 12551, 1),
                    QAR_VALUE(PeriodIndex4E88, 12552, 4), QAR_VALUE(PulsesPerMmTenths, 12556, 2),
                    QAR_VALUE(FillPreTriggerFirst, 12558, 1), QAR_VALUE(SetupByte4E8F, 12559, 1),
                    QAR_VALUE(BenchMode, 12560, 1), QAR_VALUE(SetupByte4E91, 12561, 1),
                    QAR_VALUE(FilePreTrigger, 12564, 4), QAR_VALUE(SetupWord4E98, 12568, 4)});
  S.ChannelSelection4E9C = Set74600(old, 12572);
  // Old names are 21 bytes apart, but 20 bytes of each are copied; the last byte of each is left
  // out. The 32 colours end at 12719, directly before the names.
  for (int n = 0; n < 32; ++n) {
    S.LogicColours[n] = old.U32(12592 + 4 * n);
    old.Bytes(S.LogicChannelNames[n], 12720 + 21 * n, 20);
  }
  CarryValues(old, {QAR_VALUE(SetupByte4F40, 13392, 1), QAR_VALUE(SetupByte4F41, 13393, 1),
                    QAR_VALUE(SetupByte4F42, 13394, 1)});
  S.RingChannels = Set74600(old, 13396);
  CarryValues(
      old, {QAR_VALUE(RingPeriodIndex, 13416, 4), QAR_VALUE(RingSaveOn, 13420, 1), QAR_VALUE(SetupByte4F6D, 13421, 1),
            QAR_VALUE(HarmonicsExportOn, 13449, 1), QAR_VALUE(SetupByte4F6F, 13450, 1),
            QAR_VALUE(SetupByte4F70, 13451, 1), QAR_VALUE(SetupByte4F71, 13452, 1)});
  // One copy fills every field in this range, so it holds only while those fields keep their order
  // and sizes in SetupBlock.
  old.Bytes(QAR_SETUP_AT(NetworkVoltageRatioOn), 13504, 124);  // +0x4f74 .. +0x4fef
  S.SetupByte4FF0 = old.U8(13632);
  for (int t = 0; t < 5; ++t) {
    old.Bytes(S.SetupTexts4FF1[t], 13633 + 124 * t, 124);
    S.MarkerColour[t] = old.U32(16216 + 4 * t);
  }
  S.SetupByte5274 = old.U8(14260);
  S.MeasurementCount = old.U8(14261);
  for (int m = 0; m < 6; ++m) old.Bytes(S.MeasurementSlots[m], 14262 + 2 * m, 2);
  S.NetworkAnalysisMode = old.U8(14274);
  Network74600(old);
  // Filled in pieces, because the same fields lie in a different order in the old image. Positions
  // 0x3 and 0x13 fall between the pieces and keep their values.
  uint8_t* const f5858 = S.NetworkFields5858;  // +0x5858
  old.Bytes(f5858 + 0xe, 15800, 5);            // +0x5866 .. +0x586a
  old.Bytes(f5858 + 0x14, 15808, 4);           // +0x586c
  old.Bytes(f5858 + 0x18, 15812, 2);           // +0x5870, +0x5871
  old.Bytes(f5858 + 0x0, 15814, 3);            // +0x5858 .. +0x585a
  old.Bytes(f5858 + 0x4, 15820, 4);            // +0x585c
  old.Bytes(f5858 + 0x8, 15824, 4);            // +0x5860
  old.Bytes(f5858 + 0xc, 15828, 2);            // +0x5864, +0x5865
  old.Bytes(S.OemText, 15830, 256);
  CarryValues(old, {QAR_VALUE(SetupBytes5972[0], 16086, 1), QAR_VALUE(SetupBytes5972[1], 16212, 1),
                    QAR_VALUE(SetupBytes5972[2], 16213, 1)});
  old.Bytes(S.SetupText81D0, 16087, 124);
  old.Bytes(S.SetupText816A, 16236, 26);
  old.Bytes(S.PictureFileName, 16263, 26);
  old.Bytes(S.RingFileStem, 16290, 22);
  old.Bytes(QAR_SETUP_AT(RecordFileStem), 16314, 22);  // with RecordFileStemLength and the spare bytes after it
  for (int n = 0; n < 36; ++n) S.NetworkColours[n] = old.U32(16340 + 4 * n);
  S.SetupBytes597B[0] = old.U8(16484);
  S.SetupBytes597B[1] = old.U8(16485);
  for (int n = 0; n < 4; ++n) S.SetupWords5BEA[n] = old.U16(16486 + 2 * n);
  S.NetworkShownSet = Set74600(old, 16496);
  S.NetworkChannelSet = Set74600(old, 16516);
  S.ChannelSelection5A58 = Set74600(old, 16536);
  // The first word of the colour table is the Modbus port there as here; the
  // colour of parameter 0 keeps its default.
  S.ModbusPort = old.U32(16556);
  // Starts at 1 because word 0 is the port read above. The last colour is at 16556 + 240 = 16796,
  // and the next setting follows at 16800.
  for (uint8_t n = 1; n < 61; ++n) SetEpaParamColour(n, old.U32(16556 + 4 * n));
  CarryValues(old, {QAR_VALUE(SetupByte5B70, 16800, 1), QAR_VALUE(SetupBytes5BF2[0], 16801, 1),
                    QAR_VALUE(SetupBytes5BF2[1], 16802, 1), QAR_VALUE(GraphType, 16992, 1)});
  return 1;
}
