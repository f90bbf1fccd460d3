// Wnd_ValidationVoieSingle: the single channel picker (window
// kWndValidationVoieSingle), used on both models by the operand keys of the
// function-between-channels popup. The opener puts the operand's channel in
// SingleChannelInitial; one touch on an acquired input or special input
// (0..203) leaves it in SingleChannelResult and closes; the exit key closes
// and leaves SingleChannelResult as it was (-1 after the opener's reset).
// A SingleChannelInitial that is no input (-1 included) opens module A with
// nothing ticked.
#include "core/channel_set.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/channel_picker.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieSingle final : public ChannelPicker {
 public:
  Wnd_ValidationVoieSingle() : ChannelPicker({GroupTabs::TenModules, false}) {}

 protected:
  int InitialChannel() const override {
    const int32_t initial = SingleChannelInitial;
    return initial >= 0 && initial < kInputChannelCount ? int(initial) : -1;
  }
  uint32_t OpeningPage() const override { return PageOfChannel(InitialChannel()); }
  uint32_t& ShownPage() override { return SingleChannelPage; }
  void StoreChoice(int channel) override { SingleChannelResult = channel; }
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieSingle)
