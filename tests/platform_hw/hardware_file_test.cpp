// The hardware file of the data root and the host options over it.
#include "platform/hw/adc.h"
#include "platform/hw/touch_input.h"
#include "support/hw_test_support.h"

namespace hw_test {
namespace {

// Carries settings from text to instrument: PowerOn or Configure takes them in, and getters, FPGA
// registers and one drained frame show what took effect. Built-in defaults give way to the file,
// and the file gives way to host options. Refused text must produce an exact message and leave the
// defaults standing. The last test replaces signals on an instrument that is already powered on.
class HardwareFile : public Instrument {};

TEST_F(HardwareFile, KeysSetTheInstrument) {
  PowerOn(
      "# a QAR710 with five modules\n"
      "model = 710\n"
      "modules = 5   # fitted\n"
      "fpga = present\n"
      "fpga_version = 75\n"
      "battery = 11800\n"
      "touch = 2\n"
      "board_option = present\n"
      "module.B.temperature = 30.5\n"
      "input.default = dc 0.5\n"
      "input.A2 = dc -1\n"
      "input.150 = sine 2 5\n"
      "special.K2 = pulse 10 duty 20\n"
      "logic = fixed 0x0A5\n"
      "logic.DI1 = low\n"
      "logic.di12 = high\n");
  EXPECT_EQ(Model(), 710);
  EXPECT_EQ(ModuleCount(), 5);
  EXPECT_EQ(win_.Read16(RegVersion), 75);
  EXPECT_EQ(BatteryMillivolts(), 11800);
  EXPECT_EQ(TouchVariant(), 2);
  EXPECT_EQ(win_.Read16(RegInputBits) & 2, 0);  // option present reads 0
  EXPECT_DOUBLE_EQ(InputVoltage(0), 0.5);
  EXPECT_DOUBLE_EQ(InputVoltage(1), -1.0);
  // Channel 199 is the last one and has no key of its own, so it shows that input.default reaches
  // the whole range.
  EXPECT_DOUBLE_EQ(InputVoltage(199), 0.5);
  WritePlan(win_, {Slot{WordA(0), RangeSwitches(14), 0}});
  plat::AdvanceClock(1);
  const std::vector<Frame> f = Drain(win_, true);
  ASSERT_EQ(f.size(), 1u);
  // The single-input keys win over the logic word: 0x0A5 loses bit 0 to DI1 low and gains bit 11
  // from DI12 high, giving 0x8A4.
  EXPECT_EQ(f[0].logic, (0x0A5 & ~1) | 0x800);
}

TEST_F(HardwareFile, TheDefaultsWithoutAFile) {
  PowerOn();
  EXPECT_EQ(Model(), 810);
  EXPECT_EQ(ModuleCount(), 3);
  EXPECT_EQ(win_.Read16(RegVersion), 80);
  EXPECT_EQ(BatteryMillivolts(), 12600);
  EXPECT_EQ(TouchVariant(), 0);
  EXPECT_EQ(win_.Read16(RegInputBits) & 2, 2);
}

TEST_F(HardwareFile, GivenOptionsWinOverTheFile) {
  // Each option differs from the file's value, so a getter that still returned the file's setting
  // would fail. The options run model, modules, fpga, battery.
  PowerOn("model = 710\nmodules = 7\nfpga = bad\nbattery = 11000\n",
          InstrumentOptions{810, 2, std::string("present"), 12000});
  EXPECT_EQ(Model(), 810);
  EXPECT_EQ(ModuleCount(), 2);
  EXPECT_EQ(win_.Read16(RegVersion), 80);
  EXPECT_EQ(BatteryMillivolts(), 12000);
}

TEST_F(HardwareFile, ABadLineIsNamedAndTheDefaultsStay) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"model = 810\nfoo = 1\n", "hardware.ini:2: unknown key 'foo'"},
      {"modules = 11\n", "hardware.ini:1: modules takes 0..10"},
      {"\n\ninput.A1 = sine 1\n", "hardware.ini:3: expected a frequency"},
      {"input.K9 = dc 1\n", "hardware.ini:1: unknown input 'k9' (A1..J20 or 0..199)"},
      {"input.A1 = thermocouple X 100\n", "hardware.ini:1: expected a thermocouple type J K T S B E N C L R"},
      {"input.A1 = dc 1 volts\n", "hardware.ini:1: unexpected 'volts'"},
      {"battery = 0:12000 0:11000\n",
       "hardware.ini:1: battery takes mV, or a profile of increasing 'ms:mV' points (mV 0..30000)"},
      {"special.K1 = pulse 50 duty 150\n", "hardware.ini:1: frequency outside 0..100000 Hz or duty outside 0..100"},
      {"just words\n", "hardware.ini:1: expected 'key = value'"},
      {"module.Z.temperature = 20\n", "hardware.ini:1: unknown module in 'module.z.temperature'"},
      {"external_clock = 0\n", "hardware.ini:1: external_clock takes a frequency in Hz, above 0 up to 1000000"},
      {"external_clock = 20 kHz\n", "hardware.ini:1: external_clock takes a frequency in Hz, above 0 up to 1000000"},
      {"serial = 65535\n", "hardware.ini:1: serial takes 1..65534"},
      {"serial = 0\n", "hardware.ini:1: serial takes 1..65534"},
      {"calibration = none\n", "hardware.ini:1: calibration takes factory or missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    root_.Write(kHardwareFileName, c.text);
    std::string err;
    // Only the module count is given as an option, so the 4 below can come from nowhere else, even
    // when the file asks for 11.
    EXPECT_FALSE(Configure(InstrumentOptions{{}, 4, {}, {}}, &err));
    EXPECT_EQ(err, c.error);
    EXPECT_EQ(Model(), 810);
    EXPECT_EQ(ModuleCount(), 4);  // the options still apply
  }
  std::string err;
  // A bad option belongs to no line of the file, so its message has no file name or line number.
  EXPECT_FALSE(ConfigureFromText("", InstrumentOptions{{}, {}, std::string("broken"), {}}, &err));
  EXPECT_EQ(err, "fpga takes present, blank, bad or absent");
}

TEST_F(HardwareFile, SignalsChangeWhileRunning) {
  PowerOn();
  std::string err;
  EXPECT_TRUE(SetInputSignal(3, "triangle 1 10 offset 2", &err)) << err;
  EXPECT_FALSE(SetInputSignal(3, "ramp 1", &err));
  EXPECT_EQ(err, "unknown signal 'ramp'");
  // Inputs run from 0 to 199, so 200 is the first index refused.
  EXPECT_FALSE(SetInputSignal(200, "dc 1", &err));
  // The refused ramp was aimed at this same input and must leave the triangle running: offset 2
  // less amplitude 1 gives 1.
  EXPECT_DOUBLE_EQ(InputVoltage(3), 1.0);  // the triangle's low point at t = 0
  plat::AdvanceClock(25);
  // At 10 Hz a period is 100 ms, so 25 ms is a quarter of it, halfway up from 1 to 3.
  EXPECT_NEAR(InputVoltage(3), 2.0, 1e-9);
  EXPECT_TRUE(SetLogicInputs("counter 10"));
  EXPECT_FALSE(SetLogicInputs("counter 0", &err));
  EXPECT_FALSE(SetSpecialInput(4, "high", &err));
}

}  // namespace
}  // namespace hw_test
