// Conversion of the older setup layouts (see setup_convert.h). Old offsets are
// decimal, as the old layouts were documented.
#include "core/setup_convert.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "analysis/network_defaults.h"
#include "core/channel_set.h"
#include "core/setup_block.h"

namespace {

// Little-endian reads from an old image.
class Old {
 public:
  explicit Old(const uint8_t* p) : p_(p) {}
  uint8_t U8(uint32_t o) const { return p_[o]; }
  int8_t I8(uint32_t o) const { return static_cast<int8_t>(p_[o]); }
  uint16_t U16(uint32_t o) const { return static_cast<uint16_t>(p_[o] | p_[o + 1] << 8); }
  int16_t I16(uint32_t o) const { return static_cast<int16_t>(U16(o)); }
  uint32_t U32(uint32_t o) const { return U16(o) | static_cast<uint32_t>(U16(o + 2)) << 16; }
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

SetupBlock& S = Setup;

// A run of bytes of the block that spans several fields.
uint8_t* SetupAt(size_t offset) { return reinterpret_cast<uint8_t*>(&Setup) + offset; }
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
  if (entry != old_width) throw "an old width differs from the width of the field's entries";
  return entry;
}
#define QAR_CARRY(field, width, old_offset, old_stride) \
  CarriedField { offsetof(SetupBlock, field), SameWidth(sizeof(SetupBlock::field[0]), width), old_offset, old_stride }

// Copies the carried fields of the old channels 0..count-1; map gives the
// block's channel of an old one (none: the same).
template <size_t N>
void CarryChannels(const Old& old, const CarriedField (&fields)[N], int count, uint8_t (*map)(uint8_t) = nullptr) {
  for (int c = 0; c < count; ++c) {
    const size_t j = map ? map(static_cast<uint8_t>(c)) : static_cast<size_t>(c);
    for (const CarriedField& f : fields)
      old.Bytes(SetupAt(f.destination + j * f.size), f.old_offset + static_cast<uint32_t>(c) * f.old_stride,
                static_cast<uint32_t>(f.size));
  }
}

// 8-byte set: channel n (0..41) is bit n mod 16 of the 16-bit word n / 16.
ChannelSelection Set6900(const Old& old, uint32_t o) {
  ChannelSelection sel = {};
  for (uint8_t n = 0; n < 42; ++n)
    if (old.U16(o + 2 * (n / 16)) >> (n % 16) & 1) ChannelSetAdd(sel.Set, MapOldChannel36(n));
  return sel;
}

// 20-byte set: a 96-bit set, then the function flag, the logic flag and the number
// of logic channels. Every old channel is carried over, the function channels
// 73..95 included (as 205..227).
ChannelSelection Set74600(const Old& old, uint32_t o) {
  ChannelSelection sel = {};
  for (uint8_t n = 0; n < 96; ++n)
    if (old.U32(o + 4 * (n / 32)) >> (n % 32) & 1) ChannelSetAdd(sel.Set, MapOldChannel72(n));
  sel.FunctionChannelsOn = old.U8(o + 12);
  sel.LogicChannelsOn = old.U8(o + 13);
  sel.LogicChannelCount = old.U8(o + 14);
  return sel;
}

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
  g->GridCount = old.U8(o);
  for (uint8_t c = 0; c < 42; ++c) {
    const uint8_t j = MapOldChannel36(c);
    if (j >= 244) continue;
    g->ChannelGrid[j] = old.U8(o + 85 + c);
    g->LegacyGridF8[j] = 0;
    g->LegacyGrid1EC[j] = 0;
  }
}

void Grid74600(GridLayout* g, const Old& old, uint32_t o) {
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
  constexpr uint32_t B = 5500;
  uint8_t* const arrays[7] = {S.NetworkVoltageRatioOn,  S.NetworkCurrentSensorMode, S.NetworkVoltageRatioExponent,
                              S.NetworkVoltageUnit,     S.NetworkCurrentUnit,       S.NetworkSensorExponentOut,
                              S.NetworkSensorExponentIn};
  const uint32_t sources[7] = {B + 4, B + 5, B + 6, B + 7, B + 8, B + 10, B + 11};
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
  std::memcpy(QAR_SETUP_AT(SetupByte4FF0), &f4ff0, 4);
  for (int n = 0; n < 6; ++n) S.NetworkColours[n] = ConvertOldColour(old.U16(B + 80 + 4 * n), rgb555);
  ::NetworkSettings& ns = S.NetworkSettings;
  uint8_t* raw = reinterpret_cast<uint8_t*>(&ns);
  raw[0] = old.U8(B + 12);
  raw[1] = old.U8(B + 2);
  raw[2] = old.U8(B + 3);
  raw[3] = 0;
  raw[4] = 0;
  for (int k = 5; k <= 9; ++k) raw[k] = old.U8(B + 9 + k);
  raw[0xa] = old.U8(B + 20);
  raw[0xb] = old.U8(B + 21);
  raw[0xc] = old.U8(B + 22);
  raw[0xe] = old.U8(B + 38);
  for (int q = 0; q < 24; ++q) {
    SetEpaParamColour(static_cast<uint8_t>(q), ConvertOldColour(old.U16(B + 208 + 4 * q), rgb555));
    const uint32_t word = old.U32(B + 112 + 4 * q);
    S.EpaParamWords[q] = (word & ~0xFu) | TranslateQuantityKind(word & 0xF);
    S.EpaParamMin[q] = old.F32(B + 376 + 4 * q) * 10.0f;
    S.EpaParamMax[q] = old.F32(B + 472 + 4 * q) * 10.0f;
  }
  Grid6900(&S.NetworkGridLayout, old, B + 568);
}

void Network74600(const Old& old) {
  constexpr uint32_t N = 14276;
  old.Bytes(&S.NetworkSettings, N, 15);
  for (int n = 0; n < 61; ++n) {
    S.EpaParamWords[n] = old.U32(N + 20 + 4 * n);
    S.EpaParamMin[n] = old.F32(N + 264 + 4 * n);
    S.EpaParamMax[n] = old.F32(N + 508 + 4 * n);
  }
  S.SetupByte5854 = old.U8(N + 1522);
  Grid74600(&S.NetworkGridLayout, old, N + 752);
}

}  // namespace

uint8_t MapOldChannel36(uint8_t c) { return static_cast<uint8_t>(c < 36 ? c : c + 168); }
uint8_t MapOldChannel72(uint8_t c) { return static_cast<uint8_t>(c < 72 ? c : c + 132); }

uint32_t ConvertOldColour(uint16_t colour, bool rgb555) {
  uint32_t top, mid, low = colour & 31u;
  if (rgb555) {
    top = colour >> 10 & 31u;
    mid = colour >> 5 & 31u;
  } else {
    top = colour >> 11 & 31u;
    mid = (colour >> 5 & 63u) >> 1;
  }
  return (top * 255 / 31) << 16 | (mid * 255 / 31) << 8 | low * 255 / 31;
}

uint32_t ConvertSetup6900(const uint8_t* image) {
  const Old old(image);
  const uint8_t version = old.U8(0);
  if (version < 14 || version > 19) return 0;
  const bool rgb555 = old.U8(5498) == 'H';

  S.GoNoGoMode = old.U8(2);
  S.SaveOnRunKey = old.U8(3);
  S.MemoryMode = old.U8(4);
  S.FileRecording = old.U8(5);
  S.PeakDetectOn = old.U8(7);
  S.ValidChannels = Set6900(old, 8);
  S.SavedChannelSelections[0] = Set6900(old, 16);
  for (ChannelSelection* sel : {&S.ValidChannels, &S.SavedChannelSelections[0]}) {
    sel->FunctionChannelsOn = old.U8(6);
    sel->LogicChannelCount = old.U8(4004);
    sel->LogicChannelsOn = old.U8(4005);
  }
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
    S.ChannelShunt[i] = shunt < 5 ? kShunts[shunt] : 50.0f;
    S.ChannelLeadResistance[i] = old.U16(6568 + 2 * i);
    const uint8_t filter = old.U8(348 + i);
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
  CarryChannels(old, kDisplay, 42, MapOldChannel36);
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
  Trigger6900(&start.Trigger, old, 3716);
  Trigger6900(&stop.Trigger, old, 3772);
  start.Hour = old.U8(3764);
  start.Minute = old.U8(3765);
  start.Second = old.U8(3766);
  start.Month = old.U8(3768);
  start.Day = old.U8(3769);
  start.Year = old.U8(3770);
  stop.Hour = old.U8(3820);
  stop.Minute = old.U8(3821);
  stop.Second = old.U8(3822);
  stop.Month = old.U8(3824);
  stop.Day = old.U8(3825);
  stop.Year = old.U8(3826);
  start.TimeKind = old.U8(3828);
  stop.TimeKind = old.U8(3829);
  stop.LengthCount = old.U8(3830);
  start.ConditionSamplingIndex = old.U8(3831) + 10;
  S.RearmMode = old.U8(3832);
  S.SaveMemoryOn = old.U8(3833);
  S.FileLengthUnit = old.U8(3835);
  S.FileLengthMode = old.U8(3836);
  S.SaveToFileOn = old.U8(3837);
  S.FileLength = old.U16(3838);
  S.DirectPlotOn = old.U8(3840);
  S.BaseSpeed = old.U8(3841);
  S.PaperSpeedIndex = old.U8(3842);
  S.ExternalSpeedOn = old.U8(3843);
  S.MemorySpeedExt = old.U8(3844);
  S.TextSpeedIndex = old.U8(3845) + 10;
  S.MemorySamplingIndex = old.U8(3846) + 10;
  RunBytes(old, 3847);
  Grid6900(&S.GridLayout, old, 3859);

  S.PaperOption49DF = old.U8(3987);
  S.PaperSpacingMm = old.U8(3988);
  S.BinaryReadOption = old.U8(3989);
  S.BinaryReadOption2 = old.U8(3990);
  S.ChartBoundaryOn = old.U8(3991);
  S.ChartDateOn = old.U8(3992);
  S.BinaryReadType = old.U8(3993);
  S.ScreenSpeedIndex = old.U8(3994) + 10u;
  S.GraphType = old.U8(3995);
  S.SetupByte49EC = old.U8(3996);
  S.ParameterTablesShown = old.U8(3997);
  S.ScaleLabelsShown = old.U8(3998);
  S.DisplayTriggerChannel = old.U8(4000);
  S.DisplayTriggerLevel = old.I8(4001);
  S.DisplayTriggerEdge = old.U8(4002);
  S.DisplayTriggerPosition = old.U8(4003);
  S.LogicTraceHeight = static_cast<uint16_t>(old.U8(4006) * 40);
  S.LogicGridOn = old.U8(4007);
  S.MeasurementCount = old.U8(4008);
  S.SetupByte5274 = S.MeasurementCount != 0 ? 1 : 0;
  for (int m = 0; m < 5; ++m) {
    S.MeasurementSlots[m][0] = MapOldChannel36(old.U8(4009 + 2 * m));
    S.MeasurementSlots[m][1] = old.U8(4010 + 2 * m);
  }
  S.MemoryTriggerMode = old.U8(4019);
  Trigger6900(&S.MemoryTriggerCondition, old, 4020);
  for (int a = 0; a < 4; ++a) {
    S.AlarmMode[a] = old.U8(4068 + a);
    Trigger6900(&S.AlarmConditions[a], old, 4072 + 48 * a);
  }
  S.BackgroundColour = ConvertOldColour(old.U16(4264), rgb555);
  S.GridColour = ConvertOldColour(old.U16(4268), rgb555);
  S.CursorColour = ConvertOldColour(old.U16(4272), rgb555);
  S.ChartColour4E7C = ConvertOldColour(old.U16(4276), rgb555);
  S.TimeAxisMode = old.U8(4280);
  S.SetupByte4E81 = old.U8(4281);
  S.DateFormat = old.U8(4282);
  S.FileNameMode = old.U8(4283);
  S.RecordingVolume = old.U8(4284);
  old.Bytes(S.RecordFolder, 4411, 256);
  S.NetworkAnalysisMode = old.U8(4667);
  S.SetupByte4E87 = old.U8(4942);
  S.PeriodIndex4E88 = old.U8(4943) + 10u;
  S.PulsesPerMmTenths = old.U16(4944);
  S.FillPreTriggerFirst = old.U8(4946);
  S.SetupByte4E8F = old.U8(4947);
  S.BenchMode = old.U8(4948);
  S.RunDisplayMode = old.U8(4949);
  S.FilePreTrigger = version == 19 ? old.U32(6792) : old.U16(4956);
  S.SetupWord4E98 = old.U16(4958) * 10u;
  S.ChannelSelection4E9C = Set6900(old, 4976);
  for (int n = 0; n < 16; ++n) {
    S.LogicColours[n] = ConvertOldColour(old.U16(4984 + 4 * n), rgb555);
    old.Bytes(S.LogicChannelNames[n], 5048 + 20 * n, 20);
  }
  old.Bytes(S.OemText, 5368, 128);
  S.SetupByte4F40 = old.U8(5496);
  S.SetupByte4F41 = old.U8(5497);
  Network6900(old, rgb555);
  S.RingChannels = Set6900(old, 6528);
  S.RingPeriodIndex = old.U8(6536) + 10u;
  S.RingSaveOn = old.U8(6537);
  old.Bytes(S.RingFileStem, 6538, 14);
  old.Bytes(QAR_SETUP_AT(RecordFileStem), 6552, 14);  // with RecordFileStemLength
  S.HarmonicsExportOn = old.U8(6566);
  S.SetupByte4F6F = old.U8(6567);
  S.SetupByte4F70 = old.U8(6640);
  S.SetupByte4F71 = old.U8(6646);
  S.RunDisplayModeB = old.U8(6647);
  S.SetupByte4F42 = old.U8(6660);
  S.SetupByte4E91 = old.U8(6661);
  S.SetupBytes5972[0] = old.U8(6662);
  return 1;
}

uint32_t ConvertSetup74600(const uint8_t* image) {
  const Old old(image);
  if (old.I16(0) != 33) return 0;

  S.GoNoGoMode = old.U8(66);
  S.SaveOnRunKey = old.U8(67);
  S.MemoryMode = old.U8(68);
  S.FileRecording = old.U8(69);
  S.PeakDetectOn = old.U8(70);
  S.LegacyBytes48[0] = old.U8(71);
  S.LegacyBytes48[1] = old.U8(72);
  S.ValidChannels = Set74600(old, 76);
  for (int s = 0; s < 4; ++s) S.SavedChannelSelections[s] = Set74600(old, 96 + 20 * s);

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
  for (auto [cond, o] : {std::pair{&S.StartCondition, 9968u}, std::pair{&S.StopCondition, 10080u}}) {
    cond->Mode = old.U8(o);
    cond->TimeKind = old.U8(o + 1);
    cond->LengthCount = old.U8(o + 2);
    cond->ConditionSamplingIndex = static_cast<int32_t>(old.U32(o + 4));
    Trigger74600(&cond->Trigger, old, o + 8);
  }
  S.RearmMode = old.U8(10192);
  S.SaveMemoryOn = old.U8(10193);
  S.SetupByte46C2 = old.U8(10450);
  S.PeriodicOn = old.U8(10451);
  old.Bytes(QAR_SETUP_AT(SetupByte46C4), 10452, 8);  // +0x46c4 .. +0x46cb
  S.FileLength = old.F32(10460);
  S.SaveToFileOn = old.U8(10467);
  S.FileLengthUnit = old.U8(10468);
  S.FileLengthMode = old.U8(10469);
  S.DirectPlotOn = old.U8(10472);
  S.BaseSpeed = old.U32(10476);
  S.PaperSpeedIndex = old.U32(10480);
  S.ExternalSpeedOn = old.U8(10484);
  S.MemorySpeedExt = old.U8(10485);
  S.TextSpeedIndex = static_cast<int32_t>(old.U32(10488));
  S.MemorySamplingIndex = static_cast<int32_t>(old.U32(10492));
  S.SetupWord46EC = old.U32(10496);
  RunBytes(old, 10500);
  Grid74600(&S.GridLayout, old, 10512);
  old.Bytes(S.PaperOptions49DC, 11282, 3);
  S.PaperOption49DF = old.U8(11285);
  S.PaperSpacingMm = old.U8(11286);
  S.BinaryReadOption = old.U8(11287);
  S.BinaryReadOption2 = old.U8(11288);
  S.ChartBoundaryOn = old.U8(11289);
  S.ChartDateOn = old.U8(11290);
  S.BinaryReadType = old.U8(11291);
  S.ScreenSpeedIndex = old.U32(11292);
  S.SetupByte49EC = old.U8(11296);
  S.ParameterTablesShown = old.U8(11297);
  S.ScaleLabelsShown = old.U8(11298);
  S.RunDisplayMode = old.U8(11299);
  S.RunDisplayModeB = old.U8(11300);
  S.SetupByte49F1 = old.U8(11301);
  S.DisplayTriggerChannel = old.U8(11302);
  S.DisplayTriggerLevel = old.I8(11303);
  S.DisplayTriggerEdge = old.U8(11304);
  S.DisplayTriggerPosition = old.U8(11305);
  S.LogicTraceHeight = old.U16(11306);
  S.LogicGridOn = old.U8(11308);
  S.MemoryTriggerMode = old.U8(11309);
  Trigger74600(&S.MemoryTriggerCondition, old, 11312);
  for (int a = 0; a < 4; ++a) {
    S.AlarmMode[a] = old.U8(11408 + a);
    S.AlarmBytes4E64[a] = old.U8(11992 + a);
    Trigger74600(&S.AlarmConditions[a], old, 11416 + 96 * a);
  }
  S.BackgroundColour = old.U32(12000);
  S.GridColour = old.U32(12004);
  S.CursorColour = old.U32(12008);
  S.ChartColour4E7C = old.U32(12012);
  S.TimeAxisMode = old.U8(12016);
  S.SetupByte4E81 = old.U8(12017);
  S.DateFormat = old.U8(12018);
  S.FileNameMode = old.U8(12019);
  S.RecordingVolume = old.U8(12020);
  old.Bytes(S.RecordFolder, 12021, 256);
  S.ScreenshotFormat = old.U8(12277);
  old.Bytes(S.PictureFolder, 12278, 256);
  S.SetupByte4E86 = old.U8(12534);
  S.SetupByte4E87 = old.U8(12551);
  S.PeriodIndex4E88 = old.U32(12552);
  S.PulsesPerMmTenths = old.U16(12556);
  S.FillPreTriggerFirst = old.U8(12558);
  S.SetupByte4E8F = old.U8(12559);
  S.BenchMode = old.U8(12560);
  S.SetupByte4E91 = old.U8(12561);
  S.FilePreTrigger = old.U32(12564);
  S.SetupWord4E98 = old.U32(12568);
  S.ChannelSelection4E9C = Set74600(old, 12572);
  for (int n = 0; n < 32; ++n) {
    S.LogicColours[n] = old.U32(12592 + 4 * n);
    old.Bytes(S.LogicChannelNames[n], 12720 + 21 * n, 20);
  }
  S.SetupByte4F40 = old.U8(13392);
  S.SetupByte4F41 = old.U8(13393);
  S.SetupByte4F42 = old.U8(13394);
  S.RingChannels = Set74600(old, 13396);
  S.RingPeriodIndex = old.U32(13416);
  S.RingSaveOn = old.U8(13420);
  S.SetupByte4F6D = old.U8(13421);
  S.HarmonicsExportOn = old.U8(13449);
  S.SetupByte4F6F = old.U8(13450);
  S.SetupByte4F70 = old.U8(13451);
  S.SetupByte4F71 = old.U8(13452);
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
  uint8_t* const f5858 = S.NetworkFields5858;  // +0x5858
  old.Bytes(f5858 + 0xe, 15800, 5);            // +0x5866 .. +0x586a
  old.Bytes(f5858 + 0x14, 15808, 4);           // +0x586c
  old.Bytes(f5858 + 0x18, 15812, 2);           // +0x5870, +0x5871
  old.Bytes(f5858 + 0x0, 15814, 3);            // +0x5858 .. +0x585a
  old.Bytes(f5858 + 0x4, 15820, 4);            // +0x585c
  old.Bytes(f5858 + 0x8, 15824, 4);            // +0x5860
  old.Bytes(f5858 + 0xc, 15828, 2);            // +0x5864, +0x5865
  old.Bytes(S.OemText, 15830, 256);
  S.SetupBytes5972[0] = old.U8(16086);
  S.SetupBytes5972[1] = old.U8(16212);
  S.SetupBytes5972[2] = old.U8(16213);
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
  for (uint8_t n = 1; n < 61; ++n) SetEpaParamColour(n, old.U32(16556 + 4 * n));
  S.SetupByte5B70 = old.U8(16800);
  S.SetupBytes5BF2[0] = old.U8(16801);
  S.SetupBytes5BF2[1] = old.U8(16802);
  S.GraphType = old.U8(16992);
  return 1;
}
