/*
 * Runs the one-channel pickers: binds the elements the layout has, fills a page of radio buttons
 * and turns a touch into a channel. Loading sets the shown page and fills the grids; a tab changes
 * the page and fills them again. A touch is read back from the ticked cell together with the shown
 * page, passed to StoreChoice, and the window closes. The derived class supplies the first page,
 * the initial channel and the storage, so the shown page must be set before any fill or touch uses
 * it.
 */
#include "ui/acquisition/channel_picker.h"

#include "core/setup_block.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"

namespace {

// Where the parts of the binding table start: the function cells, the
// elements of every layout, the 20-input layouts' own.
constexpr size_t kFunctionPart = 5;
// Covers entries 5 to 22 of the table: six containers and tabs, ten cells, the exit grid and its
// button.
constexpr size_t kCommonPart = 18;
constexpr size_t kTwentyInputPart = 19;
// The special tab takes the last slot of the button array, after the module tabs.
constexpr int kSpecialTab = int(kModulePages);

}  // namespace

// clang-format off
const ElementBinding ChannelPicker::kElements[42] = {
    Bind<&ChannelPicker::grdFonctionSelection_>("grdFonctionSelection"),
    BindAt<&ChannelPicker::chkgrdFonction_, 0>("chkgrdFonction_0"),
    BindAt<&ChannelPicker::chkgrdFonction_, 1>("chkgrdFonction_1"),
    BindAt<&ChannelPicker::chkgrdFonction_, 2>("chkgrdFonction_2"),
    BindAt<&ChannelPicker::chkgrdFonction_, 3>("chkgrdFonction_3"),

    Bind<&ChannelPicker::grdAcquisitionVoie_>("grdAcquisitionVoie"),
    Bind<&ChannelPicker::grdGroupeOnglet_>("grdGroupeOnglet"),
    Bind<&ChannelPicker::grdGroupeOngletVoie_>("grdGroupeOngletVoie"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 0>("btngrdAcquisitionGroupe_0"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, kSpecialTab>("btngrdAcquisitionGroupe_Spe_10"),
    Bind<&ChannelPicker::grdVoieSelection_>("grdVoieSelection"),
    BindAt<&ChannelPicker::chkgrdVoie_, 0>("chkgrdVoie_11"),
    BindAt<&ChannelPicker::chkgrdVoie_, 1>("chkgrdVoie_12"),
    BindAt<&ChannelPicker::chkgrdVoie_, 2>("chkgrdVoie_13"),
    BindAt<&ChannelPicker::chkgrdVoie_, 3>("chkgrdVoie_14"),
    BindAt<&ChannelPicker::chkgrdVoie_, 4>("chkgrdVoie_15"),
    BindAt<&ChannelPicker::chkgrdVoie_, 5>("chkgrdVoie_16"),
    BindAt<&ChannelPicker::chkgrdVoie_, 6>("chkgrdVoie_17"),
    BindAt<&ChannelPicker::chkgrdVoie_, 7>("chkgrdVoie_18"),
    BindAt<&ChannelPicker::chkgrdVoie_, 8>("chkgrdVoie_19"),
    BindAt<&ChannelPicker::chkgrdVoie_, 9>("chkgrdVoie_20"),
    Bind<&ChannelPicker::grdExit_>("grdExit"),
    Bind<&ChannelPicker::btnVoieSingleExit_31_>("btnVoieSingleExit_31"),

    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 1>("btngrdAcquisitionGroupe_1"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 2>("btngrdAcquisitionGroupe_2"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 3>("btngrdAcquisitionGroupe_3"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 4>("btngrdAcquisitionGroupe_4"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 5>("btngrdAcquisitionGroupe_5"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 6>("btngrdAcquisitionGroupe_6"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 7>("btngrdAcquisitionGroupe_7"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 8>("btngrdAcquisitionGroupe_8"),
    BindAt<&ChannelPicker::btngrdAcquisitionGroupe_, 9>("btngrdAcquisitionGroupe_9"),
    BindAt<&ChannelPicker::chkgrdVoie_, 10>("chkgrdVoie_21"),
    BindAt<&ChannelPicker::chkgrdVoie_, 11>("chkgrdVoie_22"),
    BindAt<&ChannelPicker::chkgrdVoie_, 12>("chkgrdVoie_23"),
    BindAt<&ChannelPicker::chkgrdVoie_, 13>("chkgrdVoie_24"),
    BindAt<&ChannelPicker::chkgrdVoie_, 14>("chkgrdVoie_25"),
    BindAt<&ChannelPicker::chkgrdVoie_, 15>("chkgrdVoie_26"),
    BindAt<&ChannelPicker::chkgrdVoie_, 16>("chkgrdVoie_27"),
    BindAt<&ChannelPicker::chkgrdVoie_, 17>("chkgrdVoie_28"),
    BindAt<&ChannelPicker::chkgrdVoie_, 18>("chkgrdVoie_29"),
    BindAt<&ChannelPicker::chkgrdVoie_, 19>("chkgrdVoie_30"),
};
// clang-format on
static_assert(kFunctionPart + kCommonPart + kTwentyInputPart == 42);

// The result is one unbroken slice, which is why the optional parts sit at the two ends of the
// table. All parts give entries 0 to 41; a 10-input layout without function cells gives 5 to 22.
// Moving an entry between parts would bind names that the layout lacks.
std::span<const ElementBinding> ChannelPicker::Bindings() const {
  const size_t first = form_.functions ? 0 : kFunctionPart;
  const size_t end = kFunctionPart + kCommonPart + (form_.tabs == GroupTabs::TenModules ? kTwentyInputPart : 0);
  return std::span<const ElementBinding>(kElements).subspan(first, end - first);
}

void ChannelPicker::AttachHandlers() {
  for (auto& tab : btngrdAcquisitionGroupe_) AttachClick(tab.get(), &ChannelPicker::OnTabClick);
  for (auto& cell : chkgrdVoie_) AttachClick(cell.get(), &ChannelPicker::OnChannelRadioClick);
  for (auto& cell : chkgrdFonction_) AttachClick(cell.get(), &ChannelPicker::OnFunctionRadioClick);
  AttachClick(btnVoieSingleExit_31_.get(), &ChannelPicker::OnExitClick);
  AttachLoaded(grdAcquisitionVoie_.get(), &ChannelPicker::OnGridLoaded);
}

// Covers the same elements as AttachHandlers; a control added to one belongs in the other as well.
void ChannelPicker::AttachInertHandlers() {
  for (auto& tab : btngrdAcquisitionGroupe_) AttachClick(tab.get(), &ChannelPicker::OnNothing);
  for (auto& cell : chkgrdVoie_) AttachClick(cell.get(), &ChannelPicker::OnNothing);
  for (auto& cell : chkgrdFonction_) AttachClick(cell.get(), &ChannelPicker::OnNothing);
  AttachClick(btnVoieSingleExit_31_.get(), &ChannelPicker::OnNothing);
  AttachLoaded(grdAcquisitionVoie_.get(), &ChannelPicker::OnInertGridLoaded);
}

HRESULT ChannelPicker::OnInertGridLoaded(Object*, RoutedEventArgs*) { return kHrOk; }

HRESULT ChannelPicker::OnGridLoaded(Object*, RoutedEventArgs*) {
  // ShownPage returns a reference to the derived class's own variable, so the page set here is the
  // one later touches are decoded with.
  ShownPage() = OpeningPage();
  SetUpGroupTabs(grdGroupeOngletVoie_.get(), form_.tabs, form_.functions);
  FillChannelGrid(ShownPage());
  if (form_.functions) FillFunctionGrid(ShownPage());
  return kHrOk;
}

// Child i of the grid is cell i of the page, so the order in the layout must match
// PageCellChannel.
void ChannelPicker::FillChannelGrid(uint32_t page) {
  plat::xaml::Grid* cells = grdVoieSelection_.get();
  const int initial = InitialChannel();
  for (int i = 0; i < CellCount(); i++) {
    const int channel = PageCellChannel(page, i);
    // The special page uses only the first kSpecialInputCells cells. The others are shown again
    // explicitly on module pages, as a visit to the special page has hidden them.
    if (i >= kSpecialInputCells) ShowChild(cells, i, page == kSpecialInputsPage ? 0 : 1);
    // Written for every cell, so the tick of the previous page does not linger; the initial
    // channel shows only on the page that contains it.
    SetChildChecked(cells, i, channel == initial ? 1 : 0);
    WriteChannelCellText(cells, i, channel);
    MarkChannelCell(cells, i, channel, true);
  }
}

void ChannelPicker::FillFunctionGrid(uint32_t page) {
  plat::xaml::Grid* cells = grdFonctionSelection_.get();
  // The special page has no function channels, and with them switched off in the setup there is
  // nothing to offer; the whole grid is hidden and its cells are left unfilled.
  if (page == kSpecialInputsPage || Shared(Setup.ValidChannels.FunctionChannelsOn) == 0) {
    ShowElement(cells, 0);
    return;
  }
  // Needed when coming back from the special page, where the grid was hidden.
  ShowElement(cells, 1);
  const int initial = InitialChannel();
  for (int j = 0; j < kFunctionCells; j++) {
    const int channel = PageFunctionChannel(page, j);
    SetChildChecked(cells, j, channel == initial ? 1 : 0);
    WriteChannelCellText(cells, j, channel);
    MarkChannelCell(cells, j, channel, true);
  }
}

HRESULT ChannelPicker::OnTabClick(Object* sender, RoutedEventArgs*) {
  const int page = PageOfTab(dynamic_cast<plat::xaml::UIElement*>(sender), form_.tabs);
  // A negative page means the sender is not one of the tabs; the current page stays.
  if (page < 0) return kHrOk;
  ShownPage() = uint32_t(page);
  FillChannelGrid(ShownPage());
  if (form_.functions) FillFunctionGrid(ShownPage());
  return kHrOk;
}

// Returns the lowest ticked index; the cells form one radio group, so at most one should be
// ticked.
int ChannelPicker::FirstTicked(plat::xaml::Grid* grid, int count) {
  for (int i = 0; i < count; i++)
    if (IsChildChecked(plat::xaml::Ref<plat::xaml::Panel>(grid), uint32_t(i))) return i;
  return -1;
}

HRESULT ChannelPicker::OnChannelRadioClick(Object*, RoutedEventArgs*) {
  // The sender is not used: the choice comes from the ticks. Cell 3 on page 2 becomes
  // PageCellChannel(2, 3). With nothing ticked, the exchange stays untouched but the window still
  // closes.
  const int cell = FirstTicked(grdVoieSelection_.get(), CellCount());
  if (cell >= 0) StoreChoice(PageCellChannel(ShownPage(), cell));
  CloseWindow(1);
  return kHrOk;
}

HRESULT ChannelPicker::OnFunctionRadioClick(Object*, RoutedEventArgs*) {
  // Searches only the function grid, since its cell numbers start again at 0 and map through
  // PageFunctionChannel.
  const int cell = FirstTicked(grdFonctionSelection_.get(), kFunctionCells);
  if (cell >= 0) StoreChoice(PageFunctionChannel(ShownPage(), cell));
  CloseWindow(1);
  return kHrOk;
}

HRESULT ChannelPicker::OnExitClick(Object*, RoutedEventArgs*) {
  // The signal is the same as after a choice, so the opener can tell the two apart only by the
  // exchanged value.
  CloseWindow(1);
  return kHrOk;
}
