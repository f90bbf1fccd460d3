// Wnd_ValidationVoieCustom: the custom display groups of the 20-input model
// (window kWndValidationVoieCustom, opened from the trace page's button bar):
// up to 24 members per group. Its state is CustomGroupWorkTable,
// CustomGroupEdited, CustomGroupLast and CustomGroupPage. See
// custom_group_editor.h.
#include "ui/acquisition/channel_pick_exchange.h"
#include "ui/acquisition/custom_group_editor.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ValidationVoieCustom final : public CustomGroupEditor {
 public:
  Wnd_ValidationVoieCustom()
      : CustomGroupEditor(GroupTabs::TenModules,
                          {CustomGroupWorkTable, CustomGroupEdited, CustomGroupLast, CustomGroupPage}) {}
};

QAR_USER_CONTROL_FACTORY(Wnd_ValidationVoieCustom)
