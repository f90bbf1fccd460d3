// Wnd_ConfEcranEPA: what the power view shows (window kWndConfEcranEPA),
// opened by the status bar's tools key on the power view. Full screen, the
// parameter table, the Fresnel diagram, the scope with its inputs and number
// of screens, the harmonics with their source, and the background, grid and
// cursor colours through the colour picker. Every choice is stored at once
// (the full-screen state directly, the setup through the locked setters and a
// CommitConfig); there is no cancel. The view shows the new arrangement when
// the status bar loads it again as the window closes; the colours show at
// once, through the shared brushes.
#include <cstdio>

#include "acquisition/block_descriptor.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_display.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/analysis_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "ui/analysis/page_visualisation_epa.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/chart_colours.h"

namespace {

using plat::xaml::Grid;

// NetworkType values this window tests for. Single-phase leaves two analysed voltage and current
// names instead of four, so several rows below depend on it.
constexpr uint8_t kSinglePhase = 0, kThreePhase = 2;
// The scope group: the box of the block, the four inputs, the count, its keys.
constexpr int kScopeBox = 0, kFirstInputBox = 1, kInputBoxes = 4, kCountText = 5, kFewerKey = 6, kMoreKey = 7;
// The harmonics group: the box of the block, the three sources, the four
// analysed channels.
constexpr int kHarmonicsBox = 0, kFirstSourceRadio = 1, kSourceRadios = 3, kFirstChannelRadio = 4,
              kLastChannelRadio = 7;
// HarmonicSource value for one chosen channel. The values below it (0 to 2) equal the offset of
// their radio from kFirstSourceRadio, which is why the code compares with < before it tests for
// equality.
constexpr uint8_t kSourceOneChannel = 3;
// Channel radios 6 and 7 (A3, A4 or U2, I2) are offered on an instrument
// with four fitted inputs.
constexpr uint8_t kFourInputs = 4;
// The view has graticules for at most six screens.
constexpr uint8_t kMostScreens = 6;

// The captions of TxtEpaScreenCaptions.
enum Caption : uint8_t {
  // The order is the index into the text table, and two runs are reached by arithmetic:
  // kCaptionVoltages + 0..2 for the source radios and kCaptionBackground + 0..2 for the colour
  // buttons. Both runs must stay consecutive and in the order of their controls.
  kCaptionFullScreen,
  kCaptionParameters,
  kCaptionFresnel,
  kCaptionScope,
  kCaptionHarmonics,
  kCaptionVoltages,
  kCaptionCurrents,
  kCaptionBoth,
  kCaptionBackground,
  kCaptionGrid,
  kCaptionCursor,
};

// Returns a reference so that the same name serves for reads through Shared and, by its address,
// for writes through SetConfigByteLocked.
uint8_t& ScopeScreenCount() { return Setup.NetworkGridLayout.GridCount; }
// Stores exactly 1 or 0. The Show methods test the display flags with == 1, so any other value
// would read back as unticked.
uint8_t Ticked(const plat::xaml::CheckBox* box) { return box->GetIsChecked() ? 1 : 0; }
// Hands CommitConfig to PostBackgroundCall rather than calling it in the click handler. Call it
// after the setters, so that the new values are in the setup when the commit is posted.
void Commit() { PostBackgroundCall(&CommitConfig); }

}  // namespace

// A click handler identifies its control by the position among the children of its group grid, so
// the k constants above must match the order of the children in the layout. The usual path is:
// find the index, write the setup through a locked setter, show the group again from the setup,
// then commit.
class Wnd_ConfEcranEPA final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using CheckBoxRef = plat::xaml::Ref<plat::xaml::CheckBox>;
  using ColourHandler = HRESULT (Wnd_ConfEcranEPA::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnFullScreenClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnParameterClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFresnelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnScopeCheckClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnScreenCountClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnHarmonicsClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnHarmonicSourceClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBackgroundColourChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnGraticuleColourChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCursorColourChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnExit(Object* sender, RoutedEventArgs* args);
  // Shared body of the three colour handlers; key is the colour's index, the same one the button
  // has in its grid.
  HRESULT TakeChosenColour(Object* sender, BoolChangedEventArgs* args, int key);
  void ShowParameterOption();
  void ShowFresnelOption();
  void ShowScopeOptions();
  void RefreshScreenCount();
  void ShowHarmonicOptions();

  // The group grids are the parents through which the Show methods reach captions, ticks and
  // visibility by child index.
  plat::xaml::Ref<Grid> grdConfEcranEPA_, grdEcranPleinEPA_, grdParametreEPA_, grdFresnelEPA_, grdScopeEPA_,
      grdHarmoniqueEPA_, grdEcranCouleurEPA_;
  // The slot in chkgrdScopeEPA_ equals the child index: 0 is the box of the block, 1 to 4 are the
  // inputs.
  CheckBoxRef chkgrdEcranPleinEPA_0_, chkgrdParamEPA_0_, chkgrdFresnelEPA_0_, chkgrdScopeEPA_[1 + kInputBoxes],
      chkgrdHarmoniqueEPA_0_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdScopeEPA_6_, rbtngrdScopeEPA_7_;
  // Slot i holds child i + 1, since child 0 is the box of the block. Children 1 to 7 therefore
  // need seven slots, which is the value of kLastChannelRadio.
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdHarmoniqueEPA_[kLastChannelRadio];
  plat::xaml::Ref<plat::xaml::Button> btngrdEcranCouleurEPA_[kChartColourCount], btnEcranEPAExit_;
  // The result delegate attached to the colour picker while it is open.
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> colour_result_;
  static const ElementBinding kElements[29];
};

// The size must match the number of entries: a larger one would leave empty bindings at the end, a
// smaller one does not compile. Slots and names run level for the scope boxes, but the harmonics
// names are one ahead of their slots, so slot 0 is bound to the element whose name ends in _1.
const ElementBinding Wnd_ConfEcranEPA::kElements[29] = {
    Bind<&Wnd_ConfEcranEPA::grdConfEcranEPA_>("grdConfEcranEPA"),
    Bind<&Wnd_ConfEcranEPA::grdEcranPleinEPA_>("grdEcranPleinEPA"),
    Bind<&Wnd_ConfEcranEPA::chkgrdEcranPleinEPA_0_>("chkgrdEcranPleinEPA_0"),
    Bind<&Wnd_ConfEcranEPA::grdParametreEPA_>("grdParametreEPA"),
    Bind<&Wnd_ConfEcranEPA::chkgrdParamEPA_0_>("chkgrdParamEPA_0"),
    Bind<&Wnd_ConfEcranEPA::grdFresnelEPA_>("grdFresnelEPA"),
    Bind<&Wnd_ConfEcranEPA::chkgrdFresnelEPA_0_>("chkgrdFresnelEPA_0"),
    Bind<&Wnd_ConfEcranEPA::grdScopeEPA_>("grdScopeEPA"),
    BindAt<&Wnd_ConfEcranEPA::chkgrdScopeEPA_, 0>("chkgrdScopeEPA_0"),
    BindAt<&Wnd_ConfEcranEPA::chkgrdScopeEPA_, 1>("chkgrdScopeEPA_1"),
    BindAt<&Wnd_ConfEcranEPA::chkgrdScopeEPA_, 2>("chkgrdScopeEPA_2"),
    BindAt<&Wnd_ConfEcranEPA::chkgrdScopeEPA_, 3>("chkgrdScopeEPA_3"),
    BindAt<&Wnd_ConfEcranEPA::chkgrdScopeEPA_, 4>("chkgrdScopeEPA_4"),
    Bind<&Wnd_ConfEcranEPA::rbtngrdScopeEPA_6_>("rbtngrdScopeEPA_6"),
    Bind<&Wnd_ConfEcranEPA::rbtngrdScopeEPA_7_>("rbtngrdScopeEPA_7"),
    Bind<&Wnd_ConfEcranEPA::grdHarmoniqueEPA_>("grdHarmoniqueEPA"),
    Bind<&Wnd_ConfEcranEPA::chkgrdHarmoniqueEPA_0_>("chkgrdHarmoniqueEPA_0"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 0>("rbtgrdHarmoniqueEPA_1"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 1>("rbtgrdHarmoniqueEPA_2"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 2>("rbtgrdHarmoniqueEPA_3"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 3>("rbtgrdHarmoniqueEPA_4"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 4>("rbtgrdHarmoniqueEPA_5"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 5>("rbtgrdHarmoniqueEPA_6"),
    BindAt<&Wnd_ConfEcranEPA::rbtgrdHarmoniqueEPA_, 6>("rbtgrdHarmoniqueEPA_7"),
    Bind<&Wnd_ConfEcranEPA::grdEcranCouleurEPA_>("grdEcranCouleurEPA"),
    BindAt<&Wnd_ConfEcranEPA::btngrdEcranCouleurEPA_, 0>("btngrdEcranCouleurEPA_0"),
    BindAt<&Wnd_ConfEcranEPA::btngrdEcranCouleurEPA_, 1>("btngrdEcranCouleurEPA_1"),
    BindAt<&Wnd_ConfEcranEPA::btngrdEcranCouleurEPA_, 2>("btngrdEcranCouleurEPA_2"),
    Bind<&Wnd_ConfEcranEPA::btnEcranEPAExit_>("btnEcranEPAExit"),
};

void Wnd_ConfEcranEPA::AttachHandlers() {
  AttachLoaded(grdConfEcranEPA_.get(), &Wnd_ConfEcranEPA::OnGridLoaded);
  AttachClick(chkgrdEcranPleinEPA_0_.get(), &Wnd_ConfEcranEPA::OnFullScreenClick);
  AttachClick(chkgrdParamEPA_0_.get(), &Wnd_ConfEcranEPA::OnParameterClick);
  AttachClick(chkgrdFresnelEPA_0_.get(), &Wnd_ConfEcranEPA::OnFresnelClick);
  // The box of the block and the four input boxes share one handler, which tells them apart by
  // child index.
  for (auto& box : chkgrdScopeEPA_) AttachClick(box.get(), &Wnd_ConfEcranEPA::OnScopeCheckClick);
  // A repeat button goes on raising Click while it is held, so the handler must keep the count in
  // range at every call.
  AttachClick(rbtngrdScopeEPA_6_.get(), &Wnd_ConfEcranEPA::OnScreenCountClick);
  AttachClick(rbtngrdScopeEPA_7_.get(), &Wnd_ConfEcranEPA::OnScreenCountClick);
  AttachClick(chkgrdHarmoniqueEPA_0_.get(), &Wnd_ConfEcranEPA::OnHarmonicsClick);
  for (auto& radio : rbtgrdHarmoniqueEPA_) AttachClick(radio.get(), &Wnd_ConfEcranEPA::OnHarmonicSourceClick);
  for (auto& key : btngrdEcranCouleurEPA_) AttachClick(key.get(), &Wnd_ConfEcranEPA::OnColourButtonClick);
  AttachClick(btnEcranEPAExit_.get(), &Wnd_ConfEcranEPA::OnExit);
}

// ---- load ----

HRESULT Wnd_ConfEcranEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const auto caption = [](Caption c) { return GetLangTextItem(TxtEpaScreenCaptions, c); };
  SetChildText(grdEcranPleinEPA_.get(), 0, caption(kCaptionFullScreen));
  SetChildText(grdParametreEPA_.get(), 0, caption(kCaptionParameters));
  SetChildText(grdFresnelEPA_.get(), 0, caption(kCaptionFresnel));
  SetChildText(grdScopeEPA_.get(), kScopeBox, caption(kCaptionScope));
  Grid* harmonics = grdHarmoniqueEPA_.get();
  SetChildText(harmonics, kHarmonicsBox, caption(kCaptionHarmonics));
  // Child 1 gets the voltages caption, child 2 the currents and child 3 both, the same order as
  // the source values 0, 1 and 2.
  for (int i = 0; i < kSourceRadios; i++)
    SetChildText(harmonics, kFirstSourceRadio + i, caption(Caption(kCaptionVoltages + i)));
  for (int k = 0; k < kChartColourCount; k++)
    SetChildText(grdEcranCouleurEPA_.get(), k, caption(Caption(kCaptionBackground + k)));
  // These calls read the setup again, so they serve both here and after a click. They come after
  // the captions, and the scope and harmonics ones also write the channel names, which depend on
  // the network type.
  ShowParameterOption();
  ShowFresnelOption();
  ShowScopeOptions();
  ShowHarmonicOptions();
  return kHrOk;
}

void Wnd_ConfEcranEPA::ShowParameterOption() {
  SetChildChecked(grdParametreEPA_.get(), 0, Shared(Setup.NetworkSettings.NetworkByte528D) == 1);
}

void Wnd_ConfEcranEPA::ShowFresnelOption() {
  SetChildChecked(grdFresnelEPA_.get(), 0, Shared(Setup.NetworkSettings.NetworkByte528C) == 1);
}

// Brings the whole scope group in line with the setup. With the block off, the box alone stays
// visible and the method ends before the names, the ticks and the screen count are touched.
void Wnd_ConfEcranEPA::ShowScopeOptions() {
  Grid* scope = grdScopeEPA_.get();
  const uint8_t shown = Shared(Setup.NetworkSettings.NetworkByte528B) == 1;
  SetChildChecked(scope, kScopeBox, shown);
  // Covers children 1 to 7: four inputs, the count text and its two keys.
  for (int i = kFirstInputBox; i <= kMoreKey; i++) ShowChild(scope, i, shown);
  if (!shown) return;
  const uint8_t type = Shared(Setup.NetworkSettings.NetworkType);
  SetChildText(scope, kFirstInputBox, AnalysedChannelName(type, 0));
  SetChildText(scope, kFirstInputBox + 1, AnalysedChannelName(type, 1));
  // Must follow the loop above, which has just made all four input boxes visible. Single-phase
  // keeps children 1 and 2 and hides children 3 and 4.
  if (type == kSinglePhase) {
    ShowChild(scope, kFirstInputBox + 2, 0);
    ShowChild(scope, kFirstInputBox + 3, 0);
  }
  // Bit k of the channel set belongs to child k + 1, so bit 2 ticks child 3.
  for (int k = 0; k < kInputBoxes; k++)
    SetChildChecked(scope, kFirstInputBox + k, ChannelSetTest(Setup.NetworkChannelSet.Set, uint8_t(k)));
  RefreshScreenCount();
}

// Lowers the stored number of screens when it exceeds the number of inputs, then writes the count
// text. It never raises the number: with 4 screens stored and 3 inputs left, 3 is stored; ticking
// the fourth input again leaves it at 3.
void Wnd_ConfEcranEPA::RefreshScreenCount() {
  const uint32_t inputs = ScopeInputCount();
  if (inputs < Shared(ScopeScreenCount())) {
    // A screen count of 0 is kept out here: an input count of 0 would be stored as 1.
    SetConfigByteLocked(&ScopeScreenCount(), inputs == 0 ? 1 : int32_t(inputs));
    // The correction posts its own commit because this method also runs at load, where no caller
    // commits afterwards.
    Commit();
  }
  // Read again after the correction, so the text shows the number now stored and not the one found
  // on entry.
  const uint8_t count = Shared(ScopeScreenCount());
  char text[32];
  // Counts below 2 take the singular word, the others the plural.
  std::snprintf(text, sizeof text, "%d %s", count, GetLangText(count < 2 ? TxtEpaScreen : TxtEpaScreens));
  SetChildText(grdScopeEPA_.get(), kCountText, text);
}

// Shows the harmonics group from the setup. With the block off, children 1 to 7 are hidden and no
// radio is changed; with it on, the network type and the number of fitted inputs decide which
// channels are offered, and the stored source decides which radio is ticked.
void Wnd_ConfEcranEPA::ShowHarmonicOptions() {
  Grid* harmonics = grdHarmoniqueEPA_.get();
  const uint8_t shown = Shared(Setup.NetworkSettings.HarmonicsDisplayOn) == 1;
  SetChildChecked(harmonics, kHarmonicsBox, shown);
  if (!shown) {
    for (int i = kFirstSourceRadio; i <= kLastChannelRadio; i++) ShowChild(harmonics, i, 0);
    return;
  }
  for (int i = 0; i < kSourceRadios; i++) ShowChild(harmonics, kFirstSourceRadio + i, 1);
  const uint8_t type = Shared(Setup.NetworkSettings.NetworkType);
  if (type == kSinglePhase || type == kThreePhase) {
    for (int k = 0; k < kInputBoxes; k++) SetChildText(harmonics, kFirstChannelRadio + k, AnalysedChannelName(type, k));
    // The first two channels have radios of their own on three-phase. On single-phase they are
    // hidden, while children 6 and 7 still follow the number of fitted inputs below.
    ShowChild(harmonics, kFirstChannelRadio, type == kThreePhase);
    ShowChild(harmonics, kFirstChannelRadio + 1, type == kThreePhase);
  }
  const uint8_t four = FittedChannelCount == kFourInputs;
  ShowChild(harmonics, kFirstChannelRadio + 2, four);
  ShowChild(harmonics, kFirstChannelRadio + 3, four);
  // Source 1 ticks child 1 + 1 = 2, the currents. Source 3 with channel 2 ticks child 4 + 2 = 6. A
  // value above 3 ticks nothing.
  const uint8_t source = Shared(Setup.NetworkSettings.HarmonicSource);
  if (source < kSourceOneChannel)
    SetChildChecked(harmonics, kFirstSourceRadio + source, 1);
  else if (source == kSourceOneChannel)
    SetChildChecked(harmonics, kFirstChannelRadio + HarmonicChannelShown(), 1);
}

// ---- the boxes ----

HRESULT Wnd_ConfEcranEPA::OnFullScreenClick(Object* sender, RoutedEventArgs* args) {
  // The cast gives null for a null sender as well as for one of another type, so a single test
  // turns both away before anything is stored. The other click handlers open the same way.
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  ViewFullScreen = Ticked(box);  // not part of the setup: nothing to commit
  return kHrOk;
}

HRESULT Wnd_ConfEcranEPA::OnParameterClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  // No Show call is needed after this one: the group has no further controls that depend on the
  // box.
  SetConfigByteLocked(&Setup.NetworkSettings.NetworkByte528D, Ticked(box));
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcranEPA::OnFresnelClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  SetConfigByteLocked(&Setup.NetworkSettings.NetworkByte528C, Ticked(box));
  Commit();
  return kHrOk;
}

// Handles the box of the block and the four input boxes. An index outside 0 to 4 changes no
// setting, but the group is still shown again and committed.
HRESULT Wnd_ConfEcranEPA::OnScopeCheckClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  const int index = GetCheckBoxIndexInParent(box);
  if (index == kScopeBox) {
    SetConfigByteLocked(&Setup.NetworkSettings.NetworkByte528B, Ticked(box));
  } else if (index >= kFirstInputBox && index < kFirstInputBox + kInputBoxes) {
    // Child 3 writes bit 2. The bit must be written before RefreshScreenCount, which compares the
    // stored number of screens with the inputs now shown.
    SetConfigBitLocked(&Setup.NetworkChannelSet.Set, uint32_t(index - kFirstInputBox), Ticked(box));
    RefreshScreenCount();
  }
  // Comes after the setter because it reads the flag back: unticking the box of the block hides
  // the rest of the group at this point.
  ShowScopeOptions();
  Commit();
  return kHrOk;
}

// Moves the number of screens by one, between 1 and the lower of the input count and kMostScreens.
// With 3 inputs and 2 screens, the first press of the more key stores 3 and the next changes
// nothing, as 3 < 3 fails.
HRESULT Wnd_ConfEcranEPA::OnScreenCountClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const uint8_t count = Shared(ScopeScreenCount());
  switch (GetRepeatButtonIndexInParent(key)) {
    case kFewerKey:
      if (count > 1) SetConfigByteLocked(&ScopeScreenCount(), count - 1);
      break;
    case kMoreKey:
      if (count < ScopeInputCount() && count < kMostScreens) SetConfigByteLocked(&ScopeScreenCount(), count + 1);
      break;
    default: break;
  }
  // Runs even when a limit stopped the step; it rewrites the text from the stored value.
  RefreshScreenCount();
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcranEPA::OnHarmonicsClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  SetConfigByteLocked(&Setup.NetworkSettings.HarmonicsDisplayOn, Ticked(box));
  // Reads the flag just stored, so it must follow the setter.
  ShowHarmonicOptions();
  Commit();
  return kHrOk;
}

// Turns the radio's child index into a source and, for children 4 to 7, a channel. Child 2 stores
// source 1; child 6 stores source 3 and channel 2.
HRESULT Wnd_ConfEcranEPA::OnHarmonicSourceClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(radio);
  if (index >= kFirstSourceRadio && index < kFirstChannelRadio) {
    SetConfigByteLocked(&Setup.NetworkSettings.HarmonicSource, index - kFirstSourceRadio);
  } else if (index >= kFirstChannelRadio && index <= kLastChannelRadio) {
    SetConfigByteLocked(&Setup.NetworkSettings.HarmonicSource, kSourceOneChannel);
    // The channel must be stored before SetHarmonicViewSeries below, which for source 3 takes the
    // channel from the setup.
    SetConfigByteLocked(&Setup.NetworkSettings.HarmonicsChannel, index - kFirstChannelRadio);
  } else {
    // An index outside the radios leaves without a commit, since nothing was stored.
    return kHrOk;
  }
  // Sets the shown series from the new source at once, through the state shared with the power
  // view.
  SetHarmonicViewSeries(Shared(Setup.NetworkSettings.HarmonicSource));
  Commit();
  return kHrOk;
}

// ---- the colours ----

HRESULT Wnd_ConfEcranEPA::OnColourButtonClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  // Indexed by the button's position, so the order must be background, grid, cursor, like the
  // buttons and their captions.
  static constexpr ColourHandler kHandlers[kChartColourCount] = {&Wnd_ConfEcranEPA::OnBackgroundColourChosen,
                                                                 &Wnd_ConfEcranEPA::OnGraticuleColourChosen,
                                                                 &Wnd_ConfEcranEPA::OnCursorColourChosen};
  const int index = GetButtonIndexInParent(key);
  // Guards the array access below: an index that matches no button must not reach kHandlers.
  if (index < 0 || index >= kChartColourCount) return kHrOk;
  // Called before the picker is opened, with the same index that selects the handler.
  OfferChartColour(index);
  plat::xaml::UserControl* picker = OpenWindowForResult(kWndCouleur);
  // Without a picker there is nothing to listen to, so no delegate is made and colour_result_
  // keeps its former value.
  if (!picker) return kHrOk;
  // The delegate is kept in the field because TakeChosenColour has to pass the same object to
  // Remove. The picker reports its result by a change of its IsEnabled property.
  colour_result_ = MakeXamlDelegate(this, kHandlers[index]);
  picker->IsEnabledChanged.Add(colour_result_.get());
  return kHrOk;
}

// The event carries no colour index, so each colour has a small handler of its own that supplies
// the key.
HRESULT Wnd_ConfEcranEPA::OnBackgroundColourChosen(Object* sender, BoolChangedEventArgs* args) {
  return TakeChosenColour(sender, args, kChartBackgroundColour);
}
HRESULT Wnd_ConfEcranEPA::OnGraticuleColourChosen(Object* sender, BoolChangedEventArgs* args) {
  return TakeChosenColour(sender, args, kChartGridColour);
}
HRESULT Wnd_ConfEcranEPA::OnCursorColourChosen(Object* sender, BoolChangedEventArgs* args) {
  return TakeChosenColour(sender, args, kChartCursorColour);
}

// The picker's accepted colour stored in the key's setup word, its shared
// brush re-coloured (every element that uses it shows it at once).
HRESULT Wnd_ConfEcranEPA::TakeChosenColour(Object* sender, BoolChangedEventArgs* args, int key) {
  if (!sender || !args) return kHrInvalidArg;
  // A change to false is not a result. It leaves before Remove, so the handler stays attached and
  // can still receive a later change to true.
  if (!args->new_value) return kHrFail;
  // Detached on the first accepted result; otherwise a later change of the same picker would run
  // this handler again.
  if (auto* picker = dynamic_cast<plat::xaml::Control*>(sender)) picker->IsEnabledChanged.Remove(colour_result_.get());
  // Must come before the commit, which is to include the new colour word.
  TakeChartColour(key);
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcranEPA::OnExit(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_ConfEcranEPA)
