// Reading and writing the module EEPROMs over the module bus.
#include "acquisition/module_eeprom.h"

#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "core/service_files.h"

uint16_t ModuleEepromAddress = 0;
uint8_t ModuleEepromWritePending = 0;
uint8_t ModuleEepromWriteError = 0;

namespace {

constexpr uint8_t kEepromWriteAddress = 0xA0;
constexpr uint8_t kEepromReadAddress = 0xA1;
constexpr int kWritePolls = 500;
constexpr int kWriteAttempts = 2;

// Module 3 gives 0x1004. Only the image changes; the FPGA receives it with the next line change.
void SelectModule(uint8_t module) { ModulePortWord = static_cast<uint16_t>((module + 1) | kModulePortBusEnable); }

// ModuleEepromWritePending is left as it is, so a second attempt first polls until the write cycle
// of the previous attempt's last word is over.
bool WriteAttempt(uint8_t module) {
  ModuleEepromAddress = 0;
  ModuleBusNoAck = 0;
  ModuleEepromWriteError = 0;
  uint16_t sum = 0;
  ModuleEepromWriteWord(0);
  for (int i = 0; i < 4; ++i) {
    const uint16_t w = ModuleEepromImage[module][i];
    // The sum wraps at 16 bits, as it does when reading: 0xFFFF + 2 gives 1.
    sum = static_cast<uint16_t>(sum + w);
    ModuleEepromWriteWord(w);
  }
  ModuleEepromWriteWord(sum);
  return ModuleEepromWriteError == 0;
}

}  // namespace

// The caller must have selected the module and cleared ModuleBusNoAck, since a leftover flag would
// read as no answer.
uint8_t ReadModuleEepromBlock(uint8_t module) {
  ModuleBusStart();
  ModuleBusRestart();
  ModuleBusWriteByte(kEepromWriteAddress);
  ModuleBusWriteByte(0x00);
  ModuleBusWriteByte(0x00);
  // Turns the transfer round to reading while the EEPROM keeps the byte address 0 just sent.
  ModuleBusRestart();
  ModuleBusWriteByte(kEepromReadAddress);
  if (ModuleBusNoAck) return kEepromNoAnswer;

  // Reads are sequential, so this word has to be clocked out to reach the data words.
  ModuleBusReadWord();  // the count word
  uint16_t sum = 0;
  for (int i = 0; i < 4; ++i) {
    const uint16_t w = ModuleBusReadWord();
    ModuleEepromImage[module][i] = w;
    sum = static_cast<uint16_t>(sum + w);
  }
  const uint16_t stored_sum = ModuleBusReadWord();
  ModuleBusStop();

  // Tested before the sum, because an all-zero block has a matching sum of 0 and would otherwise
  // pass as valid.
  if (ModuleEepromImage[module][2] == 0 && ModuleEepromImage[module][3] == 0) return kEepromBlank;
  if (sum == stored_sum) return kEepromValid;
  ModuleEepromImage[module][2] = 0;
  ModuleEepromImage[module][3] = 0;
  return kEepromSumError;
}

uint8_t ReadModuleEeprom(uint8_t module) {
  if (module >= kMaxModules) return kEepromNoAnswer;
  DeselectModuleBus();
  SelectModule(module);
  ModuleBusNoAck = 0;
  return ReadModuleEepromBlock(module);
}

void ModuleEepromWriteWord(uint16_t value) {
  int polls = 0;
  do {
    // Cleared on each poll, so only the latest control byte decides whether the EEPROM is ready.
    // If the polls run out, the flag stays set and ends up as a write error.
    ModuleBusNoAck = 0;
    if (ModuleEepromWritePending) DelayMicroseconds(15);
    ModuleBusRestart();
    ModuleBusWriteByte(kEepromWriteAddress);
  } while (ModuleEepromWritePending && ModuleBusNoAck && ++polls < kWritePolls);
  ModuleBusWriteByte(static_cast<uint8_t>(ModuleEepromAddress >> 8));
  ModuleBusWriteByte(static_cast<uint8_t>(ModuleEepromAddress));
  ModuleBusWriteByte(static_cast<uint8_t>(value >> 8));
  ModuleBusWriteByte(static_cast<uint8_t>(value));
  ModuleBusStop();
  if (ModuleBusNoAck) ModuleEepromWriteError = 1;
  ModuleEepromWritePending = 1;
  // Six calls from address 0 put the count word at 0, the data words at 2 to 8 and the sum at 10.
  ModuleEepromAddress = static_cast<uint16_t>(ModuleEepromAddress + 2);
}

uint8_t WriteModuleEeprom(uint8_t module) {
  if (module >= kMaxModules) return kEepromWriteFailed;
  DeselectModuleBus();  // also puts the bus mode on
  SelectModule(module);
  // The first word is sent without polling, as no earlier write is assumed to be running.
  ModuleEepromWritePending = 0;
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt)
    if (WriteAttempt(module)) return kEepromWritten;
  // Module 2 sets bit 6, 0x40; bits of other modules are kept.
  CalibrationStatus = static_cast<uint16_t>(CalibrationStatus | (1u << (4 + module)));
  return kEepromWriteFailed;
}
