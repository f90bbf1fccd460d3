// Page_DMM810_6channels: a smaller multimeter page of twelve cells (layout
// 111) that no page id, window or layout asks for. Its load only binds its
// elements.
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/user_control_classes.h"

class Page_DMM810_6channels final : public CustomUserControl {
 public:
  Page_DMM810_6channels() = default;

 protected:
  // The inherited OnLoaded passes this table to BindElements. With no AttachHandlers or SetUp of
  // its own, the page's load succeeds exactly when all 32 lookups do.
  std::span<const ElementBinding> Bindings() const override { return kElements; }

 private:
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  GridRef grdDMM_, grdTab_, grdAxisLabel_, grdAxisLabelValue_[3], grdDMMValues_;
  GridRef grdDMMChannel_[12], grdDMMValue_[12];
  plat::xaml::Ref<plat::xaml::UserControl> usrStatusDMM_;
  // 7 single entries, 12 cells of two entries each and the status bar make 32. The size must match
  // the list: a larger one would leave entries with a null store, which BindElements would call.
  static const ElementBinding kElements[32];
};

// Cells count from 1 and the arrays from 0: QAR_DMM6_CELL(3, "grdDMMValue3") binds
// "grdDMMChannel3" to grdDMMChannel_[2] and "grdDMMValue3" to grdDMMValue_[2]. The value name is
// passed whole because it does not always follow the number.
#define QAR_DMM6_CELL(n, value_name)                                         \
  BindAt<&Page_DMM810_6channels::grdDMMChannel_, n - 1>("grdDMMChannel" #n), \
      BindAt<&Page_DMM810_6channels::grdDMMValue_, n - 1>(value_name)

// The initializer of a static member is in class scope, so it may name the private members.
const ElementBinding Page_DMM810_6channels::kElements[32] = {
    Bind<&Page_DMM810_6channels::grdDMM_>("grdDMM"),
    Bind<&Page_DMM810_6channels::grdTab_>("grdTab"),
    Bind<&Page_DMM810_6channels::grdAxisLabel_>("grdAxisLabel"),
    BindAt<&Page_DMM810_6channels::grdAxisLabelValue_, 0>("grdAxisLabelValue1"),
    BindAt<&Page_DMM810_6channels::grdAxisLabelValue_, 1>("grdAxisLabelValue2"),
    BindAt<&Page_DMM810_6channels::grdAxisLabelValue_, 2>("grdAxisLabelValue3"),
    Bind<&Page_DMM810_6channels::grdDMMValues_>("grdDMMValues"),
    QAR_DMM6_CELL(1, "grdDMMValue1"),
    QAR_DMM6_CELL(2, "grdDMMValue2"),
    QAR_DMM6_CELL(3, "grdDMMValue3"),
    QAR_DMM6_CELL(4, "grdDMMValue4"),
    QAR_DMM6_CELL(5, "grdDMMValue"),  // cell 5's value grid has no number
    QAR_DMM6_CELL(6, "grdDMMValue6"),
    QAR_DMM6_CELL(7, "grdDMMValue7"),
    QAR_DMM6_CELL(8, "grdDMMValue8"),
    QAR_DMM6_CELL(9, "grdDMMValue9"),
    QAR_DMM6_CELL(10, "grdDMMValue10"),
    QAR_DMM6_CELL(11, "grdDMMValue11"),
    QAR_DMM6_CELL(12, "grdDMMValue12"),
    Bind<&Page_DMM810_6channels::usrStatusDMM_>("usrStatusDMM"),
};
#undef QAR_DMM6_CELL

QAR_USER_CONTROL_FACTORY(Page_DMM810_6channels)
