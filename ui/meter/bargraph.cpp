// Bargraph: a control of the multimeter and bargraph displays that no layout embeds, minimal for
// now: it shows its name; its settings-popup delegate is all its neighbours call.
#include "ui/meter/bargraph.h"

#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"

HRESULT Bargraph::SetUp(HRESULT bound) {
  BargraphInstance = this;
  return bound;
}

HRESULT Bargraph::OnSettingsPopupClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!args->new_value) return kHrFail;
  settings_redraws_++;
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Bargraph)
