// Wnd_Num: window 10 of the application shell, minimal for now: its exit key closes it with the
// result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Num final : public MinimalWindow {
 public:
  Wnd_Num() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_Num)
