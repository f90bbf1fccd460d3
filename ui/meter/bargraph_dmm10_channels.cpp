// BargraphDMM10Channels: the meter column of the 10-input model (layout 103):
// 14 places (inputs 0..9, function channels 10..13), the refresh on window
// timer 25, which a page change leaves running (its ticks do nothing until
// the next column loads). The design is ui/meter/dmm_column.h's.
#include "ui/meter/dmm_column.h"
#include "ui/shell/user_control_classes.h"

namespace {

DmmColumnState State;

const DmmColumnKind kKind = {
    .places = 14,
    .row_offset = 12,
    .timer = kTimerBargraph10Channels,
    .restart_timer = true,
    .instance = &BargraphDmm10Instance,
    .state = &State,
    .update_values = &BargraphDmm10UpdateValues,
};

}  // namespace

class BargraphDMM10Channels final : public DmmColumn {
 public:
  BargraphDMM10Channels() : DmmColumn(kKind) {}

  static void UpdateValues() { DmmColumn::UpdateValues(kKind); }
};

const DmmColumnState& BargraphDmm10State() { return State; }
void BargraphDmm10UpdateValues() { BargraphDMM10Channels::UpdateValues(); }
void ResetBargraphDmm10State() { ResetDmmColumnState(State, BargraphDmm10Instance); }

QAR_USER_CONTROL_FACTORY(BargraphDMM10Channels)
