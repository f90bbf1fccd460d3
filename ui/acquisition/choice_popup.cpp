/*
 * Binds a grid, its numbered radio buttons and an exit key to the fields of a popup, then runs a
 * choice from load to close. The constructor fills the binding table, AttachHandlers connects the
 * events, and the grid's load writes the labels, repairs the stored value and checks its button.
 * Load and tap share one rule: child i of the grid stands for the value base + i.
 */
#include "ui/acquisition/choice_popup.h"

#include <array>
#include <utility>

#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"

namespace {

using StoreFunction = bool (*)(CustomUserControl*, plat::xaml::FrameworkElement*);

}  // namespace

// The store of each radio button's member, button i at entry i.
struct ChoicePopupStores {
  // The index is a template argument, so every button needs a store function of its own; the pack
  // expands to one pointer per index.
  template <size_t... I>
  static constexpr std::array<StoreFunction, sizeof...(I)> Make(std::index_sequence<I...>) {
    return {&element_binding_detail::StoreAt<&ChoicePopup::radios_, I>...};
  }
};

// Only a reference to member is kept, so the ChoiceMember must outlive the popup.
ChoicePopup::ChoicePopup(const ChoiceMember& member) : member_(member) {
  static constexpr std::array<StoreFunction, kMaxButtons> kRadioStores =
      ChoicePopupStores::Make(std::make_index_sequence<kMaxButtons>());
  bindings_[binding_count_++] = Bind<&ChoicePopup::grid_>(member_.grid);
  const int buttons = member_.buttons < kMaxButtons ? member_.buttons : kMaxButtons;
  for (int i = 0; i < buttons; ++i) {
    // The binding keeps just the c_str pointer, so the string has to stay in radio_names_. With
    // first_number 3, button 2 gets the suffix 5.
    radio_names_[i] = member_.radio_prefix + std::to_string(member_.first_number + i);
    bindings_[binding_count_++] = ElementBinding{radio_names_[i].c_str(), kRadioStores[size_t(i)]};
  }
  bindings_[binding_count_++] = Bind<&ChoicePopup::exit_>(member_.exit);
}

void ChoicePopup::AttachHandlers() {
  for (auto& radio : radios_) AttachClick(radio.get(), &ChoicePopup::OnChoiceClick);
  AttachClick(exit_.get(), &ChoicePopup::OnExitClick);
  AttachLoaded(grid_.get(), &ChoicePopup::OnGridLoaded);
}

HRESULT ChoicePopup::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  plat::xaml::Grid* grid = grid_.get();
  for (int i = 0; i < member_.buttons; ++i) SetChildTextW(grid, i, Label(member_.base + uint32_t(i)).c_str());
  PrepareButtons();
  RepairStoredValue();
  CheckStoredValue();
  return kHrOk;
}

void ChoicePopup::RepairStoredValue() {
  if (member_.repair == ChoiceRepair::None || !grid_) return;
  const int64_t offset = StoredValue() - int64_t(member_.base);
  int count = 0;
  GetChildCount(grid_.get(), &count);
  const int64_t children = count;
  // The exit key counts as a child. With base 3 and 10 children, a stored 13 has offset 10:
  // AtLeastChildren repairs it, PastChildren does not.
  const bool past = member_.repair == ChoiceRepair::PastChildren ? offset > children : offset >= children;
  if (!past) return;
  StoreValue(member_.base);
  PostBackgroundCall(CommitConfig);
}

void ChoicePopup::CheckStoredValue() {
  // Only a radio button is checked: a value below the base, on the exit key
  // or past it leaves them all as they are.
  const int64_t offset = StoredValue() - int64_t(member_.base);
  if (offset < 0 || offset >= member_.buttons) return;
  SetChildChecked(grid_.get(), int(offset), 1);
}

HRESULT ChoicePopup::OnChoiceClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(radio);
  if (i < 0 || i >= member_.buttons) return kHrOk;
  BeforeChoice();
  StoreValue(member_.base + uint32_t(i));
  PostBackgroundCall(CommitConfig);
  AfterChoice();
  if (member_.closes_on_choice) CloseWindow(1);
  return kHrOk;
}

HRESULT ChoicePopup::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}
