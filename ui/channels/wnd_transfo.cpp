// Wnd_Transfo: the voltage transformer ratio of the power-network analysis
// (window kWndTransfo): "/ 1000", "/ 10", "X 1", "X 10" or "X 1000", stored
// at once; the exit key closes with the result signal.
#include "core/setup_block.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/channels/channel_popup.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"

namespace {

// The ratios 0..4 (10^-3, 10^-1, 1, 10, 10^3); a stored value of the grid's
// child count (6) or more is repaired to 0, 5 is kept (no ratio ticked).
constexpr int kRatioCount = 5;

// Returned by reference, so the same expression serves to read the code, to compare it and to give
// SetConfigByteLocked its address. It names element 0 of the array alone.
uint8_t& TransformerRatio() { return Setup.NetworkVoltageRatioExponent[0]; }

}  // namespace

class Wnd_Transfo final : public ChannelPopup {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnRatioChoice(Object* sender, RoutedEventArgs* args);

  plat::xaml::Ref<plat::xaml::Grid> grdTranfo_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdTransfo_[kRatioCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdTransfo_5_;
  // One grid, five radios and the exit key make 7. An entry more than the size does not compile,
  // one less leaves a blank entry at the end.
  static const ElementBinding kElements[7];
};

const ElementBinding Wnd_Transfo::kElements[7] = {
    Bind<&Wnd_Transfo::grdTranfo_>("grdTranfo"),
    BindAt<&Wnd_Transfo::rbtgrdTransfo_, 0>("rbtgrdTransfo_0"),
    BindAt<&Wnd_Transfo::rbtgrdTransfo_, 1>("rbtgrdTransfo_1"),
    BindAt<&Wnd_Transfo::rbtgrdTransfo_, 2>("rbtgrdTransfo_2"),
    BindAt<&Wnd_Transfo::rbtgrdTransfo_, 3>("rbtgrdTransfo_3"),
    BindAt<&Wnd_Transfo::rbtgrdTransfo_, 4>("rbtgrdTransfo_4"),
    Bind<&Wnd_Transfo::btngrdTransfo_5_>("btngrdTransfo_5"),
};

void Wnd_Transfo::AttachHandlers() {
  AttachLoaded(grdTranfo_.get(), &Wnd_Transfo::OnGridLoaded);
  // The radios share one handler, which tells them apart by their place in the grid. OnExitClick
  // is not declared here: it is inherited.
  for (auto& ratio : rbtgrdTransfo_) AttachClick(ratio.get(), &Wnd_Transfo::OnRatioChoice);
  AttachClick(btngrdTransfo_5_.get(), &Wnd_Transfo::OnExitClick);
}

HRESULT Wnd_Transfo::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Checked before the tick, so that the code used as a child index lies within the grid. With 6
  // children a stored 7 becomes 0, is committed, and "/ 1000" is ticked.
  if (grdTranfo_ && TransformerRatio() >= grdTranfo_->Children().Count()) {
    SetConfigByteLocked(&TransformerRatio(), 0);
    PostBackgroundCall(CommitConfig);
  }
  SetChildChecked(grdTranfo_.get(), TransformerRatio(), 1);
  return kHrOk;
}

HRESULT Wnd_Transfo::OnRatioChoice(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The radio's place is the code stored: the third radio has index 2 and stores 2, "X 1". The
  // bound kRatioCount keeps out the exit key's place, 5.
  const int i = GetRadioIndexInParent(sender);
  if (i < 0 || i >= kRatioCount) return kHrFail;
  SetConfigByteLocked(&TransformerRatio(), i);
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Transfo)
