// Wnd_Time: window 3 of the settings, files and system pages, minimal for now: its exit key
// closes it with the result signal. Also the 12-hour form of the clock texts.
#include "ui/system/wnd_time.h"

#include "acquisition/clock_time.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

int Format12HourSuffix(int hour, char16_t* suffix) {
  char narrow[3];
  const int h = SplitAmPm(hour, narrow);
  for (int i = 0; i < 3; ++i) suffix[i] = static_cast<char16_t>(narrow[i]);
  return h;
}

class Wnd_Time final : public MinimalWindow {
 public:
  Wnd_Time() : MinimalWindow() {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    TimeWindowInstance = this;
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_Time)
