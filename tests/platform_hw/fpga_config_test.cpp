// Bringing the FPGA up: the version register by configuration, and the
// slave-serial load of a bitstream over SPI with PROG_B, INIT_B and DONE.
#include "platform/hw/spi.h"
#include "support/hw_test_support.h"

namespace hw_test {
namespace {

// A bitstream file: preamble, the four text fields, then the configuration
// data with its length.
std::vector<uint8_t> Bitstream(bool with_sync = true, bool good_preamble = true) {
  std::vector<uint8_t> f = {0x00, 0x09, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x00, 0x00, 0x01};
  // One changed byte is enough to make the preamble bad; the rest of the file stays the same.
  if (!good_preamble) f[3] = 0x00;
  auto field = [&](char key, const std::string& text) {
    f.push_back(static_cast<uint8_t>(key));
    // The length counts the closing zero and is stored high byte first: the eight characters of
    // "10:22:07" give 00 09.
    const size_t n = text.size() + 1;
    f.push_back(static_cast<uint8_t>(n >> 8));
    f.push_back(static_cast<uint8_t>(n));
    f.insert(f.end(), text.begin(), text.end());
    f.push_back(0);
  };
  field('a', "qar810_top.ncd;UserID=0xFFFFFFFF");
  field('b', "6slx45csg324");
  field('c', "2012/05/03");
  field('d', "10:22:07");
  std::vector<uint8_t> data(64, 0xFF);
  if (with_sync)
    for (uint8_t b : {0xAA, 0x99, 0x55, 0x66}) data.push_back(b);
  for (int i = 0; i < 200; i++) data.push_back(static_cast<uint8_t>(i * 7));
  f.push_back('e');
  // The data field has a four-byte length and no closing zero, so it cannot go through the helper
  // above. With the sync bytes it is 64 + 4 + 200 = 268 bytes, stored as 00 00 01 0C.
  for (int s = 24; s >= 0; s -= 8) f.push_back(static_cast<uint8_t>(data.size() >> s));
  f.insert(f.end(), data.begin(), data.end());
  return f;
}

// The loader's steps: DONE check, SPI pins and controller, PROG_B pulse,
// INIT_B wait (bounded here), the file as 32-bit words, most significant byte
// first. Returns false when INIT_B never rose.
bool LoadBitstream(const std::vector<uint8_t>& file) {
  EXPECT_TRUE(SetPinAltFn(kPinFpgaDone, kPlainGpio, kDirInput));
  // DONE high means the FPGA is already configured, and the PROG_B pulse below would clear it.
  if (GetPinLevel(kPinFpgaDone) == 1) return true;
  EXPECT_TRUE(SetPinAltFn(kPinSpiClock, 1, kDirOutput));
  EXPECT_TRUE(SetPinAltFn(kPinSpiData, 1, kDirOutput));
  EXPECT_TRUE(SPIInit(kSpiFpgaController, 32, 13000, 0, 0, 0));
  const RegisterPage spi = MapRegisterPage(kSpiControllerPhysical);
  EXPECT_TRUE(SetPinAltFn(kPinFpgaProgB, kPlainGpio, kDirOutput));
  EXPECT_TRUE(SetPinAltFn(kPinFpgaInitB, kPlainGpio, kDirInput));
  // The low level clears the FPGA and the return to high lets INIT_B rise; only then may data be
  // sent.
  EXPECT_TRUE(SetPinLevel(kPinFpgaProgB, 0));
  EXPECT_TRUE(SetPinLevel(kPinFpgaProgB, 1));
  int waited = 0;
  while (GetPinLevel(kPinFpgaInitB) == 0) {
    if (++waited > 100) return false;
    plat::Sleep(1);
  }
  for (size_t i = 0; i < file.size(); i += 4) {
    // Waits for the controller before each word, without a limit.
    while (!(spi.Read32(8) & kSpiStatusReady)) {}
    uint32_t w = 0;
    // The first byte of the file ends up in the top bits: 00 09 0F F0 becomes 0x00090FF0. A last
    // word that is not full is filled with 0xFF.
    for (size_t k = 0; k < 4; k++) w = (w << 8) | (i + k < file.size() ? file[i + k] : 0xFF);
    EXPECT_TRUE(WriteSPI(kSpiFpgaController, &w, 1, 0));
  }
  // True means only that the words were sent. Whether the FPGA took them has to be read from
  // FpgaConfigured or DONE.
  return true;
}

class FpgaConfig : public Instrument {};

TEST_F(FpgaConfig, VersionByConfiguration) {
  struct Case {
    const char* fpga;
    const char* extra;
    uint16_t version;
    int done;
  };
  // A "bad" FPGA is configured, with DONE high, but its version lies outside the accepted 70 to
  // 87. When nothing answers, the register reads 0xFFFF.
  const Case cases[] = {
      {"present", "", 80, 1},   {"present", "fpga_version = 70\n", 70, 1}, {"present", "fpga_version = 87\n", 87, 1},
      {"bad", "", 60, 1},       {"bad", "fpga_version = 88\n", 88, 1},     {"blank", "", 0xFFFF, 0},
      {"absent", "", 0xFFFF, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fpga + std::string(" ") + c.extra);
    PowerOn(std::string("fpga = ") + c.fpga + "\n" + c.extra);
    EXPECT_EQ(win_.Read16(RegVersion), c.version);
    EXPECT_EQ(GetPinLevel(kPinFpgaDone), c.done);
  }
}

TEST_F(FpgaConfig, ABlankFpgaTakesABitstreamAndThenAnswersAnAcceptedVersion) {
  PowerOn("fpga = blank\nfpga_version = 78\n");
  EXPECT_FALSE(FpgaConfigured());
  EXPECT_EQ(win_.Read16(RegFifoStatus), 0xFFFF);  // nothing answers yet
  ASSERT_TRUE(LoadBitstream(Bitstream()));
  EXPECT_TRUE(FpgaConfigured());
  EXPECT_EQ(GetPinLevel(kPinFpgaDone), 1);
  const uint16_t v = win_.Read16(RegVersion);
  EXPECT_GE(v, 70);
  EXPECT_LE(v, 87);
  EXPECT_EQ(win_.Read16(RegFifoStatus), kFifoStatusEmpty);
  // A configured FPGA is left alone by the loader.
  ASSERT_TRUE(LoadBitstream(Bitstream()));
  // The second load returned at its DONE check, before the PROG_B pulse, so the version is still
  // there.
  EXPECT_EQ(win_.Read16(RegVersion), 78);
}

TEST_F(FpgaConfig, BadStreamsLeaveItUnconfiguredWithInitLow) {
  for (const std::vector<uint8_t>& file : {Bitstream(false), Bitstream(true, false)}) {
    PowerOn("fpga = blank\n");
    // The load itself succeeds even for a bad file; the rejection shows in DONE and INIT_B
    // afterwards.
    ASSERT_TRUE(LoadBitstream(file));
    EXPECT_FALSE(FpgaConfigured());
    EXPECT_EQ(GetPinLevel(kPinFpgaDone), 0);
    EXPECT_EQ(GetPinLevel(kPinFpgaInitB), 0);  // configuration error
    EXPECT_EQ(win_.Read16(RegVersion), 0xFFFF);
  }
}

TEST_F(FpgaConfig, WithoutTheSpiPinsOrWithInitStuckNothingLoads) {
  PowerOn("fpga = blank\n");
  // The steps are written out here because LoadBitstream would switch the clock pin to its SPI
  // function. As a GPIO the pin carries no clock, so the words are accepted by the controller but
  // never reach the FPGA.
  EXPECT_TRUE(SetPinAltFn(kPinSpiClock, kPlainGpio, kDirOutput));  // the pin stays a GPIO
  EXPECT_TRUE(SPIInit(kSpiFpgaController, 32, 13000, 0, 0, 0));
  EXPECT_TRUE(SetPinAltFn(kPinFpgaProgB, kPlainGpio, kDirOutput));
  EXPECT_TRUE(SetPinLevel(kPinFpgaProgB, 1));
  const std::vector<uint8_t> file = Bitstream();
  for (size_t i = 0; i + 4 <= file.size(); i += 4) {
    const uint32_t w = (file[i] << 24) | (file[i + 1] << 16) | (file[i + 2] << 8) | file[i + 3];
    EXPECT_TRUE(WriteSPI(kSpiFpgaController, &w, 1, 0));
  }
  EXPECT_FALSE(FpgaConfigured());

  PowerOn("fpga = blank\n");
  SetFpgaInitStuck(true);
  // INIT_B never rises, so the bounded wait gives up after 100 tries and no word is sent.
  EXPECT_FALSE(LoadBitstream(Bitstream()));
  EXPECT_FALSE(FpgaConfigured());

  // An absent FPGA never answers, whatever is sent.
  PowerOn("fpga = absent\n");
  // The loader still returns true, since it finds INIT_B high and can send its words with nothing
  // there to take them.
  EXPECT_TRUE(LoadBitstream(Bitstream()));
  EXPECT_FALSE(FpgaConfigured());
  EXPECT_EQ(win_.Read16(RegVersion), 0xFFFF);
}

TEST_F(FpgaConfig, AProgPulseClearsAPresentFpga) {
  PowerOn();
  EXPECT_TRUE(SetPinAltFn(kPinFpgaProgB, kPlainGpio, kDirOutput));
  // PROG_B is set high first so that the next line makes a real falling edge.
  EXPECT_TRUE(SetPinLevel(kPinFpgaProgB, 1));
  EXPECT_TRUE(SetPinLevel(kPinFpgaProgB, 0));
  EXPECT_EQ(GetPinLevel(kPinFpgaInitB), 0);
  EXPECT_TRUE(SetPinLevel(kPinFpgaProgB, 1));
  EXPECT_EQ(GetPinLevel(kPinFpgaInitB), 1);
  EXPECT_EQ(GetPinLevel(kPinFpgaDone), 0);
  // The pulse leaves the FPGA blank: INIT_B is high again, but no register answers until a
  // bitstream is loaded.
  EXPECT_EQ(win_.Read16(RegVersion), 0xFFFF);
}

TEST_F(FpgaConfig, OutputRegistersAreObservable) {
  PowerOn();
  EXPECT_EQ(Outputs().buzzer_divider, kBuzzerSilence);
  EXPECT_EQ(Outputs().buzzer_hz, 0);
  win_.Write16(RegAlarmOutputs, 0x5);
  win_.Write16(RegBuzzerDivider, 250);
  win_.Write16(RegBacklight, 17);
  win_.Write16(RegBlinkOutput, 1);
  // The mode registers are two bytes apart, so offset 4 is entry 2 of special_input_mode.
  win_.Write16(RegSpecialInputMode + 4, 2);
  const InstrumentOutputs o = Outputs();
  EXPECT_EQ(o.alarm_outputs, 0x5);
  EXPECT_EQ(o.buzzer_hz, 1000.0);
  EXPECT_EQ(o.backlight, 17);
  EXPECT_EQ(o.blink, 1);
  EXPECT_EQ(o.special_input_mode[2], 2);
  // Moves the clock between the two buzzer writes so that their log entries are five ticks apart.
  plat::AdvanceClock(5);
  win_.Write16(RegBuzzerDivider, kBuzzerSilence);
  const auto log = FpgaWriteLog(RegBuzzerDivider);
  // Only the two writes of this test are logged; the silence present after power-on is not counted
  // as a write.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].tick - log[0].tick, 5u);
  EXPECT_EQ(log[1].value, kBuzzerSilence);
}

TEST_F(FpgaConfig, ProcessorRegistersAreRecordedMemory) {
  PowerOn();
  const RegisterPage bus = MapRegisterPage(kExternalBusPhysical);
  EXPECT_EQ(bus.Read32(0), 0u);
  bus.Write32(0x10, 0x30101211);
  bus.Write32(0, 0x800040);
  // Sets the top bit and keeps the rest: 0x00800040 becomes 0x80800040.
  bus.Write32(0, bus.Read32(0) | 0x80000000u);
  EXPECT_EQ(RecordedWord(kExternalBusPhysical), 0x80800040u);
  EXPECT_EQ(RecordedWord(kExternalBusPhysical + 0x10), 0x30101211u);
  // Writes are counted per address, so the one at offset 0x10 and the reads do not add to the two.
  EXPECT_EQ(RecordedWriteCount(kExternalBusPhysical), 2u);
  // The microsecond timer's count reads 0, so a half-bit wait ends.
  const RegisterPage us = MapRegisterPage(0x60005050);
  us.Write32(0, 0x80000003);
  EXPECT_EQ(us.Read32(4) & 0xFFF, 0u);
}

}  // namespace
}  // namespace hw_test
