// Wnd_FctMath: window 40 of the channel setup pages, minimal for now: its exit key closes it
// with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_FctMath final : public MinimalWindow {
 public:
  Wnd_FctMath() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_FctMath)
