// The application and service files in BasePath: "ConfApp.bin" (the service
// adjustments), "Sniffeur.bin" (usage counters), "NumSoudure.bin" (the weld
// number) and the calibration files "Etal%05d.bin" / "Etal%05d_Fac.bin". They are
// raw little-endian images without header or checksum. No file error is reported:
// a file that cannot be read leaves its image cleared (SerialNumber 65535).
#pragma once
#include <cstdint>

#include "core/setup_records.h"
#include "platform/os/clock.h"

#pragma pack(push, 1)

// "ConfApp.bin": the service adjustments of the unit (6 bytes).
struct AppConfigBlock {
  uint16_t SerialNumber;     // +0 65535 when the file is missing or empty
  uint8_t MinimumBacklight;  // +2 lowest backlight level 0..62
  int8_t BatteryOffset;      // +3 battery correction in thousandths, -100..100
  uint8_t BatteryCheckOn;    // +4 0 = the battery is not measured
  uint8_t ForceSimulation;   // +5 1 = simulated signals even with a working FPGA
};
static_assert(sizeof(AppConfigBlock) == 6);
QAR_FIELD_AT(AppConfigBlock, SerialNumber, 0);
QAR_FIELD_AT(AppConfigBlock, MinimumBacklight, 2);
QAR_FIELD_AT(AppConfigBlock, BatteryOffset, 3);
QAR_FIELD_AT(AppConfigBlock, BatteryCheckOn, 4);
QAR_FIELD_AT(AppConfigBlock, ForceSimulation, 5);

// The input calibration (92 bytes): per hardware range 1..19 a gain word (the
// count span of the range) and an offset word (the count of 0 V around 32768),
// and eight reference words.
struct alignas(4) CalibrationData {
  uint16_t Gain[19];      // +0: words 0..16 checked against 44563..57670
  int16_t Offset[19];     // +38: words 0..16 checked against -6600..6600
  uint16_t Reference[8];  // +76: each accepted above 45000 and below 55000
};
static_assert(sizeof(CalibrationData) == 92);
QAR_FIELD_AT(CalibrationData, Gain, 0);
QAR_FIELD_AT(CalibrationData, Offset, 38);
QAR_FIELD_AT(CalibrationData, Reference, 76);

#pragma pack(pop)

constexpr int kCheckedCalibrationWords = 17;
constexpr uint16_t kGainMin = 44563, kGainMax = 57670, kGainReplacement = 57671;
constexpr int16_t kOffsetMin = -6600, kOffsetMax = 6600, kOffsetReplacement = 6601;

// The live images.
extern AppConfigBlock AppConfig;
extern uint32_t UsageCounters[6];  // seconds: powered, battery > 13 V, printing, runs, file runs, analysis
extern uint32_t WeldNumber;
extern CalibrationData CalibrationBlock;

// Bits 0 gain, 1 offset, 2 reference word out of its window; bit 4 + m module m.
// The checks only set bits.
extern uint16_t CalibrationStatus;
// 1 when the factory calibration file was missing or failed to open, or a check
// left a status bit set.
extern uint8_t CalibrationError;
// Set by the validation of an adjustment: the next calibration save also writes
// the factory copy.
extern uint8_t AdjustmentValidated;
// Set by whoever changes the service adjustments: the configuration save then
// writes "ConfApp.bin" too.
extern uint8_t AppConfigChanged;
// The creation time of the calibration file last loaded: as a directory search
// found it, and as read from the open file.
extern plat::SystemTime CalibrationFileTime;
extern plat::SystemTime CalibrationCreationTime;

// "NumSoudure.bin", then "ConfApp.bin" and "Sniffeur.bin".
void LoadAppConfigFiles();
void SaveConfApp();
void SaveSnifferFile();
void LoadNumSoudureFile();
void SaveNumSoudureFile();
// Counts one second (the 5 ms chain calls it every 200 ticks).
void UpdateUsageCounters();

// kind 0 the user calibration, 1 the factory copy.
void CalibrationFileName(char* dst, uint8_t kind);  // BasePath + "Etal%05d[_Fac].bin"
void LoadCalibrationFile(uint8_t kind);
void SaveCalibrationFile(uint8_t kind);
void SaveConfAppAndApply();
// Checks CalibrationBlock and ModuleEepromImage; replaces the words outside their
// windows only with allow_replace 1.
void CheckCalibrationData(uint8_t allow_replace);
// The configuration as before "ConfApp.bin" is read, no calibration (tests).
void ResetServiceFilesState();
