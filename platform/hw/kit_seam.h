// Stand-in for the module kit's GPIO and ADC libraries and the FPGA register
// window, until the simulated instrument (platform/hw) provides them. Pins
// keep their levels, outputs are logged, inputs read what a test or the host
// set; the auxiliary ADC channel 2 reads the battery voltage through the
// instrument's 1:10 divider; the FPGA window is a plain register file with a
// version register.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat::hw {

// ---- GPIO library ----
bool InitGpioLib();
// fn: the pin's alternate function, -1 = plain GPIO; direction 0 input, 1 output.
void SetPinAltFn(int pin, int fn, int direction);
void SetPinLevel(int pin, int level);
int GetPinLevel(int pin);
// By GPIO number: alternate function with its enable, and a pad field.
void SetGpioAltFn(int gpio, int fn, int enable);
void SetPadConfig(int pin, int field_value);

// ---- the audio codec's auxiliary ADC ----
bool InitAdcLib();
// One sample of the channel; negative on failure.
int ReadAuxAdc(int channel);
// The channel's scale factor in microvolts per count.
double AuxAdcMicrovoltsPerCount(int channel);

// ---- the FPGA register window (16-bit registers by byte offset) ----
uint16_t FpgaWindowRead(uint32_t offset);
void FpgaWindowWrite(uint32_t offset, uint16_t value);

// ---- configuration (host options, tests) ----
struct KitConfig {
  int model_strap = 0;          // pin 134: 1 = the 10-input model
  bool power_button_held = false;  // pin 30 reads 0 while held
  int battery_mv = 12600;
  bool adc_fails = false;
  uint16_t fpga_version = 80;   // 0 = no FPGA answers
};
void ConfigureKit(const KitConfig& config);
KitConfig CurrentKitConfig();
void SetBatteryMillivolts(int mv);
void SetPowerButtonHeld(bool held);

struct PinEvent {
  int pin;
  std::string what;  // "level", "mode"
  int value;
};
std::vector<PinEvent> PinLog();
void ClearPinLog();

}  // namespace plat::hw
