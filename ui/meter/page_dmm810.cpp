// Page_DMM810: page 11 of the multimeter and bargraph displays, minimal for now: its status bar
// returns to the home page.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_DMM810 final : public MinimalPage {
 public:
  Page_DMM810() : MinimalPage(true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    DmmPage = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Page_DMM810)
