// Wnd_Alarme: the alarm window (window kWndAlarme). It sets what drives
// alarm output EditedAlarm (A..D): nothing, a condition, the acquisition's
// trigger or a paper error (AlarmMode), and in the condition mode the
// alarm's TriggerCondition record: one analog channel against one of its
// thresholds, a combination of thresholds of several channels (a table of
// ten channels a tab, each row opening the alarm threshold window), or a
// pattern of the twelve logic inputs edited under the shared LogicCursor.
// Every change is stored at once through a locked setter and committed; the
// window keeps no copy of the settings and its exit key only closes it.
//
// Children the window addresses by index:
//   grdAlarmeType: 0..3 the modes; grdAlarmeVoie: 0..2 the sources;
//   grdAlarmeSeuil: 0 summary, 1 channel key, 2/3 S1/S2, 4/5 above/below,
//     6 value key, 7 warning picture, 8 warning text;
//   grdStartSeuilPente: 0/1 the combination rules; grdTab: 0 previous,
//     1 caption, 2 next;
//   grdStartTableauSeuil: 2..4 headers, 5 + r label, 15 + r / 25 + r the S1
//     direction and value, 35 + r / 45 + r those of S2, 55 + r the row key;
//   grdAlarmeLogique: 0 name of the input under the cursor, 2..6 cursor
//     left, cursor right, keys "0", "1", "X", 7/8 AND/OR;
//   grdTrigLogique: 0..11 the inputs' cells.
#include "ui/channels/wnd_alarme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "acquisition/module_bus.h"
#include "acquisition/trigger_condition.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/startup.h"
#include "core/texts/channels_texts.h"
#include "core/texts/recording_texts.h"
#include "core/value_format.h"
#include "platform/xaml/border.h"
#include "platform/xaml/button.h"
#include "platform/xaml/control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"

// Tab shown by the combination table, kept outside the class because the tab selection methods are
// static. Tabs below 20 hold ten channels each, later ones four. It goes back to 0 each time the
// window's grid is loaded.
int32_t AlarmTableTab = 0;

namespace {

// Child indexes of the source keys, not stored values. The record keeps the choice in two fields:
// Source tells logic from analog, and Kind tells one channel (0) from a combination (not 0).
enum SourceOption : int { kOptionOneChannel = 0, kOptionCombination = 1, kOptionLogic = 2 };
// grdAlarmeSeuil
enum SingleChild : int {
  kSummaryChild = 0,
  kChannelKeyChild = 1,
  kS1Child = 2,
  kS2Child = 3,
  kAboveChild = 4,
  kBelowChild = 5,
  kValueKeyChild = 6,
  kWarningPictureChild = 7,
  kWarningTextChild = 8,
};
// grdStartTableauSeuil
constexpr int kHeaderChild = 2;
// The table is laid out column by column in blocks of ten, so a cell is its column's first child
// plus the row. The S2 value of row 3 is child 45 + 3 = 48. Changing kTableRows alone would make
// the columns overlap.
constexpr int kLabelChild = 5;
constexpr int kS1DirectionChild = 15;
constexpr int kS1ValueChild = 25;
constexpr int kS2DirectionChild = 35;
constexpr int kS2ValueChild = 45;
constexpr int kRowKeyChild = 55;
constexpr int kTableRows = 10;
constexpr int kTabCaptionChild = 1;
// grdAlarmeLogique
constexpr int kCursorNameChild = 0;
constexpr int kLogicKeyFirstChild = 2;
// Key numbers counted from kLogicKeyFirstChild, so child 2 is kCursorLeft and child 3 is
// kCursorRight. The three keys after them have no number here because OnLogicButtonClick goes by
// their caption.
enum LogicKey : int { kCursorLeft = 0, kCursorRight = 1 };
constexpr int kLogicAndChild = 7;
constexpr int kPatternCells = 16;  // the refresh's reach; the layout holds twelve

constexpr int kConditionChannels = kConditionChannelCount;  // 0..243
constexpr uint8_t kFunctionChannelFirst = 204;
constexpr int kModuleTabs = 20;  // two tabs of ten per module of twenty
constexpr size_t kLineBytes = 100;
constexpr uint8_t kOn = 1;

// An EditedAlarm out of range falls back to the first alarm, so the two accessors below cannot
// index past the arrays in Setup. Both return references into the live settings: reads see the
// latest value, and writes have to go through the locked setters.
uint8_t AlarmIndex() { return EditedAlarm < kAlarmCount ? EditedAlarm : 0; }
TriggerCondition& Record() { return Setup.AlarmConditions[AlarmIndex()]; }
uint8_t& ModeByte() { return Setup.AlarmMode[AlarmIndex()]; }
// Hands CommitConfig to the background instead of running it in the click handler. Handlers call
// it after their setter, so that the change is already in Setup when it is posted.
void Commit() { PostBackgroundCall(CommitConfig); }

// The label of a condition channel; empty past 243.
const char* Label(int ch) { return ch >= 0 && ch < kConditionChannels ? ChannelLabels[ch] : ""; }
// Threshold k (0 S1, anything else S2) of the channel as the channel shows it.
void FormatThreshold(uint8_t ch, uint8_t k, char* text) {
  // Emptied first, so that a channel past 243 gives an empty text and not an uninitialised buffer.
  text[0] = '\0';
  if (ch < kConditionChannels) FormatChannelValueField(text, Setup.ChannelThresholds[ch][k ? 1 : 0], ch, 1);
}

// ---- the tabs of the combination table ----
int TabFirstChannel(int tab) { return tab < kModuleTabs ? 10 * tab : kFunctionChannelFirst + 4 * (tab - 21); }
// Tab 2 starts at channel 20 and has ten rows. From tab 20 on the step is four channels: tab 20
// starts at 204 + 4 * (20 - 21) = 200, tab 21 at 204 and tab 22 at 208. Rows past the fourth have
// no channel there.
int TabChannelCount(int tab) { return tab < kModuleTabs ? kTableRows : 4; }
// The channel of row r on the tab, -1 for a row without one.
int RowChannel(int tab, int r) { return r < TabChannelCount(tab) ? TabFirstChannel(tab) + r : -1; }

// True when the edited alarm tests the channel against S1 or S2; one of the two sets is enough.
bool Tested(uint8_t ch) {
  const TriggerCondition& c = Record();
  return ChannelSetHas(c.SlotChannels[0], ch) || ChannelSetHas(c.SlotChannels[1], ch);
}
// Lets the tab keys stop on a tab without a fitted module when the alarm still tests one of its
// channels, so that such a channel can be found and edited.
bool TabInUse(int tab) {
  for (int r = 0; r < TabChannelCount(tab); r++)
    if (Tested(uint8_t(TabFirstChannel(tab) + r))) return true;
  return false;
}
// Each module brings two tabs of ten and one tab of four functions. With ModuleCount 2, tabs 0 to
// 3 are fitted, the special inputs' tab always is, and so are the two tabs after it. With no
// module, 2 * 0 - 1 = -1 and no analog tab passes.
bool TabFitted(int tab) {
  const int modules = ModuleCount;
  if (tab < kModuleTabs) return tab <= 2 * modules - 1;
  if (tab == kAlarmTabSpecialInputs) return true;
  return tab <= kAlarmTabSpecialInputs + modules;
}
bool FunctionChannelsOn() { return Shared(Setup.ValidChannels.FunctionChannelsOn) == kOn; }

}  // namespace

// The refresh methods form a chain: RefreshAlarmMode calls RefreshChannelKind in the condition
// mode, and that one shows a single panel and calls the refreshes belonging to it. Click handlers
// store first, then refresh what depends on the value, then commit. As each method fetches the
// record again through Record(), nothing has to be kept in step between calls.
class Wnd_Alarme final : public CustomUserControl {
 public:
  void RefreshAlarmMode();
  void RefreshChannelKind();
  void RefreshSingleChannel();
  void RefreshDirection();
  void UpdateConditionCaption();
  void RefreshLogicMode();
  void RefreshLogicCursorName();
  void RefreshLogicPattern();
  static const char* FormatLogicInputState(int i);
  void RefreshCombinationMode();
  void RefreshThresholdTable();
  // The two selection methods only move AlarmTableTab and touch no element. The caller must follow
  // with ShowTabCaption and RefreshThresholdTable, or the screen keeps the former tab.
  static void SelectNextTab();
  static void SelectPreviousTab();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using Handler = HRESULT (Wnd_Alarme::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnAlarmModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelKindClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSingleChannelButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnThresholdOptionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCombinationModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTabLeftClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTabRightClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTableRowClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnThresholdEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTableRowEdited(Object* sender, BoolChangedEventArgs* args);

  void SetCaptions();
  void ShowTabCaption();
  void OpenChannelPicker();
  void OpenThresholdKeypad();
  void OpenWithResult(uint32_t window_id, Handler handler);
  // The first step of a result delegate: E_INVALIDARG without a sender or
  // arguments, E_FAIL on the change to disabled (nothing done); on the
  // change to enabled the delegate is detached and 0 is returned.
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args);

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using RadioRef = plat::xaml::Ref<plat::xaml::RadioButton>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  GridRef grdAlarme_, grdAlarmeType_, grdAlarmeVoie_, grdAlarmeSeuil_, grdAlarmeCombinaison_, grdStartSeuilPente_,
      grdTab_, grdStartTableauSeuil_, grdAlarmeLogique_, grdTrigLogique_;
  // Array slots are not child indexes: rbtgrdAlarmeSeuil_[0] is the element named with 2. Handlers
  // therefore work from the sender's index in its parent, not from the slot.
  RadioRef rbtgrdAlarmeType_[4], rbtgrdAlarmeVoie_[3], rbtgrdAlarmeSeuil_[4], rbtgrdAlarmeCombinaison_[2],
      rbtgrdAlarmeLogique_[2];
  ButtonRef btngrdAlarmeSeuil_1_, btngrdAlarmeSeuil_6_, btngrdLeft_, btngrdRight_, btngrdAlarmeCombinaison_[kTableRows],
      btngrdAlarmeLogique_[5], btnAlarmeExit_;
  plat::xaml::Ref<plat::xaml::Border> brdLogique_;
  // Shared by the channel picker, the keypad and the row's threshold window, each opened through
  // OpenWithResult with its own handler.
  PopupResult result_;
  static const ElementBinding kElements[46];
};

// Ties each member to the name of its element in the layout; the names must match the layout
// exactly. A new element needs a row here and the bound of 46 raised both here and in the class.
const ElementBinding Wnd_Alarme::kElements[46] = {
    Bind<&Wnd_Alarme::grdAlarme_>("grdAlarme"),
    Bind<&Wnd_Alarme::grdAlarmeType_>("grdAlarmeType"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeType_, 0>("rbtgrdAlarmeType_0"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeType_, 1>("rbtgrdAlarmeType_1"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeType_, 2>("rbtgrdAlarmeType_2"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeType_, 3>("rbtgrdAlarmeType_3"),
    Bind<&Wnd_Alarme::grdAlarmeVoie_>("grdAlarmeVoie"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeVoie_, 0>("rbtgrdAlarmeVoie_0"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeVoie_, 1>("rbtgrdAlarmeVoie_1"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeVoie_, 2>("rbtgrdAlarmeVoie_2"),
    Bind<&Wnd_Alarme::grdAlarmeSeuil_>("grdAlarmeSeuil"),
    Bind<&Wnd_Alarme::btngrdAlarmeSeuil_1_>("btngrdAlarmeSeuil_1"),
    Bind<&Wnd_Alarme::btngrdAlarmeSeuil_6_>("btngrdAlarmeSeuil_6"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeSeuil_, 0>("rbtgrdAlarmeSeuil_2"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeSeuil_, 1>("rbtgrdAlarmeSeuil_3"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeSeuil_, 2>("rbtgrdAlarmeSeuil_4"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeSeuil_, 3>("rbtgrdAlarmeSeuil_5"),
    Bind<&Wnd_Alarme::grdAlarmeCombinaison_>("grdAlarmeCombinaison"),
    Bind<&Wnd_Alarme::grdStartSeuilPente_>("grdStartSeuilPente"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeCombinaison_, 0>("rbtgrdAlarmeCombinaison_0"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeCombinaison_, 1>("rbtgrdAlarmeCombinaison_1"),
    Bind<&Wnd_Alarme::grdTab_>("grdTab"),
    Bind<&Wnd_Alarme::btngrdLeft_>("btngrdLeft"),
    Bind<&Wnd_Alarme::btngrdRight_>("btngrdRight"),
    Bind<&Wnd_Alarme::grdStartTableauSeuil_>("grdStartTableauSeuil"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 0>("btngrdAlarmeCombinaison_57"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 1>("btngrdAlarmeCombinaison_58"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 2>("btngrdAlarmeCombinaison_59"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 3>("btngrdAlarmeCombinaison_60"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 4>("btngrdAlarmeCombinaison_61"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 5>("btngrdAlarmeCombinaison_62"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 6>("btngrdAlarmeCombinaison_63"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 7>("btngrdAlarmeCombinaison_64"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 8>("btngrdAlarmeCombinaison_65"),
    BindAt<&Wnd_Alarme::btngrdAlarmeCombinaison_, 9>("btngrdAlarmeCombinaison_66"),
    Bind<&Wnd_Alarme::grdAlarmeLogique_>("grdAlarmeLogique"),
    Bind<&Wnd_Alarme::brdLogique_>("brdLogique"),
    Bind<&Wnd_Alarme::grdTrigLogique_>("grdTrigLogique"),
    BindAt<&Wnd_Alarme::btngrdAlarmeLogique_, 0>("btngrdAlarmeLogique_2"),
    BindAt<&Wnd_Alarme::btngrdAlarmeLogique_, 1>("btngrdAlarmeLogique_3"),
    BindAt<&Wnd_Alarme::btngrdAlarmeLogique_, 2>("btngrdAlarmeLogique_4"),
    BindAt<&Wnd_Alarme::btngrdAlarmeLogique_, 3>("btngrdAlarmeLogique_5"),
    BindAt<&Wnd_Alarme::btngrdAlarmeLogique_, 4>("btngrdAlarmeLogique_6"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeLogique_, 0>("rbtgrdAlarmeLogique_7"),
    BindAt<&Wnd_Alarme::rbtgrdAlarmeLogique_, 1>("rbtgrdAlarmeLogique_8"),
    Bind<&Wnd_Alarme::btnAlarmeExit_>("btnAlarmeExit"),
};

// One handler serves a whole family of keys and finds out which was pressed from its position in
// the parent grid. Moving a key within the layout therefore changes what it does, even though its
// name and binding stay the same.
void Wnd_Alarme::AttachHandlers() {
  for (auto& b : rbtgrdAlarmeType_) AttachClick(b.get(), &Wnd_Alarme::OnAlarmModeClick);
  for (auto& b : rbtgrdAlarmeVoie_) AttachClick(b.get(), &Wnd_Alarme::OnChannelKindClick);
  AttachClick(btngrdAlarmeSeuil_1_.get(), &Wnd_Alarme::OnSingleChannelButtonClick);
  AttachClick(btngrdAlarmeSeuil_6_.get(), &Wnd_Alarme::OnSingleChannelButtonClick);
  for (auto& b : rbtgrdAlarmeSeuil_) AttachClick(b.get(), &Wnd_Alarme::OnThresholdOptionClick);
  for (auto& b : btngrdAlarmeLogique_) AttachClick(b.get(), &Wnd_Alarme::OnLogicButtonClick);
  for (auto& b : rbtgrdAlarmeLogique_) AttachClick(b.get(), &Wnd_Alarme::OnLogicModeClick);
  AttachClick(btnAlarmeExit_.get(), &Wnd_Alarme::OnExitClick);
  AttachLoaded(grdAlarme_.get(), &Wnd_Alarme::OnGridLoaded);
  for (auto& b : rbtgrdAlarmeCombinaison_) AttachClick(b.get(), &Wnd_Alarme::OnCombinationModeClick);
  AttachClick(btngrdLeft_.get(), &Wnd_Alarme::OnTabLeftClick);
  AttachClick(btngrdRight_.get(), &Wnd_Alarme::OnTabRightClick);
  for (auto& b : btngrdAlarmeCombinaison_) AttachClick(b.get(), &Wnd_Alarme::OnTableRowClick);
}

HRESULT Wnd_Alarme::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetCaptions();
  // The paper error mode is offered with memory mode 0 and hidden with 1; for another value the
  // key stays as it is. Only the key's visibility changes: a paper mode already stored for the
  // alarm is kept.
  const uint8_t memory = Setup.MemoryMode;
  if (memory == 0)
    ShowRadioButton(rbtgrdAlarmeType_[kAlarmModePaper].get(), 1);
  else if (memory == 1)
    ShowRadioButton(rbtgrdAlarmeType_[kAlarmModePaper].get(), 0);
  // Must come before the refresh, which may draw the threshold table from this tab.
  AlarmTableTab = 0;
  RefreshAlarmMode();
  return kHrOk;
}

void Wnd_Alarme::SetCaptions() {
  struct Caption {
    plat::xaml::Grid* grid;
    int child;
    const LangText& text;
  };
  // The texts are looked up when the window loads, so they follow the language in force at that
  // moment. The child numbers must agree with the layout, since a caption is placed by index
  // alone.
  const Caption captions[] = {
      {grdAlarmeType_.get(), kAlarmModeNone, TxtNoAlarm},
      {grdAlarmeType_.get(), kAlarmModeCondition, TxtAlarmOnCondition},
      {grdAlarmeType_.get(), kAlarmModeRecord, TxtAlarmOnRunTrigger},
      {grdAlarmeType_.get(), kAlarmModePaper, TxtPaperError},
      {grdAlarmeVoie_.get(), kOptionOneChannel, TxtAnalogChannel},
      {grdAlarmeVoie_.get(), kOptionCombination, TxtAnalogCombination},
      {grdAlarmeVoie_.get(), kOptionLogic, TxtLogicInputs},
      {grdAlarmeSeuil_.get(), kS1Child, TxtThresholdS1},
      {grdAlarmeSeuil_.get(), kS2Child, TxtThresholdS2},
      {grdAlarmeSeuil_.get(), kAboveChild, TxtAboveThreshold},
      {grdAlarmeSeuil_.get(), kBelowChild, TxtBelowThreshold},
      {grdStartSeuilPente_.get(), 0, TxtAnyThreshold},
      {grdStartSeuilPente_.get(), 1, TxtAllThresholds},
      {grdStartTableauSeuil_.get(), kHeaderChild, TxtChannelWord},
      {grdStartTableauSeuil_.get(), kHeaderChild + 1, TxtThresholdS1},
      {grdStartTableauSeuil_.get(), kHeaderChild + 2, TxtThresholdS2},
      {grdAlarmeLogique_.get(), kLogicAndChild, TxtLogicAnd},
      {grdAlarmeLogique_.get(), kLogicAndChild + 1, TxtLogicOr},
  };
  for (const Caption& c : captions) SetChildText(c.grid, c.child, GetLangText(c.text));
}

// ---- the mode and the source ----

void Wnd_Alarme::RefreshAlarmMode() {
  // A reference to the stored byte, not a copy: after an out-of-range mode has been replaced by
  // kAlarmModeNone, the lines below already work with the corrected value.
  uint8_t& mode = ModeByte();
  if (mode > kAlarmModePaper) {
    SetConfigByteLocked(&mode, kAlarmModeNone);
    Commit();
  }
  SetChildChecked(grdAlarmeType_.get(), mode, 1);
  // Only the condition mode has panels, and RefreshChannelKind picks the one to show. The other
  // modes hide all four but leave the condition record alone, so going back to the condition mode
  // brings the same condition up again.
  if (mode == kAlarmModeCondition) {
    ShowElement(grdAlarmeVoie_.get(), 1);
    RefreshChannelKind();
    return;
  }
  for (plat::xaml::Grid* g :
       {grdAlarmeVoie_.get(), grdAlarmeSeuil_.get(), grdAlarmeLogique_.get(), grdAlarmeCombinaison_.get()})
    ShowElement(g, 0);
}

void Wnd_Alarme::RefreshChannelKind() {
  TriggerCondition& c = Record();
  // A source beyond the known ones is stored as analog and committed; Kind then decides between
  // the two analog panels as usual.
  if (c.Source > kSourceLogic) {
    SetConfigByteLocked(&c.Source, kSourceAnalog);
    Commit();
  }
  // Tested before Kind, which has no meaning for the logic inputs: whatever Kind holds, a logic
  // source shows the pattern. Each of the three branches sets all three panels, so that none is
  // left over from the former source.
  if (c.Source == kSourceLogic) {
    SetChildChecked(grdAlarmeVoie_.get(), kOptionLogic, 1);
    ShowElement(grdAlarmeSeuil_.get(), 0);
    ShowElement(grdAlarmeCombinaison_.get(), 0);
    ShowElement(grdAlarmeLogique_.get(), 1);
    RefreshLogicMode();
    RefreshLogicCursorName();
    RefreshLogicPattern();
  } else if (c.Kind != 0) {
    // Any Kind other than 0 lands here. The grids inside the panel are shown one by one, as they
    // have a visibility of their own.
    SetChildChecked(grdAlarmeVoie_.get(), kOptionCombination, 1);
    ShowElement(grdAlarmeSeuil_.get(), 0);
    for (plat::xaml::Grid* g :
         {grdAlarmeCombinaison_.get(), grdStartSeuilPente_.get(), grdTab_.get(), grdStartTableauSeuil_.get()})
      ShowElement(g, 1);
    ShowElement(grdAlarmeLogique_.get(), 0);
    RefreshCombinationMode();
    RefreshThresholdTable();
  } else {
    SetChildChecked(grdAlarmeVoie_.get(), kOptionOneChannel, 1);
    ShowElement(grdAlarmeSeuil_.get(), 1);
    ShowElement(grdAlarmeCombinaison_.get(), 0);
    ShowElement(grdAlarmeLogique_.get(), 0);
    RefreshSingleChannel();
    RefreshDirection();
  }
}

HRESULT Wnd_Alarme::OnAlarmModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  // The position of the key is the mode value itself, so the order of the keys in the layout has
  // to follow the mode constants. Any other index is refused before anything is stored.
  if (i < kAlarmModeNone || i > kAlarmModePaper) return kHrFail;
  SetConfigByteLocked(&ModeByte(), i);
  RefreshAlarmMode();
  Commit();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnChannelKindClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // One key may have to change both Source and Kind, so the choice is passed on as a whole instead
  // of setting single bytes here. An unknown index returns before the refresh and the commit.
  switch (GetRadioIndexInParent(sender)) {
    case kOptionOneChannel: StoreConditionSource(Record(), ConditionSourceChoice::kOneChannel); break;
    case kOptionCombination: StoreConditionSource(Record(), ConditionSourceChoice::kCombination); break;
    case kOptionLogic: StoreConditionSource(Record(), ConditionSourceChoice::kLogicInputs); break;
    default: return kHrFail;
  }
  RefreshChannelKind();
  Commit();
  return kHrOk;
}

// ---- one channel against one threshold ----

void Wnd_Alarme::RefreshSingleChannel() {
  const TriggerCondition& c = Record();
  plat::xaml::Grid* g = grdAlarmeSeuil_.get();
  SetChildText(g, kChannelKeyChild, GetLangText(TxtChannelWord), Label(c.Channel));
  // Slot 0 checks child 2 (S1) and slot 1 child 3 (S2). A larger slot checks neither, while the
  // value and the zone test below take it as S2.
  if (c.ThresholdSlot <= 1) SetChildChecked(g, kS1Child + c.ThresholdSlot, 1);
  char value[kValueTextSize];
  FormatThreshold(c.Channel, c.ThresholdSlot, value);
  SetChildText(g, kValueKeyChild, value);
  // The warning is only a hint: a threshold outside the channel's zone stays stored and selected.
  // Both branches set text and picture, so that the warning disappears once the threshold is back
  // inside.
  if (IsThresholdInZone(c.Channel, c.ThresholdSlot ? 1 : 0)) {
    SetChildText(g, kWarningTextChild, "");
    ShowChild(g, kWarningPictureChild, 0);
  } else {
    SetChildText(g, kWarningTextChild, GetLangText(TxtTriggersOutsideZone));
    ShowChild(g, kWarningPictureChild, 1);
  }
  UpdateConditionCaption();
}

void Wnd_Alarme::RefreshDirection() {
  // Direction 0 is above (child 4) and 1 is below (child 5); other values leave the keys as they
  // are.
  const uint8_t direction = Record().Direction;
  if (direction <= 1) SetChildChecked(grdAlarmeSeuil_.get(), kAboveChild + direction, 1);
  UpdateConditionCaption();
}

// Sums up channel, threshold and direction in one line, so both RefreshSingleChannel and
// RefreshDirection end with it. For a channel labelled A1 with slot 0 and direction 1 it reads,
// after the alarm words, "A1, ", the threshold word with 1, "<" and the value. Long translations
// are cut at the buffer's size.
void Wnd_Alarme::UpdateConditionCaption() {
  const TriggerCondition& c = Record();
  char value[kValueTextSize], text[kLineBytes];
  FormatThreshold(c.Channel, c.ThresholdSlot, value);
  std::snprintf(text, sizeof text, "%s %s, %s%d %s %s", GetLangText(TxtAlarmOnChannel), Label(c.Channel),
                GetLangText(TxtThresholdWord), c.ThresholdSlot + 1, c.Direction == 0 ? ">" : "<", value);
  SetChildText(grdAlarmeSeuil_.get(), kSummaryChild, text);
}

HRESULT Wnd_Alarme::OnThresholdOptionClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  TriggerCondition& c = Record();
  // S1/S2 and above/below are two separate choices sharing one grid and this handler; each key
  // changes only its own byte.
  switch (GetRadioIndexInParent(sender)) {
    case kS1Child: SetConfigByteLocked(&c.ThresholdSlot, 0); break;
    case kS2Child: SetConfigByteLocked(&c.ThresholdSlot, 1); break;
    case kAboveChild: SetConfigByteLocked(&c.Direction, 0); break;
    case kBelowChild: SetConfigByteLocked(&c.Direction, 1); break;
    default: return kHrFail;
  }
  // Enough for a change of direction too, because it ends by rewriting the summary line.
  RefreshSingleChannel();
  Commit();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnSingleChannelButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Both calls only open a window. The result comes later, in OnChannelChosen or
  // OnThresholdEntered.
  switch (GetButtonIndexInParent(sender)) {
    case kChannelKeyChild: OpenChannelPicker(); break;
    case kValueKeyChild: OpenThresholdKeypad(); break;
    default: return kHrFail;
  }
  return kHrOk;
}

void Wnd_Alarme::OpenWithResult(uint32_t window_id, Handler handler) { result_.Open(this, window_id, handler); }

// Result handlers must call this first and return at once on anything but kHrOk, so that they act
// once, on the change to enabled.
HRESULT Wnd_Alarme::TakeResult(Object* sender, BoolChangedEventArgs* args) { return result_.Take(sender, args); }

// The picker of the model opens on the condition's channel; leaving it
// without a choice hands the same channel back.
void Wnd_Alarme::OpenChannelPicker() {
  // The exchange has to be complete before the picker opens, including whether the function
  // channels are on.
  PrepareConditionChannelPick(Record().Channel).FunctionOption = FunctionChannelsOn() ? 1 : 0;
  OpenWithResult(ConditionChannelPickerWindow(), &Wnd_Alarme::OnChannelChosen);
}

// A result that is no channel (the picker's -1 among them) leaves the
// condition's channel as it was: the labels and thresholds stop at 243.
HRESULT Wnd_Alarme::OnChannelChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  const int chosen = PickedConditionChannel();
  if (chosen < 0) return kHrOk;
  SetConfigByteLocked(&Record().Channel, chosen);
  // CurrentChannel follows the choice, so code working on the current channel moves to the same
  // one as the condition.
  CurrentChannel = uint8_t(chosen);
  RefreshSingleChannel();
  Commit();
  return kHrOk;
}

// The keypad shows the magnitude and the sign of the threshold, in the unit
// of the condition's channel (it takes the unit of CurrentChannel).
void Wnd_Alarme::OpenThresholdKeypad() {
  const TriggerCondition& c = Record();
  // Channels past 243 have no thresholds to index, so the keypad stays closed.
  if (c.Channel >= kConditionChannels) return;
  // The threshold belongs to the channel, not to the alarm. A value typed here also changes what
  // the channel tables show for that channel.
  const float value = Setup.ChannelThresholds[c.Channel][c.ThresholdSlot ? 1 : 0];
  // Cleared before the fields are filled, so that nothing from an earlier use of the keypad
  // remains; a reset further down would wipe the values set here.
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  std::snprintf(x.legend, sizeof x.legend, "%s%d %s %s", GetLangText(TxtThresholdWord), c.ThresholdSlot + 1,
                GetLangText(TxtChannelWord), Label(c.Channel));
  // Sign and magnitude travel separately: -2.5 becomes "-" and 2.5, and zero gets "+".
  std::snprintf(x.signText, sizeof x.signText, "%s", value >= 0 ? "+" : "-");
  x.value = std::fabs(double(value));
  CurrentChannel = c.Channel;
  OpenWithResult(kWndNum, &Wnd_Alarme::OnThresholdEntered);
}

HRESULT Wnd_Alarme::OnThresholdEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  const TriggerCondition& c = Record();
  const TypedThreshold typed = StoreTypedThreshold(c.Channel, c.ThresholdSlot ? 1 : 0);
  // Only a missing channel is reported as a failure. Any other outcome that stored nothing ends
  // quietly, with no redraw and no commit.
  if (typed != TypedThreshold::kStored) return typed == TypedThreshold::kNoChannel ? kHrFail : kHrOk;
  RefreshSingleChannel();
  Commit();
  return kHrOk;
}

// ---- the logic pattern ----

void Wnd_Alarme::RefreshLogicMode() {
  const uint8_t rule = Record().LogicCombination;
  // Rule 0 is AND (child 7) and rule 1 is OR (child 8). Another stored value leaves the keys
  // untouched.
  if (rule <= 1) SetChildChecked(grdAlarmeLogique_.get(), kLogicAndChild + rule, 1);
}

void Wnd_Alarme::RefreshLogicCursorName() {
  const uint8_t n = LogicCursor;
  // The cursor also indexes LogicBrushes below, so a value past the brushes leaves the name and
  // its colour unchanged.
  if (n >= kLogicBrushCount) return;
  char name[sizeof Setup.LogicChannelNames[0] + 1];
  CopyChannelLabel(n, name);
  if (name[0] == '\0') std::strcpy(name, " ");  // a nameless input shows a blank here
  SetChildText(grdAlarmeLogique_.get(), kCursorNameChild, name);
  SetChildColor(grdAlarmeLogique_.get(), kCursorNameChild, LogicBrushes[n].get(), 0);
}

const char* Wnd_Alarme::FormatLogicInputState(int i) {
  // Positions outside 0..31 are answered without looking at the pattern or the mask.
  if (i < 0 || i > 31) return "0";
  const TriggerCondition& c = Record();
  return LogicStateText(c.LogicPattern, c.LogicMask, i);
}

void Wnd_Alarme::RefreshLogicPattern() {
  plat::xaml::Grid* g = grdTrigLogique_.get();
  for (int i = 0; i < kPatternCells; i++) {
    SetChildText(g, i, FormatLogicInputState(i));
    SetChildColor(g, i, LogicBrushes[i].get(), 0);
    // Set for each cell, not just the new one, so that the mark is also taken off the cell the
    // cursor has left.
    MarkChildCurrent(g, i, i == LogicCursor);
  }
}

HRESULT Wnd_Alarme::OnLogicButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Children 2 to 6 become keys 0 to 4; 0 and 1 move the cursor and the rest enter a state.
  const int key = GetButtonIndexInParent(sender) - kLogicKeyFirstChild;
  if (key == kCursorLeft || key == kCursorRight) {
    // The cursor stops at both ends and does not wrap. A press at the end returns without
    // redrawing.
    if (key == kCursorLeft && LogicCursor > 0)
      LogicCursor--;
    else if (key == kCursorRight && LogicCursor < kLogicCursorLast)
      LogicCursor++;
    else
      return kHrOk;
    // The cursor is no setting, so a move redraws the name and the cells but commits nothing.
    RefreshLogicCursorName();
    RefreshLogicPattern();
    return kHrOk;
  }
  // The state to store is read from the key's own caption, which makes the captions "0", "1" and
  // "X" part of the logic: they cannot be reworded or translated on their own. A refused key
  // leaves the screen as it was.
  if (!StoreLogicKey(Record(), KeyCaptionFirst(sender))) return kHrFail;
  RefreshLogicCursorName();
  RefreshLogicPattern();
  Commit();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnLogicModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int rule = GetRadioIndexInParent(sender) - kLogicAndChild;
  if (rule < 0 || rule > 1) return kHrFail;
  // No refresh follows, since neither the cells nor the cursor's name depend on the rule.
  SetConfigByteLocked(&Record().LogicCombination, rule);
  Commit();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}

// ---- the combination table ----

void Wnd_Alarme::RefreshCombinationMode() {
  const uint8_t rule = Record().Combination;
  // Rule 0 is any threshold and rule 1 all of them, in the order of the keys.
  if (rule <= 1) SetChildChecked(grdStartSeuilPente_.get(), rule, 1);
}

void Wnd_Alarme::RefreshThresholdTable() {
  plat::xaml::Grid* g = grdStartTableauSeuil_.get();
  const TriggerCondition& c = Record();
  for (int r = 0; r < kTableRows; r++) {
    // On tab 2, row 3 is channel 23. A row without a channel gives -1, which shows an empty label
    // and hides the row's key, so that it cannot be pressed.
    const int ch = RowChannel(AlarmTableTab, r);
    SetChildText(g, kLabelChild + r, Label(ch));
    ShowChild(g, kRowKeyChild + r, ch >= 0 ? 1 : 0);
    const struct {
      int direction_child, value_child;
    } slots[2] = {{kS1DirectionChild, kS1ValueChild}, {kS2DirectionChild, kS2ValueChild}};
    for (uint8_t k = 0; k < 2; k++) {
      // Both texts start empty and are written in every case; otherwise a threshold that is not
      // tested would keep the text of the former tab.
      char value[kValueTextSize] = "";
      const char* direction = "";
      // The sign has to be tested before the cast, as uint8_t(-1) would ask the set about channel
      // 255.
      if (ch >= 0 && ChannelSetHas(c.SlotChannels[k], uint8_t(ch))) {
        // The falling set only gives the direction. Whether the threshold is tested at all depends
        // on SlotChannels, so a channel present in the falling set alone shows nothing.
        direction = ChannelSetHas(c.FallingChannels[k], uint8_t(ch)) ? "<" : ">";
        FormatThreshold(uint8_t(ch), k, value);
      }
      SetChildText(g, slots[k].direction_child + r, direction);
      SetChildText(g, slots[k].value_child + r, value);
    }
  }
}

void Wnd_Alarme::ShowTabCaption() {
  const int first = TabFirstChannel(AlarmTableTab);
  // Tab 2 is captioned with the labels of channels 20 and 29, tab 21 with those of 204 and 207.
  const int last = AlarmTableTab < kModuleTabs ? first + kTableRows - 1 : first + 3;
  // Room for two labels, the hyphen and the NUL.
  char caption[2 * kChannelLabelSize + 2];
  std::snprintf(caption, sizeof caption, "%s-%s", Label(first), Label(last));
  SetChildText(grdTab_.get(), kTabCaptionChild, caption);
}

void Wnd_Alarme::SelectNextTab() {
  int tab = AlarmTableTab;
  // With ModelFlag set only three tabs can be reached: 0, the special inputs and, when the
  // function channels are on, the tab after them. The keys go round these, and any other tab leads
  // back to 0.
  if (ModelFlag) {
    AlarmTableTab = tab == 0                        ? kAlarmTabSpecialInputs
                    : tab == kAlarmTabSpecialInputs ? (FunctionChannelsOn() ? kAlarmTabSpecialInputs + 1 : 0)
                                                    : 0;
    return;
  }
  if (++tab > kAlarmTabLast) tab = 0;
  // A fitted tab is taken as it is. Among the analog tabs, an unfitted one is passed over unless
  // the alarm tests a channel on it: with two modules and nothing tested beyond them, the step
  // from tab 3 tries 4 and runs on to the special inputs.
  if (!TabFitted(tab)) {
    if (tab < kAlarmTabSpecialInputs) {
      while (!TabInUse(tab) && tab < kAlarmTabSpecialInputs) tab++;
    } else if (tab < kAlarmTabLast) {
      while (!TabInUse(tab) && tab < kAlarmTabLast) tab++;
      if (tab == kAlarmTabLast) tab = 0;
    }
  }
  AlarmTableTab = tab;
}

void Wnd_Alarme::SelectPreviousTab() {
  int tab = AlarmTableTab;
  if (ModelFlag) {
    // The same round as in SelectNextTab, in the opposite direction: from 0 to the functions, or
    // to the special inputs when the functions are off.
    AlarmTableTab = tab == kAlarmTabSpecialInputs + 1 ? kAlarmTabSpecialInputs
                    : tab == 0 ? (FunctionChannelsOn() ? kAlarmTabSpecialInputs + 1 : kAlarmTabSpecialInputs)
                               : 0;
    return;
  }
  if (--tab < 0) tab = kAlarmTabLast;
  if (!TabFitted(tab)) {
    const int modules = ModuleCount;
    if (tab < kAlarmTabSpecialInputs) {
      // Going down, the search ends at the last fitted tab at the latest. With two modules, the
      // step from the special inputs tries the tab before them and stops at the first one in use,
      // or at 2 * 2 - 1 = 3. Without a module the limit would be -1, so it is held at 0.
      const int last_fitted = std::max(0, 2 * modules - 1);
      while (!TabInUse(tab) && tab > last_fitted) tab--;
    } else {
      while (!TabInUse(tab) && tab > kAlarmTabSpecialInputs + modules) tab--;
    }
  }
  AlarmTableTab = tab;
}

HRESULT Wnd_Alarme::OnCombinationModeClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int rule = GetRadioIndexInParent(sender);
  // The key's position is stored as the rule, so any other index is refused first.
  if (rule < 0 || rule > 1) return kHrFail;
  SetConfigByteLocked(&Record().Combination, rule);
  RefreshCombinationMode();
  Commit();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnTabLeftClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // The tab has to move first, because the caption and the table both read AlarmTableTab.
  SelectPreviousTab();
  ShowTabCaption();
  RefreshThresholdTable();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnTabRightClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SelectNextTab();
  ShowTabCaption();
  RefreshThresholdTable();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnTableRowClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Takes the key's place in the grid back to a row, child 58 being row 3. RowChannel is then
  // asked for the channel with the same tab that the table was drawn from.
  const int row = GetButtonIndexInParent(sender) - kRowKeyChild;
  const int ch = row >= 0 && row < kTableRows ? RowChannel(AlarmTableTab, row) : -1;
  if (ch < 0) return kHrOk;  // a row of K1..K4 or of a module's functions beyond the fourth
  // Set before the window opens, since this is how the row's channel is handed over.
  EditedAlarmChannel = uint8_t(ch);
  // This is the same field the one-channel panel shows and the channel picker stores, so opening a
  // row also moves the channel of that panel.
  SetConfigByteLocked(&Record().Channel, ch);
  OpenWithResult(kWndSeuilAlarme, &Wnd_Alarme::OnTableRowEdited);
  Commit();
  return kHrOk;
}

HRESULT Wnd_Alarme::OnTableRowEdited(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = TakeResult(sender, args); hr != kHrOk) return hr;
  // The rows are read again from the record, so the table shows the thresholds and directions as
  // they stand when the window reports back.
  RefreshThresholdTable();
  Commit();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Alarme)
