// Wnd_Erreur: the error window (window kWndErreur, also message window
// kWndErreur). It shows ErrorText beside its warning sign; its key removes
// it at once from the message-window stack when it is there, else closes it
// without a result.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Erreur final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachClick(btnErreurExit_.get(), &Wnd_Erreur::OnExitClick); }
  HRESULT SetUp(HRESULT bound) override {
    if (txtErreur_) txtErreur_->SetText(ErrorText);
    return bound;
  }

 private:
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    if (MessageControls[MessageDepth])
      RemoveTopMessageWindow();
    else
      CloseWindow(0);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdErreur_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtErreur_;
  plat::xaml::Ref<plat::xaml::Button> btnErreurExit_;
  static const ElementBinding kElements[3];
};

const ElementBinding Wnd_Erreur::kElements[3] = {
    Bind<&Wnd_Erreur::grdErreur_>("grdErreur"),
    Bind<&Wnd_Erreur::txtErreur_>("txtErreur"),
    Bind<&Wnd_Erreur::btnErreurExit_>("btnErreurExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Erreur)
