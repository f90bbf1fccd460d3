// BargraphDMM: a control of the multimeter and bargraph displays, minimal for now: it shows
// its name.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class BargraphDMM final : public MinimalControl {
 public:
  BargraphDMM() : MinimalControl() {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    BargraphDmmInstance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(BargraphDMM)
