// The channel scales: display range, number format, hardware range and word
// scale of every channel slot, and the conversions between the three 16-bit
// scales.
#include "acquisition/channel_scales.h"

#include <cmath>
#include <cstring>

#include "acquisition/background_services.h"
#include "acquisition/channel_conversion.h"
#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "acquisition/scan_plan.h"
#include "acquisition/thermocouple_tables.h"
#include "acquisition/transfer_functions.h"
#include "chart/chart_services.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "settings/screen_scale.h"
#include "ui/shell/app_shell.h"

// Works out how the words of each channel slot relate to physical values and to the display.
// UpdateChannelScaleRange takes the span and level from the setup through the working copies,
// derives the displayed minimum and maximum and the number format, and then has
// ComputeChannelScale choose the hardware range, calibration and word scale. The conversions
// further down only read these tables, so a slot must be computed before its words are converted.
// ApplyChannelChange and ApplyAllChannelSettings wrap the computation with the threshold marks,
// scan plan and screen scale that depend on the settings.
float ChannelMinTable[kScaleChannelCount];
float ChannelMaxTable[kScaleChannelCount];
float TraceMinTable[kScaleChannelCount];
float TraceMaxTable[kScaleChannelCount];
uint8_t ChannelFormatMode[kScaleChannelCount];
int8_t ChannelPrefixPower[kScaleChannelCount];
uint8_t ChannelDecimals[kScaleChannelCount];
float WorkingDisplaySpan[kScaleChannelCount];
float WorkingDisplayLevel[kScaleChannelCount];

uint8_t ChannelRangeIndex[kScaleInputCount];
float ChannelInputGain[kScaleInputCount];
float ChannelInputOffset[kScaleInputCount];
float ChannelWordGain[kScaleInputCount];
float ChannelWordOffset[kScaleInputCount];
float RecordWordGain[kScaleInputCount];
float RecordWordOffset[kScaleInputCount];
int32_t ChannelZeroWord[kScaleInputCount];
float ChannelRangeCentre[kScaleInputCount];
uint8_t ChannelResistanceRange[kScaleInputCount];
float ChannelScaleSlots[8];

// The values must stay in ascending order, because FirstRangeAtLeast returns the first one that is
// large enough.
const float InputRangeTable[kInputRangeCount] = {
    0.0f,   0.001f, 0.002f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f,
    100.0f, 200.0f, 500.0f, 1e3f,   2e3f,  5e3f,  1e4f,  2e4f, 5e4f, 1e5f, 2e5f, 5e5f, 1e6f, 2e6f,  5e6f,  1e7f,
};

const DisplayRangeLimits kFunctionDisplayLimits = {1e-9f, 1e12f, -1e12f, 1e12f};

namespace {

// The row number is the input type. Where a minimum equals its maximum the value is pinned: a
// counter's level is forced to 0, and type 5 has both span and level fixed at 10.
constexpr DisplayRangeLimits kTypeLimits[10] = {
    {0.001f, 200.0f, -100.0f, 100.0f},    // voltage
    {0.001f, 200.0f, -100.0f, 100.0f},    // current
    {5.0f, 5000.0f, -2000.0f, 5000.0f},   // PT100 (and PT1000)
    {5.0f, 5000.0f, -2000.0f, 5000.0f},   // thermocouple
    {10.0f, 200000.0f, 0.0f, 200000.0f},  // frequency
    {10.0f, 10.0f, 10.0f, 10.0f},         // 5
    {1000.0f, 1e7f, 0.0f, 0.0f},          // counter
    {5.0f, 5000.0f, -2000.0f, 5000.0f},   // PT1000: the PT100 row
    {100.0f, 10000.0f, 0.0f, 10000.0f},   // resistance
    {20.0f, 100.0f, 0.0f, 20.0f},         // PWM
};

// The calibration words of hardware range i (1..19).
int CalibrationIndex(int range) { return (range < 1 ? 1 : range > 19 ? 19 : range) - 1; }

// Not-a-number fails both comparisons and comes back unchanged, so callers must replace it first.
float Limit(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

void Sanitize(uint8_t channel, const DisplayRangeLimits& lim) {
  float& span = WorkingDisplaySpan[channel];
  float& level = WorkingDisplayLevel[channel];
  // This has to precede the limiting, which would let not-a-number through and turn an infinite
  // span into the largest one instead of 1.
  if (!std::isfinite(span)) span = 1.0f;
  if (!std::isfinite(level)) level = 0.0f;
  span = Limit(span, lim.span_min, lim.span_max);
  level = Limit(level, lim.level_min, lim.level_max);
}

uint8_t FormatModeOf(uint8_t channel) {
  // The input type decides only while the channel shows the measured quantity itself; with a
  // transfer function the unit is a different one, and the scale mode of the setup decides
  // instead.
  if (channel < kScaleInputCount && !HasTransferFunction(channel)) {
    switch (Setup.ChannelType[channel]) {
      case kInputPt100:
      case kInputThermocouple:
      case kInputPt1000: return 1;
      case kInputUnused5:
      case kInputCounter: return 3;
      default: return 0;
    }
  }
  switch (Setup.ChannelScaleMode[channel]) {
    case 1: return 2;
    case 2: return 3;
    default: return 0;
  }
}

void ComputeNumberFormat(uint8_t channel) {
  const uint8_t mode = ChannelFormatMode[channel];
  // The format follows the larger end of the range, so that every value within it fits. 50 gives e
  // = 1 and two decimals; 0.02 gives e = -2, which becomes power -1 with e = 1, shown as 20.00
  // thousandths.
  float m = std::fmax(std::fabs(ChannelMinTable[channel]), std::fabs(ChannelMaxTable[channel]));
  if (!std::isfinite(m)) m = 1.0f;
  int e = 0;
  for (int steps = 0; m >= 10.0f && m != 0.0f && steps < 101; ++steps) {
    m /= 10.0f;
    ++e;
  }
  // A range of exactly 0 skips both loops and ends with no prefix and three decimals; without the
  // zero test the multiplication would never reach 1.
  while (m < 1.0f && m != 0.0f && e > -100) {
    m *= 10.0f;
    --e;
  }
  int p = 0;
  while (e >= 3) {
    e -= 3;
    ++p;
  }
  while (e < 0) {
    e += 3;
    --p;
  }
  // Plain inputs go no lower than thousandths: 0.0005 would be 500 millionths with one decimal and
  // becomes 0.500 thousandths with three.
  if (channel < kScaleInputCount && !HasTransferFunction(channel) && p == -2) {
    p = -1;
    e = 0;
  }
  int decimals = 3 - e;
  // Temperatures and counts are written out in full: 2500 would be 2.500 with power 1 and is shown
  // as 2500 without decimals.
  if ((mode == 1 || mode == 3) && p > 0) {
    p = 0;
    decimals = 0;
  }
  if (mode == 3 && p < 0) {
    p = 0;
    decimals = 4;
  }
  ChannelPrefixPower[channel] = static_cast<int8_t>(p);
  ChannelDecimals[channel] = static_cast<uint8_t>(decimals);
}

// The first searched range whose span is at least v (the last one when none).
int FirstRangeAtLeast(float v) {
  // 3 selects index 12, the range of 5; anything above 1e6 ends at the last searched index, 28.
  for (int i = kFirstSearchedRange; i <= kLastSearchedRange; ++i)
    if (InputRangeTable[i] >= v) return i;
  return kLastSearchedRange;
}

}  // namespace

DisplayRangeLimits DisplayLimitsOfType(uint8_t type) { return kTypeLimits[type < 10 ? type : 0]; }

void SanitizeChannelRange(uint8_t channel) {
  // The slot number is tested first because function slots have no input type to look up.
  const bool function = channel >= kScaleInputCount || HasTransferFunction(channel);
  Sanitize(channel, function ? kFunctionDisplayLimits : DisplayLimitsOfType(Setup.ChannelType[channel]));
}

void SanitizeChannelRangeFrom(uint8_t channel, const SetupBlock* image) {
  bool function = channel >= kScaleInputCount;
  uint8_t type = 0;
  if (!function) {
    type = image->ChannelType[channel];
    const uint8_t option = image->ChannelOption[channel];
    // The decision is made from the image's own fields, as HasTransferFunction takes only a
    // channel number and cannot be pointed at an image.
    function =
        image->ChannelFunction[channel] != kFunctionNone || (type == kInputVoltage && (option == 2 || option == 3));
  }
  Sanitize(channel, function ? kFunctionDisplayLimits : DisplayLimitsOfType(type));
}

void LoadChannelDisplayRange(uint8_t channel) {
  if (channel >= kScaleChannelCount) return;
  // The setup itself is not changed here; limited values reach it only through
  // StoreChannelDisplayRange.
  WorkingDisplaySpan[channel] = Setup.ChannelDisplaySpan[channel];
  WorkingDisplayLevel[channel] = Setup.ChannelDisplayLevel[channel];
  SanitizeChannelRange(channel);
}

void StoreChannelDisplayRange(uint8_t channel) {
  if (channel >= kScaleChannelCount) return;
  // Writes whatever the working copy holds, so the slot must have been loaded first or the setup
  // receives values left from earlier use.
  Setup.ChannelDisplaySpan[channel] = WorkingDisplaySpan[channel];
  Setup.ChannelDisplayLevel[channel] = WorkingDisplayLevel[channel];
}

void LoadChannelDisplayRangeFrom(uint8_t channel, const SetupBlock* image) {
  if (channel >= kScaleChannelCount || !image) return;
  // The image shares the working arrays with the live setup, so this replaces the slot's live
  // working values until LoadChannelDisplayRange runs again.
  WorkingDisplaySpan[channel] = image->ChannelDisplaySpan[channel];
  WorkingDisplayLevel[channel] = image->ChannelDisplayLevel[channel];
  SanitizeChannelRangeFrom(channel, image);
}

void StoreChannelDisplayRangeTo(uint8_t channel, SetupBlock* image) {
  if (channel >= kScaleChannelCount || !image) return;
  image->ChannelDisplaySpan[channel] = WorkingDisplaySpan[channel];
  image->ChannelDisplayLevel[channel] = WorkingDisplayLevel[channel];
}

uint8_t GetChannelOptionByte(uint8_t channel) {
  if (channel >= kScaleInputCount) return 0;
  const uint8_t option = Setup.ChannelOption[channel];
  return option >= 2 && Setup.ChannelType[channel] != kInputVoltage ? 0 : option;
}

float TemperatureScaleSpan(float m) {
  // The limits are exclusive: 99 degrees gets a span of 200, while exactly 100 already gets 1000.
  // A smaller span gives finer steps, about 0.003 degrees per word at 200 and 0.076 at 5000.
  if (m < 100.0f) return 2.0f * 100.0f;
  if (m < 500.0f) return 2.0f * 500.0f;
  return 2.0f * 2500.0f;
}

void UpdateChannelScaleRange(uint8_t channel) {
  if (channel >= kScaleChannelCount) return;
  LoadChannelDisplayRange(channel);
  const float s = WorkingDisplaySpan[channel];
  const float level = WorkingDisplayLevel[channel];
  const float p = Setup.ChannelScreenPosition[channel];
  // The position places the level within the span: -100 puts it at the minimum, 0 in the middle,
  // 100 at the maximum. A span of 10 with level 0 and position 50 gives 10 x 150 / 200 = 7.5 below
  // the level, so the range is -7.5..2.5.
  const float min = level - s * (p + 100.0f) / 200.0f;
  ChannelMinTable[channel] = min;
  ChannelMaxTable[channel] = min + s;
  TraceMinTable[channel] = ChannelMinTable[channel];
  TraceMaxTable[channel] = ChannelMaxTable[channel];
  // The mode must be set before ComputeNumberFormat, and the minimum and maximum before both that
  // and ComputeChannelScale, since they are read from the tables rather than passed.
  ChannelFormatMode[channel] = FormatModeOf(channel);
  ComputeNumberFormat(channel);
  ComputeChannelScale(channel);
}

void ComputeChannelScale(uint8_t channel) {
  if (channel >= kScaleInputCount) return;
  const uint8_t type = Setup.ChannelType[channel];
  const uint8_t option = GetChannelOptionByte(channel);
  const uint8_t function = Setup.ChannelFunction[channel];

  // 1..3: the largest physical value to be shown.
  float hi = ApplyChannelFunction(channel, ChannelMaxTable[channel]);
  // The ends of the display range are taken back through the transfer function, because the
  // hardware range must suit what is measured and not what is shown.
  float lo = ApplyChannelFunction(channel, ChannelMinTable[channel]);
  // A function may have no finite value at an end of the range. The other end then stands for
  // both, and 10 is used when neither is finite.
  if (!std::isfinite(hi) && !std::isfinite(lo)) {
    hi = lo = 10.0f;
  } else if (!std::isfinite(hi)) {
    hi = lo;
  } else if (!std::isfinite(lo)) {
    lo = hi;
  }
  // These functions get a range symmetric about zero: -2..5 becomes -5..5. The inverse function
  // gets ten times that.
  if (function >= kFunctionAbsLinear && function <= kFunctionInverse) {
    hi = std::fmax(std::fabs(hi), std::fabs(lo));
    lo = -hi;
    if (function == kFunctionInverse) {
      hi *= 10.0f;
      lo *= 10.0f;
    }
  }
  float m = std::fmax(std::fabs(hi), std::fabs(lo));

  // 4..6: the hardware range.
  if ((type == kInputVoltage || type == kInputCurrent) && option == 1) {
    // The value is rounded up to a table step and the hardware gets twice as much in each
    // direction. For 3, m becomes 5, hi 10 and the span 20, which selects index 14. The rounded m
    // is used again for the word scale below.
    m = InputRangeTable[FirstRangeAtLeast(m)];
    hi = 2.0f * m;
    lo = -2.0f * m;
  } else if (type == kInputThermocouple) {
    // The shown temperature, with 40 degrees of headroom, is turned into the sensor's voltage, as
    // that is what the range has to hold.
    hi = InterpolateSensorTable(m + 40.0f, Setup.ChannelThermoType[channel]);
    lo = -hi;
  } else if (type == kInputFrequency || type == kInputCounter || type == kInputPwm) {
    // The shown hertz, counts or percent say nothing about the signal's voltage, so the range
    // comes from the detection level, held in tenths, plus 1. A setting of 50 gives 6, a span of
    // 12 and the range of 20.
    hi = Setup.ChannelOffset[channel] / 10.0f + 1.0f;
    lo = -hi;
  }
  hi = std::fmin(std::fmax(std::fabs(hi), std::fabs(lo)), 100.0f);
  const float span = std::fmin(2.0f * hi, 1000.0f);
  // The factor absorbs float rounding: a span that comes out slightly above 20 still takes the
  // range of 20 and not the one of 50.
  int range = FirstRangeAtLeast(0.9999f * span);
  // Probes and resistances always use the range of 2. The override must come before the
  // calibration lookup, which goes by the final range.
  if (type == kInputPt100 || type == kInputPt1000 || type == kInputResistance) range = 11;
  ChannelRangeIndex[channel] = static_cast<uint8_t>(range);

  // 7: the calibration of the range.
  const int cal = CalibrationIndex(range);
  ChannelInputGain[channel] = InputRangeTable[range] / static_cast<float>(CalibrationBlock.Gain[cal]);
  ChannelInputOffset[channel] =
      static_cast<float>(CalibrationBlock.Offset[cal]) + 32768.0f + ChannelRangeCentre[channel];
  // The calibration yields volts; dividing by the shunt resistance makes them amperes.
  if (type == kInputCurrent) ChannelInputGain[channel] /= Setup.ChannelShunt[channel];

  // 8: the counter's detection level.
  if (type == kInputCounter) {
    // The level is converted with the input gain and offset set just above, so this step cannot
    // move ahead of them.
    const uint16_t w =
        LimitToWord(Setup.ChannelOffset[channel] / 10.0f / ChannelInputGain[channel] + ChannelInputOffset[channel]);
    SetFpgaChannelWord(0, channel, w);
    SetFpgaChannelWord(1, channel, w);
  }

  // 9: the word scale.
  float& gain = ChannelWordGain[channel];
  float& offset = ChannelWordOffset[channel];
  // gain and offset refer straight into the live tables, so the old values must be copied before
  // the first assignment; the comparison at the end needs them.
  const float old_gain = gain, old_offset = offset;
  switch (type) {
    case kInputVoltage:
    case kInputCurrent:
      if (option == 1) {
        // Here the word counts from zero: with m = 5, word 32768 stands for 2.5.
        gain = m / 65536.0f;
        if (type == kInputCurrent) gain /= Setup.ChannelShunt[channel];
        offset = 0.0f;
        ChannelZeroWord[channel] = CalibrationBlock.Offset[cal] + 32768;
      } else if (type == kInputVoltage && (option == 2 || option == 3)) {
        gain = InputRangeTable[range] / 65536.0f;
        offset = 32768.0f;
        const int j = Setup.ChannelRange[channel] < 19 ? Setup.ChannelRange[channel] : 18;
        ChannelZeroWord[channel] = CalibrationBlock.Offset[j] + 32768;
      } else {
        // The channel word is the measured word itself, only filtered, so it takes over the input
        // scale unchanged.
        gain = ChannelInputGain[channel];
        offset = ChannelInputOffset[channel];
        ChannelZeroWord[channel] = CalibrationBlock.Offset[cal] + 32768;
      }
      break;
    case kInputPt100:
    case kInputThermocouple:
    case kInputPt1000:
      gain = TemperatureScaleSpan(m) / 65536.0f;
      // Zero degrees sits in the middle of the word, leaving room for negative temperatures.
      offset = 32768.0f;
      ChannelResistanceRange[channel] = type == kInputPt1000 ? 1 : 0;
      break;
    case kInputFrequency: {
      float full = m;
      for (float f : {100.0f, 1000.0f, 10000.0f, 100000.0f}) {
        // The first decade strictly above m is the full scale: 400 gives 1000, and 1000 gives
        // 10000. From 100000 upwards m itself is used.
        if (f > m) {
          full = f;
          break;
        }
      }
      gain = full / 65536.0f;
      offset = 0.0f;
      break;
    }
    case kInputCounter: {
      float step = 1.0f;
      // One word step stands for 1, 10, 100 and so on up to 100000 counts, so that the shown
      // maximum fits 16 bits. For 200000 the step is 10, and the maximum lies at word 20000.
      for (float limit = 5e4f; limit <= 5e8f && m > limit; limit *= 10.0f) step *= 10.0f;
      gain = step;
      offset = 0.0f;
      break;
    }
    case kInputResistance:
      gain = m / 65536.0f;
      offset = 0.0f;
      ChannelResistanceRange[channel] = m > 1000.0f ? 1 : 0;
      break;
    case kInputPwm:
      gain = 100.0f / 65536.0f;
      offset = 0.0f;
      break;
    default:  // 5 and unknown types: the measured word as it is
      gain = ChannelInputGain[channel];
      offset = ChannelInputOffset[channel];
      break;
  }
  // The raw words mean something else on a new scale: the channel's running
  // extremes start again from its next reading.
  if (gain != old_gain || offset != old_offset) RestartRawExtremes(channel);
}

void SnapshotChannelCalibration() {
  // The copy keeps words of a run readable after the live scale changes, so it has to be taken
  // while the scale in force is the one those words are made with.
  std::memcpy(RecordWordGain, ChannelWordGain, sizeof RecordWordGain);
  std::memcpy(RecordWordOffset, ChannelWordOffset, sizeof RecordWordOffset);
}

namespace {
float ScaledWithFactors(uint8_t channel, uint16_t word, float gain, float offset) {
  // The word becomes a physical value, then passes the transfer function, then becomes a place in
  // the display range. With a range of -5..5, a value of 2.5 gives 7.5 x 65536 / 10 = 49152.
  // Results outside 0..65536 are possible and are left to the caller.
  float value = (static_cast<float>(word) - offset) * gain;
  if (HasTransferFunction(channel)) value = EvaluateChannelFunction(channel, value);
  return (value - ChannelMinTable[channel]) * 65536.0f / (ChannelMaxTable[channel] - ChannelMinTable[channel]);
}
}  // namespace

float RawToScaledFloat(uint8_t channel, uint16_t word) {
  if (channel >= kScaleInputCount) return static_cast<float>(word);
  return ScaledWithFactors(channel, word, ChannelWordGain[channel], ChannelWordOffset[channel]);
}

uint16_t RawToDisplayWord(uint8_t channel, uint16_t word) {
  if (channel >= kScaleInputCount) return word;
  return LimitToWord(RawToScaledFloat(channel, word));
}

uint16_t RawToDisplayWordWithSource(uint8_t channel, uint16_t word, uint8_t from_record) {
  if (channel >= kScaleInputCount) return word;
  if (from_record != 1) return RawToDisplayWord(channel, word);
  // Only the word factors come from the run; the transfer function and the display range are the
  // current ones.
  return LimitToWord(ScaledWithFactors(channel, word, RecordWordGain[channel], RecordWordOffset[channel]));
}

uint16_t ValueToRawWord(uint8_t channel, float displayed) {
  if (channel >= kScaleInputCount) return LimitToWord(displayed);
  float v = displayed;
  // This is the way back from ScaledWithFactors: the function is undone first, and for a current
  // input the resulting voltage is divided by the shunt, because the word scale is in amperes.
  if (HasTransferFunction(channel)) {
    v = ApplyChannelFunction(channel, displayed);
    if (Setup.ChannelType[channel] == kInputCurrent) v /= Setup.ChannelShunt[channel];
  }
  return LimitToWord(v / ChannelWordGain[channel] + ChannelWordOffset[channel]);
}

void ApplyChannelChange(uint8_t channel, uint8_t full) {
  if (channel >= kScaleChannelCount) return;
  if (channel < kScaleInputCount) {
    UpdateChannelScaleRange(channel);
  } else {
    // Function slots are numbered from 0 here: slot 204 is 0 and slot 243 is 39.
    const uint8_t n = static_cast<uint8_t>(channel - kScaleInputCount);
    CheckMathSourceChannels(n);
    RefreshMathChannelScale(n);
  }
  ComputeThresholdMarks(channel);
  // The scan plan covers the modules as a whole, so a caller changing many channels passes 0 and
  // computes it once at the end, as ApplyAllChannelSettings does.
  if (full == 1) ComputeModuleScanPlan();
  ComputeChannelScreenScale(channel);
}

void ApplySelectedChannelChange() { ApplyChannelChange(CurrentChannel, 1); }

// Unlike ApplyChannelChange this leaves the threshold marks, scan plan and screen scale alone;
// slots from 244 on are ignored.
void RecomputeChannelSlot(uint8_t slot) {
  if (slot < kScaleInputCount) {
    UpdateChannelScaleRange(slot);
  } else if (slot < kScaleChannelCount) {
    const uint8_t n = static_cast<uint8_t>(slot - kScaleInputCount);
    CheckMathSourceChannels(n);
    RefreshMathChannelScale(n);
  }
}

void RecomputeThresholdMarksAll() {
  for (int slot = 0; slot < kScaleChannelCount; ++slot) ComputeThresholdMarks(static_cast<uint8_t>(slot));
}

void ApplyAllChannelSettings() {
  const int fitted = FittedChannelCount;
  const int end = AnalogChannelCount < kScaleInputCount ? AnalogChannelCount : kScaleInputCount;
  for (int ch = 0; ch < end; ++ch) {
    // Jumps over channels without a module: with 40 fitted and AnalogChannelCount at 204, the loop
    // visits 0..39 and then 200..203.
    if (ch == fitted && ch < 200) ch = 200;
    ApplyChannelChange(static_cast<uint8_t>(ch), 0);
  }
  ComputeModuleScanPlan();
  // The FIFO is reset after the new scan plan and before the input is enabled, so that reading
  // starts afresh under the new plan.
  WriteFpgaRegister(RegFifoReset, 1);
  WriteFpgaRegister(RegFifoReset, 0);
  AcquisitionEnabled = 1;
  // The loop above ends before the function slots, so their marks are brought up to date only
  // here.
  RecomputeThresholdMarksAll();
}

void ResetChannelScalesState() {
  for (float* t :
       {ChannelMinTable, ChannelMaxTable, TraceMinTable, TraceMaxTable, WorkingDisplaySpan, WorkingDisplayLevel})
    std::memset(t, 0, sizeof(float) * kScaleChannelCount);
  std::memset(ChannelFormatMode, 0, sizeof ChannelFormatMode);
  std::memset(ChannelPrefixPower, 0, sizeof ChannelPrefixPower);
  std::memset(ChannelDecimals, 0, sizeof ChannelDecimals);
  std::memset(ChannelRangeIndex, 0, sizeof ChannelRangeIndex);
  // The word gains become 0 and the conversions divide by them, so each input in use needs its
  // scale computed again before its next reading.
  for (float* t : {ChannelInputGain, ChannelInputOffset, ChannelWordGain, ChannelWordOffset, RecordWordGain,
                   RecordWordOffset, ChannelRangeCentre})
    std::memset(t, 0, sizeof(float) * kScaleInputCount);
  std::memset(ChannelZeroWord, 0, sizeof ChannelZeroWord);
  std::memset(ChannelResistanceRange, 0, sizeof ChannelResistanceRange);
  std::memset(ChannelScaleSlots, 0, sizeof ChannelScaleSlots);
}
