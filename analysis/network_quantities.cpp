// Samples, scales, ranges and units of the power-analysis parameters.
#include "analysis/network_quantities.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "analysis/harmonic_analysis.h"
#include "analysis/network_defaults.h"
#include "analysis/value_conversion.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/value_format.h"

// Turns the network measurement tables into 16-bit samples and supplies the scale, range and unit
// that turn those samples back into readable values. CopyNetworkQuantitySelection loads the
// descriptor words from Setup, QuantityUnits derives scale, range and unit from each word, and
// ComputeNetworkChannelSample then converts the current table value. That order matters, because
// energy, power factor and frequency samples are divided by the scale. The two formatters place a
// limit or fraction on the same range. The arrays share one index, the parameter number 0 to 60.
uint32_t LiveEpaParamWords[kAnalysisQuantityCount];
uint8_t AnalysisParamCount = 0;
char QuantityUnitTexts[kAnalysisQuantityCount][6];
int16_t QuantitySamples[kAnalysisQuantityCount];
int16_t QuantitySamplesRecorded[kAnalysisQuantityCount];
float QuantityScales[kAnalysisQuantityCount];
float QuantityRangeLow[kAnalysisQuantityCount];
float QuantityRangeHigh[kAnalysisQuantityCount];
uint8_t NetworkDisplayBytes[2];
uint8_t NetworkDisplayState = 0;
uint8_t NetworkDisplayStateSaved = 0;
NetworkValueTables NetworkValues = {};

namespace {

constexpr float kPowerStep = 16384.0f;  // power table units per sample
constexpr float kSampleLimit = 32000.0f;
constexpr char kPrefixLetters[] = " kMGT";
constexpr const char* kPowerUnits[4] = {"W", "VAR", "VA", "VAR"};

// NetworkFullScale: U1, I1, U2, I2, U3, I3 and two more.
const float* FullScale() { return ChannelScaleSlots; }

// A factor of 1000 per exponent step: 2 gives 1,000,000, and a negative exponent gives a fraction.
float Thousands(int8_t e) { return std::pow(10.0f, 3.0f * e); }

// All six bytes are cleared and at most five copied, so the text stays NUL-terminated and a longer
// unit is cut.
void SetUnit(uint8_t n, const char* unit) {
  char* t = QuantityUnitTexts[n];
  std::memset(t, 0, sizeof QuantityUnitTexts[n]);
  const size_t length = std::min(std::strlen(unit), sizeof QuantityUnitTexts[n] - 1);
  std::memcpy(t, unit, length);
}

// The bound given to strncat is the room left after the present text, less the terminator: with a
// one-letter prefix, four characters still fit.
void AppendUnit(uint8_t n, const char* unit) {
  char* t = QuantityUnitTexts[n];
  std::strncat(t, unit, sizeof QuantityUnitTexts[n] - 1 - std::strlen(t));
}

// The prefix letter of exponent e (none for 0 or outside k..T).
void SetPrefix(uint8_t n, int8_t e) {
  // Clearing first leaves a NUL right after the prefix letter, or at the start when there is none,
  // which is where AppendUnit continues.
  SetUnit(n, "");
  if (e >= 1 && e <= 4) QuantityUnitTexts[n][0] = kPrefixLetters[e];
}

void VoltageCurrentUnits(uint8_t n, uint32_t w) {
  const MeasureRanges& r = MeasureRangeState;
  const float* fs = FullScale();
  // The phase field has two bits, so the index runs from 0 to 7: even for voltages, odd for
  // currents, with 6 and 7 for the whole network.
  const unsigned i = 2 * EpaPhaseOf(w) + (EpaQuantityOf(w) == kEpaCurrent ? 1 : 0);
  float& scale = QuantityScales[n];
  float& lo = QuantityRangeLow[n];
  float& hi = QuantityRangeHigh[n];
  scale = fs[i];
  lo = 0.0f;
  SetUnit(n, "");
  if (i % 2 == 0) {
    hi = r.voltage.full_scale;
    // The scale is divided by the same power of 1000 that the unit prefix stands for: with
    // exponent 1, a step of 0.1 V becomes 0.0001 kV.
    scale /= Thousands(r.voltage.exponent);
    SetUnit(n, r.voltage_unit);
  } else if (i != 7) {
    hi = r.current.full_scale;
    scale /= Thousands(r.current.exponent);
    SetUnit(n, r.current_unit);
  } else {
    scale = fs[0] / Thousands(r.total_current.exponent);
    hi = r.total_current.full_scale;
    SetUnit(n, r.total_current_unit);
  }
  // The form adjusts the scale and range chosen above, so it has to come after them. The three
  // ratio forms replace scale, upper bound and unit altogether.
  switch (EpaFormOf(w)) {
    case kEpaRms:
      // The whole-network rms voltage is scaled by slot 0, the first voltage, and not by slot 6.
      if (i == 6) scale = fs[0] / Thousands(r.voltage.exponent);
      if (i == 7) scale = fs[1] * 3.0f / Thousands(r.total_current.exponent);
      break;
    case kEpaDc:
      // DC gets a tenth of the full scale on both sides of zero: a full scale of 500 gives -50 to
      // 50.
      hi /= 10.0f;
      lo = -hi;
      break;
    case kEpaPeak: hi *= 2.0f; break;
    case kEpaCrest:
      scale = 0.001f;
      hi = 10.0f;
      SetUnit(n, "");
      break;
    case kEpaThd:
      scale = 0.1f;
      hi = 600.0f;
      SetUnit(n, "%");
      break;
    case kEpaDistortion:
      scale = 0.1f;
      hi = 100.0f;
      SetUnit(n, "%");
      break;
    default: break;  // the fundamental as the rms
  }
}

void SetRange(uint8_t n, float scale, float lo, float hi, const char* unit) {
  QuantityScales[n] = scale;
  QuantityRangeLow[n] = lo;
  QuantityRangeHigh[n] = hi;
  SetUnit(n, unit);
}

// A sample word: power and energy samples are signed, the table values words.
int16_t SampleWord(double v) { return static_cast<int16_t>(static_cast<uint16_t>(TruncateClamped(v, -32768, 65535))); }

// The clamp keeps signed samples clear of SampleWord's upper half, where 40000 would come out as
// -25536. Since fmin passes over a NaN, a NaN ends up as 32000.
double Limited(double v) { return std::fmax(-kSampleLimit, std::fmin(kSampleLimit, v)); }

int16_t VoltageCurrentSample(uint32_t w) {
  const NetworkValueTables& v = NetworkValues;
  const unsigned i = 2 * EpaPhaseOf(w) + (EpaQuantityOf(w) == kEpaCurrent ? 1 : 0);
  switch (EpaFormOf(w)) {
    case kEpaDc: return SampleWord(v.Dc[i]);
    case kEpaPeak: return SampleWord(v.Peak[i]);
    // The cast to double keeps the fraction that integer division would lose: peak 3000 over rms
    // 2000 gives 1.5, stored as 1500 to match the scale of 0.001.
    case kEpaCrest: return SampleWord(static_cast<double>(v.Peak[i]) / v.Rms[i] / 0.001);
    case kEpaThd: return SampleWord(HarmonicThd(static_cast<int>(i)));
    case kEpaDistortion: {
      // The THD is in tenths of a percent, so dividing by 1000 gives a plain ratio t. The result
      // equals t / sqrt(1 + t * t): t = 0.75 gives 0.6, shown as 60 %.
      const double t = HarmonicThd(static_cast<int>(i)) / 1000.0;
      return SampleWord(std::sqrt(std::fabs(1.0 - 1.0 / (t * t + 1.0))) * 1000.0);
    }
    case kEpaFundamental:
      // Indexes 6 and 7 have no fundamental of their own here; they use the same two whole-network
      // words as the rms form.
      if (i == 6) return SampleWord(v.NetworkVoltage);
      if (i == 7) return SampleWord(v.NeutralCurrent);
      return SampleWord(v.Fundamental[i]);
    default:
      if (i == 6) return SampleWord(v.NetworkVoltage);
      if (i == 7) return SampleWord(v.NeutralCurrent);
      return SampleWord(v.Rms[i]);
  }
}

// Ends of the shown range of q: its limits on its display range.
float AtLimit(uint8_t q, float limit) {
  // Limits count ten-thousandths of the range: on a range of -1 to 1, a limit of 7500 is 0.5.
  return (QuantityRangeHigh[q] - QuantityRangeLow[q]) * limit / 10000.0f + QuantityRangeLow[q];
}

// Leaves 0 <= min <= max <= 10000. The finite tests come first because every ordered comparison
// with a NaN is false and would let it through. For example, 500 and 200 become 199 and 200, and
// 12000 and 15000 become 9999 and 10000. Equal limits within the range stay equal.
void CorrectLimits(float& min, float& max) {
  if (!std::isfinite(min)) min = 0.0f;
  if (!std::isfinite(max)) max = 10000.0f;
  if (min < 0.0f) min = 0.0f;
  if (max <= 0.0f) max = 1.0f;
  // One unit below the maximum, but never below 0 (a maximum under 1): the
  // limits settle in this one pass, so a second refresh changes nothing.
  if (max < min) min = max >= 1.0f ? max - 1.0f : 0.0f;
  if (min >= 10000.0f) min = 9999.0f;
  if (max > 10000.0f) max = 10000.0f;
}

}  // namespace

uint16_t NetworkValueWord(int n) {
  if (n < 0 || n >= kNetworkValueWordCount) return 0;
  // The atomic load prevents a torn word but orders nothing: two calls may return words from
  // different updates.
  return std::atomic_ref<uint16_t>(NetworkValues.Rms[n]).load(std::memory_order_relaxed);
}

// The scales go to 0 as well, so QuantityUnits must run again before samples are computed. The
// display bytes and states are left alone.
void ResetNetworkQuantityState() {
  NetworkValues = {};
  std::memset(LiveEpaParamWords, 0, sizeof LiveEpaParamWords);
  AnalysisParamCount = 0;
  std::memset(QuantityUnitTexts, 0, sizeof QuantityUnitTexts);
  std::memset(QuantitySamples, 0, sizeof QuantitySamples);
  std::memset(QuantitySamplesRecorded, 0, sizeof QuantitySamplesRecorded);
  std::memset(QuantityScales, 0, sizeof QuantityScales);
  std::memset(QuantityRangeLow, 0, sizeof QuantityRangeLow);
  std::memset(QuantityRangeHigh, 0, sizeof QuantityRangeHigh);
}

void CopyNetworkQuantitySelection() {
  AnalysisParamCount = Shared(Setup.NetworkSettings.NetworkChannelCount);
  for (int n = 0; n < kAnalysisQuantityCount; ++n) LiveEpaParamWords[n] = Setup.EpaParamWords[n];
  // The correction is written back into Setup itself, for all 61 slots and not just those in use.
  // Energy scales depend on these limits, so refresh them afterwards.
  for (int n = 0; n < kAnalysisQuantityCount; ++n) CorrectLimits(Setup.EpaParamMin[n], Setup.EpaParamMax[n]);
}

void UpdateEnergyScale(uint8_t n) {
  if (n >= kAnalysisQuantityCount) return;
  const float lo_end = QuantityRangeLow[n];
  const float span = QuantityRangeHigh[n] - lo_end;
  float hi = span * Setup.EpaParamMax[n] / 10000.0f + lo_end;
  const float lo = span * Setup.EpaParamMin[n] / 10000.0f + lo_end;
  if (EpaQuantityOf(LiveEpaParamWords[n]) != kEpaEnergy) return;
  // The larger magnitude of the two shown ends sets the scale, so either sign fits a signed
  // sample. On a range of -100 to 100, limits 2500 and 5000 are -50 and 0, giving 50 / 32768 per
  // step.
  hi = std::fmax(hi, -lo);
  QuantityScales[n] = hi / 32768.0f;
}

void QuantityUnits(uint8_t n) {
  if (n >= kAnalysisQuantityCount) return;
  const uint32_t w = LiveEpaParamWords[n];
  const MeasureRanges& r = MeasureRangeState;
  const float* fs = FullScale();
  const uint32_t phase = EpaPhaseOf(w);
  switch (EpaQuantityOf(w)) {
    case kEpaVoltage:
    case kEpaCurrent: VoltageCurrentUnits(n, w); break;
    case kEpaPower: {
      const MeasureRange& range = phase == kEpaTotal ? r.total_power : r.phase_power;
      SetPrefix(n, range.exponent);
      // kPowerStep undoes the division made when the sample is computed. The total has no voltage
      // and current pair of its own, so it takes three times the product of the first pair.
      QuantityScales[n] = phase == kEpaTotal
                              ? fs[0] * 3.0f * fs[1] * kPowerStep / Thousands(range.exponent)
                              : fs[2 * phase] * fs[2 * phase + 1] * kPowerStep / Thousands(range.exponent);
      QuantityRangeHigh[n] = range.full_scale;
      QuantityRangeLow[n] = -range.full_scale;
      const uint32_t form = EpaFormOf(w);
      AppendUnit(n, kPowerUnits[form < 4 ? form : 0]);
      break;
    }
    case kEpaEnergy: {
      const MeasureRange& range = phase == kEpaTotal ? r.total_energy : r.phase_energy;
      SetPrefix(n, range.exponent);
      QuantityScales[n] = 1.0f;
      QuantityRangeHigh[n] = range.full_scale;
      QuantityRangeLow[n] = -range.full_scale;
      // Must follow the two range assignments, since it reads them to work out the scale.
      UpdateEnergyScale(n);
      AppendUnit(n, "Wh");
      break;
    }
    case kEpaPowerFactor: SetRange(n, 0.0004f, -1.0f, 1.0f, ""); break;
    case kEpaFrequency: SetRange(n, 0.005f, 10.0f, 500.0f, "Hz"); break;
    case kEpaHarmonic: SetRange(n, 0.1f, 0.0f, 600.0f, "%"); break;
    default: break;  // input channels and logic inputs keep theirs
  }
}

void RefreshAllQuantityUnits() {
  if (Shared(Setup.NetworkSettings.NetworkType) == 0) return;
  for (uint8_t n = 0; n < kAnalysisQuantityCount; ++n) QuantityUnits(n);
}

void ComputeNetworkChannelSample(uint8_t n) {
  if (n >= kAnalysisQuantityCount) return;
  const uint32_t w = LiveEpaParamWords[n];
  const NetworkValueTables& v = NetworkValues;
  const uint32_t p = EpaPhaseOf(w);
  int16_t s = 0;
  switch (EpaQuantityOf(w)) {
    case kEpaPower: {
      const uint32_t form = EpaFormOf(w);
      const float value = form == kEpaReactive   ? v.ReactivePower[p]
                          : form == kEpaApparent ? v.ApparentPower[p]
                                                 : v.ActivePower[p];
      // A table value of 1638400 gives sample 100; multiplied by the quantity's scale, it is back
      // in the prefixed unit.
      s = SampleWord(Limited(value / kPowerStep));
      break;
    }
    case kEpaEnergy: {
      const int8_t e =
          p == kEpaTotal ? MeasureRangeState.total_energy.exponent : MeasureRangeState.phase_energy.exponent;
      // The energy is first brought to the prefixed unit, because the scale from UpdateEnergyScale
      // is expressed in that unit.
      s = SampleWord(Limited(v.Energy[p] / Thousands(e) / QuantityScales[n]));
      break;
    }
    case kEpaPowerFactor: s = SampleWord(v.PowerFactor[p] / QuantityScales[n]); break;
    // At 0.005 Hz per step, 50 Hz becomes a sample of about 10000.
    case kEpaFrequency: s = SampleWord(v.Frequency / QuantityScales[n]); break;
    case kEpaHarmonic: {
      const uint32_t series = EpaSeriesOf(w), rank = EpaRankOf(w);
      // Ranks count from 1 in the word but from 0 in the harmonic table. Rank 0, a rank too high
      // or an unknown series yields 0 instead of an outside read.
      s = series < kFftChannels && rank >= 1 && rank <= kHarmonicCount
              ? SampleWord(HarmonicLevel(static_cast<int>(series), static_cast<int>(rank - 1)))
              : 0;
      break;
    }
    case kEpaInputChannel: s = SampleWord(RawChannelWords[EpaInputOf(w)]); break;
    case kEpaLogicInputs: s = SampleWord(LogicInputWord); break;
    // Voltages and currents arrive here, as does any quantity code without a case, which is then
    // read as a voltage.
    default: s = VoltageCurrentSample(w); break;
  }
  QuantitySamples[n] = s;
  QuantitySamplesRecorded[n] = s;
}

void FormatChannelValueAtFraction(char* text, float fraction, uint8_t q, uint8_t omit_unit) {
  const bool parameter = Shared(Setup.NetworkAnalysisMode) == 1 && q < kAnalysisQuantityCount;
  // Word 0 stands in when q is no parameter, so the 61-entry array is not read past its end.
  const uint32_t w = parameter ? LiveEpaParamWords[q] : 0;
  if (!parameter || EpaQuantityOf(w) == kEpaInputChannel) {
    const uint8_t channel = parameter ? static_cast<uint8_t>(EpaInputOf(w)) : q;
    // Thousandths are mapped onto the 16-bit raw range: a fraction of 500 gives 32768.
    FormatRawValueCompact(text, channel, TruncateClamped(fraction * 65536.0 / 1000.0, INT32_MIN, INT32_MAX));
    return;
  }
  FormatSwitches sw;
  sw.unit_text_off = omit_unit != 0;
  FormatMeasureValueTrimmed(text, q, AtLimit(q, fraction), 0, sw);
}

void FormatChannelRangeBounds(char* lower, char* upper, uint8_t q, uint8_t omit_unit) {
  // Only the lower bound obeys omit_unit; the upper one keeps its unit, so a pair can show it
  // once.
  FormatSwitches lower_sw;
  lower_sw.unit_text_off = omit_unit != 0;
  const FormatSwitches upper_sw;
  const bool parameter = Shared(Setup.NetworkAnalysisMode) == 1 && q < kAnalysisQuantityCount;
  const uint32_t w = parameter ? LiveEpaParamWords[q] : 0;
  // Tested before the general parameter branch, which would otherwise format limits for the logic
  // word.
  if (parameter && EpaQuantityOf(w) == kEpaLogicInputs) {
    lower[0] = upper[0] = '\0';
    return;
  }
  if (parameter && EpaQuantityOf(w) != kEpaInputChannel) {
    FormatMeasureValueTrimmed(lower, q, AtLimit(q, Setup.EpaParamMin[q]), 0, lower_sw);
    FormatMeasureValueTrimmed(upper, q, AtLimit(q, Setup.EpaParamMax[q]), 0, upper_sw);
    return;
  }
  const uint8_t channel = parameter ? static_cast<uint8_t>(EpaInputOf(w)) : q;
  FormatRawValueCompact(lower, channel, 0, lower_sw);
  // 65536 is one past the largest 16-bit word, so the text shows the true upper end of the range.
  FormatRawValueCompact(upper, channel, 65536, upper_sw);
}
