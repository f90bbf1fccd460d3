// Wnd_VoiesSpeciales: window 65 of the channel setup pages, minimal for now: its exit key closes
// it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_VoiesSpeciales final : public MinimalWindow {
 public:
  Wnd_VoiesSpeciales() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_VoiesSpeciales)
