// Wnd_VitessePapier: the paper speed of the graphic plot (window
// kWndVitessePapier), eleven speeds from 1 mm/min (index 5) to 25 mm/s
// (index 15), each with its time per centimetre. It stays open after a
// choice, so the user may try several before leaving with the exit key; the
// opener hands the speed to the chart when the window closes.
#include <string>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/os/codepage.h"
#include "ui/acquisition/choice_popup.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/user_control_classes.h"

namespace {

const ChoiceMember kVitessePapierMember = {
    "grdVitessePapier",
    "rbtgrdVitessePapier_",
    0,
    11,
    "btngrdVitessePapier_11",
    5,
    false,
    ChoiceRepair::AtLeastChildren,
};

}  // namespace

class Wnd_VitessePapier final : public ChoicePopup {
 public:
  Wnd_VitessePapier() : ChoicePopup(kVitessePapierMember) {}

 protected:
  int64_t StoredValue() const override { return Setup.PaperSpeedIndex; }
  void StoreValue(uint32_t value) override { SetConfigU32Locked(&Setup.PaperSpeedIndex, value); }
  std::u16string Label(uint32_t value) const override {
    const std::string text = std::string(GetLangTextItem(TxtPaperSpeedLabels, uint8_t(value))) + "\n" +
                             GetLangTextItem(TxtPaperScaleLabels, uint8_t(value));
    return plat::Cp1252ToUtf16(text.c_str());
  }
};

QAR_USER_CONTROL_FACTORY(Wnd_VitessePapier)
