// Page_VoieAnalogique: page 14 of the channel setup pages, minimal for now: its status bar
// returns to the home page.
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_VoieAnalogique final : public MinimalPage {
 public:
  Page_VoieAnalogique() : MinimalPage(true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    ChannelPageInstance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Page_VoieAnalogique)
