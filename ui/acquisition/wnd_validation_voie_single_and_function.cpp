// Wnd_ValidationVoieSingleAndFunction: the channel-or-function picker of the
// 20-input model (window kWndValidationVoieSingleAndFunction). The opener
// fills ChannelPickExchange (Initial: the channel shown chosen; Result: what
// it gets back when the user leaves with the exit key) and takes Result in
// its result delegate. The popup opens on the page that holds Initial;
// an Initial that is no channel (-1 included) opens module A with nothing
// ticked. One touch on an acquired input, special input or function channel
// chooses it and closes.
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/channel_picker.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieSingleAndFunction final : public ChannelPicker {
 public:
  Wnd_ValidationVoieSingleAndFunction() : ChannelPicker({GroupTabs::TenModules, true}) {}

 protected:
  int InitialChannel() const override {
    const int initial = ChannelPickExchange.Initial;
    return IsChannelNumber(initial) ? initial : -1;
  }
  uint32_t OpeningPage() const override { return PageOfChannel(InitialChannel()); }
  uint32_t& ShownPage() override { return ChannelPickPage; }
  void StoreChoice(int channel) override { ChannelPickExchange.Result = int16_t(channel); }
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieSingleAndFunction)
