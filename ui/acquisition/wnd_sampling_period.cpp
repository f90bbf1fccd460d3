// Wnd_SamplingPeriod: the averaging (conversion) time of one input (window
// kWndSamplingPeriod), seven times from 1 ms to 100 ms. Its opener names the
// input in AveragingChannel; the captions carry " (x2) " when the edited
// channel (CurrentChannel) is a probe on three wires, whose conversion takes
// twice as long. A choice stores the time's index, hands the channel to the
// engine again and closes the window.
#include <cstdio>
#include <iterator>

#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "ui/acquisition/averaging_channel.h"
#include "ui/acquisition/choice_popup.h"
#include "ui/channels/channel_tables.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/user_control_classes.h"

uint32_t AveragingChannel = 0;

namespace {

constexpr uint8_t kProbeTypes[] = {2, 7};  // the input types whose option 1 doubles the time
constexpr uint8_t kDoubledOption = 1;
constexpr size_t kLabelSize = 40;

const ChoiceMember kSamplingPeriodMember = {
    "grdSamplingPeriode", "rbtgrdSampPeriode_", 10, kAveragingTimeCount, "btnSamplingPeriodeExit", 0, true,
    ChoiceRepair::None,
};

bool IsInput(uint32_t channel) { return channel < std::size(Setup.ChannelSamplePeriod); }

// " (x2) " for a probe input whose conversion is doubled, else empty.
const char* DoubledSuffix() {
  const uint8_t ch = CurrentChannel;
  if (!IsInput(ch) || Setup.ChannelRtdWiring[ch] != kDoubledOption) return "";
  for (uint8_t type : kProbeTypes)
    if (Setup.ChannelType[ch] == type) return " (x2) ";
  return "";
}

}  // namespace

class Wnd_SamplingPeriod final : public ChoicePopup {
 public:
  Wnd_SamplingPeriod() : ChoicePopup(kSamplingPeriodMember) {}

 protected:
  // A channel past the inputs has no time: nothing is checked or stored.
  int64_t StoredValue() const override {
    return IsInput(AveragingChannel) ? Setup.ChannelSamplePeriod[AveragingChannel] : -1;
  }
  void StoreValue(uint32_t value) override {
    if (IsInput(AveragingChannel)) SetConfigByteLocked(&Setup.ChannelSamplePeriod[AveragingChannel], int32_t(value));
  }
  std::u16string Label(uint32_t value) const override {
    char text[kLabelSize];
    std::snprintf(text, sizeof text, "%d ms %s", int(AveragingTimesMs[value]), DoubledSuffix());
    return plat::Cp1252ToUtf16(text);
  }
  void AfterChoice() override { PostBackgroundCall(DeferredUpdateSelectedChannel); }
};

QAR_USER_CONTROL_FACTORY(Wnd_SamplingPeriod)
