// The power button (pin 30, 0 while pressed) and its interrupt thread: a
// press asks the user interface for the power-off question (code 1), not
// again while the question is open.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/os/thread.h"

namespace plat {
class Event;
}

// Exit code of an interrupt thread whose interrupt could not be set up.
constexpr uint32_t kIrqThreadSetupFailed = 18;

// Creates GpioIrqThread suspended, priority 254, and resumes it.
void StartPowerButtonThread();
uint32_t GpioIrqThread();
extern std::shared_ptr<plat::Thread> GpioIrqThreadHandle;
// Ends the thread and waits for it (tests and a restart; on the instrument
// it runs until the process ends).
void StopPowerButtonThread();

// The falling-edge interrupt of a pin bound to an event: the pin's GPIO and
// interrupt line, edge mode 2, a system interrupt initialised with the
// event. False on any failure.
bool SetUpPinInterrupt(int pin, plat::Event* event, uint32_t* sysintr);
// Unbinds and releases a system interrupt of SetUpPinInterrupt.
void ReleasePinInterrupt(uint32_t sysintr);
