// The acquisition modules: scan, EEPROMs and temperature readings.
#pragma once
#include <cstdint>

constexpr uint8_t kMaxModules = 10;

extern uint8_t ModuleCount;  // modules found by the scan (0..10)
// Analog channel count of the channel numbering: 204 once the module scan has run.
extern uint8_t AnalogChannelCount;
// Data words 0..3 of each module's EEPROM: word 0 the cold-junction correction
// (signed), words 2 and 3 the 32-bit adjustment date (word 2 the low half).
extern uint16_t ModuleEepromImage[kMaxModules][4];

void ScanAcquisitionModules();
void InitModuleReadings();
// One step of the module temperature cycle (background services).
void CycleModuleReadings();
