// Wnd_SamplingPeriod: window 68 of the acquisition and trigger setup pages, minimal for now: its
// exit key closes it with the result signal.
#include "ui/acquisition/averaging_channel.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

uint32_t AveragingChannel = 0;

class Wnd_SamplingPeriod final : public MinimalWindow {
 public:
  Wnd_SamplingPeriod() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_SamplingPeriod)
