// Wnd_Info: the information window (window kWndInfo). Its grid shows
// InfoText (cut to its last character) as it stands, beside the information
// sign. With InfoWindowClosable 1 its key closes it without a result; with 0
// the key is collapsed and nothing is attached to it: the window is a wait
// notice that its opener removes (a result handler on it, then a change of
// its enabled state).
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {
// Children of grdInfo.
constexpr int kMessageText = 0;
constexpr int kOkKey = 2;
constexpr float kSmallestFont = 11.0f;
constexpr float kBorder = 2.0f;  // the window's border, each side

// A long message (the service report's module lines) takes a smaller font
// until it fits its cell beside the sign, above the key: no line is pushed
// over the window's edge.
void FitMessage(const plat::xaml::UserControl* window, plat::xaml::Grid* grid) {
  plat::xaml::Ref<plat::xaml::TextBlock> text;
  if (GetChildTextBlock(grid, kMessageText, &text) != kHrOk || grid->ColumnDefinitions().Count() < 1 ||
      grid->RowDefinitions().Count() < 2)
    return;
  const float width = window->GetWidth() - 2 * kBorder - grid->ColumnDefinitions().At(0)->GetWidth().value;
  const float height = window->GetHeight() - 2 * kBorder - grid->RowDefinitions().At(1)->GetHeight().value;
  if (!(width > 0) || !(height > 0)) return;
  for (float size = text->GetFontSize(); size >= kSmallestFont; size -= 1.0f) {
    text->SetFontSize(size);
    text->Measure(plat::xaml::Size{width, plat::xaml::kInfinity});
    if (text->DesiredSize().height <= height) return;
  }
}
}  // namespace

class Wnd_Info final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  HRESULT SetUp(HRESULT bound) override {
    if (HrFailed(bound)) return bound;
    InfoText[std::size(InfoText) - 1] = u'\0';
    SetChildTextW(grdInfo_.get(), kMessageText, InfoText);
    FitMessage(this, grdInfo_.get());
    if (InfoWindowClosable == 1)
      AttachClick(btnInfoExit_.get(), &Wnd_Info::OnOkClick);
    else
      ShowChild(grdInfo_.get(), kOkKey, 0);
    return kHrOk;
  }

 private:
  HRESULT OnOkClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(0);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdInfo_;
  plat::xaml::Ref<plat::xaml::Button> btnInfoExit_;
  static const ElementBinding kElements[2];
};

const ElementBinding Wnd_Info::kElements[2] = {
    Bind<&Wnd_Info::grdInfo_>("grdInfo"),
    Bind<&Wnd_Info::btnInfoExit_>("btnInfoExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Info)
