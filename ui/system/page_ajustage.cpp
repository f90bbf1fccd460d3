// Page_Ajustage: page 12 of the settings, files and system pages, minimal for now: its return
// key shows the home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_Ajustage final : public MinimalPage {
 public:
  Page_Ajustage() : MinimalPage(false) {}
};

QAR_USER_CONTROL_FACTORY(Page_Ajustage)
