// Transitional: the small kit interface core used before the simulated
// instrument landed, now carried by it. New code uses the instrument's own
// headers (gpio.h, adc.h, registers.h, instrument.h); this header goes once
// its last user has switched.
#pragma once
#include <cstdint>

#include "platform/hw/adc.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"

namespace plat::hw {

// The FPGA window by byte offset. Registers the FPGA only takes (below
// RegVersion) read back the value last written.
uint16_t FpgaWindowRead(uint32_t offset);
void FpgaWindowWrite(uint32_t offset, uint16_t value);

struct KitConfig {
  int model_strap = 0;             // pin 134: 1 = the 10-input model
  bool power_button_held = false;  // pin 30 reads 0 while held
  int battery_mv = 12600;
  bool adc_fails = false;
  uint16_t fpga_version = 80;      // 0 = no FPGA answers; 70..87 accepted
};
// Powers the instrument on afresh with this configuration (no hardware
// file). Releasing the power latch then only counts (PowerOffCount): the
// caller ends the process itself.
void ConfigureKit(const KitConfig& config);
KitConfig CurrentKitConfig();

}  // namespace plat::hw
