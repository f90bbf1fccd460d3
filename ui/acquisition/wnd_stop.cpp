// Wnd_Stop: the stop condition popup (window kWndStop). It says when a
// recording stops: by hand, on a trigger, after a delay or at a date, or in
// chart recording after a length of chart; in memory acquisition the choices
// are the trigger and "Automatique". The trigger and the wait are the shared
// condition editor applied to the stop condition; this file adds the mode
// panel and the chart-length panel.
//
// Children addressed by position: grdStop 0..3 the modes; grdStopPapier
// 0 the length, 1 shorter, 2 longer. The exit key sits in row 2 of the root
// grid, in row 4 (below the tables) when the popup opens on a combination.
#include <cstdio>

#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/common_texts.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/condition_editor.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"

namespace {

// Exclusive limit for a stored stop mode, and the number of captions that OnLayoutLoaded writes.
// The exit key is not a child of this panel, so it is not counted.
constexpr uint8_t kStopModeCount = 4;  // the children of grdStop
// Positions inside grdStopPapier. OnPaperLengthStep also uses them to tell which key was pressed.
enum PaperChild : int { kLengthText = 0, kShorter = 1, kLonger = 2 };
// Limits of LengthCount in steps, both included: 1 to 50 steps are 10 mm to 500 mm of chart.
constexpr uint8_t kLengthFirst = 1, kLengthLast = 50;
constexpr int kMillimetresPerStep = 10;

// Gives the editor the live stop record in Setup, so edits made through it need no copying back.
RunCondition& StopCondition() { return Setup.StopCondition; }

// Filled by position in the field order of ConditionPopupTraits, like the start popup's table. The
// last two flags are the reverse of the start's.
const ConditionPopupTraits kStopTraits = {
    &StopCondition,  0,     &StopTablePage, TxtStopOnChannel, TxtAnalogCombination, TxtLogicInputs, TxtStopWaitKinds,
    TxtSlopeHeading, false, true,
};

// Decides which stop modes are offered, what the automatic mode is called and whether it has a
// length to set.
bool ChartRecording() { return Setup.MemoryMode == 0; }

}  // namespace

// The stop popup on top of the shared editor. The base handles the trigger and the wait on
// Setup.StopCondition, and its ShowMode hook leads to ShowStopMode. The length panel is this
// class's own and belongs to the automatic mode in chart recording.
class Wnd_Stop final : public ConditionEditor {
 public:
  Wnd_Stop() : ConditionEditor(kStopTraits) {}
  void ShowStopMode();
  void ShowPaperLength();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  void ShowMode() override { ShowStopMode(); }

 private:
  HRESULT OnLayoutLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnPaperLengthStep(Object* sender, RoutedEventArgs* args);

  GridRef paper_;
  // In the order shorter, longer. Both share one handler, which goes by the key's position in the
  // panel and not by its place in this array.
  RepeatRef paper_steps_[2];
  // The size has to agree with the list at the definition, since Bindings hands over the whole
  // array.
  static const ElementBinding kElements[86];
};

using P = Wnd_Stop;
// Ties the layout's element names to the same base members as the start popup, but the numbers in
// the names differ: the single threshold's options are 1 to 6 here and 2 to 7 there. There is also
// a fourth trigger source. Entries therefore cannot be carried from one table to the other by
// changing the prefix alone.
const ElementBinding Wnd_Stop::kElements[86] = {
    Bind<&P::root_>("grdArret"),
    Bind<&P::mode_>("grdStop"),
    BindAt<&P::modes_, 0>("rbtgrdStop_0"),
    BindAt<&P::modes_, 1>("rbtgrdStop_1"),
    BindAt<&P::modes_, 2>("rbtgrdStop_2"),
    BindAt<&P::modes_, 3>("rbtgrdStop_3"),
    Bind<&P::source_>("grdStopVoie"),
    BindAt<&P::sources_, 0>("rbtgrdStopVoie_0"),
    BindAt<&P::sources_, 1>("rbtgrdStopVoie_1"),
    BindAt<&P::sources_, 2>("rbtgrdStopVoie_2"),
    BindAt<&P::sources_, 3>("rbtgrdStopVoie_3"),
    Bind<&P::paper_>("grdStopPapier"),
    BindAt<&P::paper_steps_, 0>("rbtngrdStopPapier_1"),
    BindAt<&P::paper_steps_, 1>("rbtngrdStopPapier_2"),
    Bind<&P::single_>("grdStopUnSeuil"),
    Bind<&P::status_>("grdStopStatusSeuil"),
    BindAt<&P::single_keys_, 0>("btngrdStopUnSeuil_0"),
    BindAt<&P::single_options_, 0>("rbtgrdStopUnSeuil_1"),
    BindAt<&P::single_options_, 1>("rbtgrdStopUnSeuil_2"),
    BindAt<&P::single_options_, 2>("rbtgrdStopUnSeuil_3"),
    BindAt<&P::single_options_, 3>("rbtgrdStopUnSeuil_4"),
    BindAt<&P::single_options_, 4>("rbtgrdStopUnSeuil_5"),
    BindAt<&P::single_options_, 5>("rbtgrdStopUnSeuil_6"),
    BindAt<&P::single_keys_, 1>("btngrdStopUnSeuil_7"),
    Bind<&P::combination_>("grdStopCombinaison"),
    Bind<&P::any_all_>("grdStopSeuilPente"),
    BindAt<&P::any_all_buttons_, 0>("rbtgrdStartSeuilPente_0"),
    BindAt<&P::any_all_buttons_, 1>("rbtgrdStartSeuilPente_1"),
    Bind<&P::tab_>("grdTab"),
    Bind<&P::page_left_>("btngrdLeft"),
    Bind<&P::page_right_>("btngrdRight"),
    Bind<&P::threshold_table_>("grdStopTableauSeuil"),
    BindAt<&P::threshold_rows_, 0>("btngrdStopTableauSeuil_95"),
    BindAt<&P::threshold_rows_, 1>("btngrdStopTableauSeuil_96"),
    BindAt<&P::threshold_rows_, 2>("btngrdStopTableauSeuil_97"),
    BindAt<&P::threshold_rows_, 3>("btngrdStopTableauSeuil_98"),
    BindAt<&P::threshold_rows_, 4>("btngrdStopTableauSeuil_99"),
    BindAt<&P::threshold_rows_, 5>("btngrdStopTableauSeuil_100"),
    BindAt<&P::threshold_rows_, 6>("btngrdStopTableauSeuil_101"),
    BindAt<&P::threshold_rows_, 7>("btngrdStopTableauSeuil_102"),
    BindAt<&P::threshold_rows_, 8>("btngrdStopTableauSeuil_103"),
    BindAt<&P::threshold_rows_, 9>("btngrdStopTableauSeuil_104"),
    Bind<&P::slope_table_>("grdStopTableauPente"),
    BindAt<&P::slope_rows_, 0>("btngrdStopTableauPente_35"),
    BindAt<&P::slope_rows_, 1>("btngrdStopTableauPente_36"),
    BindAt<&P::slope_rows_, 2>("btngrdStopTableauPente_37"),
    BindAt<&P::slope_rows_, 3>("btngrdStopTableauPente_38"),
    BindAt<&P::slope_rows_, 4>("btngrdStopTableauPente_39"),
    BindAt<&P::slope_rows_, 5>("btngrdStopTableauPente_40"),
    BindAt<&P::slope_rows_, 6>("btngrdStopTableauPente_41"),
    BindAt<&P::slope_rows_, 7>("btngrdStopTableauPente_42"),
    BindAt<&P::slope_rows_, 8>("btngrdStopTableauPente_43"),
    BindAt<&P::slope_rows_, 9>("btngrdStopTableauPente_44"),
    Bind<&P::logic_>("grdStopLogique"),
    Bind<&P::logic_border_>("brdLogique"),
    Bind<&P::cells_>("grdTrigLogique"),
    BindAt<&P::logic_keys_, 0>("btngrdStoptLogique_2"),
    BindAt<&P::logic_keys_, 1>("btngrdStoptLogique_3"),
    BindAt<&P::logic_keys_, 2>("btngrdStoptLogique_4"),
    BindAt<&P::logic_keys_, 3>("btngrdStoptLogique_5"),
    BindAt<&P::logic_keys_, 4>("btngrdStoptLogique_6"),
    BindAt<&P::logic_options_, 0>("rbtgrdStoptLogique_7"),
    BindAt<&P::logic_options_, 1>("rbtgrdStoptLogique_8"),
    BindAt<&P::logic_options_, 2>("rbtgrdStoptLogique_9"),
    BindAt<&P::logic_options_, 3>("rbtgrdStoptLogique_10"),
    Bind<&P::glitch_>("grdStopParasite"),
    Bind<&P::glitch_key_>("btngrdStopParasite_0"),
    Bind<&P::wait_kind_>("grdStopAttente"),
    BindAt<&P::wait_kinds_, 0>("rbtgrdStopAttente_0"),
    BindAt<&P::wait_kinds_, 1>("rbtgrdStopAttente_1"),
    Bind<&P::wait_values_>("grdStopHeureDate"),
    Bind<&P::time_>("grdStopHeure"),
    BindAt<&P::time_steps_, 0>("rbtngrdStopHeure_1"),
    BindAt<&P::time_steps_, 1>("rbtngrdStopHeure_2"),
    BindAt<&P::time_steps_, 2>("rbtngrdStopHeure_4"),
    BindAt<&P::time_steps_, 3>("rbtngrdStopHeure_5"),
    BindAt<&P::time_steps_, 4>("rbtngrdStopHeure_7"),
    BindAt<&P::time_steps_, 5>("rbtngrdStopHeure_8"),
    Bind<&P::date_>("grdStopDate"),
    BindAt<&P::date_steps_, 0>("rbtngrdStopDate_1"),
    BindAt<&P::date_steps_, 1>("rbtngrdStopDate_2"),
    BindAt<&P::date_steps_, 2>("rbtngrdStopDate_4"),
    BindAt<&P::date_steps_, 3>("rbtngrdStopDate_5"),
    BindAt<&P::date_steps_, 4>("rbtngrdStopDate_7"),
    BindAt<&P::date_steps_, 5>("rbtngrdStopDate_8"),
    Bind<&P::exit_>("btnStopExit"),
};

// Connects the shared handlers, then the two length keys and the load handler, which does the
// first drawing.
void Wnd_Stop::AttachHandlers() {
  AttachShared();
  for (auto& b : paper_steps_) AttachClick(b.get(), &P::OnPaperLengthStep);
  AttachLoaded(root_.get(), &P::OnLayoutLoaded);
}

// Writes the captions, loads the shared part, and fits the offered modes to the kind of recording
// before it shows the stored one.
HRESULT Wnd_Stop::OnLayoutLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The caption table has its items in the order of the mode buttons, so one index serves both.
  // The automatic mode's caption is written again below.
  for (uint8_t m = 0; m < kStopModeCount; m++) SetChildText(mode_.get(), m, GetLangTextItem(TxtStartModeNames, m));
  LoadShared();
  const uint8_t chart = ChartRecording() ? 1 : 0;
  // Manual and time are offered in chart recording only, which leaves trigger and automatic in a
  // memory acquisition. The buttons are hidden in place, so the mode constants remain valid as
  // child positions.
  ShowElementPtr(modes_[kRunModeManual].get(), chart);
  ShowElementPtr(modes_[kRunModeTime].get(), chart);
  // The same stored mode means a length of chart in chart recording and a stop without further
  // settings in a memory acquisition, so its caption depends on the kind of recording. This must
  // come after the loop above, which would otherwise overwrite it.
  SetChildText(mode_.get(), kRunModeAutomatic,
               chart ? GetLangText(TxtPaperLengthMode) : GetLangTextItem(TxtStartModeNames, 3));
  ArrangeDateFields(date_.get(), Shared(Setup.DateFormat));
  ShowStopMode();
  MoveExitForCombination(exit_.get());
  return kHrOk;
}

// Checks the button of the stored mode and shows its panels. Each case hides the panels of the
// other modes, because it is not known which of them the previous mode left open.
void Wnd_Stop::ShowStopMode() {
  RunCondition& c = Condition();
  // A mode of 4 or more has no button and becomes manual before it is used as a child position.
  if (c.Mode >= kStopModeCount) {
    SetConfigByteLocked(&c.Mode, kRunModeManual);
    Commit();
  }
  SetChildChecked(mode_.get(), c.Mode, 1);
  switch (c.Mode) {
    case kRunModeTrigger:
      ShowElement(source_.get(), 1);
      // The length panel has to be hidden here as well, since the mode before may have been the
      // automatic one. The trigger's own panels are left to ShowTriggerSource.
      HidePanels({wait_kind_.get(), wait_values_.get(), paper_.get()});
      ShowTriggerSource();
      break;
    case kRunModeTime:
      HidePanels({source_.get(), single_.get(), combination_.get(), logic_.get(), glitch_.get(), paper_.get()});
      ShowElement(wait_kind_.get(), 1);
      ShowElement(wait_values_.get(), 1);
      ShowWaitTime();
      break;
    default:
      // Manual and automatic both start from an empty popup; the length panel is then brought back
      // for the one case that uses it.
      HidePanels({source_.get(), single_.get(), combination_.get(), logic_.get(), glitch_.get(), wait_kind_.get(),
                  wait_values_.get(), paper_.get()});
      // In a memory acquisition the automatic stop has nothing to set, so the length stays hidden.
      if (c.Mode == kRunModeAutomatic && ChartRecording()) {
        ShowElement(paper_.get(), 1);
        ShowPaperLength();
      }
      break;
  }
  Commit();
}

// Converts the stored steps to millimetres: a LengthCount of 12 is shown as "120 mm". The count is
// a byte, so even 255 gives only "2550 mm", which fits the buffer.
void Wnd_Stop::ShowPaperLength() {
  char text[16];
  std::snprintf(text, sizeof text, "%d mm", Condition().LengthCount * kMillimetresPerStep);
  SetChildText(paper_.get(), kLengthText, text);
}

// Changes the length by one step of 10 mm for each click event of either key.
HRESULT Wnd_Stop::OnPaperLengthStep(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  RunCondition& c = Condition();
  switch (GetRepeatButtonIndexInParent(sender)) {
    case kShorter:
      // At 1 the key has no effect, so the length does not reach 0 and the byte cannot wrap round
      // to 255.
      if (c.LengthCount > kLengthFirst) SetConfigByteLocked(&c.LengthCount, c.LengthCount - 1);
      break;
    case kLonger:
      // At 50 steps, or 500 mm, a further press changes nothing.
      if (c.LengthCount < kLengthLast) SetConfigByteLocked(&c.LengthCount, c.LengthCount + 1);
      break;
    // A sender at any other position is refused before anything is redrawn or committed.
    default: return kHrFail;
  }
  // The caption is written again from the stored count, so at either limit it simply stays the
  // same.
  ShowPaperLength();
  Commit();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Stop)
