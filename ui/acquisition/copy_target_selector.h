// What the two copy-target selectors share (Wnd_ValidationVoieMultiple,
// window kWndValidationVoieMultiple, and Wnd_ValidationVoieMultiple10Channels,
// window kWndValidationVoieMultiple10Channels): the channels that receive
// every setting of the edited channel (CurrentChannel), ticked one page at a
// time. Nothing reaches the engine before OK: OK copies onto each ticked
// target in ascending channel order (the edited channel itself is skipped),
// re-applies every channel once and closes; Cancel only closes.
//
// Settings of an input go only to inputs, those of a special input only to
// special inputs: the other tabs are dimmed to 0.15 and cannot be touched.
// The function channels are never offered.
//
// Children by index: "grdGroupeSelection" 0 a text never shown, 1 the group
// box "chkgrdMesure_0", a check box that works as a push button; the tabs as
// every group-paged popup has them (group_paged_popup.h).
#pragma once
#include <span>

#include "core/channel_set.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/acquisition/group_paged_popup.h"
#include "ui/shell/custom_user_control.h"

class CopyTargetSelector : public CustomUserControl {
 protected:
  // selection and page: the class's own state.
  CopyTargetSelector(GroupTabs layout, ChannelSelection& selection, uint32_t& page)
      : layout_(layout), selection_(selection), page_(page) {}

  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnTabClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSelectGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnOkClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnCancelClick(Object* sender, RoutedEventArgs* args);

  void FillChannelGrid(plat::xaml::Grid* cells, uint32_t page);
  void SyncSelection();
  void DisableOutOfReachTabs();
  int BoxCount() const { return layout_ == GroupTabs::OneModule ? kTenInputCells : kModuleCells; }
  int TickedBoxes() const;
  // The group box's caption in the language ("Désélectionner le groupe"
  // once every box of the page is ticked, else "Sélectionner le groupe")
  // and its untick.
  void ShowGroupBox(bool page_full);

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using CheckRef = plat::xaml::Ref<plat::xaml::CheckBox>;
  GridRef grdAcquisitionVoie_, grdGroupeOnglet_, grdGroupeOngletVoie_, grdGroupeSelection_, grdVoieSelection_,
      grdFonctionSelection_, grdExit_;
  ButtonRef btngrdAcquisitionGroupe_[kModulePages + 1], btnExitCancel_, btnExitOK_;
  CheckRef chkgrdMesure_0_, chkgrdVoie_[kModuleCells], chkgrdFonction_[kFunctionCells];

  GroupTabs layout_;
  ChannelSelection& selection_;
  uint32_t& page_;
  static const ElementBinding kElements[45];
};
