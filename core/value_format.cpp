/*
 * Turns raw words and physical values into text made of a sign, a scaled number, a prefix and a
 * unit. Raw words become physical values through the channel's range and then take the channel's
 * fixed-point form; a value that form cannot take goes to FormatField, which finds its own power
 * of 1000. A second group works on doubles and computes exponent and mantissa separately. Units,
 * ranges and number formats come from Setup and the channel scale tables, so these must be filled
 * before formatting. BuildValueTextTable differs from the rest in filling a shared table instead
 * of a caller's buffer.
 */
#include "core/value_format.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "chart/print_state.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "ui/shell/app_shell.h"

// The µ must compile to a single byte, or the literal no longer fits and the index exponent + 4
// would shift.
const char SiPrefixes[10] = "pnµm kMGT";
static_assert(sizeof(SiPrefixes) == 10, "one byte per prefix");

char ValueTextTable[kValueTextRows][kValueTextWidth];
uint16_t ValueTextTableWidth = 0;

namespace {

constexpr char kTempLetters[] = "CFK";
constexpr float kZero = 1e-20f;  // two floats closer than this are equal

// Appends s to text without letting the text grow past kValueTextSize.
void Append(char* text, const char* s) {
  // With 62 characters present one more fits; whatever is left of s is dropped silently and the
  // text stays terminated.
  size_t n = strnlen(text, kValueTextSize - 1);
  while (*s != '\0' && n + 1 < kValueTextSize) text[n++] = *s++;
  text[n] = '\0';
}

void AppendCh(char* text, char c) {
  const char s[2] = {c, '\0'};
  Append(text, s);
}

// Keeps e + 4 a valid index into SiPrefixes.
int8_t ClampExponent(int e) { return static_cast<int8_t>(e < -4 ? -4 : e > 4 ? 4 : e); }

// The fallback 0xFF matches no input type, so such a channel gets an empty unit and class 0.
uint8_t TypeOf(uint8_t c) { return c < kInputChannelCount ? Setup.ChannelType[c] : 0xFF; }
uint8_t FunctionOf(uint8_t c) { return c < kInputChannelCount ? Setup.ChannelFunction[c] : 0; }
uint8_t FormatModeOf(uint8_t c) { return c < kScaleChannelCount ? ChannelFormatMode[c] : 0; }
// Channels without a scale get 0 for both limits, so RawToPhysical yields 0 for them.
float MinOf(uint8_t c) { return c < kScaleChannelCount ? ChannelMinTable[c] : 0.0f; }
float MaxOf(uint8_t c) { return c < kScaleChannelCount ? ChannelMaxTable[c] : 0.0f; }

// "E", the sign, and the digits of 3 x |e|.
void AppendExponentForm(char* text, int e) {
  // e counts powers of 1000, so -2 becomes "E-6".
  char buf[8];
  std::snprintf(buf, sizeof buf, "E%c%d", e < 0 ? '-' : '+', 3 * (e < 0 ? -e : e));
  Append(text, buf);
}

void AppendTypeUnit(char* text, uint8_t c) {
  const size_t n = strnlen(text, kValueTextSize - 1);
  char unit[8] = "";
  // WriteTypeUnit starts at index n + 1, so -1 makes it write from unit[0].
  WriteTypeUnit(c, unit, -1);
  Append(text + n, unit);
}

void AppendUserUnit(char* text, uint8_t c) {
  char unit[8];
  CopyUserUnit(unit, c);
  Append(text, unit);
}

// The engineering field of FormatValueField (channel_variant false) and
// FormatChannelValueField (true), for channel c.
void FormatField(char* text, float v, uint8_t c, uint8_t m, FormatSwitches sw, bool channel_variant) {
  text[0] = ' ';
  text[1] = '\0';
  // The sign goes into the first character and v becomes a magnitude, because the thresholds below
  // test only positive sizes.
  if (v < 0) {
    text[0] = '-';
    v = -v;
  }
  int e = 0;

  // Forms: 0 scales by 1000, 1 prints unscaled and cut to five characters, 2 prints unscaled with
  // fewer decimals as the value grows, 3 prints a whole number. Only form 0 changes e.
  int form = 0;
  const uint8_t cls = GetTypeUnitClass(c);
  if (channel_variant || m != 2) {
    if (cls == 2) form = 1;
    if (cls == 4) form = 2;
    if (channel_variant && cls == 5) form = 3;
  }
  // Comes after the type tests so that it overrides them: a function channel, or an input with a
  // function, takes its form from the format mode and not from its input type.
  if (m == 1 && (c >= kFunctionChannelFirst || FunctionOf(c) != 0)) {
    const uint8_t fm = FormatModeOf(c);
    form = (fm == 1 || fm == 3) ? 2 : 0;
  }

  char num[kValueTextSize] = "";
  switch (form) {
    case 0: {
      // Zero skips the scaling; otherwise the second loop would multiply it down to e = -4 and
      // show it with the prefix p.
      if (std::fabs(v) >= kZero) {
        const int max_up = channel_variant ? 3 : 4;
        while (v >= 1000.0f && e < max_up) {
          v /= 1000.0f;
          ++e;
        }
        bool scaled_up = false;
        // For example 0.0123 becomes 12.3 with e = -1, printed as "12.30".
        while (v < 1.0f && e > -4) {
          v *= 1000.0f;
          --e;
          scaled_up = true;
        }
        // 0.9996 is scaled to 999.6 with e = -1, which rounds to 1000, so it is shown as "1.000"
        // with e back at 0. A value given as 999.6 was not scaled up and stays "999.6".
        if (!channel_variant && scaled_up && std::lround(v) >= 1000) {
          v = 1.0f;
          ++e;
        }
      }
      std::snprintf(num, sizeof num, "%5.3f", v);
      // Cuts instead of rounding: 123.456 prints as "123.456" and leaves "123.4".
      num[5] = '\0';
      break;
    }
    case 1:
      std::snprintf(num, sizeof num, "%5.3f", v);
      num[5] = '\0';
      // Blanks the point left hanging by the cut: 1234.5 gives "1234." and then "1234 ".
      if (v > 1000.0f && std::strlen(num) == 5) num[4] = ' ';
      break;
    case 2: {
      // Unlike the cut forms this one rounds, 45.678 giving "45.68". The left-aligned padding is
      // trimmed next, so the unit follows the digits directly.
      const char* f = v >= 1000.0f ? "%-8.0f" : v >= 100.0f ? "%-5.1f" : v >= 10.0f ? "%-5.2f" : "%-5.3f";
      std::snprintf(num, sizeof num, f, v);
      TrimTrailingSpaces(num);
      break;
    }
    default: {
      // NaN and infinity print as 0, and the cast drops fractions, so 7.9 prints as 7.
      const float t = std::isfinite(v) ? (v < 4294967295.0f ? v : 4294967295.0f) : 0.0f;
      std::snprintf(num, sizeof num, "%u", static_cast<unsigned>(t));
      break;
    }
  }
  Append(text, num);

  // Leaves before mode 2 as well, so no exponent is written and the scaled number stands alone.
  if (sw.unit_text_off) return;
  switch (m) {
    case 0:
      // No clamp is needed, as the loops above keep e within -4..4.
      AppendCh(text, SiPrefixes[e + 4]);
      AppendTypeUnit(text, c);
      break;
    case 1: AppendPrefixAndUnit(text, c, static_cast<int8_t>(e), sw); break;
    case 2:
      if (e != 0) AppendExponentForm(text, e);
      break;
    default: break;
  }
}

// FormatChannelValueFixed with a choice of the prefix and unit.
void FormatFixed(char* text, float v, uint8_t c, uint8_t m, bool with_unit, FormatSwitches sw) {
  // Written as a negated "inside" test so that NaN, which fails each comparison, also takes the
  // fallback. This is how the marker from InvalidValue gets printed.
  if (!(c < kScaleChannelCount && v >= MinOf(c) && v <= MaxOf(c))) {
    FormatField(text, v, c, 1, sw, false);
    return;
  }
  const int8_t power = ClampExponent(ChannelPrefixPower[c]);
  int decimals = ChannelDecimals[c] > 9 ? 9 : ChannelDecimals[c];
  // The table's power counts thousands: with power -1, a value of 0.0123 becomes 12.3.
  float x = v / std::pow(10.0f, static_cast<float>(3 * power));
  text[0] = ' ';
  text[1] = '\0';
  if (x < 0) {
    text[0] = '-';
    x = -x;
  }
  int width = decimals == 0 ? 4 : 5;
  // Width grows together with the decimals, so the places before the point stay the same.
  if (sw.extra_decimal) {
    ++width;
    ++decimals;
  }
  char num[kValueTextSize];
  // Mode 2 pads with zeros: 12.3 at width 5 with one decimal gives "012.3". The other modes pad
  // with spaces, and "#" keeps the point even with zero decimals.
  std::snprintf(num, sizeof num, m == 2 ? "%0*.*f" : "%#*.*f", width, decimals, x);
  if (m == 1) TrimDecimalZeros(num);
  Append(text, num);
  if (with_unit) AppendPrefixAndUnit(text, c, power, sw);
}

}  // namespace

float InvalidValue() { return std::bit_cast<float>(uint32_t{0x7fffffff}); }

// Compares bits because a NaN never equals itself, so v == InvalidValue() would be false even for
// the marker. NaNs with other bit patterns do not count as invalid.
bool IsInvalidValue(float v) { return std::bit_cast<uint32_t>(v) == 0x7fffffffu; }

float RawToPhysical(float raw, uint8_t channel) {
  const float min = MinOf(channel);
  const float max = MaxOf(channel);
  const float scaled = raw * (max - min);
  // With a range of -10 to 10, raw 32768 gives 32768 x 20 / 65536 - 10 = 0. As the divisor is
  // 65536, raw 65535 ends one step below the maximum.
  return scaled / 65536.0f + min;
}

float RawToPhysicalChecked(float raw, uint8_t channel) {
  // Both end words, 0 and 65535, count as invalid, and so does a NaN.
  if (raw > 0.0f && raw < 65535.0f) return RawToPhysical(raw, channel);
  return InvalidValue();
}

void WriteTypeUnit(uint8_t channel, char* text, int n) {
  char* out = text + n + 1;
  const char* unit = "";
  // The degree and micro signs here are single CP1252 bytes, not UTF-8.
  char temp[3] = {'\xB0', 'C', '\0'};  // the degree sign and the temperature letter
  switch (TypeOf(channel)) {
    case 0: {
      // Indexing Setup directly is in range here, since TypeOf returns 0 only for a channel below
      // kInputChannelCount. The temperature case relies on the same rule.
      const uint8_t option = Setup.ChannelOption[channel];
      unit = option == 2 ? "V/s" : option == 3 ? "Vs" : "V";
      break;
    }
    case 1: unit = "A"; break;
    case 2:
    case 3:
    case 7: {
      const uint8_t t = Setup.ChannelTempUnit[channel];
      // An unknown temperature setting falls back to C.
      temp[1] = kTempLetters[t < 3 ? t : 0];
      unit = temp;
      break;
    }
    case 4: unit = "Hz"; break;
    case 5:
      unit = "\xB5S";  // the micro sign and S
      break;
    case 6: unit = " "; break;
    case 8: unit = "ohm"; break;
    case 9: unit = "%"; break;
    default: break;
  }
  // The copy is unbounded: the caller needs room for up to four bytes after index n, as with "ohm"
  // and its terminator.
  std::strcpy(out, unit);
}

void CopyUserUnit(char* dst, uint8_t channel) {
  dst[0] = '\0';
  if (channel >= kLabelledChannelCount) return;
  // The stored unit is a fixed field that may fill all 6 bytes, so the terminator is added here.
  std::memcpy(dst, Setup.ChannelUserUnits[channel], 6);
  dst[6] = '\0';
  dst[strnlen(dst, 6)] = '\0';
  TrimTrailingSpaces(dst);
}

void AppendPrefixAndUnit(char* text, uint8_t channel, int8_t exponent, FormatSwitches sw) {
  if (sw.unit_text_off) return;
  const int8_t e = ClampExponent(exponent);
  // An exponent of 0 takes the prefix branch even in mode 2, and that prefix is a space, which
  // separates number and unit.
  if (FormatModeOf(channel) == 2 && e != 0)
    AppendExponentForm(text, e);
  else
    AppendCh(text, SiPrefixes[e + 4]);
  if (sw.unit_symbol_off) return;
  // The type unit applies only to an input without a function and outside bench mode 2; otherwise
  // the user unit is used.
  if (channel < kInputChannelCount && Setup.ChannelFunction[channel] == 0 && Setup.BenchMode != 2)
    AppendTypeUnit(text, channel);
  else
    AppendUserUnit(text, channel);
}

void AppendChannelUnit(char* text, uint8_t channel) {
  if (channel >= kFunctionChannelFirst)
    AppendUserUnit(text, channel);
  else
    AppendTypeUnit(text, channel);
}

void FormatHexValue(char* text, uint8_t channel, uint16_t value, FormatSwitches sw) {
  std::snprintf(text, kValueTextSize, " 0x%x", static_cast<unsigned>(value));
  // Exponent 0 gives the separating space: 255 on a volt input without a function, outside bench
  // mode 2, reads " 0xff V".
  AppendPrefixAndUnit(text, channel, 0, sw);
}

uint8_t GetTypeUnitClass(uint8_t channel) {
  switch (TypeOf(channel)) {
    case 2:
    case 3:
    case 7: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 8: return 6;
    default: return 0;
  }
}

void FormatValueField(char* text, float value, uint8_t mode, FormatSwitches sw) {
  // The channel is read from the global CurrentChannel at the moment of the call, so it must be
  // set first.
  FormatField(text, value, CurrentChannel, mode, sw, false);
}

void FormatChannelValueField(char* text, float value, uint8_t channel, uint8_t mode, FormatSwitches sw) {
  FormatField(text, value, channel, mode, sw, true);
}

void FormatChannelValueFixed(char* text, float value, uint8_t channel, uint8_t mode, FormatSwitches sw) {
  FormatFixed(text, value, channel, mode, true, sw);
}

void FormatChannelValueAuto(char* text, float value, uint8_t channel, uint8_t mode, uint32_t with_unit,
                            FormatSwitches sw) {
  FormatFixed(text, value, channel, mode, with_unit != 0, sw);
}

void FormatRawValue(char* text, uint8_t channel, int32_t raw, FormatSwitches sw) {
  FormatChannelValueFixed(text, RawToPhysical(static_cast<float>(raw), channel), channel, 0, sw);
}

void FormatRawValueCompact(char* text, uint8_t channel, int32_t raw, FormatSwitches sw) {
  FormatRawValueCompactF(text, channel, static_cast<float>(raw), sw);
}

void FormatRawValueCompactF(char* text, uint8_t channel, float raw, FormatSwitches sw) {
  // sw is a copy, so the caller's switches are unchanged.
  sw.extra_decimal = false;
  FormatChannelValueFixed(text, RawToPhysical(raw, channel), channel, 1, sw);
}

void FormatRawDelta(char* text, uint8_t channel, int32_t raw_difference, FormatSwitches sw) {
  const float span = MaxOf(channel) - MinOf(channel);
  // The minimum is left out because it cancels in a difference: with -10 to 10, 16384 is 5,
  // whereas RawToPhysical would give -5.
  const float delta = static_cast<float>(raw_difference) * span / 65536.0f;
  FormatChannelValueFixed(text, delta, channel, 0, sw);
}

void FormatCounterValue(char* text, uint8_t channel, int32_t count, uint32_t with_unit, uint32_t with_marks,
                        FormatSwitches sw) {
  char* out = text;
  // Only the value 1 asks for a mark; the number with its own sign column then starts one
  // character later.
  if (with_marks == 1) {
    text[0] = count >= 65535 ? '>' : count < 1 ? '<' : '=';
    out = text + 1;
  }
  // 65536 maps to the channel's maximum, which 65535 would just miss.
  if (count >= 65535) count = 65536;
  FormatChannelValueAuto(out, RawToPhysical(static_cast<float>(count), channel), channel, 0, with_unit, sw);
}

void FormatChannelValueText(uint16_t channel, double value, const char* suffix, char* dst, size_t size) {
  if (size == 0) return;
  const uint8_t type = channel < kInputChannelCount ? Setup.ChannelType[channel] : 0xFF;
  // Temperatures, counters and resistances print as plain numbers without prefix, unless the input
  // has function 1 or network analysis mode is 1. A channel beyond the labelled ones yields only
  // the suffix.
  const bool plain = channel < kInputChannelCount && Setup.ChannelFunction[channel] != 1 &&
                     Shared(Setup.NetworkAnalysisMode) != 1 &&
                     (type == 2 || type == 3 || type == 6 || type == 7 || type == 8);
  char number[kValueTextSize] = "";
  if (plain) {
    char16_t wide[kValueTextSize];
    FormatDoubleAuto(value, wide, sizeof wide);
    plat::Utf16ToCp1252(wide, number, sizeof number);
  } else if (channel < kLabelledChannelCount) {
    FormatChannelValueEng(static_cast<uint8_t>(channel), value, number, sizeof number);
  }
  std::snprintf(dst, size, "%s%s", number, suffix ? suffix : "");
  dst[size - 1] = '\0';
}

int FormatFloatCompact(char* text, float value) {
  const float a = std::fabs(value);
  // Zero is excluded by name, otherwise it would count as too small. 0.0005 becomes "5.000E-04",
  // while 10000 itself stays in fixed form.
  if (a > 10000.0f || (a != 0.0f && a < 0.001f)) {
    std::snprintf(text, kValueTextSize, "%9.3E", value);
  } else {
    std::snprintf(text, kValueTextSize, "%8.3f", value);
    TrimDecimalZeros(text);
  }
  return static_cast<int>(std::strlen(text));
}

namespace {

constexpr size_t kNumberText = 352;  // any double in fixed notation

// FormatDoubleAuto into a narrow buffer (the digits are plain ASCII).
void DoubleAutoNarrow(double x, char* out, size_t size) {
  const double a = std::fabs(x);
  // The size is tested before rounding: 1234.56 gives "1234.6" and 12.5 gives "12.500", trimmed to
  // "12.5".
  const char* format = a >= 10000 ? "%0.0lf" : a >= 1000 ? "%0.1lf" : a >= 100 ? "%0.2lf" : "%0.3lf";
  std::snprintf(out, size, format, x);
  TrimDecimalZeros(out);
}

}  // namespace

void FormatDoubleAuto(double x, char16_t* out, size_t size_bytes) {
  // Callers pass bytes, the converter takes units: 128 bytes are 64 units. A buffer too small for
  // one unit is left untouched.
  const size_t units = size_bytes / sizeof(char16_t);
  if (units == 0) return;
  char narrow[kNumberText];
  DoubleAutoNarrow(x, narrow, sizeof narrow);
  plat::Cp1252ToUtf16(narrow, out, units);
}

int GetEngineeringExponent(double x) {
  // log10(0) is minus infinity and has no usable integer value.
  if (x == 0) return 0;
  const double a = std::fabs(x);
  // Subtracting 2 makes truncation toward zero step down in threes below 1: 0.05 gives -3.3, then
  // -3, so the exponent is -3. For 0.5 it gives -2.3, then -2, and -2 / 3 is 0.
  const double l = a >= 1 ? std::log10(a) : std::log10(a) - 2;
  const int t = static_cast<int>(std::trunc(l));
  return 3 * (t / 3);
}

int FormatEngineering(double x, const char* unit, char* out, size_t size) {
  const int e = GetEngineeringExponent(x);
  // The exponent is returned even when there is no room for text.
  if (size == 0) return e;
  // Only n to G are used here; 1e12 already takes the "10E12" form.
  if (e >= -9 && e <= 9) {
    const char prefix = SiPrefixes[e / 3 + 4];
    if (prefix == ' ')
      std::snprintf(out, size, "%s", unit);
    else
      std::snprintf(out, size, "%c%s", prefix, unit);
  } else {
    std::snprintf(out, size, "10E%d%s", e, unit);
  }
  return e;
}

void FormatChannelValueEng(uint8_t channel, double x, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  // A channel without a scale gets notation 1, which leaves the text empty.
  const uint8_t notation = channel < kScaleChannelCount ? ChannelFormatMode[channel] : 1;
  char mantissa[kNumberText];
  switch (notation) {
    case 0: {
      char prefix[20];
      const int e = FormatEngineering(x, "", prefix, sizeof prefix);
      // The mantissa is divided by the same exponent that chose the prefix, so the two agree:
      // 12500 becomes 12.5 and "k".
      DoubleAutoNarrow(x / std::pow(10.0, e), mantissa, sizeof mantissa);
      std::snprintf(out, size, "%s %s", mantissa, prefix);
      break;
    }
    case 2: {
      const int e = GetEngineeringExponent(x);
      DoubleAutoNarrow(x / std::pow(10.0, e), mantissa, sizeof mantissa);
      // The signs differ in spacing: 0.05 gives "50E-3", 12500 gives "12.5E + 3".
      if (e == 0)
        std::snprintf(out, size, "%s", mantissa);
      else if (e < 0)
        std::snprintf(out, size, "%sE%d", mantissa, e);
      else
        std::snprintf(out, size, "%sE + %d", mantissa, e);
      break;
    }
    case 3: std::snprintf(out, size, "%.6lf", x); break;
    default: break;
  }
}

void FormatValueEng(char* out, size_t size, double x) {
  if (size == 0) return;
  char prefix[20];
  const int e = FormatEngineering(x, "V", prefix, sizeof prefix);
  char mantissa[kNumberText];
  DoubleAutoNarrow(x / std::pow(10.0, e), mantissa, sizeof mantissa);
  std::snprintf(out, size, "%s%s", mantissa, prefix);
}

const char* FindLastChar(const char* text, char c) { return std::strrchr(text, c); }

char DecimalSeparator(uint8_t language) { return language == kLangEnglish ? '.' : ','; }

void LocaliseDecimalSeparator(char* text, uint8_t language) {
  char* point = std::strchr(text, '.');
  // A text without a point is left as it is, and the length never changes.
  if (point != nullptr) *point = DecimalSeparator(language);
}

void BuildValueTextTable() {
  // Outside bench mode the previous table and width stay as they were.
  if (Setup.BenchMode == 0) return;
  // Inputs skipped below keep blank rows, so input i is found at rows 2i and 2i + 1 whichever
  // others are valid.
  std::memset(ValueTextTable, ' ', sizeof ValueTextTable);
  ValueTextTableWidth = 0;
  for (int i = 0; i < kInputChannelCount; ++i) {
    const uint8_t ch = static_cast<uint8_t>(i);
    if (!ChannelSetTest(Setup.ValidChannels, ch)) continue;
    char rows[2][kValueTextSize * 2];
    // Row 2i: coefficient A, "__", the short label, a space, the name cut
    // before its last "(".
    FormatFloatCompact(rows[0], Setup.ChannelCoeffA[i]);
    std::strcat(rows[0], "__");
    char label[kChannelLabelSize];
    GetChannelLabel(label, ch);
    std::strcat(rows[0], label);
    std::strcat(rows[0], " ");
    char name[27];
    std::memcpy(name, Setup.ChannelNames[i], 26);
    name[26] = '\0';
    size_t keep = 26;
    // "Motor (left)" becomes "Motor ", and the trim below removes the space. A name that begins
    // with its last "(" is kept whole, as cutting would leave nothing.
    if (const char* paren = std::strrchr(name, '('); paren != nullptr && paren != name) keep = paren - name;
    name[keep] = '\0';
    std::strcat(rows[0], name);
    // Row 2i + 1: A + B, "__", the user unit's 6 characters.
    FormatFloatCompact(rows[1], Setup.ChannelCoeffA[i] + Setup.ChannelCoeffB[i]);
    std::strcat(rows[1], "__");
    char unit[7];
    std::memcpy(unit, Setup.ChannelUserUnits[i], 6);
    unit[6] = '\0';
    std::strcat(rows[1], unit);

    for (int r = 0; r < 2; ++r) {
      TrimTrailingSpaces(rows[r]);
      size_t len = std::strlen(rows[r]);
      // Text takes at most 49 of the 50 columns, so row[len] below stays inside the row.
      if (len > kValueTextWidth - 1) len = kValueTextWidth - 1;
      char* row = ValueTextTable[2 * i + r];
      std::memcpy(row, rows[r], len);
      row[len] = ' ';  // space-padded, not terminated
      if (len > ValueTextTableWidth) ValueTextTableWidth = static_cast<uint16_t>(len);
      if (r == 0 && PrintMode != 5) {
        // A dotted leader to the right edge.
        size_t from = len < 27 ? 27 : (len % 2 == 0 ? len + 1 : len);
        // The start is odd in each case, 27 for short texts and 31 for a length of 30, so with
        // steps of 2 the underscores line up between rows and end in column 49.
        for (size_t j = from; j < kValueTextWidth; j += 2) row[j] = '_';
      }
    }
  }
  // The leaders reach the right edge, so the longest text no longer sets the width.
  if (PrintMode != 5) ValueTextTableWidth = kValueTextWidth;
}
