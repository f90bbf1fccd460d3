// Wnd_ChoixParam: the choice of one power-analysis parameter (window
// kWndChoixParam): radios 0..13 of "grdChoixParam" for the parameters shown
// on the trace page (NetworkShownSet among the NetworkChannelCount in use),
// under their labels, in one column of seven or two columns of equal
// height. A click only changes ChosenParameter; the exit key hands the
// choice over with the result signal.
#include <algorithm>
#include <iterator>

#include "core/channel_set.h"
#include "core/measure_text.h"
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

// Radio i of the grid stands for parameter i, so this count bounds the layout loop, the check
// marks and the clicks accepted.
constexpr int kRadioCount = 14;
constexpr int kOneColumnRows = 7;
// The quantity sits in the low four bits of a parameter word; the higher bits play no part in the
// test. A word of 0x38, for example, masks to 8 and counts as a parameter without quantity.
constexpr uint32_t kQuantityMask = 0xF;
constexpr uint32_t kEmptyQuantity = 8;  // a parameter without quantity

bool Shown(int i) { return ChannelSetTest(Setup.NetworkShownSet.Set, uint8_t(i)); }

}  // namespace

// Loading lays the grid out from the setup and checks the radio of ChosenParameter; clicks then
// write that shared variable, and the exit key merely closes. Nothing here writes to the setup, so
// the choice lives in ChosenParameter alone.
class Wnd_ChoixParam final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    AttachLoaded(grdChoixParam_.get(), &Wnd_ChoixParam::OnGridLoaded);
    for (auto& radio : rbtgrdChoixParam_) AttachClick(radio.get(), &Wnd_ChoixParam::OnItemClick);
    AttachClick(btnChoixParamExit_.get(), &Wnd_ChoixParam::OnExitClick);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    // The count is read once, so both loops below work from the same value. The cap at the size of
    // EpaParamWords keeps the scan inside the array whatever count is stored.
    const int in_use =
        std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), int(std::size(Setup.EpaParamWords)));
    // A shown parameter without quantity is left out, and the list is one shorter.
    int empty = 0;
    for (int i = 0; i < in_use; i++)
      if (Shown(i) && (Setup.EpaParamWords[i] & kQuantityMask) == kEmptyQuantity) empty = 1;
    const int n = ChannelSetCountAll(Setup.NetworkShownSet) - empty;
    // Up to seven entries stay in one column. Above that the list is halved, rounding up so the
    // first column takes the odd one: n = 9 gives 5 rows, five entries on the left and four on the
    // right.
    const int rows = n <= kOneColumnRows ? kOneColumnRows : (n + 1) / 2;
    // Counts the radios placed so far, while i remains the child index. Parameters that are not
    // shown therefore leave no gap: with 5 rows, the entry at k = 6 goes to row 1, column 1.
    int k = 0;
    for (int i = 0; i < kRadioCount; i++) {
      if (Shown(i) && i < in_use - empty) {
        char label[kMeasureLabelSize] = {};
        BuildMeasureLabel(label, uint8_t(i), 0);
        SetChildText(grdChoixParam_.get(), i, label);
        ShowChild(grdChoixParam_.get(), i, 1);
        SetChildGridRow(grdChoixParam_.get(), i, k % rows);
        SetChildGridColumn(grdChoixParam_.get(), i, k / rows);
        k++;
      } else {
        ShowChild(grdChoixParam_.get(), i, 0);
      }
    }
    // Hidden radios are set too. If ChosenParameter belongs to a hidden one, no visible radio is
    // checked and the value stays as it is until a click.
    for (int i = 0; i < kRadioCount; i++) SetChildChecked(grdChoixParam_.get(), i, i == ChosenParameter ? 1 : 0);
    return kHrOk;
  }
  HRESULT OnItemClick(Object* sender, RoutedEventArgs* args) {
    auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
    if (!radio || !args) return kHrInvalidArg;
    // The index is the radio's place among the grid's children, not its row and column, so it
    // still names the parameter after the layout has moved the radio to another cell.
    const int i = GetRadioIndexInParent(radio);
    if (i >= 0 && i < kRadioCount) ChosenParameter = uint8_t(i);
    return kHrOk;
  }
  // ChosenParameter needs no store here, as each click has already set it. Leaving without a click
  // hands back the value the window opened with.
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdChoixParam_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdChoixParam_[kRadioCount];
  plat::xaml::Ref<plat::xaml::Button> btnChoixParamExit_;
  // One grid, 14 radios and the exit key make 16. A change of kRadioCount must be followed here
  // and in the table below.
  static const ElementBinding kElements[16];
};

const ElementBinding Wnd_ChoixParam::kElements[16] = {
    Bind<&Wnd_ChoixParam::grdChoixParam_>("grdChoixParam"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 0>("rbtgrdChoixParam_0"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 1>("rbtgrdChoixParam_1"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 2>("rbtgrdChoixParam_2"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 3>("rbtgrdChoixParam_3"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 4>("rbtgrdChoixParam_4"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 5>("rbtgrdChoixParam_5"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 6>("rbtgrdChoixParam_6"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 7>("rbtgrdChoixParam_7"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 8>("rbtgrdChoixParam_8"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 9>("rbtgrdChoixParam_9"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 10>("rbtgrdChoixParam_10"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 11>("rbtgrdChoixParam_11"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 12>("rbtgrdChoixParam_12"),
    BindAt<&Wnd_ChoixParam::rbtgrdChoixParam_, 13>("rbtgrdChoixParam_13"),
    Bind<&Wnd_ChoixParam::btnChoixParamExit_>("btnChoixParamExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_ChoixParam)
