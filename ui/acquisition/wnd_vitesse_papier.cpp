// Wnd_VitessePapier: window 46 of the acquisition and trigger setup pages, minimal for now: its
// exit key closes it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_VitessePapier final : public MinimalWindow {
 public:
  Wnd_VitessePapier() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_VitessePapier)
