// Wnd_SeuilAlarme: the thresholds of one channel in an alarm's condition
// (window kWndSeuilAlarme), opened by the alarm window from a row of its
// combination table: EditedAlarm names the alarm (A..D), EditedAlarmChannel
// the channel. Alarms are tested on level only, so each threshold's panel
// offers below and above; radio button 2 is below and 3 above, whatever
// the layout's design captions.
//
// Children by position: grdSeuilAlarme 0 grdAlarmeS1, 1 grdAlarmeS2, 2 the
// exit key; each panel 0 the enable box, 1 the value key, 2 below, 3 above,
// 4 warning image, 5 warning text.
#include <cstdio>

#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/value_format.h"
#include "ui/acquisition/condition_editing.h"
#include "ui/acquisition/threshold_popup.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/user_control_classes.h"

namespace {

enum PanelChild : int {
  kEnableBox = 0,
  kValueKey = 1,
  kBelow = ThresholdPopup::kDirectionChild,
  kAbove = 3,
  kWarningImage = 4,
};
constexpr size_t kLineBytes = 100;

}  // namespace

class Wnd_SeuilAlarme final : public ThresholdPopup {
 public:
  Wnd_SeuilAlarme() : ThresholdPopup(2) {}

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  TriggerCondition& Edited() const override {
    return Setup.AlarmConditions[EditedAlarm < kAlarmCount ? EditedAlarm : 0];
  }
  uint8_t EditedChannel() const override { return EditedAlarmChannel < kLabelledChannelCount ? EditedAlarmChannel : 0; }
  void SetTexts() override;
  void Refresh() override;
  HRESULT StoreDirection(uint8_t n, int i) override;
  void FormatLegend(uint8_t n, char* legend, size_t size) const override;
  // The alarm's keypad leaves the current channel to the page that set it.
  bool KeypadOnEditedChannel() const override { return false; }

 private:
  static const ElementBinding kElements[12];
};

using A = Wnd_SeuilAlarme;
const ElementBinding Wnd_SeuilAlarme::kElements[12] = {
    Bind<&A::root_>("grdSeuilAlarme"),
    BindAt<&A::panels_, 0>("grdAlarmeS1"),
    BindAt<&A::boxes_, 0>("chkgrdAlarmeS1_0"),
    BindAt<&A::value_keys_, 0>("btngrdAlarmeS1_1"),
    BindAt<&A::directions_, 0>("rbtgrdAlarmeS1_2"),
    BindAt<&A::directions_, 1>("rbtgrdAlarmeS1_3"),
    BindAt<&A::panels_, 1>("grdAlarmeS2"),
    BindAt<&A::boxes_, 1>("chkgrdAlarmeS2_0"),
    BindAt<&A::value_keys_, 1>("btngrdAlarmeS2_1"),
    BindAt<&A::directions_, 2>("rbtgrdAlarmeS2_2"),
    BindAt<&A::directions_, 3>("rbtgrdAlarmeS2_3"),
    Bind<&A::exit_>("btngrdSeuilAlarme_2"),
};

void Wnd_SeuilAlarme::SetTexts() {
  SetChildText(panels_[0].get(), kEnableBox, GetLangText(TxtThresholdS1));
  SetChildText(panels_[1].get(), kEnableBox, GetLangText(TxtThresholdS2));
  for (auto& panel : panels_) {
    SetChildText(panel.get(), kBelow, GetLangText(TxtBelowThreshold));
    SetChildText(panel.get(), kAbove, GetLangText(TxtAboveThreshold));
  }
}

void Wnd_SeuilAlarme::Refresh() {
  const uint8_t ch = EditedChannel();
  const TriggerCondition& t = Edited();
  char text[kLineBytes];
  for (uint8_t n = 0; n < 2; n++) {
    plat::xaml::Grid* panel = panels_[n].get();
    const bool tested = ChannelSetHas(t.SlotChannels[n], ch);
    const bool below = ChannelSetHas(t.FallingChannels[n], ch);
    SetChildChecked(panel, kEnableBox, tested ? 1 : 0);
    SetChildChecked(panel, kBelow, below ? 1 : 0);
    SetChildChecked(panel, kAbove, below ? 0 : 1);
    FormatChannelValueField(text, Setup.ChannelThresholds[ch][n], ch, 1);
    SetChildText(panel, kValueKey, text);
    ShowWarning(panel, kWarningImage, tested && !IsThresholdInZone(ch, n) ? GetLangText(TxtTriggersOutsideZone) : "");
  }
}

// Below puts the channel in the threshold's falling set, above takes it
// out; the level byte stays as it is and the panels are not redrawn.
HRESULT Wnd_SeuilAlarme::StoreDirection(uint8_t n, int i) {
  if (i != kBelow && i != kAbove) return kHrFail;
  SetConfigBitLocked(&Edited().FallingChannels[n].Set, EditedChannel(), i == kBelow ? 1 : 0);
  PostConfigCommit();
  return kHrOk;
}

// The prompt names the alarm record's channel, which the alarm window set
// to the edited one.
void Wnd_SeuilAlarme::FormatLegend(uint8_t n, char* legend, size_t size) const {
  const uint8_t named = Edited().Channel;
  std::snprintf(legend, size, "%s%d %s %s", GetLangText(TxtThresholdWord), n + 1, GetLangText(TxtChannelWord),
                named < kLabelledChannelCount ? ChannelLabels[named] : "");
}

QAR_USER_CONTROL_FACTORY(Wnd_SeuilAlarme)
