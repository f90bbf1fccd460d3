/*
 * Turns a small kit configuration into a two-line hardware text plus options for the instrument,
 * and gives access to its FPGA window.
 */
#include "platform/hw/kit_seam.h"

#include <mutex>
#include <string>

#include "platform/hw/fpga_window.h"
#include "platform/hw/registers.h"

namespace plat::hw {
namespace {
std::mutex g_mu;
KitConfig g_config;
}  // namespace

uint16_t FpgaWindowRead(uint32_t offset) {
  // Below RegVersion a read returns the word last stored; from there on it goes through the mapped
  // page.
  if (offset < RegVersion) return FpgaRegisterWritten(offset);
  return MapRegisterPage(kFpgaWindowPhysical).Read16(offset);
}

void FpgaWindowWrite(uint32_t offset, uint16_t value) { MapRegisterPage(kFpgaWindowPhysical).Write16(offset, value); }

void ConfigureKit(const KitConfig& config) {
  {
    std::lock_guard<std::mutex> lk(g_mu);
    g_config = config;
  }
  const uint16_t v = config.fpga_version;
  // Version 0 means no FPGA; one outside the accepted limits makes it bad.
  const char* kind = v == 0 ? "absent" : (v >= kAcceptedVersionMin && v <= kAcceptedVersionMax) ? "present" : "bad";
  InstrumentOptions o;
  o.model = config.model_strap ? 710 : 810;
  o.battery_mv = config.battery_mv;
  ConfigureFromText(std::string("fpga = ") + kind + "\nfpga_version = " + std::to_string(v) + "\n", o);
  // Must follow ConfigureFromText, whose fresh model would drop these settings.
  SetPowerButtonHeld(config.power_button_held);
  SetAdcFailure(config.adc_fails);
  SetPowerOffHandler([] {});
}

KitConfig CurrentKitConfig() {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_config;
}

}  // namespace plat::hw
