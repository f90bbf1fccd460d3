// The channel engine end to end: the simulated instrument's modules deliver
// known voltages, EMFs, probe resistances and special-input pulses; the
// program starts as on the instrument, the tick thread reads the frames
// through the channel conversion and the per-frame chain, and the value
// arrays that leave the instrument hold the expected physical values.
#include <cstring>
#include <gtest/gtest.h>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "acquisition/value_arrays.h"
#include "chan_engine_support.h"
#include "core/channel_set.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "support/engine_harness.h"

namespace {

class EngineEndToEnd : public ::testing::Test {
 protected:
  static qar_test::EngineOptions Options() {
    qar_test::EngineOptions o;
    o.frames = true;
    return o;
  }
  // Channel ch as the given type over [min, min + span].
  static void Input(uint8_t ch, uint8_t type, float span, float min, const char* signal) {
    std::string err;
    ASSERT_TRUE(plat::hw::SetInputSignal(ch, signal, &err)) << err;
    ::Setup.ChannelType[ch] = type;
    ::Setup.ChannelFunction[ch] = 0;
    ::Setup.ChannelDisplaySpan[ch] = span;
    ::Setup.ChannelDisplayLevel[ch] = min;
    ::Setup.ChannelScreenPosition[ch] = -100;  // the level at the bottom
    ChannelSetAdd(::Setup.ValidChannels.Set, ch);
  }
  static void Special(int n, uint8_t type, float span, const char* pulses) {
    std::string err;
    ASSERT_TRUE(plat::hw::SetSpecialInput(n, pulses, &err)) << err;
    const int ch = 200 + n;
    ::Setup.ChannelType[ch] = type;
    ::Setup.ChannelFunction[ch] = 0;
    ::Setup.ChannelDisplaySpan[ch] = span;
    ::Setup.ChannelDisplayLevel[ch] = 0;
    ::Setup.ChannelScreenPosition[ch] = -100;
  }

  qar_test::EngineHarness h_{Options()};
};

TEST_F(EngineEndToEnd, KnownSignalsGiveTheirPhysicalValues) {
  ASSERT_GE(FittedChannelCount, 20);
  for (int m = 0; m < plat::hw::ModuleCount(); ++m) plat::hw::SetModuleTemperature(m, 23.0);
  std::memset(&::Setup.ValidChannels.Set, 0, sizeof ::Setup.ValidChannels.Set);
  Input(0, kInputVoltage, 4, -2, "dc 1.5");
  Input(1, kInputThermocouple, 400, 0, "tc K 250");
  ::Setup.ChannelThermoType[1] = 1;
  Input(2, kInputPt100, 200, 0, "rtd pt100 100 wires 3 lead 1.5");
  ::Setup.ChannelRtdWiring[2] = 1;
  Input(3, kInputResistance, 1000, 0, "resistance 470");
  Input(4, kInputPt1000, 100, -50, "rtd pt1000 -20 wires 2 lead 0.8");
  ::Setup.ChannelLeadResistance[4] = 80.0f;           // 0.8 ohm a lead
  Input(5, kInputThermocouple, 1500, 0, "tc J 600");  // shown in degF
  ::Setup.ChannelThermoType[5] = 0;
  ::Setup.ChannelTempUnit[5] = 1;  // degF
  Input(6, kInputThermocouple, 2500, 0, "tc C 1800");
  ::Setup.ChannelThermoType[6] = 7;
  Input(7, kInputThermocouple, 1000, -200, "tc L -150");
  ::Setup.ChannelThermoType[7] = 8;
  Input(25, kInputCurrent, 0.2f, -0.1f, "dc -0.25");  // on a 10 ohm shunt: -25 mA
  ::Setup.ChannelShunt[25] = 10.0f;
  Special(0, kInputFrequency, 100, "pulse 50");
  Special(1, kInputPwm, 100, "pulse 40 duty 25");
  Special(2, kInputCounter, 5e4f, "pulse 1000");
  ASSERT_TRUE(plat::hw::SetLogicInputs("fixed 0x005"));
  chan_test::NominalCalibration();
  ApplyAllChannelSettings();
  h_.AdvanceMs(3000);

  const struct {
    int ch;
    float value, tolerance;
  } expected[] = {{0, 1.5f, 0.002f},  {1, 250.0f, 0.6f},  {2, 100.0f, 0.3f},  {3, 470.0f, 0.3f},   {4, -20.0f, 0.3f},
                  {5, 1112.0f, 1.2f}, {6, 1800.0f, 1.5f}, {7, -150.0f, 0.8f}, {25, -0.025f, 1e-4f}};
  for (const auto& e : expected) {
    EXPECT_NEAR(ValueSnapshot[e.ch], e.value, e.tolerance) << "channel " << e.ch;
    EXPECT_NEAR(ModbusValues.Values[e.ch], e.value, e.tolerance) << "channel " << e.ch;
    EXPECT_FLOAT_EQ(BinaryReadValues[e.ch], ValueSnapshot[e.ch]) << "channel " << e.ch;
  }
  EXPECT_NEAR(ValueSnapshot[200], 50.0f, 0.3f);
  EXPECT_NEAR(ValueSnapshot[201], 25.0f, 1.0f);
  EXPECT_GT(ValueSnapshot[202], 2000.0f);  // about a thousand pulses a second
  EXPECT_FLOAT_EQ(ValueSnapshot[204], 1.0f);
  EXPECT_FLOAT_EQ(ValueSnapshot[205], 0.0f);
  EXPECT_FLOAT_EQ(ValueSnapshot[206], 1.0f);
  EXPECT_EQ(ModbusValues.LogicLow, 0x05);
  // An input beyond its display range: the range limit, and the invalid
  // pattern on Modbus.
  ASSERT_TRUE(plat::hw::SetInputSignal(0, "dc 3"));
  h_.AdvanceMs(100);
  EXPECT_NEAR(ValueSnapshot[0], 2.0f, 1e-3f);
  EXPECT_EQ(chan_test::Bits(ModbusValues.Values[0]), 0x7FFFFFFFu);
}

}  // namespace
