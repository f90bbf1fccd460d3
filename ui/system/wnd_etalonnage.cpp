// Wnd_Etalonnage: the progress popup of an adjustment run. Its load starts
// the run on the background thread (DeferredAutoAdjust) and timer 6, which
// moves the bar once a second from 0 to CalibrationRunSeconds, keeps it full
// for one more second and starts again while the run goes on. The end of the
// run comes back on the user-interface thread (EndAdjustmentRun) as the
// popup's result signal, for its opener to close it and report.
#include "acquisition/auto_adjust.h"
#include "core/lang_text.h"
#include "core/texts/service_texts.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/system/service_pages.h"
#include "ui/system/system_window.h"

namespace {

// Children of grdEtalonnage.
constexpr int kCaption = 0;
constexpr int kProgressBar = 1;
constexpr int kTitle = 2;
constexpr uint32_t kProgressPeriodMs = 1000;

// The bar's count (user-interface thread).
int32_t ProgressCount = 0;

}  // namespace

class Wnd_Etalonnage final : public SystemWindow {
 public:
  static void OnProgressTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachLoaded(grdEtalonnage_.get(), &Wnd_Etalonnage::OnGridLoaded); }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);

  plat::xaml::Ref<plat::xaml::Grid> grdEtalonnage_;
  static const ElementBinding kElements[1];
};

const ElementBinding Wnd_Etalonnage::kElements[1] = {
    Bind<&Wnd_Etalonnage::grdEtalonnage_>("grdEtalonnage"),
};

HRESULT Wnd_Etalonnage::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* g = grdEtalonnage_.get();
  SetChildText(g, kTitle, GetLangText(TxtCalibrationWord));
  SetChildText(g, kCaption, GetLangText(TxtCalibrating));
  CalibrationWindowInstance = UserControlRef(this);
  StopWindowTimer(kTimerEtalonnage);
  StartWindowTimer(kTimerEtalonnage, kProgressPeriodMs, &Wnd_Etalonnage::OnProgressTimer);
  ProgressCount = 0;
  SetSliderValue(g, kProgressBar, 0.0f);
  SetProgressMaximum(g, kProgressBar, float(CalibrationRunSeconds));
  AdjustFailureCount = 0;  // this run's failures only
  PostBackgroundCall(DeferredAutoAdjust);
  return kHrOk;
}

void Wnd_Etalonnage::OnProgressTimer() {
  auto* w = dynamic_cast<Wnd_Etalonnage*>(CalibrationWindowInstance.get());
  if (!w) return;
  const int32_t before = ProgressCount++;
  if (before > CalibrationRunSeconds) ProgressCount = 0;
  SetSliderValue(w->grdEtalonnage_.get(), kProgressBar, float(ProgressCount));
}

void EndAdjustmentRun() {
  plat::xaml::Ref<plat::xaml::UserControl> top = PopupControls[PopupDepth];
  if (top && PopupWindowIdAt(PopupDepth) == kWndEtalonnage) {
    top->SetIsEnabled(false);
    top->SetIsEnabled(true);
    return;
  }
  // The popup went (a page change) or another covers it: the run is still
  // validated and its outcome shown.
  StopWindowTimer(kTimerEtalonnage);
  ReportAdjustmentOutcome();
}

QAR_USER_CONTROL_FACTORY(Wnd_Etalonnage)
