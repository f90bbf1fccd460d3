// The module kit's GPIO library. Connector pins 1..200 map onto the GPIOs
// of the same number (GPIOs 201..255 have no connector pin). Every GPIO is a
// plain GPIO or carries an alternate (bus) function; a plain GPIO is an input
// or an output with an output latch that keeps its level across direction
// changes. An input reads what the board puts on the line (the simulated
// devices, a pull, or the board's own default).
//
// Calls return false (GetPinLevel / GetGpioLevel: -1) for a pin or GPIO
// outside the ranges; nothing throws.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat::hw {

constexpr int kPinCount = 200;
constexpr int kGpioCount = 256;

// The instrument's pins.
constexpr int kPinFpgaDone = 23;     // in:  FPGA DONE
constexpr int kPinFpgaProgB = 25;    // out: FPGA PROG_B (low clears the FPGA)
constexpr int kPinPowerButton = 30;  // in:  0 while the power button is pressed
constexpr int kPinRtcScl = 31;       // clock chip two-wire clock line
constexpr int kPinPowerLatch = 32;   // out: 1 keeps the instrument powered; falling to 0 powers it off
constexpr int kPinRtcSda = 33;       // clock chip two-wire data line
constexpr int kPinPenIrq = 36;       // in:  touch controller pen line, 0 while touched
constexpr int kPinFpgaInitB = 85;    // in:  FPGA INIT_B
constexpr int kPinSpiClock = 88;     // alternate function 1: SPI to the FPGA configuration port
constexpr int kPinSpiData = 92;
constexpr int kPinModelStrap = 134;  // in:  1 = QAR710

constexpr int kDirInput = 0;
constexpr int kDirOutput = 1;
constexpr int kPlainGpio = -1;  // SetPinAltFn: no alternate function

[[nodiscard]] bool InitGpioLib();
// The GPIO number of a connector pin (reserved: 0).
[[nodiscard]] bool GetGPIOFromPin(int pin, int reserved, int* gpio);

// ---- by connector pin ----
// fn: the alternate function, or kPlainGpio; direction kDirInput / kDirOutput.
[[nodiscard]] bool SetPinAltFn(int pin, int fn, int direction);
[[nodiscard]] bool SetPinLevel(int pin, int level);
int GetPinLevel(int pin);
// Pad configuration field of a pin (recorded).
[[nodiscard]] bool SetPadConfig(int pin, int field_value);

// ---- by GPIO number ----
[[nodiscard]] bool SetGpioAltFn(int gpio, int fn, int enable);
// pull: 0 none, 1 up, 2 down.
[[nodiscard]] bool SetGpioPull(int gpio, int pull);
// mode: 0 the alternate (bus) function drives the pin, 1 plain GPIO.
[[nodiscard]] bool SetGpioMode(int gpio, int mode);
[[nodiscard]] bool SetGpioDirection(int gpio, int direction);
[[nodiscard]] bool SetGpioLevel(int gpio, int level);
int GetGpioLevel(int gpio);

// ---- edge interrupts ----
enum : int { kEdgeNone = 0, kEdgeRising = 1, kEdgeFalling = 2, kEdgeBoth = 3 };
// The interrupt line of a GPIO (for RequestSysIntr, interrupts.h).
[[nodiscard]] bool GetGpioIrq(int gpio, uint32_t* irq);
[[nodiscard]] bool SetGpioIrqEdge(int gpio, int edge_mode);

// ---- what a test sees ----
struct PinState {
  int fn = kPlainGpio;     // alternate function number last set
  bool plain_gpio = true;  // false: the alternate function drives the pin
  int direction = kDirInput;
  int latch = 0;  // output latch
  int level = 1;  // line level as read now
  int pull = 0;
  int pad_field = -1;   // last SetPadConfig value (-1 never set)
  uint32_t writes = 0;  // level writes
};
PinState GetPinState(int gpio);
struct PinEvent {
  int pin;           // the GPIO (= connector pin) number
  std::string what;  // "level" (value: 0/1), "output" / "input" (value: the function
                     // set with the direction), "altfn", "mode", "pad", "pull"
  int value;
  uint64_t tick;
};
// The last 4096 changes made through the library (the bit-banged clock chip
// lines are left out: they are seen through the chip).
std::vector<PinEvent> PinLog();
void ClearPinLog();

}  // namespace plat::hw
