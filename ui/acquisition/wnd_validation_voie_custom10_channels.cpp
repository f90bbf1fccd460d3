// Wnd_ValidationVoieCustom10Channels: the custom display groups of the
// 10-input model (window kWndValidationVoieCustom10Channels): module A's ten
// inputs, the special inputs and module A's function channels, up to 14 new
// members per group. Its state is CustomGroupWorkTable10, CustomGroupEdited10,
// CustomGroupLast10 and CustomGroupPage10. See custom_group_editor.h.
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/custom_group_editor.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieCustom10Channels final : public CustomGroupEditor {
 public:
  Wnd_ValidationVoieCustom10Channels()
      : CustomGroupEditor(GroupTabs::OneModule,
                          {CustomGroupWorkTable10, CustomGroupEdited10, CustomGroupLast10, CustomGroupPage10}) {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieCustom10Channels)
