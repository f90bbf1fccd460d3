// Wnd_ValidationVoieMultiple: the targets of a channel copy on the 20-input
// model (window kWndValidationVoieMultiple, opened from the single-channel
// page's copy key). Its state is CopyTargetSelection and CopyTargetPage. See
// copy_target_selector.h.
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/copy_target_selector.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieMultiple final : public CopyTargetSelector {
 public:
  Wnd_ValidationVoieMultiple() : CopyTargetSelector(GroupTabs::TenModules, CopyTargetSelection, CopyTargetPage) {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieMultiple)
