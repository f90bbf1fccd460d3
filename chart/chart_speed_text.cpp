// The chart speed caption (see chart_render.h): the paper speed in its unit,
// then the time of a centimetre of paper ("25mm/s-400ms/cm  ").
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "chart/chart_render.h"
#include "chart/paper_drive.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/texts/acquisition_texts.h"
#include "core/texts/chart_texts.h"
#include "settings/paper_speed.h"

namespace {

constexpr int kCaptionSize = 32;
constexpr uint8_t kSlowIndexLast = 9;  // indexes 0..9 read SpeedTickTable
constexpr uint8_t kFastIndexFirst = 10;
constexpr uint8_t kExternalItem = 1;  // of the internal/external list
constexpr char kPaperSeparator = static_cast<char>(131);
// The speed units (mm/s and below) and the time units of a centimetre.
constexpr const char* kSpeedUnits[] = {"mm/h", "mm/min", "mm/s"};
constexpr const char* kTimeUnits[] = {"µs", "ms", " s", " min", " h", " d"};

// A number with one decimal, the ".0" of a whole number dropped.
void AppendNumber(char* out, const char* format, float v) {
  char number[24];
  std::snprintf(number, sizeof number, format, static_cast<double>(v));
  const size_t n = std::strlen(number);
  if (n >= 2 && number[n - 1] == '0') number[n - 2] = 0;
  std::strncat(out, number, kCaptionSize - 1 - std::strlen(out));
}

void Append(char* out, const char* text) { std::strncat(out, text, kCaptionSize - 1 - std::strlen(out)); }

}  // namespace

void TrimTrailingBlanks(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  text[n] = 0;
}

void FormatChartSpeedText(char* out, uint32_t value, uint8_t style) {
  out[0] = 0;
  if (style == 2 &&
      (value > static_cast<uint32_t>(MaxPaperSpeedIndex) + 1 || Shared(Setup.StartCondition.Mode) == kRunModeManual ||
       Shared(Setup.StartCondition.Mode) == kRunModeAutomatic)) {
    Append(out, GetLangText(TxtChartSpeedNone));
    return;
  }
  if (Setup.ExternalSpeedOn == 1) {
    Append(out, GetLangTextItem(TxtClockSources, kExternalItem));
    Append(out, " ");
    return;
  }
  // The tables end at the fastest speed: an index past it reads that one.
  const auto index = static_cast<uint8_t>(std::min<uint32_t>(value, kPaperSpeedCount - 1));
  // 5 ms ticks per millimetre.
  const float t = index > kSlowIndexLast ? FastSpeedTickTable[index - kFastIndexFirst]
                                         : 20.0f * static_cast<float>(PaperSpeedTable[index].speed_ticks);
  float v = 200.0f / t;
  int unit = 2;
  if (v < 1.0f) {
    v *= 60.0f;
    unit = 1;
    if (v < 1.0f) {
      v *= 60.0f;
      unit = 0;
    }
  }
  AppendNumber(out, "%#2.1f", v);
  Append(out, kSpeedUnits[unit]);
  // Milliseconds per centimetre, in the largest unit up to hours.
  float g = t * 50.0f;
  int u = 0;
  if (g >= 1000.0f) {
    g /= 1000.0f;
    u = 1;
    while (u < 3 && g >= 60.0f) {
      g /= 60.0f;
      ++u;
    }
  }
  const char separator[2] = {style == 0 ? kPaperSeparator : '-', 0};
  Append(out, separator);
  AppendNumber(out, "%#3.1f", g);
  Append(out, kTimeUnits[u + 1]);
  TrimTrailingBlanks(out);
  Append(out, "/cm  ");
}
