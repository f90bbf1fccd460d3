// What the period and speed choice popups share: a column (or two) of large
// radio buttons, one per value of a table, and the exit key. The popup's
// grid holds the radio buttons first, in value order (the child index of a
// button is its choice number), then the exit key, and nothing else.
//
// Each popup is described by one ChoiceMember (its names, the value of its
// first button, how many buttons it has, whether a choice closes it and how
// a stored value past the buttons is repaired) and gives its value, its
// store and its labels:
//   load: button i := the label of value base + i; a stored value past the
//     grid's children is set back to the base (CommitConfig posted); the
//     button of the stored value is checked (none for a value below the base
//     or on or past the exit key);
//   a tap on button i: value := base + i (locked setter), CommitConfig
//     posted, and the member closes or stays open;
//   the exit key: CloseWindow with the result signal, for the opener.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/shell/custom_user_control.h"

// How a stored value past the buttons is repaired at load.
enum class ChoiceRepair : uint8_t {
  None,             // never (the value stays; no button is checked)
  AtLeastChildren,  // value - base >= the grid's child count: back to the base
  PastChildren,     // value - base > the grid's child count: back to the base
};

struct ChoiceMember {
  const char* grid;          // the popup's grid
  const char* radio_prefix;  // the radio buttons' names without their number
  int first_number;          // the number in the name of button 0
  int buttons;               // radio buttons (at most ChoicePopup::kMaxButtons)
  const char* exit;          // the exit key
  uint32_t base;             // the value of button 0
  bool closes_on_choice;
  ChoiceRepair repair;
};

class ChoicePopup : public CustomUserControl {
 public:
  static constexpr int kMaxButtons = 20;

 protected:
  explicit ChoicePopup(const ChoiceMember& member);

  std::span<const ElementBinding> Bindings() const override { return {bindings_, binding_count_}; }
  void AttachHandlers() override;

  // ---- what each member gives ----
  // The stored value (read without the lock); wide enough for every field.
  virtual int64_t StoredValue() const = 0;
  // Stores the value with the field's locked setter (and what goes with it).
  virtual void StoreValue(uint32_t value) = 0;
  // The caption of the button of a value within the buttons.
  virtual std::u16string Label(uint32_t value) const = 0;
  // Load, after the labels and before the repair: the member's own set-up.
  virtual void PrepareButtons() {}
  // A choice: before its value is stored, and after it was stored and
  // CommitConfig posted (before any closing).
  virtual void BeforeChoice() {}
  virtual void AfterChoice() {}

  const ChoiceMember& Member() const { return member_; }
  plat::xaml::Grid* ButtonGrid() const { return grid_.get(); }

 private:
  friend struct ChoicePopupStores;
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnChoiceClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  void RepairStoredValue();
  void CheckStoredValue();

  const ChoiceMember& member_;
  std::string radio_names_[kMaxButtons];
  ElementBinding bindings_[kMaxButtons + 2] = {};
  size_t binding_count_ = 0;
  plat::xaml::Ref<plat::xaml::Grid> grid_;
  plat::xaml::Ref<plat::xaml::RadioButton> radios_[kMaxButtons];
  plat::xaml::Ref<plat::xaml::Button> exit_;
};
