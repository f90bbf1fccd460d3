// The time-domain page's state that outlives the page object, and the
// operations the main-window messages and the engine reach it by.
#include <memory>

#include "acquisition/frame_chain.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/element_helpers.h"
#include "ui/trace/trace_page.h"

std::atomic<Page_Ft*> ShownTracePage = nullptr;
std::atomic<uint8_t> TraceDisplayMode = 0;

TracePageGroupCopy TracePageGroup = {};
uint32_t TraceGroupRowCount = 24;
uint32_t TraceCursorChannel = 0;
uint32_t GroupSwitchTick = 0;
uint32_t PendingTraceRefresh = 0;
uint8_t LogicOutsideZones = 0;
std::atomic<uint8_t> ShownCurveCount{0};
float LogicAreaHeight = 0.0f;
uint8_t DisplayTriggerShown = 0;
uint8_t PositionSliderHold = 0;
std::atomic<uint8_t> TemplateEditMode{0};
uint32_t TemplateViewChannel = 0;
float MeasureLinePos[2] = {kMeasureLineStartX, kMeasureLineStartY};
float CursorPanelMargin[2][4] = {{kCursorPanelInset, kCursorPanelInset, 0, 0},
                                 {kCursorPanelInset, kCursorPanelInset, 0, 0}};
std::atomic<uint8_t> MemoryPlotWindowOpen = 0;

uint32_t LegendRefreshTicks = kLegendRefreshPeriod;
uint8_t ZoomUpdatePending = 0;
uint32_t ZoomUpdateTicks = 0;
uint8_t ComputingShown = 0;
uint32_t ComputingTicks = 0;

namespace {

// The page mutex of the last load: the page state owns it, and a new load's
// replaces (and releases) the previous one.
std::unique_ptr<plat::Mutex> PageMutex;

constexpr uint16_t kGrdPlay = FtIndex("grdPlay");

}  // namespace

plat::Mutex* TracePageMutex() { return PageMutex.get(); }

void RenewTracePageMutex() { PageMutex = std::make_unique<plat::Mutex>(); }

void ShowComputingMessage() {
  Page_Ft* const page = ShownTracePage;
  if (!page) return;
  auto* const play = page->Get<plat::xaml::Grid>(kGrdPlay);
  SetChildText(play, 0, GetLangText(TxtComputing), " : ");
  SetChildText(play, 1, "0 %");
  ComputingShown = 1;
}

bool PostCurveRebuild() { return PostAppMessage(kMsgRebuildCurves); }

void TracePageViewRangeChanged() {
  Page_Ft* const page = ShownTracePage;
  if (!page) return;
  if (MemoryOutputActive == 1 || TraceDisplayMode == 1) {
    page->UpdatePositionSlider();
    UpdateStatusViewRange();
  }
  // A zoom step puts the active time cursor back on the record position it
  // stood on, in another column of the new window: its line goes there too,
  // or it would stand where the caption's time no longer is. The readouts
  // name the new window's times at once.
  if (CursorsShown == 1)
    page->ShowCursors();
  else
    page->UpdateCursorLabels();
  page->RefreshCursorReadouts();
  if (Setup.GoNoGoMode == 0) page->UpdateTimeBaseCaption();
}

void TracePageTimeBaseCaption() {
  if (Page_Ft* const page = ShownTracePage; page && Setup.GoNoGoMode == 0) page->UpdateTimeBaseCaption();
}

void TracePageApplyDisplayMode() {
  Page_Ft* const page = ShownTracePage;
  if (!page) return;
  RecordViewActive = (Setup.MemoryMode == 1 && Setup.GoNoGoMode == 1) ? 0 : 1;
  page->ApplyDisplayMode();
}

void TracePageShowAllTimeAxisLabels() {
  if (Page_Ft* const page = ShownTracePage) page->ShowAllTimeAxisLabels();
}

void TracePageShowScaleBounds() {
  if (Page_Ft* const page = ShownTracePage) page->ShowScaleBounds();
}

void TracePageRebuildCurves() {
  if (Page_Ft* const page = ShownTracePage) page->RebuildCurves();
}

void ShowComputingMessages() {
  ShowComputingMessage();
  if (ShownXyPage) ShowXyComputingMessage();
}

void DeferredUpdateZoomWindow() { UpdateZoomWindow(-1); }

void ResetTracePageState() {
  ShownTracePage = nullptr;
  TraceDisplayMode = 0;
  TracePageGroup = {};
  TraceGroupRowCount = 24;
  TraceCursorChannel = 0;
  GroupSwitchTick = 0;
  PendingTraceRefresh = 0;
  LogicOutsideZones = 0;
  ShownCurveCount = 0;
  LogicAreaHeight = 0.0f;
  DisplayTriggerShown = 0;
  PositionSliderHold = 0;
  TemplateEditMode = 0;
  TemplateViewChannel = 0;
  MeasureLinePos[0] = kMeasureLineStartX;
  MeasureLinePos[1] = kMeasureLineStartY;
  for (auto& margin : CursorPanelMargin) {
    margin[0] = margin[1] = kCursorPanelInset;
    margin[2] = margin[3] = 0.0f;
  }
  MemoryPlotWindowOpen = 0;
  LegendRefreshTicks = kLegendRefreshPeriod;
  ZoomUpdatePending = 0;
  ZoomUpdateTicks = 0;
  ComputingShown = 0;
  ComputingTicks = 0;
  CalcPanelMargin[0] = kCalcPanelLeft;
  CalcPanelMargin[1] = kCalcPanelTop;
  CalcPanelMargin[2] = CalcPanelMargin[3] = 0.0f;
  ValueRefreshCountdown = 0;
  PageMutex.reset();
}
