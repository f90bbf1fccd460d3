// Wnd_Erreur: the error window (window kWndErreur, also a message window).
// Its grid shows ErrorText (cut to its last character) as it stands, beside
// the error sign. Its key empties the text and, when a window is on the
// message-window stack, removes that one at once and stays; else it closes
// itself without a result, so a result handler attached to it never runs.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {
constexpr int kMessageText = 0;  // child of grdErreur
}  // namespace

class Wnd_Erreur final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachClick(btnErreurExit_.get(), &Wnd_Erreur::OnOkClick); }
  // At load, also on the message-window stack, which shows it at once.
  HRESULT SetUp(HRESULT bound) override {
    if (HrFailed(bound)) return bound;
    ErrorText[std::size(ErrorText) - 1] = u'\0';
    SetChildTextW(grdErreur_.get(), kMessageText, ErrorText);
    return kHrOk;
  }

 private:
  HRESULT OnOkClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    ErrorText[0] = u'\0';
    if (MessageControls[MessageDepth])
      RemoveTopMessageWindow();
    else
      CloseWindow(0);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdErreur_;
  plat::xaml::Ref<plat::xaml::Button> btnErreurExit_;
  static const ElementBinding kElements[2];
};

const ElementBinding Wnd_Erreur::kElements[2] = {
    Bind<&Wnd_Erreur::grdErreur_>("grdErreur"),
    Bind<&Wnd_Erreur::btnErreurExit_>("btnErreurExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Erreur)
