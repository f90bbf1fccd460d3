// Bargraph: registration, layout and element binding; no page creates it, so
// its handlers and its bar timer are not carried.
#include "ui/meter/bargraph.h"

#include "ui/shell/live_instances.h"
#include "ui/shell/user_control_classes.h"

#define QAR_BAR_ROW(i, row)                                                                   \
  BindAt<&Bargraph::rows_, i>("grd" row), BindAt<&Bargraph::rowBoxes_, i>("chkgrd" row "_4"), \
      BindAt<&Bargraph::rowKeys_, i>("btngrd" row "_5")

const ElementBinding Bargraph::kElements[35] = {
    Bind<&Bargraph::grdBargraph_>("grdBargraph"),
    QAR_BAR_ROW(0, "A1"),
    QAR_BAR_ROW(1, "A2"),
    QAR_BAR_ROW(2, "A3"),
    QAR_BAR_ROW(3, "A4"),
    QAR_BAR_ROW(4, "PT1"),
    QAR_BAR_ROW(5, "PT2"),
    QAR_BAR_ROW(6, "FA"),
    QAR_BAR_ROW(7, "FB"),
    QAR_BAR_ROW(8, "FC"),
    QAR_BAR_ROW(9, "FD"),
    Bind<&Bargraph::grdLogique_>("grdLogique"),
    Bind<&Bargraph::grdValeurLogique_>("grdValeurLogique"),
    Bind<&Bargraph::btngrdLogique_3_>("btngrdLogique_3"),
    Bind<&Bargraph::chkgrdLogique_4_>("chkgrdLogique_4"),
};
#undef QAR_BAR_ROW

HRESULT Bargraph::SetUp(HRESULT bound) {
  BargraphInstance = this;
  return bound;
}

HRESULT Bargraph::OnSettingsPopupClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!args->new_value) return kHrFail;
  settings_redraws_++;
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Bargraph)
