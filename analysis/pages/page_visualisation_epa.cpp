// Page_VisualisationEPA: page 13 of the power-network analysis, minimal for now: its status bar
// returns to the home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_VisualisationEPA final : public MinimalPage {
 public:
  Page_VisualisationEPA() : MinimalPage(true) {}
};

QAR_USER_CONTROL_FACTORY(Page_VisualisationEPA)
