// Wnd_ConfEcranEPA: window 41 of the power-network analysis, minimal for now: its exit key closes
// it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ConfEcranEPA final : public MinimalWindow {
 public:
  Wnd_ConfEcranEPA() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ConfEcranEPA)
