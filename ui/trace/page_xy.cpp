// Page_XY: page 9 of the trace display pages, minimal for now: its status bar returns to the
// home page.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/trace_page.h"

class Page_XY final : public MinimalPage {
 public:
  Page_XY() : MinimalPage(true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    ShownXyPage = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Page_XY)
