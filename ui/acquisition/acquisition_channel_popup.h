// What the two acquired-channel popups share (Wnd_AcquisitionVoie, window
// kWndAcquisitionVoie, and Wnd_AcquisitionVoie10Channelsxaml, window
// kWndAcquisitionVoie10Channels): the channels the instrument acquires,
// SetupBlock.ValidChannels, edited one page at a time with its two flags.
// Every tick is stored at once through the locked setters; the popup shows
// the shortest sampling period the selection allows and, beside each module
// tab, how many of its inputs are ticked.
//
// The layouts' children by index:
//   "grdGroupeOngletVoie": 0 the caption, then tab t (0..9, module A + t) at
//     child 2t + 1 with its count text at 2t + 2, the special tab at child
//     21 and a text at 22; the 10-input layout: the module tab at 1, its
//     count at 2, the special tab at 3, a text at 4;
//   "grdGroupeSelection": 0 the period caption, 1 the period, 2 the group
//     box "chkgrdMesure_0", a check box that works as a push button;
//   "grdVoieSelection": the channel boxes (20, or 10), then the connector
//     panel "grdVoiesLogiques" (shown on the special page): the picture,
//     the 25 pin numbers and at child 26 the legend;
//   "grdFonctionSelection": the four function boxes;
//   "grdExit": 0 "chkgrdLogique", 1 the exit key, 2 "chkgrdFonctions".
//
// The exit key hands the selection over to the engine (CommitConfig, then
// DeferredUpdateSelectedChannel) and closes with the result signal. A popup
// that leaves the screen another way (a page change) hands it over too, so
// the engine always re-scales for the selection it holds.
//
// With the class's restrict flag at 1 (set by an opener that shows the
// acquisition memory) a channel the current memory block did not record is
// dimmed, cannot be touched and loses its bit as its page is drawn.
#pragma once
#include <span>

#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/acquisition/group_paged_popup.h"
#include "ui/shell/custom_user_control.h"

class AcquisitionChannelPopup : public CustomUserControl {
 protected:
  // layout: the tab row of the class; page and restrict: the class's own state.
  AcquisitionChannelPopup(GroupTabs layout, uint32_t& page, uint8_t& restrict_to_block)
      : layout_(layout), page_(page), restrict_(restrict_to_block) {}

  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnTabClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSelectGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicChannelsClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFunctionsClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);

  void FillChannelGrid(plat::xaml::Grid* cells, uint32_t page);
  void FillFunctionGrid(plat::xaml::Grid* cells, uint32_t page);
  void SyncSelection();
  void Refresh();
  void SetUpTabs();
  void WriteLegend();

  bool SpecialPage() const { return page_ == kSpecialInputsPage; }
  // The channel boxes of the layout (20 or 10) and of the page shown.
  int BoxCount() const { return layout_ == GroupTabs::OneModule ? kTenInputCells : kModuleCells; }
  int PageBoxCount() const { return SpecialPage() ? kSpecialInputCells : BoxCount(); }
  int TickedBoxes() const;

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using CheckRef = plat::xaml::Ref<plat::xaml::CheckBox>;
  GridRef grdAcquisitionVoie_, grdGroupeOnglet_, grdGroupeOngletVoie_, grdGroupeSelection_, grdVoieSelection_,
      grdVoiesLogiques_, grdFonctionSelection_, grdExit_;
  plat::xaml::Ref<plat::xaml::Button> btngrdAcquisitionGroupe_[kModulePages + 1];  // the special tab last
  CheckRef chkgrdMesure_0_, chkgrdVoie_[kModuleCells], chkgrdFonction_[kFunctionCells], chkgrdLogique_,
      chkgrdFonctions_;
  plat::xaml::Ref<plat::xaml::Button> btnAcquisitionExit_;

  GroupTabs layout_;
  uint32_t& page_;
  uint8_t& restrict_;
  static const ElementBinding kElements[47];
};
