// Wnd_ValidationVoieSingleAndFunction10Channels: the channel-or-function
// picker of the 10-input model (window
// kWndValidationVoieSingleAndFunction10Channels), with ChannelPickExchange10.
// Two tabs, module A and the special inputs, both always offered; it always
// opens on module A, ticking Initial only when it is one of that page's
// cells. Otherwise it works as the 20-input picker.
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/channel_picker.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieSingleAndFunction10Channels final : public ChannelPicker {
 public:
  Wnd_ValidationVoieSingleAndFunction10Channels() : ChannelPicker({GroupTabs::OneModule, true}) {}

 protected:
  int InitialChannel() const override {
    const int initial = ChannelPickExchange10.Initial;
    return IsChannelNumber(initial) ? initial : -1;
  }
  uint32_t OpeningPage() const override { return 0; }
  uint32_t& ShownPage() override { return ChannelPickPage10; }
  void StoreChoice(int channel) override { ChannelPickExchange10.Result = int16_t(channel); }
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieSingleAndFunction10Channels)
