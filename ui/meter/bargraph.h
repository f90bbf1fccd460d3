// Bargraph: a meter control of ten bar rows and the logic row (layout 101)
// that no page, window or layout creates. Loaded, it binds its elements,
// folds the rows the model and the network analysis do not use, colours,
// labels and dims the rows from the acquired channels and becomes
// BargraphInstance; window timer kTimerBargraph (1 ms) then draws each row's
// bar over the band between the channel's running minimum and maximum and
// the sixteen logic digits. A row's box takes its channel in or out of the
// acquisition, a row's key opens the channel's page, the logic key the logic
// page. Row r stands for input r (r < 6) or function channel r + 198.
#pragma once
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"

class Bargraph final : public CustomUserControl {
 public:
  static constexpr int kRowCount = 10;  // A1..A4, PT1, PT2, FA..FD
  static constexpr uint32_t kBarPeriodMs = 1;

  Bargraph() = default;

  // The channel of row r (0..9).
  static uint8_t RowChannel(int r);
  // The result delegate of a settings popup that changed channel colours or
  // the language: E_FAIL on the change to disabled; on the change to enabled
  // it detaches itself from the popup that sent it and draws the rows again
  // in the current colours and texts.
  HRESULT OnSettingsPopupClosed(Object* sender, BoolChangedEventArgs* args);
  // The delegate the channel and configuration pages attach to a popup.
  plat::xaml::Delegate<BoolChangedEventArgs>* SettingsPopupDelegate();
  // How many times the rows were drawn again after a popup.
  uint32_t SettingsRedraws() const { return settings_redraws_; }

  // The bars and logic digits (the procedure of kTimerBargraph).
  static void OnBarTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnRowBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRowKeyClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicKeyClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicBoxClick(Object* sender, RoutedEventArgs* args);

  int RowOf(const Object* sender, const plat::xaml::Ref<plat::xaml::CheckBox> (&boxes)[kRowCount]) const;
  int RowOfKey(const Object* sender) const;
  void FoldRows();
  void DrawRows();
  void DrawBars();

  plat::xaml::Ref<plat::xaml::Grid> grdBargraph_, rows_[kRowCount], grdLogique_, grdValeurLogique_;
  plat::xaml::Ref<plat::xaml::CheckBox> rowBoxes_[kRowCount], chkgrdLogique_4_;
  plat::xaml::Ref<plat::xaml::Button> rowKeys_[kRowCount], btngrdLogique_3_;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> settings_delegate_;
  uint32_t settings_redraws_ = 0;
  static const ElementBinding kElements[35];
};
