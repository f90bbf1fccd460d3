// The serial EEPROM of each acquisition module (two-wire address 0xA0 on the
// module's segment of the module bus). Its content, 16-bit words stored high
// byte first from byte address 0:
//   0x00 count word (written 0, not tested when read)
//   0x02 data word 0: cold-junction correction, signed, hundredths of degC
//   0x04 data word 1: module 0: the instrument's weld number (low 16 bits)
//   0x06 data word 2: date of the last adjustment, low half (the date is the
//        upper 32 bits of a 64-bit file time)
//   0x08 data word 3: the date's high half
//   0x0A sum word: 16-bit sum of data words 0..3
// Data words 0..3 live in ModuleEepromImage (module_bus.h).
#pragma once
#include <cstdint>

// ReadModuleEeprom results.
constexpr uint8_t kEepromNoAnswer = 0;
constexpr uint8_t kEepromValid = 1;
constexpr uint8_t kEepromBlank = 2;     // date words both 0
constexpr uint8_t kEepromSumError = 3;  // the date words of the image are cleared
// WriteModuleEeprom results.
constexpr uint8_t kEepromWritten = 0;
constexpr uint8_t kEepromWriteFailed = 1;

extern uint16_t ModuleEepromAddress;      // running byte address of a write
extern uint8_t ModuleEepromWritePending;  // 1 once a word was sent: later words poll for the acknowledge
extern uint8_t ModuleEepromWriteError;

// Reads the module's block into ModuleEepromImage.
uint8_t ReadModuleEeprom(uint8_t module);
// Addressing and the six words of a selected module (after the deselect steps).
uint8_t ReadModuleEepromBlock(uint8_t module);
// Writes the count word, the image's four data words and their sum; a second
// failed attempt marks the module in CalibrationStatus (bit 4 + module).
uint8_t WriteModuleEeprom(uint8_t module);
// One word at ModuleEepromAddress (then + 2), polling the acknowledge of a
// write cycle still running (at most 500 control bytes).
void ModuleEepromWriteWord(uint16_t value);
