// The shape the one-channel pickers share: a group-paged grid of radio
// buttons (all of the radio group "grpVoie"), the channels of one module
// page at a time, and, where the layout has them, the four function
// channels of the module below them. Only acquired channels can be touched;
// one touch chooses, hands the channel to the class's exchange variable and
// closes with the result signal. The exit key closes with the result signal
// and leaves the exchange as the opener put it.
//
// The layouts' named elements, in table order:
//   functions: "grdFonctionSelection" with "chkgrdFonction_0".."3";
//   always: the root "grdAcquisitionVoie", "grdGroupeOnglet" holding the
//     tabs grid "grdGroupeOngletVoie" (caption, tabs), the first module tab
//     "btngrdAcquisitionGroupe_0", the special tab
//     "btngrdAcquisitionGroupe_Spe_10", "grdVoieSelection" with the cells
//     "chkgrdVoie_11".."chkgrdVoie_20", "grdExit" with "btnVoieSingleExit_31";
//   20-input layouts: the module tabs "btngrdAcquisitionGroupe_1".."9" and
//     the cells "chkgrdVoie_21".."chkgrdVoie_30".
#pragma once
#include <span>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/acquisition/group_paged_popup.h"
#include "ui/shell/custom_user_control.h"

class ChannelPicker : public CustomUserControl {
 protected:
  struct Form {
    GroupTabs tabs;
    bool functions;  // the layout has the function cells; the single channel
                     // pickers (without them) keep their layout's caption
  };
  explicit ChannelPicker(Form form) : form_(form) {}

  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;

  // The channel shown chosen at opening, -1 for none.
  virtual int InitialChannel() const = 0;
  // The page shown at opening.
  virtual uint32_t OpeningPage() const = 0;
  virtual uint32_t& ShownPage() = 0;
  virtual void StoreChoice(int channel) = 0;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnInertGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnTabClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelRadioClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFunctionRadioClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);

  // Attaches OnNothing to every touch the real picker handles (a layout
  // that is bound but does nothing); its load only writes the tab caption.
  void AttachInertHandlers();

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using RadioRef = plat::xaml::Ref<plat::xaml::RadioButton>;
  GridRef grdAcquisitionVoie_, grdGroupeOnglet_, grdGroupeOngletVoie_, grdVoieSelection_, grdFonctionSelection_,
      grdExit_;
  ButtonRef btngrdAcquisitionGroupe_[kModulePages + 1];  // the special tab last
  RadioRef chkgrdVoie_[kModuleCells];
  RadioRef chkgrdFonction_[kFunctionCells];
  ButtonRef btnVoieSingleExit_31_;

 private:
  int CellCount() const { return form_.tabs == GroupTabs::OneModule ? kTenInputCells : kModuleCells; }
  void FillChannelGrid(uint32_t page);
  void FillFunctionGrid(uint32_t page);
  // The first ticked cell of a grid, -1 for none.
  static int FirstTicked(plat::xaml::Grid* grid, int count);

  Form form_;
  static const ElementBinding kElements[42];
};
