// Bargraph: a control of the multimeter and bargraph displays that no layout embeds, minimal for
// now: it shows its name.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Bargraph final : public MinimalControl {
 public:
  Bargraph() : MinimalControl() {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    BargraphInstance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Bargraph)
