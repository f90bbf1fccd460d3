// The power-button interrupt thread.
#include "acquisition/power_button.h"

#include <atomic>

#include "core/main_window.h"
#include "core/startup.h"
#include "platform/hw/gpio.h"
#include "platform/hw/interrupts.h"
#include "platform/os/clock.h"
#include "platform/os/sync.h"

namespace hw = plat::hw;

std::shared_ptr<plat::Thread> GpioIrqThreadHandle;

namespace {

std::atomic<uint32_t> g_generation{0};

// Never destroyed: the thread waits on it until the process ends.
plat::Event& ButtonEvent() {
  static plat::Event* e = new plat::Event(false, false);
  return *e;
}

}  // namespace

bool SetUpPinInterrupt(int pin, plat::Event* event, uint32_t* sysintr) {
  int gpio = 0;
  uint32_t irq = 0;
  if (!hw::GetGPIOFromPin(pin, 0, &gpio) || !hw::GetGpioIrq(gpio, &irq)) return false;
  if (!hw::SetGpioIrqEdge(gpio, hw::kEdgeFalling)) return false;
  if (!hw::RequestSysIntr(irq, sysintr)) return false;
  if (!hw::InterruptInitialize(*sysintr, event)) {
    static_cast<void>(hw::ReleaseSysIntr(*sysintr));  // just requested: it is released
    return false;
  }
  return true;
}

void ReleasePinInterrupt(uint32_t sysintr) {
  hw::InterruptDisable(sysintr);
  static_cast<void>(hw::ReleaseSysIntr(sysintr));  // one set up by SetUpPinInterrupt: it is released
}

namespace {

// The thread of one start: it ends when a later start or a stop moves the
// generation on.
uint32_t RunPowerButton(uint32_t generation) {
  uint32_t sysintr = hw::kNoSysIntr;
  if (!SetUpPinInterrupt(hw::kPinPowerButton, &ButtonEvent(), &sysintr)) return kIrqThreadSetupFailed;
  for (;;) {
    ButtonEvent().Wait(plat::kInfinite);
    if (generation != g_generation.load()) break;
    hw::InterruptDone(sysintr);
    PowerButtonFlag = 1;
    if (PowerQuestionOpen == 0) PostAppMessage(kMsgPowerOffQuestion);
  }
  ReleasePinInterrupt(sysintr);
  return 0;
}

}  // namespace

uint32_t GpioIrqThread() { return RunPowerButton(g_generation.load()); }

void StartPowerButtonThread() {
  StopPowerButtonThread();
  const uint32_t generation = g_generation.load();
  GpioIrqThreadHandle = plat::Thread::Create(
      "GpioIrqThread", [generation] { return RunPowerButton(generation); }, true);
  static_cast<void>(GpioIrqThreadHandle->SetPriority(254));  // in 0..255: always taken
  GpioIrqThreadHandle->Resume();
}

void StopPowerButtonThread() {
  if (!GpioIrqThreadHandle) return;
  g_generation++;
  ButtonEvent().Set();
  // A thread that has not ended by then ends at its next wake-up: its
  // generation has moved on.
  static_cast<void>(GpioIrqThreadHandle->Join(5000));
  GpioIrqThreadHandle.reset();
  ButtonEvent().Reset();
}
