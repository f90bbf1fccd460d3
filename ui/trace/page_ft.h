// Page_Ft: the time-domain trace page (pages 10 and 17), minimal for now:
// it shows its class name, its status bar returns to the home page, and
// the refresh operations the main-window messages call do nothing yet.
#pragma once
#include "ui/shell/minimal_user_control.h"

class Page_Ft final : public MinimalPage {
 public:
  Page_Ft() : MinimalPage(true) {}

  void UpdatePositionSlider();
  void UpdateCursorLabels();
  void UpdateTimeBaseCaption();
  void ApplyDisplayMode();
  void ShowAllTableRows();
  void ShowParameterTables();
  void RebuildCurves();

 protected:
  HRESULT SetUp(HRESULT bound) override;
};
