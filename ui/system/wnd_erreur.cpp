// Wnd_Erreur: the error window (window 16, message window 16) of the
// settings, files and system pages, minimal for now: it shows ErrorText,
// and its exit key removes it at once from the message-window stack when
// it is there, else closes it without a result.
#include "ui/shell/app_shell.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Erreur final : public MinimalWindow {
 public:
  Wnd_Erreur() : MinimalWindow(false, true) {}

 protected:
  HRESULT SetUp(HRESULT bound) override {
    if (MessageText()) MessageText()->SetText(ErrorText);
    return bound;
  }
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) override {
    if (!sender || !args) return kHrInvalidArg;
    if (MessageControls[MessageDepth])
      RemoveTopMessageWindow();
    else
      CloseWindow(0);
    return kHrOk;
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_Erreur)
