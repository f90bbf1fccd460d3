// Wnd_FormatNombre: the number format of channel CurrentChannel (window
// kWndFormatNombre): three radios "ISO", "Exposant", "Fixe" (children 0..2
// of "grdChoixFormat") for ChannelScaleMode 0, 1, 2. A click stores the
// format at once and asks the engine to commit it and rescale the channel;
// the window stays open until its exit key, which closes it with the result
// signal (its opener then refreshes).
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {
constexpr int kFormatCount = 3;
}  // namespace

class Wnd_FormatNombre final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto& radio : rbtgrdChoixFormat_) AttachClick(radio.get(), &Wnd_FormatNombre::OnFormatClick);
    AttachClick(btnChoixFormatExit_.get(), &Wnd_FormatNombre::OnExit);
    AttachLoaded(grdChoixFormat_.get(), &Wnd_FormatNombre::OnGridLoaded);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    for (int k = 0; k < kFormatCount; k++)
      SetChildText(grdChoixFormat_.get(), k, GetLangTextItem(TxtNumberFormatList, uint8_t(k)));
    ShowFormat();
    return kHrOk;
  }
  // A stored code outside 0..2 checks no radio.
  void ShowFormat() {
    const uint8_t code =
        CurrentChannel < std::size(Setup.ChannelScaleMode) ? Setup.ChannelScaleMode[CurrentChannel] : 0xFF;
    for (int k = 0; k < kFormatCount; k++) SetChildChecked(grdChoixFormat_.get(), k, code == k ? 1 : 0);
  }
  HRESULT OnFormatClick(Object* sender, RoutedEventArgs* args) {
    auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
    if (!radio || !args) return kHrInvalidArg;
    const int index = GetRadioIndexInParent(radio);
    if (index < 0 || index >= kFormatCount || CurrentChannel >= std::size(Setup.ChannelScaleMode)) return kHrOk;
    SetConfigByteLocked(&Setup.ChannelScaleMode[CurrentChannel], index);
    PostBackgroundCall(CommitConfig);
    PostBackgroundCall(DeferredUpdateSelectedChannel);
    return kHrOk;
  }
  HRESULT OnExit(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdChoixFormat_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdChoixFormat_[kFormatCount];
  plat::xaml::Ref<plat::xaml::Button> btnChoixFormatExit_;
  static const ElementBinding kElements[5];
};

const ElementBinding Wnd_FormatNombre::kElements[5] = {
    Bind<&Wnd_FormatNombre::grdChoixFormat_>("grdChoixFormat"),
    BindAt<&Wnd_FormatNombre::rbtgrdChoixFormat_, 0>("rbtgrdChoixFormat_0"),
    BindAt<&Wnd_FormatNombre::rbtgrdChoixFormat_, 1>("rbtgrdChoixFormat_1"),
    BindAt<&Wnd_FormatNombre::rbtgrdChoixFormat_, 2>("rbtgrdChoixFormat_2"),
    Bind<&Wnd_FormatNombre::btnChoixFormatExit_>("btnChoixFormatExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_FormatNombre)
