/*
 * Edits the slots of a custom group through check boxes, with a working copy of the group table
 * between the two. Loading fills the copy and chooses the group; arrows and tabs then change only
 * state_.edited or state_.page and redraw from the copy. A box press goes through Toggle, which
 * stores the slot first and touches the copy only when the store succeeded, so a redraw shows what
 * was stored. The state is held by reference, outside the object, and is set up again on each
 * load.
 */
#include "ui/acquisition/custom_group_editor.h"

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"

namespace {

// Where the parts of the binding table start: the elements of both layouts,
// then the 20-input layout's own.
constexpr size_t kCommonPart = 28;
// 9 more module tabs (2 to 10) and 10 more channel boxes (10 to 19).
constexpr size_t kTwentyInputPart = 19;
constexpr int kSpecialTab = int(kModulePages);
constexpr int kGroupNameChild = 1;
constexpr int kRefusalChild = 0;
constexpr int kResetChild = 1;
constexpr int kTenInputOfferedSlots = 14;
// Written to free a slot. Readers looking for room test for any negative value, not for this one
// alone.
constexpr int32_t kEmptySlot = -1;
constexpr float kCellHidden = 0.0f;

using plat::xaml::Grid;

bool Ticked(Grid* grid, int i) { return IsChildChecked(plat::xaml::Ref<plat::xaml::Panel>(grid), uint32_t(i)); }

}  // namespace

// clang-format off
const ElementBinding CustomGroupEditor::kElements[47] = {
    Bind<&CustomGroupEditor::grdVoieMultipleCustom_>("grdVoieMultipleCustom"),
    Bind<&CustomGroupEditor::grdTab_>("grdTab"),
    Bind<&CustomGroupEditor::btngrdLeft_>("btngrdLeft"),
    Bind<&CustomGroupEditor::btngrdRight_>("btngrdRight"),
    Bind<&CustomGroupEditor::grdGroupeOnglet_>("grdGroupeOnglet"),
    Bind<&CustomGroupEditor::grdGroupeOngletVoie_>("grdGroupeOngletVoie"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 0>("btngrdAcquisitionGroupe_1"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, kSpecialTab>("btngrdAcquisitionGroupe_Spe_11"),
    Bind<&CustomGroupEditor::grdGroupeSelection_>("grdGroupeSelection"),
    Bind<&CustomGroupEditor::chkgrdMesure_0_>("chkgrdMesure_0"),
    Bind<&CustomGroupEditor::grdVoieSelection_>("grdVoieSelection"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 0>("chkgrdVoie_0"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 1>("chkgrdVoie_1"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 2>("chkgrdVoie_2"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 3>("chkgrdVoie_3"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 4>("chkgrdVoie_4"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 5>("chkgrdVoie_5"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 6>("chkgrdVoie_6"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 7>("chkgrdVoie_7"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 8>("chkgrdVoie_8"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 9>("chkgrdVoie_9"),
    Bind<&CustomGroupEditor::grdFonctionSelection_>("grdFonctionSelection"),
    BindAt<&CustomGroupEditor::chkgrdFonction_, 0>("chkgrdFonction_0"),
    BindAt<&CustomGroupEditor::chkgrdFonction_, 1>("chkgrdFonction_1"),
    BindAt<&CustomGroupEditor::chkgrdFonction_, 2>("chkgrdFonction_2"),
    BindAt<&CustomGroupEditor::chkgrdFonction_, 3>("chkgrdFonction_3"),
    Bind<&CustomGroupEditor::grdExit_>("grdExit"),
    Bind<&CustomGroupEditor::btnVoieSingleExit_31_>("btnVoieSingleExit_31"),

    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 1>("btngrdAcquisitionGroupe_2"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 2>("btngrdAcquisitionGroupe_3"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 3>("btngrdAcquisitionGroupe_4"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 4>("btngrdAcquisitionGroupe_5"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 5>("btngrdAcquisitionGroupe_6"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 6>("btngrdAcquisitionGroupe_7"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 7>("btngrdAcquisitionGroupe_8"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 8>("btngrdAcquisitionGroupe_9"),
    BindAt<&CustomGroupEditor::btngrdAcquisitionGroupe_, 9>("btngrdAcquisitionGroupe_10"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 10>("chkgrdVoie_10"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 11>("chkgrdVoie_11"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 12>("chkgrdVoie_12"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 13>("chkgrdVoie_13"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 14>("chkgrdVoie_14"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 15>("chkgrdVoie_15"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 16>("chkgrdVoie_16"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 17>("chkgrdVoie_17"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 18>("chkgrdVoie_18"),
    BindAt<&CustomGroupEditor::chkgrdVoie_, 19>("chkgrdVoie_19"),};
// clang-format on
static_assert(kCommonPart + kTwentyInputPart == 47);

std::span<const ElementBinding> CustomGroupEditor::Bindings() const {
  // The 10-input layout takes the first 28 entries, the 20-input layout all 47, so an element
  // found in both layouts belongs in the first part.
  return std::span<const ElementBinding>(kElements).first(kCommonPart +
                                                          (layout_ == GroupTabs::TenModules ? kTwentyInputPart : 0));
}

void CustomGroupEditor::AttachHandlers() {
  AttachClick(btngrdLeft_.get(), &CustomGroupEditor::OnLeftClick);
  AttachClick(btngrdRight_.get(), &CustomGroupEditor::OnRightClick);
  for (auto& tab : btngrdAcquisitionGroupe_) AttachClick(tab.get(), &CustomGroupEditor::OnTabClick);
  AttachClick(chkgrdMesure_0_.get(), &CustomGroupEditor::OnResetClick);
  for (auto& box : chkgrdVoie_) AttachClick(box.get(), &CustomGroupEditor::OnChannelBoxClick);
  for (auto& box : chkgrdFonction_) AttachClick(box.get(), &CustomGroupEditor::OnFunctionBoxClick);
  AttachClick(btnVoieSingleExit_31_.get(), &CustomGroupEditor::OnExitClick);
  AttachLoaded(grdVoieMultipleCustom_.get(), &CustomGroupEditor::OnGridLoaded);
}

// Limits only where a new member may be put. Holds, unticking and the reset go through all the
// slots, so a member stored beyond the first 14 is still shown and can still be removed on the
// 10-input model.
int CustomGroupEditor::OfferedSlots() const {
  return layout_ == GroupTabs::OneModule ? kTenInputOfferedSlots : kGroupSlotCount;
}

HRESULT CustomGroupEditor::OnGridLoaded(Object*, RoutedEventArgs*) {
  SetChildText(grdGroupeSelection_.get(), kResetChild, GetLangText(TxtResetChannels));
  SetChildText(grdGroupeSelection_.get(), kRefusalChild, GetLangText(TxtTooManyChannels));
  state_.page = 0;
  // The copy and the edited group both have to be set before the grids are filled, because Holds
  // reads the two of them for every box.
  CopyGroupTable(&state_.work);
  ChannelGroup current;
  GetCurrentGroup(&current);
  // Index of the second custom group, where the right arrow leads. The left arrow leads to 0.
  state_.last = 1;
  // Indexes 0 and 1 are the custom groups. With group 5 on the trace page the editor opens on 0.
  ShowEditedGroup(current.GroupIndex <= 1 ? current.GroupIndex : 0);
  ShowRefusal(false);
  SetUpGroupTabs(grdGroupeOngletVoie_.get(), layout_);
  FillChannelGrid(grdVoieSelection_.get(), 0);
  FillFunctionGrid(grdFonctionSelection_.get(), 0);
  return kHrOk;
}

// Changes the edited group and its name only. The boxes still show the former group until the
// caller fills both grids again.
void CustomGroupEditor::ShowEditedGroup(uint32_t group) {
  state_.edited = group;
  char name[kGroupNameSize];
  GetGroupName(group, name);
  SetChildText(grdTab_.get(), kGroupNameChild, name);
}

void CustomGroupEditor::ShowRefusal(bool shown) { ShowChild(grdGroupeSelection_.get(), kRefusalChild, shown ? 1 : 0); }

// Expects a real channel number: -1 would match an empty slot.
bool CustomGroupEditor::Holds(int channel) const {
  const int32_t* slots = state_.work.Groups[state_.edited].Slots;
  for (int k = 0; k < kGroupSlotCount; k++)
    if (slots[k] == channel) return true;
  return false;
}

void CustomGroupEditor::FillChannelGrid(Grid* cells, uint32_t page) {
  // On the special page the cells from 4 on are left as they are, since OnTabClick has hidden and
  // disabled them.
  const int count = page == kSpecialInputsPage ? kSpecialInputCells : BoxCount();
  for (int i = 0; i < count; i++) {
    const int channel = PageCellChannel(page, i);
    SetChildChecked(cells, i, Holds(channel) ? 1 : 0);
    WriteChannelCellText(cells, i, channel);
    MarkChannelCell(cells, i, channel, false);
  }
}

void CustomGroupEditor::FillFunctionGrid(Grid* cells, uint32_t page) {
  // Page 10 has no function channels: its first cell would come out as 204 + 4 * 10 = 244, one
  // past the last channel.
  if (page == kSpecialInputsPage) return;
  for (int j = 0; j < kFunctionCells; j++) {
    const int channel = PageFunctionChannel(page, j);
    SetChildChecked(cells, j, Holds(channel) ? 1 : 0);
    WriteChannelCellText(cells, j, channel);
    MarkChannelCell(cells, j, channel, false);
  }
}

HRESULT CustomGroupEditor::OnLeftClick(Object*, RoutedEventArgs*) {
  if (state_.edited == 0) return kHrOk;
  ShowEditedGroup(0);
  // The page stays the same across the switch. The working copy holds both groups, so the table is
  // not fetched again.
  FillChannelGrid(grdVoieSelection_.get(), state_.page);
  FillFunctionGrid(grdFonctionSelection_.get(), state_.page);
  // The refusal was about the group just left.
  ShowRefusal(false);
  return kHrOk;
}

HRESULT CustomGroupEditor::OnRightClick(Object*, RoutedEventArgs*) {
  if (state_.edited == state_.last) return kHrOk;
  ShowEditedGroup(state_.last);
  FillChannelGrid(grdVoieSelection_.get(), state_.page);
  FillFunctionGrid(grdFonctionSelection_.get(), state_.page);
  ShowRefusal(false);
  return kHrOk;
}

HRESULT CustomGroupEditor::OnTabClick(Object* sender, RoutedEventArgs*) {
  const int page = PageOfTab(dynamic_cast<plat::xaml::UIElement*>(sender), layout_);
  if (page < 0) return kHrOk;
  state_.page = uint32_t(page);
  Grid* cells = grdVoieSelection_.get();
  Grid* functions = grdFonctionSelection_.get();
  const bool module_page = state_.page != kSpecialInputsPage;
  // A module page restores every cell, the special page takes away only those from 4 on. Cells 0
  // to 3 are in use on both and need no change.
  for (int i = module_page ? 0 : kSpecialInputCells; i < BoxCount(); i++) {
    EnableChild(cells, i, module_page ? 1 : 0);
    SetChildOpacity(cells, i, module_page ? kCellShown : kCellHidden);
  }
  for (int j = 0; j < kFunctionCells; j++) {
    EnableChild(functions, j, module_page ? 1 : 0);
    SetChildOpacity(functions, j, module_page ? kCellShown : kCellHidden);
  }
  // Has to follow the loops above: MarkChannelCell dims the cells of channels that are not
  // acquired, and the full opacity set there would undo it.
  FillChannelGrid(cells, state_.page);
  if (module_page) FillFunctionGrid(functions, state_.page);
  return kHrOk;
}

// Runs after the box has changed, so its present state is what the user wants. If that cannot be
// stored, the box is put back.
void CustomGroupEditor::Toggle(Grid* cells, int cell, int channel) {
  const uint32_t group = state_.edited;
  int32_t* slots = Slots();
  if (!Ticked(cells, cell)) {
    // Looks through all the slots, not just the offered ones, to find the member wherever it sits.
    for (int k = 0; k < kGroupSlotCount; k++) {
      if (slots[k] != channel) continue;
      // A result other than 0 means the slot was not stored.
      if (SetCustomGroupSlot(group, kEmptySlot, uint32_t(k)) != 0) {
        SetChildChecked(cells, cell, 1);  // not stored: still a member
        return;
      }
      slots[k] = kEmptySlot;
      ShowRefusal(false);
      return;
    }
    // The channel was in no slot, so there is nothing to store.
    return;
  }
  // Takes the first free slot and leaves the others in place. With slots 3, 7, -1, 12 the new
  // channel goes to index 2.
  for (int k = 0; k < OfferedSlots(); k++) {
    if (slots[k] >= 0) continue;
    if (SetCustomGroupSlot(group, channel, uint32_t(k)) == 0)
      slots[k] = channel;
    else
      SetChildChecked(cells, cell, 0);  // not stored: not a member
    // Leaves after the first free slot even when the store failed; later slots are not tried.
    return;
  }
  // Reached only when no offered slot is free.
  SetChildChecked(cells, cell, 0);
  ShowRefusal(true);
}

void CustomGroupEditor::ToggleChannel(int cell) {
  // Checked before the cell becomes a channel, because a cell past the page would land on another
  // one: cell 20 of page 0 is channel 20, the first of page 1. Cells 4 and up of the special page
  // pass this test and rely on OnTabClick having disabled them.
  if (cell < 0 || cell >= BoxCount()) return;
  Toggle(grdVoieSelection_.get(), cell, PageCellChannel(state_.page, cell));
}

void CustomGroupEditor::ToggleFunction(int cell) {
  // The special page is refused for the same reason as in FillFunctionGrid: the number would lie
  // past the last channel.
  if (cell < 0 || cell >= kFunctionCells || state_.page == kSpecialInputsPage) return;
  Toggle(grdFonctionSelection_.get(), cell, PageFunctionChannel(state_.page, cell));
}

HRESULT CustomGroupEditor::OnChannelBoxClick(Object* sender, RoutedEventArgs*) {
  ToggleChannel(GetCheckBoxIndexInParent(dynamic_cast<plat::xaml::CheckBox*>(sender)));
  return kHrOk;
}

HRESULT CustomGroupEditor::OnFunctionBoxClick(Object* sender, RoutedEventArgs*) {
  ToggleFunction(GetCheckBoxIndexInParent(dynamic_cast<plat::xaml::CheckBox*>(sender)));
  return kHrOk;
}

// Empties the edited group across all pages, not just the one in view. Slots are stored one by
// one, and one that fails keeps its member in the copy, so the redraw leaves that box ticked.
HRESULT CustomGroupEditor::OnResetClick(Object*, RoutedEventArgs*) {
  int32_t* slots = Slots();
  for (int k = 0; k < kGroupSlotCount; k++)
    if (SetCustomGroupSlot(state_.edited, kEmptySlot, uint32_t(k)) == 0) slots[k] = kEmptySlot;
  FillChannelGrid(grdVoieSelection_.get(), state_.page);
  FillFunctionGrid(grdFonctionSelection_.get(), state_.page);
  return kHrOk;
}

HRESULT CustomGroupEditor::OnExitClick(Object*, RoutedEventArgs*) {
  // Nothing is left to save, as each change was stored when it was made.
  CloseWindow(1);
  return kHrOk;
}
