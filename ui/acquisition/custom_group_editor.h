// What the two custom display group editors share (Wnd_ValidationVoieCustom,
// window kWndValidationVoieCustom, and Wnd_ValidationVoieCustom10Channels,
// window kWndValidationVoieCustom10Channels): the members of "Perso. 1" and
// "Perso. 2", ticked one page at a time from any module, the special inputs
// and the function channels. Each tick stores at once into the live group
// table and the setup's copy (SetCustomGroupSlot); there is no OK or Cancel.
//
// The editor opens on the group the trace page shows when that is a custom
// group, else on "Perso. 1"; the two arrows switch between the two. It draws
// from its own copy of the group table, taken at load and kept in step with
// every slot it stores. A new member takes the first empty slot among those
// the model offers (24, or 14 on the 10-input model); a full group refuses
// it with "Trop de voies sélectionnées". A store that does not happen (the
// group table stayed locked) leaves the box and the copy as the table is.
// A channel that is not acquired is dimmed but can still join.
//
// Children by index: "grdTab" 1 the edited group's name; "grdGroupeSelection"
// 0 the refusal text, 1 the reset key "chkgrdMesure_0"; the tabs as every
// group-paged popup has them (group_paged_popup.h).
#pragma once
#include <span>

#include "core/channel_groups.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/acquisition/group_paged_popup.h"
#include "ui/shell/custom_user_control.h"

class CustomGroupEditor : public CustomUserControl {
 protected:
  // The class's own state: its working copy, edited group, last group, page.
  struct State {
    ChannelGroupTable& work;
    uint32_t& edited;
    uint32_t& last;
    uint32_t& page;
  };
  CustomGroupEditor(GroupTabs layout, State state) : layout_(layout), state_(state) {}

  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnLeftClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRightClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTabClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnResetClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFunctionBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);

  void FillChannelGrid(plat::xaml::Grid* cells, uint32_t page);
  void FillFunctionGrid(plat::xaml::Grid* cells, uint32_t page);
  void ToggleChannel(int cell);
  void ToggleFunction(int cell);
  // The tick or untick of a box of the grid as a change of the edited group.
  void Toggle(plat::xaml::Grid* cells, int cell, int channel);
  void ShowEditedGroup(uint32_t group);
  void ShowRefusal(bool shown);
  // The edited group's slots in the working copy.
  int32_t* Slots() { return state_.work.Groups[state_.edited].Slots; }
  bool Holds(int channel) const;
  int BoxCount() const { return layout_ == GroupTabs::OneModule ? kTenInputCells : kModuleCells; }
  // Slots a new member may take: 24, or 14 on the 10-input model.
  int OfferedSlots() const;

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using CheckRef = plat::xaml::Ref<plat::xaml::CheckBox>;
  GridRef grdVoieMultipleCustom_, grdTab_, grdGroupeOnglet_, grdGroupeOngletVoie_, grdGroupeSelection_,
      grdVoieSelection_, grdFonctionSelection_, grdExit_;
  ButtonRef btngrdLeft_, btngrdRight_, btngrdAcquisitionGroupe_[kModulePages + 1], chkgrdMesure_0_,
      btnVoieSingleExit_31_;
  CheckRef chkgrdVoie_[kModuleCells], chkgrdFonction_[kFunctionCells];

  GroupTabs layout_;
  State state_;
  static const ElementBinding kElements[47];
};
