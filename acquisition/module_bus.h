// The acquisition modules: scan, EEPROMs and temperature readings.
#pragma once
#include <cstdint>

extern uint8_t ModuleCount;  // modules found by the scan (0..10)

void ScanAcquisitionModules();
void InitModuleReadings();
// One step of the module temperature cycle (background services).
void CycleModuleReadings();
