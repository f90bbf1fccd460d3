// The network display trigger: the state the FPGA register copies read.
#pragma once
#include <cstdint>

// 1 while the display trigger is armed in its FPGA form.
extern uint8_t DisplayTriggerFastMode;
