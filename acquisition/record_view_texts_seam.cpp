// Stand-in for the acquisition information texts until the acquisition engine
// owns them.
#include <cstdio>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "acquisition/record_view_texts.h"
#include "recording/float_compare.h"

// The caller's date format has no effect here: the date is always laid out in format 0.
void FormatRunStartTime(char* text, uint8_t /*date_format*/) {
  ClockTime t;
  t.ClockSecond = CurrentBlock.BlockStartTime[0];
  t.ClockMinute = CurrentBlock.BlockStartTime[1];
  t.ClockHour = CurrentBlock.BlockStartTime[2];
  t.ClockDay = CurrentBlock.BlockStartTime[3];
  t.ClockMonth = CurrentBlock.BlockStartTime[4];
  t.ClockYear = CurrentBlock.BlockStartTime[5];
  char time_text[32];
  char date_text[32];
  FormatDateTime(t, time_text, date_text, 0);
  // At most 24 characters.
  char both[72];
  std::snprintf(both, sizeof both, "%s %s", time_text, date_text);
  // A shorter text keeps its own end and a longer one is cut here, so the caller's buffer needs at
  // most 25 bytes.
  both[24] = 0;
  std::strcpy(text, both);
}

// The period prints with six significant digits, so 0.5 gives " 0.5µs " and 2500000 gives "
// 2.5e+06µs "; text needs room for 32 bytes.
void FormatSamplingClockText(char* text, float period_us) {
  if (FloatEqual(period_us, 0.0f))
    std::strcpy(text, " Externe ");
  else
    std::snprintf(text, 32, " %gµs ", static_cast<double>(period_us));
}
