// Wnd_ValidationVoieSingle10Channels: a window of the acquisition and trigger setup pages that no
// window id asks for, minimal for now: its exit key closes it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieSingle10Channels final : public MinimalWindow {
 public:
  Wnd_ValidationVoieSingle10Channels() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieSingle10Channels)
