// Page_Damier: the screen test. A full-screen checkerboard for four hours,
// then a uniform half-grey rectangle over it on which image retention can be
// judged, and from 14,701 s on a buzzer sequence every second to call the
// operator back. The count runs on the performance counter from the page's
// load; a page change stops timer 19 and drops the page reference, so the
// next showing starts the four hours again.
#include "acquisition/buzzer.h"
#include "platform/os/clock.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/rectangle.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

constexpr uint32_t kTestTickMs = 1000;
constexpr int64_t kGreyAfterHours = 4;
constexpr int64_t kToneAfterSeconds = 14700;
constexpr uint8_t kTestEndTone = 11;
constexpr float kOverlayWidth = 1024, kOverlayHeight = 800;

// The count's start: the counter's frequency and its value at the load.
struct DamierStartCount {
  uint64_t frequency = 1;
  uint64_t start = 0;
};
DamierStartCount DamierStart;
plat::xaml::Ref<plat::xaml::Rectangle> DamierOverlay;

}  // namespace

class Page_Damier final : public CustomUserControl {
 public:
  static void OnTestTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  HRESULT SetUp(HRESULT bound) override;

 private:
  plat::xaml::Ref<plat::xaml::Grid> grdPageDamier_;
  uint8_t overlay_shown_ = 0;
  static const ElementBinding kElements[1];
};

const ElementBinding Page_Damier::kElements[1] = {
    Bind<&Page_Damier::grdPageDamier_>("grdPageDamier"),
};

HRESULT Page_Damier::SetUp(HRESULT bound) {
  if (HrFailed(bound)) return bound;
  DamierPage = this;
  overlay_shown_ = 0;
  DamierOverlay.reset();
  DamierStart.frequency = plat::PerformanceFrequency();
  DamierStart.start = plat::PerformanceCounter();
  StartWindowTimer(kTimerDamier, kTestTickMs, &Page_Damier::OnTestTimer);
  return kHrOk;
}

void Page_Damier::OnTestTimer() {
  const int64_t elapsed = static_cast<int64_t>((plat::PerformanceCounter() - DamierStart.start) /
                                               (DamierStart.frequency ? DamierStart.frequency : 1));
  auto* page = dynamic_cast<Page_Damier*>(DamierPage);
  if (!page) return;
  if (elapsed / 3600 >= kGreyAfterHours && page->overlay_shown_ != 1) {
    plat::xaml::Ref<plat::xaml::Rectangle> r = plat::xaml::Rectangle::Create();
    if (r) {
      r->SetWidth(kOverlayWidth);
      r->SetHeight(kOverlayHeight);
      r->SetMargin(plat::xaml::Thickness{0, 0, 0, 0});
      r->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Center);
      r->SetVerticalAlignment(plat::xaml::VerticalAlignment::Center);
      r->SetStrokeThickness(0);
      r->SetOpacity(1.0f);
      r->SetFill(GreyBrush.get());
      if (!HrFailed(AddChild(page->grdPageDamier_.get(), r.get()))) {
        DamierOverlay = r;
        page->overlay_shown_ = 1;
      }
    }
  }
  if (page->overlay_shown_ == 1 && elapsed > kToneAfterSeconds) PendingToneSequence = kTestEndTone;
}

QAR_USER_CONTROL_FACTORY(Page_Damier)
