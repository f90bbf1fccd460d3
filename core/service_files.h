// The application and service files: "ConfApp.bin", "Sniffeur.bin",
// "NumSoudure.bin" and the calibration files.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
// "ConfApp.bin": the service adjustments of the unit (6 bytes).
struct AppConfigBlock {
  uint16_t SerialNumber;     // +0 65535 when the file is missing or empty
  uint8_t MinimumBacklight;  // +2 lowest backlight level 0..62
  int8_t BatteryOffset;      // +3 battery correction in thousandths, -100..100
  uint8_t BatteryCheckOn;    // +4 0 = the battery is not measured
  uint8_t ForceSimulation;   // +5 1 = simulated signals even with a working FPGA
};
// The input calibration (92 bytes): per hardware range 1..19 a gain word (the
// count span of the range) and an offset word (the count of 0 V around 32768),
// and eight reference words.
struct CalibrationData {
  uint16_t Gain[19];
  int16_t Offset[19];
  uint16_t Reference[8];
};
#pragma pack(pop)
static_assert(sizeof(AppConfigBlock) == 6);
static_assert(sizeof(CalibrationData) == 92);

// The live "ConfApp.bin" image.
extern AppConfigBlock AppConfig;
extern CalibrationData CalibrationBlock;

// "NumSoudure.bin", then "ConfApp.bin" and "Sniffeur.bin".
void LoadAppConfigFiles();
// kind 0 the user calibration, 1 the factory copy.
void LoadCalibrationFile(uint8_t kind);
void CheckCalibrationData(uint8_t allow_replace);
