// Status: the status bar of the pages (1,024 x 59), minimal for now: it
// shows its class name, becomes the status bar that the status operations
// reach (StatusControl) when it loads, and its menu key "btngrdStatus_38"
// shows the home page.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"

class Status final : public CustomUserControl {
 public:
  Status() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override { AttachClick(btngrdStatus_38_.get(), &Status::OnMenuClick); }
  HRESULT SetUp(HRESULT bound) override {
    StatusControl = this;
    return bound;
  }

 private:
  HRESULT OnMenuClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    ShowPage(kPageHome);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdStatus_;
  plat::xaml::Ref<plat::xaml::TextBlock> txtClassName_;
  plat::xaml::Ref<plat::xaml::Button> btngrdStatus_38_;
  static const ElementBinding kElements[3];
};

const ElementBinding Status::kElements[3] = {
    Bind<&Status::grdStatus_>("grdStatus"),
    Bind<&Status::txtClassName_>("txtClassName"),
    Bind<&Status::btngrdStatus_38_>("btngrdStatus_38"),
};

QAR_USER_CONTROL_FACTORY(Status)
