// Wnd_ValidationVoie: the acquired channels of the small six-input layout
// (window kWndValidationVoieXY from the XY page; window kWndValidationVoie and
// page kPageValidationVoie create it too). Its twelve boxes, children 0..11
// of "grdValidVoie" before the exit key (child 12), store at once into
// SetupBlock.ValidChannels:
//   0..5  inputs 1..6 (channels 0..5), captioned with their names;
//   6..9  the function channels 204..207, shown only while the function
//         channels are on;
//   10    the function-channels flag ("Fonctions"); 11 the logic-channels
//         flag ("Voies logiques ").
// Each store is a locked setter followed by CommitConfig. Opened from the XY
// page (ValidationFromXyPage 1) the box of the X channel and the logic box
// are collapsed. In memory-output mode (ValidationMemoryOutput 1) a channel
// that the current memory block did not record loses its bit as the popup
// opens. The exit key clears ValidationMemoryOutput and closes with the
// result signal.
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/module_bus.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr int kInputBoxes = 6;  // boxes 0..5: channels 0..5
constexpr int kFunctionBoxFirst = 6;
constexpr int kFunctionBoxes = 4;  // boxes 6..9: channels 204..207
constexpr int kFunctionsBox = 10;
constexpr int kLogicBox = 11;
constexpr int kBoxCount = 12;
constexpr uint8_t kFunctionsEntry = 1;  // of the "Voies" / "Fonctions" list
constexpr uint8_t kThreePhase = 2;
constexpr uint8_t kTwoInputsFitted = 2;

// The channel's name as the box caption (up to its NUL, 26 characters).
void WriteBoxName(plat::xaml::Grid* grid, int box, int channel) {
  char name[sizeof Setup.ChannelNames[0]];
  std::memcpy(name, Setup.ChannelNames[channel], sizeof name - 1);
  name[sizeof name - 1] = '\0';
  SetChildText(grid, box, name);
}

// Whether input box n (0..5) is collapsed in the present state.
bool InputBoxHidden(int n) {
  const bool network = Shared(Setup.NetworkAnalysisMode) == 1;
  if (ValidationFromXyPage == 1 && n == Shared(Setup.XyChannelX)) return true;
  if (n < 2) return network;
  if (n < 4)
    return FittedChannelCount == kTwoInputsFitted ||
           (network && Shared(Setup.NetworkSettings.NetworkType) == kThreePhase);
  return OptionalInputsFitted == 0;
}

}  // namespace

class Wnd_ValidationVoie final : public CustomUserControl {
 public:
  Wnd_ValidationVoie() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCloseClick(Object* sender, RoutedEventArgs* args);
  void Refresh();
  void ApplyMemoryOutputLimits();

  plat::xaml::Ref<plat::xaml::Grid> grdValidVoie_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdValidVoie_[kBoxCount];
  plat::xaml::Ref<plat::xaml::Button> btngrdValidVoie_12_;
  static const ElementBinding kElements[14];
};

const ElementBinding Wnd_ValidationVoie::kElements[14] = {
    Bind<&Wnd_ValidationVoie::grdValidVoie_>("grdValidVoie"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 0>("chkgrdValidVoie_0"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 1>("chkgrdValidVoie_1"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 2>("chkgrdValidVoie_2"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 3>("chkgrdValidVoie_3"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 4>("chkgrdValidVoie_4"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 5>("chkgrdValidVoie_5"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 6>("chkgrdValidVoie_6"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 7>("chkgrdValidVoie_7"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 8>("chkgrdValidVoie_8"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 9>("chkgrdValidVoie_9"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 10>("chkgrdValidVoie_10"),
    BindAt<&Wnd_ValidationVoie::chkgrdValidVoie_, 11>("chkgrdValidVoie_11"),
    Bind<&Wnd_ValidationVoie::btngrdValidVoie_12_>("btngrdValidVoie_12"),
};

void Wnd_ValidationVoie::AttachHandlers() {
  for (auto& box : chkgrdValidVoie_) AttachClick(box.get(), &Wnd_ValidationVoie::OnBoxClick);
  AttachClick(btngrdValidVoie_12_.get(), &Wnd_ValidationVoie::OnCloseClick);
  AttachLoaded(grdValidVoie_.get(), &Wnd_ValidationVoie::OnGridLoaded);
}

HRESULT Wnd_ValidationVoie::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* grid = grdValidVoie_.get();
  SetChildText(grid, kFunctionsBox, GetLangTextItem(TxtChannelsFunctions, kFunctionsEntry));
  SetChildText(grid, kLogicBox, GetLangText(TxtLogicChannelsBox));
  ShowChild(grid, kLogicBox, ValidationFromXyPage == 1 ? 0 : 1);
  Refresh();
  ApplyMemoryOutputLimits();
  return kHrOk;
}

void Wnd_ValidationVoie::Refresh() {
  plat::xaml::Grid* grid = grdValidVoie_.get();
  const ChannelSelection valid = Setup.ValidChannels;
  const bool network = Shared(Setup.NetworkAnalysisMode) == 1;
  for (int n = 0; n < kInputBoxes; n++) {
    SetChildChecked(grid, n, ChannelSetTest(valid, uint8_t(n)));
    WriteBoxName(grid, n, n);
    if (InputBoxHidden(n)) ShowChild(grid, n, 0);
  }
  for (int j = 0; j < kFunctionBoxes; j++) {
    const int box = kFunctionBoxFirst + j;
    const uint8_t channel = uint8_t(kFunctionChannelFirst + j);
    if (network || valid.FunctionChannelsOn == 0) {
      ShowChild(grid, box, 0);
      continue;
    }
    SetChildChecked(grid, box, ChannelSetTest(valid, channel));
    WriteBoxName(grid, box, channel);
    ShowChild(grid, box, 1);
  }
  if (network)
    ShowChild(grid, kFunctionsBox, 0);
  else
    SetChildChecked(grid, kFunctionsBox, valid.FunctionChannelsOn == 1 ? 1 : 0);
  SetChildChecked(grid, kLogicBox, valid.LogicChannelsOn == 1 ? 1 : 0);
}

void Wnd_ValidationVoie::ApplyMemoryOutputLimits() {
  if (ValidationMemoryOutput == 1) {
    plat::xaml::Grid* grid = grdValidVoie_.get();
    const ChannelSelection recorded = CurrentBlock.BlockChannels;
    auto limit = [&](int box, uint8_t channel) {
      if (ChannelSetTest(recorded, channel)) return;
      ShowChild(grid, box, 0);
      SetConfigBitLocked(&Setup.ValidChannels.Set, channel, 0);
    };
    for (int n = 0; n < kInputBoxes; n++) limit(n, uint8_t(n));
    for (int j = 0; j < kFunctionBoxes; j++) limit(kFunctionBoxFirst + j, uint8_t(kFunctionChannelFirst + j));
    if (recorded.LogicChannelsOn == 0) {
      SetConfigByteLocked(&Setup.ValidChannels.LogicChannelsOn, 0);
      ShowChild(grid, kLogicBox, 0);
    }
  }
  PostBackgroundCall(CommitConfig);
}

HRESULT Wnd_ValidationVoie::OnBoxClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  const int index = GetCheckBoxIndexInParent(box);
  const uint32_t ticked = box->GetIsChecked() ? 1 : 0;
  if (index >= 0 && index < kInputBoxes) {
    SetConfigBitLocked(&Setup.ValidChannels.Set, uint32_t(index), ticked);
  } else if (index >= kFunctionBoxFirst && index < kFunctionBoxFirst + kFunctionBoxes) {
    SetConfigBitLocked(&Setup.ValidChannels.Set, uint32_t(kFunctionChannelFirst + index - kFunctionBoxFirst), ticked);
  } else if (index == kFunctionsBox) {
    SetConfigByteLocked(&Setup.ValidChannels.FunctionChannelsOn, int32_t(ticked));
    Refresh();
    ApplyMemoryOutputLimits();
  } else if (index == kLogicBox) {
    SetConfigByteLocked(&Setup.ValidChannels.LogicChannelsOn, int32_t(ticked));
  }
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

HRESULT Wnd_ValidationVoie::OnCloseClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ValidationMemoryOutput = 0;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoie)
