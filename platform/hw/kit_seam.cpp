#include "platform/hw/kit_seam.h"

#include <cmath>
#include <map>
#include <mutex>

namespace plat::hw {

namespace {
constexpr double kAdcMicrovoltsPerCount = 100.0;

struct KitState {
  std::mutex mu;
  KitConfig config;
  std::map<int, int> levels;
  std::map<int, int> directions;
  std::vector<PinEvent> log;
  uint16_t regs[0x80] = {};
};

KitState& K() {
  static auto* k = new KitState;
  return *k;
}

int InputLevelLocked(KitState& k, int pin) {
  if (pin == 30) return k.config.power_button_held ? 0 : 1;
  if (pin == 134) return k.config.model_strap ? 1 : 0;
  auto it = k.levels.find(pin);
  return it == k.levels.end() ? 0 : it->second;
}
}  // namespace

bool InitGpioLib() { return true; }

void SetPinAltFn(int pin, int fn, int direction) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.directions[pin] = direction;
  k.log.push_back(PinEvent{pin, direction ? "output" : "input", fn});
}

void SetPinLevel(int pin, int level) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.levels[pin] = level ? 1 : 0;
  k.log.push_back(PinEvent{pin, "level", level ? 1 : 0});
}

int GetPinLevel(int pin) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  auto d = k.directions.find(pin);
  if (d != k.directions.end() && d->second == 1) {
    auto it = k.levels.find(pin);
    return it == k.levels.end() ? 0 : it->second;
  }
  return InputLevelLocked(k, pin);
}

void SetGpioAltFn(int gpio, int fn, int enable) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.log.push_back(PinEvent{gpio, enable ? "altfn" : "altfn-off", fn});
}

void SetPadConfig(int pin, int field_value) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.log.push_back(PinEvent{pin, "pad", field_value});
}

bool InitAdcLib() { return true; }

int ReadAuxAdc(int channel) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  if (channel != 2 || k.config.adc_fails) return -1;
  // The ADC sees a tenth of the battery voltage.
  const double input_uv = k.config.battery_mv / 10.0 * 1000.0;
  return static_cast<int>(std::lround(input_uv / kAdcMicrovoltsPerCount));
}

double AuxAdcMicrovoltsPerCount(int) { return kAdcMicrovoltsPerCount; }

uint16_t FpgaWindowRead(uint32_t offset) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  if (offset == 0x40) return k.config.fpga_version;
  if (offset / 2 >= sizeof k.regs / sizeof k.regs[0]) return 0;
  return k.regs[offset / 2];
}

void FpgaWindowWrite(uint32_t offset, uint16_t value) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  if (offset / 2 < sizeof k.regs / sizeof k.regs[0]) k.regs[offset / 2] = value;
}

void ConfigureKit(const KitConfig& config) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.config = config;
  k.levels.clear();
  k.directions.clear();
  k.log.clear();
  for (auto& r : k.regs) r = 0;
}

KitConfig CurrentKitConfig() {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  return k.config;
}

void SetBatteryMillivolts(int mv) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.config.battery_mv = mv;
}

void SetPowerButtonHeld(bool held) {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.config.power_button_held = held;
}

std::vector<PinEvent> PinLog() {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  return k.log;
}

void ClearPinLog() {
  KitState& k = K();
  std::lock_guard<std::mutex> lk(k.mu);
  k.log.clear();
}

}  // namespace plat::hw
