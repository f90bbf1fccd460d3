// Wnd_SelectPositionVoie: one slot of the current display group (window
// kWndSelectPositionVoie). It shows the group's name and its 24 slots as
// the radios "chkgrdVoie_11".."_34" of "grdVoieSelection", each with the
// user name of its channel; an empty slot reads "NA", dimmed and disabled.
// A pick goes to SelectedGroupSlot and closes the window with the result
// signal; the exit key closes it the same way and leaves SelectedGroupSlot
// as it was. The group is copied once at opening. On the 10-input model a
// group holds 10 inputs and 4 function channels: slots 14..23 are hidden.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/channel_groups.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_popup_exchange.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr int kSlotCount = kGroupSlotCount;
constexpr int kFirstSlotHiddenOn10Inputs = 14;
constexpr size_t kNameChars = 26;
constexpr size_t kLongName = 18;  // from this length the smaller font
constexpr float kLongNameFontSize = 12.0f, kShortNameFontSize = 16.0f;
constexpr float kEmptySlotOpacity = 0.15f;

// L"%.26S" of the channel's user name, trailing spaces removed; "NA" for an
// empty slot (or a channel without a name entry).
std::u16string SlotCaption(int32_t channel) {
  if (channel < 0 || size_t(channel) >= std::size(Setup.ChannelNames))
    return plat::Cp1252ToUtf16(GetLangText(TxtEmptySlot));
  const char* name = Setup.ChannelNames[channel];
  std::u16string caption = plat::Cp1252ToUtf16(std::string_view(name, strnlen(name, kNameChars)));
  caption.erase(caption.find_last_not_of(u' ') + 1);
  return caption;
}

}  // namespace

class Wnd_SelectPositionVoie final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachLoaded(grdAcquisitionVoie_.get(), &Wnd_SelectPositionVoie::OnGridLoaded);
    for (auto& slot : chkgrdVoie_) AttachClick(slot.get(), &Wnd_SelectPositionVoie::OnSlotClick);
    AttachClick(btnVoieSingleExit_31_.get(), &Wnd_SelectPositionVoie::OnExitClick);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    if (ModelFlag)
      for (int s = kFirstSlotHiddenOn10Inputs; s < kSlotCount; s++) ShowRadioButton(chkgrdVoie_[s].get(), 0);
    GetCurrentGroup(&group_);
    char name[kGroupNameSize] = {};
    GetGroupName(group_.GroupIndex, name);
    SetChildText(grdNameSelection_.get(), 0, name);
    FillSlots();
    return kHrOk;
  }
  void FillSlots() {
    plat::xaml::Grid* grid = grdVoieSelection_.get();
    for (int s = 0; s < kSlotCount; s++) {
      const int32_t channel = group_.Slots[s];
      if (channel < 0) {
        SetChildOpacity(grid, s, kEmptySlotOpacity);
        EnableChild(grid, s, 0);
      }
      const std::u16string caption = SlotCaption(channel);
      SetChildFontSize(grid, s, caption.size() < kLongName ? kShortNameFontSize : kLongNameFontSize);
      SetChildTextW(grid, s, caption.c_str());
    }
  }
  HRESULT OnSlotClick(Object* sender, RoutedEventArgs* args) {
    auto* slot = dynamic_cast<plat::xaml::RadioButton*>(sender);
    if (!slot || !args) return kHrInvalidArg;
    SelectedGroupSlot = GetRadioIndexInParent(slot);
    CloseWindow(1);
    return kHrOk;
  }
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  ChannelGroup group_{};  // the copy taken at opening
  plat::xaml::Ref<plat::xaml::Grid> grdAcquisitionVoie_;
  plat::xaml::Ref<plat::xaml::Grid> grdNameSelection_;
  plat::xaml::Ref<plat::xaml::Grid> grdVoieSelection_;
  plat::xaml::Ref<plat::xaml::RadioButton> chkgrdVoie_[kSlotCount];
  plat::xaml::Ref<plat::xaml::Grid> grdExit_;
  plat::xaml::Ref<plat::xaml::Button> btnVoieSingleExit_31_;
  static const ElementBinding kElements[29];
};

#define QAR_SLOT(s, name) BindAt<&Wnd_SelectPositionVoie::chkgrdVoie_, s>(name)
const ElementBinding Wnd_SelectPositionVoie::kElements[29] = {
    Bind<&Wnd_SelectPositionVoie::grdAcquisitionVoie_>("grdAcquisitionVoie"),
    Bind<&Wnd_SelectPositionVoie::grdNameSelection_>("grdNameSelection"),
    Bind<&Wnd_SelectPositionVoie::grdVoieSelection_>("grdVoieSelection"),
    QAR_SLOT(0, "chkgrdVoie_11"),
    QAR_SLOT(1, "chkgrdVoie_12"),
    QAR_SLOT(2, "chkgrdVoie_13"),
    QAR_SLOT(3, "chkgrdVoie_14"),
    QAR_SLOT(4, "chkgrdVoie_15"),
    QAR_SLOT(5, "chkgrdVoie_16"),
    QAR_SLOT(6, "chkgrdVoie_17"),
    QAR_SLOT(7, "chkgrdVoie_18"),
    QAR_SLOT(8, "chkgrdVoie_19"),
    QAR_SLOT(9, "chkgrdVoie_20"),
    QAR_SLOT(10, "chkgrdVoie_21"),
    QAR_SLOT(11, "chkgrdVoie_22"),
    QAR_SLOT(12, "chkgrdVoie_23"),
    QAR_SLOT(13, "chkgrdVoie_24"),
    QAR_SLOT(14, "chkgrdVoie_25"),
    QAR_SLOT(15, "chkgrdVoie_26"),
    QAR_SLOT(16, "chkgrdVoie_27"),
    QAR_SLOT(17, "chkgrdVoie_28"),
    QAR_SLOT(18, "chkgrdVoie_29"),
    QAR_SLOT(19, "chkgrdVoie_30"),
    QAR_SLOT(20, "chkgrdVoie_31"),
    QAR_SLOT(21, "chkgrdVoie_32"),
    QAR_SLOT(22, "chkgrdVoie_33"),
    QAR_SLOT(23, "chkgrdVoie_34"),
    Bind<&Wnd_SelectPositionVoie::grdExit_>("grdExit"),
    Bind<&Wnd_SelectPositionVoie::btnVoieSingleExit_31_>("btnVoieSingleExit_31"),
};
#undef QAR_SLOT

QAR_USER_CONTROL_FACTORY(Wnd_SelectPositionVoie)
