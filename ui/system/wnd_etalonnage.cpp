// Wnd_Etalonnage: window 32 of the settings, files and system pages, minimal for now: its exit
// key closes it with the result signal.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Etalonnage final : public MinimalWindow {
 public:
  Wnd_Etalonnage() : MinimalWindow() {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    CalibrationWindowInstance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_Etalonnage)
