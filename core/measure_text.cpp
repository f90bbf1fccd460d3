/*
 * Turns packed descriptor words into labels, values and units, and keeps those words within what
 * the network type allows. BuildMeasureDisplayText drives the refresh: it corrects Setup, and with
 * the analysis mode at 1 it computes ranges and input scales, normalises each live word and copies
 * it back to Setup. The formatting functions then read LiveEpaParamWords for the kind of quantity
 * and MeasureRangeState for the decimals, so a refresh has to come before them. FormatMeasureLine
 * also computes the sample it prints.
 */
#include "core/measure_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/module_bus.h"
#include "acquisition/trace_sources.h"
#include "analysis/network_quantities.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/common_texts.h"
#include "settings/bit_texts.h"

char MeasureLabels[61][kMeasureLabelSize];
MeasureRanges MeasureRangeState = {};
uint8_t SpareInputCount = 0;

namespace {

// These numbers are stored in the low four bits of the words kept in Setup, so they must not be
// renumbered. kLogic must stay the highest, since larger values are treated as invalid.
enum Kind : uint32_t {
  kVoltage = 0,
  kCurrent = 1,
  kPower = 2,
  kEnergy = 3,
  kPowerFactor = 4,
  kFrequency = 5,
  kHarmonic = 6,
  kInputCopy = 7,
  kLogic = 8,
};
// The order matches the cells of kSubKindNames. For power the same field picks a cell of
// kPowerLetters instead.
enum SubKind : uint32_t { kRms = 0, kDc = 1, kPeak = 2, kCrest = 3, kThd = 4, kDf = 5, kFundamental = 6 };

// Fields of a descriptor word.
struct Field {
  int shift;
  uint32_t mask;
  uint32_t Get(uint32_t w) const { return (w >> shift) & mask; }
  // Masking v keeps an oversized value out of the neighbouring fields: 70 put into the six-bit
  // rank is stored as 6.
  void Set(uint32_t& w, uint32_t v) const { w = (w & ~(mask << shift)) | ((v & mask) << shift); }
};
// Example: 0x4280006 has kind 6, rank 5 and trace 2, which BuildMeasureLabel writes as U2.Harm.5.
constexpr Field kKind{0, 0xF}, kSub{4, 0xF}, kPhase{8, 0x3}, kSource{10, 0x7F}, kRank{19, 0x3F}, kTrace{25, 0x7};

// The blanks are part of the cell grid and cannot be removed: cell 5 is " DF", and AppendCell
// drops its blank when copying.
constexpr char kSubKindNames[] = "rmsdc Pk CF THD DFfun";  // three-character cells
constexpr char kPowerLetters[] = "P Q S Qc";               // two-character cells
constexpr char kStatistics[] = ".min.max.ave";
constexpr const char* kTemplateText = "U1 :231.2 mV";
// Powers of ten picked by the stored ratio exponent code; code 2 stands for a factor of 1.
constexpr int8_t kRatioExponents[5] = {-3, -1, 0, 1, 3};

uint8_t NetworkType() { return Shared(Setup.NetworkSettings.NetworkType); }

// A number past the table reads as word 0, a voltage of sub-kind rms and phase 0, so callers need
// no check of their own before decoding.
uint32_t Word(uint8_t n) { return n < kAnalysisQuantityCount ? LiveEpaParamWords[n] : 0; }

// The last two letters depend on the network type: phase 2 is 3 or T, phase 3 is T or m. The
// two-bit mask keeps the index inside the string.
char PhaseLetter(uint32_t w) { return (NetworkType() != 0 ? "123T" : "12Tm")[kPhase.Get(w)]; }

// Appends the letters of a padded table cell (the padding blanks left out).
void AppendCell(char* text, const char* table, uint32_t cell, int width) {
  size_t n = std::strlen(text);
  for (int i = 0; i < width; ++i) {
    const char c = table[cell * width + i];
    if (c != ' ') text[n++] = c;
  }
  text[n] = '\0';
}

int FittedInputCount() { return ModuleCount * (ModelFlag ? 10 : 20); }

// The network takes two inputs for each step of type + 1: with 20 inputs and type 2, 14 are left.
// The result is never negative.
int InputsLeftForCopies() {
  const int left = FittedInputCount() - 2 * (NetworkType() + 1);
  return left > 0 ? left : 0;
}

bool NeutralCurrentAbsent() { return NetworkType() == 2 && Setup.SecondaryValue[0] == 0.0f; }

// Crest, THD and DF are ratios and have fixed decimals; the other voltages and currents follow
// their range. Power and energy use the phase ranges whatever phase the word names.
int8_t DecimalsFor(uint32_t w) {
  const MeasureRanges& r = MeasureRangeState;
  const uint32_t sub = kSub.Get(w);
  switch (kKind.Get(w)) {
    case kVoltage:
    case kCurrent:
      if (sub == kCrest) return 3;
      if (sub == kThd || sub == kDf) return 1;
      return kKind.Get(w) == kVoltage ? r.voltage.decimals : r.current.decimals;
    case kPower: return r.phase_power.decimals;
    case kEnergy: return r.phase_energy.decimals;
    case kPowerFactor:
    case kFrequency: return 3;
    case kHarmonic: return 1;
    default: return -1;  // nothing is written
  }
}

void AppendUnit(char* text, uint8_t n) {
  if (n >= kAnalysisQuantityCount) return;
  char unit[7];
  // Six bytes are copied and ended here, so the table entry needs no NUL of its own. The caller's
  // text needs room for seven more characters.
  std::memcpy(unit, QuantityUnitTexts[n], 6);
  unit[6] = '\0';
  std::strcat(text, " ");
  std::strcat(text, unit);
}

int UnitText(char* out, int8_t exponent, const char* unit) {
  if (exponent != 0) {
    // Clamped to -4..4 so that e + 4 stays within indexes 0 to 8. An exponent of 0 gets no prefix
    // at all.
    const int e = exponent < -4 ? -4 : exponent > 4 ? 4 : exponent;
    return std::snprintf(out, 4, "%c%s", SiPrefixes[e + 4], unit);
  }
  return std::snprintf(out, 4, "%s", unit);
}

// The nominal voltage and current of the network in volts and amperes.
float NominalVoltage() {
  // Unit code 1 means a factor of 1 and each step a factor of 1000: 20 with code 2 is 20000, with
  // code 0 it is 0.02.
  return Setup.NetworkNominalVoltage[0] * std::pow(1000.0f, Setup.NetworkVoltageUnit[0] - 1.0f);
}
float NominalCurrent() {
  return Setup.NetworkNominalCurrent[0] * std::pow(1000.0f, Setup.NetworkCurrentUnit[0] - 1.0f);
}

MeasureRange Rounded(float full_scale) {
  MeasureRange r{full_scale, 0, 0};
  ChooseMeasureDecimals(r.full_scale, &r.exponent, &r.decimals);
  return r;
}

}  // namespace

// The value must already be in the unit to be shown, as nothing is scaled here. With two decimals
// 3.5 gives "3.50", or "03.50" in mode 2. The buffer must hold kValueTextSize bytes.
void FormatMeasureValue(char* text, uint8_t n, float value, uint8_t mode) {
  text[0] = '\0';
  const int8_t decimals = DecimalsFor(Word(n));
  if (decimals < 0) return;
  std::snprintf(text, kValueTextSize, mode == 2 ? "%05.*f" : "%-5.*f", decimals, value);
  TrimTrailingSpaces(text);
}

void FormatMeasureValueAndUnit(char* text, uint8_t n, float value, uint8_t mode, FormatSwitches sw) {
  FormatMeasureValue(text, n, value, mode);
  if (!sw.unit_text_off) AppendUnit(text, n);
}

void FormatMeasureValueTrimmed(char* text, uint8_t n, float value, uint8_t mode, FormatSwitches sw) {
  FormatMeasureValue(text, n, value, mode);
  TrimTrailingSpaces(text);
  TrimDecimalZeros(text);
  // Input copies and logic inputs give an empty text; this makes it 0 so that the unit does not
  // stand alone.
  if (text[0] == '\0') std::strcpy(text, "0");
  if (!sw.unit_text_off) AppendUnit(text, n);
}

void BuildMeasureLabel(char* text, uint8_t n, uint8_t with_statistic) {
  const uint32_t w = Word(n);
  const uint32_t kind = kKind.Get(w);
  const uint32_t sub = kSub.Get(w);
  // Channel names and language texts can exceed 13 characters, so the label is built in a larger
  // buffer and cut at the end. The initialiser also zeroes the rest, so the copy into
  // MeasureLabels reads defined bytes.
  char label[64] = "";
  switch (kind) {
    case kVoltage:
    case kCurrent:
      std::snprintf(label, sizeof label, "%c%c", kind == kVoltage ? 'U' : 'I', PhaseLetter(w));
      if (NetworkType() != 0 && sub <= kFundamental) AppendCell(label, kSubKindNames, sub, 3);
      break;
    case kPower:
      // Types 0 and 2 give letter and phase, such as P1. Type 1 gives a single letter without
      // phase, preceded by C from n = 3 on.
      if (NetworkType() != 1) {
        if (sub <= 3) AppendCell(label, kPowerLetters, sub, 2);
        const size_t l = std::strlen(label);
        label[l] = PhaseLetter(w);
        label[l + 1] = '\0';
      } else {
        if (n >= 3) std::strcat(label, "C");
        const size_t l = std::strlen(label);
        label[l] = kPowerLetters[(sub <= 3 ? sub : 0) * 2];
        label[l + 1] = '\0';
      }
      break;
    case kEnergy: std::snprintf(label, sizeof label, "E %c", PhaseLetter(w)); break;
    case kPowerFactor: std::snprintf(label, sizeof label, "P.F%c", PhaseLetter(w)); break;
    case kFrequency: std::strcpy(label, "Freq"); break;
    case kHarmonic: {
      // Even traces are voltages and odd ones currents, two to a phase: trace 3 gives I2.
      const uint32_t trace = kTrace.Get(w);
      std::snprintf(label, sizeof label, "%c%u.Harm.%u", trace % 2 == 0 ? 'U' : 'I', 1 + trace / 2, kRank.Get(w));
      break;
    }
    case kInputCopy: {
      char input[kChannelLabelSize];
      GetChannelLabel(input, static_cast<uint8_t>(kSource.Get(w)));
      std::snprintf(label, sizeof label, "%s %s", GetLangText(TxtMeasureChannel), input);
      break;
    }
    case kLogic: std::snprintf(label, sizeof label, "%s", GetLangText(TxtMeasureLogic)); break;
    default: break;
  }
  size_t len = std::strlen(label);
  if (len > 0 && label[len - 1] == ' ') label[--len] = '\0';
  // The source field has two uses: the input number for an input copy, a statistic otherwise. That
  // is why input copies are excluded below; a 2 on U1 gives U1.max.
  const uint32_t statistic = kSource.Get(w);
  if (with_statistic && NetworkType() == 0 && kind != kInputCopy && kind != kLogic && statistic >= 1 &&
      statistic <= 3) {
    // The table has no NUL between its cells; the limit of 4 picks one cell and strncat adds the
    // end.
    std::strncat(label, kStatistics + (statistic - 1) * 4, 4);
  }
  // Cuts to 13 characters before both copies. A caller passing text must supply at least
  // kMeasureLabelSize bytes.
  label[kMeasureLabelSize - 1] = '\0';
  if (n < kAnalysisQuantityCount) std::memcpy(MeasureLabels[n], label, kMeasureLabelSize);
  if (text != nullptr) std::strcpy(text, label);
}

void FormatMeasureLine(char* text, uint8_t n) {
  // Must come first: the default case below reads QuantitySamples[n], and DrawMeasureTable counts
  // on this refresh.
  ComputeNetworkChannelSample(n);
  const uint32_t w = Word(n);
  switch (kKind.Get(w)) {
    case kInputCopy: {
      const uint8_t input = static_cast<uint8_t>(kSource.Get(w));
      const int len = FormatChannelId(text, input);
      FormatChannelCounterValue(text + len, input, 1, 1);
      // The text already holds the input's label and reading, so null is passed and just
      // MeasureLabels[n] is updated.
      BuildMeasureLabel(nullptr, n, 1);
      return;
    }
    case kLogic: FormatBits16(text, LogicInputWordPtr != nullptr ? *LogicInputWordPtr : 0); return;
    default: {
      BuildMeasureLabel(text, n, 1);
      std::strcat(text, "= ");
      // The eight extra bytes take the blank and the six unit characters added by AppendUnit.
      char value[kValueTextSize + 8];
      const float v = n < kAnalysisQuantityCount ? QuantitySamples[n] * QuantityScales[n] : 0.0f;
      FormatMeasureValueAndUnit(value, n, v, 0);
      std::strcat(text, value);
      return;
    }
  }
}

uint8_t GetNetworkTraceCount() {
  if (Shared(Setup.NetworkAnalysisMode) != 1) return 0;
  // Type 0 has two traces and type 2 has six, or five when the secondary value is 0.
  return static_cast<uint8_t>(2 * (NetworkType() + 1) - (NeutralCurrentAbsent() ? 1 : 0));
}

void NormaliseMeasureDescriptor(uint8_t n) {
  if (n >= kAnalysisQuantityCount) return;
  uint32_t& w = LiveEpaParamWords[n];
  if (kKind.Get(w) > kLogic) kKind.Set(w, kVoltage);
  kPhase.Set(w, kPhase.Get(w) % 4);
  const uint32_t rank = kRank.Get(w);
  // The six-bit field can hold 0 to 63; ranks are held to 2..50.
  kRank.Set(w, rank < 2 ? 2 : rank > 50 ? 50 : rank);
  // With the analysis mode off the count is 0, so any trace becomes 0.
  if (kTrace.Get(w) >= GetNetworkTraceCount()) kTrace.Set(w, 0);
  // Logic inputs are accepted just for the last selected quantity; elsewhere the word falls back
  // to a voltage.
  if (kKind.Get(w) == kLogic && n != Shared(Setup.NetworkSettings.NetworkChannelCount) - 1) kKind.Set(w, kVoltage);

  // Read after the two kind corrections above, because the limits below depend on the corrected
  // kind.
  const uint32_t kind = kKind.Get(w);
  if (NetworkType() != 0) {
    // Power and energy stop at sub-kind 2, so a normalised word of a non-zero network type does
    // not reach the Qc cell.
    const uint32_t max_sub = (kind == kPower || kind == kEnergy) ? 2 : 6;
    if (kSub.Get(w) > max_sub) kSub.Set(w, 0);
    if (NetworkType() == 1 && kPhase.Get(w) == 2) kPhase.Set(w, 0);
    if (NetworkType() == 2 && Setup.NetworkSettings.DeltaFlag == 1 &&
        (kind == kPowerFactor || kind == kPower || kind == kEnergy))
      kPhase.Set(w, 3);
    // Phase 3, the letter T, remains for rms voltages and currents but not for their other
    // sub-kinds or for frequency.
    if (kPhase.Get(w) == 3 && (((kind == kVoltage || kind == kCurrent) && kSub.Get(w) != 0) || kind == kFrequency))
      kPhase.Set(w, 0);
  } else {
    // Power factor and frequency are replaced for type 0. The new input copy still needs a valid
    // source, so this has to run before the input check below.
    if (kind == kPowerFactor) kKind.Set(w, kInputCopy);
    if (kind == kFrequency) kKind.Set(w, kPower);
    kSub.Set(w, 0);
    kPhase.Set(w, 0);
  }
  if (kKind.Get(w) == kInputCopy) {
    uint32_t source = kSource.Get(w);
    if (source >= kInputChannelCount) source = 0;  // the analog channel count after the scan
    // Inputs below the trace count belong to the network: with six traces, a copy of input 3 moves
    // to input 6.
    if (source < GetNetworkTraceCount()) source = GetNetworkTraceCount();
    kSource.Set(w, source);
    // Changing the kind here also makes the following statement cut the source field to its two
    // statistic bits.
    if (InputsLeftForCopies() == 0) kKind.Set(w, kVoltage);
  }
  // The statistic field keeps its two low bits; an input copy keeps its input.
  if (kKind.Get(w) != kInputCopy) kSource.Set(w, kSource.Get(w) & 3);
  // Last, so that the stored label reflects the corrected word.
  BuildMeasureLabel(nullptr, n, 1);
}

// Splits the value into a mantissa and a decade d, rounds the mantissa up and rewrites full_scale
// in the chosen unit. 520 gives 5.2 and d = 2, mantissa 6 raised to 8, exponent 0, one decimal and
// full scale 800. 0.0065 gives d = -3, exponent -1, three decimals and full scale 8. Either output
// pointer may be null.
float ChooseMeasureDecimals(float& full_scale, int8_t* exponent, int8_t* decimals) {
  float x = full_scale;
  int d = 0;
  if (x != 0.0f) {
    int steps = 0;
    while (x >= 10.0f && steps < 10) {
      x /= 10.0f;
      ++d;
      ++steps;
    }
    while (x < 1.0f && steps < 10) {
      x *= 10.0f;
      --d;
      ++steps;
    }
    // Both loops share a limit of ten steps, so they end even for infinity; a value still outside
    // 1 to 10 gets the mantissa 100.
    if (steps >= 10 && (x >= 10.0f || x < 1.0f)) x = 100.0f;
  }
  // The decade steps leave rounding noise (0.002 becomes 2.0000002): a
  // mantissa a hair above a whole number is that number.
  int m = static_cast<int>(std::ceil(x - 1e-4f));
  // Reached for an input of 0, which ends as full scale 1, exponent 0 and three decimals.
  if (m == 0) m = 1;
  if (m == 3) m = 4;
  if (m == 6 || m == 7) m = 8;
  // A mantissa of 10 stays in its decade: 950 becomes 1000 with exponent 0 and one decimal, not 1
  // with exponent 1.
  if (m == 9) m = 10;
  int e;
  int dec;
  if (d >= 0) {
    e = d / 3;
    // Decimals fall from 3 to 1 as the digits before the point grow from one to three, which fills
    // the five characters of FormatMeasureValue.
    dec = 3 - d % 3;
  } else {
    // Integer division truncates towards zero, so negative decades need their own formula: d = -1
    // must give exponent -1, not 0.
    e = (d + 1) / 3 - 1;
    dec = -(d % 3);
    if (dec == 0) dec = 3;
  }
  if (exponent) *exponent = static_cast<int8_t>(e);
  if (decimals) *decimals = static_cast<int8_t>(dec);
  const float unit = std::pow(10.0f, static_cast<float>(3 * e));
  full_scale = static_cast<float>(m) * std::pow(10.0f, static_cast<float>(d)) / unit;
  return unit;
}

void ComputeMeasureRanges() {
  MeasureRanges& r = MeasureRangeState;
  const float v = NominalVoltage();
  const float i = NominalCurrent();
  const float p = NetworkType() + 1.0f;
  // Full scales are set at 1.3 times nominal: 230 V gives 299, rounded up to 400 with one decimal.
  r.voltage = Rounded(v * 1.3f);
  r.total_current = Rounded(p * i * 1.3f);
  r.current = Rounded(i * 1.3f);
  const float total_power = p * v * i * 1.3f;
  r.total_power = Rounded(total_power);
  r.total_energy = Rounded(10.0f * total_power);
  const float phase_power = v * i * 1.3f;
  r.phase_power = Rounded(phase_power);
  r.phase_energy = Rounded(10.0f * phase_power);
  // Added after the rounding, so that the full scale and exponent stay as chosen.
  r.phase_energy.decimals = static_cast<int8_t>(r.phase_energy.decimals + 1);
  UnitText(r.current_unit, r.current.exponent, "A");
  UnitText(r.total_current_unit, r.total_current.exponent, "A");
  UnitText(r.voltage_unit, r.voltage.exponent, "V");
}

namespace {

// The first input range 1..19 at least the value (19 when none is).
uint8_t InputRangeFor(float value) {
  // Entry 0 is skipped, and the first match is the smallest sufficient range as long as the table
  // rises with k.
  for (uint8_t k = 1; k <= 19; ++k)
    if (InputRangeTable[k] >= value) return k;
  return 19;
}

}  // namespace

void ComputeMeasureScales(uint8_t* voltage_range, uint8_t* current_range, float* voltage_full_scale,
                          float* current_full_scale) {
  // Also refreshes MeasureRangeState, so callers need no separate call for the decimals and units.
  ComputeMeasureRanges();
  const float v = NominalVoltage();
  const float i = NominalCurrent();
  float r = 1.0f;
  if (Setup.NetworkVoltageRatioOn[0] == 1) {
    const uint8_t k = Setup.NetworkVoltageRatioExponent[0];
    // Example: ratio 2 with code 3 gives 2 x 10 = 20. A code of 5 or more counts as a factor of 1.
    r = Setup.NetworkRatio[0] * std::pow(10.0f, static_cast<float>(kRatioExponents[k < 5 ? k : 2]));
  }
  if (r == 0.0f) r = 1.0f;  // no ratio rather than a division by zero
  // A sensor of rating 0 counts as ratio 1 rather than dividing by zero.
  float c = 1.0f;
  if (Setup.NetworkCurrentSensorMode[0] != 1 && Setup.SecondaryValue[0] != 0.0f && Setup.PrimaryCurrent[0] != 0.0f) {
    // Example: primary 100 and secondary 5 with equal exponents give 20; each step between the
    // exponents multiplies or divides by 1000.
    c = Setup.PrimaryCurrent[0] / Setup.SecondaryValue[0] *
        std::pow(1000.0f, static_cast<float>(Setup.NetworkSensorExponentOut[0]) -
                              static_cast<float>(Setup.NetworkSensorExponentIn[0]));
  }
  // The input sees the network value divided by the ratio: 230 V at ratio 10 asks for a range of
  // at least 92. The full scale returned below is multiplied back by the ratio.
  const uint8_t kv = InputRangeFor(v * 4.0f / r);
  const uint8_t ki = InputRangeFor(i * 4.0f / c);
  if (voltage_range) *voltage_range = kv;
  if (current_range) *current_range = ki;
  if (voltage_full_scale) *voltage_full_scale = InputRangeTable[kv] * r;
  if (current_full_scale) *current_full_scale = InputRangeTable[ki] * c;
}

void RestrictPhaseChannels() {
  ChannelSet& set = Setup.NetworkChannelSet.Set;
  // The set is rebuilt from empty, so channels above 2 and those without a fitted input drop out.
  ChannelSet kept{};
  for (uint8_t ch = 0; ch <= 2; ++ch)
    if (ChannelSetTest(set, ch) && ch < FittedInputCount()) ChannelSetAdd(kept, ch);
  set = kept;
  NetworkDisplayState = NetworkType() == 1 ? 8 : NetworkDisplayStateSaved;
}

void BuildMeasureDisplayText() {
  // 1. Setup corrections.
  NetworkDisplayBytes[0] = NetworkDisplayBytes[1] = 10;
  // Set before the later steps, which read it: the descriptors below are thus normalised by the
  // rules for type 0.
  Shared(Setup.NetworkSettings.NetworkType) = 0;
  // A secondary value of 0 makes ComputeMeasureScales use a current ratio of 1.
  Setup.SecondaryValue[0] = 0.0f;
  Setup.NetworkSettings.DeltaFlag = 1;
  Shared(Setup.XyOutput) = 0;
  {
    // Computed as int so that a count below the network's share goes negative and becomes 0
    // instead of wrapping. With type 0, 20 channels leave 18.
    const int spare = int(AnalogChannelCount) - 2 * (int(Shared(Setup.NetworkSettings.NetworkType)) + 1);
    SpareInputCount = uint8_t(spare > 0 ? spare : 0);
  }
  // 2. The template width in the current font.
  MeasureRangeState.template_width = GetTextWidth(kTemplateText);
  // 3. Sensor mode 2 needs a network type.
  if (Setup.NetworkCurrentSensorMode[0] == 2 && NetworkType() == 0) Setup.NetworkCurrentSensorMode[0] = 0;
  // 4, 5. The quantity selection and the bounds of the 61 quantities.
  CopyNetworkQuantitySelection();
  // 6. Ranges, input scales and descriptors of the analysis mode.
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    uint8_t kv = 1, ki = 1;
    float v_full = 0.0f, i_full = 0.0f;
    ComputeMeasureScales(&kv, &ki, &v_full, &i_full);
    MeasureRangeState.voltage_input_range = kv;
    MeasureRangeState.current_input_range = ki;
    // Ranges count from 1 and the calibration tables from 0.
    const uint16_t v_gain = CalibrationBlock.Gain[kv - 1];
    const uint16_t i_gain = CalibrationBlock.Gain[ki - 1];
    for (int phase = 0; phase < 4; ++phase) {
      // Even slots carry voltages and odd ones currents, with the same scale for all four pairs. A
      // gain of 0 gives scale 0 rather than a division by zero.
      ChannelScaleSlots[2 * phase] = v_gain != 0 ? v_full / v_gain : 0.0f;
      ChannelScaleSlots[2 * phase + 1] = i_gain != 0 ? i_full / i_gain : 0.0f;
      // Moves the offset to the middle of the 16-bit range: an offset of 0 gives 32768.
      ChannelZeroWord[2 * phase] = CalibrationBlock.Offset[kv - 1] + 32768;
      ChannelZeroWord[2 * phase + 1] = CalibrationBlock.Offset[ki - 1] + 32768;
    }
    for (uint8_t n = 0; n < kAnalysisQuantityCount; ++n) {
      // Comes before the copy, so that Setup receives the corrected word.
      NormaliseMeasureDescriptor(n);
      Setup.EpaParamWords[n] = LiveEpaParamWords[n];
    }
    RestrictPhaseChannels();
    RefreshAllQuantityUnits();
  }
  // 7. The trace sources of the mode.
  SelectTraceSources();
}

void RefreshMeasureDisplayText() { BuildMeasureDisplayText(); }

uint8_t ClearNetworkMode() {
  Shared(Setup.NetworkAnalysisMode) = 0;
  return 0;
}

void DrawMeasureTable() {
  char line[kValueTextSize * 2];
  for (uint8_t n = 0; n < AnalysisParamCount && n < kAnalysisQuantityCount; ++n) {
    if (kKind.Get(LiveEpaParamWords[n]) == kLogic) continue;
    // Each turn overwrites the line; what lasts is the refreshed sample and, through the label
    // builder, the entry in MeasureLabels.
    FormatMeasureLine(line, n);
  }
}

uint8_t ConstantTrue(uint8_t) { return 1; }

float Pow10f(int n) { return std::pow(10.0f, static_cast<float>(n)); }

// The result is cut to eight bits: 127 gives 254, but 128 gives 0.
uint8_t TwiceByte(uint8_t k) { return static_cast<uint8_t>(2 * k); }

uint8_t TwicePlusOne(uint8_t k) { return static_cast<uint8_t>(2 * k + 1); }
