/*
 * Puts the state of the record file into words, for an error message and for two lines of the run
 * status zone. The error path picks the text by RecordFileState, posts it to the main window and
 * asks for a tone. The progress path starts in SetFileProgressMode, which chooses the line pair,
 * and ends in BuildFileProgressText, which fills StatusLineTexts from the file counters, the
 * sampling period and the free space of the volume. Both paths read shared state, so the state
 * must be set before they are called.
 */
#include "recording/file_error_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "acquisition/buzzer.h"
#include "acquisition/record_view_texts.h"
#include "acquisition/sample_periods.h"
#include "acquisition/status_zone.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/recording_texts.h"
#include "recording/record_header.h"
#include "recording/record_naming.h"
#include "recording/record_run_state.h"
#include "recording/time_texts.h"

namespace {

constexpr uint8_t kFileErrorTone = 3;
// 500 ms of 5 ms ticks.
constexpr uint32_t kErrorHoldTicks = 100;

// Appends at most what fits in a status line.
void AppendLine(char* line, const char* text) {
  const size_t used = std::strlen(line);
  // A full line is left as it is; the test also keeps the room computed below from wrapping under
  // zero.
  if (used + 1 >= static_cast<size_t>(kStatusLineLength)) return;
  std::strncat(line, text, kStatusLineLength - 1 - used);
}

// The time left for the record: the free space of the volume or the sample
// limit, whichever ends first.
void FormatTimeLeft(char* out, uint8_t words_per_scan, float period_us) {
  // Two bytes per word: 8,000 free bytes at 4 words per scan hold 1,000 scans, or 100 once the
  // text format has divided them by ten.
  uint64_t free_scans = VolumeFreeBytes / (2ull * words_per_scan);
  if (TextRecordFormat == 1) free_scans /= 10;
  // The counters are in words, hence the division; a count at or past the limit gives 0, not a
  // huge unsigned difference.
  const uint64_t left_scans =
      FileSampleLimit > FileSampleCount ? (FileSampleLimit - FileSampleCount) / words_per_scan : 0;
  const double time_us = static_cast<double>(std::min(free_scans, left_scans)) * period_us;
  const double seconds = time_us / 1000000.0;
  // A period of 0, as BuildFileProgressText passes for MemorySpeedExt 1, also ends here.
  if (seconds < 1.0) {
    std::strcpy(out, "0s");
    return;
  }
  FormatTimeSpan(out, static_cast<float>(seconds), 1);
  if (seconds >= 172800.0) {
    // Two days and more: the day count only.
    const char* letter = GetLangText(TxtDayLetter);
    // Starting at 1 keeps at least one character before the letter; the text is cut right after
    // the first match.
    for (int i = 1; i <= 9 && out[i] != 0; ++i) {
      if (out[i] == letter[0]) {
        out[i + 1] = 0;
        break;
      }
    }
  }
}

}  // namespace

char* GetFileErrorText(uint8_t state, char* out) {
  std::strcpy(out, RecordFileStateText(state));
  return out;
}

const char* GetRecordLoadErrorText(uint8_t state) {
  switch (state) {
    case 8: return GetLangText(TxtRecordChecksumError);
    case 9: return GetLangText(TxtRecordWrongMode);
    default: return GetLangText(TxtRecordBadFile);
  }
}

void PostFileErrorText() {
  // The posted text stays valid: it lives here and the message carries a copy.
  static char text[64];
  GetFileErrorText(RecordFileState, text);
  PostAppTextMessage(kMsgErrorText, text);
  PendingToneSequence = kFileErrorTone;
}

void FormatByteSizeText(char* text, uint64_t count) {
  // The steps are decimal: 1,500 gives "1.500 K" and 2,500,000 gives "2.500 M".
  double v = static_cast<double>(count) / 1000.0;
  char letter = 'K';
  if (v >= 1000.0) {
    v /= 1000.0;
    letter = 'M';
    if (v > 1000.0) {
      v /= 1000.0;
      letter = 'G';
    }
  }
  std::snprintf(text, 32, "%5.3f %c", v, letter);
}

uint8_t BuildFileProgressText(uint8_t n, uint8_t mode) {
  // The pair needs line n + 1 as well; without it nothing is written.
  if (n + 1 >= kStatusLineCount) return 0;
  char* line = StatusLineTexts[n];
  char* next = StatusLineTexts[n + 1];
  // Cleared first, so a one-line text does not leave an old second line below it.
  next[0] = 0;
  std::memset(line, 0, kStatusLineLength);

  if (mode == 1) {
    AppendLine(line, GetLangText(TxtFileOpening));
  } else if (mode == 2) {
    AppendLine(line, GetLangText(TxtFileClosing));
  } else if (mode == 0 && RecordFileState != kFileStateNone) {
    if (RecordFileState == kFileStateOpen && Shared(Prefs.FileContext) == 1 && Shared(Prefs.RecorderState) >= 1) {
      // Both the scan count and FormatTimeLeft divide by this value.
      if (FileWordsPerScan == 0) FileWordsPerScan = 1;
      const float period = Shared(Setup.MemorySpeedExt) == 1 ? 0.0f : GetSamplePeriod(ActivePeriodIndex());
      char clock[64];
      FormatSamplingClockText(clock, period);
      AppendLine(line, RecordNameBuffer);
      AppendLine(line, " ");
      AppendLine(line, clock);
      if (Shared(Prefs.RecorderState) == 2) {
        AppendLine(next, GetLangText(TxtWaitingForTrigger));
      } else {
        char count[32];
        char left[64];
        // Words become scans here: 4,000 words at 4 per scan read "1.000 K".
        FormatByteSizeText(count, FileSampleCount / FileWordsPerScan);
        FormatTimeLeft(left, FileWordsPerScan, period);
        AppendLine(next, count);
        AppendLine(next, "s ");
        AppendLine(next, GetLangText(TxtTimeLeft));
        AppendLine(next, " : ");
        AppendLine(next, left);
      }
      return 1;
    }
    // A state 1 outside the recording context shows " "; reader states as 7.
    char text[64];
    const uint8_t state = std::min<uint8_t>(RecordFileState, kFileStateDiskFull);
    AppendLine(line, GetFileErrorText(state, text));
  }
  // The two-line progress has returned before this point, so only the other outcomes can start the
  // hold.
  if (RecordFileState != kFileStateOpen && FileRecordState != 0) ErrorHoldTicks = kErrorHoldTicks;
  return 0;
}

void SetFileProgressMode(uint8_t mode) {
  if (FileRecordState == 0) return;
  BuildFileProgressText(Setup.FileRecording == 0 ? 1 : 0, mode);
}

void ClearFileProgressUnlessRecording() {
  if (Setup.MemoryMode != 0 && Shared(Prefs.RecorderState) == 0) return;
  SetFileProgressMode(0);
}
