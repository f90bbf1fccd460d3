// The measuring head's programmable logic, reprogrammed over JTAG from the
// program folder's "xil_tete.xsvf".
#pragma once
#include <cstdint>

// Plays the file over JTAG; 0 on success. This instrument has no JTAG chain
// to the head: nothing is played and the answer is a failure.
uint8_t RunHeadXsvf();
