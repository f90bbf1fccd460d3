// Wnd_VitesseReticule: the time per division of the screen chart (window
// kWndVitesseReticule), fourteen time bases from 100 ms/div. (index 25) to
// 20 mn/div. (index 38). A choice stores the index and closes the window.
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/os/codepage.h"
#include "ui/acquisition/choice_popup.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr uint32_t kDivisionLabelFirstIndex = 10;  // the time-per-division list starts at index 10

const ChoiceMember kVitesseReticuleMember = {
    "grdVitesseReticule",          "rbtgrdVitesseReticule_", 8, 14, "btngrdVitesseReticule_22", 25, true,
    ChoiceRepair::AtLeastChildren,
};

}  // namespace

class Wnd_VitesseReticule final : public ChoicePopup {
 public:
  Wnd_VitesseReticule() : ChoicePopup(kVitesseReticuleMember) {}

 protected:
  int64_t StoredValue() const override { return Shared(Setup.ScreenSpeedIndex); }
  void StoreValue(uint32_t value) override { SetConfigU32Locked(&Setup.ScreenSpeedIndex, value); }
  std::u16string Label(uint32_t value) const override {
    return plat::Cp1252ToUtf16(GetLangTextItem(TxtFtTimePerDivision, uint8_t(value - kDivisionLabelFirstIndex)));
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_VitesseReticule)
