// Wnd_Calcul: the automatic measurements of the trace page (window
// kWndCalcul): how many (1 to 5, "grdCalculNb"), the channel of each
// ("grdCalculVoie", through the single-channel choice of the running model)
// and its kind ("grdCalculFonction", through the kind window kWndFctMath),
// and a stepper ("grdVoieFonction") that moves every measurement together
// to the previous or next recorded channel while they all measure one
// channel. Every change is stored at once and committed; the exit key
// closes the window with the result signal.
#include <algorithm>
#include <cstdio>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/texts/trace_popup_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/repeat_button.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/measurement_slots.h"

namespace {

using plat::xaml::Grid;

// Both grids are laid out alike: text at child 0, the key down at 1, the key up at 2. One pair of
// constants therefore serves both step handlers.
constexpr int kCountDown = 1, kCountUp = 2;  // children of grdCalculNb and of grdVoieFonction
// In bytes, with the terminator: snprintf cuts a longer translated caption at 39 bytes.
constexpr size_t kCaptionSize = 40;

// The slots in use, at most the five.
uint8_t ActiveSlots() { return std::min<uint8_t>(Shared(Setup.MeasurementCount), kMeasurementSlotCount); }
// Byte 0 of a slot is its channel, byte 1 its kind.
uint8_t SlotChannel(int k) { return Setup.MeasurementSlots[k][0]; }
// A stored number past the label table gives an empty label instead of a read beyond the array.
const char* LabelOf(uint8_t c) { return c < kLabelledChannelCount ? ChannelLabels[c] : ""; }
// A channel the stepper may move to: a recorded one (function channels only
// with the selection's function-channel flag).
bool Recorded(int c) { return ChannelSetHas(Setup.ValidChannels, uint8_t(c)) != 0; }

}  // namespace

// The window keeps no copy of the measurements. The Show methods read Setup anew each time, so a
// handler has to store first and redraw after. A choice made in a popup comes back through result_
// in a second handler, and the slot it is meant for waits in CalculChannelSlot meanwhile.
class Wnd_Calcul final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  // The keys of one group share a handler, which finds out the key pressed from its index in the
  // parent grid.
  void AttachHandlers() override {
    AttachClick(rbtngrdCalculNb_1_.get(), &Wnd_Calcul::OnCountStepClick);
    AttachClick(rbtngrdCalculNb_2_.get(), &Wnd_Calcul::OnCountStepClick);
    for (auto& key : btngrdCalculVoie_) AttachClick(key.get(), &Wnd_Calcul::OnChannelClick);
    for (auto& key : btngrdCalculFonction_) AttachClick(key.get(), &Wnd_Calcul::OnFunctionClick);
    AttachClick(btnCalculExit_.get(), &Wnd_Calcul::OnExitClick);
    // The first texts are written once the grid is loaded, not here.
    AttachLoaded(grdCalcul_.get(), &Wnd_Calcul::OnGridLoaded);
    AttachClick(rbtngrdVoieNb_1_.get(), &Wnd_Calcul::OnCommonChannelStepClick);
    AttachClick(rbtngrdVoieNb_2_.get(), &Wnd_Calcul::OnCommonChannelStepClick);
  }

 private:
  using Args = PopupResult::Args;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    RefreshAll();
    return kHrOk;
  }
  // A new count changes more than the rows: the common channel is judged on the slots in use only.
  // With channels 3, 3, 7 the stepper shows at a count of 2 and disappears at 3.
  void RefreshAll() {
    ShowCount();
    ShowChannels();
    ShowFunctions();
    ShowCommonChannel();
  }
  void ShowCount() {
    const uint8_t count = Shared(Setup.MeasurementCount);
    char caption[kCaptionSize];
    // 0 takes the singular wording as 1 does.
    std::snprintf(caption, sizeof caption, "%d %s", count,
                  GetLangText(count <= 1 ? TxtMathCalculationOne : TxtMathCalculationMany));
    SetChildText(grdCalculNb_.get(), 0, caption);
    // A count of 3 shows rows 0 to 2 and hides rows 3 and 4, in both columns.
    for (int k = 0; k < kMeasurementSlotCount; k++) {
      ShowChild(grdCalculVoie_.get(), k, k < count ? 1 : 0);
      ShowChild(grdCalculFonction_.get(), k, k < count ? 1 : 0);
    }
  }
  // Every key is written, the hidden ones too.
  void ShowChannels() {
    for (int k = 0; k < kMeasurementSlotCount; k++)
      SetChildText(grdCalculVoie_.get(), k, GetLangText(TxtChannelWord), LabelOf(SlotChannel(k)));
  }
  void ShowFunctions() {
    for (int k = 0; k < kMeasurementSlotCount; k++)
      SetChildText(grdCalculFonction_.get(), k, MeasurementKindName(Setup.MeasurementSlots[k][1]));
  }
  // Slots 1 and up are compared with slot 0. With a single measurement the loop has nothing to
  // compare and the answer is true, so the stepper is offered then too.
  bool OneChannel() const {
    for (int k = 1; k < ActiveSlots(); k++)
      if (SlotChannel(k) != SlotChannel(0)) return false;
    return true;
  }
  void ShowCommonChannel() {
    if (!OneChannel()) {
      ShowElement(grdVoieFonction_.get(), 0);
      return;
    }
    // The text is not kept up to date while the stepper is hidden, so it is rewritten before the
    // grid is shown again.
    SetChildText(grdVoieFonction_.get(), 0, GetLangText(TxtChannelWord), LabelOf(SlotChannel(0)));
    ShowElement(grdVoieFonction_.get(), 1);
  }

  HRESULT OnCountStepClick(Object* sender, RoutedEventArgs* args) {
    // The cast gives null for a null sender as well as for one that is not a UIElement, so the
    // test below covers both.
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int index = GetRepeatButtonIndexInParent(key);
    // Read once, so that the limits are tested on the same value that is stepped.
    const uint8_t count = Shared(Setup.MeasurementCount);
    if ((index == kCountDown && count > 1) || (index == kCountUp && count < kMeasurementSlotCount)) {
      // Only the count is stored. The slot bytes stay as they are, so a measurement dropped by a
      // step down returns with its channel and kind on the next step up.
      SetConfigByteLocked(&Setup.MeasurementCount, index == kCountDown ? count - 1 : count + 1);
      RefreshAll();
    }
    PostBackgroundCall(CommitConfig);
    return kHrOk;
  }

  HRESULT OnChannelClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int k = GetButtonIndexInParent(key);
    // The child index serves directly as the slot number, so the keys must stay the first children
    // of their grid, in slot order.
    if (k < 0 || k >= kMeasurementSlotCount) return kHrOk;
    // The result handler is not given the slot, so it is left here before the choice opens.
    CalculChannelSlot = uint32_t(k);
    // Must come before Open, so that the choice starts from the channel the slot has now.
    PresetRunningModelPicker(int16_t(SlotChannel(k)));
    result_.Open(this, RunningModelPickWindow(), &Wnd_Calcul::OnChannelChosen);
    return kHrOk;
  }
  HRESULT OnChannelChosen(Object* sender, Args* args) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    const int channel = RunningModelPickExchange().Result;
    // The slot number is checked again because it comes from a shared variable. A negative or
    // unlabelled channel leaves the slot unchanged.
    if (CalculChannelSlot >= kMeasurementSlotCount || channel < 0 || channel >= kLabelledChannelCount) return kHrOk;
    SetConfigByteLocked(&Setup.MeasurementSlots[CalculChannelSlot][0], channel);
    ShowChannels();
    // One new channel can break or restore the agreement between slots: 3, 3 turned into 3, 7
    // hides the stepper, and back to 3, 3 shows it.
    ShowCommonChannel();
    PostBackgroundCall(CommitConfig);
    return kHrOk;
  }

  HRESULT OnFunctionClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int k = GetButtonIndexInParent(key);
    if (k < 0 || k >= kMeasurementSlotCount) return kHrOk;
    // Both variables are set before the window opens, since the Open call does not carry the slot.
    CalculChannelSlot = EditedMeasurementSlot = uint32_t(k);
    result_.Open(this, kWndFctMath, &Wnd_Calcul::OnFunctionChosen);
    return kHrOk;
  }
  // The kind window stored the kind itself.
  HRESULT OnFunctionChosen(Object* sender, Args* args) {
    if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
    // Neither the count nor a channel is changed on this path, so the kind captions are enough.
    ShowFunctions();
    return kHrOk;
  }

  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args) {
    if (!sender || !args) return kHrInvalidArg;
    CloseWindow(1);
    return kHrOk;
  }

  // The nearest recorded channel below (down) or above (up) the common one,
  // channel 0 and channel 243 included; -1 when there is none.
  static int NextRecorded(int c0, int step) {
    // The search starts beside c0, never on it. With 2, 5 and 9 recorded and c0 = 5, down tries 4,
    // 3, 2 and returns 2, while up tries 6 to 9 and returns 9. It does not wrap round: up from 9
    // runs off the end and gives -1.
    for (int c = c0 + step; c >= 0 && c < kLabelledChannelCount; c += step)
      if (Recorded(c)) return c;
    return -1;
  }
  HRESULT OnCommonChannelStepClick(Object* sender, RoutedEventArgs* args) {
    auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
    if (!key || !args) return kHrInvalidArg;
    const int index = GetRepeatButtonIndexInParent(key);
    // Kept in a local because the loop below overwrites slot 0 first. Taken afresh from the slot,
    // the difference would be 0 for the slots after it.
    const int c0 = SlotChannel(0);
    // An index that is neither key gives -1, as does a search without result, and no slot moves.
    const int target = index == kCountDown ? NextRecorded(c0, -1) : index == kCountUp ? NextRecorded(c0, +1) : -1;
    if (target >= 0) {
      // Every slot in use moves by the same step (they share c0 while the
      // stepper is shown).
      for (int k = 0; k < ActiveSlots(); k++)
        SetConfigByteLocked(&Setup.MeasurementSlots[k][0], SlotChannel(k) + (target - c0));
      // Slots beyond the count kept their own channels, so raising the count later can hide the
      // stepper again.
      RefreshAll();
    }
    PostBackgroundCall(CommitConfig);
    return kHrOk;
  }

  PopupResult result_;  // of the popup this window waits for
  plat::xaml::Ref<Grid> grdCalcul_;
  plat::xaml::Ref<Grid> grdCalculNb_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdCalculNb_1_, rbtngrdCalculNb_2_;
  plat::xaml::Ref<Grid> grdCalculVoie_;
  // One key for each slot, as in btngrdCalculFonction_ below; the array index is the slot number.
  plat::xaml::Ref<plat::xaml::Button> btngrdCalculVoie_[kMeasurementSlotCount];
  plat::xaml::Ref<Grid> grdCalculFonction_;
  plat::xaml::Ref<plat::xaml::Button> btngrdCalculFonction_[kMeasurementSlotCount];
  plat::xaml::Ref<Grid> grdVoieFonction_;
  // These two are the keys of grdVoieFonction, though their names carry another prefix.
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdVoieNb_1_, rbtngrdVoieNb_2_;
  plat::xaml::Ref<plat::xaml::Button> btnCalculExit_;
  static const ElementBinding kElements[20];
};

// Pairs each element name with the member that receives it. One more slot would need an entry in
// both key columns and a larger array size, here and in the class.
const ElementBinding Wnd_Calcul::kElements[20] = {
    Bind<&Wnd_Calcul::grdCalcul_>("grdCalcul"),
    Bind<&Wnd_Calcul::grdCalculNb_>("grdCalculNb"),
    Bind<&Wnd_Calcul::rbtngrdCalculNb_1_>("rbtngrdCalculNb_1"),
    Bind<&Wnd_Calcul::rbtngrdCalculNb_2_>("rbtngrdCalculNb_2"),
    Bind<&Wnd_Calcul::grdCalculVoie_>("grdCalculVoie"),
    BindAt<&Wnd_Calcul::btngrdCalculVoie_, 0>("btngrdCalculVoie_0"),
    BindAt<&Wnd_Calcul::btngrdCalculVoie_, 1>("btngrdCalculVoie_1"),
    BindAt<&Wnd_Calcul::btngrdCalculVoie_, 2>("btngrdCalculVoie_2"),
    BindAt<&Wnd_Calcul::btngrdCalculVoie_, 3>("btngrdCalculVoie_3"),
    BindAt<&Wnd_Calcul::btngrdCalculVoie_, 4>("btngrdCalculVoie_4"),
    Bind<&Wnd_Calcul::grdCalculFonction_>("grdCalculFonction"),
    BindAt<&Wnd_Calcul::btngrdCalculFonction_, 0>("btngrdCalculFonction_0"),
    BindAt<&Wnd_Calcul::btngrdCalculFonction_, 1>("btngrdCalculFonction_1"),
    BindAt<&Wnd_Calcul::btngrdCalculFonction_, 2>("btngrdCalculFonction_2"),
    BindAt<&Wnd_Calcul::btngrdCalculFonction_, 3>("btngrdCalculFonction_3"),
    BindAt<&Wnd_Calcul::btngrdCalculFonction_, 4>("btngrdCalculFonction_4"),
    Bind<&Wnd_Calcul::grdVoieFonction_>("grdVoieFonction"),
    Bind<&Wnd_Calcul::rbtngrdVoieNb_1_>("rbtngrdVoieNb_1"),
    Bind<&Wnd_Calcul::rbtngrdVoieNb_2_>("rbtngrdVoieNb_2"),
    Bind<&Wnd_Calcul::btnCalculExit_>("btnCalculExit"),
};

QAR_USER_CONTROL_FACTORY(Wnd_Calcul)
