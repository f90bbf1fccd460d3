// The module two-wire bus through the FPGA port word, and the module scan.
#include "acquisition/module_bus.h"

#include "acquisition/fpga.h"
#include "acquisition/module_eeprom.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "platform/hw/fpga_window.h"

namespace hw = plat::hw;

uint8_t ModuleCount = 0;
uint8_t FittedChannelCount = 0;
uint8_t ShownChannelCount = 0;
uint8_t AnalogChannelCount = 204;
uint16_t ModuleEepromImage[kMaxModules][4] = {};

uint16_t ModulePortWord = 0;
uint8_t ModuleBusNoAck = 0;
uint8_t ModuleBusAfterWrite = 0;

namespace {

constexpr int kScanTries = 10;

// Bits changed in the port word, strobed into the bus, then the line settles.
void ChangePort(uint16_t set, uint16_t clear) {
  // Only the named bits change, so the module selection and its enable bit survive every line
  // change. Clearing comes first: a bit named in both masks ends up set.
  ModulePortWord = static_cast<uint16_t>((ModulePortWord & ~clear) | set);
  PulseModuleBusStrobe();
  DelayMicroseconds(10);
}

}  // namespace

void ResetModuleBusState() {
  ModuleCount = 0;
  FittedChannelCount = 0;
  ShownChannelCount = 0;
  AnalogChannelCount = 204;
  for (auto& module : ModuleEepromImage)
    for (uint16_t& word : module) word = 0;
  ModulePortWord = 0;
  ModuleBusNoAck = 0;
  ModuleBusAfterWrite = 0;
}

// ---- bit level ----

void PulseModuleBusStrobe() {
  // The port word is written first and given time to settle, since the strobe pulse is what passes
  // it on to the bus.
  WriteFpgaRegister(hw::RegModulePort, ModulePortWord);
  DelayMicroseconds(1);
  WriteFpgaRegister(hw::RegModuleBusStrobe, 1);
  DelayMicroseconds(20);
  WriteFpgaRegister(hw::RegModuleBusStrobe, 0);
}

void ModuleBusClockHigh() { ChangePort(kModulePortClockHigh, 0); }
void ModuleBusClockLow() { ChangePort(0, kModulePortClockHigh); }
void ModuleBusDataHigh() { ChangePort(kModulePortDataRelease, kModulePortDataLow); }
void ModuleBusDataLow() { ChangePort(kModulePortDataLow, kModulePortDataRelease); }
void ModuleBusSetBothDataBits() { ChangePort(kModulePortDataLow | kModulePortDataRelease, 0); }

uint8_t ModuleBusReadBit() { return ReadFpgaRegister(hw::RegInputBits) & 1; }

// Unlike a restart, this begins with both data bits set; ModuleBusDataLow then clears the release
// bit again.
void ModuleBusStart() {
  ModuleBusSetBothDataBits();
  ModuleBusClockLow();
  ModuleBusClockHigh();
  ModuleBusDataLow();
  ModuleBusClockHigh();
  ModuleBusClockLow();
}

void ModuleBusRestart() {
  ModuleBusDataHigh();
  ModuleBusClockLow();
  ModuleBusClockHigh();
  // Data falling while the clock is high is the two-wire start condition, so the clock must
  // already be up here.
  ModuleBusDataLow();
  ModuleBusClockHigh();
  ModuleBusClockLow();
}

void ModuleBusStop() {
  ModuleBusDataLow();
  ModuleBusClockHigh();
  // Data rising while the clock is high is the stop condition. The lines are then left low for the
  // next transfer.
  ModuleBusDataHigh();
  ModuleBusClockHigh();
  ModuleBusClockLow();
  ModuleBusDataLow();
}

void ModuleBusWriteByte(uint8_t value) {
  // The highest bit goes first, and data changes only while the clock is low: 0xA0 is sent as 1,
  // 0, 1, 0, 0, 0, 0, 0.
  for (int bit = 7; bit >= 0; --bit) {
    if ((value >> bit) & 1) {
      ModuleBusDataHigh();
    } else {
      ModuleBusDataLow();
    }
    ModuleBusClockHigh();
    ModuleBusClockLow();
  }
  ModuleBusDataHigh();  // released for the slave's acknowledge
  ModuleBusClockHigh();
  // The flag is only ever set here, so one test after several bytes covers them all. Callers must
  // clear it before a transfer.
  if (ModuleBusReadBit()) ModuleBusNoAck = 1;
  ModuleBusClockLow();
  ModuleBusDataLow();
  ModuleBusAfterWrite = 1;
}

uint8_t ModuleBusReadByte() {
  // The acknowledge is sent at the start of the following read, not after the byte itself. The
  // last byte of a transfer therefore stays unacknowledged, which tells the slave to stop sending.
  if (!ModuleBusAfterWrite) {  // acknowledge the byte before
    ModuleBusDataLow();
    ModuleBusClockHigh();
    ModuleBusClockLow();
  }
  ModuleBusAfterWrite = 0;
  // The data line is released so that the slave can drive it.
  ModuleBusDataHigh();
  uint8_t value = 0;
  for (int i = 0; i < 8; ++i) {
    ModuleBusClockHigh();
    value = static_cast<uint8_t>((value << 1) | ModuleBusReadBit());
    ModuleBusClockLow();
  }
  DelayMicroseconds(100);
  return value;
}

uint16_t ModuleBusReadWord() {
  // Two separate statements fix the order of the reads; inside one expression the compiler could
  // swap them.
  const uint8_t high = ModuleBusReadByte();
  const uint8_t low = ModuleBusReadByte();
  return static_cast<uint16_t>((high << 8) | low);
}

void DeselectModuleBus() {
  for (uint16_t k = 1; k <= kMaxModules; ++k) {
    // Replaces the whole port word, enable bit included. Afterwards the word holds 10 and bus mode
    // is on, so the caller must select a module next.
    ModulePortWord = k;
    WriteFpgaRegister(hw::RegModuleBusEnable, 1);
    PulseModuleBusStrobe();
  }
}

// ---- the scan ----

void ScanAcquisitionModules() {
  int answered = -1;
  for (uint8_t m = 0; m < kMaxModules; ++m) {
    bool found = false;
    // Only a valid block ends the tries; a blank EEPROM or a wrong sum counts as not found.
    for (int t = 0; t < kScanTries && !found; ++t) found = ReadModuleEeprom(m) == kEepromValid;
    if (m == 0) {
      if (found) {
        WeldNumber = ModuleEepromImage[0][1];
      } else {
        LoadNumSoudureFile();
      }
    }
    // Modules behind a gap are not counted: if 0, 1 and 3 would answer, the count is 2.
    if (!found) break;
    answered = m;
  }
  // With no answer at all, one module is still assumed. If modules 0 to 2 answer, the count is 3,
  // giving 60 channels, or 30 when ModelFlag is 1.
  ModuleCount = static_cast<uint8_t>(answered < 0 ? 1 : answered + 1);
  FittedChannelCount = static_cast<uint8_t>(ModuleCount * (ModelFlag == 1 ? 10 : 20));
  ShownChannelCount = FittedChannelCount;
  AnalogChannelCount = 204;
  // Ends the bus mode that the deselect steps of each read switched on.
  WriteFpgaRegister(hw::RegModuleBusEnable, 0);
  ComputeModuleScanPlan();
}
