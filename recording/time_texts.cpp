#include "recording/time_texts.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "core/lang_text.h"
#include "core/texts/recording_texts.h"
#include "platform/os/clock.h"
#include "recording/float_compare.h"

int32_t TimeSpanMantissa = 0;
uint8_t TimeSpanUnit = 2;

namespace {

// The unit fields of the duration texts; only the first three are written here.
const char* const kTimeSpanUnits[] = {"µs", "ms", " s", " min", " h", " d"};

// "%6.3f" with its precision digit replaced.
void FormatFixed(char* out, size_t size, int precision, double v) {
  char format[] = "%6.3f";
  format[3] = static_cast<char>('0' + precision);
  std::snprintf(out, size, format, v);
}

// A whole count for "%u": a value beyond the 32-bit range (or not a number)
// is written as the largest count.
uint32_t WholeCount(double v) {
  if (!(v >= 0)) return 0;
  return v >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(v);
}

int32_t WholeMantissa(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

}  // namespace

void FormatTimeSpan(char* out, float v, uint8_t bare) {
  std::memset(out, 0, 10);
  TimeSpanUnit = 2;
  TimeSpanMantissa = 0;
  float a = std::fabs(v);

  float factor = 1.0f;
  if (static_cast<double>(a) < 0.001) {
    factor = 1000000.0f;
    TimeSpanUnit = 0;
  } else if (a < 1.0f) {
    factor = 1000.0f;
    TimeSpanUnit = 1;
  }
  const bool compound_form = a >= 60.0f;
  if (compound_form) TimeSpanUnit = 3;
  v = v * factor;
  a = a * factor;

  int precision = 1;
  const float fraction = std::fabs(v - std::trunc(v));
  if (static_cast<double>(fraction) < 0.001 || FloatEqual(fraction, 0.0f)) precision = 0;
  if (bare == 0) {
    std::strcat(out, " T=");
    precision = 1;
    if (a < 100.0f) precision = 2;
    if (a < 10.0f) precision = 3;
  }

  char text[48] = {};
  bool compound = false;
  double days = 0;
  if (!compound_form) {
    TimeSpanMantissa = WholeMantissa(std::trunc(static_cast<double>(v)));
    FormatFixed(text, sizeof text, precision, v);
  } else {
    TimeSpanUnit = 2;
    if (v < 0) {
      std::strcat(out, "-");
      v = -v;
    }
    days = std::trunc(static_cast<double>(v) / 86400.0);
    float rest = days <= 999 ? static_cast<float>(v - days * 3600 * 24) : 0.0f;
    // So that 119.995 s shows as 2min00s rather than 1min59.9s.
    if ((rest - std::trunc(rest)) * 100.0f > 99.0f) rest += 0.01f;
    const double hours = std::trunc(static_cast<double>(rest) / 3600.0);
    rest = static_cast<float>(rest - hours * 3600.0);
    const double minutes = std::trunc(static_cast<double>(rest) / 60.0);
    const float seconds = static_cast<float>(rest - minutes * 60.0);

    size_t p = 0;
    if (days > 0) {
      compound = days <= 999;
      TimeSpanUnit = 5;
      TimeSpanMantissa = WholeMantissa(days);
      p += std::snprintf(text + p, sizeof text - p, "%3u%s", WholeCount(days), GetLangText(TxtDayLetter));
    }
    // Hours, then minutes: written once a larger part is; the first one written
    // gives the mantissa.
    auto part = [&](double value, uint8_t band, const char* unit) {
      if (!(value > 0 || compound)) return;
      if (TimeSpanMantissa == 0) {
        TimeSpanMantissa = WholeMantissa(value);
        TimeSpanUnit = band;
      }
      p += std::snprintf(text + p, sizeof text - p, "%2.2u%s", WholeCount(value), unit);
      compound = true;
    };
    part(hours, 4, "H");
    part(minutes, 3, "min");
    if (days == 0 && compound) {
      p += std::snprintf(text + p, sizeof text - p, "%2.2u", WholeCount(std::trunc(seconds)));
      const int tenth = static_cast<int>(WholeCount(std::trunc(seconds * 10.0f)) % 10);
      if (tenth != 0 && hours == 0) p += std::snprintf(text + p, sizeof text - p, ".%d", tenth);
      std::snprintf(text + p, sizeof text - p, "s");
    }
  }

  const char* s = text;
  while (*s == ' ') s++;
  if (compound)
    while (*s == '0') s++;
  std::strcat(out, s);
  if (!compound && days < 999) std::strcat(out, kTimeSpanUnits[TimeSpanUnit]);
}

void FormatFrequencyText(char* out, float p) {
  p = std::fabs(p);
  if (FloatEqual(p, 0.0f) || p > 10.0f) {
    std::strcat(out, "  ---- ");
  } else {
    float f = 1.0f / p;
    char prefix = ' ';
    if (f >= 1000.0f) {
      f /= 1000.0f;
      prefix = 'K';
    }
    if (f >= 1000.0f) {
      f /= 1000.0f;
      prefix = 'M';
    }
    // A period far below the instrument's shortest keeps the text in its width.
    if (f > 999999.0f) f = 999999.0f;
    int precision = 1;
    if (f < 100.0f) precision = 2;
    if (f < 10.0f) precision = 3;
    char number[24];
    FormatFixed(number, sizeof number, precision, f);
    std::strcat(out, number);
    std::strcat(out, " ");
    if (prefix != ' ') {
      const char letter[2] = {prefix, 0};
      std::strcat(out, letter);
    }
  }
  std::strcat(out, "Hz   ");
}

void FormatAbsoluteCursorTime(float t, char* out) {
  const BlockDescriptor& b = CurrentBlock;
  // 65535 means the block has no milliseconds: nothing to add.
  const uint16_t ms = b.BlockStartMilliseconds == 65535 ? 0 : b.BlockStartMilliseconds;
  const float x = t + static_cast<float>(ms) / 1000.0f;

  const plat::SystemTime start = BlockStartDate(b);

  // A start time that is no date is shown as it stands.
  plat::SystemTime r = start;
  // In 100 ns units, as the system's file times count; an offset of centuries is
  // no point of a record.
  const double add = std::trunc(static_cast<double>(x) * 10000000.0);
  if (plat::IsValidDate(start) && std::fabs(add) < 1e17) {
    const int64_t units = plat::SystemTimeToMs(start) * 10000 + static_cast<int64_t>(add);
    int64_t total_ms = units / 10000;
    if (units % 10000 < 0) total_ms -= 1;
    r = plat::MsToSystemTime(total_ms);
  }
  const ClockTime c = ClockTimeFromSystemTime(r, r.milliseconds);
  char date_text[64];
  FormatDateTime(c, out, date_text, 0);
  std::strcat(out, " ");
  std::strcat(out, date_text);
}
