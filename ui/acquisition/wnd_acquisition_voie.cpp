// Wnd_AcquisitionVoie: the acquired channels of the 20-input model (window
// kWndAcquisitionVoie), one page per fitted module and one for the special
// inputs; its page and restrict flag are AcquisitionGroupPage and
// AcquisitionRestrictToBlock. See acquisition_channel_popup.h.
#include "ui/acquisition/acquisition_channel_popup.h"
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/shell/user_control_classes.h"

class Wnd_AcquisitionVoie final : public AcquisitionChannelPopup {
 public:
  Wnd_AcquisitionVoie()
      : AcquisitionChannelPopup(GroupTabs::TenModules, AcquisitionGroupPage, AcquisitionRestrictToBlock) {}
};

QAR_USER_CONTROL_FACTORY(Wnd_AcquisitionVoie)
