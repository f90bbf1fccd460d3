// Page_TriggerEPA: the power-analysis recording page (page 15). The user
// prepares a power-analysis recording there: the record's folder and name,
// how large it may grow, the sampling period, and the table of up to 14
// recorded parameters with their colours, captions and limits. The page
// starts nothing itself: a recording starts from its status bar.
//
// The active parameters are the first EpaParamCount entries of the
// parameter arrays (descriptor, lower and upper limit, colour); checking or
// unchecking a row moves it into or out of that block. While the acquisition
// memory is replayed the boxes only choose which active parameters are shown.
#pragma once
#include <cstdint>
#include <string>

#include "core/setup_records.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "ui/meter/bargraph_epa.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_result.h"

constexpr int kEpaTableRows = 14;

// EpaParamCount: the number of active power-analysis parameters (a shared
// field of the setup).
SharedField<uint8_t> EpaParamCount();
// EpaEditRow: the row whose colour or parameter is being edited, handed to
// the parameter popup.
extern uint32_t EpaEditRow;
// 1 when a parameter of the table has the energy quantity: the status bar then
// shows its energy reset key.
extern uint8_t EnergyParamShown;

// The caption of descriptor r of the parameter table; a quantity-7 row also
// gets the limits of its input channel's display window.
std::string FormatRowCaption(int r);
// The table's setup corrections: the descriptors normalised, the energy flag
// of the status bar, and a single logic-channels entry kept at the end of the
// active block (more than one is dropped).
void NormaliseParameterTable();
// Tests: the page's state as at start.
void ResetTriggerEpaPageState();

class Page_TriggerEPA final : public CustomUserControl {
 public:
  Page_TriggerEPA() = default;

  void RefreshFileTexts();
  void RefreshPeriodText();
  void RefreshParameterTable();
  void RefreshRowChecks();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using Result = HRESULT (Page_TriggerEPA::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnFileButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPeriodArrowClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnMaxSizeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRowCheckClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRowButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFolderChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnMaxSamplesEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPeriodChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnColourChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnParameterChosen(Object* sender, BoolChangedEventArgs* args);

  void OpenWithResult(uint32_t window_id, Result handler);
  // E_INVALIDARG without sender or arguments, E_FAIL when the popup did not
  // finish; otherwise the handler is detached and the result is 0.
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args);
  void ShowPathTexts();

  plat::xaml::Ref<plat::xaml::Grid> grdPgTriggerEPA_, grdFichierEPA_, grdParamEPA_;
  plat::xaml::Ref<plat::xaml::Button> btngrdFichierEPA_1_, btngrdFichierEPA_3_, btngrdFichierEPA_4_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdFichierEPA_5_, rbtngrdFichierEPA_6_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdFichierEPA_7_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdParamEPA_[kEpaTableRows];
  plat::xaml::Ref<plat::xaml::Button> btngrdParamEPA_[2 * kEpaTableRows];
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusTriggerEPA_;
  plat::xaml::Ref<BargraphEPA> usrBargraphTriggerEPA_;
  PopupResult result_;
  static const ElementBinding kElements[53];
};
