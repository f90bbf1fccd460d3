// Wnd_Periode: the sampling period of the acquisition (window kWndPeriode),
// twenty periods from 1 ms (index 19) to 20 min (index 38) in two columns.
// Outside network-analysis mode the periods shorter than the acquired inputs
// allow (MinimumSamplingIndex) are dimmed and cannot be chosen; in
// network-analysis mode the external clock goes off at once and the periods
// below 500 ms are not offered. A choice clears the external clock, stores
// the index and closes the window.
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/os/codepage.h"
#include "ui/acquisition/choice_popup.h"
#include "ui/acquisition/page_trigger.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/user_control_classes.h"

namespace {

constexpr uint32_t kFirstIndex = 19;      // 1 ms
constexpr int kNetworkHiddenButtons = 8;  // 1 ms .. 200 ms
constexpr float kUnavailableOpacity = 0.15f;

const ChoiceMember kPeriodeMember = {
    "grdPeriode", "rbtgrdPeriode_", 10, 20, "btnPeriodeExit", kFirstIndex, true, ChoiceRepair::PastChildren,
};

}  // namespace

class Wnd_Periode final : public ChoicePopup {
 public:
  Wnd_Periode() : ChoicePopup(kPeriodeMember) {}

 protected:
  int64_t StoredValue() const override { return Setup.MemorySamplingIndex; }
  void StoreValue(uint32_t value) override { SetConfigRaw32Locked(&Setup.MemorySamplingIndex, value); }
  std::u16string Label(uint32_t value) const override {
    return plat::Cp1252ToUtf16(GetLangTextItem(TxtPeriodLabels, uint8_t(value - kPeriodLabelFirstIndex)));
  }

  void PrepareButtons() override {
    plat::xaml::Grid* grid = ButtonGrid();
    if (Shared(Setup.NetworkAnalysisMode) != 1) {
      ShowChild(grid, 0, 1);
      // The buttons of the periods below the shortest the inputs allow.
      for (int i = 0; i < Member().buttons && int64_t(kFirstIndex) + i < MinimumSamplingIndex; ++i) {
        EnableChild(grid, i, 0);
        SetChildOpacity(grid, i, kUnavailableOpacity);
      }
    } else {
      SetConfigByteLocked(&Setup.MemorySpeedExt, 0);
      for (int i = 0; i < kNetworkHiddenButtons; ++i) ShowChild(grid, i, 0);
      if (Setup.MemorySamplingIndex < int32_t(kFirstIndex)) StoreValue(kFirstIndex);
    }
    PostBackgroundCall(CommitConfig);
  }

  // A chosen period replaces the external clock.
  void BeforeChoice() override { SetConfigByteLocked(&Setup.MemorySpeedExt, 0); }
};

QAR_USER_CONTROL_FACTORY(Wnd_Periode)
