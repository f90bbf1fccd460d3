// BargraphDMM_FT: a control of the multimeter and bargraph displays that no layout embeds, minimal
// for now: it shows its name.
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class BargraphDMM_FT final : public MinimalControl {
 public:
  BargraphDMM_FT() : MinimalControl() {}
};

QAR_USER_CONTROL_FACTORY(BargraphDMM_FT)
