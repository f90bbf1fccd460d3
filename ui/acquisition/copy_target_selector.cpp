/*
 * Runs one grid of check boxes as a movable window on the channel set selection_. The load handler
 * empties the set, picks the page that suits CurrentChannel and draws it, and a tab press redraws
 * the same boxes for another page. SyncSelection reads the boxes back into the set after a press
 * on a box or on the group key, so the ticks of a page are in the set before the page is turned.
 * OK walks the set, not the boxes, and passes each target on through CopyTargetChannel.
 */
#include "ui/acquisition/copy_target_selector.h"

#include "acquisition/channel_scales.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "settings/channel_handlers.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"

namespace {

// Where the parts of the binding table start: the elements of both layouts,
// then the 20-input layout's own.
constexpr size_t kCommonPart = 26;
// 9 more module tabs (2 to 10) and 10 more channel boxes (10 to 19).
constexpr size_t kTwentyInputPart = 19;
// Index in btngrdAcquisitionGroupe_, after the module tabs 0 to 9. The 10-input layout binds only
// entries 0 and 10 of that array.
constexpr int kSpecialTab = int(kModulePages);
constexpr int kGroupBoxChild = 1;
constexpr float kTabOutOfReach = 0.15f;

using plat::xaml::Grid;

bool Ticked(Grid* grid, int i) { return IsChildChecked(plat::xaml::Ref<plat::xaml::Panel>(grid), uint32_t(i)); }

// SetUpGroupTabs writes the same two properties of a tab, so this has to come after it.
void DisableTab(Grid* tabs, int child) {
  EnableChild(tabs, child, 0);
  SetChildOpacity(tabs, child, kTabOutOfReach);
}

}  // namespace

// clang-format off
const ElementBinding CopyTargetSelector::kElements[45] = {
    Bind<&CopyTargetSelector::grdAcquisitionVoie_>("grdAcquisitionVoie"),
    Bind<&CopyTargetSelector::grdGroupeOnglet_>("grdGroupeOnglet"),
    Bind<&CopyTargetSelector::grdGroupeOngletVoie_>("grdGroupeOngletVoie"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 0>("btngrdAcquisitionGroupe_1"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, kSpecialTab>("btngrdAcquisitionGroupe_Spe_11"),
    Bind<&CopyTargetSelector::grdGroupeSelection_>("grdGroupeSelection"),
    Bind<&CopyTargetSelector::chkgrdMesure_0_>("chkgrdMesure_0"),
    Bind<&CopyTargetSelector::grdVoieSelection_>("grdVoieSelection"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 0>("chkgrdVoie_0"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 1>("chkgrdVoie_1"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 2>("chkgrdVoie_2"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 3>("chkgrdVoie_3"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 4>("chkgrdVoie_4"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 5>("chkgrdVoie_5"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 6>("chkgrdVoie_6"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 7>("chkgrdVoie_7"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 8>("chkgrdVoie_8"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 9>("chkgrdVoie_9"),
    Bind<&CopyTargetSelector::grdFonctionSelection_>("grdFonctionSelection"),
    BindAt<&CopyTargetSelector::chkgrdFonction_, 0>("chkgrdFonction_0"),
    BindAt<&CopyTargetSelector::chkgrdFonction_, 1>("chkgrdFonction_1"),
    BindAt<&CopyTargetSelector::chkgrdFonction_, 2>("chkgrdFonction_2"),
    BindAt<&CopyTargetSelector::chkgrdFonction_, 3>("chkgrdFonction_3"),
    Bind<&CopyTargetSelector::grdExit_>("grdExit"),
    Bind<&CopyTargetSelector::btnExitCancel_>("btnExitCancel"),
    Bind<&CopyTargetSelector::btnExitOK_>("btnExitOK"),

    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 1>("btngrdAcquisitionGroupe_2"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 2>("btngrdAcquisitionGroupe_3"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 3>("btngrdAcquisitionGroupe_4"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 4>("btngrdAcquisitionGroupe_5"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 5>("btngrdAcquisitionGroupe_6"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 6>("btngrdAcquisitionGroupe_7"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 7>("btngrdAcquisitionGroupe_8"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 8>("btngrdAcquisitionGroupe_9"),
    BindAt<&CopyTargetSelector::btngrdAcquisitionGroupe_, 9>("btngrdAcquisitionGroupe_10"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 10>("chkgrdVoie_10"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 11>("chkgrdVoie_11"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 12>("chkgrdVoie_12"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 13>("chkgrdVoie_13"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 14>("chkgrdVoie_14"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 15>("chkgrdVoie_15"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 16>("chkgrdVoie_16"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 17>("chkgrdVoie_17"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 18>("chkgrdVoie_18"),
    BindAt<&CopyTargetSelector::chkgrdVoie_, 19>("chkgrdVoie_19"),};
// clang-format on
static_assert(kCommonPart + kTwentyInputPart == 45);

std::span<const ElementBinding> CopyTargetSelector::Bindings() const {
  // The shared elements must stay at the front of kElements, because the 10-input layout takes a
  // plain prefix: 26 entries, against 45 for the 20-input layout. An entry put in the wrong part
  // would be looked for in a layout that does not have it.
  return std::span<const ElementBinding>(kElements).first(kCommonPart +
                                                          (layout_ == GroupTabs::TenModules ? kTwentyInputPart : 0));
}

void CopyTargetSelector::AttachHandlers() {
  // The loops run over the whole arrays, so on the 10-input layout they also pass the entries that
  // Bindings leaves out.
  for (auto& tab : btngrdAcquisitionGroupe_) AttachClick(tab.get(), &CopyTargetSelector::OnTabClick);
  AttachClick(chkgrdMesure_0_.get(), &CopyTargetSelector::OnSelectGroupClick);
  for (auto& box : chkgrdVoie_) AttachClick(box.get(), &CopyTargetSelector::OnBoxClick);
  for (auto& box : chkgrdFonction_) AttachClick(box.get(), &CopyTargetSelector::OnBoxClick);
  AttachClick(btnExitCancel_.get(), &CopyTargetSelector::OnCancelClick);
  AttachClick(btnExitOK_.get(), &CopyTargetSelector::OnOkClick);
  AttachLoaded(grdAcquisitionVoie_.get(), &CopyTargetSelector::OnGridLoaded);
}

HRESULT CopyTargetSelector::OnGridLoaded(Object*, RoutedEventArgs*) {
  ShowGroupBox(false);
  // Emptied before the grid is filled, since FillChannelGrid takes its ticks from this set. The
  // set is held by reference and may still carry the ticks of an earlier showing.
  selection_ = {};
  page_ = CurrentChannel >= kSpecialInputFirst ? kSpecialInputsPage : 0;
  ShowElement(grdFonctionSelection_.get(), 0);
  ShowElement(grdGroupeSelection_.get(), 1);
  SetUpGroupTabs(grdGroupeOngletVoie_.get(), layout_);
  // After SetUpGroupTabs, which would otherwise enable these tabs again at full opacity.
  DisableOutOfReachTabs();
  FillChannelGrid(grdVoieSelection_.get(), page_);
  return kHrOk;
}

// Tabs are disabled by child index, not by array index: the caption is child 0, so on the 20-input
// layout entry k of the array is child k + 1.
void CopyTargetSelector::DisableOutOfReachTabs() {
  Grid* tabs = grdGroupeOngletVoie_.get();
  const bool special = CurrentChannel >= kSpecialInputFirst;
  if (layout_ == GroupTabs::OneModule) {
    // The special tab of the 10-input model stays: its cells are disabled.
    if (special) DisableTab(tabs, GetButtonIndexInParent(btngrdAcquisitionGroupe_[0].get()));
    return;
  }
  if (!special) {
    DisableTab(tabs, GetButtonIndexInParent(btngrdAcquisitionGroupe_[kSpecialTab].get()));
    return;
  }
  // For a special input the ten module tabs go and the special tab, entry 10, is left.
  for (uint32_t k = 0; k < kModulePages; k++)
    DisableTab(tabs, GetButtonIndexInParent(btngrdAcquisitionGroupe_[k].get()));
}

// Draws a page from selection_ without changing it. The same boxes serve all pages, so whatever
// one page sets on a cell, another has to set back.
void CopyTargetSelector::FillChannelGrid(Grid* cells, uint32_t page) {
  const bool special = page == kSpecialInputsPage;
  // On the 10-input model the special page stays in view for an input, out of reach.
  const bool out_of_reach = special && CurrentChannel < kSpecialInputFirst;
  for (int i = 0; i < BoxCount(); i++) {
    if (special && i >= kSpecialInputCells) {
      ShowChild(cells, i, 0);
      // Hidden boxes are still read by SyncSelection and TickedBoxes. A tick left in cell 7 by a
      // module page would be read here as channel 10 * 20 + 7 = 207.
      SetChildChecked(cells, i, 0);
      continue;
    }
    const int channel = PageCellChannel(page, i);
    // Brings back the cells from 4 on that the special page hid.
    ShowChild(cells, i, 1);
    EnableChild(cells, i, out_of_reach ? 0 : 1);
    SetChildChecked(cells, i, ChannelSetHas(selection_, uint8_t(channel)));
    WriteChannelCellText(cells, i, channel);
  }
}

HRESULT CopyTargetSelector::OnTabClick(Object* sender, RoutedEventArgs*) {
  const int page = PageOfTab(dynamic_cast<plat::xaml::UIElement*>(sender), layout_);
  if (page < 0) return kHrOk;
  // page_ and the drawn boxes have to change together, as SyncSelection uses page_ to turn a box
  // into a channel. Nothing is read back here because the box handlers have already done so.
  page_ = uint32_t(page);
  FillChannelGrid(grdVoieSelection_.get(), page_);
  return kHrOk;
}

// Makes the set agree with the boxes for the channels of the current page and leaves those of
// other pages alone. On page 2, box 5 adds or removes channel 45. The largest value formed is 10 *
// 20 + 19 = 219, so the cast to uint8_t loses nothing.
void CopyTargetSelector::SyncSelection() {
  for (int i = 0; i < BoxCount(); i++) {
    const uint8_t channel = uint8_t(PageCellChannel(page_, i));
    if (Ticked(grdVoieSelection_.get(), i))
      ChannelSetAdd(selection_.Set, channel);
    else
      ChannelSetRemove(selection_.Set, channel);
  }
}

// Counts up to BoxCount() on the special page as well, hidden cells included.
int CopyTargetSelector::TickedBoxes() const {
  int ticked = 0;
  for (int i = 0; i < BoxCount(); i++) ticked += Ticked(grdVoieSelection_.get(), i) ? 1 : 0;
  return ticked;
}

void CopyTargetSelector::ShowGroupBox(bool page_full) {
  SetChildText(grdGroupeSelection_.get(), kGroupBoxChild, GetLangText(page_full ? TxtDeselectGroup : TxtSelectGroup));
  SetChildChecked(grdGroupeSelection_.get(), kGroupBoxChild, 0);
}

HRESULT CopyTargetSelector::OnSelectGroupClick(Object*, RoutedEventArgs*) {
  // A full page is unticked, any other is ticked throughout, so 19 ticks out of 20 become 20. The
  // hidden cells of the special page are ticked too, which is why a second press there finds the
  // page full and unticks it.
  const uint8_t tick = TickedBoxes() == BoxCount() ? 0 : 1;
  for (int i = 0; i < BoxCount(); i++) SetChildChecked(grdVoieSelection_.get(), i, tick);
  ShowGroupBox(TickedBoxes() == BoxCount());
  // The boxes were changed from code, so the set is brought up to date once for the whole page.
  SyncSelection();
  return kHrOk;
}

// After a box, the group box's caption is the fixed French text, in every
// language.
HRESULT CopyTargetSelector::OnBoxClick(Object*, RoutedEventArgs*) {
  // The sender is not looked at: the whole page is read back, which gives the same set whichever
  // box was pressed.
  SyncSelection();
  SetChildText(grdGroupeSelection_.get(), kGroupBoxChild,
               TickedBoxes() == BoxCount() ? "Déselectionner le groupe" : "Selectionner le groupe");
  SetChildChecked(grdGroupeSelection_.get(), kGroupBoxChild, 0);
  return kHrOk;
}

HRESULT CopyTargetSelector::OnOkClick(Object*, RoutedEventArgs*) {
  // Pages that were never opened have no channels in the set and simply fall through.
  for (uint32_t page = 0; page <= kSpecialInputsPage; page++) {
    // Stops at 203 on the special page. The group key can put 204 and above in the set through the
    // hidden cells, and those must not become targets.
    const int cells = page == kSpecialInputsPage ? kSpecialInputCells : kModuleCells;
    for (int i = 0; i < cells; i++) {
      const uint8_t channel = uint8_t(PageCellChannel(page, i));
      if (!ChannelSetHas(selection_, channel)) continue;
      // CopyChannelSettings has no parameters: the target has to be in CopyTargetChannel before
      // the call.
      CopyTargetChannel = channel;
      CopyChannelSettings();
    }
  }
  // Left until the loop is over, so that one pass covers every copied target.
  ApplyAllChannelSettings();
  CloseWindow(1);
  return kHrOk;
}

// The ticks stay in selection_ but have no effect, since the next load empties it.
HRESULT CopyTargetSelector::OnCancelClick(Object*, RoutedEventArgs*) {
  CloseWindow(1);
  return kHrOk;
}
