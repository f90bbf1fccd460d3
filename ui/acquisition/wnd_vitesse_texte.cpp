// Wnd_VitesseTexte: the interval of the text plot (window kWndVitesseTexte),
// twelve intervals from 1 s (index 28) to 1 hour (index 39). It stays open
// after a choice; the exit key closes it.
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/os/codepage.h"
#include "ui/acquisition/choice_popup.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/user_control_classes.h"

namespace {

const ChoiceMember kVitesseTexteMember = {
    "grdVitesseTexte", "rbtgrdVitesseTexte_", 0, 12, "btngrdVitesseTexte_11", 28, false, ChoiceRepair::AtLeastChildren,
};

}  // namespace

class Wnd_VitesseTexte final : public ChoicePopup {
 public:
  Wnd_VitesseTexte() : ChoicePopup(kVitesseTexteMember) {}

 protected:
  int64_t StoredValue() const override { return Setup.TextSpeedIndex; }
  void StoreValue(uint32_t value) override { SetConfigRaw32Locked(&Setup.TextSpeedIndex, value); }
  std::u16string Label(uint32_t value) const override {
    return plat::Cp1252ToUtf16(GetLangTextItem(TxtPeriodLabels, uint8_t(value - kPeriodLabelFirstIndex)));
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_VitesseTexte)
