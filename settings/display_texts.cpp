// Display-side texts and the trace refresh.
#include "settings/display_texts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/clock_time.h"
#include "acquisition/frame_input.h"
#include "acquisition/function_channels.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "analysis/network_quantities.h"
#include "analysis/network_view.h"
#include "chart/channel_value_text.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "chart/scale_labels.h"
#include "core/background.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/menu_texts.h"
#include "core/texts/recording_texts.h"
#include "core/texts/shell_texts.h"
#include "core/value_format.h"
#include "platform/os/clock.h"
#include "platform/os/sync.h"
#include "recording/float_compare.h"
#include "recording/recording_services.h"
#include "remote/oem_edition.h"
#include "settings/channel_identity.h"
#include "settings/screen_scale.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

// While this is not 0, RefreshTimeBaseLabel and RefreshTraceArea return without doing anything.
std::atomic<uint8_t> TextEntryActive{0};
// While this is not 0, RedrawTraceWindow draws nothing and leaves the queued XY steps waiting.
std::atomic<uint8_t> PlotConfigPageOpen{0};
// -1 means that no point has been plotted yet, so the line style has nothing to start a segment
// from. The Y arrays are indexed by channel number.
int16_t XyLastX = -1;
int16_t XyLastY[kXyChannels] = {};
int16_t XyPreviousX = -1;
int16_t XyPreviousY[kXyChannels] = {};
std::atomic<uint8_t> XyDrawRequest{0};
// Set every 320 ms by the 5 ms chain; the record-window indicator clears it.
std::atomic<uint8_t> TraceRefreshRequest = 0;

namespace {

// The LegacyScreenId value for which SelectDisplayedChannels narrows the set to CurrentChannel.
constexpr uint8_t kSingleChannelScreen = 4;
constexpr int kGroupSlots = 24;

}  // namespace

// ---- texts ----

int FormatExponentValue(char* dst, float x) {
  // From 10000 up the value takes exponent form: 12345 gives "1.2E+04". Below that it is cut
  // towards zero and padded to four places: 42.9 gives "  42". The buffer must hold 32 bytes.
  if (std::fabs(x) >= 10000.0f) return std::snprintf(dst, 32, "%7.1E", static_cast<double>(x));
  return std::snprintf(dst, 32, "%4d", static_cast<int>(x));
}

// Takes microseconds and needs a buffer of 32 bytes. Below a minute the digits after the point are
// decimals; above it they count the next smaller unit. 90 s becomes 1.5 min, then 90 sixtieths,
// and is written "1.30min"; 36 hours becomes 1 day and 12 hours, written as 1.12 with the day
// letter.
void FormatDurationText(char* dst, double t_us) {
  // The steps run in double so that a value just below a unit boundary keeps
  // its unit (59,999,999 us is 60s, not 1min; as a float it would be 6e7).
  double t = t_us;
  const bool negative = t < 0.0 || std::isnan(t);
  if (negative) t = -t;
  // NaN was marked negative above but ends here, so it reads "0s" without a sign.
  if (std::isnan(t) || FloatEqual(static_cast<float>(t), 0.0f)) {
    std::strcpy(dst, "0s");
    return;
  }
  const char* unit = "µs";
  int divisor = 1000;
  if (t >= 1000.0) {
    t /= 1000.0;
    unit = "ms";
    if (t >= 1000.0) {
      t /= 1000.0;
      unit = "s";
      if (t >= 60.0) {
        t /= 60.0;
        unit = "min";
        divisor = 60;
        if (t >= 60.0) {
          t /= 60.0;
          unit = "H";
          if (t >= 24.0) {
            t /= 24.0;
            divisor = 24;
            unit = GetLangText(TxtDayLetter);
          }
        }
      }
    }
  }
  // A duration beyond any day count the text can hold stays bounded.
  const double scaled = std::fmin(t * divisor + 0.5, 9.0e15);
  // The 0.5 added above makes this cast round to the nearest step. The unit is already chosen by
  // then, which is how 59.999999 s becomes 60000 thousandths and prints as "60s".
  const int64_t n = static_cast<int64_t>(scaled);
  char text[64];
  int len = std::snprintf(text, sizeof text, "%3lld", static_cast<long long>(n / divisor));
  const int r = static_cast<int>(n % divisor);
  if (r != 0) {
    if (divisor == 1000) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "%03d", r);
      // Trailing zeros go: 500 is written ".5" and 250 ".25", while 050 keeps its leading zero as
      // ".05". Since r is not 0, at least one other digit remains.
      if (digits[2] == '0') {
        digits[2] = 0;
        if (digits[1] == '0') digits[1] = 0;
      }
      len += std::snprintf(text + len, sizeof text - len, ".%s", digits);
    } else {
      // Two digits in each case, so 1 min 5 s reads "1.05min" and cannot be taken for 1 min 50 s.
      len += std::snprintf(text + len, sizeof text - len, ".%d%d", r / 10, r % 10);
    }
  }
  std::snprintf(text + len, sizeof text - len, "%s", unit);
  // The padding of the number is removed before the sign is added, giving "-5ms" rather than a
  // sign followed by spaces.
  const char* trimmed = TrimSpaces(text);
  std::snprintf(dst, 32, "%s%s", negative ? "-" : "", trimmed);
}

// Takes milliseconds and writes the two largest units, dropping the rest: 3,700,000 ms is 1 hour
// and 1 minute, and the 40 seconds are lost. The limits are strict, so exactly 60,000 ms still
// prints as 60.000 seconds. The result is the length snprintf wanted, which can exceed what fits
// in the buffer; a null or empty buffer gives 0.
int FormatDuration(double ms, char* out, size_t size) {
  if (!out || size == 0) return 0;
  out[0] = '\0';
  constexpr double kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
  const auto whole = [](double v) { return int(std::trunc(v)); };
  if (ms > kDay)
    return std::snprintf(out, size, "%d %s %d %s", whole(ms / kDay), GetLangText(TxtDurationDays),
                         whole(std::fmod(ms, kDay) / kHour), GetLangText(TxtDurationHours));
  if (ms > kHour)
    return std::snprintf(out, size, "%d %s %d %s", whole(ms / kHour), GetLangText(TxtDurationHours),
                         whole(std::fmod(ms, kHour) / kMinute), GetLangText(TxtDurationMinutes));
  if (ms > kMinute)
    return std::snprintf(out, size, "%d %s %d %s", whole(ms / kMinute), GetLangText(TxtDurationMinutes),
                         whole(std::fmod(ms, kMinute) / kSecond), GetLangText(TxtDurationSeconds));
  return std::snprintf(out, size, "%.3lf %s", ms / kSecond, GetLangText(TxtDurationSeconds));
}

// Works in place, one byte for one byte, so the length does not change. The text must be in a
// single-byte code page, as a lone 0xA0 is not valid UTF-8. A null pointer is accepted.
void KeepValueTogether(char* text) {
  constexpr char kNoBreakSpace = '\xA0';  // in the interface's code page
  for (char* c = text; c && *c; c++)
    if (*c == ' ') *c = kNoBreakSpace;
}

void FormatTimeValue(char* dst, float t) {
  // A record with a sample period of 0 gets a bare number without a unit; otherwise t is taken as
  // microseconds.
  if (CurrentBlock.BlockSamplePeriod == 0.0f && RecordViewActive == 1)
    FormatExponentValue(dst, t);
  else
    FormatDurationText(dst, t);
}

// The time is given in seconds from the start of CurrentBlock, and the start's own milliseconds
// are added to it when positive.
void FormatAbsoluteTime(char* date, char* time, float t_s) {
  const int16_t offset_ms = static_cast<int16_t>(CurrentBlock.BlockStartMilliseconds);
  double t = t_s;
  if (offset_ms > 0) t += offset_ms / 1000.0;
  int ms = static_cast<int>((t - std::trunc(t)) * 1000.0);
  // A negative time has a negative fraction: -0.25 s gives -250, brought to 750 so that the value
  // is in range before it is cast to an unsigned type.
  if (ms < 0) ms += 1000;
  const int64_t s = static_cast<int64_t>(std::trunc(t + 0.5));

  // The sum is made in milliseconds since conversion back then carries over into the next day,
  // month or year.
  const plat::SystemTime at = plat::MsToSystemTime(plat::SystemTimeToMs(BlockStartDate(CurrentBlock)) + s * 1000);

  const ClockTime c = ClockTimeFromSystemTime(at, OemMillisecondDisplay == 1 ? static_cast<uint16_t>(ms) : 65535);
  char time_text[kTimeTextSize];
  char date_text[kDateTextSize];
  FormatDateTime(c, time_text, date_text, 1);
  time_text[8] = 0;
  std::strcpy(time, time_text);
  // Two-digit years: the century digits go.
  char* century = Shared(Setup.DateFormat) == 2 ? date_text : std::strrchr(date_text, '/');
  if (century && century != date_text) ++century;
  // The year starts the text in date format 2 and follows the last slash otherwise: 31/12/2024
  // becomes 31/12/24. Years that do not begin with 20 keep four digits. memmove is needed because
  // the two ranges overlap, and the + 1 moves the terminator along.
  if (century && century[0] == '2' && century[1] == '0')
    std::memmove(century, century + 2, std::strlen(century + 2) + 1);
  std::strcpy(date, date_text);
}

// Fills exactly width characters with the low range at the left, the high range at the right and
// the channel title between them. dst must hold width + 1 bytes. Where space runs short the low
// range is served first, then the high range, then the title.
void FormatChannelScaleLine(char* dst, uint8_t channel, uint8_t width) {
  const int n = width;
  std::memset(dst, ' ', n);
  dst[n] = 0;
  char low[64];
  char high[64];
  char title[128];
  FormatRawValueCompact(low, channel, 0);
  FormatRawValueCompact(high, channel, 65536);
  FormatChannelTagAndName(title, channel);
  const int lo = std::min<int>(static_cast<int>(std::strlen(low)), n);
  std::memcpy(dst, low, lo);
  const int hi = std::min<int>(static_cast<int>(std::strlen(high)), n - lo);
  std::memcpy(dst + n - hi, high, hi);
  int len = static_cast<int>(std::strlen(title));
  // Too long for the room between the ranges: the end of the title goes.
  if (lo + hi + len > n - 3) len = std::min(len, n - lo - hi);
  // The title stays between the two range texts, centred where there is
  // room, moved towards the low range where the centre would cut it.
  int start = std::max(std::min(n / 2 - len / 2, n - hi - len), lo);
  // With 40 characters, ranges of 3 and 4 and a title of 10, the title starts at 15. When the two
  // ranges fill the line, the length comes to 0 and the title is left out.
  len = std::min(len, n - hi - start);
  if (len > 0) std::memcpy(dst + start, title, len);
}

bool IsRecordViewStill() {
  // With the recorder running, a record view still counts as still while the post-trigger view is
  // open.
  return RecordViewActive != 0 && (Shared(Prefs.RecorderState) == kRecorderIdle || PostTriggerViewOpen != 0);
}

// Works in two stages: the value becomes a position from 0 to 10000 within the quantity's range,
// then a 16-bit position within the window EpaParamMin to EpaParamMax. With a range of 0 to 100
// and a window of 0 to 5000, 25 gives 2500 and then 32768.
uint16_t ScaleToScreenU16(int16_t value, uint8_t q) {
  if (q >= kAnalysisQuantityCount || q >= 61) return 0;
  const float f = value * QuantityScales[q];
  float span = QuantityRangeHigh[q] - QuantityRangeLow[q];
  // An empty range or window would divide by zero, so each is replaced by a width of 1.
  if (FloatEqual(span, 0.0f)) span = 1.0f;
  const float p = (f - QuantityRangeLow[q]) / span * 10000.0f;
  float range = Setup.EpaParamMax[q] - Setup.EpaParamMin[q];
  if (FloatEqual(range, 0.0f)) range = 1.0f;
  const float s = (p - Setup.EpaParamMin[q]) / range * 65536.0f;
  // Written as a negation so that NaN also gives 0.
  if (!(s > 0.0f)) return 0;
  // The highest result is 65534; this function does not return 65535.
  if (s >= 65535.0f) return 65534;
  return static_cast<uint16_t>(s);
}

// ---- actions ----

void PostTimeBaseRefresh() { PostAppMessage(kMsgTimeBaseCaption); }

void RefreshTimeBaseLabel() {
  if (TextEntryActive.load() != 0) return;
  PostTimeBaseRefresh();
}

// ---- the legacy trace screen's labels ----

LegacyTraceLabels LegacyLabels;

namespace {
constexpr uint8_t kGraticuleDivisions = 3;  // "Réticule" "Div"

const LangText& RecorderModeName() {
  if (Setup.MemoryMode == 0) return TxtMenuModeDirect;
  // FileRecording and GoNoGoMode are looked at only once MemoryMode is not 0, and file recording
  // wins when both are 1.
  if (Setup.FileRecording == 1) return TxtMenuModeFile;
  return Setup.GoNoGoMode == 1 ? TxtMenuModeTemplate : TxtMenuModeMemory;
}
}  // namespace

void DrawTimeBaseLabel() {
  char part[kLegacyLabelSize];
  const float row_time = ChartColumnTime.load();
  if (Shared(Prefs.RunTraceState) == 2) {
    std::snprintf(part, sizeof part, "%s", GetLangText(TxtMenuPaper));
  } else if (FloatEqual(row_time, 0.0f)) {
    // At least 1, as a ring with fewer rows than divisions would otherwise give a division by
    // zero. At 100 columns per division, 250 counted columns show as "2 div".
    const int columns_per_division = std::max(1, ChartRingRows() / kXyScaleDivisions);
    std::snprintf(part, sizeof part, "%d div", int(TraceColumnCounter / columns_per_division));
  } else {
    char t[32];
    FormatTimeValue(t, MajorTimeStep);
    std::snprintf(part, sizeof part, "%s/div", t);
  }
  // The label is cut at its field, as on the instrument.
  FormatBoundedText(LegacyLabels.TimeBase, sizeof LegacyLabels.TimeBase, "%s %s :%s", part, GetLangText(TxtMenuMode),
                    GetLangText(RecorderModeName()));
}

void DrawXyXAxisScale() {
  const uint8_t x = SharedIndexBelow(Setup.XyChannelX, kLabelledChannelCount);
  const int divisions = Shared(Setup.GraticuleMode) == kGraticuleDivisions ? kXyScaleDivisionsFine : kXyScaleDivisions;
  LegacyLabels.XScaleCount = static_cast<uint8_t>(divisions + 1);
  // One more label than divisions, so both ends are marked. Multiplying before dividing keeps
  // rounding from adding up: with 10 divisions, step 3 is 19660 and the last one exactly 65536.
  for (int k = 0; k <= divisions; ++k) FormatRawValueCompact(LegacyLabels.XScale[k], x, k * 65536 / divisions);
  char name[kLegacyLabelSize];
  FormatChannelNameWithUnit(name, x);
  FormatBoundedText(LegacyLabels.XCaption, sizeof LegacyLabels.XCaption, "X:%s", name);
}

void DrawXyValueList() {
  // Emptied before the tests, so leaving the XY graph or the trace screen also removes the old
  // lines.
  LegacyLabels.ValueLineCount = 0;
  if (Shared(Setup.GraphType) != 1 || LegacyScreenId != kLegacyScreenTrace) return;
  for (int ch = 0; ch < kLabelledChannelCount; ++ch) {
    if (!ChannelSetTest(DisplayedChannels[0].Set, static_cast<uint8_t>(ch))) continue;
    char id[8], value[32];
    FormatChannelId(id, static_cast<uint8_t>(ch));
    FormatChannelCounterValue(value, static_cast<uint8_t>(ch), 1, 1);
    std::snprintf(LegacyLabels.ValueLines[LegacyLabels.ValueLineCount++], sizeof LegacyLabels.ValueLines[0], "%s %s",
                  id, value);
  }
}

// The later cases override the earlier ones: the valid channels come first, the single-channel
// screen reduces them to one, and network analysis on graph type 0 builds its own set over either.
// DisplayedChannels[1] is written only in that last case.
void SelectDisplayedChannels() {
  SelectTraceSources();
  DisplayedChannels[0] = Setup.ValidChannels;
  if (LegacyScreenId == kSingleChannelScreen) {
    ChannelSetClear(DisplayedChannels[0].Set);
    ChannelSetAdd(DisplayedChannels[0].Set, CurrentChannel);
  }
  if (Shared(Setup.NetworkAnalysisMode) == 1 && Shared(Setup.GraphType) == 0) {
    BuildDisplayedChannelSet(&DisplayedChannels[0]);
    DisplayedChannels[1] = DisplayedChannels[0];
  }
}

void LoadDisplayTriggerSettings() {
  // An open record view keeps the trigger settings in network analysis, but a network mode request
  // of 1 clears them in either view.
  if ((RecordViewActive == 0 && Shared(Setup.NetworkAnalysisMode) == 1) || Shared(Setup.NetworkModeRequest) == 1) {
    TriggerWorking = {};
    return;
  }
  TriggerWorking.Channel = Shared(Setup.DisplayTriggerChannel);
  TriggerWorking.Level = Setup.DisplayTriggerLevel;
  TriggerWorking.Edge = Shared(Setup.DisplayTriggerEdge);
  TriggerWorking.Position = Shared(Setup.DisplayTriggerPosition);
}

void RefreshTraceArea(uint8_t /*whole*/) {
  if (TextEntryActive.load() != 0) return;
  // The graduation is computed before the chart is drawn. The early return above also skips
  // UpdateRecordWindowIndicator, so a pending TraceRefreshRequest is kept for a later call.
  ComputeTimeAxisGraduation();
  RedrawChart();
  UpdateRecordWindowIndicator();
}

void UpdateRecordWindowIndicator() {
  // On the XY graph, or without RunMeasurementFlag, the request is not consumed and stays set.
  if (RunMeasurementFlag != 0 && Shared(Setup.GraphType) != 1 && (TraceRefreshRequest != 0 || PlotRunning != 0))
    TraceRefreshRequest = 0;
  if (RecordTypeWord != 0 && RecordViewActive == 1 && FullScreenFlag == 0) DrawRecordWindowIndicator();
}

namespace {

// The points of the XY step, handed from the tick thread to the chart drawing
// on the user-interface thread: one entry per step with the X position and,
// per Y channel drawn, its position now and at the step before.
struct XyStepPoints {
  int16_t x, previous_x;
  // Only the first count entries of the arrays below are filled. previous_x is -1 for the first
  // step after a reset.
  uint8_t count;
  uint8_t channel[kGroupSlots];
  uint32_t colour[kGroupSlots];  // GetChannelTraceColor at the step
  int16_t y[kGroupSlots], previous_y[kGroupSlots];
};
constexpr int kXyQueuedSteps = 128;  // 640 ms of 5 ms steps: more than a page refresh
struct XyStepQueue {
  // Guards the ring: the tick thread adds steps while the user-interface thread takes them out.
  plat::ShortLock lock;
  XyStepPoints steps[kXyQueuedSteps];
  int first = 0, count = 0;
};
XyStepQueue& XyQueue() {
  static XyStepQueue q;
  return q;
}

// Keeps the newest steps when the drawing falls behind.
void QueueXyStep(const XyStepPoints& step) {
  XyStepQueue& q = XyQueue();
  plat::ShortLockHold hold(q.lock);
  // A full ring loses its oldest step: first moves on, from 127 back to 0, and the new step takes
  // the freed place.
  if (q.count == kXyQueuedSteps) {
    q.first = (q.first + 1) % kXyQueuedSteps;
    q.count--;
  }
  q.steps[(q.first + q.count) % kXyQueuedSteps] = step;
  q.count++;
}

// A joined XY segment, pixel by pixel into the chart frame the XY page
// presents (the chart's own line drawing follows the scrolling columns).
void PutXySegment(uint16_t x0, uint16_t y0, uint16_t x1, uint16_t y1, uint32_t colour) {
  // Bresenham's line algorithm with dy kept negative, so one error term serves both axes and all
  // directions. From (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and (3,1). The end test follows
  // the drawing, so both ends are set and a segment of zero length gives one pixel.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int x = x0, y = y0, err = dx + dy;
  for (;;) {
    PutChartPixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y), colour);
    if (x == x1 && y == y1) return;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

// A point inside the chart and the frame.
uint16_t ChartRow(int16_t y) {
  return static_cast<uint16_t>(std::clamp<int>(y, 0, std::min<int>(ChartHeight, FrameHeight) - 1));
}
uint16_t ChartColumn(int16_t x) {
  return static_cast<uint16_t>(std::clamp<int>(x, 0, std::min<int>(ChartWidth, FrameWidth) - 1));
}

}  // namespace

void DrawQueuedXyPoints() {
  XyStepQueue& q = XyQueue();
  XyStepPoints steps[kXyQueuedSteps];  // a copy: the lock is held only for it
  int n = 0;
  {
    plat::ShortLockHold hold(q.lock);
    for (; n < q.count; n++) steps[n] = q.steps[(q.first + n) % kXyQueuedSteps];
    // Emptied under the same hold as the copy; otherwise a step queued in between would be lost.
    q.first = q.count = 0;
  }
  // Comes after the ring is emptied, so steps taken while there is no chart are dropped. It also
  // keeps a chart size of 0 from ChartRow and ChartColumn, where the upper limit would be -1 and
  // std::clamp undefined.
  if (ChartWidth == 0 || ChartHeight == 0 || ChartFrameBuffer == nullptr) return;
  const bool joined = Shared(Setup.SetupByte4E87) != 0;  // the XY drawing style: points (0) or lines
  for (int i = 0; i < n; i++) {
    const XyStepPoints& s = steps[i];
    for (int k = 0; k < s.count; k++) {
      const uint32_t colour = s.colour[k];
      // In the points style each step sets a pixel. In the line style a step without a predecessor
      // draws nothing and only serves as the start of the next segment.
      if (!joined)
        PutChartPixel(ChartColumn(s.x), ChartRow(s.y[k]), colour);
      else if (s.previous_x != -1)
        PutXySegment(ChartColumn(s.previous_x), ChartRow(s.previous_y[k]), ChartColumn(s.x), ChartRow(s.y[k]), colour);
    }
  }
}

void PlotXyPoints() {
  if (RunToggleBusy != 0) return;
  // Done before any word is read, as the X channel or a Y channel may itself be a function
  // channel.
  ComputeFunctionChannels(ColumnValueWords);
  const uint8_t xch = SharedIndexBelow(Setup.XyChannelX, kXyChannels);
  // Maps a 16-bit word to 0 up to width - 1: 32768 on a width of 800 gives 400. The cast makes the
  // product unsigned, since a signed int could overflow on a wide chart.
  const int16_t x = static_cast<int16_t>(static_cast<uint32_t>(ColumnValueWords[xch]) * ChartWidth / 65536);
  ChannelGroup group;
  GetCurrentGroup(&group);
  XyPreviousX = XyLastX;
  XyStepPoints step{};
  step.x = x;
  step.previous_x = XyPreviousX;
  for (int i = 0; i < kGroupSlots; ++i) {
    const int ch = group.Slots[i];
    if (ch < 0 || ch >= 244 || ch == xch || !ChannelSetTest(Setup.ValidChannels.Set, static_cast<uint8_t>(ch)))
      continue;
    XyPreviousY[ch] = XyLastY[ch];
    // Rows count downwards, so the word is inverted and high values land at the top. With a height
    // of 600, word 65535 gives row 0 and word 0 gives row 600, which ChartRow brings back to 599.
    XyLastY[ch] = static_cast<int16_t>((65536u - ColumnValueWords[ch]) * ChartHeight / 65536);
    if (step.count < kGroupSlots) {
      step.channel[step.count] = static_cast<uint8_t>(ch);
      step.colour[step.count] = GetChannelTraceColor(static_cast<uint8_t>(ch));
      step.y[step.count] = XyLastY[ch];
      step.previous_y[step.count] = XyPreviousY[ch];
      step.count++;
    }
  }
  // Updated even when the step is not queued below, so a line drawn after the traces are switched
  // on again starts from the latest position, not from where drawing stopped.
  XyLastX = x;
  // The chart draws the points (or the lines from the previous ones) on the
  // UI thread: traces are drawn when the XY trace switch is 0 or a record is
  // shown.
  if (Setup.XyFlag == 0 || RecordViewActive != 0) {
    QueueXyStep(step);
    XyDrawRequest.store(1);
  }
  RequestServiceTick();
}

void UpdateXyFromLiveValues() {
  uint16_t raw[kMeasuredChannels];
  std::memcpy(raw, RawChannelWords, sizeof raw);
  // The second limit protects the local array if AnalogChannelCount is larger than it.
  for (int ch = 0; ch < AnalogChannelCount && ch < kMeasuredChannels; ++ch)
    ColumnValueWords[ch] = RawToDisplayWordWithSource(static_cast<uint8_t>(ch), raw[ch], 0);
  // PlotXyPoints computes these too, but returns early while RunToggleBusy is set; this call keeps
  // the function channels current in that case as well.
  ComputeFunctionChannels(ColumnValueWords);
  PlotXyPoints();
}

void RedrawTraceWindow() {
  if (PlotConfigPageOpen.load() != 0) return;
  // A live view adds only the queued steps to the frame and presents it. A record shown with the
  // recorder idle is drawn again in full from sample memory.
  if (RecordViewActive == 0 || Shared(Prefs.RecorderState) != kRecorderIdle) {
    DrawQueuedXyPoints();
    PresentChartRegions();
    return;
  }
  RenderXyFromSampleMemory();
}

void ResetDisplayTextsState() {
  LegacyLabels = {};
  TextEntryActive = 0;
  PlotConfigPageOpen = 0;
  // Back to -1 so that the first step after the reset is not joined to the old trace.
  XyLastX = XyPreviousX = -1;
  std::memset(XyLastY, 0, sizeof XyLastY);
  std::memset(XyPreviousY, 0, sizeof XyPreviousY);
  XyDrawRequest = 0;
  TraceRefreshRequest = 0;
  XyStepQueue& q = XyQueue();
  // The lock is needed even here, as the tick thread may be queuing a step.
  plat::ShortLockHold hold(q.lock);
  q.first = q.count = 0;
}
