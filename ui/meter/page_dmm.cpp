// Page_DMM: a page of ten channel rows, the logic row and the status bar
// (layout 115) that no page id asks for: registration, layout and element
// binding only.
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_DMM final : public CustomUserControl {
 public:
  Page_DMM() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }

 private:
  plat::xaml::Ref<plat::xaml::Grid> grdPgDMM_, grdLogique_;
  plat::xaml::Ref<plat::xaml::Button> rowKeys_[10], btngrdDMM_31_;
  plat::xaml::Ref<plat::xaml::TextBlock> grdEtiquetteLogique_;
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusDMM_;
  static const ElementBinding kElements[15];
};

const ElementBinding Page_DMM::kElements[15] = {
    Bind<&Page_DMM::grdPgDMM_>("grdPgDMM"),
    BindAt<&Page_DMM::rowKeys_, 0>("btngrdDMM_2"),
    BindAt<&Page_DMM::rowKeys_, 1>("btngrdDMM_5"),
    BindAt<&Page_DMM::rowKeys_, 2>("btngrdDMM_8"),
    BindAt<&Page_DMM::rowKeys_, 3>("btngrdDMM_11"),
    BindAt<&Page_DMM::rowKeys_, 4>("btngrdDMM_14"),
    BindAt<&Page_DMM::rowKeys_, 5>("btngrdDMM_17"),
    BindAt<&Page_DMM::rowKeys_, 6>("btngrdDMM_20"),
    BindAt<&Page_DMM::rowKeys_, 7>("btngrdDMM_23"),
    BindAt<&Page_DMM::rowKeys_, 8>("btngrdDMM_26"),
    BindAt<&Page_DMM::rowKeys_, 9>("btngrdDMM_29"),
    Bind<&Page_DMM::grdLogique_>("grdLogique"),
    Bind<&Page_DMM::grdEtiquetteLogique_>("grdEtiquetteLogique"),
    Bind<&Page_DMM::btngrdDMM_31_>("btngrdDMM_31"),
    Bind<&Page_DMM::usrStatusDMM_>("usrStatusDMM"),
};

QAR_USER_CONTROL_FACTORY(Page_DMM)
