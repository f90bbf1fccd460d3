// Register mapping (the FPGA window, the SPI controller, recorded processor
// memory), the SPI library and the clock library.
#include "platform/hw/registers.h"

#include "platform/hw/clocks.h"
#include "platform/hw/detail/model.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "platform/hw/spi.h"

namespace plat::hw {
namespace {

using detail::Lock;
using detail::M;
using detail::Mu;

// Sends each register access to one of two places by its physical address: the 4 KB FPGA window
// goes to the FPGA model, everything else to a map of recorded 32-bit words. A RegisterPage is
// just a base address and a flag; its accessors take the lock, and the memory helpers rely on
// that. SPI words reach the FPGA only after SPIInit and with both pins switched to the controller.
// The clock and temperature calls mostly keep settings in the same shared model and hand them
// back.
bool InFpga(uint32_t a) { return a >= kFpgaWindowPhysical && a < kFpgaWindowPhysical + 0x1000; }
bool IsSpiStatus(uint32_t a) { return (a & ~3u) == kSpiControllerPhysical + 8; }

// Looks the word up without creating an entry. The SPI ready bit is added to the result only, so
// RecordedWord still shows just what was stored.
uint32_t MemRead32(uint32_t a) {
  auto it = M().memory.find(a & ~3u);
  uint32_t v = it == M().memory.end() ? 0 : it->second.value;
  if (IsSpiStatus(a)) v |= kSpiStatusReady;
  return v;
}

// A 16-bit store replaces one half and keeps the other: 0xABCD stored at offset 2 of a word
// holding 0x11112222 leaves 0xABCD2222. Either width counts as one write.
void MemWrite(uint32_t a, uint32_t v, uint8_t width) {
  detail::Model::Word& w = M().memory[a & ~3u];
  if (width == 16) {
    const int shift = (a & 2) ? 16 : 0;
    w.value = (w.value & ~(0xFFFFu << shift)) | ((v & 0xFFFFu) << shift);
  } else {
    w.value = v;
  }
  w.writes++;
}

// Both pins must have left plain use for function 1. Otherwise WriteSPI still returns true, but
// the FPGA receives nothing.
bool SpiPinsConnected() {
  const detail::GpioState& c = M().gpio[kPinSpiClock];
  const detail::GpioState& d = M().gpio[kPinSpiData];
  return !c.plain && c.fn == 1 && !d.plain && d.fn == 1;
}

}  // namespace

// Any address maps, and nothing is reserved: two handles on one address reach the same registers.
RegisterPage MapRegisterPage(uint32_t physical) {
  RegisterPage p;
  p.physical_ = physical;
  p.mapped_ = true;
  return p;
}

// Resets this handle only; copies of it stay mapped.
void UnmapRegisterPage(RegisterPage* page) {
  if (page) *page = RegisterPage();
}

uint16_t RegisterPage::Read16(uint32_t offset) const {
  if (!mapped_) return 0;
  const uint32_t a = physical_ + offset;
  Lock lk(Mu());
  if (InFpga(a)) return detail::FpgaRead(a - kFpgaWindowPhysical);
  return static_cast<uint16_t>(MemRead32(a) >> ((a & 2) ? 16 : 0));
}

void RegisterPage::Write16(uint32_t offset, uint16_t value) const {
  if (!mapped_) return;
  const uint32_t a = physical_ + offset;
  Lock lk(Mu());
  if (InFpga(a)) return detail::FpgaWrite16(a - kFpgaWindowPhysical, value);
  MemWrite(a, value, 16);
}

uint32_t RegisterPage::Read32(uint32_t offset) const {
  if (!mapped_) return 0;
  const uint32_t a = physical_ + offset;
  Lock lk(Mu());
  if (InFpga(a)) {
    // FPGA registers are 16 bits wide, so a 32-bit read is two reads, low half first, under one
    // lock.
    const uint32_t lo = detail::FpgaRead(a - kFpgaWindowPhysical);
    return lo | (static_cast<uint32_t>(detail::FpgaRead(a + 2 - kFpgaWindowPhysical)) << 16);
  }
  return MemRead32(a);
}

void RegisterPage::Write32(uint32_t offset, uint32_t value) const {
  if (!mapped_) return;
  const uint32_t a = physical_ + offset;
  Lock lk(Mu());
  if (InFpga(a)) {
    // 0x12345678 goes out as 0x5678 at the address, then 0x1234 two bytes on.
    detail::FpgaWrite16(a - kFpgaWindowPhysical, static_cast<uint16_t>(value));
    detail::FpgaWrite16(a + 2 - kFpgaWindowPhysical, static_cast<uint16_t>(value >> 16));
    return;
  }
  MemWrite(a, value, 32);
}

uint32_t RecordedWord(uint32_t physical) {
  Lock lk(Mu());
  auto it = M().memory.find(physical & ~3u);
  return it == M().memory.end() ? 0 : it->second.value;
}

uint32_t RecordedWriteCount(uint32_t physical) {
  Lock lk(Mu());
  auto it = M().memory.find(physical & ~3u);
  return it == M().memory.end() ? 0 : it->second.writes;
}

// ---- SPI ----
bool SPIInit(int controller, int bits, uint32_t, int, int, int) {
  // The word size is checked but not kept; the parameters after it are ignored.
  if (controller < 0 || controller >= 8 || (bits != 8 && bits != 16 && bits != 32)) return false;
  Lock lk(Mu());
  M().spi_init[controller] = true;
  return true;
}

bool WriteSPI(int controller, const uint32_t* words, uint32_t count, int) {
  // A null pointer is accepted when the count is zero.
  if (controller < 0 || controller >= 8 || (!words && count)) return false;
  Lock lk(Mu());
  if (!M().spi_init[controller]) return false;
  if (controller == kSpiFpgaController && SpiPinsConnected())
    for (uint32_t i = 0; i < count; i++) detail::FpgaSpiWord(words[i], 32);
  return true;
}

uint32_t SPIStatus(int controller) {
  if (controller != kSpiFpgaController) return kSpiStatusReady;
  Lock lk(Mu());
  return MemRead32(kSpiControllerPhysical + 8);
}

// ---- clocks ----
bool SetPeripheralClock(int clock, uint32_t min_hz, uint32_t max_hz, int) {
  if (min_hz > max_hz || max_hz == 0) return false;
  Lock lk(Mu());
  // The top of the range becomes the clock: a request for 10 to 20 MHz reads back as 20 MHz. The
  // lower bound is only checked against it.
  M().periph_clock[clock] = max_hz;
  return true;
}

uint32_t PeripheralClockHz(int clock) {
  Lock lk(Mu());
  auto it = M().periph_clock.find(clock);
  return it == M().periph_clock.end() ? 0 : it->second;
}

bool OpenClockLibrary() { return true; }

bool DfsSetState(int state) {
  Lock lk(Mu());
  M().dfs_state = state;
  return true;
}

bool DfsSetTarget(int entry, double target) {
  if (entry < 0 || entry >= 4) return false;
  Lock lk(Mu());
  M().dfs_target[entry] = target;
  return true;
}

int DfsState() {
  Lock lk(Mu());
  return M().dfs_state;
}

double DfsTarget(int entry) {
  if (entry < 0 || entry >= 4) return 0;
  Lock lk(Mu());
  return M().dfs_target[entry];
}

// A constant reading, independent of the zone values set below.
bool ReadProcessorTemperature(int32_t* celsius) {
  if (!celsius) return false;
  *celsius = 41;
  return true;
}

bool ReadProcessorZoneTemperature(int zone, int32_t* celsius) {
  // Zone 1 is the sys value and zone 2 the cpu value of SetProcessorTemperatures. On failure
  // *celsius is left alone.
  if (!celsius || zone < 1 || zone > 2) return false;
  Lock lk(Mu());
  if (!M().processor_temperature_available) return false;
  *celsius = M().processor_temperature[zone];
  return true;
}

// Also makes the readings available, so a test that wants them to fail must switch them off after
// this call.
void SetProcessorTemperatures(int sys, int cpu) {
  Lock lk(Mu());
  M().processor_temperature[1] = sys;
  M().processor_temperature[2] = cpu;
  M().processor_temperature_available = true;
}

void SetProcessorTemperaturesAvailable(bool available) {
  Lock lk(Mu());
  M().processor_temperature_available = available;
}

}  // namespace plat::hw
