// The touch controllers and the touch thread.
#include "acquisition/touch_panel.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

#include "acquisition/power_button.h"
#include "platform/hw/gpio.h"
#include "platform/hw/i2c.h"
#include "platform/hw/interrupts.h"
#include "platform/os/clock.h"
#include "platform/os/sync.h"
#include "platform/os/window.h"
#include "ui/shell/app_shell.h"

namespace hw = plat::hw;

int32_t TouchVariant = -1;
int32_t TouchXRange = 0;
int32_t TouchYRange = 0;
int32_t TouchDown = 0;
int32_t LastTouchX = 0;
int32_t LastTouchY = 0;
std::shared_ptr<plat::Thread> TouchIrqThreadHandle;

namespace {

constexpr uint32_t kBusWaitMs = 500;
constexpr int32_t kVariant1Range = 2047;
constexpr int32_t kVariant2Range = 16384;
constexpr uint8_t kVariant1Setup[4] = {0x03, 0x0A, 0x01, 0x41};
constexpr uint8_t kVariant2Identify[7] = {0x67, 0x00, 0x42, 0x00, 0x03, 0x01, 0x45};

std::atomic<uint32_t> g_generation{0};

// Never destroyed: the thread waits on it until the process ends.
plat::Event& PenEvent() {
  static plat::Event* e = new plat::Event(false, false);
  return *e;
}

bool PenLifted() { return hw::GetPinLevel(hw::kPinPenIrq) == 1; }
// The board's own pin: setting it cannot fail.
void PenLineAsInput() { static_cast<void>(hw::SetPinAltFn(hw::kPinPenIrq, hw::kPlainGpio, hw::kDirInput)); }

// A touch after the main window has gone has nowhere to go.
void Post(uint32_t msg, uintptr_t wparam, int x, int y) {
  static_cast<void>(plat::PostMessage(MainWindow, msg, wparam, plat::MakeMouseLParam(x, y)));
}

uint32_t StartTouchThread();

bool ProbeVariant0() {
  uint8_t b[6];
  return hw::I2CRead(kTouchAddress0, 0x20, b, sizeof b);
}

bool ProbeVariant1() {
  if (!hw::I2CWrite(kTouchAddress1, 3, kVariant1Setup, sizeof kVariant1Setup)) return false;
  plat::Sleep(5);
  uint8_t b[10];
  return hw::I2CRead(kTouchAddress1, 3, b, sizeof b);
}

bool ProbeVariant2() {
  uint8_t cmd[68] = {};
  std::memcpy(cmd, kVariant2Identify, sizeof kVariant2Identify);
  if (!hw::I2CWrite(kTouchAddress2, hw::kI2cNoRegister, cmd, sizeof cmd)) return false;
  plat::Sleep(1);
  uint8_t b[30];
  if (!hw::I2CRead(kTouchAddress2, hw::kI2cNoRegister, b, sizeof b)) return false;
  return std::memcmp(b + 4, "EOrion", 6) == 0;
}

int InitVariant0() {
  // A bus that refuses the speed fails the reads below.
  static_cast<void>(hw::I2CSetSpeed(hw::I2cSpeed::Fast));
  PenLineAsInput();
  uint8_t b[6];
  if (!hw::I2CRead(kTouchAddress0, 0x20, b, sizeof b)) return 0;
  const int32_t xr = b[0] | (b[1] << 8), yr = b[2] | (b[3] << 8);
  if (xr == 0 || yr == 0) {  // a controller without a range cannot be scaled: no touch panel
    TouchVariant = -1;
    return 0;
  }
  TouchXRange = xr;
  TouchYRange = yr;
  if (DispatchTouchRead() == 0) return 0;
  return static_cast<int>(StartTouchThread());
}

int InitVariant1() {
  if (!ProbeVariant1()) return 0;  // the set-up written and one report read back
  PenLineAsInput();
  DispatchTouchRead();
  return static_cast<int>(StartTouchThread());
}

int InitVariant2() {
  // A bus that refuses the speed fails the reads below.
  static_cast<void>(hw::I2CSetSpeed(hw::I2cSpeed::Fast));
  PenLineAsInput();
  TouchXRange = kVariant2Range;
  TouchYRange = kVariant2Range;
  plat::Sleep(1);
  DispatchTouchRead();
  return static_cast<int>(StartTouchThread());
}

// One report of variants 1 and 2: touched, lifted, or neither (skipped).
enum class Report { Touched, Lifted, Other };

// Runs while the pen is down: reads reports and posts them.
template <typename ReadReport>
int FollowReports(ReadReport read) {
  while (!PenLifted()) {
    int x = 0, y = 0;
    Report r = Report::Other;
    if (!read(&r, &x, &y)) return 0;
    if (r == Report::Touched) {
      if (TouchDown == 0) {
        TouchDown = 1;
        Post(plat::WM_LBUTTONDOWN, 0, x, y);
      } else {
        Post(plat::WM_MOUSEMOVE, plat::MK_LBUTTON, x, y);
      }
    } else if (r == Report::Lifted) {
      Post(plat::WM_LBUTTONUP, 0, x, y);
      TouchDown = 0;
    } else {
      continue;
    }
    LastTouchX = x;
    LastTouchY = y;
  }
  return 1;
}

uint32_t RunTouch(uint32_t generation) {
  uint32_t sysintr = hw::kNoSysIntr;
  if (!SetUpPinInterrupt(hw::kPinPenIrq, &PenEvent(), &sysintr)) return kIrqThreadSetupFailed;
  for (;;) {
    PenEvent().Wait(plat::kInfinite);
    if (generation != g_generation.load()) break;
    hw::InterruptDone(sysintr);
    DispatchTouchRead();
    plat::Sleep(1);
  }
  ReleasePinInterrupt(sysintr);
  return 0;
}

uint32_t StartTouchThread() {
  const uint32_t generation = g_generation.load();
  TouchIrqThreadHandle = plat::Thread::Create(
      "TouchIrqThread", [generation] { return RunTouch(generation); }, true);
  static_cast<void>(TouchIrqThreadHandle->SetPriority(249));  // in 0..255: always taken
  return TouchIrqThreadHandle->Resume();
}

}  // namespace

void DetectTouchController() {
  // A bus that refuses the speed fails the probes below: no panel.
  static_cast<void>(hw::I2CSetSpeed(hw::I2cSpeed::Standard));
  PenLineAsInput();
  if (ProbeVariant0()) {
    TouchVariant = 0;
  } else if (ProbeVariant1()) {
    TouchVariant = 1;
  } else if (ProbeVariant2()) {
    TouchVariant = 2;
  }
}

int InitTouchController() {
  switch (TouchVariant) {
    case 0: return InitVariant0();
    case 1: return InitVariant1();
    case 2: return InitVariant2();
    default: return 0;
  }
}

int DispatchTouchRead() {
  switch (TouchVariant) {
    case 0: return TouchRead();
    case 1: return ReadTouchVariant1();
    case 2: return ReadTouchVariant2();
    default: return 0;
  }
}

int TouchRead() {
  bool down = false;
  for (;;) {
    uint8_t b[5];
    if (!hw::I2CRead(kTouchAddress0, 0x10, b, sizeof b)) return 0;
    if (b[0] == 0xFF) return 0;  // no data
    if (b[0] & 1) {
      const int x = (b[1] | (b[2] << 8)) * 1023 / TouchXRange;
      const int y = (b[3] | (b[4] << 8)) * 599 / TouchYRange;
      if (!down) {
        down = true;
        Post(plat::WM_LBUTTONDOWN, 0, x, y);
        LastTouchX = x;
        LastTouchY = y;
      } else if (std::abs(x - LastTouchX) >= kTouchMoveMinX || std::abs(y - LastTouchY) >= kTouchMoveMinY) {
        Post(plat::WM_MOUSEMOVE, plat::MK_LBUTTON, x, y);
        LastTouchX = x;
        LastTouchY = y;
      }
      plat::Sleep(5);
    }
    if (PenLifted()) {
      if (down) Post(plat::WM_LBUTTONUP, 0, LastTouchX, LastTouchY);
      return 1;
    }
  }
}

int ReadTouchVariant1() {
  return FollowReports([](Report* r, int* x, int* y) {
    uint8_t b[10];
    if (!hw::I2CRead(kTouchAddress1, 0, b, sizeof b)) return false;
    *x = (b[3] * 16 + (b[2] >> 4)) * 1023 / kVariant1Range;
    *y = (b[5] * 16 + (b[4] >> 4)) * 599 / kVariant1Range;
    *r = b[1] == 0x83 ? Report::Touched : b[1] == 0x82 ? Report::Lifted : Report::Other;
    return true;
  });
}

int ReadTouchVariant2() {
  return FollowReports([](Report* r, int* x, int* y) {
    uint8_t b[30];
    if (!hw::I2CRead(kTouchAddress2, 0, b, sizeof b)) return false;
    *r = Report::Other;
    if (b[0] != 0x42 || b[1] != 0x00 || b[2] != 0x18) return true;
    *x = (b[6] | (b[7] << 8)) * 1023 / TouchXRange;
    *y = (b[8] | (b[9] << 8)) * 599 / TouchYRange;
    if (b[4] == 0x01 && b[5] == 0x00) *r = Report::Touched;
    if (b[4] == 0x00 && b[5] == 0x00) *r = Report::Lifted;
    return true;
  });
}

int InitTouchPanel() {
  StopTouchPanel();
  // A bus that does not come up fails the probes of the detection: no panel.
  static_cast<void>(hw::I2CInit(hw::I2cSpeed::Standard, kBusWaitMs));
  static_cast<void>(hw::I2CSelectBus(hw::kI2cTouchBus));
  TouchVariant = -1;
  DetectTouchController();
  return InitTouchController() != 0 ? 1 : 0;
}

uint32_t TouchIrqThread() { return RunTouch(g_generation.load()); }

void StopTouchPanel() {
  if (!TouchIrqThreadHandle) return;
  g_generation++;
  PenEvent().Set();
  // A thread that has not ended by then ends at its next wake-up: its
  // generation has moved on.
  static_cast<void>(TouchIrqThreadHandle->Join(5000));
  TouchIrqThreadHandle.reset();
  PenEvent().Reset();
}
