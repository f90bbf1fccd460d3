// Wnd_CouleurEPA: the colours of the power-analysis views (window
// kWndCouleurEPA). Keys 0..8 of grdCouleurEPA edit the colours of U1, I1,
// U2, I2, U3, I3 and the frequency (NetworkColours 0..6), the graticule
// (GridColour) and the background (BackgroundColour) through the colour
// picker; children 9..17 are their swatches, painted with the shared brushes,
// and key 18 closes the window with the result signal. An accepted colour is
// stored, re-colours its shared brush at once (so every view painted with it
// follows without a reload) and is committed.
#include <cstdint>

#include "acquisition/module_bus.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/analysis_texts.h"
#include "core/texts/network_setup_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/colour_exchange.h"

namespace {

constexpr int kColourKeyCount = 9;
constexpr int kFrequencyKey = 6, kGraticuleKey = 7, kBackgroundKey = 8;
constexpr int kFirstSwatch = 9;
constexpr int kFirstThreePhaseKey = 2, kLastThreePhaseKey = 5;
constexpr uint8_t kSinglePhase = 0, kTwoInputsFitted = 2;
constexpr uint32_t kColourWordMask = 0x00FFFFFFu;
// TxtEpaQuantities items.
constexpr uint8_t kVoltageItem = 0, kCurrentItem = 1, kFrequencyItem = 4;

// The colour word and the shared brush of key k.
uint32_t& ColourWord(int k) {
  return k < kGraticuleKey ? Setup.NetworkColours[k] : k == kGraticuleKey ? Setup.GridColour : Setup.BackgroundColour;
}
plat::xaml::SolidColorBrush* ColourBrush(int k) {
  return (k < kGraticuleKey ? AnalysisBrushes[k] : k == kGraticuleKey ? GridBrush : BackgroundBrush).get();
}

}  // namespace

class Wnd_CouleurEPA final : public CustomUserControl {
 public:
  void PaintSwatches();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnExit(Object* sender, RoutedEventArgs* args);

  int ColourKeyIndex = -1;  // the key last touched, 0..8
  plat::xaml::Ref<plat::xaml::Grid> grdCouleurEPA_;
  plat::xaml::Ref<plat::xaml::Button> keys_[kColourKeyCount], btngrdCouleurEPA_18_;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
  static const ElementBinding kElements[11];
};

const ElementBinding Wnd_CouleurEPA::kElements[11] = {
    Bind<&Wnd_CouleurEPA::grdCouleurEPA_>("grdCouleurEPA"),
    BindAt<&Wnd_CouleurEPA::keys_, 0>("btngrdCouleurEPA_0"),
    BindAt<&Wnd_CouleurEPA::keys_, 1>("btngrdCouleurEPA_1"),
    BindAt<&Wnd_CouleurEPA::keys_, 2>("btngrdCouleurEPA_2"),
    BindAt<&Wnd_CouleurEPA::keys_, 3>("btngrdCouleurEPA_3"),
    BindAt<&Wnd_CouleurEPA::keys_, 4>("btngrdCouleurEPA_4"),
    BindAt<&Wnd_CouleurEPA::keys_, 5>("btngrdCouleurEPA_5"),
    BindAt<&Wnd_CouleurEPA::keys_, 6>("btngrdCouleurEPA_6"),
    BindAt<&Wnd_CouleurEPA::keys_, 7>("btngrdCouleurEPA_7"),
    BindAt<&Wnd_CouleurEPA::keys_, 8>("btngrdCouleurEPA_8"),
    Bind<&Wnd_CouleurEPA::btngrdCouleurEPA_18_>("btngrdCouleurEPA_18"),
};

void Wnd_CouleurEPA::AttachHandlers() {
  AttachLoaded(grdCouleurEPA_.get(), &Wnd_CouleurEPA::OnGridLoaded);
  for (auto& key : keys_) AttachClick(key.get(), &Wnd_CouleurEPA::OnColourButtonClick);
  AttachClick(btngrdCouleurEPA_18_.get(), &Wnd_CouleurEPA::OnExit);
}

HRESULT Wnd_CouleurEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* g = grdCouleurEPA_.get();
  const char* voltage = GetLangTextItem(TxtEpaQuantities, kVoltageItem);
  const char* current = GetLangTextItem(TxtEpaQuantities, kCurrentItem);
  if (FittedChannelCount == kTwoInputsFitted || Shared(Setup.NetworkSettings.NetworkType) == kSinglePhase) {
    SetChildText(g, 0, voltage);
    SetChildText(g, 1, current);
    for (int k = kFirstThreePhaseKey; k <= kLastThreePhaseKey; k++) {
      ShowChild(g, k, 0);
      ShowChild(g, kFirstSwatch + k, 0);
    }
  } else {
    const char* const phases[] = {"U1", "I1", "U2", "I2", "U3", "I3"};
    for (int k = 0; k <= kLastThreePhaseKey; k++) SetChildText(g, k, k % 2 == 0 ? voltage : current, phases[k]);
  }
  SetChildText(g, kFrequencyKey, GetLangTextItem(TxtEpaQuantities, kFrequencyItem));
  SetChildText(g, kGraticuleKey, GetLangText(TxtGraticule));
  SetChildText(g, kBackgroundKey, GetLangText(TxtBackground));
  PaintSwatches();
  return kHrOk;
}

void Wnd_CouleurEPA::PaintSwatches() {
  for (int k = 0; k < kColourKeyCount; k++) SetChildFill(grdCouleurEPA_.get(), kFirstSwatch + k, ColourBrush(k), 0);
}

HRESULT Wnd_CouleurEPA::OnColourButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int k = GetButtonIndexInParent(sender);
  if (k < 0 || k >= kColourKeyCount) return kHrFail;
  ColourKeyIndex = k;
  ColorToArgb(ColourWord(k), &ColourExchange);
  plat::xaml::UserControl* picker = OpenWindowForResult(kWndCouleur);
  if (!picker) return kHrOk;
  result_ = MakeXamlDelegate(this, &Wnd_CouleurEPA::OnColourChosen);
  picker->IsEnabledChanged.Add(result_.get());
  return kHrOk;
}

HRESULT Wnd_CouleurEPA::OnColourChosen(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!args->new_value) return kHrFail;
  if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender)) popup->IsEnabledChanged.Remove(result_.get());
  const int k = ColourKeyIndex;
  if (k < 0 || k >= kColourKeyCount) return kHrFail;
  // The picker hands back 0xAARRGGBB; the same swap of red and blue gives
  // the colour word back (red in the low byte).
  const uint32_t word = ::ColorToArgb(ColourExchange) & kColourWordMask;
  SetConfigU32Locked(&ColourWord(k), word);
  SetBrushColor(word, ColourBrush(k));
  PaintSwatches();
  PostBackgroundCall(CommitConfig);
  return kHrOk;
}

HRESULT Wnd_CouleurEPA::OnExit(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_CouleurEPA)
