// The FPGA: bring-up outcome and the register window.
#pragma once
#include <cstdint>

extern uint32_t FpgaVersion;          // design version read at bring-up
extern uint8_t FpgaMissingFlag;       // 1: no FPGA with an accepted version answered
extern uint8_t FpgaLoadErrorFlag;     // 1: bitstream missing or version still out of range
extern uint8_t FpgaStartupErrorFlag;  // 1: version out of range after the load (cover page report)
extern uint8_t SimulationMode;        // 1: the 5 ms tick makes simulated frames

// The whole bring-up (called once by the entry, before the splash window).
void InitFpga();

// Registers of the FPGA window (byte offsets of 16-bit registers).
constexpr uint16_t RegAlarmOutputs = 0x00;
constexpr uint16_t RegBuzzerDivider = 0x02;
constexpr uint16_t RegBacklight = 0x04;
constexpr uint16_t RegVersion = 0x40;
constexpr uint16_t RegInputBits = 0x4c;

uint16_t ReadFpgaRegister(uint16_t reg);
void WriteFpgaRegister(uint16_t reg, uint16_t value);
