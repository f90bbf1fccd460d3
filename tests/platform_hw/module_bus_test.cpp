// The module EEPROMs at 0xA0 on the FPGA's module bus, driven bit by bit
// through the port word as the module-bus routines do.
#include <fstream>

#include "support/hw_test_support.h"

namespace hw_test {
namespace {

class ModuleEeproms : public Instrument {
 protected:
  // Reads `words` 16-bit words (high byte first) from byte address 0.
  bool ReadWords(int module, int words, std::vector<uint16_t>* out) {
    ModuleBus bus(win_);
    bus.Select(module);
    bus.Start();
    bus.Restart();
    if (!bus.WriteByte(0xA0)) return false;
    EXPECT_TRUE(bus.WriteByte(0x00));
    EXPECT_TRUE(bus.WriteByte(0x00));
    bus.Restart();
    EXPECT_TRUE(bus.WriteByte(0xA1));
    out->clear();
    for (int i = 0; i < words; i++) {
      const uint8_t hi = bus.ReadByte();
      out->push_back(static_cast<uint16_t>((hi << 8) | bus.ReadByte()));
    }
    bus.Stop();
    return !bus.no_ack();
  }
  // Writes words from byte address 0, polling the address after each word
  // until the write cycle is over. Returns the polls that were refused.
  int WriteWords(int module, const std::vector<uint16_t>& words) {
    ModuleBus bus(win_);
    win_.Write16(RegModuleBusEnable, 1);
    bus.Select(module);
    int refused = 0;
    bool pending = false;
    uint16_t address = 0;
    for (uint16_t v : words) {
      bool ack = false;
      for (int attempt = 0; attempt < 500 && !ack; attempt++) {
        bus.Restart();
        ack = bus.WriteByte(0xA0);
        if (!ack) refused++;
        if (!pending) break;
      }
      EXPECT_TRUE(ack);
      EXPECT_TRUE(bus.WriteByte(static_cast<uint8_t>(address >> 8)));
      EXPECT_TRUE(bus.WriteByte(static_cast<uint8_t>(address)));
      EXPECT_TRUE(bus.WriteByte(static_cast<uint8_t>(v >> 8)));
      EXPECT_TRUE(bus.WriteByte(static_cast<uint8_t>(v)));
      bus.Stop();
      pending = true;
      address = static_cast<uint16_t>(address + 2);
    }
    return refused;
  }
};

TEST_F(ModuleEeproms, Module2ReadsItsBlockWithAcknowledges) {
  PowerOn();
  std::vector<uint16_t> w;
  ASSERT_TRUE(ReadWords(2, 6, &w));
  EXPECT_EQ(w[0], 0);  // count word
  EXPECT_EQ(w[1], 0);  // cold-junction correction
  const uint32_t date = w[3] | (static_cast<uint32_t>(w[4]) << 16);
  EXPECT_GE(date, 30418263u);  // a real adjustment date
  EXPECT_EQ(w[5], static_cast<uint16_t>(w[1] + w[2] + w[3] + w[4]));
}

TEST_F(ModuleEeproms, WordsWrittenReadBackAndSurviveAPowerCycle) {
  PowerOn();
  const std::vector<uint16_t> block = {
      0, 0xFF38 /* -2.00 degC */, 4321, 0x1234, 0x01D9, static_cast<uint16_t>(0xFF38 + 4321 + 0x1234 + 0x01D9)};
  const int refused = WriteWords(2, block);
  EXPECT_EQ(refused, 5 * 3);  // every later word waits out the write cycle of the one before
  std::vector<uint16_t> w;
  // The last word's write cycle refuses the next three addresses.
  for (int i = 0; i < 3; i++) EXPECT_FALSE(ReadWords(2, 1, &w));
  ASSERT_TRUE(ReadWords(2, 6, &w));
  EXPECT_EQ(w, block);
  EXPECT_TRUE(root_.Exists("eeprom-module-C.bin"));
  EXPECT_EQ(root_.Read("eeprom-module-C.bin").size(), static_cast<size_t>(kEepromBytes));

  PowerOn();  // the chip keeps its content
  ASSERT_TRUE(ReadWords(2, 6, &w));
  EXPECT_EQ(w, block);
  std::vector<uint16_t> other;
  ASSERT_TRUE(ReadWords(1, 6, &other));
  EXPECT_NE(other, block);
}

TEST_F(ModuleEeproms, AnAbsentModuleDoesNotAcknowledge) {
  PowerOn("modules = 3\n");
  std::vector<uint16_t> w;
  EXPECT_TRUE(ReadWords(2, 1, &w));
  EXPECT_FALSE(ReadWords(3, 1, &w));
  EXPECT_FALSE(ReadWords(9, 1, &w));
  // With the bus mode off the port word reaches no module.
  ModuleBus bus(win_);
  bus.Select(0);
  win_.Write16(RegModuleBusEnable, 0);
  bus.Start();
  EXPECT_FALSE(bus.WriteByte(0xA0));
}

TEST_F(ModuleEeproms, ABlankChipAndTheWeldNumberOfModuleA) {
  PowerOn("weld_number = 4711\n");
  std::vector<uint16_t> w;
  ASSERT_TRUE(ReadWords(0, 6, &w));
  EXPECT_EQ(w[2], 4711);
  SetModuleEeprom(1, std::vector<uint8_t>(12, 0));
  ASSERT_TRUE(ReadWords(1, 6, &w));
  EXPECT_EQ(w, std::vector<uint16_t>(6, 0));
  ASSERT_TRUE(ReadWords(1, 7, &w));
  EXPECT_EQ(w[6], 0xFFFF);  // erased beyond what was set
}

}  // namespace
}  // namespace hw_test
