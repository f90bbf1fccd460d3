// Page_Trigger: page 4 of the acquisition and trigger setup pages, minimal for now: its status
// bar returns to the home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Trigger final : public MinimalPage {
 public:
  Page_Trigger() : MinimalPage(true) {}
};

QAR_USER_CONTROL_FACTORY(Page_Trigger)
