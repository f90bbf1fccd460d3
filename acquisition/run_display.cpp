// The run display state and the status zone.
#include "acquisition/run_display.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/display_trigger.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/record_view.h"
#include "acquisition/record_view_texts.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/sample_periods.h"
#include "acquisition/status_zone.h"
#include "acquisition/trace_parameters.h"
#include "acquisition/trace_ring.h"
#include "analysis/network_defaults.h"
#include "analysis/network_view.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "chart/display_trigger.h"
#include "chart/print_state.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/acquisition_texts.h"
#include "recording/file_error_texts.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "settings/channel_identity.h"
#include "settings/display_texts.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<int32_t> TimeBaseIndex{25};
// 65535 is the restart value, written back whenever the trace has to be drawn afresh.
std::atomic<uint16_t> LastDrawnColumn{65535};
uint8_t StatusRedrawFlags = 0;
std::atomic<uint8_t> FullScreenFlag = 0;
uint16_t LegacyMenuScreen = 0;
std::atomic<uint8_t> PlotRunning{0};
uint8_t RecordCursorView = 0;
uint8_t RunViewMode = 0;
std::atomic<uint8_t> RunMeasurementFlag{0};
uint8_t PendingGraphType = 0;
int16_t TraceRingHead = 0;
uint8_t TraceRingWrapped = 0;
int32_t TraceColumnCounter = 0;
ChannelSelection DisplayedChannels[2] = {};
// Points either to the set-up's channel colours or to the network parameters' table;
// SelectTraceSources switches it together with TraceValueSource, so the two stay matched.
const uint32_t* TraceColourTable = Setup.ChannelColour;
uint16_t TraceRing[kTraceRingRows][kTraceRowWords] = {};
uint16_t OverlayRowBuffer[kTraceRingRows][kTraceRowWords] = {};
char StatusLineTexts[kStatusLineCount][kStatusLineLength] = {};
std::atomic<uint32_t> ErrorHoldTicks = 0;

namespace {

constexpr int32_t kTimeBaseLowest = 25;
constexpr int32_t kTimeBaseNetworkLowest = 23;
constexpr int32_t kTimeBaseHighest = 38;
constexpr int32_t kTimeBaseOutOfRange = 68;
constexpr int32_t kWaitTimeBase = 25;
constexpr uint8_t kAdjustScreenA = 13;
constexpr uint8_t kAdjustScreenB = 14;
constexpr uint8_t kWaitScreenMode = 8;
constexpr uint8_t kPrintBoundary = 5;
constexpr int kRunLines = 4;

struct RunDisplayState {
  bool chart_buffers_cleared = false;  // ResetRunState clears them once after start-up
};
RunDisplayState State;

bool NetworkAnalysis() { return Shared(Setup.NetworkAnalysisMode) == 1; }

// Appends to a status line, never past its 128 bytes.
void Put(char* line, const char* text) {
  // One byte stays free for the terminator: with 120 characters used, at most 7 more are appended
  // and the rest of the text is dropped.
  const size_t used = std::strlen(line);
  if (used + 1 >= sizeof StatusLines[0]) return;
  std::strncat(line, text, sizeof StatusLines[0] - 1 - used);
}

void ClearRunLines() { std::memset(StatusLines, 0, sizeof StatusLines); }

}  // namespace

// ---- the time base ----

void LoadSpeedIndex() {
  // A shown record takes the set-up's index as it is. Live, network analysis forces 23, and a busy
  // recorder or a running trace raises the index to at least 25, so 20 becomes 25. The upper limit
  // is left to ApplyTimeBase.
  int32_t index = static_cast<int32_t>(Shared(Setup.ScreenSpeedIndex));
  if (RecordViewActive == 0) {
    if (NetworkAnalysis())
      index = kTimeBaseNetworkLowest;
    else if (Shared(Prefs.RecorderState) != kRecorderIdle || Shared(Prefs.RunTraceState) != 0)
      index = std::max(index, kWaitTimeBase);
  }
  TimeBaseIndex = index;
}

void ApplyTimeBase() {
  CriticalSectionHold hold(ChannelSetupLock);
  const int32_t low = NetworkAnalysis() ? kTimeBaseNetworkLowest : kTimeBaseLowest;
  int32_t index = TimeBaseIndex;
  // Must come before the upper clamp: an index above 68 counts as invalid and falls to the lowest
  // base, while 39 to 68 is only limited to 38. So 200 ends at 25 and 50 at 38 outside network
  // analysis.
  if (index > kTimeBaseOutOfRange) index = low;
  if (index > kTimeBaseHighest) index = kTimeBaseHighest;
  if (index < low) index = low;
  TimeBaseIndex = index;

  const bool chart_free = PlotRunning == 0 && ChartSubMode == 0;
  // Three cases: a network request prepares the display trigger; an index below 25, which the
  // clamp above lets through only in network analysis, shows a captured sweep while the chart is
  // free; everything else returns to the live trace and clears the trigger's fast mode and done
  // flag.
  if (Shared(Setup.NetworkModeRequest) == 1) {
    CapturedSweepShown = 1;
    PrepareDisplayTrigger();
  } else if (TimeBaseIndex < kTimeBaseLowest && chart_free) {
    CapturedSweepShown = 1;
    ApplyDisplayTriggerSettings();
  } else {
    DisplayTriggerFastMode = 0;
    DisplayTriggerDone = 0;
    CapturedSweepShown = 0;
    if (chart_free) ApplyDisplayTriggerSettings();
  }
  // Before the column count is known it may be 0; 1 avoids the division by zero below.
  const uint16_t columns = TraceColumnCount != 0 ? TraceColumnCount : 1;
  // The time of one column is the table's period times ten, spread over the columns: a period of
  // 100 on 500 columns gives 2.0. A chart sub-mode uses the fixed 1000 instead.
  ChartColumnTime = ChartSubMode != 0 ? 1000.0f : SamplePeriodTable[TimeBaseIndex] * 10.0f / columns;
  // The customer edition's paper-speed column time is not part of this system.
}

void ApplySpeedChange() {
  ResetChartScroll();
  ApplyTimeBase();
  // Written back after ApplyTimeBase so that the set-up holds the limited index, and before the
  // refresh, because ApplyRunDisplaySettings reloads TimeBaseIndex from this setting.
  Shared(Setup.ScreenSpeedIndex) = static_cast<uint32_t>(TimeBaseIndex);  // also from the remote time base
  if (CurrentPageId == kPageFt) RequestTraceRefresh();
}

// ---- sources, options, the trace screen ----

void SelectTraceSources() {
  CriticalSectionHold hold(ChannelSetupLock);  // the tick takes the source for its columns
  TraceColourTable = Setup.ChannelColour;
  // The raw channel words are the default; only a shown record in network analysis replaces them
  // with the network trace words, further down.
  TraceValueSource = RawChannelWords;
  NetworkTraceSource = 0;
  if (!NetworkAnalysis()) return;
  if (RecordViewActive != 0) {
    TraceColourTable = EpaParamColourTable();
    TraceValueSource = NetworkTraceWords;
    NetworkTraceSource = 1;
  } else if (TimeBaseIndex < 24) {
    TimeBaseIndex = kTimeBaseNetworkLowest;
  }
}

void LoadRunOptionFlag() {
  RunMeasurementFlag = Shared(Setup.MeasurementCount);
  // Measurements are shown only with graph type 0, outside network analysis and full screen;
  // otherwise the count just loaded is dropped.
  if (NetworkAnalysis() || Shared(Setup.GraphType) != 0 || FullScreenFlag == 1) RunMeasurementFlag = 0;
}

// The column counter is the trace ring's (trace_ring.h): the pages clear it
// under the lock the tick holds for its frame input.
namespace {
void ClearTraceColumnCounter() {
  CriticalSectionHold hold(ChannelSetupLock);
  TraceColumnCounter = 0;
}
}  // namespace

void ResetTraceScreen(uint8_t /*mode*/) {
  ReleaseFileLists();
  LegacyScreenId = kLegacyTraceScreen;
  ClearTraceColumnCounter();
  // The network time base loaded by the caller takes effect here, so that the column time is set
  // before the layout is refreshed.
  if (NetworkAnalysis()) ApplyTimeBase();
  if (Shared(Setup.GraphType) != 2 && Shared(Setup.GraphType) != 3) RefreshChartLayout();
}

// The run display's state is shared with the tick's trace columns: the
// pages and the remote commands change it under the set-up lock, which the
// tick holds for its frame input.
void ApplyRunDisplaySettings() {
  // Some callers, such as ResetRunState and TogglePlot, already hold this lock, so it is entered
  // twice by one thread.
  CriticalSectionHold hold(ChannelSetupLock);
  RunToggleBusy = 1;
  ReplayViewComplete = 0;
  PlotConfigPageOpen = 0;
  ResetNetworkGraphType();
  // LoadSpeedIndex comes before SelectTraceSources, which may still correct TimeBaseIndex for
  // network analysis; the other way round that correction would be overwritten.
  LoadSpeedIndex();
  SelectTraceSources();
  LoadRunOptionFlag();
  ResetTraceScreen(0);
  ResetTraceColumnCount();
  ClearBlockOverlayFlags();
  // With the plot flag off only the chart's time base starts again. With it on, graph type 0
  // redraws the chart from column 0 and type 1 the trace window; other types are not redrawn here.
  if (PlotRunning == 0) {
    ResetChartTimeBase();
  } else if (Shared(Setup.GraphType) == 0) {
    TraceColumnCounter = 0;
    RefreshChartLayout();
    RedrawChart();
  } else if (Shared(Setup.GraphType) == 1) {
    RedrawTraceWindow();
  }
  if (NetworkAnalysis()) RefreshHarmonicsDisplay();
  RunToggleBusy = 0;
}

void ResetRunState() {
  CriticalSectionHold hold(ChannelSetupLock);
  LegacyMenuScreen = 0;
  TimeAxisPhaseMajor = TimeAxisPhaseMinor = 0.0f;
  // A display mode of 1 becomes 2 while RunDisplayModeB is 0; other values are taken over as they
  // are.
  RunViewMode = Shared(Setup.RunDisplayMode) == 1 && Setup.RunDisplayModeB == 0 ? 2 : Shared(Setup.RunDisplayMode);
  LastDrawnColumn = 65535;
  if (!State.chart_buffers_cleared) {
    ClearChartBuffers();
    State.chart_buffers_cleared = true;
  }
  SelectTraceSources();
  // Follows SelectTraceSources because the peaks start from the source chosen there. PlotRunning
  // is cleared before ApplyRunDisplaySettings, which then takes its branch for a plot that is off.
  if (RecordViewActive != 0) {
    InitChannelPeaks(TraceValueSource);
    ResetChartScroll();
    PlotRunning = 0;
  }
  // Cleared before the settings are applied, because LoadRunOptionFlag hides the measurements
  // while it is 1.
  FullScreenFlag = 0;
  ApplyRunDisplaySettings();
}

void RequestTraceRefresh() {
  // Also from the remote time base on the background thread, while a page's
  // run reset writes the same state under the lock.
  CriticalSectionHold hold(ChannelSetupLock);
  LastDrawnColumn = 65535;
  // While a record is shown only the drawn column is reset; the live settings are not applied over
  // the replay.
  if (RecordViewActive == 0) ApplyRunDisplaySettings();
}

void LeaveRunMenu() {
  MenuState.RunMenuMode = 0;
  ClearMenuTree();
  LegacyScreenId = kLegacyTraceScreen;
  LegacyInputMode = kInputTrace;
  RequestTraceRefresh();
}

void ToggleFullScreen() {
  FullScreenFlag = static_cast<uint8_t>((FullScreenFlag.load() ^ 1) & 1);
  // Full screen gives up view mode 1. On the way back ResetRunState loads the mode from the set-up
  // again, so it need not be remembered here. With a record shown, only the flags change.
  if (FullScreenFlag == 1 && RunViewMode == 1) RunViewMode = 0;
  if (RecordViewActive != 0) return;
  if (FullScreenFlag == 1)
    ApplyRunDisplaySettings();
  else
    ResetRunState();
}

void TogglePlot() {
  CriticalSectionHold hold(ChannelSetupLock);  // the ring and the column timing are the tick's too
  if (SampleSource != 0) ReplayReloadFlag = 1;
  SnapshotChannelCalibration();
  if (PlotRunning != 1) {
    PlotRunning = 1;
    // A ring that has wrapped starts in mid-buffer, so it is put in time order before the block's
    // position is taken from it. A captured sweep is left as it is.
    if (TraceRingWrapped == 1 && CapturedSweepShown == 0) UnrollTraceRing();
    RestoreSweepBackup();
    // Only an idle recorder lets the current block be described anew from the trace ring; during a
    // memory run the descriptor stays untouched.
    if (Shared(Prefs.RecorderState) == kRecorderIdle) {
      GetSystemClockTime(&RunStartTime);
      SetupTraceParameters();
      ChannelSetFillAnalog(CurrentBlock.BlockChannels.Set);
      CurrentBlock.BlockChannels.LogicChannelsOn = 1;
      // TraceRingNewest is read after the unrolling: with 500 columns the newest row is then 499
      // and the position 500, just behind the last column.
      CurrentBlock.BlockTriggerPosition = TraceRingNewest + 1;
      CurrentBlock.BlockSamplePeriod = ChartSubMode != 0 ? 0.0f : ChartColumnTime.load();
    }
  } else {
    ChartRedrawRequest = 0;
    PlotRunning = 0;
    ResetChartScroll();
  }
  NextColumnTime = 0.0;
  InitChannelPeaks(TraceValueSource);
  ApplyRunDisplaySettings();
}

// The newest row is TraceRingNewest, the row the column writer filled last
// (TraceRingHead is the one it fills next). Afterwards the newest row is the
// last one and the writer goes on over the oldest, row 0.
void UnrollTraceRing() {
  CriticalSectionHold hold(ChannelSetupLock);  // the tick commits its columns to the ring
  // A column count of 0 or one larger than the ring falls back to the whole ring, which keeps the
  // row index and the modulo below valid.
  const int n = TraceColumnCount > 0 && TraceColumnCount <= kTraceRingRows ? TraceColumnCount : kTraceRingRows;
  const int h = std::clamp<int>(TraceRingNewest, 0, n - 1);
  // The rows are turned through a copy, because moving them in place would overwrite rows still to
  // be read. The buffer is static and so shared by all calls; the lock keeps them apart.
  static uint16_t scratch[kTraceRingRows][kTraceRowWords];
  // Copying begins at the row after the newest, the oldest one: with n = 5 and the newest in row 1
  // the order is 2, 3, 4, 0, 1, which puts the newest in row 4.
  for (int i = 0; i < n; ++i) std::memcpy(scratch[i], TraceRing[(h + 1 + i) % n], sizeof scratch[i]);
  std::memcpy(TraceRing, scratch, sizeof(scratch[0]) * n);
  TraceRingWrapped = 0;
  TraceRingNewest = static_cast<int16_t>(n - 1);
  TraceRingHead = 0;
}

void PrepareLiveTraceView() {
  // The frame chain fills the trace ring on the tick thread, under the
  // channel set-up lock; the record view starts it afresh from the background.
  CriticalSectionHold hold(ChannelSetupLock);
  LegacyScreenId = kLegacyTraceScreen;
  TraceColumnCounter = 0;
  TraceRingHead = 0;
  TraceRingWrapped = 0;
  DisplayedChannels[0] = Setup.ValidChannels;
  if (NetworkAnalysis()) {
    BuildDisplayedChannelSet(&DisplayedChannels[0]);
    // Copied before the set below is cut down to the channels of the current block, so the second
    // selection keeps the complete network set.
    DisplayedChannels[1] = DisplayedChannels[0];
  }
  ChannelSetAnd(DisplayedChannels[0].Set, CurrentBlock.BlockChannels.Set);
  // Changes the set-up itself: graph type 2 does not survive the start of the live view.
  if (Shared(Setup.GraphType) == 2) Shared(Setup.GraphType) = 0;
  RunMeasurementFlag = NetworkAnalysis() ? 0 : Shared(Setup.MeasurementCount);
  RefreshChartLayout();
  PlotRunning = 1;
}

void DrawWaitStatus() {
  CriticalSectionHold hold(ChannelSetupLock);  // the ring is started afresh under the tick's lock
  // Raised before ApplyTimeBase, which works out the column time from the index. The ring is
  // emptied only after that, in PrepareLiveTraceView.
  TimeBaseIndex = std::max(TimeBaseIndex.load(), kWaitTimeBase);
  ResetChartScroll();
  ApplyTimeBase();
  PostTriggerCountdown = 0;
  PrepareLiveTraceView();
  LegacyInputMode = kWaitScreenMode;
}

void RedrawTraceView() {
  ClearTraceColumnCounter();
  ChartRedrawRequest = 0;
  if (Shared(Setup.GraphType) != 0) {
    // Comes before the redraw because it keeps ScansPerBlock at 1 or more while the live record
    // view is shown.
    DrawRecordWindowIndicator();
    RedrawTraceWindow();
  } else {
    RedrawChart();
  }
  RedrawCursorsIfShown();
  PostTimeBaseRefresh();
}

void RedrawAfterValueChange() {
  // Live traces begin again at column 0, while a shown record has its rows rebuilt from the
  // samples. RedrawReplay does nothing while ReplayViewComplete is 1.
  if (RecordViewActive == 0)
    ClearTraceColumnCounter();
  else
    RedrawReplay();
  if (Shared(Setup.GraphType) != 1) RedrawChart();
  // A reload is marked only for a loaded record that is on view. If one is already flagged, only
  // graph type 1 marks it again.
  if (RecordLoaded == 1 && RecordViewActive != 0 && !(ReplayReloadFlag != 0 && Shared(Setup.GraphType) != 1))
    MarkViewReload();
}

void ClearAndRedrawAfterValueChange() {
  RefreshChartLayout();
  RedrawAfterValueChange();
}

void SetXyModeFlagAndRefresh() {
  LastDrawnColumn = 65535;
  // XY output follows the graph type: type 1 switches it on, types 0 and 2 off, and other types
  // leave the setting unchanged.
  if (Shared(Setup.GraphType) == 1)
    Shared(Setup.XyOutput) = 1;
  else if (Shared(Setup.GraphType) == 0 || Shared(Setup.GraphType) == 2)
    Shared(Setup.XyOutput) = 0;
  RequestTraceRefresh();
}

uint32_t GetChannelColor(uint8_t channel) {
  if (NetworkAnalysis() && RecordViewActive != 0 && LegacyScreenId == kLegacyTraceScreen)
    return GetReplayTraceColor(channel);
  // Channels from 244 up have no colour entry and get 0 instead of a read past the table.
  return channel < 244 ? Setup.ChannelColour[channel] : 0;
}

uint32_t GetChannelTraceColor(uint8_t channel) {
  const uint32_t colour = GetChannelColor(channel);
  // A trace in the background colour would be invisible, so it takes the grid colour.
  return colour == Setup.BackgroundColour ? Setup.GridColour : colour;
}

uint32_t GetChannelTraceColorAlias(uint8_t channel) { return GetChannelTraceColor(channel); }

// ---- the status zone ----

void FormatRunStatusLines() {
  ClearRunLines();
  // The first case that fits fills the lines: the shown memory block with the recorder idle, then
  // direct recording, then recording to a file, then the acquisition state.
  if (Shared(Prefs.RecorderState) == kRecorderIdle && MemoryOutputActive != 0) {
    // The shown block's descriptor is rewritten by the replay steps.
    CriticalSectionHold hold(ChannelSetupLock);
    FormatAcquisitionInfo(1);
    return;
  }
  if (Setup.MemoryMode == 0) {
    Put(StatusLines[0], GetLangText(TxtTraceLabel));
    Put(StatusLines[0], " : ");
    Put(StatusLines[0], PrintMode == kPrintBoundary
                            ? GetLangText(TxtTraceBoundary)
                            : GetLangTextItem(TxtTraceStates, std::min<uint8_t>(Shared(Prefs.RunTraceState), 2)));
    const bool on_line0 = FileRecordState == 2;
    char* speed_line = on_line0 ? StatusLines[0] : StatusLines[1];
    if (Shared(Setup.DirectPlotOn) == 0) {
      if (on_line0) Put(speed_line, " ");
      Put(speed_line, GetLangText(TxtSpeedLabel));
      char speed[32];
      // While waiting for the start the base speed is shown, unless external speed is on or bit
      // 0x80 is set: 0x05 is shown as base speed, but 0x85 leads to PaperSpeedIndex.
      if (Shared(Prefs.RunTraceState) == 2 && (Setup.BaseSpeed & 0x80) == 0 && Setup.ExternalSpeedOn == 0)
        FormatChartSpeedText(speed, Setup.BaseSpeed, 2);
      else
        FormatChartSpeedText(speed, Setup.PaperSpeedIndex, 1);
      Put(speed_line, speed);
      if (on_line0) SetFileProgressMode(0);
    }
    return;
  }
  if (Setup.FileRecording == 1) {
    BuildFileProgressText(0, 0);
    for (int n = 0; n < 2; ++n) Put(StatusLines[n], StatusLineTexts[n]);
    return;
  }
  FormatStatusLine(0);
}

void FormatStatusLine(uint8_t n) {
  // Lines n and n + 1 are both cleared below, so with four lines the last n accepted is 2.
  if (n + 1 >= kRunLines) return;
  StatusLines[n][0] = StatusLines[n + 1][0] = 0;
  char* line = StatusLines[n];
  Put(line, GetLangText(TxtAcquisitionLabel));
  const uint8_t state = Shared(Prefs.RecorderState);
  if (state != kRecorderIdle) {
    char block[32];
    FormatMemoryBlockNumber(block, static_cast<uint8_t>(ShownBlockIndex + 1));
    Put(line, " ");
    Put(line, block);
  }
  char clock[64];
  FormatSamplingClockText(clock, Shared(Setup.MemorySpeedExt) == 1 ? 0.0f : GetSamplePeriod(SamplingIndex));
  Put(line, clock);
  // A state above the triggered one has no text of its own here and is shown as idle; the check
  // that follows then leaves out the percentage.
  Put(line, GetLangTextItem(TxtRecorderStates, state <= kRecorderTriggered ? state : kRecorderIdle));
  if (state < kRecorderPreparing || state > kRecorderTriggered) return;
  int64_t percent = 0;
  const int64_t scans = static_cast<int64_t>(ScansPerBlock);
  if (state == kRecorderPreparing) {
    // The product is formed in 64 bits so that large blocks do not overflow. With 10 words per
    // scan and 1000 scans, a write address 5000 words past the block's start gives 50 percent.
    const int64_t words = static_cast<int64_t>(WordsPerScan) * scans;
    if (words > 0)
      percent = (static_cast<int64_t>(FpgaWriteAddress) - static_cast<int64_t>(BlockStartAddress)) * 100 / words;
  } else if (state == kRecorderArmed) {
    percent = PreTriggerPercent;
  } else if (scans > 0) {
    // The countdown falls towards 0 as the block fills: 250 left of 1000 scans gives 100 - 25 = 75
    // percent.
    percent = 100 - TriggerCountdown * 100 / scans;
  }
  char text[16];
  // Limited before the cast to 16 bits, so an odd address cannot wrap into a plausible number.
  FormatIntWidth(text, 3, static_cast<int16_t>(std::clamp<int64_t>(percent, -999, 999)));
  Put(line, " ");
  Put(line, text);
  Put(line, "%");
}

void DrawStatusZone() {
  // The two adjust screens leave the status texts as they are. Memory acquisition outside network
  // analysis gets no text from this function either.
  if (LegacyScreenId == kAdjustScreenA || LegacyScreenId == kAdjustScreenB) return;
  if (NetworkAnalysis()) {
    BuildStatusTexts();
  } else if (Setup.MemoryMode == 0) {
    StatusRedrawFlags = 0;
    FormatRunStatusLines();
  }
}

void RedrawStatusZone() { DrawStatusZone(); }

void MeasureStatusTextWidth() {}
void ComputeRateCode() {}

void ResetRunDisplayState() {
  // Also clears the once-only mark, so the next ResetRunState empties the chart buffers again.
  State = RunDisplayState{};
  TimeBaseIndex = 25;
  LastDrawnColumn = 65535;
  StatusRedrawFlags = FullScreenFlag = 0;
  LegacyMenuScreen = 0;
  PlotRunning = RecordCursorView = RunViewMode = RunMeasurementFlag = PendingGraphType = 0;
  TraceRingHead = 0;
  TraceRingWrapped = 0;
  TraceColumnCounter = 0;
  std::memset(DisplayedChannels, 0, sizeof DisplayedChannels);
  TraceColourTable = Setup.ChannelColour;
  std::memset(TraceRing, 0, sizeof TraceRing);
  std::memset(OverlayRowBuffer, 0, sizeof OverlayRowBuffer);
}
