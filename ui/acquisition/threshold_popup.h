// What the two threshold popups share (the start and stop conditions'
// Wnd_Seuil and the alarms' Wnd_SeuilAlarme): one channel's thresholds S1
// and S2, each in a panel with its enable box at child 0, its value key at
// child 1 and its direction buttons from child 2 on. The values belong to
// the channel, so a value typed here shows in every condition; the edited
// condition keeps which thresholds take part (its two tested sets) and
// their directions. A value is typed on the keypad in the channel's unit
// and stored as typed, also outside the channel's range or acquisition
// zone, as a float and as its raw word; a cancelled keypad changes
// nothing. Every change is stored at once and committed; the exit key only
// closes with the result signal.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_result.h"

class ThresholdPopup : public CustomUserControl {
 public:
  static constexpr int kDirectionChild = 2;  // the first direction button of a panel

 protected:
  explicit ThresholdPopup(int directions) : directions_per_panel_(directions) {}

  void AttachHandlers() override;
  // The condition edited and the channel, both read again at every use;
  // the channel is below 244.
  virtual TriggerCondition& Edited() const = 0;
  virtual uint8_t EditedChannel() const = 0;
  // The captions set once the layout has loaded, and the redrawing of both
  // panels from the condition.
  virtual void SetTexts() = 0;
  virtual void Refresh() = 0;
  // Direction button i of threshold n's panel (by its place) was clicked.
  virtual HRESULT StoreDirection(uint8_t n, int i) = 0;
  // The keypad's prompt for threshold n.
  virtual void FormatLegend(uint8_t n, char* legend, size_t size) const = 0;
  // Whether the keypad is opened on the edited channel (CurrentChannel set
  // to it, so that it shows that channel's unit) or leaves CurrentChannel
  // as it finds it.
  virtual bool KeypadOnEditedChannel() const { return true; }

  // The warning image and text of a panel: shown with the text, or
  // collapsed with an empty text.
  static void ShowWarning(plat::xaml::Grid* panel, int image, const char* text);

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  GridRef root_, panels_[2];
  plat::xaml::Ref<plat::xaml::CheckBox> boxes_[2];
  plat::xaml::Ref<plat::xaml::Button> value_keys_[2], exit_;
  // The direction buttons of S1, then those of S2.
  plat::xaml::Ref<plat::xaml::RadioButton> directions_[8];

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnS1EnableClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnS2EnableClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnS1DirectionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnS2DirectionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnS1ValueClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnS2ValueClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnS1ValueEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnS2ValueEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  // The enable box of threshold n (0 S1, 1 S2) sets or clears the channel
  // in the condition's tested set n.
  void StoreEnabled(uint8_t n);
  // The keypad on threshold n: its sign and magnitude, CurrentChannel the
  // channel (the keypad shows its unit and prefixes).
  void OpenValueKeypad(uint8_t n);
  // The keypad's result: an accepted value goes to threshold n and its raw
  // word.
  HRESULT StoreEntered(uint8_t n, Object* sender, BoolChangedEventArgs* args);

  const int directions_per_panel_;
  PopupResult result_;
};
