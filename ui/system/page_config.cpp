// Page_Config: page 3 of the settings, files and system pages, minimal for now: its status bar
// returns to the home page.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Config final : public MinimalPage {
 public:
  Page_Config() : MinimalPage(true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    ConfigPageInstance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Page_Config)
