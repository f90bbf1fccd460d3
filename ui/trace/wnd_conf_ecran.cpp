// Wnd_ConfEcran: window 33 of the trace display pages, minimal for now: its exit key closes it
// with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ConfEcran final : public MinimalWindow {
 public:
  Wnd_ConfEcran() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ConfEcran)
