// Page_Ft's position slider: where the displayed part of a record starts, in
// per mille of the range the window can move in, and the two arrows that
// step it by one percent. A move takes effect at once on the window, the time
// axis and the status bar's range mark; the chart is blanked at the first
// move of a burst and redrawn once by the refresh timer's deferred update.
#include <algorithm>

#include "acquisition/acquisition_config.h"
#include "chart/chart_buffers.h"
#include "chart/chart_render.h"
#include "core/call_trace.h"
#include "core/colour_word.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/slider.h"
#include "recording/float_compare.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"

namespace {

constexpr uint16_t kRbtnSlider0 = FtIndex("rbtngrdSlider_0");
constexpr uint16_t kSldSlider1 = FtIndex("sldgrdSlider_1");
constexpr uint16_t kRbtnSlider2 = FtIndex("rbtngrdSlider_2");

constexpr double kSliderScale = 1000.0;  // slider values per free range
constexpr double kArrowStep = 10.0;      // one percent of the free range per arrow click
constexpr int kLeftArrow = 0;
constexpr int kRightArrow = 2;

double FreeRange() { return RecordLength - Prefs.ZoomLength; }

// Arms the deferred chart redraw; a move during the count does not restart it.
void ArmDeferredZoomUpdate() {
  if (ZoomUpdatePending == 0) ZoomUpdateTicks = 0;
  ZoomUpdatePending = 1;
}

}  // namespace

void Page_Ft::UpdatePositionSlider() {
  NoteCall("TracePage", "Page_Ft::UpdatePositionSlider");
  auto* const slider = Get<plat::xaml::Slider>(kSldSlider1);
  const double start = Prefs.ZoomStart, length = Prefs.ZoomLength;
  const bool movable = (RecordLength - (start + length) >= 1.0 || FloatEqual(static_cast<float>(start), 0.0f) == 0) &&
                       PositionSliderHold != 1;
  const uint8_t enabled = movable ? 1 : 0;
  for (uint16_t i : {kSldSlider1, kRbtnSlider0, kRbtnSlider2}) EnableTraceKey(Get<plat::xaml::Control>(i), enabled);
  const float value = movable ? static_cast<float>(kSliderScale * start / (RecordLength - length)) : 0.0f;
  if (slider) {
    // Only a new value raises a value change for the mark to absorb.
    const double before = slider->GetValue();
    slider_set_by_page_ = 1;
    slider->SetValue(value);
    if (slider->GetValue() == before) slider_set_by_page_ = 0;
  }
  UpdateStatusViewRange();
}

HRESULT Page_Ft::OnPositionSliderValueChanged(Object* sender, ValueChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (slider_set_by_page_ != 0) {
    slider_set_by_page_ = 0;
    return kHrOk;
  }
  if (ZoomUpdateTicks == 0) ClearTraceSurface();
  SetViewFromSlider();
  return kHrOk;
}

void Page_Ft::SetViewFromSlider() {
  const auto* slider = Get<plat::xaml::Slider>(kSldSlider1);
  const double s = slider ? slider->GetValue() : 0.0;
  Prefs.ZoomStart = s * FreeRange() / kSliderScale;
  FollowViewWindow();
}

HRESULT Page_Ft::OnSliderArrowClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (ZoomUpdateTicks == 0) ClearTraceSurface();
  const auto* slider = Get<plat::xaml::Slider>(kSldSlider1);
  const double s = slider ? slider->GetValue() : 0.0;
  const double free_range = FreeRange();
  switch (GetRepeatButtonIndexInParent(sender)) {
    case kLeftArrow:
      Prefs.ZoomStart = s - kArrowStep > 0.0 ? (s - kArrowStep) * free_range / kSliderScale : 0.0;
      UpdatePositionSlider();
      break;
    case kRightArrow:
      Prefs.ZoomStart = s + kArrowStep > kSliderScale ? free_range : (s + kArrowStep) * free_range / kSliderScale;
      UpdatePositionSlider();
      break;
    default: break;
  }
  FollowViewWindow();
  return kHrOk;
}

void Page_Ft::FollowViewWindow() {
  UpdateReplayWindow();
  UpdateTimeBaseCaption();
  ArmDeferredZoomUpdate();
  if (ShownTracePage) {
    UpdateStatusViewRange();
    // The cursors keep their columns in the moved window: their times change.
    RefreshCursorReadouts();
  }
}

void Page_Ft::ClearTraceSurface() {
  TraceSurfaceLock.Enter();
  if (TraceSurfacePixels) {
    const uint32_t argb = ColorToArgb(Setup.BackgroundColour);
    const size_t frame = static_cast<size_t>(FrameWidth) * FrameHeight;
    const size_t chart = std::min(static_cast<size_t>(ChartWidth) * ChartHeight, frame);
    std::fill(TraceSurfacePixels, TraceSurfacePixels + chart, argb);
    InvalidateTraceSurface();
  }
  TraceSurfaceLock.Leave();
}
