// The automatic waveform measurements over the trace ring. Levels, crossings
// and times are worked in the 16-bit sample units of the chart rows (integer
// divisions truncate toward zero); rms and standard deviation in physical
// units.
#include "analysis/measurements.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "acquisition/channel_scales.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "analysis/network_quantities.h"
#include "chart/chart_layout.h"
#include "chart/display_trigger.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "recording/cursor_columns.h"

// Measures the channel of one slot: rows of the trace ring are copied into a sample buffer, a
// histogram of them yields the levels, and the slot's kind selects the further analysis, all into
// one result record. The copy sets the span and the level step sets the thresholds, so crossings,
// widths and edge times need both to have run first. When measuring between cursors, the cursor
// span replaces the prepared one. Buffers, span and results are shared globals, so a caller keeps
// the measurement lock until it has read its results.
uint16_t MeasureSampleBuffer[kMeasureBufferSize];
// The end is exclusive for levels, crossings, mean and standard deviation; the rms over a range
// takes an inclusive end instead.
int32_t MeasureRangeStart = 0;
int32_t MeasureRangeEnd = 0;
uint8_t MeasureBetweenCursors = 0;
// Selects how buffer words are read: 0xFFFF is 65535 when this is set and -1 when it is clear.
uint8_t MeasureUnsignedSamples = 1;
uint16_t LevelHistogram[kLevelBinCount];
// Each entry is the column just before the crossing, in ascending order.
uint16_t RisingCrossings[kCrossingListSize];
uint16_t FallingCrossings[kCrossingListSize];
int32_t RisingCrossingCount = 0;
int32_t FallingCrossingCount = 0;
MeasureResultRecord MeasureResults;

namespace {

// Marks a result that was not found. Zero cannot serve, as it is a valid width or edge time.
constexpr float kNotComputable = -1.0f;
// Quantity code of a power-analysis parameter that is a plain input channel.
constexpr uint32_t kQuantityInputChannel = 7;
constexpr int32_t kBinShift = 7;  // 128 sample units per histogram bin
constexpr int32_t kBinWidth = 1 << kBinShift;
constexpr int32_t kBaseLevelOffset = 31;
constexpr int32_t kOvershootTolerance = 32;
// Signed samples are binned with this bias, so no bin is negative.
constexpr int32_t kSignedBinBias = 32768;

// The column time is in microseconds: 2000 gives 0.002 s.
float ColumnSeconds() { return ChartColumnTime / 1000000.0f; }

int32_t BinBias() { return MeasureUnsignedSamples ? 0 : kSignedBinBias; }
// Unsigned 40000 falls into bin 312; signed -100 becomes 32668 with the bias and falls into bin
// 255. Out-of-range bins are clamped, so the result can always index the histogram.
int32_t BinOf(int32_t sample) {
  const int32_t bin = (sample + BinBias()) >> kBinShift;
  return bin < 0 ? 0 : (bin >= kLevelBinCount ? kLevelBinCount - 1 : bin);
}

// The cursor columns reach 1,023: the buffer holds 1,001 entries.
int32_t ClampedCursor(uint16_t column) { return column > kMeasureBufferSize - 1 ? kMeasureBufferSize - 1 : column; }

// The level, crossing and edge analyses: between the cursors, written into
// the span, or the prepared span.
void TakeCursorSpan() {
  // Without cursors the span set by PrepareMeasurementColumns stands. With them the result depends
  // only on the cursor columns, so calling this again in a later step changes nothing.
  if (!MeasureBetweenCursors) return;
  const int32_t a = ClampedCursor(CursorColumnT1);
  const int32_t b = ClampedCursor(CursorColumnT2);
  // The cursors may stand in either order, so the smaller column becomes the start.
  MeasureRangeStart = a < b ? a : b;
  MeasureRangeEnd = a < b ? b : a;
}

// The span [a, b) of mean and standard deviation.
void StatisticSpan(int32_t* a, int32_t* b) {
  TakeCursorSpan();
  *a = MeasureRangeStart;
  *b = MeasureRangeEnd;
  // A reversed span becomes an empty one, which the statistics answer with NaN.
  if (*b < *a) *b = *a;
}

// The factor by which a bin must exceed the average to count as a level, growing with the number
// of bins examined. From 255 bins on it is 0, which makes the threshold zero and lets any bin
// pass.
uint8_t WidthFactor(int32_t w) {
  if (w < 10) return 1;
  if (w < 85) return 2;
  if (w < 170) return 4;
  if (w < 255) return 6;
  return 0;
}

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) != 0; }
uint32_t QuantityOf(uint8_t channel) {
  return channel < kAnalysisQuantityCount ? (LiveEpaParamWords[channel] & 15u) : kQuantityInputChannel;
}

// The width of a pulse that starts at the first crossing of `from` and ends at
// the next crossing of `to`, and its share in percent of the period from the
// first to the second crossing of `from`. Either stays as it is while the
// crossings to read it from were not found.
void PulseWidth(const uint16_t* from, int32_t from_count, const uint16_t* to, int32_t to_count, float* width,
                float* duty) {
  // Rising crossings at 100 and 300 with falling ones at 50 and 150: the fall at 50 precedes the
  // pulse and is skipped, so the width is 150 - 100 = 50 columns and the duty 50 / 200 = 25 %.
  if (from_count < 1) return;
  const int32_t ti = (to_count >= 1 && to[0] <= from[0]) ? 1 : 0;
  if (ti >= to_count) return;
  const int32_t w = static_cast<int32_t>(to[ti]) - from[0];
  *width = static_cast<float>(w) * ColumnSeconds();
  // The width needs one crossing of each direction, but the duty also needs a second start
  // crossing for the period, so a width can be valid without a duty.
  if (from_count < 2) return;
  int32_t period = static_cast<int32_t>(from[1]) - from[0];
  if (period == 0) period = 1;
  *duty = static_cast<float>(w) / static_cast<float>(period) * 100.0f;
}

}  // namespace

// Created on first use. Functions that hold it call others that take it again, as
// RefreshAllMeasurements does with MeasureDispatch, so the code relies on the same thread being
// able to re-enter it.
plat::Mutex& MeasurementLock() {
  static plat::Mutex lock;
  return lock;
}

// An index outside the buffer reads as 0 instead of touching foreign memory.
int32_t ReadMeasureSample(int16_t index) {
  if (index < 0 || index >= kMeasureBufferSize) return 0;
  const uint16_t w = MeasureSampleBuffer[index];
  return MeasureUnsignedSamples ? static_cast<int32_t>(w) : static_cast<int32_t>(static_cast<int16_t>(w));
}

// Copies one column of the ring into the buffer in time order, oldest first, and sets the default
// span. A channel beyond the row width reads the last word.
void PrepareMeasurementColumns(uint8_t channel) {
  const int32_t n = ChartRingRows();
  const int32_t word = channel < kTraceRowWords ? channel : kTraceRowWords - 1;
  std::memset(MeasureSampleBuffer, 0, sizeof(uint16_t) * static_cast<size_t>(n + 1));
  // The index is corrected in the shared variable itself and before the copy, since it serves as a
  // ring position below.
  if (TraceRingNewest >= n) TraceRingNewest = static_cast<int16_t>(n - 1);
  if (TraceRingNewest < 0) TraceRingNewest = 0;
  const int32_t newest = TraceRingNewest;
  int32_t out = 0;
  if (TraceRingWrapped) {
    // Once wrapped, the oldest row follows the newest. With 5 rows and the newest at 2, rows 3, 4,
    // 0 and 1 are copied; the newest row ends the walk and is not copied.
    for (int32_t row = newest + 1 >= n ? 0 : newest + 1; row != newest; row = row + 1 >= n ? 0 : row + 1)
      MeasureSampleBuffer[out++] = TraceRing[row][word];
  } else {
    const int32_t end = CapturedSweepShown ? kTraceRingRows - 1 : newest;
    for (int32_t row = 0; row < end; ++row) MeasureSampleBuffer[out++] = TraceRing[row][word];
  }
  // Entry 0 is left out, so in this span an index of 0 can stand for "not found" in the edge
  // search.
  MeasureRangeStart = 1;
  MeasureRangeEnd = TraceRingWrapped ? n - 1 : newest;
}

// Looks for the levels where the signal rests instead of trusting its extremes, so that ringing
// does not shift the thresholds. The later steps read Top, Base, Mid, Level10 and Level90 from
// here.
void MeasureLevels() {
  MeasureResultRecord& r = MeasureResults;
  TakeCursorSpan();
  std::memset(LevelHistogram, 0, sizeof LevelHistogram);
  r.Max = 0;
  r.Min = 65535;
  for (int32_t i = MeasureRangeStart; i < MeasureRangeEnd; ++i) {
    const int32_t s = ReadMeasureSample(static_cast<int16_t>(i));
    ++LevelHistogram[BinOf(s)];
    if (s > r.Max) r.Max = s;
    if (s < r.Min) r.Min = s;
  }
  const int32_t centre = (r.Max + r.Min) / 2;
  // The bins next to the centre are kept out of both searches: base and top are sought from five
  // bins, or 640 sample units, away from it.
  const int32_t c_bin = BinOf(centre);
  const int32_t min_bin = BinOf(r.Min);
  const int32_t max_bin = BinOf(r.Max);
  const int32_t bias = BinBias();

  // Base side.
  int32_t low_edge = 0;
  // Walks down from the centre to the nearest occupied bin, which bounds the base side; the bins
  // from the minimum up to there are examined.
  for (int32_t b = c_bin - 5; b >= min_bin && b >= 0; --b)
    if (LevelHistogram[b] != 0) {
      low_edge = b;
      break;
    }
  uint32_t sum = 0;
  for (int32_t b = min_bin; b <= low_edge; ++b) sum += LevelHistogram[b];
  // With a single bin the divisor would be zero, so the sum itself is the average.
  const float avg =
      low_edge == min_bin ? static_cast<float>(sum) : static_cast<float>(sum) / static_cast<float>(low_edge - min_bin);
  const float k = WidthFactor(low_edge - min_bin);
  r.BaseFound = 0;
  // At least one bin has to reach the threshold, so samples spread evenly over many bins, as on a
  // ramp, do not pass for a resting level.
  for (int32_t b = min_bin; b <= low_edge; ++b)
    if (static_cast<float>(LevelHistogram[b]) >= k * avg) r.BaseFound = 1;
  if (r.BaseFound) {
    int32_t best_bin = 0, best = 0;
    // The strict comparison while scanning upward gives equal counts to the lowest bin; the top
    // search scans downward, so there the highest one wins.
    for (int32_t b = min_bin; b <= c_bin - 6; ++b)
      if (LevelHistogram[b] > best) {
        best = LevelHistogram[b];
        best_bin = b;
      }
    // Bin 200 of unsigned samples gives 200 * 128 + 31 = 25631. For signed samples the bias is
    // taken off again.
    r.BaseLevel = best_bin * kBinWidth + kBaseLevelOffset - bias;
  }

  // Top side.
  int32_t high_edge = 0;
  // Mirrors the base side. If the maximum lies fewer than five bins above the centre, neither this
  // loop nor the test below runs, and the top falls back to the maximum.
  for (int32_t b = c_bin + 5; b <= max_bin; ++b)
    if (LevelHistogram[b] != 0) {
      high_edge = b;
      break;
    }
  uint32_t sum2 = 0;
  for (int32_t b = high_edge; b <= max_bin; ++b) sum2 += LevelHistogram[b];
  const float avg2 = max_bin == high_edge ? static_cast<float>(sum2)
                                          : static_cast<float>(sum2) / static_cast<float>(max_bin - high_edge);
  const float k2 = WidthFactor(max_bin - high_edge);
  r.TopFound = 0;
  for (int32_t b = c_bin + 5; b <= max_bin; ++b)
    if (static_cast<float>(LevelHistogram[b]) >= k2 * avg2) r.TopFound = 1;
  if (r.TopFound) {
    int32_t best_bin = 0, best = 0;
    for (int32_t b = max_bin; b >= c_bin + 5 && b >= 0; --b)
      if (LevelHistogram[b] > best) {
        best = LevelHistogram[b];
        best_bin = b;
      }
    // The top takes the lower edge of its bin without an offset: bin 300 gives 38400.
    r.TopLevel = best_bin * kBinWidth - bias;
  }

  // The fallbacks to the extremes give Top and Base a value even where no resting level was found.
  r.Top = r.TopFound ? r.TopLevel : r.Max;
  r.Base = r.BaseFound ? r.BaseLevel : r.Min;
  r.Mid = (r.Top + r.Base) / 2;
  // With Base 25631 and Top 38400 the difference is 12769, so Level10 is 25631 + 1276 = 26907 and
  // Level90 is 25631 + 11492 = 37123. The difference is multiplied by 9 before it is divided,
  // which loses less to truncation.
  r.Level10 = r.Base + (r.Top - r.Base) / 10;
  r.Level90 = r.Base + ((r.Top - r.Base) * 9) / 10;
}

// Both results start at 0, so a missing resting level or a deviation within the tolerance reads as
// no overshoot, not as an error.
void MeasureOvershoot(uint8_t positive) {
  MeasureResultRecord& r = MeasureResults;
  r.PositiveOvershoot = 0.0f;
  r.NegativeOvershoot = 0.0f;
  if (positive) {
    // The last condition keeps the divisor below from being zero.
    if (!r.TopFound || std::abs(r.TopLevel - r.Max) < kOvershootTolerance || r.TopLevel == r.Base) return;
    // TopLevel 38400, Base 25631 and Max 39677 give 1277 * 100 / 12769, about 10 %.
    r.PositiveOvershoot = static_cast<float>(r.Max - r.TopLevel) * 100.0f / static_cast<float>(r.TopLevel - r.Base);
  } else {
    if (!r.BaseFound || std::abs(r.BaseLevel - r.Min) < kOvershootTolerance || r.Top == r.BaseLevel) return;
    r.NegativeOvershoot = static_cast<float>(r.BaseLevel - r.Min) * 100.0f / static_cast<float>(r.Top - r.BaseLevel);
  }
}

void MeasurePulseWidths() {
  MeasureResultRecord& r = MeasureResults;
  TakeCursorSpan();
  RisingCrossingCount = 0;
  FallingCrossingCount = 0;
  // Stops two before the end, because each step also reads the next entry and that one must still
  // lie inside the span.
  for (int32_t i = MeasureRangeStart; i <= MeasureRangeEnd - 2; ++i) {
    const int32_t a = ReadMeasureSample(static_cast<int16_t>(i));
    const int32_t b = ReadMeasureSample(static_cast<int16_t>(i + 1));
    // The step is counted when it leaves Mid, not when it reaches it: with Mid at 100 the samples
    // 90, 100, 110 give one rising crossing, at the second step. Crossings beyond the list size
    // are dropped.
    if (a <= r.Mid && r.Mid < b && RisingCrossingCount < kCrossingListSize)
      RisingCrossings[RisingCrossingCount++] = static_cast<uint16_t>(i);
    if (r.Mid <= a && b < r.Mid && FallingCrossingCount < kCrossingListSize)
      FallingCrossings[FallingCrossingCount++] = static_cast<uint16_t>(i);
  }
  r.PositiveWidth = r.NegativeWidth = r.PositiveDuty = r.NegativeDuty = kNotComputable;
  // Each value is read only from crossings this pass found; the others stay
  // not computable.
  PulseWidth(RisingCrossings, RisingCrossingCount, FallingCrossings, FallingCrossingCount, &r.PositiveWidth,
             &r.PositiveDuty);
  PulseWidth(FallingCrossings, FallingCrossingCount, RisingCrossings, RisingCrossingCount, &r.NegativeWidth,
             &r.NegativeDuty);
}

// Averages over all periods in the span instead of reading just one, which lessens the effect of
// whole-column crossing positions. It finds the crossings itself, so only MeasureLevels has to run
// before it.
void MeasureFrequency() {
  MeasureResultRecord& r = MeasureResults;
  r.Period = kNotComputable;
  MeasurePulseWidths();
  // The direction with more crossings covers more periods; on a tie the rising list is used.
  const bool falling = FallingCrossingCount > RisingCrossingCount;
  const uint16_t* list = falling ? FallingCrossings : RisingCrossings;
  const int32_t count = falling ? FallingCrossingCount : RisingCrossingCount;
  // One crossing bounds no period. The readout treats this 0 like the negative marker.
  if (count < 2) {
    r.Period = 0.0f;
    return;
  }
  // Crossings at 100, 200 and 300 with 1000 microseconds per column span 0.2 s; divided by the two
  // periods between them, that is 0.1 s.
  const float span = static_cast<float>(static_cast<int32_t>(list[count - 1]) - list[0]);
  const double seconds = static_cast<double>(span * ChartColumnTime) / 1000000.0;
  r.Period = static_cast<float>(seconds) / static_cast<float>(count - 1);
}

void MeasureEdgeTime(uint8_t fall) {
  MeasureResultRecord& r = MeasureResults;
  r.RiseTime = kNotComputable;
  r.FallTime = kNotComputable;
  TakeCursorSpan();
  int32_t p10 = 0, p90 = 0;
  for (int32_t i = MeasureRangeStart; i <= MeasureRangeEnd - 2; ++i) {
    const int32_t a = ReadMeasureSample(static_cast<int16_t>(i));
    const int32_t b = ReadMeasureSample(static_cast<int16_t>(i + 1));
    if (!fall) {
      if (a <= r.Level10 && r.Level10 < b) p10 = i;
      if (a <= r.Level90 && r.Level90 < b) p90 = i;
      // Level10 must be crossed no later than Level90. Each new crossing replaces the older one,
      // so an edge that turns back before Level90 is timed from its last start. Level10 at 12 and
      // Level90 at 15 give 3 columns.
      if (p10 != 0 && p10 <= p90) {
        r.RiseTime = static_cast<float>(p90 - p10) * ChartColumnTime / 1000000.0f;
        return;
      }
    } else {
      if (r.Level10 <= a && b < r.Level10) p10 = i;
      if (r.Level90 <= a && b < r.Level90) p90 = i;
      // A falling edge meets Level90 first, so the order and the "not found" test are the other
      // way round.
      if (p90 != 0 && p90 <= p10) {
        r.FallTime = static_cast<float>(p10 - p90) * ChartColumnTime / 1000000.0f;
        return;
      }
    }
  }
}

// NaN for an empty span fails the readout's ">= 0" test and so appears as not computable.
void MeasureMeanOverRange(int32_t a, int32_t b) {
  if (b <= a) {
    MeasureResults.Mean = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  // The 64-bit sum cannot overflow with a buffer of 16-bit samples.
  int64_t sum = 0;
  for (int32_t i = a; i < b; ++i) sum += ReadMeasureSample(static_cast<int16_t>(i));
  MeasureResults.Mean = static_cast<float>(sum) / static_cast<float>(b - a);
}

void MeasureMean() {
  MeasureResults.Mean = kNotComputable;
  int32_t a, b;
  StatisticSpan(&a, &b);
  MeasureMeanOverRange(a, b);
}

// Both ends are included, hence the <= in the loop and the + 1 in the divisor. The squares are
// taken of physical values, so an offset in the channel's scale counts in the result.
void MeasureRmsOverRange(uint8_t channel, int32_t a, int32_t b) {
  MeasureResultRecord& r = MeasureResults;
  if (b < a || channel >= kScaleChannelCount) {
    r.Rms = std::numeric_limits<float>::quiet_NaN();
    r.RmsText[0] = 0;
    return;
  }
  const float lo = ChannelMinTable[channel];
  const float span = ChannelMaxTable[channel] - lo;
  double sum = 0.0;
  for (int32_t i = a; i <= b; ++i) {
    const uint16_t w = RawToDisplayWordWithSource(channel, MeasureSampleBuffer[i], PlotRunning);
    // With a channel range of -10 to 10, the word 32768 gives half the span of 20 minus 10, which
    // is 0.
    const float v = static_cast<float>(w) * span / 65536.0f + lo;
    sum += static_cast<double>(v) * v;
  }
  r.Rms = static_cast<float>(std::sqrt(sum / static_cast<double>(b - a + 1)));
  FormatChannelValueFixed(r.RmsText, r.Rms, channel, 0);
}

void MeasureRms(uint8_t channel) {
  MeasureResults.Rms = kNotComputable;
  MeasureResults.RmsText[0] = 0;
  if (channel >= kScaleChannelCount) return;
  if (MeasureBetweenCursors) {
    TakeCursorSpan();
    MeasureRmsOverRange(channel, MeasureRangeStart, MeasureRangeEnd);
  } else {
    // The prepared span, its last entry included.
    MeasureRmsOverRange(channel, MeasureRangeStart, MeasureRangeEnd - 1);
  }
}

void MeasureStdDevOverRange(int32_t a, int32_t b, uint8_t channel) {
  MeasureResultRecord& r = MeasureResults;
  if (b <= a || channel >= kScaleChannelCount) {
    r.StdDev = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  // Static to keep the large array off the stack. It is shared between calls, so this must run
  // under the measurement lock.
  static float values[kMeasureBufferSize];
  double sum = 0.0;
  for (int32_t i = a; i < b; ++i) {
    const uint16_t w = RawToDisplayWord(channel, static_cast<uint16_t>(ReadMeasureSample(static_cast<int16_t>(i))));
    values[i] = RawToPhysical(static_cast<float>(w), channel);
    sum += values[i];
  }
  const double n = static_cast<double>(b - a);
  const double m = sum / n;
  double sq = 0.0;
  // A second pass, as the mean has to be known first. The sum is divided by the number of samples,
  // not by one less: values 1 and 3 give 1.
  for (int32_t i = a; i < b; ++i) sq += (values[i] - m) * (values[i] - m);
  r.StdDev = static_cast<float>(std::sqrt(sq / n));
}

void MeasureStdDev(uint8_t channel) {
  MeasureResults.StdDev = kNotComputable;
  if (channel >= kScaleChannelCount) return;
  int32_t a, b;
  StatisticSpan(&a, &b);
  MeasureStdDevOverRange(a, b, channel);
}

// Runs the steps in the order they depend on: columns, sample sign, cursor choice, levels, then
// the analysis of the kind. Fields belonging to other kinds may still hold results of an earlier
// slot, so only those of this kind should be read.
void MeasureDispatch(uint8_t slot, uint8_t between_cursors) {
  if (slot >= kMeasurementSlotCount) return;
  plat::MutexLock hold(MeasurementLock());
  const uint8_t channel = Setup.MeasurementSlots[slot][0];
  const uint8_t kind = Setup.MeasurementSlots[slot][1];
  uint8_t copied = channel;
  if (NetworkMode() && channel >= AnalysisParamCount) copied = 0;
  PrepareMeasurementColumns(copied);
  // Has to precede MeasureLevels, because both the sample reads and the histogram bins depend on
  // the sign.
  MeasureUnsignedSamples = (NetworkMode() && QuantityOf(channel) != kQuantityInputChannel) ? 0 : 1;
  MeasureBetweenCursors = between_cursors;
  // Runs for every kind; for the level kinds listed first below it is already the whole
  // measurement.
  MeasureLevels();
  switch (kind) {
    case kMeasureMin:
    case kMeasureMax:
    case kMeasurePeakToPeak:
    case kMeasureLow:
    case kMeasureHigh:
    case kMeasureAmplitude: break;
    case kMeasurePositiveOvershoot: MeasureOvershoot(1); break;
    case kMeasureNegativeOvershoot: MeasureOvershoot(0); break;
    case kMeasureFrequency:
    case kMeasurePeriod: MeasureFrequency(); break;
    case kMeasureRiseEdge: MeasureEdgeTime(0); break;
    case kMeasureFallEdge: MeasureEdgeTime(1); break;
    case kMeasurePositiveWidth:
    case kMeasureNegativeWidth:
    case kMeasurePositiveDuty:
    case kMeasureNegativeDuty: MeasurePulseWidths(); break;
    case kMeasureMean: MeasureMean(); break;
    case kMeasureStdDev: MeasureStdDev(channel); break;
    // Any kind without a case of its own is measured as rms, matching the readout's default
    // branch.
    default: MeasureRms(channel); break;
  }
}

// Takes the lock so that a measurement under way on another thread does not lose its buffers
// midway.
void ResetMeasurementState() {
  plat::MutexLock hold(MeasurementLock());
  std::memset(MeasureSampleBuffer, 0, sizeof MeasureSampleBuffer);
  std::memset(LevelHistogram, 0, sizeof LevelHistogram);
  std::memset(RisingCrossings, 0, sizeof RisingCrossings);
  std::memset(FallingCrossings, 0, sizeof FallingCrossings);
  RisingCrossingCount = FallingCrossingCount = 0;
  MeasureRangeStart = MeasureRangeEnd = 0;
  MeasureBetweenCursors = 0;
  MeasureUnsignedSamples = 1;
  MeasureResults = MeasureResultRecord{};
}
