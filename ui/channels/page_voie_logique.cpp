// Page_VoieLogique: page 5 of the channel setup pages, minimal for now: its status bar returns to
// the home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_VoieLogique final : public MinimalPage {
 public:
  Page_VoieLogique() : MinimalPage(true) {}
};

QAR_USER_CONTROL_FACTORY(Page_VoieLogique)
