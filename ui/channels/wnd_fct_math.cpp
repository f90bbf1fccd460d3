// Wnd_FctMath: the kind of one automatic measurement (window kWndFctMath):
// radios 0..18 of "grdFctMath" for the kinds 0..18 ("Valeur mini" ..
// "Ecart-Type", the names of the trace page's measurement panel), radio 19
// never shown, the exit key at 20. The slot edited is EditedMeasurementSlot;
// a click stores its kind at once, and the exit key closes the window with
// the result signal.
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/measurement_slots.h"

namespace {

constexpr int kRadioCount = 20;
constexpr int kGridChildCount = 21;  // the radios and the exit key

// The kind byte of the slot edited; null for a slot outside the five.
uint8_t* EditedKind() {
  return EditedMeasurementSlot < kMeasurementSlotCount ? &Setup.MeasurementSlots[EditedMeasurementSlot][1] : nullptr;
}

}  // namespace

class Wnd_FctMath final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override {
    for (auto& radio : rbtgrdFctMath_) AttachClick(radio.get(), &Wnd_FctMath::OnKindClick);
    AttachClick(btngrdFctMath_20_.get(), &Wnd_FctMath::OnExit);
    AttachLoaded(grdFctMath_.get(), &Wnd_FctMath::OnGridLoaded);
  }

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    for (int k = 0; k < kMeasurementKindCount; k++) SetChildText(grdFctMath_.get(), k, MeasurementKindName(uint8_t(k)));
    ShowChild(grdFctMath_.get(), kMeasurementKindCount, 0);
    ShowKind();
    return kHrOk;
  }
  // A stored kind beyond the grid's children is repaired to 0; 19 and 20
  // stay, with no visible radio checked.
  void ShowKind() {
    uint8_t* const kind = EditedKind();
    if (!kind) return;
    if (*kind >= kGridChildCount) SetConfigByteLocked(kind, 0);
    for (int k = 0; k < kRadioCount; k++) SetChildChecked(grdFctMath_.get(), k, *kind == k ? 1 : 0);
    PostBackgroundCall(CommitConfig);
  }
  HRESULT OnKindClick(Object* sender, RoutedEventArgs* args) {
    auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
    if (!radio || !args) return kHrInvalidArg;
    const int index = GetRadioIndexInParent(radio);
    uint8_t* const kind = EditedKind();
    if (!kind || index < 0 || index >= kMeasurementKindCount) return kHrOk;
    SetConfigByteLocked(kind, index);
    PostBackgroundCall(CommitConfig);
    return kHrOk;
  }
  HRESULT OnExit(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  plat::xaml::Ref<plat::xaml::Grid> grdFctMath_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdFctMath_[kRadioCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdFctMath_20_;
  static const ElementBinding kElements[22];
};

const ElementBinding Wnd_FctMath::kElements[22] = {
    Bind<&Wnd_FctMath::grdFctMath_>("grdFctMath"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 0>("rbtgrdFctMath_0"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 1>("rbtgrdFctMath_1"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 2>("rbtgrdFctMath_2"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 3>("rbtgrdFctMath_3"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 4>("rbtgrdFctMath_4"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 5>("rbtgrdFctMath_5"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 6>("rbtgrdFctMath_6"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 7>("rbtgrdFctMath_7"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 8>("rbtgrdFctMath_8"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 9>("rbtgrdFctMath_9"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 10>("rbtgrdFctMath_10"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 11>("rbtgrdFctMath_11"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 12>("rbtgrdFctMath_12"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 13>("rbtgrdFctMath_13"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 14>("rbtgrdFctMath_14"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 15>("rbtgrdFctMath_15"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 16>("rbtgrdFctMath_16"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 17>("rbtgrdFctMath_17"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 18>("rbtgrdFctMath_18"),
    BindAt<&Wnd_FctMath::rbtgrdFctMath_, 19>("rbtgrdFctMath_19"),
    Bind<&Wnd_FctMath::btngrdFctMath_20_>("btngrdFctMath_20"),
};

QAR_USER_CONTROL_FACTORY(Wnd_FctMath)
