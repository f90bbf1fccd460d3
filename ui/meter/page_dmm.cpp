// Page_DMM: a page of the multimeter and bargraph displays that no page id asks for, minimal for
// now: its status bar returns to the home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_DMM final : public MinimalPage {
 public:
  Page_DMM() : MinimalPage(true) {}
};

QAR_USER_CONTROL_FACTORY(Page_DMM)
