// Page_Damier: page 18 of the settings, files and system pages, minimal for now: its return key
// shows the home page.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Damier final : public MinimalPage {
 public:
  Page_Damier() : MinimalPage(false) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    DamierPage = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Page_Damier)
