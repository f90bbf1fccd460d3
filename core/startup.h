// The program from power-on to power-off: the entry (WinMain's work), the
// application start-up (InitApplication), the configuration (InitSettings)
// and the shutdown on WM_CLOSE.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/window.h"

// ---- state set at start-up (static for the whole run) ----
extern std::atomic<uint8_t> PowerButtonFlag;  // 1: the power button was seen pressed
extern uint32_t ModelFlag;                    // 1: the 10-inputs-per-module model (strap pin 134 reads 1)
extern char BasePath[16];                     // "\FlashDisk\": every application file is BasePath + name
extern std::atomic<uint8_t> QuitFlag;         // 1 from ShutdownServices on: the service loops end
extern uint8_t FactoryResetDone;              // 1 after the start-up factory reset
extern uint8_t ProductionTestFlag;            // 1: "/usb hd/prodqar810" existed at start-up
extern char VersionSuffixText[32];            // appended to the firmware version ("_FTP_Flash")
extern char FirmwareVersionText[16];          // " 2.10(HW2.4)"
extern char MakerNameText[16];
extern char ModelNameText[10];
extern char ProductBannerText[32];
extern uint8_t HardwareEdition;            // 4 from InitSettings on
extern uint16_t BoardRevision;             // 1 when bit 1 of RegInputBits read 0
extern uint8_t PrinterFontError;           // result of LoadPrinterFont
extern const uint16_t* LogicInputWordPtr;  // the frame input's logic-input word
extern uint16_t TraceColumnCount;          // 1000
extern double RecordLength;                // 1.0e9 at start-up
struct GridLayout;
extern GridLayout* CurrentGridLayout;  // the setup's GridLayout

// ---- the phases ----
// The entry: pins, FPGA, splash, locks, USB drivers, InitApplication, then
// the user interface until the process ends. Always 0.
int WinMain(void* instance, void* previous_instance, const char16_t* command_line, int show_command);
void InitApplication();
void InitSettings();

// The entry's steps up to and including InitApplication, without the user
// interface (the engine harness of the tests runs this).
void RunEngineStartup(void* instance, int show_command);

// ---- operations of the start-up ----
plat::WindowHandle ShowSplashWindow(void* instance, int show_command);
void StartWatchdog();
uint32_t StartModbusServer();
int StopModbusServer();
int SetupHttpdVroots();
int SetupTaskbar();
void LoadProductName();
// The firmware version text with its suffixes; the characters written.
// dst holds at least 50 bytes plus the suffixes (80 is enough).
int FormatFirmwareVersion(char* dst);
uint32_t GetOwnThreadId();
// The start-up's flags and the product texts back to their start values
// (tests).
void ResetStartupState();

// ---- shutdown ----
// QuitFlag, the buzzer, the configuration files, the network hook and the
// 1,000 ms hand-over to the service loops.
void ShutdownServices();
uint32_t SaveSettingsOnExit();
// Pulses the power latch (1 then 0) unless "/usb hd/autorun/win.lnk" exists
// or the FPGA did not come up; true when it did.
bool ReleasePowerLatch();
// The whole WM_CLOSE handling: ShutdownServices, ReleasePowerLatch, exit 0.
[[noreturn]] void ShutdownAndExit();
