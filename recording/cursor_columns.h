// The trace columns of the two time cursors, as the cursor readout last
// computed them (0..1,023; the measurements between cursors read them).
#pragma once
#include <cstdint>

extern uint16_t CursorColumnT1;
extern uint16_t CursorColumnT2;
