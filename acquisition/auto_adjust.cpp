// The automatic adjustment.
#include "acquisition/auto_adjust.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "acquisition/buzzer.h"
#include "acquisition/channel_conversion.h"
#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "acquisition/module_eeprom.h"
#include "acquisition/rtd.h"
#include "acquisition/scan_plan.h"
#include "core/channel_set.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/clock.h"
#include "remote/remote_status.h"
#include "settings/settings_services.h"

uint8_t AutoAdjustStep = 255;
uint8_t AdjustMode = kAdjustRangeZeroOrSpan;
uint8_t AdjustChannel = 0;
uint8_t AdjustPoint = 0;
float AdjustReferenceTemperature = kDefaultAdjustReferenceTemperature;
uint32_t AdjustFailureCount = 0;

namespace {

constexpr int kTries = 3;
constexpr uint8_t kThermocoupleK = 1;
// At 2 ms a sample the averaging takes at least 20 s for each try.
constexpr int kResistanceSamples = 10001;
constexpr uint32_t kResistanceSampleMs = 2;
constexpr int kEepromReadBackTries = 5;
constexpr float kColdJunctionLimit = 1000.0f;
constexpr int16_t kColdJunctionOutOfRange = 1001;

// Indexed by AdjustPoint. Points 0..3 are measured as Pt100 and 4..7 as Pt1000, which is why 1000
// ohms appears twice, with different tolerances.
struct ResistancePoint {
  float ohms;
  float tolerance;
};
constexpr ResistancePoint kResistancePointTable[kResistancePoints] = {{100.0f, 0.1f},  {200.0f, 0.1f},  {500.0f, 0.2f},
                                                                      {1000.0f, 0.2f}, {1000.0f, 1.0f}, {2000.0f, 1.0f},
                                                                      {5000.0f, 4.0f}, {10000.0f, 4.0f}};

// An input number out of range falls back to 0 to keep the array indexes valid; RunAutoAdjust
// turns such a number away before the range and resistance steps.
uint8_t Ch() { return AdjustChannel < kScaleInputCount ? AdjustChannel : 0; }
uint16_t ChannelWord() { return RawChannelWords[Ch()]; }

void OnlyValidChannel(uint8_t ch) {
  ChannelSetClear(Setup.ValidChannels.Set);
  ChannelSetAdd(Setup.ValidChannels.Set, ch);
  Shared(Setup.ValidChannels.FunctionChannelsOn) = 0;
}

// 0.1 Hz and the long settling on the ranges up to 100 mV (r below 8).
float ZeroCutoff(uint8_t r) { return r < 8 ? 0.1f : 1.0f; }

// The upper 32 bits of the system time as a 64-bit file time (100 ns units
// since 1601).
uint32_t AdjustmentDate() {
  // The product is in 100 ns units and is formed before the shift. The upper half advances once in
  // 2^32 units, about 429 s, so dates of two runs closer than that can be equal.
  constexpr int64_t kMsFrom1601To1970 = 11644473600000LL;
  const int64_t ms = plat::SystemTimeToMs(plat::GetUtcTime()) + kMsFrom1601To1970;
  return static_cast<uint32_t>(static_cast<uint64_t>(ms) * 10000u >> 32);
}

// The low half lies in word 2 and the high half in word 3: 0x01DA1234 is stored as 0x1234, 0x01DA.
uint32_t ImageDate(uint8_t module) {
  return ModuleEepromImage[module][2] | (static_cast<uint32_t>(ModuleEepromImage[module][3]) << 16);
}
void SetImageDate(uint8_t module, uint32_t date) {
  ModuleEepromImage[module][2] = static_cast<uint16_t>(date);
  ModuleEepromImage[module][3] = static_cast<uint16_t>(date >> 16);
}

// One span measurement of range r: the gain word from the reference at the
// top of the displayed range, then the check of it.
bool MeasureSpan(uint8_t r, uint32_t settle_ms) {
  CalibrationData& cal = CalibrationBlock;
  SetAdjustRange(r, 0.0f);
  SleepInSteps100(settle_ms);
  // The zero must be adjusted before the span, because the range's offset enters the gain. With
  // word 65000 and offset 100 the gain is (65000 - 32768 - 100) * 2 = 64264.
  cal.Gain[r] = static_cast<uint16_t>((ChannelWord() - 32768 - cal.Offset[r]) * 2);
  // Applied and settled again so that the check reads a word taken after the new gain was stored.
  SetAdjustRange(r, 0.0f);
  SleepInSteps100(settle_ms);
  const float deviation = std::fabs(RawToScaledFloat(Ch(), ChannelWord()) - 65536.0f);
  return deviation < GetAdjustTolerance(r);
}

}  // namespace

uint16_t GetAdjustTolerance(uint8_t r) {
  // Range 0 allows 325 counts, range 3 allows 55 and range 6 allows 28.
  static const uint16_t kDivisors[7] = {1, 2, 5, 10, 20, 50, 100};
  return static_cast<uint16_t>(r < 7 ? 25 + 300 / kDivisors[r] : 25);
}

void SleepInSteps100(uint32_t ms) {
  for (uint32_t slept = 0; slept < ms; slept += 100) plat::Sleep(100);
}

// Changes the setup only; SetAdjustRange and SetupResistanceAdjust apply the channel afterwards.
void SetAdjustFilter(float cutoff_hz) {
  Setup.ChannelFilterOn[Ch()] = 1;
  Setup.ChannelFilterCutoff[Ch()] = cutoff_hz;
}

void SetAdjustRange(uint8_t r, float f) {
  const uint8_t ch = Ch();
  // Index r counts from 0, so r = 0 takes table entry 1; the remainder keeps the index inside the
  // table.
  const float span = InputRangeTable[(r + 1) % kInputRangeCount];
  Setup.ChannelDisplaySpan[ch] = span;
  Setup.ChannelDisplayLevel[ch] = span * f;
  ApplyChannelChange(ch, 1);
}

uint8_t MeasureAdjustPoint(uint8_t r, uint8_t set_range) {
  SetAdjustFilter(1.0f);
  if (set_range) SetAdjustRange(r, 0.0f);
  SleepInSteps100(10000);
  // A zero input belongs at display word 32768, so the deviation is counted from there in either
  // direction.
  const int deviation = std::abs(static_cast<int>(RawToDisplayWord(Ch(), ChannelWord())) - 32768);
  return deviation > GetAdjustTolerance(r) ? 1 : 0;
}

void AdjustStepZero() {
  const uint8_t ch = Ch();
  OnlyValidChannel(ch);
  Setup.ChannelType[ch] = kInputVoltage;
  Setup.ChannelOption[ch] = 0;
  CalibrationData& cal = CalibrationBlock;

  // Point 0 means the zeros, so point p works on index p - 1. Three failed tries with two settling
  // times of 15 s each take 90 s.
  if (AdjustPoint > 0) {  // the span of hardware range p
    const uint8_t r = static_cast<uint8_t>(AdjustPoint - 1);
    if (r >= kCheckedCalibrationWords + 2) {  // no such range: nothing adjusted
      ++AdjustFailureCount;
      return;
    }
    SetAdjustFilter(ZeroCutoff(r));
    const uint32_t settle_ms = r < 8 ? 15000 : 5000;
    bool ok = false;
    for (int t = 0; t < kTries && !ok; ++t) ok = MeasureSpan(r, settle_ms);
    if (!ok) ++AdjustFailureCount;
    return;
  }

  // The zero of every range, then a check of all of them.
  for (uint8_t r = 0; r < kAdjustedZeroRanges; ++r) {
    bool ok = false;
    for (int t = 0; t < kTries && !ok; ++t) {
      // Set again at each try, because MeasureAdjustPoint leaves the filter at 1 Hz.
      SetAdjustFilter(ZeroCutoff(r));
      SetAdjustRange(r, 0.0f);
      SleepInSteps100(r < 8 ? 15000 : 10000);
      // With the input at zero the distance from mid-scale is the offset: word 32800 gives 32.
      cal.Offset[r] = static_cast<int16_t>(ChannelWord() - 32768);
      ok = MeasureAdjustPoint(r, 1) == 0;
    }
    if (!ok) ++AdjustFailureCount;
  }
  for (uint8_t r = 0; r < kAdjustedZeroRanges; ++r)
    if (MeasureAdjustPoint(r, 1) && MeasureAdjustPoint(r, 1)) ++AdjustFailureCount;
}

// Switches the input from the Pt type used for measuring to resistance, so that ChannelPhysical
// can be compared in ohms; the span covers the largest nominal value of each group of four points.
void SetupResistanceAdjust(uint8_t point) {
  const uint8_t ch = Ch();
  SetAdjustFilter(1.0f);
  Setup.ChannelDisplayLevel[ch] = 0.0f;
  Setup.ChannelScreenPosition[ch] = -100;
  Setup.ChannelType[ch] = kInputResistance;
  Setup.ChannelDisplaySpan[ch] = point < 4 ? 1000.0f : 10000.0f;
  ApplyChannelChange(ch, 1);
  SleepInSteps100(10000);
}

void AdjustStepResistance() {
  const uint8_t ch = Ch();
  const uint8_t p = AdjustPoint;
  if (p >= kResistancePoints) {  // no such point: nothing adjusted
    ++AdjustFailureCount;
    return;
  }
  bool ok = false;
  for (int t = 0; t < kTries && !ok; ++t) {
    // The whole configuration is repeated at each try, since the check at the end of the previous
    // one left the channel as a resistance input.
    OnlyValidChannel(ch);
    SetAdjustFilter(1.0f);
    Setup.ChannelRtdWiring[ch] = 0;
    Setup.ChannelLeadResistance[ch] = 0.0f;
    Setup.ChannelDisplaySpan[ch] = 2.0f;
    Setup.ChannelDisplayLevel[ch] = 0.0f;
    Setup.ChannelType[ch] = p < 4 ? kInputPt100 : kInputPt1000;
    ApplyChannelChange(ch, 1);
    SleepInSteps100(10000);

    double sum = 0;
    for (int i = 0; i < kResistanceSamples; ++i) {
      sum += MeasuredWords[ch];
      plat::Sleep(kResistanceSampleMs);
    }
    // Adding 0.5 before the cast rounds to the nearest count: 41234.6 becomes 41235.
    const uint32_t mean = static_cast<uint32_t>(sum / kResistanceSamples + 0.5);
    // Stored before the check, which needs the new reference word; it stays stored if the last try
    // fails, and the failure count records that.
    CalibrationBlock.Reference[p] = static_cast<uint16_t>(mean + kReferenceWordOffsets[p]);

    SetupResistanceAdjust(p);
    ok = std::fabs(ChannelPhysical[ch] - kResistancePointTable[p].ohms) < kResistancePointTable[p].tolerance;
  }
  if (!ok) ++AdjustFailureCount;
}

// Works on channel 0 and module 0 whatever AdjustChannel says.
uint8_t AdjustAndStoreModuleCalibration() {
  constexpr uint8_t ch = 0;
  ChannelSetAdd(Setup.ValidChannels.Set, ch);
  Setup.ChannelType[ch] = kInputThermocouple;
  Setup.ChannelThermoType[ch] = kThermocoupleK;
  Setup.ChannelColdJunction[ch] = 0;
  Setup.ChannelTempUnit[ch] = 0;
  Setup.ChannelFilterOn[ch] = 1;
  Setup.ChannelFilterCutoff[ch] = 0.1f;
  Setup.ChannelFunction[ch] = 0;
  Setup.ChannelDisplaySpan[ch] = 50.0f;
  Setup.ChannelDisplayLevel[ch] = 0.0f;
  // The old correction is cleared before the settings are applied and the temperature settles, so
  // that the new one is worked out from an uncorrected reading.
  ModuleEepromImage[0][0] = 0;
  ApplyAllChannelSettings();
  SleepInSteps100(10000);

  const uint32_t date = AdjustmentDate();
  // In hundredths of a degree: reference 23.0 and reading 22.5 give 50.
  float c = (AdjustReferenceTemperature - ChannelPhysical[ch]) * 100.0f;
  // Written as a negated range test so that a NaN, which fails both comparisons, also becomes
  // 1001, a value outside the accepted -1000..1000.
  if (!(c <= kColdJunctionLimit && c >= -kColdJunctionLimit)) c = kColdJunctionOutOfRange;
  if (c == 0.0f) c = -1.0f;
  ModuleEepromImage[0][0] = static_cast<uint16_t>(static_cast<int16_t>(c));
  ModuleEepromImage[0][1] = static_cast<uint16_t>(WeldNumber);
  SetImageDate(0, date);

  const uint8_t written = WriteModuleEeprom(0);
  if (written == kEepromWritten) {
    // The date is wiped from the image first, so finding it again after the read shows that it
    // came from the EEPROM. The return value reports the write alone; a failed read back leaves
    // date 0.
    SetImageDate(0, 0);
    bool read = false;
    for (int t = 0; t < kEepromReadBackTries && !read; ++t) read = ReadModuleEeprom(0) == kEepromValid;
    if (!read || ImageDate(0) != date) SetImageDate(0, 0);
  } else {
    ModuleEepromImage[0][1] = static_cast<uint16_t>(WeldNumber);
    SetImageDate(0, 0);
  }
  return written;
}

// Adds to AdjustFailureCount without clearing it. With kAdjustNothing neither step runs, but the
// tone, the restore and ApplySetup still follow.
void RunAutoAdjust() {
  auto saved = std::make_unique<SetupBlock>();
  std::memcpy(saved.get(), &Setup, sizeof(SetupBlock));
  if (AdjustMode == kAdjustColdJunction) {
    AdjustAndStoreModuleCalibration();
  } else if (AdjustChannel >= kScaleInputCount) {
    ++AdjustFailureCount;  // no such input: nothing adjusted
  } else {
    SetAdjustFilter(0.1f);
    Setup.ChannelFunction[Ch()] = 0;
    if (AdjustMode == kAdjustRangeZeroOrSpan) AdjustStepZero();
    if (AdjustMode == kAdjustResistancePoint) AdjustStepResistance();
  }
  PendingToneSequence = 8;
  // The saved block must be back before ApplySetup, which would otherwise apply the adjustment's
  // channel settings instead of the user's.
  std::memcpy(&Setup, saved.get(), sizeof(SetupBlock));
  saved.reset();
  ModuleAdjustMode = 0;
  ApplySetup();
}

void ResetAutoAdjustState() {
  AutoAdjustStep = 255;
  AdjustMode = kAdjustRangeZeroOrSpan;
  AdjustChannel = 0;
  AdjustPoint = 0;
  AdjustReferenceTemperature = kDefaultAdjustReferenceTemperature;
  AdjustFailureCount = 0;
}
