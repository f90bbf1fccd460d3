// Wnd_Lumin: window 58 of the settings, files and system pages, minimal for now: its exit key
// closes it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Lumin final : public MinimalWindow {
 public:
  Wnd_Lumin() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_Lumin)
