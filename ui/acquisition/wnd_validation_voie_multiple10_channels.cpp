// Wnd_ValidationVoieMultiple10Channels: the targets of a channel copy on the
// 10-input model (window kWndValidationVoieMultiple10Channels): module A's
// ten inputs and the special inputs. Its state is CopyTargetSelection10 and
// CopyTargetPage10. See copy_target_selector.h.
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/copy_target_selector.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieMultiple10Channels final : public CopyTargetSelector {
 public:
  Wnd_ValidationVoieMultiple10Channels()
      : CopyTargetSelector(GroupTabs::OneModule, CopyTargetSelection10, CopyTargetPage10) {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieMultiple10Channels)
