// Bargraph: the bargraph control other pages reach through BargraphInstance.
#pragma once
#include "ui/shell/minimal_user_control.h"

class Bargraph final : public MinimalControl {
 public:
  Bargraph() : MinimalControl() {}

  // The result delegate of a settings popup that changed channel colours:
  // E_FAIL on the change to disabled; on the change to enabled it detaches
  // itself from the top popup (when it is on one) and redraws the bars in
  // the current colours.
  HRESULT OnSettingsPopupClosed(Object* sender, BoolChangedEventArgs* args);
  // How many times the bars were redrawn by it.
  uint32_t SettingsRedraws() const { return settings_redraws_; }

 protected:
  HRESULT SetUp(HRESULT bound) override;

 private:
  uint32_t settings_redraws_ = 0;
};
