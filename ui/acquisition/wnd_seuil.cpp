// Wnd_Seuil: the thresholds of one channel in the start or stop condition
// (window kWndSeuil), opened from a row of the condition's threshold table
// on ThresholdRowChannel; EditingStartCondition says which condition. Each
// threshold's panel sets whether it takes part and its direction: above or
// below on level, rising or falling on edges. Level or edge is one byte of
// the whole condition, so an edge chosen on one panel turns the other panel
// to its edge pair as well.
//
// Children by position: grdSeuil 0 grdSeuilS1, 1 grdSeuilS2, 2 the exit
// key; each panel 0 the enable box, 1 the value key, 2..5 above, below,
// rising edge, falling edge, 6 warning image, 7 warning text.
#include <cstdio>

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/trace_texts.h"
#include "core/value_format.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/threshold_popup.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/value_text.h"

namespace {

enum PanelChild : int {
  kEnableBox = 0,
  kValueKey = 1,
  kAbove = ThresholdPopup::kDirectionChild,
  kBelow = 3,
  kRising = 4,
  kFalling = 5,
  kWarningImage = 6,
};
// Items of the measurement names: the edges.
constexpr uint8_t kRisingEdgeName = 10, kFallingEdgeName = 11;
constexpr size_t kLineBytes = 100;
constexpr size_t kUnitBytes = 32;

}  // namespace

class Wnd_Seuil final : public ThresholdPopup {
 public:
  Wnd_Seuil() : ThresholdPopup(4) {}

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  TriggerCondition& Edited() const override {
    return (EditingStartCondition == 1 ? Setup.StartCondition : Setup.StopCondition).Trigger;
  }
  uint8_t EditedChannel() const override {
    return ThresholdRowChannel < kLabelledChannelCount ? ThresholdRowChannel : 0;
  }
  void SetTexts() override;
  void Refresh() override;
  HRESULT StoreDirection(uint8_t n, int i) override;
  void FormatLegend(uint8_t n, char* legend, size_t size) const override;

 private:
  static const ElementBinding kElements[16];
};

using W = Wnd_Seuil;
const ElementBinding Wnd_Seuil::kElements[16] = {
    Bind<&W::root_>("grdSeuil"),
    BindAt<&W::panels_, 0>("grdSeuilS1"),
    BindAt<&W::boxes_, 0>("chkgrdSeuilS1_0"),
    BindAt<&W::value_keys_, 0>("btngrdSeuilS1_1"),
    BindAt<&W::directions_, 0>("rbtgrdSeuilS1_2"),
    BindAt<&W::directions_, 1>("rbtgrdSeuilS1_3"),
    BindAt<&W::directions_, 2>("rbtgrdSeuilS1_4"),
    BindAt<&W::directions_, 3>("rbtgrdSeuilS1_5"),
    BindAt<&W::panels_, 1>("grdSeuilS2"),
    BindAt<&W::boxes_, 1>("chkgrdSeuilS2_0"),
    BindAt<&W::value_keys_, 1>("btngrdSeuilS2_1"),
    BindAt<&W::directions_, 4>("rbtgrdSeuilS2_2"),
    BindAt<&W::directions_, 5>("rbtgrdSeuilS2_3"),
    BindAt<&W::directions_, 6>("rbtgrdSeuilS2_4"),
    BindAt<&W::directions_, 7>("rbtgrdSeuilS2_5"),
    Bind<&W::exit_>("btngrdSeuil_2"),
};

void Wnd_Seuil::SetTexts() {
  SetChildText(panels_[0].get(), kEnableBox, GetLangText(TxtThresholdS1));
  SetChildText(panels_[1].get(), kEnableBox, GetLangText(TxtThresholdS2));
  for (auto& panel : panels_) {
    SetChildText(panel.get(), kAbove, GetLangText(TxtAboveThreshold));
    SetChildText(panel.get(), kBelow, GetLangText(TxtBelowThreshold));
    SetChildText(panel.get(), kRising, GetLangTextItem(MeasurementKindNames, kRisingEdgeName));
    SetChildText(panel.get(), kFalling, GetLangTextItem(MeasurementKindNames, kFallingEdgeName));
  }
}

void Wnd_Seuil::Refresh() {
  const uint8_t ch = EditedChannel();
  const TriggerCondition& t = Edited();
  char unit[kUnitBytes], text[kLineBytes];
  FormatChannelUnit(ch, unit, sizeof unit);
  for (uint8_t n = 0; n < 2; n++) {
    plat::xaml::Grid* panel = panels_[n].get();
    FormatChannelValueText(ch, double(Setup.ChannelThresholds[ch][n]), unit, text, sizeof text);
    SetChildText(panel, kValueKey, text);
    const bool tested = ChannelSetHas(t.SlotChannels[n], ch);
    SetChildChecked(panel, kEnableBox, tested ? 1 : 0);
    text[0] = '\0';
    if (tested && !IsThresholdInZone(ch, n))
      std::snprintf(text, sizeof text, "%s%d %s", GetLangText(TxtThresholdWord), n + 1, GetLangText(TxtOutsideZone));
    ShowWarning(panel, kWarningImage, text);
    // The checked button of the pair of the condition's level byte; the
    // other pair follows from the radio group.
    const bool falling = ChannelSetHas(t.FallingChannels[n], ch);
    const int pair = t.LevelMode == 1 ? kAbove : kRising;
    SetChildChecked(panel, pair, falling ? 0 : 1);
    SetChildChecked(panel, pair + 1, falling ? 1 : 0);
  }
}

// Above and below are on level, rising and falling on edges; below and
// falling put the channel in the threshold's falling set.
HRESULT Wnd_Seuil::StoreDirection(uint8_t n, int i) {
  if (i < kAbove || i > kFalling) return kHrFail;
  TriggerCondition& t = Edited();
  SetConfigBitLocked(&t.FallingChannels[n].Set, EditedChannel(), (i - kAbove) % 2);
  SetConfigByteLocked(&t.LevelMode, i <= kBelow ? 1 : 0);
  PostConfigCommit();
  Refresh();
  return kHrOk;
}

void Wnd_Seuil::FormatLegend(uint8_t n, char* legend, size_t size) const {
  std::snprintf(legend, size, "%s%d %s %s", GetLangText(TxtThresholdWord), n + 1, GetLangText(TxtChannelWord),
                ChannelLabels[EditedChannel()]);
}

QAR_USER_CONTROL_FACTORY(Wnd_Seuil)
