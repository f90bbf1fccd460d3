// Wnd_ValidationVoieCustom: window 62 of the acquisition and trigger setup pages, minimal for
// now: its exit key closes it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieCustom final : public MinimalWindow {
 public:
  Wnd_ValidationVoieCustom() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieCustom)
