// Wnd_ChoixVoie: the choice of one channel among the first ones (window
// kWndChoixVoie): ten radios, children 0..9 of "grdChoixVoie", for the
// channels 0..5 and 204..207, each captioned with the channel's label and
// its user name; only A1..A4 are offered. A click only changes
// ChosenChannel; the exit key (child 10) hands the choice over with the
// result signal.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr int kRowCount = 10;
// The channel of each row.
constexpr uint8_t kRowChannels[kRowCount] = {0, 1, 2, 3, 4, 5, 204, 205, 206, 207};
constexpr int kOfferedRows = 4;  // A1..A4
constexpr size_t kCaptionSize = 100;
constexpr size_t kNameChars = sizeof Setup.ChannelNames[0] - 1;

// The row of a channel, -1 for a channel the list does not hold.
int RowOf(uint8_t channel) {
  const auto* end = std::end(kRowChannels);
  const auto* at = std::find(std::begin(kRowChannels), end, channel);
  return at == end ? -1 : int(at - std::begin(kRowChannels));
}

}  // namespace

uint8_t ChosenChannel = 0;
uint8_t ChosenParameter = 0;

void ResetChannelChoiceState() { ChosenChannel = ChosenParameter = 0; }

class Wnd_ChoixVoie final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachLoaded(grdChoixVoie_.get(), &Wnd_ChoixVoie::OnGridLoaded);
    for (auto& radio : rbtgrdChoixVoie_) AttachClick(radio.get(), &Wnd_ChoixVoie::OnItemClick);
    AttachClick(btnChoixVoieExit_.get(), &Wnd_ChoixVoie::OnExitClick);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    for (int r = 0; r < kRowCount; r++) {
      const uint8_t c = kRowChannels[r];
      // The user's name as it stands, never a format.
      char name[kNameChars + 1] = {};
      std::memcpy(name, Setup.ChannelNames[c], kNameChars);
      TrimTrailingSpaces(name);
      char caption[kCaptionSize];
      std::snprintf(caption, sizeof caption, "%s : %s", ChannelLabels[c], name);
      SetChildText(grdChoixVoie_.get(), r, caption);
      ShowChild(grdChoixVoie_.get(), r, r < kOfferedRows ? 1 : 0);
    }
    const int chosen = RowOf(ChosenChannel);
    for (int r = 0; r < kRowCount; r++) SetChildChecked(grdChoixVoie_.get(), r, r == chosen ? 1 : 0);
    return kHrOk;
  }
  HRESULT OnItemClick(Object* sender, RoutedEventArgs* args) {
    auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
    if (!radio || !args) return kHrInvalidArg;
    const int r = GetRadioIndexInParent(radio);
    if (r >= 0 && r < kRowCount) ChosenChannel = kRowChannels[r];
    return kHrOk;
  }
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdChoixVoie_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdChoixVoie_[kRowCount];
  plat::xaml::Ref<plat::xaml::Button> btnChoixVoieExit_;
  static const ElementBinding kElements[12];
};

const ElementBinding Wnd_ChoixVoie::kElements[12] = {
    Bind<&Wnd_ChoixVoie::grdChoixVoie_>("grdChoixVoie"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 0>("rbtgrdChoixVoie_0"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 1>("rbtgrdChoixVoie_1"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 2>("rbtgrdChoixVoie_2"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 3>("rbtgrdChoixVoie_3"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 4>("rbtgrdChoixVoie_4"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 5>("rbtgrdChoixVoie_5"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 6>("rbtgrdChoixVoie_6"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 7>("rbtgrdChoixVoie_7"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 8>("rbtgrdChoixVoie_8"),
    BindAt<&Wnd_ChoixVoie::rbtgrdChoixVoie_, 9>("rbtgrdChoixVoie_9"),
    Bind<&Wnd_ChoixVoie::btnChoixVoieExit_>("btnChoixVoieExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_ChoixVoie)
