// The FPGA: bring-up outcome and the register window.
//
// The register window (`FpgaWindow`) is the FPGA's own 16-bit registers on
// the external bus; it is mapped by InitFpga. The acquisition register image
// and the sample-memory port that the engine keeps beside it are plain
// memory: acquisition/fpga_port.h.
#pragma once
#include <atomic>
#include <cstdint>

#include "acquisition/fpga_init.h"
#include "platform/hw/registers.h"

extern uint32_t FpgaVersion;          // design version read at bring-up
extern uint8_t FpgaMissingFlag;       // 1: no FPGA with an accepted version answered
extern uint8_t FpgaLoadErrorFlag;     // 1: bitstream missing or version still out of range
extern uint8_t FpgaStartupErrorFlag;  // 1: version out of range after the load (cover page report)
// 1: the 5 ms tick makes simulated frames (the calibration window switches it
// from the user-interface thread).
extern std::atomic<uint8_t> SimulationMode;

// Design versions this program works with.
constexpr uint32_t kFpgaVersionMin = 70;
constexpr uint32_t kFpgaVersionMax = 87;
inline bool IsAcceptedFpgaVersion(uint32_t v) { return v >= kFpgaVersionMin && v <= kFpgaVersionMax; }

// The whole bring-up (called once by the entry, before the splash window):
// the external bus, the window, the version check and, when no accepted
// design answers, the bitstream load. The flags above carry the outcome.
void InitFpga();

// The FPGA register window (unmapped before InitFpga: reads give 0, stores
// are dropped).
extern plat::hw::RegisterPage FpgaWindow;
constexpr uint32_t kFpgaWindowAddress = 0xd0000000u;

// Registers of the window (byte offsets of 16-bit registers).
constexpr uint16_t RegAlarmOutputs = 0x00;        // W active-alarm mask
constexpr uint16_t RegBuzzerDivider = 0x02;       // W 500000 / (2 x Hz); 32768 = silence
constexpr uint16_t RegBacklight = 0x04;           // W backlight level (never below 2)
constexpr uint16_t RegSpecialInputMode = 0x06;    // W [4]: +0x06, +0x08, +0x0a, +0x0c
constexpr uint16_t RegModuleReadStrobe = 0x0e;    // W 1 then 0: start a module reading
constexpr uint16_t RegBlinkOutput = 0x12;         // W heartbeat output 0/1
constexpr uint16_t RegModuleConfigB = 0x20;       // W configuration word B of the addressed slot
constexpr uint16_t RegModulePort = 0x22;          // W configuration word A, or the module bus port word
constexpr uint16_t RegSequenceSlot = 0x24;        // W scan slot the configuration words go to
constexpr uint16_t RegScanLength = 0x26;          // W slots of the scan minus 1
constexpr uint16_t RegFifoReset = 0x28;           // W pulse 1 then 0: empty the frame FIFO
constexpr uint16_t RegModuleBusEnable = 0x2a;     // W 1 while the module two-wire bus is in use
constexpr uint16_t RegModuleBusStrobe = 0x2c;     // W 1 for 20 us, then 0: one module-bus transfer
constexpr uint16_t RegSingleModule = 0x2e;        // W single-module option
constexpr uint16_t RegScanRestartA = 0x32;        // W 0 during the scan restart
constexpr uint16_t RegScanRestartB = 0x34;        // W 49152 then 0: scan restart pulse
constexpr uint16_t RegModuleConfigC = 0x36;       // W configuration word C of the addressed slot
constexpr uint16_t RegModuleConfigStrobe = 0x38;  // W 0, 1, 0: latch the configuration words
constexpr uint16_t RegVersion = 0x40;             // R design version
constexpr uint16_t RegModuleReadB = 0x42;         // R second word of a module reading
constexpr uint16_t RegModuleReadA = 0x44;         // R first word of a module reading; 0 = not ready
constexpr uint16_t RegFifoData = 0x48;            // R next word of the frame FIFO
constexpr uint16_t RegFifoStatus = 0x4a;          // R bit 0 empty; bit 1 or 2 overflow
constexpr uint16_t RegInputBits = 0x4c;           // R bit 0 module bus data; bit 1 clear = option present

// One 16-bit load or store of the window.
uint16_t ReadFpgaRegister(uint16_t reg);
void WriteFpgaRegister(uint16_t reg, uint16_t value);
