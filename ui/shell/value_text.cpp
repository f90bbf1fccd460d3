#include "ui/shell/value_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/shell_texts.h"
#include "core/value_format.h"
#include "platform/os/codepage.h"
#include "ui/shell/num_pad_exchange.h"

namespace {

constexpr char kSiPrefixes[] = "pnµm kMGT";
constexpr size_t kNumberText = 352;  // any double in fixed notation

// FormatDoubleAuto into a narrow buffer (the digits are plain ASCII).
void DoubleAutoNarrow(double x, char* out, size_t size) {
  const double a = std::fabs(x);
  const char* format = a >= 10000 ? "%0.0lf" : a >= 1000 ? "%0.1lf" : a >= 100 ? "%0.2lf" : "%0.3lf";
  std::snprintf(out, size, format, x);
  TrimDecimalZeros(out);
}

}  // namespace

void FormatDoubleAuto(double x, char16_t* out, size_t size_bytes) {
  const size_t units = size_bytes / sizeof(char16_t);
  if (units == 0) return;
  char narrow[kNumberText];
  DoubleAutoNarrow(x, narrow, sizeof narrow);
  plat::Cp1252ToUtf16(narrow, out, units);
}

int GetEngineeringExponent(double x) {
  if (x == 0) return 0;
  const double a = std::fabs(x);
  const double l = a >= 1 ? std::log10(a) : std::log10(a) - 2;
  const int t = static_cast<int>(std::trunc(l));
  return 3 * (t / 3);
}

int FormatEngineering(double x, const char* unit, char* out, size_t size) {
  const int e = GetEngineeringExponent(x);
  if (size == 0) return e;
  if (e >= -9 && e <= 9) {
    const char prefix = kSiPrefixes[(e + 12) / 3];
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
  const uint8_t notation = channel < kScaleChannelCount ? ChannelFormatMode[channel] : 1;
  char mantissa[kNumberText];
  switch (notation) {
    case 0: {
      char prefix[20];
      const int e = FormatEngineering(x, "", prefix, sizeof prefix);
      DoubleAutoNarrow(x / std::pow(10.0, e), mantissa, sizeof mantissa);
      std::snprintf(out, size, "%s %s", mantissa, prefix);
      break;
    }
    case 2: {
      const int e = GetEngineeringExponent(x);
      DoubleAutoNarrow(x / std::pow(10.0, e), mantissa, sizeof mantissa);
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

namespace {

// The user unit of the channel, trailing spaces removed; an empty one tells
// the keypad the channel has no unit.
void UserUnit(uint16_t channel, char* out, size_t size) {
  char unit[sizeof Setup.ChannelUserUnits[0]] = {};
  std::memcpy(unit, Setup.ChannelUserUnits[channel], sizeof unit - 1);
  TrimTrailingSpaces(unit);
  if (unit[0] == '\0') {
    NumPadExchange.unitGiven = 1;
    NumPadExchange.unitText[0] = '\0';
  }
  std::snprintf(out, size, "%s", unit);
}

}  // namespace

void FormatChannelUnit(uint16_t channel, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  bool seen[256] = {};
  for (;;) {
    NumPadExchange.unitGiven = 0;
    if (channel >= kLabelledChannelCount) return;
    if (channel < kInputChannelCount) {
      if (Setup.ChannelFunction[channel] == 0) {
        char unit[16] = {};
        WriteTypeUnit(uint8_t(channel), unit, -1);
        std::snprintf(out, size, "%s", unit);
      } else {
        UserUnit(channel, out, size);
      }
      return;
    }
    const int slot = channel - kFunctionChannelFirst;
    seen[channel] = true;
    if (Setup.FunctionChannelOn[slot] == 1 && Setup.FunctionUnitMode[slot] == 1) {
      std::snprintf(out, size, "Hz");
      return;
    }
    const uint8_t source = Setup.FunctionSourceA[slot];
    if (Setup.FunctionChannelOn[slot] == 1 && Setup.FunctionUnitMode[slot] != 1 && !seen[source]) {
      channel = source;  // the source's unit, followed again
      continue;
    }
    UserUnit(channel, out, size);
    return;
  }
}

double ChannelMaxAbsBound(uint16_t channel) {
  if (channel >= std::size(Setup.ChannelDisplaySpan)) return 0;
  const float c = Setup.ChannelDisplayLevel[channel];
  const float s = Setup.ChannelDisplaySpan[channel];
  const float low = std::fabs(c - s / 2.0f), high = std::fabs(c + s / 2.0f);
  return double(low > high ? low : high);
}

void FormatValueByFormat(uint16_t channel, double value, char* out, size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  const uint8_t notation = channel < kScaleChannelCount ? ChannelFormatMode[channel] : 1;
  if (notation == 0) {
    FormatEngineering(value, "", out, size);
  } else if (notation == 2) {
    const int e = GetEngineeringExponent(value);
    if (e > 0)
      std::snprintf(out, size, "E + %d", e);
    else if (e < 0)
      std::snprintf(out, size, "E%d", e);
  }
}

