// The simulated instrument as a whole: its configuration (host options over
// the data root's hardware file, see README.md) and what tests and the host
// use to act on it and to watch it: the power button, the power latch, the
// battery, the FPGA's outputs, its FIFO, the module EEPROMs and the signals.
//
// Until Configure is called the instrument runs on the defaults (QAR810,
// three modules, FPGA present, 12,600 mV, touch controller variant 0).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::hw {

constexpr const char* kHardwareFileName = "hardware.ini";
// The printer font the program is installed with in the flash disk; every
// configuration copies it there from the resources when it is missing.
constexpr const char* kPrinterFontFile = "police.bin";

struct InstrumentOptions {
  std::optional<int> model;         // 810 or 710
  std::optional<int> modules;       // 0..10
  std::optional<std::string> fpga;  // present | blank | bad | absent
  std::optional<int> battery_mv;
};

// Powers the instrument on afresh: every device back to its power-on state
// (the power button released, the pointer lifted),
// the hardware file of the data root (defaults when there is none), then the
// given options over it; a new unit gets its factory files (below). On a bad
// file or option: false, a message naming the file and line in *error, and
// the instrument runs on the defaults and the options that were good (no
// file is written).
[[nodiscard]] bool Configure(const InstrumentOptions& options, std::string* error = nullptr);
// Same, with the hardware file's text given directly (tests).
[[nodiscard]] bool ConfigureFromText(std::string_view hardware_text, const InstrumentOptions& options,
                                     std::string* error = nullptr);

int Model();            // 810 or 710
int ModuleCount();      // modules fitted
int InputsPerModule();  // 20, or 10 on the QAR710

// ---- power ----
void PressPowerButton();
void ReleasePowerButton();
inline void SetPowerButtonHeld(bool held) { held ? PressPowerButton() : ReleasePowerButton(); }
// Called when the power latch is released (pin 32 falls from 1 to 0 as an
// output). The default says so on the debug console and ends the host
// process with code 0; nullptr restores it.
void SetPowerOffHandler(std::function<void()> handler);
uint32_t PowerOffCount();

// ---- battery ----
// Replaces the configured voltage or profile.
void SetBatteryMillivolts(int mv);
int BatteryMillivolts();  // now, on the program clock
void SetAdcFailure(bool fail);

// ---- processor ----
// The diagnostic temperatures of zone 1 (system) and zone 2 (CPU), degC;
// available again after it.
void SetProcessorTemperatures(int sys, int cpu);
// Without it the diagnostic call is missing (ReadProcessorZoneTemperature fails).
void SetProcessorTemperaturesAvailable(bool available);

// ---- FPGA outputs and registers ----
struct InstrumentOutputs {
  uint16_t alarm_outputs = 0;
  uint16_t buzzer_divider = 32768;
  double buzzer_hz = 0;  // 0 = silent
  uint16_t backlight = 0;
  uint16_t blink = 0;
  uint16_t special_input_mode[4] = {};
};
InstrumentOutputs Outputs();
// The value last written to a window register.
uint16_t FpgaRegisterWritten(uint32_t offset);
struct FpgaWrite {
  uint64_t tick;
  uint16_t offset;
  uint16_t value;
};
// The last 8192 stores to the window, and a filter for one register.
std::vector<FpgaWrite> FpgaWriteLog();
std::vector<FpgaWrite> FpgaWriteLog(uint32_t offset);
void ClearFpgaWriteLog();

bool FpgaConfigured();
uint16_t FpgaVersion();  // what RegVersion reads now
// Fault for tests of the loader: INIT_B stays low after PROG_B.
void SetFpgaInitStuck(bool stuck);

struct ScanSlotWords {
  uint16_t a = 0, b = 0, c = 0;
};
ScanSlotWords ScanSlot(int slot);
int ScanSlotCount();  // RegScanLength + 1
struct FifoStats {
  uint64_t frames_made = 0;  // frames the FPGA produced since power-on
  uint64_t frames_lost = 0;  // frames dropped on a full FIFO
  uint32_t words_waiting = 0;
};
FifoStats GetFifoStats();

// ---- signals (same syntax as the hardware file, see README.md) ----
// channel 0..199; special input 0..3; module 0..9.
[[nodiscard]] bool SetInputSignal(int channel, std::string_view spec, std::string* error = nullptr);
[[nodiscard]] bool SetSpecialInput(int input, std::string_view spec, std::string* error = nullptr);
[[nodiscard]] bool SetLogicInputs(std::string_view spec, std::string* error = nullptr);
void SetModuleTemperature(int module, double celsius);
// The voltage an analog input presents now (thermocouples: their EMF against
// the module's terminals; probes and resistances: 0).
double InputVoltage(int channel);

// ---- the factory's service files ----
// A unit leaves the factory with its service adjustments in its flash disk
// ("ConfApp.bin": the serial number, the battery check on) and, unless the
// hardware file says `calibration = missing`, its input calibration, the
// factory copy "Etal%05d_Fac.bin" and the user copy "Etal%05d.bin". Configure
// writes them when the data root's flash disk has no "ConfApp.bin" yet (a
// new unit), each file only when it does not exist; an existing unit's files
// are never touched.
constexpr uint16_t kDefaultSerialNumber = 1234;
constexpr uint32_t kAppConfigBytes = 6;
constexpr uint32_t kCalibrationBytes = 92;
// The factory's calibration of the nominal front end: each range's gain word
// its count span, each offset word 0, each reference word the resistance
// point as measured, stored with the file's offset of that point.
std::vector<uint8_t> FactoryCalibrationImage();
std::vector<uint8_t> FactoryAppConfigImage(uint16_t serial);

// ---- module EEPROMs (persisted in the data root as eeprom-module-A.bin ..) ----
constexpr int kEepromBytes = 4096;
std::vector<uint8_t> ModuleEeprom(int module);
void SetModuleEeprom(int module, const std::vector<uint8_t>& bytes);

}  // namespace plat::hw
