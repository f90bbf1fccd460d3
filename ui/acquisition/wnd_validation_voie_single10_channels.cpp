// Wnd_ValidationVoieSingle10Channels: the 10-input layout of the single
// channel picker. Nothing opens it (window kWndValidationVoieSingle serves
// both models); it binds its layout, its load only writes the tab caption in
// the language and its keys do nothing, so it shows the layout's own texts.
#include "ui/acquisition/channel_picker.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieSingle10Channels final : public ChannelPicker {
 public:
  Wnd_ValidationVoieSingle10Channels() : ChannelPicker({GroupTabs::OneModule, false}) {}

 protected:
  void AttachHandlers() override { AttachInertHandlers(); }
  int InitialChannel() const override { return -1; }
  uint32_t OpeningPage() const override { return 0; }
  uint32_t& ShownPage() override { return page_; }
  void StoreChoice(int) override {}

 private:
  uint32_t page_ = 0;
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieSingle10Channels)
