// Page_Ft's refresh cycle: one tick of window timer 10 (55 ms) while page 10
// is shown, the chart step and the progress of a record-view computation.
#include <cstdio>

#include "acquisition/frame_chain.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "chart/display_trigger.h"
#include "core/call_trace.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "recording/service_tick.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/shell/window_timers.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {
constexpr uint16_t kGrdBargraph = FtIndex("grdBargraph");
constexpr uint16_t kGrdBargraph10 = FtIndex("grdBargraph10");
constexpr uint16_t kGrdPlay = FtIndex("grdPlay");
constexpr uint8_t kProgressComplete = 100;
constexpr uint8_t kProgressShownBelow = 50;
constexpr const char* kRefreshSteps = "TracePageRefresh";  // the tick's steps, as it reports them
}  // namespace

void Page_Ft::OnRefreshTimer() {
  if (CurrentPageId != kPageFt) {
    StopWindowTimer(kTimerTraceRefresh);
    ShownTracePage = nullptr;
    return;
  }
  // Kept alive for the whole tick: its last step may replace the page.
  const plat::xaml::Ref<Page_Ft> page(ShownTracePage.load());
  if (!page) return;
  UpdateMeasurementPanel();
  if (ChartRedrawRequest.load() != 0) {
    // A whole redraw asked by another thread; the redraw clears the request.
    CriticalSectionHold hold(ChannelSetupLock);
    RedrawTraceView();
  }
  if (MemoryOutputActive == 0) page->RunChartStep();
  if (ComputingShown == 1) page->UpdateComputingProgress();
  // The update goes on the eleventh tick; one the full call queue refuses is
  // dropped with its flag.
  if (ZoomUpdatePending == 1 && ++ZoomUpdateTicks > kZoomUpdateDelay) {
    PostBackgroundCall(DeferredUpdateZoomWindow);
    ZoomUpdateTicks = 0;
    ZoomUpdatePending = 0;
  }
  page->HandLegendBackIfCursorsGone();
  if (MemoryPlotWindowOpen == 0 && ValueRefreshCountdown == 0) {
    ValueRefreshCountdown = kValueRefreshTicks;
    NoteCall(kRefreshSteps, Shared(Setup.NetworkAnalysisMode) != 0 ? "Page_Ft::UpdateNetworkCursorTable"
                                                                   : "Page_Ft::UpdateCursorLegend");
    page->RefreshCursorReadouts();
  }
  if (LegendRefreshTicks < kLegendRefreshPeriod) {
    LegendRefreshTicks++;
    return;
  }
  const plat::xaml::UIElement* legend = page->Element(ModelFlag != 0 ? kGrdBargraph10 : kGrdBargraph);
  if (::IsVisible(legend)) {
    NoteCall(kRefreshSteps, "Page_Ft::UpdateChannelLegend");
    page->UpdateChannelLegend();
  }
  LegendRefreshTicks = 0;
  if (PendingTraceRefresh == 1) {
    if (TraceDisplayMode != 1)
      RequestTraceRefresh();
    else if (ViewFullScreen != 1)
      ShowPage(kPageFt);
    else
      RedrawTraceView();
    PendingTraceRefresh = 0;
  }
}

// The new columns are taken from the ring the tick fills, under the lock it
// holds for its frame input.
void Page_Ft::RunChartStep() {
  CriticalSectionHold hold(ChannelSetupLock);
  const bool post_trigger_view =
      SharedField(Shared(Prefs.RecorderState)) != kRecorderIdle && PostTriggerViewOpen == 1 && RecordViewActive == 1;
  const bool sweep_held = CapturedSweepShown != 0 && Setup.MemoryMode != 0;
  if (!post_trigger_view && !sweep_held) DrawNewChartColumns();
  ShowTriggeredSweep();
  CheckDisplayTriggerCapture();
}

void Page_Ft::UpdateComputingProgress() {
  if (!ShownTracePage) return;
  auto* const play = Get<plat::xaml::Grid>(kGrdPlay);
  const uint8_t progress = ReplayProgress;
  if (progress < kProgressComplete) {
    char text[10];
    std::snprintf(text, sizeof text, "%d %%", progress);
    SetChildText(play, 1, text);
    if (ComputingTicks == 0 && progress < kProgressShownBelow) ShowElement(play, 1);
    ComputingTicks++;
  } else {
    ComputingShown = 0;
    ShowElement(play, 0);
    ComputingTicks = 0;
  }
}
