/*
 * Lets the user choose the acquired channels page by page, keeping the tick boxes and
 * Setup.ValidChannels in step. Loading or a tab click fills the boxes from the set-up; a click on
 * a channel, function or group box goes the other way, through SyncSelection, which writes the
 * page's boxes back as bits. Refresh then works out the sampling period and the tab counts from
 * the stored bits, so it has to run after them. Both layouts share this code, with layout_
 * deciding how many tabs and boxes exist and page_ which channels the boxes stand for.
 */
#include "ui/acquisition/acquisition_channel_popup.h"

#include <cstdio>

#include "acquisition/block_descriptor.h"
#include "acquisition/module_bus.h"
#include "acquisition/sample_periods.h"
#include "acquisition/scan_plan.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "settings/duration_text.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/popup_stack.h"

namespace {

// Where the parts of the binding table start: the elements of both layouts,
// then the 20-input layout's own.
constexpr size_t kCommonPart = 28;
// Nine tab buttons (1 to 9) and ten channel boxes (10 to 19), the entries after the blank line in
// kElements.
constexpr size_t kTwentyInputPart = 19;
// The special tab comes right after the module tabs: with ten of them it is tab 10, at child 21.
constexpr int kSpecialTab = int(kModulePages);
constexpr uint32_t kSpecialGroup = 2;

// Children of the tab grid, the selection line and the exit line.
constexpr int kTabCaptionChild = 0;
constexpr int kPeriodCaptionChild = 0;
constexpr int kPeriodChild = 1;
constexpr int kGroupBoxChild = 2;
constexpr int kLogicBoxChild = 0;
constexpr int kFunctionsBoxChild = 2;
constexpr int kLegendChild = 26;
constexpr size_t kLegendSize = 300;
constexpr size_t kDurationSize = 32;
constexpr size_t kCountSize = 16;

// Tab t's child and the child of its count text.
constexpr int TabChild(int t) { return 2 * t + 1; }
// Captions and counts alternate after the grid's own caption: tab 3 is child 7 and its count child
// 8. OnTabClick undoes this with (child - 1) / 2, so the two must change together.
constexpr int CountChild(int t) { return 2 * t + 2; }

using plat::xaml::Grid;

// Changes one channel's bit in the live set-up at once; the channel number is the bit number.
void SetBit(int channel, bool on) { SetConfigBitLocked(&Setup.ValidChannels.Set, uint32_t(channel), on ? 1 : 0); }

// Reads the box on screen, not the stored bit; SyncSelection is what brings the two together.
bool Ticked(Grid* grid, int i) { return IsChildChecked(plat::xaml::Ref<plat::xaml::Panel>(grid), uint32_t(i)); }

}  // namespace

// clang-format off
const ElementBinding AcquisitionChannelPopup::kElements[47] = {
    Bind<&AcquisitionChannelPopup::grdAcquisitionVoie_>("grdAcquisitionVoie"),
    Bind<&AcquisitionChannelPopup::grdGroupeOnglet_>("grdGroupeOnglet"),
    Bind<&AcquisitionChannelPopup::grdGroupeOngletVoie_>("grdGroupeOngletVoie"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 0>("btngrdAcquisitionGroupe_0"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, kSpecialTab>("btngrdAcquisitionGroupe_Spe_10"),
    Bind<&AcquisitionChannelPopup::grdGroupeSelection_>("grdGroupeSelection"),
    Bind<&AcquisitionChannelPopup::chkgrdMesure_0_>("chkgrdMesure_0"),
    Bind<&AcquisitionChannelPopup::grdVoieSelection_>("grdVoieSelection"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 0>("chkgrdVoie_0"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 1>("chkgrdVoie_1"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 2>("chkgrdVoie_2"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 3>("chkgrdVoie_3"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 4>("chkgrdVoie_4"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 5>("chkgrdVoie_5"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 6>("chkgrdVoie_6"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 7>("chkgrdVoie_7"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 8>("chkgrdVoie_8"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 9>("chkgrdVoie_9"),
    Bind<&AcquisitionChannelPopup::grdVoiesLogiques_>("grdVoiesLogiques"),
    Bind<&AcquisitionChannelPopup::grdFonctionSelection_>("grdFonctionSelection"),
    BindAt<&AcquisitionChannelPopup::chkgrdFonction_, 0>("chkgrdFonction_0"),
    BindAt<&AcquisitionChannelPopup::chkgrdFonction_, 1>("chkgrdFonction_1"),
    BindAt<&AcquisitionChannelPopup::chkgrdFonction_, 2>("chkgrdFonction_2"),
    BindAt<&AcquisitionChannelPopup::chkgrdFonction_, 3>("chkgrdFonction_3"),
    Bind<&AcquisitionChannelPopup::grdExit_>("grdExit"),
    Bind<&AcquisitionChannelPopup::chkgrdLogique_>("chkgrdLogique"),
    Bind<&AcquisitionChannelPopup::btnAcquisitionExit_>("btnAcquisitionExit"),
    Bind<&AcquisitionChannelPopup::chkgrdFonctions_>("chkgrdFonctions"),

    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 1>("btngrdAcquisitionGroupe_1"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 2>("btngrdAcquisitionGroupe_2"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 3>("btngrdAcquisitionGroupe_3"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 4>("btngrdAcquisitionGroupe_4"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 5>("btngrdAcquisitionGroupe_5"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 6>("btngrdAcquisitionGroupe_6"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 7>("btngrdAcquisitionGroupe_7"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 8>("btngrdAcquisitionGroupe_8"),
    BindAt<&AcquisitionChannelPopup::btngrdAcquisitionGroupe_, 9>("btngrdAcquisitionGroupe_9"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 10>("chkgrdVoie_10"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 11>("chkgrdVoie_11"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 12>("chkgrdVoie_12"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 13>("chkgrdVoie_13"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 14>("chkgrdVoie_14"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 15>("chkgrdVoie_15"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 16>("chkgrdVoie_16"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 17>("chkgrdVoie_17"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 18>("chkgrdVoie_18"),
    BindAt<&AcquisitionChannelPopup::chkgrdVoie_, 19>("chkgrdVoie_19"),
};
// clang-format on
static_assert(kCommonPart + kTwentyInputPart == 47);

// Takes the first 28 entries or all 47, which is why the elements common to both layouts must stay
// at the front of kElements. An entry in the wrong part would be looked up in a layout that does
// not have it, or be missed in one that does.
std::span<const ElementBinding> AcquisitionChannelPopup::Bindings() const {
  return std::span<const ElementBinding>(kElements).first(kCommonPart +
                                                          (layout_ == GroupTabs::TenModules ? kTwentyInputPart : 0));
}

void AcquisitionChannelPopup::AttachHandlers() {
  // The loops run over the full arrays. In the one-module layout tabs 1 to 9 and boxes 10 to 19
  // have no binding, and are passed to AttachClick as they are.
  for (auto& tab : btngrdAcquisitionGroupe_) AttachClick(tab.get(), &AcquisitionChannelPopup::OnTabClick);
  AttachClick(chkgrdMesure_0_.get(), &AcquisitionChannelPopup::OnSelectGroupClick);
  for (auto& box : chkgrdVoie_) AttachClick(box.get(), &AcquisitionChannelPopup::OnBoxClick);
  for (auto& box : chkgrdFonction_) AttachClick(box.get(), &AcquisitionChannelPopup::OnBoxClick);
  AttachClick(chkgrdLogique_.get(), &AcquisitionChannelPopup::OnLogicChannelsClick);
  AttachClick(chkgrdFonctions_.get(), &AcquisitionChannelPopup::OnFunctionsClick);
  AttachClick(btnAcquisitionExit_.get(), &AcquisitionChannelPopup::OnExitClick);
  AttachLoaded(grdAcquisitionVoie_.get(), &AcquisitionChannelPopup::OnGridLoaded);
}

HRESULT AcquisitionChannelPopup::OnGridLoaded(Object*, RoutedEventArgs*) {
  // page_ refers to state kept outside the object, so without this a new popup would start on the
  // page number left by the last one, while the grids below are filled for page 0.
  page_ = 0;
  SetChildText(grdExit_.get(), kLogicBoxChild, GetLangText(TxtLogicChannelsBox));
  SetChildText(grdExit_.get(), kFunctionsBoxChild, GetLangText(TxtFunctionsValid));
  SetChildText(grdGroupeOngletVoie_.get(), kTabCaptionChild, GetLangText(TxtGroups));
  SetChildText(grdGroupeSelection_.get(), kPeriodCaptionChild, GetLangText(TxtMinSamplingPeriod));
  WriteLegend();
  // Filling comes before Refresh because it can clear bits of channels the memory block lacks, and
  // Refresh counts both the bits and the ticks.
  FillChannelGrid(grdVoieSelection_.get(), 0);
  FillFunctionGrid(grdFonctionSelection_.get(), 0);
  const ChannelSelection valid = Setup.ValidChannels;
  // The boxes were filled all the same, so when OnFunctionsClick shows the grid later they already
  // carry the stored bits.
  if (valid.FunctionChannelsOn == 0) ShowElement(grdFonctionSelection_.get(), 0);
  SetUpTabs();
  SetChildChecked(grdExit_.get(), kLogicBoxChild, valid.LogicChannelsOn == 1 ? 1 : 0);
  SetChildChecked(grdExit_.get(), kFunctionsBoxChild, valid.FunctionChannelsOn == 1 ? 1 : 0);
  Refresh();
  return kHrOk;
}

void AcquisitionChannelPopup::WriteLegend() {
  const char* channels = GetLangText(TxtLegendChannels);
  const char* pin = GetLangText(TxtPin);
  char legend[kLegendSize];
  // The arguments follow the format in order: the words for the pins and for "and", then a channel
  // word and a pin word for each of K1 to K4. The pin numbers are fixed in the format, and a text
  // longer than the buffer is cut, not overrun.
  std::snprintf(legend, sizeof legend, " 0V %s 3, 4, 5 %s 17\n %sK1 : %s 7 | %sK2 : %s 19\n %sK3 : %s 6 | %sK4 : %s 18",
                GetLangText(TxtPins), GetLangText(TxtAnd), channels, pin, channels, pin, channels, pin, channels, pin);
  SetChildText(grdVoiesLogiques_.get(), kLegendChild, legend);
}

void AcquisitionChannelPopup::SetUpTabs() {
  Grid* tabs = grdGroupeOngletVoie_.get();
  // Names a tab from its group and greys it out when it can't be used; a disabled tab still shows
  // its name.
  auto show = [tabs](int child, uint32_t group, bool enabled) {
    char name[kGroupNameSize];
    GetGroupName(group, name);
    SetChildText(tabs, child, name);
    EnableChild(tabs, child, enabled ? 1 : 0);
    SetChildOpacity(tabs, child, enabled ? kCellShown : kCellDimmed);
  };
  // Here the special tab is tab 1, at child 3, and not tab 10 as in the other layout.
  if (layout_ == GroupTabs::OneModule) {
    show(TabChild(0), kFirstModuleGroup, true);
    show(TabChild(1), kSpecialGroup, true);
    return;
  }
  // Tabs beyond the fitted modules are disabled: with ModuleCount 2, tabs 0 and 1 work and 2 to 9
  // are dimmed.
  for (int t = 0; t < int(kModulePages); t++) show(TabChild(t), kFirstModuleGroup + uint32_t(t), t < ModuleCount);
  show(TabChild(kSpecialTab), kSpecialGroup, true);
}

// Draws one page of channel boxes from the set-up. It is not a pure display step: under the
// restriction it also drops bits, though only for the page being drawn, so pages never opened keep
// theirs.
void AcquisitionChannelPopup::FillChannelGrid(Grid* cells, uint32_t page) {
  const int count = page == kSpecialInputsPage ? kSpecialInputCells : BoxCount();
  for (int i = 0; i < count; i++) {
    const int channel = PageCellChannel(page, i);
    const bool unrecorded = restrict_ == 1 && !ChannelSetTest(CurrentBlock.BlockChannels, uint8_t(channel));
    EnableChild(cells, i, unrecorded ? 0 : 1);
    SetChildOpacity(cells, i, unrecorded ? kCellDimmed : kCellShown);
    // Must come before the tick is read on the next line, or the box would still show the channel
    // as selected.
    if (unrecorded) SetBit(channel, false);
    SetChildChecked(cells, i, ChannelSetHas(Setup.ValidChannels, uint8_t(channel)));
    WriteChannelCellText(cells, i, channel);
  }
}

// Works as FillChannelGrid does, on the four function channels of a module page. OnTabClick does
// not call it for the special page, where those boxes are hidden.
void AcquisitionChannelPopup::FillFunctionGrid(Grid* cells, uint32_t page) {
  for (int j = 0; j < kFunctionCells; j++) {
    const int channel = PageFunctionChannel(page, j);
    const bool unrecorded = restrict_ == 1 && !ChannelSetTest(CurrentBlock.BlockChannels, uint8_t(channel));
    EnableChild(cells, j, unrecorded ? 0 : 1);
    SetChildOpacity(cells, j, unrecorded ? kCellDimmed : kCellShown);
    if (unrecorded) SetBit(channel, false);
    SetChildChecked(cells, j, ChannelSetHas(Setup.ValidChannels, uint8_t(channel)));
    WriteChannelCellText(cells, j, channel);
  }
}

HRESULT AcquisitionChannelPopup::OnTabClick(Object* sender, RoutedEventArgs*) {
  const int child = GetButtonIndexInParent(sender);
  // Child 0 is the caption, so a lower index than 1 belongs to no tab.
  if (child < TabChild(0)) return kHrOk;
  if (layout_ == GroupTabs::OneModule)
    page_ = child == TabChild(0) ? 0 : kSpecialInputsPage;
  else
    page_ = uint32_t((child - 1) / 2);
  // Keeps the page within the range the channel lookups are used with. In the ten-module layout
  // child 21 gives (21 - 1) / 2 = 10.
  if (page_ > kSpecialInputsPage) page_ = kSpecialInputsPage;
  Grid* cells = grdVoieSelection_.get();
  Grid* functions = grdFonctionSelection_.get();
  const uint8_t module_page = SpecialPage() ? 0 : 1;
  ShowElement(grdVoiesLogiques_.get(), module_page ? 0 : 1);
  // The special page reuses the first kSpecialInputCells boxes and hides the rest. A module page
  // starts from 0 and turns all of the layout's boxes on again.
  for (int i = SpecialPage() ? kSpecialInputCells : 0; i < BoxCount(); i++) {
    EnableChild(cells, i, module_page);
    ShowChild(cells, i, module_page);
  }
  // This hides the boxes one by one, while FunctionChannelsOn hides the grid around them. Keeping
  // the two apart means a return to a module page does not bring up the functions when the flag is
  // off.
  for (int j = 0; j < kFunctionCells; j++) {
    EnableChild(functions, j, module_page);
    ShowChild(functions, j, module_page);
  }
  // Has to follow the loops above: they enable every box of a module page, and the fill then
  // disables those the memory block did not record.
  FillChannelGrid(cells, page_);
  if (module_page) FillFunctionGrid(functions, page_);
  Refresh();
  return kHrOk;
}

// Writes every box of the page to the set-up, not just the one clicked, so the boxes must already
// be filled for page_ when this runs.
void AcquisitionChannelPopup::SyncSelection() {
  Grid* cells = grdVoieSelection_.get();
  for (int i = 0; i < PageBoxCount(); i++) SetBit(PageCellChannel(page_, i), Ticked(cells, i));
  // The special page has no further inputs or function channels to store.
  if (SpecialPage()) return;
  // The inputs the 10-input model does not have.
  for (int i = BoxCount(); i < kModuleCells; i++) SetBit(PageCellChannel(page_, i), false);
  // Hidden function boxes stand for nothing: while the function channels are
  // off, the page's function bits stay as they are. Read as unticked, a
  // channel tick would drop the function channels kept for this module,
  // which are to count again when the flag is set again.
  if (Shared(Setup.ValidChannels.FunctionChannelsOn) == 0) return;
  for (int j = 0; j < kFunctionCells; j++)
    SetBit(PageFunctionChannel(page_, j), Ticked(grdFonctionSelection_.get(), j));
}

// Stops at the page's own box count, so boxes hidden on the special page are left out even if they
// are still ticked.
int AcquisitionChannelPopup::TickedBoxes() const {
  int ticked = 0;
  for (int i = 0; i < PageBoxCount(); i++) ticked += Ticked(grdVoieSelection_.get(), i) ? 1 : 0;
  return ticked;
}

HRESULT AcquisitionChannelPopup::OnSelectGroupClick(Object*, RoutedEventArgs*) {
  // One unticked box is enough to select the whole group: with 19 of 20 ticked all become ticked,
  // and only with 20 of 20 are they all cleared.
  const uint8_t tick = TickedBoxes() == PageBoxCount() ? 0 : 1;
  for (int i = 0; i < PageBoxCount(); i++) SetChildChecked(grdVoieSelection_.get(), i, tick);
  // Setting the ticks from code changes the screen only; this stores them.
  SyncSelection();
  if (!SpecialPage()) Refresh();
  return kHrOk;
}

HRESULT AcquisitionChannelPopup::OnBoxClick(Object*, RoutedEventArgs*) {
  SyncSelection();
  if (!SpecialPage()) Refresh();
  return kHrOk;
}

HRESULT AcquisitionChannelPopup::OnLogicChannelsClick(Object*, RoutedEventArgs*) {
  // A check box has already changed state when its click is raised, so this reads the new value.
  // Only the flag is stored; the channel bits stay as they are.
  SetConfigByteLocked(&Setup.ValidChannels.LogicChannelsOn, chkgrdLogique_->GetIsChecked() ? 1 : 0);
  return kHrOk;
}

HRESULT AcquisitionChannelPopup::OnFunctionsClick(Object*, RoutedEventArgs*) {
  Grid* functions = grdFonctionSelection_.get();
  if (chkgrdFonctions_->GetIsChecked()) {
    // No bits need writing here: the boxes now shown hold the ticks they were last given, and the
    // next SyncSelection stores them.
    SetConfigByteLocked(&Setup.ValidChannels.FunctionChannelsOn, 1);
    ShowElement(functions, 1);
    return kHrOk;
  }
  SetConfigByteLocked(&Setup.ValidChannels.FunctionChannelsOn, 0);
  ShowElement(functions, 0);
  for (int j = 0; j < kFunctionCells; j++) {
    SetChildChecked(functions, j, 0);
    // Clears the functions of the module shown only. Those of other modules keep their bits and
    // count again once the flag is back on. The special page stands for no module, so nothing is
    // cleared from there.
    if (!SpecialPage()) SetBit(PageFunctionChannel(page_, j), false);
  }
  return kHrOk;
}

// Brings the period, the group box and the tab counts up to date. The period and counts come from
// the set-up and the caption from the ticks, so both must agree before the call.
void AcquisitionChannelPopup::Refresh() {
  Grid* line = grdGroupeSelection_.get();
  char duration[kDurationSize];
  FormatDurationText(duration, SamplePeriodTable[FindSamplingPeriodIndex()]);
  SetChildText(line, kPeriodChild, duration);
  SetChildText(line, kGroupBoxChild, GetLangText(TickedBoxes() == PageBoxCount() ? TxtDeselectGroup : TxtSelectGroup));
  // The box is unticked after each use because its caption, not its tick, tells what the next
  // press will do.
  SetChildChecked(line, kGroupBoxChild, 0);
  const ChannelSelection valid = Setup.ValidChannels;
  const int modules = layout_ == GroupTabs::OneModule ? 1 : int(kModulePages);
  for (int m = 0; m < modules; m++) {
    int n = 0;
    // Counts all kModuleCells inputs in either layout. In the one-module layout this relies on
    // SyncSelection clearing the bits of inputs that have no box.
    for (int i = 0; i < kModuleCells; i++) n += ChannelSetHas(valid, uint8_t(PageCellChannel(uint32_t(m), i)));
    char count[kCountSize] = "";
    // Three ticked inputs give "(3)". With none ticked, or a module that is not fitted, the text
    // stays empty and wipes out an earlier count.
    if (n >= 1 && m < ModuleCount) std::snprintf(count, sizeof count, "(%d)", n);
    SetChildText(grdGroupeOngletVoie_.get(), CountChild(m), count);
  }
}

// Only the exit key hands the selection over: a popup removed by a page
// change posts nothing.
HRESULT AcquisitionChannelPopup::OnExitClick(Object*, RoutedEventArgs*) {
  // Both calls are queued rather than run inside the click handler, with the commit of the set-up
  // placed ahead of the selected channel's update.
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
  CloseWindow(1);
  return kHrOk;
}
