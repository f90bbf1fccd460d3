// Wnd_Info: the information window (window kWndInfo). It shows InfoText
// beside its information sign; its close key is shown only when
// InfoWindowClosable is 1, and closes the window without a result.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

class Wnd_Info final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachClick(btnInfoExit_.get(), &Wnd_Info::OnExitClick); }
  HRESULT SetUp(HRESULT bound) override {
    if (txtInfo_) txtInfo_->SetText(InfoText);
    ShowElementPtr(btnInfoExit_.get(), InfoWindowClosable == 1 ? 1 : 0);
    return bound;
  }

 private:
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(0);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdInfo_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtInfo_;
  plat::xaml::Ref<plat::xaml::Button> btnInfoExit_;
  static const ElementBinding kElements[3];
};

const ElementBinding Wnd_Info::kElements[3] = {
    Bind<&Wnd_Info::grdInfo_>("grdInfo"),
    Bind<&Wnd_Info::txtInfo_>("txtInfo"),
    Bind<&Wnd_Info::btnInfoExit_>("btnInfoExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Info)
