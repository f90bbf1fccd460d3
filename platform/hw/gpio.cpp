// GPIO pins, their edge interrupts, and the system interrupts bound to
// events; the power latch.
#include "platform/hw/gpio.h"

#include "platform/hw/detail/model.h"
#include "platform/hw/interrupts.h"
#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "platform/os/sync.h"

namespace plat::hw {
namespace detail {
namespace {

// Set by Update while the model lock is held and consumed by RunPendingPowerOff after it is
// released. Being per thread, the power-off runs on the thread whose pin change caused it.
thread_local bool t_power_off_pending = false;

bool ValidGpio(int g) { return g >= 0 && g < kGpioCount; }
// Pins stop at 200 and GPIOs at 255, so a valid pin is always a valid index into the GPIO array.
// GPIO 0 is valid, pin 0 is not.
bool ValidPin(int p) { return p >= 1 && p <= kPinCount; }

// The level the processor drives, or -1.
int Driven(const GpioState& g) { return g.plain && g.dir == kDirOutput ? g.latch : -1; }

// Returns -1 for a line the board does not drive, which lets LineLevel fall through to the pull.
int BoardLevel(Model& m, int gpio) {
  switch (gpio) {
    case kPinPowerButton: return m.button ? 0 : 1;
    case kPinModelStrap: return m.cfg.model == 710 ? 1 : 0;
    case kPinPenIrq: return m.touch ? m.touch->PenLevel(m.touch_pressed) : 1;
    case kPinFpgaDone: return FpgaDonePin();
    case kPinFpgaInitB: return FpgaInitPin();
    default: return -1;
  }
}

// The order is the priority: the two clock chip lines come from the bus model, then the
// processor's own output wins over the board, and the board over the pull. With nobody driving,
// pull 2 reads 0, while pulls 0 and 1 both read 1.
int LineLevel(Model& m, int gpio) {
  if (gpio == kPinRtcScl) return m.rtc_bus.Scl();
  if (gpio == kPinRtcSda) return m.rtc_bus.Sda();
  const GpioState& g = m.gpio[gpio];
  const int d = Driven(g);
  if (d >= 0) return d;
  const int b = BoardLevel(m, gpio);
  if (b >= 0) return b;
  return g.pull == 2 ? 0 : 1;
}

void Log(Model& m, int gpio, const char* what, int value) {
  if (gpio == kPinRtcScl || gpio == kPinRtcSda) return;
  m.pin_log.Push(PinEvent{gpio, what, value, plat::TickCount64()});
}

// Everything that follows a change of a GPIO the processor controls.
void Update(int gpio) {
  Model& m = M();
  const GpioState& g = m.gpio[gpio];
  const int d = Driven(g);
  if (gpio == kPinRtcScl || gpio == kPinRtcSda) {
    const int scl = Driven(m.gpio[kPinRtcScl]), sda = Driven(m.gpio[kPinRtcSda]);
    // A line the processor does not drive counts as released, so it is passed as 1. Both lines are
    // refreshed afterwards because the level of each comes from the bus model, not from the latch.
    m.rtc_bus.SetMaster(scl < 0 ? 1 : scl, sda < 0 ? 1 : sda);
    RefreshPin(kPinRtcScl);
    RefreshPin(kPinRtcSda);
    return;
  }
  if (gpio == kPinFpgaProgB) FpgaProgB(d < 0 ? 1 : d);
  if (gpio == kPinPowerLatch) {
    // Only a driven 1 followed directly by a driven 0 powers off. The sequence 1, undriven (-1), 0
    // does not, because latch_driven is -1 when the 0 arrives.
    if (m.latch_driven == 1 && d == 0) {
      m.power_off_count++;
      t_power_off_pending = true;
    }
    m.latch_driven = d;
  }
  RefreshPin(gpio);
}

std::mutex& HandlerMu() {
  static std::mutex mu;
  return mu;
}
std::function<void()>& Handler() {
  static std::function<void()> h;
  return h;
}

}  // namespace

void InitGpioStates(Model& m) {
  // Stores the levels directly instead of through RefreshPin, so setting up the starting state
  // raises no edge interrupt.
  for (int i = 0; i < kGpioCount; i++) m.gpio[i].level = LineLevel(m, i);
}

// Edges are found by comparing the line with the level stored at the last refresh, so a change is
// noticed only when this runs. The new level is stored before the interrupt fires. kEdgeBoth (3)
// contains both mask bits and matches either direction.
void RefreshPin(int gpio) {
  Model& m = M();
  GpioState& g = m.gpio[gpio];
  const int now = LineLevel(m, gpio);
  if (now == g.level) return;
  const int old = g.level;
  g.level = now;
  if (((g.edge & kEdgeRising) && old == 0 && now == 1) || ((g.edge & kEdgeFalling) && old == 1 && now == 0))
    FireIrq(kIrqGpioBase + static_cast<uint32_t>(gpio));
}

void FireIrq(uint32_t irq) {
  for (auto& [id, s] : M().sysintr) {
    // An entry without an event is skipped and nothing is remembered for it.
    if (s.irq != irq || !s.event) continue;
    if (s.in_service) {
      // Firings during service collapse into one flag: three edges before InterruptDone give one
      // more Set, not three.
      s.pending = true;
    } else {
      s.in_service = true;
      s.event->Set();
    }
  }
}

void StopAllInterrupts() {
  for (auto& [id, s] : M().sysintr)
    if (s.periodic) plat::StopPeriodicEvent(s.periodic);
  M().sysintr.clear();
}

void RunPendingPowerOff() {
  if (!t_power_off_pending) return;
  // Cleared before the handler runs, so pin calls made by the handler do not start the power-off
  // again.
  t_power_off_pending = false;
  std::function<void()> h;
  {
    std::lock_guard<std::mutex> lk(HandlerMu());
    // The handler is copied under its mutex and called outside it, so it may itself call
    // SetPowerOffHandler.
    h = Handler();
  }
  if (h) {
    h();
  } else {
    plat::DebugPrint("qar810: power latch released, the instrument is off\n");
    plat::ExitProcess(0);
  }
}

}  // namespace detail

using detail::Lock;
using detail::M;
using detail::Mu;

void SetPowerOffHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lk(detail::HandlerMu());
  detail::Handler() = std::move(handler);
}

bool InitGpioLib() {
  Lock lk(Mu());
  M().gpio_lib = true;
  return true;
}

bool GetGPIOFromPin(int pin, int, int* gpio) {
  if (!detail::ValidPin(pin) || !gpio) return false;
  *gpio = pin;
  return true;
}

bool SetGpioAltFn(int gpio, int fn, int enable) {
  if (!detail::ValidGpio(gpio)) return false;
  {
    Lock lk(Mu());
    detail::GpioState& g = M().gpio[gpio];
    g.fn = fn;
    // A zero enable records the function number but leaves the pin in whichever mode it was.
    if (enable) g.plain = false;
    detail::Log(M(), gpio, "altfn", fn);
    detail::Update(gpio);
  }
  // Must stay outside the block above: the handler then runs without this function's hold on the
  // model lock.
  detail::RunPendingPowerOff();
  return true;
}

bool SetGpioPull(int gpio, int pull) {
  if (!detail::ValidGpio(gpio) || pull < 0 || pull > 2) return false;
  // A pull never changes what the processor drives, so a refresh is enough here and no power-off
  // can become pending.
  Lock lk(Mu());
  M().gpio[gpio].pull = pull;
  detail::Log(M(), gpio, "pull", pull);
  detail::RefreshPin(gpio);
  return true;
}

bool SetGpioMode(int gpio, int mode) {
  if (!detail::ValidGpio(gpio) || (mode != 0 && mode != 1)) return false;
  {
    Lock lk(Mu());
    M().gpio[gpio].plain = mode == 1;
    detail::Log(M(), gpio, "mode", mode);
    detail::Update(gpio);
  }
  detail::RunPendingPowerOff();
  return true;
}

bool SetGpioDirection(int gpio, int direction) {
  if (!detail::ValidGpio(gpio) || (direction != kDirInput && direction != kDirOutput)) return false;
  {
    Lock lk(Mu());
    // The latch is untouched, so a level set while the pin was an input appears on the line as
    // soon as it becomes an output.
    M().gpio[gpio].dir = direction;
    detail::Log(M(), gpio, direction == kDirOutput ? "output" : "input", -1);
    detail::Update(gpio);
  }
  detail::RunPendingPowerOff();
  return true;
}

bool SetGpioLevel(int gpio, int level) {
  if (!detail::ValidGpio(gpio)) return false;
  {
    Lock lk(Mu());
    detail::GpioState& g = M().gpio[gpio];
    g.latch = level ? 1 : 0;
    g.writes++;
    detail::Log(M(), gpio, "level", g.latch);
    detail::Update(gpio);
  }
  detail::RunPendingPowerOff();
  return true;
}

int GetGpioLevel(int gpio) {
  if (!detail::ValidGpio(gpio)) return -1;
  Lock lk(Mu());
  detail::Model& m = M();
  // Picks up changes on the board side since the last refresh, which may also fire the pin's edge
  // interrupt.
  detail::RefreshPin(gpio);
  const int level = m.gpio[gpio].level;
  // The caller gets the level from before this second refresh; a pen line change caused by the
  // sampling shows up in the next read.
  if (gpio == kPinPenIrq && m.touch && m.touch->PenSampled()) detail::RefreshPin(gpio);
  return level;
}

bool SetPinAltFn(int pin, int fn, int direction) {
  if (!detail::ValidPin(pin) || (direction != kDirInput && direction != kDirOutput)) return false;
  {
    Lock lk(Mu());
    detail::GpioState& g = M().gpio[pin];
    g.fn = fn;
    g.plain = fn == kPlainGpio;
    // Function, mode and direction change together before the single Update, so no intermediate
    // state reaches the line or the power latch check.
    g.dir = direction;
    detail::Log(M(), pin, direction == kDirOutput ? "output" : "input", fn);
    detail::Update(pin);
  }
  detail::RunPendingPowerOff();
  return true;
}

bool SetPinLevel(int pin, int level) { return detail::ValidPin(pin) && SetGpioLevel(pin, level); }
int GetPinLevel(int pin) { return detail::ValidPin(pin) ? GetGpioLevel(pin) : -1; }

bool SetPadConfig(int pin, int field_value) {
  if (!detail::ValidPin(pin)) return false;
  Lock lk(Mu());
  M().gpio[pin].pad = field_value;
  detail::Log(M(), pin, "pad", field_value);
  return true;
}

bool GetGpioIrq(int gpio, uint32_t* irq) {
  if (!detail::ValidGpio(gpio) || !irq) return false;
  *irq = kIrqGpioBase + static_cast<uint32_t>(gpio);
  return true;
}

bool SetGpioIrqEdge(int gpio, int edge_mode) {
  if (!detail::ValidGpio(gpio) || edge_mode < kEdgeNone || edge_mode > kEdgeBoth) return false;
  Lock lk(Mu());
  M().gpio[gpio].edge = edge_mode;
  // A level change not noticed until now is judged by the new edge mode.
  detail::RefreshPin(gpio);
  return true;
}

PinState GetPinState(int gpio) {
  PinState s;
  if (!detail::ValidGpio(gpio)) return s;
  Lock lk(Mu());
  detail::RefreshPin(gpio);
  const detail::GpioState& g = M().gpio[gpio];
  s.fn = g.fn;
  s.plain_gpio = g.plain;
  s.direction = g.dir;
  s.latch = g.latch;
  s.level = g.level;
  s.pull = g.pull;
  s.pad_field = g.pad;
  s.writes = g.writes;
  return s;
}

std::vector<PinEvent> PinLog() {
  Lock lk(Mu());
  return M().pin_log.Items();
}

void ClearPinLog() {
  Lock lk(Mu());
  M().pin_log.Clear();
}

// ---- system interrupts ----
bool RequestSysIntr(uint32_t irq, uint32_t* sysintr) {
  if (!sysintr) return false;
  if (irq != kIrqTimer1 && (irq < kIrqGpioBase || irq >= kIrqGpioBase + kGpioCount)) return false;
  Lock lk(Mu());
  const uint32_t id = M().next_sysintr++;
  // Creates the entry without an event, so nothing is delivered until InterruptInitialize binds
  // one.
  M().sysintr[id].irq = irq;
  *sysintr = id;
  return true;
}

bool ReleaseSysIntr(uint32_t sysintr) {
  // Stops a running timer while its handle is still in the entry. It takes the model lock itself,
  // so it is called before the lock here.
  InterruptDisable(sysintr);
  Lock lk(Mu());
  return M().sysintr.erase(sysintr) > 0;
}

bool InterruptInitialize(uint32_t sysintr, plat::Event* event) {
  Lock lk(Mu());
  auto it = M().sysintr.find(sysintr);
  if (it == M().sysintr.end() || !event) return false;
  detail::SysIntr& s = it->second;
  if (s.periodic) plat::StopPeriodicEvent(s.periodic);
  // Rebinding keeps the interrupt line but drops any in-service or pending state of the previous
  // binding.
  s = detail::SysIntr{s.irq, event, false, false, 0};
  if (s.irq == kIrqTimer1) {
    // Timer 1: period (bits 0..28, microseconds minus 1) and enable (bit 31).
    const uint32_t ptv = RecordedWord(kTimer1Physical);
    if (ptv & 0x80000000u) {
      const uint32_t us = (ptv & 0x1FFFFFFFu) + 1;
      // Rounds to the nearest millisecond, with 1 as the minimum: a field of 1499 means 1500 us
      // and gives 2 ms, a field of 499 gives 1 ms.
      s.periodic = plat::StartPeriodicEvent(us < 1000 ? 1 : (us + 500) / 1000, event);
    }
  }
  return true;
}

void InterruptDone(uint32_t sysintr) {
  Lock lk(Mu());
  auto it = M().sysintr.find(sysintr);
  if (it == M().sysintr.end()) return;
  detail::SysIntr& s = it->second;
  s.in_service = false;
  // A firing that arrived during service is delivered now, and the interrupt goes straight back
  // into service, so the caller owes another InterruptDone.
  if (s.pending && s.event) {
    s.pending = false;
    s.in_service = true;
    s.event->Set();
  }
}

void InterruptDisable(uint32_t sysintr) {
  Lock lk(Mu());
  auto it = M().sysintr.find(sysintr);
  if (it == M().sysintr.end()) return;
  if (it->second.periodic) plat::StopPeriodicEvent(it->second.periodic);
  it->second.periodic = 0;
  // The entry and its interrupt line remain, so InterruptInitialize can bind the same id again.
  it->second.event = nullptr;
}

}  // namespace plat::hw
