// The module scan and the module EEPROMs, against the simulated modules.
#include "acquisition/module_bus.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/module_eeprom.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "periph_fixture.h"
#include "platform/hw/fpga_window.h"
#include "platform/hw/instrument.h"

namespace periph_test {
namespace {

namespace hw = plat::hw;

// Tests the module scan and the EEPROM read and write by placing word lists in simulated chips and
// comparing the global results. A block is six words: a leading 0, correction, weld number, date
// low, date high and the sum. BlockBytes stores each word high byte first (0x1234 as 0x12, 0x34)
// and leaves the rest of the chip at 0xFF; the list must fit in kEepromBytes. ModuleEepromImage
// has no leading word, so its word i is chip word i + 1. Tests power the simulated instrument on
// first, then replace chip contents, then scan or read.
std::vector<uint8_t> BlockBytes(const std::vector<uint16_t>& words) {
  std::vector<uint8_t> mem(hw::kEepromBytes, 0xFF);
  for (size_t i = 0; i < words.size(); ++i) {
    mem[2 * i] = static_cast<uint8_t>(words[i] >> 8);
    mem[2 * i + 1] = static_cast<uint8_t>(words[i]);
  }
  return mem;
}

// A block with its sum word.
std::vector<uint8_t> ValidBlock(uint16_t correction, uint16_t weld, uint16_t date_low, uint16_t date_high) {
  // The sum wraps at 16 bits: 65336 (-200) + 4321 + 0x1111 + 0x01DA = 74500, stored as 8964.
  const uint16_t sum = static_cast<uint16_t>(correction + weld + date_low + date_high);
  return BlockBytes({0, correction, weld, date_low, date_high, sum});
}

using ModuleScan = Peripherals;

TEST_F(ModuleScan, CountsTheFittedModulesOnBothModels) {
  struct Case {
    int fitted;
    int model;
    uint8_t modules, channels;
  };
  // A module counts 20 channels on model 810 and 10 on model 710. With none fitted the scan still
  // reports one module, here with 20 channels.
  const Case cases[] = {{3, 810, 3, 60},    {3, 710, 3, 30}, {4, 810, 4, 80}, {4, 710, 4, 40},
                        {10, 810, 10, 200}, {1, 710, 1, 10}, {0, 810, 1, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE("modules " + std::to_string(c.fitted) + " model " + std::to_string(c.model));
    ResetModuleState();
    PowerOn("modules = " + std::to_string(c.fitted) + "\nmodel = " + std::to_string(c.model) + "\n");
    // The flag is set by hand and has to agree with the model given to PowerOn.
    ModelFlag = c.model == 710 ? 1 : 0;
    // Cleared so that the 204 expected below can only come from this scan.
    AnalogChannelCount = 0;
    hw::ClearFpgaWriteLog();
    ScanAcquisitionModules();
    EXPECT_EQ(ModuleCount, c.modules);
    EXPECT_EQ(FittedChannelCount, c.channels);
    EXPECT_EQ(ShownChannelCount, c.channels);
    EXPECT_EQ(AnalogChannelCount, 204);
    // The bus mode is switched off at the end of the scan.
    const auto enable = hw::FpgaWriteLog(hw::RegModuleBusEnable);
    // Stops the test here if nothing was logged, since back() on an empty log is undefined.
    ASSERT_FALSE(enable.empty());
    EXPECT_EQ(enable.back().value, 0);
  }
}

TEST_F(ModuleScan, ReadsEachModulesCorrectionAndTheWeldNumberOfModuleZero) {
  PowerOn("modules = 3\n");
  hw::SetModuleEeprom(0, ValidBlock(static_cast<uint16_t>(-200), 4321, 0x1111, 0x01DA));
  hw::SetModuleEeprom(2, ValidBlock(150, 0, 0x2222, 0x01DA));

  ScanAcquisitionModules();
  EXPECT_EQ(ModuleCount, 3);
  EXPECT_EQ(WeldNumber, 4321u);
  EXPECT_EQ(static_cast<int16_t>(ModuleEepromImage[0][0]), -200);
  EXPECT_EQ(ModuleEepromImage[0][2], 0x1111);
  EXPECT_EQ(ModuleEepromImage[0][3], 0x01DA);
  EXPECT_EQ(ModuleEepromImage[2][0], 150);
  EXPECT_EQ(ModuleEepromImage[2][2], 0x2222);
  // Module 1 carries the simulated factory block: its date is the one stored.
  const std::vector<uint16_t> chip1 = ChipWords(1);
  // Chip word 3 is the low date word and lands in image word 2, because the image leaves out the
  // leading word.
  EXPECT_EQ(ModuleEepromImage[1][2], chip1[3]);
  EXPECT_EQ(ModuleEepromImage[1][3], chip1[4]);
}

TEST_F(ModuleScan, WithoutAnyModuleTheWeldNumberComesFromItsFile) {
  // The number is stored low byte first: 0x00003039 is 12345. The explicit length 4 keeps the zero
  // bytes, at which a plain literal would end.
  root_.Write("flashdisk/NumSoudure.bin", std::string("\x39\x30\x00\x00", 4));  // 12345
  PowerOn("modules = 0\n");
  ScanAcquisitionModules();
  EXPECT_EQ(ModuleCount, 1);
  EXPECT_EQ(FittedChannelCount, 20);
  EXPECT_EQ(WeldNumber, 12345u);
}

TEST_F(ModuleScan, StopsAtTheFirstModuleWithoutAValidBlock) {
  PowerOn("modules = 5\n");
  // A blank chip (date 0) and a sum error both count as no answer.
  hw::SetModuleEeprom(2, BlockBytes({0, 10, 0, 0, 0, 10}));
  // Modules 3 and 4 are fitted too, but the scan does not look past the gap at module 2.
  ScanAcquisitionModules();
  EXPECT_EQ(ModuleCount, 2);

  ResetModuleState();
  hw::SetModuleEeprom(2, ValidBlock(10, 0, 0x1234, 0x01DA));
  // The right sum would be 10 + 0x1234 + 0x01DA = 0x1418, so module 3 now ends the scan.
  hw::SetModuleEeprom(3, BlockBytes({0, 10, 0, 0x1234, 0x01DA, 0xBEEF}));
  ScanAcquisitionModules();
  EXPECT_EQ(ModuleCount, 3);
}

using ModuleEeprom = Peripherals;

// The chip does not answer while its last write cycle runs: a read-back is
// retried, as the callers of a write do (at most 5 tries).
uint8_t ReadAfterWrite(uint8_t module) {
  uint8_t r = kEepromNoAnswer;
  // Stops at the first valid read; after five failures the caller gets the last result.
  for (int t = 0; t < 5 && r != kEepromValid; ++t) r = ReadModuleEeprom(module);
  return r;
}

TEST_F(ModuleEeprom, ReadResults) {
  PowerOn("modules = 4\n");
  // The sum 7 is right, so the zero date alone makes this block blank. Its words still reach the
  // image.
  hw::SetModuleEeprom(1, BlockBytes({0, 7, 0, 0, 0, 7}));
  hw::SetModuleEeprom(2, BlockBytes({0, 7, 0, 0x4444, 0x0155, 0xBEEF}));
  EXPECT_EQ(ReadModuleEeprom(0), kEepromValid);
  EXPECT_EQ(ReadModuleEeprom(1), kEepromBlank);
  EXPECT_EQ(ModuleEepromImage[1][0], 7);
  EXPECT_EQ(ReadModuleEeprom(2), kEepromSumError);
  // A sum error clears the date of the image; the other words stay as read.
  EXPECT_EQ(ModuleEepromImage[2][0], 7);
  EXPECT_EQ(ModuleEepromImage[2][2], 0);
  EXPECT_EQ(ModuleEepromImage[2][3], 0);
  // With four modules fitted, index 4 is the first absent one; kMaxModules is the first index
  // outside the module range.
  EXPECT_EQ(ReadModuleEeprom(4), kEepromNoAnswer);
  EXPECT_EQ(ReadModuleEeprom(kMaxModules), kEepromNoAnswer);
}

TEST_F(ModuleEeprom, AWriteToModuleZeroReadsBackAndSurvivesAPowerCycle) {
  PowerOn("modules = 3\n");
  ModuleEepromImage[0][0] = static_cast<uint16_t>(-250);
  ModuleEepromImage[0][1] = 777;
  ModuleEepromImage[0][2] = 0xA1B2;
  ModuleEepromImage[0][3] = 0x01DB;
  ASSERT_EQ(WriteModuleEeprom(0), kEepromWritten);
  EXPECT_EQ(CalibrationStatus, 0);
  const uint16_t sum = static_cast<uint16_t>(static_cast<uint16_t>(-250) + 777 + 0xA1B2 + 0x01DB);
  EXPECT_EQ(ChipWords(0), (std::vector<uint16_t>{0, static_cast<uint16_t>(-250), 777, 0xA1B2, 0x01DB, sum}));

  // Clearing the image makes sure that the values checked next come from the chip and not from the
  // write's own input.
  std::memset(ModuleEepromImage, 0, sizeof ModuleEepromImage);
  ASSERT_EQ(ReadAfterWrite(0), kEepromValid);
  EXPECT_EQ(static_cast<int16_t>(ModuleEepromImage[0][0]), -250);
  EXPECT_EQ(ModuleEepromImage[0][1], 777);

  PowerOn("modules = 3\n");  // the chip keeps what was written
  std::memset(ModuleEepromImage, 0, sizeof ModuleEepromImage);
  ScanAcquisitionModules();
  EXPECT_EQ(WeldNumber, 777u);
  EXPECT_EQ(ModuleEepromImage[0][2], 0xA1B2);
}

TEST_F(ModuleEeprom, WritesWaitForTheChipsWriteCycle) {
  // The chip ignores many address bytes after each word: the write polls on.
  PowerOn("modules = 1\neeprom_busy_polls = 100\n");
  for (int i = 0; i < 4; ++i) ModuleEepromImage[0][i] = static_cast<uint16_t>(0x1010 * (i + 1));
  EXPECT_EQ(WriteModuleEeprom(0), kEepromWritten);
  // 0x1010 + 0x2020 + 0x3030 + 0x4040 = 0xA0A0, the sum word that the write adds itself.
  EXPECT_EQ(ChipWords(0), (std::vector<uint16_t>{0, 0x1010, 0x2020, 0x3030, 0x4040, 0xA0A0}));
}

TEST_F(ModuleEeprom, AFailedWriteMarksTheModuleInTheCalibrationStatus) {
  PowerOn("modules = 2\n");
  CalibrationStatus = 0x0001;
  EXPECT_EQ(WriteModuleEeprom(3), kEepromWriteFailed);
  EXPECT_EQ(ModuleEepromWriteError, 1);
  // Module m has bit 4 + m: the failure of module 3 sets 0x80 and keeps the earlier bit 0, giving
  // 0x0081.
  EXPECT_EQ(CalibrationStatus, 0x0001 | (1u << (4 + 3)));
  EXPECT_EQ(WriteModuleEeprom(1), kEepromWritten);
  // A later success on module 1 does not clear the mark of module 3.
  EXPECT_EQ(CalibrationStatus, 0x0001 | (1u << (4 + 3)));
}

}  // namespace
}  // namespace periph_test
