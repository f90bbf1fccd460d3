// Wnd_TraceMemoire: window 34 of the trace display pages, minimal for now: its exit key closes
// it with the result signal.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_TraceMemoire final : public MinimalWindow {
 public:
  Wnd_TraceMemoire() : MinimalWindow() {}
};

QAR_USER_CONTROL_FACTORY(Wnd_TraceMemoire)
