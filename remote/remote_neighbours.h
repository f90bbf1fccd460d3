// What the remote link and interpreter use of the neighbouring subsystems
// that have not landed yet, under their own names. Each line moves to its
// owner's header when that lands (the defaults in remote_neighbours_seam.cpp
// are weak, so the owner's definitions take over without a clash).
#pragma once
#include <cstdint>

#include "platform/os/window.h"

// Start-up (core/startup.h).
extern volatile uint8_t QuitFlag;       // 1 from the shutdown on: the service loops end
extern char ProductBannerText[32];      // "VELQOR QAR810 version:"
int FormatFirmwareVersion(char* dst);   // the firmware version text; characters written

// The host window of the user interface (ui/shell/app_shell.h).
extern plat::WindowHandle MainWindow;

// The factory setup image (core/setup_rules.h).
void InitSetupDefaults();

// "ConfApp.bin" (core service files): serial number and battery check.
uint16_t InstrumentSerialNumber();
uint8_t BatteryCheckSetting();

// Module scan (acquisition): analog inputs fitted.
extern uint8_t FittedInputCount;

// Adjustment values refresh asked for by the network threads (settings).
extern uint8_t AdjustRefreshPending;
void RefreshAdjustmentValues();
