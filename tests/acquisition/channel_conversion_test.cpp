// Measured words into channel words by input type: voltage and current keep
// the hardware word, thermocouples get their cold junction, probes and
// resistances are linearised, and every word stays within 0..65535. Also the
// simulated signals.
#include "acquisition/channel_conversion.h"

#include <cmath>
#include <gtest/gtest.h>

#include "acquisition/frame_chain.h"
#include "acquisition/input_types.h"
#include "acquisition/thermocouple_tables.h"
#include "chan_engine_support.h"
#include "platform/hw/signals.h"

namespace {

using chan_test::ResistanceWord;
using chan_test::VoltageWord;

constexpr uint8_t kTypeK = 1;

class Conversion : public chan_test::EngineState {};

TEST_F(Conversion, VoltageKeepsTheHardwareWord) {
  Configure(0, kInputVoltage, 10, 0);
  EXPECT_EQ(Convert(0, 40000), 40000);
  EXPECT_NEAR(Physical(0, Convert(0, VoltageWord(ChannelRangeIndex[0], 1.5))), 1.5, 1e-3);
}

TEST_F(Conversion, AFilteredVoltageFollowsSlowly) {
  Configure(0, kInputVoltage, 10, 0);
  ::Setup.ChannelFilterCutoff[0] = 1.0f;
  ChannelFilterControl[0] = 0x81;
  EXPECT_EQ(Convert(0, 30000), 30000);
  EXPECT_LT(Convert(0, 40000), 30100);
}

TEST_F(Conversion, ThermocoupleColdJunction) {
  ::Setup.ChannelThermoType[0] = kTypeK;
  Configure(0, kInputThermocouple, 100, 0);
  const uint16_t zero_volts = VoltageWord(ChannelRangeIndex[0], 0.0);
  // 0 V at the terminals of a module at 23 degC: the junction is at 23 degC.
  Convert(0, zero_volts);
  EXPECT_NEAR(ChannelPhysical[0], 23.0, 0.05);
  EXPECT_NEAR(Physical(0, RawChannelWords[0]), 23.0, 0.05);
  // The module's correction word (hundredths of a degree).
  ModuleEepromImage[0][0] = 150;
  Convert(0, zero_volts);
  EXPECT_NEAR(ChannelPhysical[0], 24.5, 0.05);
  ModuleEepromImage[0][0] = static_cast<uint16_t>(-250);
  Convert(0, zero_volts);
  EXPECT_NEAR(ChannelPhysical[0], 20.5, 0.05);
  // Without compensation: 0 degC.
  ::Setup.ChannelColdJunction[0] = 1;
  Convert(0, zero_volts);
  EXPECT_NEAR(ChannelPhysical[0], 0.0, 0.05);
}

// The simulated instrument's EMFs of every type, cold junction at 23 degC,
// read back as their temperature every 10 degC from low to high, shown over
// -1000 .. 1000 degC (type C over -2500 .. 2500 degC). The range's counts and
// the table's straight lines: about a degree; type C's last row, which the
// instrument holds as it stands, lies 8.5 uV below the reference where the EMF
// rises by only 9 uV a degree.
TEST_F(Conversion, ThermocoupleEmfsOfEveryTypeReadTheirTemperature) {
  const struct {
    uint8_t type;
    double low, high;
    float span = 2000;
    double tolerance = 1.2;
  } cases[] = {{0, 100, 1000}, {1, -150, 1000}, {2, -150, 350},          {3, 300, 1500}, {4, 600, 1500},
               {5, -150, 900}, {6, -150, 1200}, {7, 0, 2320, 5000, 1.5}, {8, -200, 850}, {9, 300, 1500}};
  for (const auto& c : cases) {
    ::Setup.ChannelThermoType[0] = c.type;
    Configure(0, kInputThermocouple, c.span, 0);
    for (double t = c.low; t <= c.high; t += 10) {
      const double emf = plat::hw::ThermocoupleEmf(c.type, t) - plat::hw::ThermocoupleEmf(c.type, 23.0);
      Convert(0, VoltageWord(ChannelRangeIndex[0], emf));
      EXPECT_NEAR(ChannelPhysical[0], t, c.tolerance) << ThermocoupleTypeLetters[c.type] << " " << t;
    }
  }
}

TEST_F(Conversion, TemperatureUnits) {
  ::Setup.ChannelThermoType[0] = kTypeK;
  ::Setup.ChannelColdJunction[0] = 1;
  ::Setup.ChannelTempUnit[0] = 1;
  Configure(0, kInputThermocouple, 400, 200);
  const float e100 = InterpolateSensorTable(100.0f, kTypeK);
  EXPECT_NEAR(ConvertThermocoupleValue(0, static_cast<uint16_t>(e100 / ChannelInputGain[0] + ChannelInputOffset[0])),
              212.0f, 0.5f);
  ::Setup.ChannelTempUnit[0] = 2;
  EXPECT_NEAR(ConvertThermocoupleValue(0, static_cast<uint16_t>(e100 / ChannelInputGain[0] + ChannelInputOffset[0])),
              373.15f, 0.3f);
}

TEST_F(Conversion, ProbesAndResistancesBecomeWordsOfTheirScale) {
  Configure(0, kInputPt100, 200, 100);  // 0 .. 200 degC: +-500 degC over the word
  Configure(1, kInputPt1000, 200, 100);
  Configure(2, kInputResistance, 1000, 500);
  EXPECT_EQ(ChannelRangeIndex[0], 11);
  Convert(0, ResistanceWord(plat::hw::PlatinumResistance(100, 100.0)));
  EXPECT_NEAR(Physical(0, RawChannelWords[0]), 100.0, 0.1);
  EXPECT_NEAR(ChannelWordGain[0], 1000.0 / 65536, 1e-9);
  Convert(1, ResistanceWord(plat::hw::PlatinumResistance(1000, 100.0), true));
  EXPECT_NEAR(Physical(1, RawChannelWords[1]), 100.0, 0.2);
  Convert(2, ResistanceWord(470.0));
  EXPECT_NEAR(Physical(2, RawChannelWords[2]), 470.0, 0.1);
  EXPECT_NEAR(LastResistance[2], 470.0, 0.1);
}

TEST_F(Conversion, WordsStayWithinTheirRange) {
  Configure(0, kInputPt100, 50, 25);  // word scale +-100 degC
  Convert(0, ResistanceWord(plat::hw::PlatinumResistance(100, 400.0)));
  EXPECT_EQ(RawChannelWords[0], 65535);
  Convert(0, ResistanceWord(plat::hw::PlatinumResistance(100, -150.0)));
  EXPECT_EQ(RawChannelWords[0], 0);
  EXPECT_EQ(LimitToWord(NAN), 0);
  EXPECT_EQ(LimitToWord(-1.0f), 0);
  EXPECT_EQ(LimitToWord(1e9f), 65535);
  EXPECT_EQ(LimitToWord(1234.9f), 1234);
}

TEST_F(Conversion, TheSpecialInputTypesAreLeftToTheirOwnConversion) {
  for (uint8_t type : {4, 5, 6, 9}) {
    ::Setup.ChannelType[10] = type;
    RawChannelWords[10] = 777;
    MeasuredWords[10] = 1;
    ConvertChannelByType(10);
    EXPECT_EQ(RawChannelWords[10], 777) << int(type);
  }
  RawChannelWords[204] = 5;
  ConvertChannelByType(204);  // no such input
  EXPECT_EQ(RawChannelWords[204], 5);
}

TEST_F(Conversion, SimulatedSignalsFollowTheirFormulas) {
  FittedChannelCount = 40;
  for (int ch = 0; ch < 40; ++ch) Configure(static_cast<uint8_t>(ch), kInputVoltage, 10, 0);
  ::Setup.ChannelThresholds[0][0] = 50.0f;  // channel 0's sine in Hz
  FrameCount = 5;
  LogicInputWord = 0;
  GenerateSimulatedSignals();
  const int w0 = static_cast<uint16_t>(32768.0 + 25000.0 * std::sin(2.0 * 3.141592653589793 * 5 * 50 / 1000.0));
  EXPECT_EQ(MeasuredWords[0], w0);
  EXPECT_EQ(MeasuredWords[1], w0 + 1000);
  EXPECT_EQ(MeasuredWords[2], 0x7000);
  EXPECT_EQ(MeasuredWords[5], w0 - 5000);
  EXPECT_EQ(MeasuredWords[21], w0 + 21000 > 65535 ? 65535 : w0 + 21000);  // more than 20 inputs fitted
  EXPECT_EQ(MeasuredWords[39], std::min(65535, w0 + 39000));
  EXPECT_EQ(MeasuredWords[40], 0);  // not fitted
  EXPECT_EQ(RawChannelWords[0], MeasuredWords[0]);
  EXPECT_EQ(RawChannelWords[39], MeasuredWords[39]);
  // The logic word counts every 512 frames.
  FrameCount = 512;
  GenerateSimulatedSignals();
  const uint16_t logic = LogicInputWord;
  FrameCount = 513;
  GenerateSimulatedSignals();
  EXPECT_EQ(LogicInputWord, logic);
  FrameCount = 1024;
  GenerateSimulatedSignals();
  EXPECT_EQ(LogicInputWord, logic + 1);
}

}  // namespace
