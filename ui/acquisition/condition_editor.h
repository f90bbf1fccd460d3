// The editor the start and stop condition popups share: the trigger source,
// the one-channel form with its channel picker and threshold keypad, the
// combination's any/all choice, the glitch channel, the logic pattern under
// the shared LogicCursor and the wait (delay or date). The two popups derive
// from it, bind their own elements into its members and give the table of
// what differs between them; every display routine and handler is written
// here once (the combination's paged channel tables in condition_tables.cpp).
// Handlers find the pressed button by its position in its panel.
//
// Every control stores at once through a locked setter and posts
// CommitConfig; the popups keep no copy of their condition.
#pragma once
#include <cstdint>

#include "core/lang_text.h"
#include "core/setup_records.h"
#include "platform/xaml/border.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_result.h"

// What differs between the start and the stop popup.
struct ConditionPopupTraits {
  RunCondition& (*condition)();
  uint8_t editing_start;             // the value of EditingStartCondition once loaded
  int32_t* table_page;               // StartTablePage / StopTablePage
  const LangText& status_word;       // "Départ sur voie" / "Arrêt sur voie"
  const LangText& combination_text;  // the source panel's second button
  const LangText& logic_text;        // its third button
  const LangText& wait_kinds;        // delay and date
  const LangText& slope_heading;     // the slope table's second heading
  bool arrows_commit;                // the logic arrows post CommitConfig
  bool mend_combine_mode;            // a CombineMode above 2 becomes 0 when shown
};

// Sets the attached "Grid.Row" of the element: E_FAIL for a null element.
HRESULT SetGridRow(plat::xaml::FrameworkElement* element, int row);
// Places day, month and year of a date grid (nine children: text, down, up
// of each) in the order of the date format: 0 day month year, 1 month day
// year, 2 year month day; any other format leaves the layout's order.
void ArrangeDateFields(plat::xaml::Grid* date, uint8_t date_format);

class ConditionEditor : public CustomUserControl {
 public:
  // Display routines.
  void ShowTriggerSource();
  void ShowSingleThreshold();
  void ShowSingleDirection();
  void ShowSingleStatus();
  void ShowCombineMode();
  void ShowThresholdTable();
  void ShowSlopeTable();
  void ShowLogicAndOr();
  void ShowLogicEdgeLevel();
  void ShowLogicCellName();
  void ShowLogicCells();
  void ShowWaitTime();
  // The page of the channel tables, 0..30: pages 0..19 ten inputs each (A1-A10,
  // A11-A20, B1-B10 ..), 20 the special inputs K1..K4, 21..30 the four
  // function channels of modules A..J. The steps skip the pages of modules
  // not fitted unless they hold a tested channel.
  void StepTablePageBack();
  void StepTablePageForward();

 protected:
  explicit ConditionEditor(const ConditionPopupTraits& traits) : traits_(traits) {}

  // The popup's own mode display (run after a mode click) and the step that
  // follows ShowWaitTime (the start popup's date warning).
  virtual void ShowMode() = 0;
  virtual void AfterWaitTime() {}

  RunCondition& Condition() const { return traits_.condition(); }
  TriggerCondition& Trigger() const { return traits_.condition().Trigger; }
  // The texts, the editor variable and the date order once the layout has
  // loaded; then the exit key below the tables for a combination.
  void LoadShared();
  void MoveExitForCombination(plat::xaml::FrameworkElement* exit);
  void AttachShared();
  static void Commit();
  void HidePanels(std::initializer_list<plat::xaml::UIElement*> panels);

  // Handlers.
  HRESULT OnSourceClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSingleButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSingleOptionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnGlitchChannelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCombineModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicOptionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnWaitKindClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTimeStepClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnDateStepClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnModeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPageLeftClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPageRightClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnThresholdRowClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSlopeRowClick(Object* sender, RoutedEventArgs* args);
  // Result delegates.
  HRESULT OnThresholdEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnChannelPicked(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnThresholdRowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnSlopeRowClosed(Object* sender, BoolChangedEventArgs* args);

  using Handler = HRESULT (ConditionEditor::*)(Object*, BoolChangedEventArgs*);
  void OpenWithResult(uint32_t window_id, Handler handler);
  // E_INVALIDARG without a sender or arguments, E_FAIL on the change to
  // disabled; on the change to enabled the delegate is detached (0).
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args);
  void OpenChannelPicker();
  // The table page (a value outside 0..30 is taken as page 0) and its caption.
  int32_t& TablePage() const;
  void ShowTableCaption();
  void ShowShownTable();
  // The channel of the row whose key was clicked (keys from first_key on,
  // one per row of the shown page), -1 for none.
  int ClickedRowChannel(Object* sender, int first_key) const;

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using RadioRef = plat::xaml::Ref<plat::xaml::RadioButton>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using RepeatRef = plat::xaml::Ref<plat::xaml::RepeatButton>;
  GridRef root_, mode_, source_, single_, status_, combination_, any_all_, tab_, threshold_table_, slope_table_, logic_,
      cells_, glitch_, wait_kind_, wait_values_, time_, date_;
  RadioRef modes_[4], sources_[4], single_options_[6], any_all_buttons_[2], logic_options_[4], wait_kinds_[2];
  ButtonRef single_keys_[2], page_left_, page_right_, threshold_rows_[10], slope_rows_[10], logic_keys_[5], glitch_key_,
      exit_;
  RepeatRef time_steps_[6], date_steps_[6];
  plat::xaml::Ref<plat::xaml::Border> logic_border_;
  PopupResult result_;
  const ConditionPopupTraits& traits_;
};
