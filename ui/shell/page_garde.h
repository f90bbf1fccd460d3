// Page_Garde: the cover page (kPageGarde, layout 113) and the root element of
// the host: every later page and popup goes into its grid "grdPgGarde".
// For five seconds after it loads it shows the model, the firmware version,
// the serial number, the channel count and the start-up report; then window
// timer kTimerCover finishes the start-up of the interface and shows the main
// page.
#pragma once
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Garde final : public CustomUserControl {
 public:
  Page_Garde() = default;

  HRESULT OnClickRestoreBacklight(Object* sender, MouseEventArgs* args);
  // Window timer kTimerCover.
  static void OnCoverTimer();
  void ShowStartupReport();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  plat::xaml::Ref<plat::xaml::Grid> grdPgGarde_;
  plat::xaml::Ref<plat::xaml::Grid> grdResistance_;
  plat::xaml::Ref<plat::xaml::Grid> grdPT100_;
  plat::xaml::Ref<plat::xaml::Grid> grdImprimante_;
  static const ElementBinding kElements[4];
};

constexpr uint32_t kCoverDelayMs = 5000;
