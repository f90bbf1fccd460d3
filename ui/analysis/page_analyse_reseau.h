// Page_AnalyseReseau: the power-network set-up page (page 16). The user
// describes the measured network there: single- or three-phase, how the
// voltages reach the inputs (directly or through a transformer of a given
// ratio), how the currents are picked up (clamp, current transformer or
// shunt) and the nominal values; a wiring diagram follows the choices. The
// page also resets every power-analysis setting after a question and opens
// the colour popup of the power views.
//
// Values with a prefix byte are stored as value x 1000^(prefix - 1) with
// prefix 0 milli, 1 none, 2 kilo, the value kept between 1 and 1,000 (5,000
// for the current sensor's ratings).
#pragma once
#include <cstdint>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/meter/bargraph_epa.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_result.h"

// A keypad entry in its stored form.
struct PrefixedValue {
  float value;
  uint8_t prefix;
};
// Below 1 (or not a number): times 1,000, raised to 1, prefix 0 (milli);
// from 1,000: divided by 1,000, lowered to upper, prefix 2 (kilo); else
// unchanged with prefix 1.
PrefixedValue ScaleNetworkEntry(double v, float upper);
// The physical value of a stored one: value x 1000^(prefix - 1).
double PrefixedPhysical(float value, uint8_t prefix);

// The shunt of the current sensor, in ohms: the setup word that the network
// defaults set to 1.0 and nothing else uses.
float& NetworkShuntOhms();

// The background call of the page's reset: every power-analysis setting back
// to its default and applied (ResetAndApplyNetworkSettings), then the shown
// page loaded again (main-window message kMsgReloadPage) with those values.
void ResetNetworkSettingsAndReload();

class Page_AnalyseReseau final : public CustomUserControl {
 public:
  Page_AnalyseReseau() = default;

  void RefreshNetwork();
  void RefreshDiagramColours();
  void RefreshVoltageGroup();
  void RefreshCurrentGroup();
  // The value texts: nominal voltage with the ratio and its multiplier; the
  // primary and secondary ratings; the nominal current; the shunt.
  void WriteVoltageTexts();
  void WriteCurrentRatioTexts();
  void WriteNominalCurrentText();
  void WriteShuntText();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using RadioRef = plat::xaml::Ref<plat::xaml::RadioButton>;
  using Result = HRESULT (Page_AnalyseReseau::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnNetworkTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTypeButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnVoltageInputClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnVoltageButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCurrentSensorClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCurrentButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnResetAnswer(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnColourWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnMultiplierClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnKeypadResult(Object* sender, BoolChangedEventArgs* args);

  void OpenWithResult(uint32_t window_id, Result handler);
  // E_INVALIDARG without sender or arguments, E_FAIL when the popup did not
  // finish; otherwise the handler is detached and the result is 0.
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args);
  void OpenKeypad(int entry);

  // After a change (a user's, or a setting found out of range by a
  // refresh): CommitConfig, then DeferredUpdateMeasureTexts, posted once at
  // the end of the handler or the load.
  void PostChange();

  bool changed_ = false;
  int keypad_entry_ = -1;  // the keypad open now (an entry of the page's keypad table)
  GridRef grdPgAnalyseReseau_, grdTypeReseau_, grdEtiquetteTypeReseau_, grdTension_, grdEtiquetteTension_, grdCourant_,
      grdEtiquetteCourant_, grdSchema_;
  RadioRef rbtgrdTypeReseau_[2], rbtgrdTension_[2], rbtgrdCourant_[3];
  ButtonRef btngrdTypeReseau_2_, btngrdTypeReseau_3_, btngrdTension_3_, btngrdTension_4_, btngrdTension_6_,
      btngrdCourant_4_, btngrdCourant_5_, btngrdCourant_7_, btngrdCourant_9_;
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusEPA_;
  plat::xaml::Ref<BargraphEPA> usrBargraphEPA_;
  PopupResult result_;
  static const ElementBinding kElements[26];
};
