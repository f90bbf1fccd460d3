// Wnd_ParamEPA: the power-analysis parameter popup (window kWndParamEPA). It
// edits the descriptor of row EpaEditRow and its limits: the nine quantities
// as radios and, for the chosen one, only the groups that apply to it (the
// measurement type, the power type, the voltage or current phase, the
// harmonic rank and signal, the other input, the limits). Every choice is
// written into the descriptor at once, under ConfigMutex; the exit key closes
// the popup and the recording page then refreshes its table. The child order
// of the groups is the layout's contract (scripts/generate_epa_record_page.py).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "acquisition/module_bus.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/analysis_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/chart_texts.h"
#include "platform/os/sync.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/analysis/page_trigger_epa.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"

namespace {

// A field of the descriptor word.
struct Field {
  // Position of the field's lowest bit within the descriptor word.
  int shift;
  // Mask of the value after it has been shifted down to bit 0, so it is also the largest value the
  // field can store.
  uint32_t mask;
};
// Bits 0..3 hold the quantity, 4..7 the type, 8..9 the phase, 10..16 the channel, 19..24 the rank
// and 25..27 the signal. Rank 5 with signal 1 gives 0x02280000; shifted right by 19 that is 69,
// and 69 & 0x3F is 5 again. Bits 17..18 and 28..31 belong to no field here and must survive every
// write.
constexpr Field kQuantity{0, 0xF}, kType{4, 0xF}, kPhase{8, 0x3}, kChannel{10, 0x7F}, kRank{19, 0x3F}, kSignal{25, 0x7};

// The quantity code is the index of its radio in grdGrandeurEPA, so codes 0..8 are the ones that
// can be chosen.
constexpr int kQuantityRadios = 9;
// The bound of a stored quantity: the children of grdGrandeurEPA (the nine
// radios and the caption). Code 9 is kept by it and matches no quantity: no
// radio is checked and no group shown for it.
constexpr uint32_t kQuantityBound = kQuantityRadios + 1;
// One more than the radios of each group, because the caption is a child too. As with the
// quantity, the code equal to the radio count passes the check and leaves every radio of the group
// unchecked.
constexpr uint32_t kVoltageTypeBound = 8, kPowerTypeBound = 4;  // children of the groups
constexpr uint32_t kVoltageTypes = 7, kPowerTypes = 3;
// The quantity-name items that label radios 0..8.
constexpr uint8_t kQuantityItems[kQuantityRadios] = {0, 1, 2, 8, 3, 4, 5, 6, 7};
// The six bits of the rank can hold 0..63, which is wider than this range; RefreshHarmonic brings
// a stored rank back into it.
constexpr uint32_t kLowestRank = 2, kHighestRank = 50;
// The same three-bit signal field serves both networks, so a value stored for three phases can be
// too large once the network is single-phase.
constexpr uint32_t kSinglePhaseSignals = 2, kThreePhaseSignals = 6;
// kThreePhaseNetwork is compared only where the free inputs are worked out. It is narrower than
// ThreePhase(), which accepts every network type except 0.
constexpr uint8_t kThreePhaseNetwork = 2, kTwoInputsFitted = 2;
// Channel indexes as stored in the descriptor, counted from 0. Radio 0 of grdVoiesSuppl stands for
// channel 2 and radio 3 for channel 5.
constexpr uint32_t kFirstExtraChannel = 2, kLastPlainExtraChannel = 3, kFirstPtChannel = 4, kLastExtraChannel = 5;
// Limits are kept as positions over the quantity's display range: 0 is its low end and 10000 its
// high end, whatever the unit.
constexpr float kFullPosition = 10000.0f;
constexpr size_t kTextSize = 64;
// Children of the groups.
constexpr int kCaptionText = 1;  // of a caption grid
// In both harmonic grids the signal radios come first, then the rank text, then the two arrows.
// The arrow indexes 3, 4, 7 and 8 differ between the grids, so one click handler can tell them
// apart without asking for the parent.
constexpr int kMonoRankText = 2, kMonoDown = 3, kMonoUp = 4;
constexpr int kTriRankText = 6, kTriDown = 7, kTriUp = 8;
// Child indexes in grdCalibreEPA. The two limit keys and the channel key are shown in turn, never
// together, by RefreshRangeTexts.
constexpr int kLowerKey = 0, kUpperKey = 1, kChannelKey = 2;
// Radios of channels 4 and 5, which are hidden when the optional inputs are not fitted.
constexpr int kPt1Radio = 2, kPt2Radio = 3;

// The edited row (EpaEditRow, kept within the parameter arrays).
int Row() { return EpaEditRow < uint32_t(kAnalysisQuantityCount) ? int(EpaEditRow) : 0; }
// A reference into the live setup, not a copy: assigning through it changes the row at once. The
// row is looked up again on each call.
uint32_t& Word() { return Setup.EpaParamWords[Row()]; }
// Reads without taking ConfigMutex; writes that change a field go through WriteField when they
// must exclude other holders of the lock.
uint32_t Get(Field f) { return (Word() >> f.shift) & f.mask; }
// Clears the field, then inserts the new value and leaves all other bits alone. The value is
// masked first, so one that is too large is cut instead of spilling into the next field: phase 5
// is stored as 5 & 3 = 1.
uint32_t With(uint32_t w, Field f, uint32_t v) { return (w & ~(f.mask << f.shift)) | (v & f.mask) << f.shift; }
// A field written under ConfigMutex, without a time-out.
void WriteField(Field f, uint32_t v) {
  // The lock spans both the read and the write back. Were the word read before locking, a change
  // made to another field in between would be lost.
  plat::MutexLock lock(ConfigMutex);
  Word() = With(Word(), f, v);
}
// Only queues the commit and returns, so the caller goes on before the setup has been committed.
void Commit() { PostBackgroundCall(CommitConfig); }
// Any non-zero network type counts here; it decides between the mono and tri harmonic groups and
// whether the phase groups appear.
bool ThreePhase() { return Shared(Setup.NetworkSettings.NetworkType) != 0; }

// Turns a position of 0..10000 into the text of a value, using the edited row as the channel
// number. The buffer starts zeroed, so it is a valid empty string before the formatter writes to
// it.
std::string PositionText(float position) {
  char text[kTextSize] = {};
  FormatChannelValueAtFraction(text, position, uint8_t(Row()), 0);
  return text;
}

}  // namespace

// Holds elements and the pending keypad delegate, but no copy of the edited values: those live in
// the setup word and the limit arrays. A handler writes there first, and the Refresh methods then
// read the setup back to set radios, texts and visibility. Some of them also repair a stored value
// that is out of range, so calling one can change the setup.
class Wnd_ParamEPA final : public CustomUserControl {
 public:
  void RefreshPanels();
  void RefreshTypeRadios();
  void RefreshVoltagePhase();
  void RefreshCurrentPhase();
  void RefreshHarmonic();
  void RefreshExtraChannel();
  void RefreshRangeTexts();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using W = Wnd_ParamEPA;
  using Grid = plat::xaml::Grid;
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using RadioRef = plat::xaml::Ref<plat::xaml::RadioButton>;
  using RepeatRef = plat::xaml::Ref<plat::xaml::RepeatButton>;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnQuantityClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPowerTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnHarmonicSignalClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnHarmonicRankClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnVoltagePhaseClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCurrentPhaseClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExtraChannelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRangeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnMinEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnMaxEntered(Object* sender, BoolChangedEventArgs* args);

  // CommitConfig and DeferredRecomputeMeasures posted, then the wait until
  // the background thread has run them.
  void CommitAndRecompute();
  HRESULT WriteRadio(Object* sender, RoutedEventArgs* args, Field f, uint32_t count, uint32_t offset = 0);
  HRESULT TypeChosen(Object* sender, RoutedEventArgs* args, uint32_t count);
  void ShowGroups(std::initializer_list<Grid*> shown, std::initializer_list<Grid*> hidden);
  void OpenLimitKeypad(bool upper);
  // The accepted keypad value as a position of the display range (E_FAIL
  // and nothing when the keypad did not finish, E_INVALIDARG without sender
  // or arguments, S_FALSE when the value was not accepted).
  HRESULT TakeLimit(Object* sender, BoolChangedEventArgs* args, float* position);

  GridRef grdParamEPA_, grdGrandeurEPA_, grdEtiquetteGrandeurEPA_, grdTypeEPATension_, grdEtiquetteTypeEPATension_,
      grdTypeEPAPuissance_, grdEtiquetteTypeEPAPuissance_, grdHarmoniqueMono_, grdEtiquetteHarmoniqueMono_,
      grdHarmoniqueTri_, grdEtiquetteHarmoniqueTri_, grdVoieTension_, grdEtiquetteVoieTension_, grdVoieCourant_,
      grdEtiquetteVoieCourant_, grdVoiesSuppl_, grdEtiquetteVoiesSuppl_, grdCalibreEPA_, grdEtiquetteCalibreEPA_;
  // The index in each array equals the radio's child index in its grid, which WriteRadio turns
  // into the field value. Reordering the radios in the layout would therefore change what is
  // stored.
  RadioRef rbtgrdGrandeurEPA_[kQuantityRadios], rbtgrdTypeEPATension_[kVoltageTypes],
      rbtgrdTypeEPAPuissance_[kPowerTypes], rbtgrdHarmoniqueMono_[kSinglePhaseSignals],
      rbtgrdHarmoniqueTri_[kThreePhaseSignals], rbtgrdVoieTension_[4], rbtgrdVoieCourant_[4], rbtgrdVoiesSuppl_[4];
  // The numbers in these names are the child indexes that OnHarmonicRankClick compares with
  // kMonoDown, kMonoUp, kTriDown and kTriUp.
  RepeatRef rbtngrdHarmoniqueMono_3_, rbtngrdHarmoniqueMono_4_, rbtngrdHarmoniqueTri_7_, rbtngrdHarmoniqueTri_8_;
  plat::xaml::Ref<plat::xaml::Button> btngrdCalibreEPA_[3], btnParamEPAExit_;
  // Handler of the keypad opened last. It is kept because TakeLimit must remove the very delegate
  // that was added.
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
  static const ElementBinding kElements[66];
};

using W = Wnd_ParamEPA;
// Binds the layout's element names to the members. The number at the end of a name is the child
// index, so name and array index must be kept in step, as must the array size when an entry is
// added.
const ElementBinding Wnd_ParamEPA::kElements[66] = {
    Bind<&W::grdParamEPA_>("grdParamEPA"),
    Bind<&W::grdGrandeurEPA_>("grdGrandeurEPA"),
    BindAt<&W::rbtgrdGrandeurEPA_, 0>("rbtgrdGrandeurEPA_0"),
    BindAt<&W::rbtgrdGrandeurEPA_, 1>("rbtgrdGrandeurEPA_1"),
    BindAt<&W::rbtgrdGrandeurEPA_, 2>("rbtgrdGrandeurEPA_2"),
    BindAt<&W::rbtgrdGrandeurEPA_, 3>("rbtgrdGrandeurEPA_3"),
    BindAt<&W::rbtgrdGrandeurEPA_, 4>("rbtgrdGrandeurEPA_4"),
    BindAt<&W::rbtgrdGrandeurEPA_, 5>("rbtgrdGrandeurEPA_5"),
    BindAt<&W::rbtgrdGrandeurEPA_, 6>("rbtgrdGrandeurEPA_6"),
    BindAt<&W::rbtgrdGrandeurEPA_, 7>("rbtgrdGrandeurEPA_7"),
    BindAt<&W::rbtgrdGrandeurEPA_, 8>("rbtgrdGrandeurEPA_8"),
    Bind<&W::grdEtiquetteGrandeurEPA_>("grdEtiquetteGrandeurEPA"),
    Bind<&W::grdTypeEPATension_>("grdTypeEPATension"),
    BindAt<&W::rbtgrdTypeEPATension_, 0>("rbtgrdTypeEPATension_0"),
    BindAt<&W::rbtgrdTypeEPATension_, 1>("rbtgrdTypeEPATension_1"),
    BindAt<&W::rbtgrdTypeEPATension_, 2>("rbtgrdTypeEPATension_2"),
    BindAt<&W::rbtgrdTypeEPATension_, 3>("rbtgrdTypeEPATension_3"),
    BindAt<&W::rbtgrdTypeEPATension_, 4>("rbtgrdTypeEPATension_4"),
    BindAt<&W::rbtgrdTypeEPATension_, 5>("rbtgrdTypeEPATension_5"),
    BindAt<&W::rbtgrdTypeEPATension_, 6>("rbtgrdTypeEPATension_6"),
    Bind<&W::grdEtiquetteTypeEPATension_>("grdEtiquetteTypeEPATension"),
    Bind<&W::grdTypeEPAPuissance_>("grdTypeEPAPuissance"),
    BindAt<&W::rbtgrdTypeEPAPuissance_, 0>("rbtgrdTypeEPAPuissance_0"),
    BindAt<&W::rbtgrdTypeEPAPuissance_, 1>("rbtgrdTypeEPAPuissance_1"),
    BindAt<&W::rbtgrdTypeEPAPuissance_, 2>("rbtgrdTypeEPAPuissance_2"),
    Bind<&W::grdEtiquetteTypeEPAPuissance_>("grdEtiquetteTypeEPAPuissance"),
    Bind<&W::grdHarmoniqueMono_>("grdHarmoniqueMono"),
    BindAt<&W::rbtgrdHarmoniqueMono_, 0>("rbtgrdHarmoniqueMono_0"),
    BindAt<&W::rbtgrdHarmoniqueMono_, 1>("rbtgrdHarmoniqueMono_1"),
    Bind<&W::rbtngrdHarmoniqueMono_3_>("rbtngrdHarmoniqueMono_3"),
    Bind<&W::rbtngrdHarmoniqueMono_4_>("rbtngrdHarmoniqueMono_4"),
    Bind<&W::grdEtiquetteHarmoniqueMono_>("grdEtiquetteHarmoniqueMono"),
    Bind<&W::grdHarmoniqueTri_>("grdHarmoniqueTri"),
    BindAt<&W::rbtgrdHarmoniqueTri_, 0>("rbtgrdHarmoniqueTri_0"),
    BindAt<&W::rbtgrdHarmoniqueTri_, 1>("rbtgrdHarmoniqueTri_1"),
    BindAt<&W::rbtgrdHarmoniqueTri_, 2>("rbtgrdHarmoniqueTri_2"),
    BindAt<&W::rbtgrdHarmoniqueTri_, 3>("rbtgrdHarmoniqueTri_3"),
    BindAt<&W::rbtgrdHarmoniqueTri_, 4>("rbtgrdHarmoniqueTri_4"),
    BindAt<&W::rbtgrdHarmoniqueTri_, 5>("rbtgrdHarmoniqueTri_5"),
    Bind<&W::rbtngrdHarmoniqueTri_7_>("rbtngrdHarmoniqueTri_7"),
    Bind<&W::rbtngrdHarmoniqueTri_8_>("rbtngrdHarmoniqueTri_8"),
    Bind<&W::grdEtiquetteHarmoniqueTri_>("grdEtiquetteHarmoniqueTri"),
    Bind<&W::grdVoieTension_>("grdVoieTension"),
    BindAt<&W::rbtgrdVoieTension_, 0>("rbtgrdVoieTension_0"),
    BindAt<&W::rbtgrdVoieTension_, 1>("rbtgrdVoieTension_1"),
    BindAt<&W::rbtgrdVoieTension_, 2>("rbtgrdVoieTension_2"),
    BindAt<&W::rbtgrdVoieTension_, 3>("rbtgrdVoieTension_3"),
    Bind<&W::grdEtiquetteVoieTension_>("grdEtiquetteVoieTension"),
    Bind<&W::grdVoieCourant_>("grdVoieCourant"),
    BindAt<&W::rbtgrdVoieCourant_, 0>("rbtgrdVoieCourant_0"),
    BindAt<&W::rbtgrdVoieCourant_, 1>("rbtgrdVoieCourant_1"),
    BindAt<&W::rbtgrdVoieCourant_, 2>("rbtgrdVoieCourant_2"),
    BindAt<&W::rbtgrdVoieCourant_, 3>("rbtgrdVoieCourant_3"),
    Bind<&W::grdEtiquetteVoieCourant_>("grdEtiquetteVoieCourant"),
    Bind<&W::grdVoiesSuppl_>("grdVoiesSuppl"),
    BindAt<&W::rbtgrdVoiesSuppl_, 0>("rbtgrdVoiesSuppl_0"),
    BindAt<&W::rbtgrdVoiesSuppl_, 1>("rbtgrdVoiesSuppl_1"),
    BindAt<&W::rbtgrdVoiesSuppl_, 2>("rbtgrdVoiesSuppl_2"),
    BindAt<&W::rbtgrdVoiesSuppl_, 3>("rbtgrdVoiesSuppl_3"),
    Bind<&W::grdEtiquetteVoiesSuppl_>("grdEtiquetteVoiesSuppl"),
    Bind<&W::grdCalibreEPA_>("grdCalibreEPA"),
    BindAt<&W::btngrdCalibreEPA_, 0>("btngrdCalibreEPA_0"),
    BindAt<&W::btngrdCalibreEPA_, 1>("btngrdCalibreEPA_1"),
    BindAt<&W::btngrdCalibreEPA_, 2>("btngrdCalibreEPA_2"),
    Bind<&W::grdEtiquetteCalibreEPA_>("grdEtiquetteCalibreEPA"),
    Bind<&W::btnParamEPAExit_>("btnParamEPAExit"),
};

void Wnd_ParamEPA::AttachHandlers() {
  AttachLoaded(grdParamEPA_.get(), &W::OnGridLoaded);
  for (auto& r : rbtgrdGrandeurEPA_) AttachClick(r.get(), &W::OnQuantityClick);
  for (auto& r : rbtgrdTypeEPATension_) AttachClick(r.get(), &W::OnTypeClick);
  for (auto& r : rbtgrdTypeEPAPuissance_) AttachClick(r.get(), &W::OnPowerTypeClick);
  for (auto& r : rbtgrdHarmoniqueMono_) AttachClick(r.get(), &W::OnHarmonicSignalClick);
  for (auto& r : rbtgrdHarmoniqueTri_) AttachClick(r.get(), &W::OnHarmonicSignalClick);
  // The arrows of both harmonic grids share one handler, since both edit the same rank field.
  for (auto* arrow : {rbtngrdHarmoniqueMono_3_.get(), rbtngrdHarmoniqueMono_4_.get(), rbtngrdHarmoniqueTri_7_.get(),
                      rbtngrdHarmoniqueTri_8_.get()})
    AttachClick(arrow, &W::OnHarmonicRankClick);
  for (auto& r : rbtgrdVoieTension_) AttachClick(r.get(), &W::OnVoltagePhaseClick);
  for (auto& r : rbtgrdVoieCourant_) AttachClick(r.get(), &W::OnCurrentPhaseClick);
  for (auto& key : btngrdCalibreEPA_) AttachClick(key.get(), &W::OnRangeClick);
  AttachClick(btnParamEPAExit_.get(), &W::OnExitClick);
  for (auto& r : rbtgrdVoiesSuppl_) AttachClick(r.get(), &W::OnExtraChannelClick);
}

// Runs once the elements exist: hides choices the hardware or the row does not allow, fills the
// fixed texts, then lets the refreshes show the state of the row.
HRESULT Wnd_ParamEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!OptionalInputsFitted) {
    ShowElementPtr(rbtgrdVoiesSuppl_[kPt1Radio].get(), 0);
    ShowElementPtr(rbtgrdVoiesSuppl_[kPt2Radio].get(), 0);
  }
  // Captions pair a grid with its text; the text goes into child 1 of each.
  const struct {
    Grid* caption;
    const char* text;
  } captions[] = {
      {grdEtiquetteGrandeurEPA_.get(), GetLangText(TxtEpaMeasureHeader)},
      {grdEtiquetteTypeEPATension_.get(), GetLangText(TxtEpaTypeCaption)},
      {grdEtiquetteTypeEPAPuissance_.get(), GetLangText(TxtEpaTypeCaption)},
      {grdEtiquetteVoieTension_.get(), GetLangText(TxtChannelWord)},
      {grdEtiquetteVoieCourant_.get(), GetLangText(TxtChannelWord)},
      {grdEtiquetteHarmoniqueMono_.get(), GetLangText(TxtEpaHarmonicCaption)},
      {grdEtiquetteHarmoniqueTri_.get(), GetLangText(TxtEpaHarmonicCaption)},
      {grdEtiquetteCalibreEPA_.get(), GetLangText(TxtSummaryRange)},
      {grdEtiquetteVoiesSuppl_.get(), GetLangTextItem(TxtEpaQuantities, 6)},
  };
  for (const auto& c : captions) SetChildText(c.caption, kCaptionText, c.text);
  SetChildText(grdCalibreEPA_.get(), kChannelKey, GetLangText(TxtLegendChannels));
  // Only the last active row may take the logic channels.
  if (SpareInputCount == 0) ShowElementPtr(rbtgrdGrandeurEPA_[kEpaInputChannel].get(), 0);
  // With four active rows, rows 0..2 lose the logic radio and row 3 keeps it. The signed casts
  // keep the comparison right for a count of 0, where the right side becomes -1.
  if (int(EpaEditRow) < int(EpaParamCount()) - 1) ShowElementPtr(rbtgrdGrandeurEPA_[kEpaLogicInputs].get(), 0);
  // The labels are not in radio order: radio 3 takes item 8, radio 4 takes item 3 and so on
  // through kQuantityItems.
  for (int q = 0; q < kQuantityRadios; q++)
    SetChildText(grdGrandeurEPA_.get(), q, GetLangTextItem(TxtEpaQuantities, kQuantityItems[q]));
  for (uint32_t t = 0; t < kVoltageTypes; t++)
    SetChildText(grdTypeEPATension_.get(), int(t), GetLangTextItem(TxtEpaForms, uint8_t(t)));
  for (uint32_t t = 0; t < kPowerTypes; t++)
    SetChildText(grdTypeEPAPuissance_.get(), int(t), GetLangTextItem(TxtEpaPowers, uint8_t(t)));
  // Must come before RefreshRangeTexts, which reads the quantity and the channel that this call
  // may have corrected.
  RefreshPanels();
  RefreshRangeTexts();
  return kHrOk;
}

// ---- refreshes ----

void Wnd_ParamEPA::ShowGroups(std::initializer_list<Grid*> shown, std::initializer_list<Grid*> hidden) {
  // Groups named in neither list keep their present visibility, and a group named in both would
  // end up hidden.
  for (Grid* g : shown) ShowElement(g, 1);
  for (Grid* g : hidden) ShowElement(g, 0);
}

// Brings the popup in line with the stored quantity: checks its radio, shows the groups that apply
// and calls the refresh of each group that has stored choices of its own.
void Wnd_ParamEPA::RefreshPanels() {
  // The four-bit field can hold up to 15. Codes 10..15 fall back to the voltage and the correction
  // is committed.
  if (Get(kQuantity) >= kQuantityBound) {
    WriteField(kQuantity, kEpaVoltage);
    Commit();
  }
  // Read after the correction above, so the radios and the switch work on the repaired code.
  const uint32_t q = Get(kQuantity);
  for (int i = 0; i < kQuantityRadios; i++) rbtgrdGrandeurEPA_[i]->SetIsChecked(uint32_t(i) == q);
  Grid *type = grdTypeEPATension_.get(), *power = grdTypeEPAPuissance_.get(), *mono = grdHarmoniqueMono_.get(),
       *tri = grdHarmoniqueTri_.get(), *voltage = grdVoieTension_.get(), *current = grdVoieCourant_.get(),
       *extra = grdVoiesSuppl_.get(), *limits = grdCalibreEPA_.get();
  const bool three = ThreePhase();
  switch (q) {
    case kEpaVoltage:
    case kEpaCurrent: {
      // Voltage and current differ only in which phase group they use; the other one is hidden so
      // that a switch between the two leaves no stale group on screen.
      Grid* phase = q == kEpaVoltage ? voltage : current;
      Grid* other_phase = q == kEpaVoltage ? current : voltage;
      ShowGroups({type, limits}, {power, mono, tri, extra, other_phase});
      // A single-phase network has no phase to choose, so neither phase group is shown and the
      // stored phase is left untouched.
      ShowElement(phase, three ? 1 : 0);
      if (three) q == kEpaVoltage ? RefreshVoltagePhase() : RefreshCurrentPhase();
      RefreshTypeRadios();
      break;
    }
    case kEpaPower:
      ShowGroups({power, limits}, {type, mono, tri, voltage, current, extra});
      RefreshTypeRadios();
      break;
    case kEpaEnergy: ShowGroups({}, {type, power, mono, tri, voltage, current}); break;
    case kEpaPowerFactor:
    case kEpaFrequency: ShowGroups({limits}, {type, power, mono, tri, voltage, current, extra}); break;
    case kEpaHarmonic:
      // Exactly one of the two harmonic grids is shown; RefreshHarmonic makes the same choice from
      // the network type when it fills the grid.
      ShowGroups({three ? tri : mono, limits}, {three ? mono : tri, type, power, voltage, current, extra});
      RefreshHarmonic();
      break;
    case kEpaInputChannel:
      ShowGroups({extra, limits}, {type, power, mono, tri, voltage, current});
      RefreshExtraChannel();
      break;
    // Reached by the logic inputs, which have no settings here, and by code 9.
    default: ShowGroups({}, {type, power, mono, tri, voltage, current, extra, limits}); break;
  }
}

// Voltage and current share the grdTypeEPATension radios while power has its own, yet all three
// store their choice in the same type field.
void Wnd_ParamEPA::RefreshTypeRadios() {
  const uint32_t q = Get(kQuantity);
  const bool power = q == kEpaPower;
  // The other quantities do not use the type; leaving early keeps the stored value as it is.
  if (q != kEpaVoltage && q != kEpaCurrent && !power) return;
  // Needed when the quantity changes: type 6 of a voltage is outside the bound of 4 for power, so
  // it becomes 0 before any radio is checked.
  if (Get(kType) >= (power ? kPowerTypeBound : kVoltageTypeBound)) {
    WriteField(kType, 0);
    Commit();
  }
  const uint32_t t = Get(kType);
  if (power) {
    for (uint32_t i = 0; i < kPowerTypes; i++) rbtgrdTypeEPAPuissance_[i]->SetIsChecked(i == t);
  } else {
    for (uint32_t i = 0; i < kVoltageTypes; i++) rbtgrdTypeEPATension_[i]->SetIsChecked(i == t);
  }
}

// No range check is needed: the phase has two bits, so it is 0..3, and there are four radios. Only
// the chosen one is set; clearing the others is left to the radio group.
void Wnd_ParamEPA::RefreshVoltagePhase() { rbtgrdVoieTension_[Get(kPhase)]->SetIsChecked(true); }
void Wnd_ParamEPA::RefreshCurrentPhase() { rbtgrdVoieCourant_[Get(kPhase)]->SetIsChecked(true); }

// Repairs the rank and the signal, then shows both in the grid that fits the network.
void Wnd_ParamEPA::RefreshHarmonic() {
  const uint32_t h = Get(kRank);
  // Moves the rank to the nearer end: a stored 0 becomes 2 and a stored 60 becomes 50.
  if (h < kLowestRank || h > kHighestRank) {
    WriteField(kRank, h < kLowestRank ? kLowestRank : kHighestRank);
    Commit();
  }
  // Read once, so the rank text, the signal count and the radios all refer to the same grid.
  const bool three = ThreePhase();
  const std::string rank = std::string(GetLangText(TxtEpaHarmonicCaption)) + " " + std::to_string(Get(kRank));
  SetChildText(three ? grdHarmoniqueTri_.get() : grdHarmoniqueMono_.get(), three ? kTriRankText : kMonoRankText,
               rank.c_str());
  const uint32_t signals = three ? kThreePhaseSignals : kSinglePhaseSignals;
  // Signal 4 chosen on a three-phase network is outside the two signals of a single-phase one and
  // falls back to 0, which keeps the choice among the radios shown.
  if (Get(kSignal) >= signals) {
    WriteField(kSignal, 0);
    Commit();
  }
  const uint32_t s = Get(kSignal);
  for (uint32_t i = 0; i < signals; i++)
    (three ? rbtgrdHarmoniqueTri_[i] : rbtgrdHarmoniqueMono_[i])->SetIsChecked(i == s);
}

void Wnd_ParamEPA::RefreshExtraChannel() {
  // Free inputs are channels 2..3 by default and 2..5 with the optional inputs. Network type 2 or
  // an instrument with two inputs leaves only 4..5, and that test comes first, so it wins over the
  // optional inputs.
  uint32_t low = kFirstExtraChannel, high = kLastPlainExtraChannel;
  if (Shared(Setup.NetworkSettings.NetworkType) == kThreePhaseNetwork || FittedChannelCount == kTwoInputsFitted) {
    low = kFirstPtChannel;
    high = kLastExtraChannel;
  } else if (OptionalInputsFitted) {
    high = kLastExtraChannel;
  }
  const uint32_t c = Get(kChannel);
  // Kept within the free inputs straight in the setup: no commit follows.
  if (c < low) Word() = With(Word(), kChannel, low);
  // Both tests use the channel read before any correction, and as low is below high at most one of
  // them writes.
  if (c > high) Word() = With(Word(), kChannel, high);
  // The range check has to come first: it limits the channel to 2..5, so the index is 0..3.
  // Channel 4 checks radio 2.
  rbtgrdVoiesSuppl_[Get(kChannel) - kFirstExtraChannel]->SetIsChecked(true);
}

// Shows either the two limit keys with their values or, for an input channel, the single channel
// key. In the second case it also rewrites the row's limits.
void Wnd_ParamEPA::RefreshRangeTexts() {
  const int row = Row();
  Grid* limits = grdCalibreEPA_.get();
  if (Get(kQuantity) == kEpaInputChannel) {
    // The field could hold up to 127, so this relies on RefreshExtraChannel or OnExtraChannelClick
    // having put it within 2..5 before.
    const uint32_t c = Get(kChannel);
    const float half = Setup.ChannelDisplaySpan[c] / 2.0f;
    // An input channel has no limits of its own here: they follow its display window, level plus
    // and minus half the span. Level 100 with span 50 gives 75 and 125, replacing what the row
    // held.
    Setup.EpaParamMin[row] = Setup.ChannelDisplayLevel[c] - half;
    Setup.EpaParamMax[row] = Setup.ChannelDisplayLevel[c] + half;
    ShowChild(limits, kLowerKey, 0);
    ShowChild(limits, kUpperKey, 0);
    ShowChild(limits, kChannelKey, 1);
    return;
  }
  const std::string lower = std::string(GetLangText(TxtPositionMin)) + " " + PositionText(Setup.EpaParamMin[row]) + " ";
  const std::string upper = std::string(GetLangText(TxtPositionMax)) + " " + PositionText(Setup.EpaParamMax[row]);
  SetChildText(limits, kLowerKey, lower.c_str());
  SetChildText(limits, kUpperKey, upper.c_str());
  ShowChild(limits, kLowerKey, 1);
  ShowChild(limits, kUpperKey, 1);
  ShowChild(limits, kChannelKey, 0);
}

// Callers refresh the panels or texts only after this returns, so these show the state left by
// both calls. The wait blocks the handler meanwhile, which is why plain choices use Commit
// instead.
void Wnd_ParamEPA::CommitAndRecompute() {
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredRecomputeMeasures);
  WaitBackgroundCalls();
}

// ---- field handlers ----

namespace {}  // namespace

// The radio pressed as a field value: index + offset, written into field f
// (E_INVALIDARG without sender or arguments, E_FAIL outside the count).
HRESULT Wnd_ParamEPA::WriteRadio(Object* sender, RoutedEventArgs* args, Field f, uint32_t count, uint32_t offset) {
  if (!sender || !args) return kHrInvalidArg;
  // The index is the radio's position among all children of its grid, so it matches a field value
  // only because the radios come before the caption and the other children.
  const int i = GetRadioIndexInParent(sender);
  if (i < 0 || uint32_t(i) >= count) return kHrFail;
  // For the other inputs the offset is 2, so radio 3 is stored as channel 5.
  WriteField(f, uint32_t(i) + offset);
  return kHrOk;
}

// Only the quantity is written. Type, rank, signal and channel keep their old values, and
// RefreshPanels repairs those the new quantity uses.
HRESULT Wnd_ParamEPA::OnQuantityClick(Object* sender, RoutedEventArgs* args) {
  if (const HRESULT hr = WriteRadio(sender, args, kQuantity, kQuantityRadios); hr != kHrOk) return hr;
  CommitAndRecompute();
  RefreshPanels();
  RefreshRangeTexts();
  return kHrOk;
}

// Common part of both type groups; the count is the number of radios in the group pressed, which
// also rejects a press that reports the caption's index.
HRESULT Wnd_ParamEPA::TypeChosen(Object* sender, RoutedEventArgs* args, uint32_t count) {
  if (const HRESULT hr = WriteRadio(sender, args, kType, count); hr != kHrOk) return hr;
  CommitAndRecompute();
  RefreshTypeRadios();
  RefreshRangeTexts();
  Commit();
  return kHrOk;
}

HRESULT Wnd_ParamEPA::OnTypeClick(Object* sender, RoutedEventArgs* args) {
  return TypeChosen(sender, args, kVoltageTypes);
}

HRESULT Wnd_ParamEPA::OnPowerTypeClick(Object* sender, RoutedEventArgs* args) {
  return TypeChosen(sender, args, kPowerTypes);
}

// The count of six is used for both grids. On a single-phase network the sender's grid has only
// two signal radios, and RefreshHarmonic checks the stored signal against the real count.
HRESULT Wnd_ParamEPA::OnHarmonicSignalClick(Object* sender, RoutedEventArgs* args) {
  if (const HRESULT hr = WriteRadio(sender, args, kSignal, kThreePhaseSignals); hr != kHrOk) return hr;
  RefreshHarmonic();
  Commit();
  return kHrOk;
}

// Moves the rank by one per click; a repeat button keeps raising clicks while it is held, so the
// ends must be guarded on each call.
HRESULT Wnd_ParamEPA::OnHarmonicRankClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRepeatButtonIndexInParent(sender);
  const uint32_t h = Get(kRank);
  uint32_t next = h;
  // At rank 2 the down arrow leaves next equal to the rank, as does an index that is no arrow, and
  // then neither the word nor the display is touched.
  if ((i == kMonoDown || i == kTriDown) && h > kLowestRank) next = h - 1;
  if ((i == kMonoUp || i == kTriUp) && h < kHighestRank) next = h + 1;
  if (next != h) {
    WriteField(kRank, next);
    RefreshHarmonic();
  }
  Commit();
  return kHrOk;
}

// kEpaTotal is the highest phase code accepted. No refresh follows, because the pressed radio
// already shows the choice.
HRESULT Wnd_ParamEPA::OnVoltagePhaseClick(Object* sender, RoutedEventArgs* args) {
  if (const HRESULT hr = WriteRadio(sender, args, kPhase, kEpaTotal + 1); hr != kHrOk) return hr;
  Commit();
  return kHrOk;
}

// Both grids store into the one phase field and the index comes from the sender, so the voltage
// handler serves here too; the phase carries over when the quantity switches between voltage and
// current.
HRESULT Wnd_ParamEPA::OnCurrentPhaseClick(Object* sender, RoutedEventArgs* args) {
  return OnVoltagePhaseClick(sender, args);
}

HRESULT Wnd_ParamEPA::OnExtraChannelClick(Object* sender, RoutedEventArgs* args) {
  const uint32_t count = kLastExtraChannel - kFirstExtraChannel + 1;
  if (const HRESULT hr = WriteRadio(sender, args, kChannel, count, kFirstExtraChannel); hr != kHrOk) return hr;
  Commit();
  CommitAndRecompute();
  // Another channel has another display window, so the row's limits are derived anew from it.
  RefreshRangeTexts();
  return kHrOk;
}

// ---- limits ----

HRESULT Wnd_ParamEPA::OnRangeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(sender)) {
    case kChannelKey:
      // Set before the page is shown, so that the page finds the channel this row records.
      CurrentChannel = uint8_t(Get(kChannel));
      ShowPage(kPageVoieAnalogique);
      return kHrOk;
    case kLowerKey: OpenLimitKeypad(false); return kHrOk;
    case kUpperKey: OpenLimitKeypad(true); return kHrOk;
    default: return kHrFail;
  }
}

// Prepares the shared keypad record for one limit and opens the keypad. The result arrives later
// in OnMinEntered or OnMaxEntered.
void Wnd_ParamEPA::OpenLimitKeypad(bool upper) {
  const int row = Row();
  const double low = QuantityRangeLow[row], high = QuantityRangeHigh[row];
  const double x = upper ? Setup.EpaParamMax[row] : Setup.EpaParamMin[row];
  // Position to value: with a range of -200..200, position 2500 gives -200 + 400 * 0.25 = -100.
  // TakeLimit applies the inverse.
  const double v = low + (high - low) * x / kFullPosition;
  // Must come before the fields are filled, as the record is shared and may still carry an earlier
  // entry.
  ResetNumPadExchange();
  NumPadExchangeRecord& k = NumPadExchange;
  // Rows count from 0 in the setup but from 1 in the legend.
  std::snprintf(k.legend, sizeof k.legend, "%s %d", GetLangText(upper ? TxtEpaMaximumLegend : TxtEpaMinimumLegend),
                row + 1);
  // The language text itself is the format string, so each translation must take exactly these two
  // strings, the low end first.
  std::snprintf(k.rangeHint, 101, GetLangText(TxtEpaRangeHint), PositionText(0).c_str(),
                PositionText(kFullPosition).c_str());
  // The precision stops the copy at the size of the unit's field, so a unit that fills it without
  // a terminating zero is not read beyond its end.
  std::snprintf(k.unitText, sizeof k.unitText, "%.*s", int(sizeof QuantityUnitTexts[row]), QuantityUnitTexts[row]);
  k.unitGiven = 1;
  k.plainUnit = 1;
  // The keypad takes sign and magnitude apart: -100 is passed as "-" and 100, and zero gets "+".
  std::snprintf(k.signText, sizeof k.signText, "%s", v < 0 ? "-" : "+");
  k.value = std::fabs(v);
  plat::xaml::UserControl* keypad = OpenWindowForResult(kWndNum);
  // Without a keypad there is nothing to listen to, and the limit stays as it was.
  if (!keypad) return;
  // Stored before it is added, and chosen by the limit, so the row's minimum and maximum need no
  // flag to tell them apart when the result comes.
  result_ = MakeXamlDelegate(this, upper ? &W::OnMaxEntered : &W::OnMinEntered);
  keypad->IsEnabledChanged.Add(result_.get());
}

HRESULT Wnd_ParamEPA::TakeLimit(Object* sender, BoolChangedEventArgs* args, float* position) {
  if (!sender || !args) return kHrInvalidArg;
  if (!args->new_value) return kHrFail;
  // Done before the accepted test, so a cancelled keypad is detached as well. When the event
  // reports false the handler stays attached and waits for the next change.
  if (auto* popup = dynamic_cast<plat::xaml::Control*>(sender)) popup->IsEnabledChanged.Remove(result_.get());
  if (NumPadExchange.accepted != 1) return kHrFalse;
  const int row = Row();
  // Value to position: with a range of 0..400, an entry of 100 gives 10000 * 100 / 400 = 2500.
  const double low = QuantityRangeLow[row], high = QuantityRangeHigh[row];
  // An empty range gives an infinite position, or no number at its end.
  *position = float(kFullPosition * (NumPadExchange.value - low) / (high - low));
  return kHrOk;
}

HRESULT Wnd_ParamEPA::OnMinEntered(Object* sender, BoolChangedEventArgs* args) {
  float x = 0;
  // A cancelled entry is a normal outcome: the limit is left alone and success is returned, while
  // real errors are passed on.
  if (const HRESULT hr = TakeLimit(sender, args, &x); hr != kHrOk) return hr == kHrFalse ? kHrOk : hr;
  const int row = Row();
  const float upper = Setup.EpaParamMax[row];
  // Written as a negated test so that a position that is no number, for which every comparison is
  // false, also becomes 0.
  if (!(x >= 0.0f)) x = 0.0f;
  // Keeps the minimum below the maximum: with an upper limit of 5000, an entry at 6000 is stored
  // as 4999. An infinite position ends here too.
  if (x >= upper) x = upper - 1.0f;
  SetConfigFloatLocked(&Setup.EpaParamMin[row], x);
  CommitAndRecompute();
  // Redraws the key from the stored limit, so the user sees the corrected value and not the one
  // typed.
  RefreshRangeTexts();
  Commit();
  return kHrOk;
}

HRESULT Wnd_ParamEPA::OnMaxEntered(Object* sender, BoolChangedEventArgs* args) {
  float x = 0;
  if (const HRESULT hr = TakeLimit(sender, args, &x); hr != kHrOk) return hr == kHrFalse ? kHrOk : hr;
  const int row = Row();
  const float lower = Setup.EpaParamMin[row];
  // Also brings an infinite position down to the top of the range.
  if (x > kFullPosition) x = kFullPosition;
  // Mirrors the rule for the minimum: with a lower limit of 4000, an entry at 3000 is stored as
  // 4001. The negated test sends a position that is no number the same way.
  if (!(x > lower)) x = lower + 1.0f;
  SetConfigFloatLocked(&Setup.EpaParamMax[row], x);
  RefreshRangeTexts();
  Commit();
  return kHrOk;
}

HRESULT Wnd_ParamEPA::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Nothing is left to save, since each choice was stored when it was made. The update of the
  // measure texts is queued before the close and is not waited for.
  PostBackgroundCall(DeferredUpdateMeasureTexts);
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_ParamEPA)
