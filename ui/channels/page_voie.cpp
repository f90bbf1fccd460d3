// Page_Voie: page 6 of the channel setup pages, minimal for now: its status bar returns to the
// home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Voie final : public MinimalPage {
 public:
  Page_Voie() : MinimalPage(true) {}
};

QAR_USER_CONTROL_FACTORY(Page_Voie)
