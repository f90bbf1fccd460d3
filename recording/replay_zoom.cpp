// The replay zoom window: the ladder step, the zoom to the cursors, the whole
// record, the channel fit and the column time from the trigger.
#include "recording/replay_zoom.h"

#include <algorithm>
#include <cmath>

#include "acquisition/acquisition_config.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/record_view.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "acquisition/trace_ring.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "recording/float_compare.h"
#include "recording/record_view_menu.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/time_texts.h"
#include "settings/display_texts.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

// Upper bound of the zoom window, in the units of RecordLength: UpdateZoomWindow cuts ZoomStart +
// ZoomLength to it. It is less than the record length when the block did not fill, so zooming and
// scrolling stop at the end of the data.
double FilledSpan = 1.0e9;
double TriggerColumn = 0.0;
double LastColumnTime = 0.0;

namespace {

constexpr int kLadderTop = 19;  // entries 0..19 of the sampling periods form the ladder
constexpr int kLastBand = 5;
// Microseconds per unit of each band, from microseconds through milliseconds, seconds, minutes and
// hours to days; TimeSpanUnit is the index.
constexpr double kBandFactor[kLastBand + 1] = {1.0, 1e3, 1e6, 60e6, 3600e6, 86400e6};
constexpr double kMinimumScans = 10.0;

double ChartColumns() { return ChartWidth != 0 ? ChartWidth : 1.0; }

// Used as a divisor, so an empty record counts as one scan.
double ScanCount() { return RecordScanCount > 0 ? static_cast<double>(RecordScanCount) : 1.0; }

// The page refresh of a zoom step: the slider and the cursor labels are the
// trace page's, refreshed by the user-interface thread on message 18; the
// time-base caption on message 23.
bool TracePageShown() { return CurrentPageId == kPageFt || CurrentPageId == kPageFtSecondMode; }

void RefreshTracePage() {
  if (!TracePageShown()) return;
  PostAppMessage(kMsgTraceViewRange);
  PostAppMessage(kMsgTimeBaseCaption);
}

}  // namespace

// The mask lets ActiveCursor be passed as it is: with a value cursor active, 2 stands for T1 and 3
// for T2.
double TimeCursorFraction(uint8_t n) {
  const double scale = CurrentPageId == kPageXY ? ChartColumns() : 1000.0;
  return TimeCursor[n & 1] / scale;
}

void ResetReplayZoomState() {
  FilledSpan = RecordLength;
  TriggerColumn = LastColumnTime = 0.0;
}

// Takes the window from Prefs and makes it fit FilledSpan. A positive position, in record units,
// is where the active time cursor must stay; callers that leave the cursors alone pass -1.
void UpdateZoomWindow(int32_t position) {
  ReplayViewComplete = 0;
  // A window that overruns the data is shortened, not moved: start 800, length 400 and span 1000
  // leave length 200. A start beyond the data gives the whole filled span.
  if (Prefs.ZoomStart + Prefs.ZoomLength > FilledSpan) {
    Prefs.ZoomLength = FilledSpan - Prefs.ZoomStart;
    if (Prefs.ZoomLength < 0.0) {
      Prefs.ZoomStart = 0.0;
      Prefs.ZoomLength = FilledSpan;
    }
  }
  UpdateReplayWindow();
  if (position > 0 && Prefs.ZoomLength > 0.0) {
    // Position 250 in a window from 200 of length 100 gives 0.5, so per mille 500. A position
    // outside the window leaves the cursor where it was.
    const double f = (position - Prefs.ZoomStart) / Prefs.ZoomLength;
    if (f >= 0.0 && f < 1.0) {
      const bool xy = CurrentPageId == kPageXY;
      const double cursor = std::trunc(f * (xy ? ChartColumns() : 1000.0));
      TimeCursor[ActiveCursor & 1] = static_cast<uint16_t>(cursor);
    }
  }
  if (TraceDisplayMode == 1 && RecordViewActive == 1) {
    EnterRecordView();
    return;
  }
  if (Shared(Setup.GraphType) == 0 && RecordViewActive == 1) RefreshTimeBaseLabel();
  RefreshRecordViewScreen();
  MarkViewReload();
}

void RefreshRecordViewScreen() {
  if (LegacyScreenId != kLegacyTraceScreen) return;
  if (Shared(Setup.GraphType) == 0 && RecordViewActive == 1) RedrawReplay();
  if (Shared(Setup.GraphType) == 1) ReplayViewComplete = 0;
  RedrawTraceView();
  if (ReplayViewComplete == 0 && RecordViewActive == 1) MarkViewReload();
}

void StepZoomTimeBase(uint8_t direction) {
  char text[64];
  // The formatting is done for TimeSpanUnit and TimeSpanMantissa, which place the present span on
  // the ladder; the text itself is not read.
  FormatTimeSpan(text, ChartColumnTime * 1.0001f * kTraceRingRows / 1.0e6f, 0);
  int band = TimeSpanUnit <= kLastBand ? TimeSpanUnit : kLastBand;
  int i = 0;
  while (i < kSamplePeriodCount - 1 && !(SamplePeriodTable[i] >= static_cast<float>(TimeSpanMantissa))) ++i;
  i += direction == 0 ? -1 : 1;
  if (i < 0) {
    // Below one microsecond the ladder stops at its smallest entry.
    if (band == 0) {
      i = 0;
    } else {
      // A step below entry 0 continues at entry 18 of the next smaller unit, while a step above
      // entry 19 continues at entry 0 of the next larger one. In the day band the index may run on
      // to the table's last entry.
      i = 18;
      --band;
    }
  }
  if (i > kLadderTop && band != kLastBand) {
    i = 0;
    ++band;
  }
  if (i > kSamplePeriodCount - 1) i = kSamplePeriodCount - 1;

  const double period = CurrentBlock.BlockSamplePeriod;
  // A ladder value of 5 in the millisecond band with a 10 microsecond period gives 5 * 1000 / 10 =
  // 500 scans. Without a period the infinite length is later cut to FilledSpan.
  double samples = period > 0.0 ? SamplePeriodTable[i] * kBandFactor[band] / period : INFINITY;
  if (samples < kMinimumScans) samples = kMinimumScans;
  double length = samples * RecordLength / ScanCount();
  // Written as a negated comparison so that a NaN length also becomes 1.
  if (!(length >= 1.0)) length = 1.0;
  if (length != Prefs.ZoomLength) {
    // The new window is centred on the active cursor, then pushed back inside the data. With
    // centre 100 and length 400 the start is held at 0, and UpdateZoomWindow moves the cursor to
    // per mille 250 so that it still marks the same instant.
    const double centre = Prefs.ZoomLength * TimeCursorFraction(ActiveCursor) + Prefs.ZoomStart;
    Prefs.ZoomStart = std::max(centre - length / 2.0, 0.0);
    Prefs.ZoomLength = std::min(length, FilledSpan);
    if (Prefs.ZoomStart + Prefs.ZoomLength > FilledSpan) Prefs.ZoomStart = FilledSpan - Prefs.ZoomLength;
    UpdateZoomWindow(static_cast<int32_t>(std::min(std::trunc(centre), 2147483647.0)));
  }
  RefreshTracePage();
}

void ZoomInStep() {
  StepZoomTimeBase(0);
  PostAppMessage(kMsgTraceViewRange);
}

void ZoomOutStep() {
  StepZoomTimeBase(1);
  PostAppMessage(kMsgTraceViewRange);
}

// The cursors may stand in either order: in a window from 0 of length 1000, cursors at 700 and 200
// give start 200 and length 500. Cursors closer than ten scans, or equal, give a window ten scans
// long from the earlier one.
void ZoomToTimeCursors() {
  const double p1 = Prefs.ZoomLength * TimeCursor[0] / 1000.0 + Prefs.ZoomStart;
  const double p2 = Prefs.ZoomLength * TimeCursor[1] / 1000.0 + Prefs.ZoomStart;
  const double lo = std::min(p1, p2);
  double length = std::max(p1, p2) - lo;
  if (std::trunc(length * ScanCount() / RecordLength) < kMinimumScans)
    length = RecordLength * kMinimumScans / ScanCount();
  if (!FloatEqual(static_cast<float>(length), static_cast<float>(Prefs.ZoomLength))) {
    Prefs.ZoomStart = lo;
    Prefs.ZoomLength = length;
  }
  UpdateZoomWindow(-1);
  RefreshTracePage();
}

// Sets the numbers only; ShowWholeRecord adds the redraw. The window is opened fully before
// ComputeReplaySampleRange, and the scan counts are read after it: 250 visible of 1000 window
// scans make FilledSpan about a quarter of RecordLength.
void ResetZoomToWholeRecord() {
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = RecordLength;
  ComputeReplaySampleRange();
  FilledSpan = RecordLength;
  if (CurrentBlock.BlockWrapped == 0 && WindowScans > 0)
    FilledSpan = RecordLength * static_cast<double>(VisibleScans) / static_cast<double>(WindowScans) + 0.999;
  Prefs.ZoomStart = 0.0;
  Prefs.ZoomLength = FilledSpan;
}

void ShowWholeRecord() {
  ResetZoomToWholeRecord();
  UpdateZoomWindow(-1);
  RefreshTracePage();
}

// Negative left of the trigger, whose column may lie outside the chart. A trigger at word 250 of
// 1000, in a window showing the first half of the record on 800 columns, falls on column 400;
// column 500 at 10 microseconds each is then 1000.
double ComputeColumnTimeFromTrigger(int16_t column) {
  const double t = CurrentBlock.BlockWrapped == 2 ? 0.0 : static_cast<double>(CurrentBlock.BlockTriggerPosition);
  const int64_t words = static_cast<int64_t>(CurrentBlock.BlockDataEnd) - static_cast<int64_t>(BlockStartAddress);
  const double n = words != 0 ? static_cast<double>(words) : 1.0;
  const double len = FloatEqual(static_cast<float>(Prefs.ZoomLength), 0.0f) ? 1.0 : Prefs.ZoomLength;
  TriggerColumn = (t / n * RecordLength - Prefs.ZoomStart) / len * ChartColumns();
  LastColumnTime = ColumnTime * (column - TriggerColumn);
  return LastColumnTime;
}

namespace {

// The display span and centre of CurrentChannel that show exactly the values
// at the two cursor positions k1, k2 (per mille of its range).
void FitChannelTo(double k1, double k2) {
  const uint8_t ch = CurrentChannel;
  if (ch >= kScaleChannelCount) return;
  const double min = ChannelMinTable[ch];
  const double max = ChannelMaxTable[ch];
  const double v1 = min + (max - min) * k1 / 1000.0;
  const double v2 = min + (max - min) * k2 / 1000.0;
  const double lo = std::min(v1, v2);
  const double span = std::max(v1, v2) - lo;
  // The screen position shifts the centre within the span: for values 50 to 150, position 0 gives
  // 100, position 100 gives 150 and position -100 gives 50.
  const double centre = lo + span * (Setup.ChannelScreenPosition[ch] + 100) / 200.0;
  SetConfigFloatLocked(&Setup.ChannelDisplaySpan[ch], span);
  SetConfigFloatLocked(&Setup.ChannelDisplayLevel[ch], centre);
}

}  // namespace

void ZoomChannelToCursors() {
  // Equal cursors would make a display span of zero.
  if (ValueCursor[0] == ValueCursor[1]) return;
  // FitChannelTo counts from the channel's minimum, so a cursor measured from the top is turned
  // over: 200 becomes 800.
  double c1 = 1000.0 - ValueCursor[0];
  double c2 = 1000.0 - ValueCursor[1];
  if (ValueCursorsFromBottom == 1) {
    c1 = ValueCursor[0];
    c2 = ValueCursor[1];
  }
  FitChannelTo(c1, c2);
  RedrawMemoryView();
  if (TracePageShown()) {
    if (MemoryOutputActive == 1) PostAppMessage(kMsgTraceViewRange);
    PostAppMessage(kMsgParameterTables);
  }
}

// Here the time cursors are read as value positions, already counted from the minimum.
void ZoomChannelToCursorPair() {
  if (TimeCursor[0] == TimeCursor[1]) return;
  FitChannelTo(TimeCursor[0], TimeCursor[1]);
  RedrawMemoryView();
}

void RedrawMemoryView() {
  if (Shared(Setup.GraphType) != 1) {
    RefreshChartLayout();
    RefreshRecordViewScreen();
  } else {
    ShowRecordedDataView();
  }
}

// Negative steps move towards the record's start. A step is one ChartColumnTime, one major time
// step, five major steps or the whole window, by ScrollStep; if the chart spans ten major steps,
// mode 1 moves a tenth of the window and mode 2 half.
void ScrollZoomWindow(int16_t steps) {
  double divisor = 1.0;
  const double width = ChartColumns() * ColumnTime;
  switch (ScrollStep) {
    case 0: divisor = ChartColumnTime > 0.0f ? width / ChartColumnTime : 1.0; break;
    case 1: divisor = MajorTimeStep > 0.0f ? width / MajorTimeStep : 1.0; break;
    case 2: divisor = MajorTimeStep > 0.0f ? width / MajorTimeStep / 5.0 : 1.0; break;
    default: divisor = 1.0; break;
  }
  if (!(divisor > 0.0)) divisor = 1.0;
  if (RecordViewActive != 1) return;
  const double shift = steps * Prefs.ZoomLength / divisor;
  // The inner maximum keeps the upper limit from falling below 0, which std::clamp does not allow.
  Prefs.ZoomStart = std::clamp(Prefs.ZoomStart + shift, 0.0, std::max(FilledSpan - Prefs.ZoomLength, 0.0));
  UpdateZoomWindow(-1);
}
