// BargraphDMM: the meter column of the 20-input model (layout 102), beside
// six setup pages: 24 places (inputs 0..19, function channels 20..23), the
// refresh on window timer 3. The design is ui/meter/dmm_column.h's.
#include "ui/meter/dmm_column.h"
#include "ui/shell/user_control_classes.h"

namespace {

DmmColumnState State;

const DmmColumnKind kKind = {
    .places = 24,
    .row_offset = 16,
    .timer = kTimerBargraph,
    .restart_timer = false,
    .instance = &BargraphDmmInstance,
    .state = &State,
    .update_values = &BargraphDmmUpdateValues,
};

}  // namespace

class BargraphDMM final : public DmmColumn {
 public:
  BargraphDMM() : DmmColumn(kKind) {}

  static void UpdateValues() { DmmColumn::UpdateValues(kKind); }
};

const DmmColumnState& BargraphDmmState() { return State; }
void BargraphDmmUpdateValues() { BargraphDMM::UpdateValues(); }

void ResetBargraphDmmState() { ResetDmmColumnState(State, BargraphDmmInstance); }

QAR_USER_CONTROL_FACTORY(BargraphDMM)
