// Page_AnalyseReseau: page 16 of the power-network analysis, minimal for now: its status bar
// returns to the home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_AnalyseReseau final : public MinimalPage {
 public:
  Page_AnalyseReseau() : MinimalPage(true) {}
};

QAR_USER_CONTROL_FACTORY(Page_AnalyseReseau)
