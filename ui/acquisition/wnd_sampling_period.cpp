// Wnd_SamplingPeriod: window 68 of the acquisition and trigger setup pages, minimal for now: its
// exit key closes it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_SamplingPeriod final : public MinimalWindow {
 public:
  Wnd_SamplingPeriod() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_SamplingPeriod)
