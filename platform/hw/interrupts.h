// Interrupts as events: an interrupt line is turned into a system interrupt
// number, bound to an event, and acknowledged after each service. A line that
// fires while its previous interrupt is not yet acknowledged is kept pending
// and signalled again by InterruptDone.
#pragma once
#include <cstdint>

namespace plat {
class Event;
}

namespace plat::hw {

// Interrupt lines: timer 1 of the processor (the 5 ms time base when its
// period register at 0x60005000 holds the enable bit at binding time) and
// one line per GPIO (GetGpioIrq).
constexpr uint32_t kIrqTimer1 = 32;
constexpr uint32_t kIrqGpioBase = 0x200;
constexpr uint32_t kNoSysIntr = 0;

[[nodiscard]] bool RequestSysIntr(uint32_t irq, uint32_t* sysintr);
[[nodiscard]] bool ReleaseSysIntr(uint32_t sysintr);
// Binds the event (which must outlive the binding) and enables the interrupt.
[[nodiscard]] bool InterruptInitialize(uint32_t sysintr, plat::Event* event);
void InterruptDone(uint32_t sysintr);
// Unbinds the event.
void InterruptDisable(uint32_t sysintr);

}  // namespace plat::hw
