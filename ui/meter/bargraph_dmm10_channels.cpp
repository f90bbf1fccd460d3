// BargraphDMM10Channels: a control of the multimeter and bargraph displays, minimal for now: it
// shows its name.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class BargraphDMM10Channels final : public MinimalControl {
 public:
  BargraphDMM10Channels() : MinimalControl() {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    BargraphDmm10Instance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(BargraphDMM10Channels)
