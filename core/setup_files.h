// The setup and preferences files: what the start-up and the shutdown call.
#pragma once
#include <cstdint>

// Start-up load of "qar810.cnf" (factory defaults when missing or unusable)
// and "qar810.bbb".
void LoadConfigFiles();
// The complete save: setup, preferences, usage counters (and "ConfApp.bin"
// when it changed); the result of the last write.
uint32_t SaveConfigFiles();
// The 34,008 bytes of SetupBlock to "\SD card\SETUP_ERROR.cnf".
void SaveSetupErrorFile();
