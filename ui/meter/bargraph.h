// Bargraph: a meter control of ten bar rows and the logic row (layout 101)
// that no page, window or layout creates. It is registered with its layout
// and element binding; its settings-popup delegate is what the channel pages
// would attach while one exists (BargraphInstance).
#pragma once
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"

class Bargraph final : public CustomUserControl {
 public:
  static constexpr int kRowCount = 10;  // A1..A4, PT1, PT2, FA..FD

  Bargraph() = default;

  // The result delegate of a settings popup that changed channel colours:
  // E_FAIL on the change to disabled; on the change to enabled it detaches
  // itself from the top popup (when it is on one) and redraws the bars in
  // the current colours.
  HRESULT OnSettingsPopupClosed(Object* sender, BoolChangedEventArgs* args);
  // How many times the bars were redrawn by it.
  uint32_t SettingsRedraws() const { return settings_redraws_; }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  HRESULT SetUp(HRESULT bound) override;

 private:
  plat::xaml::Ref<plat::xaml::Grid> grdBargraph_, rows_[kRowCount], grdLogique_, grdValeurLogique_;
  plat::xaml::Ref<plat::xaml::CheckBox> rowBoxes_[kRowCount], chkgrdLogique_4_;
  plat::xaml::Ref<plat::xaml::Button> rowKeys_[kRowCount], btngrdLogique_3_;
  uint32_t settings_redraws_ = 0;
  static const ElementBinding kElements[35];
};
