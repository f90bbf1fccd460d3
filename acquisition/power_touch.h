// The power-button interrupt thread and the touch panel.
#pragma once
#include <cstdint>

// Creates GpioIrqThread (priority 254): a falling edge of the power button
// posts code 1 while PowerQuestionOpen is 0.
void StartPowerButtonThread();
// Finds and starts the touch controller and its interrupt thread; 1 when a
// controller answered.
int InitTouchPanel();
