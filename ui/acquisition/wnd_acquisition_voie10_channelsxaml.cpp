// Wnd_AcquisitionVoie10Channelsxaml: the acquired channels of the 10-input
// model (window kWndAcquisitionVoie10Channels): module A's ten inputs and the
// special inputs; a tick on module A's page also clears inputs 11..20, which
// this model does not have. Its page and restrict flag are
// AcquisitionGroupPage10 and AcquisitionRestrictToBlock10. See
// acquisition_channel_popup.h.
#include "ui/acquisition/acquisition_channel_popup.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/user_control_classes.h"

class Wnd_AcquisitionVoie10Channelsxaml final : public AcquisitionChannelPopup {
 public:
  Wnd_AcquisitionVoie10Channelsxaml()
      : AcquisitionChannelPopup(GroupTabs::OneModule, AcquisitionGroupPage10, AcquisitionRestrictToBlock10) {}
};

QAR_USER_CONTROL_FACTORY(Wnd_AcquisitionVoie10Channelsxaml)
