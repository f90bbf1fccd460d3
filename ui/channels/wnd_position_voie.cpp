// Wnd_PositionVoie: the place of the zero mark of channel CurrentChannel in
// its trace band (window kWndPositionVoie): bottom, centre or top, the keys
// 0..2 of "grdPosition" (ChannelScreenPosition -100, 0, 100). A key stores
// at once, asks the engine to commit and rescale the channel and closes the
// window with the result signal; the close key (3) stores nothing and gives
// no signal.
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/channels/current_channel.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

struct PositionKey {
  const LangText* caption;
  int8_t position;  // percent of the band, -100 bottom .. 100 top
};
constexpr PositionKey kPositionKeys[] = {{&TxtPositionMin, -100}, {&TxtPositionCentre, 0}, {&TxtPositionMax, 100}};
constexpr int kPositionKeyCount = int(std::size(kPositionKeys));

}  // namespace

class Wnd_PositionVoie final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto& key : btngrdPosition_) AttachClick(key.get(), &Wnd_PositionVoie::OnPositionClick);
    AttachClick(btngrdPosition_3_.get(), &Wnd_PositionVoie::OnCloseClick);
    AttachLoaded(grdPosition_.get(), &Wnd_PositionVoie::OnGridLoaded);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    for (int k = 0; k < kPositionKeyCount; k++)
      SetChildText(grdPosition_.get(), k, GetLangText(*kPositionKeys[k].caption));
    return kHrOk;
  }
  HRESULT OnPositionClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::Button*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int index = GetButtonIndexInParent(key);
    if (index < 0 || index >= kPositionKeyCount) return kHrOk;
    if (CurrentChannel < std::size(Setup.ChannelScreenPosition))
      SetConfigByteLocked(reinterpret_cast<uint8_t*>(&Setup.ChannelScreenPosition[CurrentChannel]),
                          kPositionKeys[index].position);
    PostBackgroundCall(CommitConfig);
    PostBackgroundCall(DeferredUpdateSelectedChannel);
    CloseWindow(1);
    return kHrOk;
  }
  HRESULT OnCloseClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(0);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdPosition_;
  plat::xaml::Ref<plat::xaml::Button> btngrdPosition_[kPositionKeyCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdPosition_3_;
  static const ElementBinding kElements[5];
};

const ElementBinding Wnd_PositionVoie::kElements[5] = {
    Bind<&Wnd_PositionVoie::grdPosition_>("grdPosition"),
    BindAt<&Wnd_PositionVoie::btngrdPosition_, 0>("btngrdPosition_0"),
    BindAt<&Wnd_PositionVoie::btngrdPosition_, 1>("btngrdPosition_1"),
    BindAt<&Wnd_PositionVoie::btngrdPosition_, 2>("btngrdPosition_2"),
    Bind<&Wnd_PositionVoie::btngrdPosition_3_>("btngrdPosition_3"),
};

QAR_USER_CONTROL_FACTORY(Wnd_PositionVoie)
