// Wnd_Info: the information window (window 17) of the settings, files and
// system pages, minimal for now: it shows InfoText, and its exit key,
// shown only when InfoWindowClosable is 1, closes it without a result.
#include "ui/shell/app_shell.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Info final : public MinimalWindow {
 public:
  Wnd_Info() : MinimalWindow(false, true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    if (MessageText()) MessageText()->SetText(InfoText);
    if (ExitKey())
      ExitKey()->SetVisibility(InfoWindowClosable == 1 ? plat::xaml::Visibility::Visible
                                                       : plat::xaml::Visibility::Collapsed);
    return bound;
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_Info)
