// Page_XY: the replay position. The position bar stays collapsed on this
// page, but its slider still follows the shown part of the record, and a
// change of its value moves that part and asks the refresh timer for the
// full redraw of the recorded data.
#include <algorithm>

#include "acquisition/acquisition_config.h"
#include "core/prefs_block.h"
#include "core/startup.h"
#include "platform/xaml/control.h"
#include "platform/xaml/slider.h"
#include "recording/float_compare.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/status.h"
#include "ui/trace/page_xy.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"

namespace {

constexpr uint16_t kRbtnSlider0 = XyIndex("rbtngrdSlider_0");
constexpr uint16_t kSldSlider1 = XyIndex("sldgrdSlider_1");
constexpr uint16_t kRbtnSlider2 = XyIndex("rbtngrdSlider_2");
constexpr uint16_t kUsrStatusXY = XyIndex("usrStatusXY");

constexpr double kSliderScale = 1000.0;  // slider values over the range the window can move in

// How far the window's start can move; 0 when the record is not longer than
// the window.
double FreeRange() { return std::max(RecordLength - Prefs.ZoomLength, 0.0); }

}  // namespace

void Page_XY::UpdatePositionSlider() {
  const double start = Prefs.ZoomStart, length = Prefs.ZoomLength;
  const bool movable = PositionSliderHold != 1 && FreeRange() > 0.0 &&
                       (RecordLength - (start + length) >= 1.0 || FloatEqual(static_cast<float>(start), 0.0f) == 0);
  for (uint16_t i : {kSldSlider1, kRbtnSlider0, kRbtnSlider2})
    EnableTraceKey(Get<plat::xaml::Control>(i), movable ? 1 : 0);
  // A new value raises the value change, which moves the window to it.
  if (auto* slider = Get<plat::xaml::Slider>(kSldSlider1))
    slider->SetValue(movable ? static_cast<float>(start * kSliderScale / FreeRange()) : 0.0f);
  if (auto* status = Get<Status>(kUsrStatusXY)) status->UpdateViewRange();
}

HRESULT Page_XY::OnSliderValueChanged(Object* sender, ValueChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The first move of a burst blanks the plot until the full redraw.
  if (XySliderRedrawTicks == 0) ClearTraceSurface();
  ApplySliderPosition();
  if (auto* status = Get<Status>(kUsrStatusXY)) status->UpdateViewRange();
  return kHrOk;
}

void Page_XY::ApplySliderPosition() {
  const auto* slider = Get<plat::xaml::Slider>(kSldSlider1);
  const double value = slider ? slider->GetValue() : 0.0;
  Prefs.ZoomStart = value * FreeRange() / kSliderScale;
  UpdateReplayWindow();
  if (XySliderRedrawPending == 0) XySliderRedrawTicks = 0;
  XySliderRedrawPending = 1;
}
