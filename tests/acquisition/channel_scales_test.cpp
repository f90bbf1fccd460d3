// Channel scales: display ranges, number formats, the hardware range with
// its calibration, the word scales of every input type, the transfer
// functions and the conversions between words and values.
#include "acquisition/channel_scales.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/thermocouple_tables.h"
#include "acquisition/transfer_functions.h"
#include "chan_engine_support.h"
#include "platform/hw/instrument.h"

namespace {

// EngineState gives each test a zeroed setup with span 10, coefficients A and D at 1, shunts of 1
// ohm and the nominal calibration, and puts setup and calibration back afterwards. Most tests set
// the fields a scale depends on, call Configure, which recomputes that channel's scales, and then
// read the tables.
class Scales : public chan_test::EngineState {
 protected:
  // Writes the setup fields alone and recomputes nothing. A test that goes on to read limits,
  // ranges or formats has to call Configure afterwards; EvaluateChannelFunction and
  // ApplyChannelFunction can be tried straight away.
  static void Function(uint8_t ch, uint8_t code, float a, float b, float c = 0, float d = 1) {
    ::Setup.ChannelFunction[ch] = code;
    ::Setup.ChannelCoeffA[ch] = a;
    ::Setup.ChannelCoeffB[ch] = b;
    ::Setup.ChannelCoeffC[ch] = c;
    ::Setup.ChannelCoeffD[ch] = d;
  }
};

// The position runs from -100 (level at the bottom) to 100 (level at the top). Position 50 with
// span 10 and level 0 puts 150/200 of the span below the level and 50/200 above it: -7.5 to 2.5.
TEST_F(Scales, SpanLevelAndScreenPositionGiveTheDisplayRange) {
  const struct {
    int8_t position;
    float min, max;
  } cases[] = {{0, -5, 5}, {-100, 0, 10}, {100, -10, 0}, {50, -7.5f, 2.5f}};
  for (const auto& c : cases) {
    Configure(0, kInputVoltage, 10, 0, c.position);
    EXPECT_FLOAT_EQ(ChannelMinTable[0], c.min) << int(c.position);
    EXPECT_FLOAT_EQ(ChannelMaxTable[0], c.max) << int(c.position);
    EXPECT_FLOAT_EQ(TraceMinTable[0], c.min);
    EXPECT_FLOAT_EQ(TraceMaxTable[0], c.max);
  }
}

// Finite values are clamped to the nearest limit, so a span of 0 becomes 0.001 and 1e6 becomes
// 200. Values that are not finite get a default instead: an infinite span becomes 1, not 200, and
// a NaN level becomes 0.
TEST_F(Scales, SpansAndLevelsAreKeptWithinTheirTypesLimits) {
  Configure(0, kInputVoltage, 0, 0);
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[0], 0.001f);
  Configure(0, kInputVoltage, 1e6f, 500);
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[0], 200.0f);
  EXPECT_FLOAT_EQ(WorkingDisplayLevel[0], 100.0f);
  // The setup itself keeps its value until the working copy is stored.
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplaySpan[0], 1e6f);
  StoreChannelDisplayRange(0);
  EXPECT_FLOAT_EQ(::Setup.ChannelDisplaySpan[0], 200.0f);
  Configure(0, kInputVoltage, std::numeric_limits<float>::infinity(), NAN);
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[0], 1.0f);
  EXPECT_FLOAT_EQ(WorkingDisplayLevel[0], 0.0f);
  Configure(1, kInputPt1000, 1, -3000);  // the PT100 row
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[1], 5.0f);
  EXPECT_FLOAT_EQ(WorkingDisplayLevel[1], -2000.0f);
  // Function channels and channels with a transfer function: the wide limits.
  ::Setup.ChannelDisplaySpan[210] = 1e13f;
  UpdateChannelScaleRange(210);
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[210], 1e12f);
  // The function has to be set before Configure, because it decides which limits apply. Without it
  // the span of 5000 would be cut to the plain voltage limit of 200.
  Function(2, 2, 1000, 0);
  Configure(2, kInputVoltage, 5000, 0);
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[2], 5000.0f);
}

// In the live setup both channels are plain voltage inputs, which would cut 5000 to 200 and leave
// 20 as it is. The results 5000 and 100 therefore show that type and option are taken from the
// image passed in.
TEST_F(Scales, AnImageIsSanitisedByItsOwnTypesAndTheRateOptionIsWide) {
  auto image = std::make_unique<SetupBlock>(::Setup);
  image->ChannelType[0] = kInputVoltage;
  image->ChannelOption[0] = 2;  // rate: volts per second
  image->ChannelDisplaySpan[0] = 5000;
  image->ChannelType[1] = kInputResistance;
  image->ChannelDisplaySpan[1] = 20;
  LoadChannelDisplayRangeFrom(0, image.get());
  LoadChannelDisplayRangeFrom(1, image.get());
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[0], 5000.0f);
  EXPECT_FLOAT_EQ(WorkingDisplaySpan[1], 100.0f);
  StoreChannelDisplayRangeTo(1, image.get());
  EXPECT_FLOAT_EQ(image->ChannelDisplaySpan[1], 100.0f);
}

// The range must hold twice the larger magnitude of the two display limits. Exactly 20 V still
// fits the 20 V range, while 20.02 V moves up one index, so the comparison must not round an exact
// fit upwards.
TEST_F(Scales, AVoltageRangeCoversTheDisplayedPeakToPeak) {
  Configure(0, kInputVoltage, 20, 0);      // +-10 V
  EXPECT_EQ(ChannelRangeIndex[0], 14);     // 20 V peak to peak
  Configure(0, kInputVoltage, 20.02f, 0);  // +-10.01 V
  EXPECT_EQ(ChannelRangeIndex[0], 15);
  Configure(0, kInputVoltage, 0.2f, 0);  // +-0.1 V
  EXPECT_EQ(ChannelRangeIndex[0], 8);
  // The calibration of the range: gain and the count of 0 V.
  CalibrationBlock.Gain[13] = 50000;
  // The calibration entry lies one below the range index: range 14 uses entry 13. The gain entry
  // is the number of counts over the range's 20 V, and the offset entry shifts the 0 V word from
  // 32768, here to 32648.
  CalibrationBlock.Offset[13] = -120;
  // The scales hold results computed from the calibration, so a changed entry shows up once the
  // channel is configured again.
  Configure(0, kInputVoltage, 20, 0);
  EXPECT_FLOAT_EQ(ChannelInputGain[0], 20.0f / 50000);
  EXPECT_FLOAT_EQ(ChannelInputOffset[0], 32768.0f - 120);
  EXPECT_FLOAT_EQ(ChannelWordGain[0], ChannelInputGain[0]);
  EXPECT_FLOAT_EQ(ChannelWordOffset[0], ChannelInputOffset[0]);
  EXPECT_EQ(ChannelZeroWord[0], 32768 - 120);
}

TEST_F(Scales, ACurrentInputsRangeIsTheVoltageOnItsShunt) {
  ::Setup.ChannelShunt[0] = 10.0f;
  Configure(0, kInputCurrent, 0.2f, 0);  // +-0.1 A: +-1 V on 10 ohms
  EXPECT_EQ(ChannelRangeIndex[0], 11);
  EXPECT_FLOAT_EQ(ChannelInputGain[0], 2.0f / 51117 / 10);  // the gain divided by the shunt
  const uint16_t w = chan_test::VoltageWord(11, 0.5);       // 0.05 A
  EXPECT_NEAR(Physical(0, w), 0.05, 1e-4);
}

TEST_F(Scales, TheSymmetricOptionTakesTheNextSeriesValue) {
  ::Setup.ChannelOption[0] = 1;
  // Without the option, 6 V peak to peak would fit the 10 V range, index 13. With it, 3 is raised
  // to 5 and doubled to 10, and +-10 V needs index 14. The word scale then starts at word 0 for 0
  // V and reaches 5 V at 65536.
  Configure(0, kInputVoltage, 6, 0);  // +-3 V: 5, doubled
  EXPECT_EQ(ChannelRangeIndex[0], 14);
  EXPECT_FLOAT_EQ(ChannelWordGain[0], 5.0f / 65536);
  EXPECT_FLOAT_EQ(ChannelWordOffset[0], 0.0f);
}

TEST_F(Scales, TheRateOptionScalesTheWordOnItsRange) {
  ::Setup.ChannelOption[0] = 2;
  ::Setup.ChannelRange[0] = 4;
  CalibrationBlock.Offset[4] = 77;
  // The word scale and the hardware zero come from different places here. The scale spreads 20
  // over 65536 words around 32768, whatever the calibration, while the zero word uses the offset
  // of the range stored in the setup, entry 4.
  Configure(0, kInputVoltage, 20, 0);
  EXPECT_FLOAT_EQ(ChannelWordGain[0], 20.0f / 65536);
  EXPECT_FLOAT_EQ(ChannelWordOffset[0], 32768.0f);
  EXPECT_EQ(ChannelZeroWord[0], 32768 + 77);
  // Options above 1 belong to voltage inputs only.
  ::Setup.ChannelType[1] = kInputCurrent;
  ::Setup.ChannelOption[1] = 2;
  EXPECT_EQ(GetChannelOptionByte(1), 0);
  EXPECT_EQ(GetChannelOptionByte(0), 2);
}

// The upper limit of 1000 degC plus 40 gives 1040 degC, about 0.043 V for type K. Doubled for peak
// to peak that is 0.0856 V, which fits the 0.1 V range. The thermocouple type must be set before
// Configure, since the EMF depends on it.
TEST_F(Scales, AThermocoupleRangeCoversTheEmfFortyDegreesAbove) {
  ::Setup.ChannelThermoType[0] = 1;             // K
  Configure(0, kInputThermocouple, 1000, 500);  // 0 .. 1000 degC
  EXPECT_NEAR(2 * InterpolateSensorTable(1040.0f, 1), 0.0856, 0.0005);
  EXPECT_EQ(ChannelRangeIndex[0], 7);  // 0.1 V
}

TEST_F(Scales, ProbesAndResistancesUseTheTwoVoltRange) {
  for (uint8_t type : {kInputPt100, kInputPt1000, kInputResistance}) {
    Configure(0, type, 2000, 1000);
    EXPECT_EQ(ChannelRangeIndex[0], 11) << int(type);
  }
  // The upper display limit decides for resistances: level 500 with span 1000 ends at 1000 ohms
  // and stays on range 0, while span 2000 ends at 1500 ohms and needs range 1. For the probes the
  // type decides, with equal limits on both.
  Configure(0, kInputResistance, 1000, 500);
  EXPECT_EQ(ChannelResistanceRange[0], 0);
  Configure(0, kInputResistance, 2000, 500);
  EXPECT_EQ(ChannelResistanceRange[0], 1);
  Configure(0, kInputPt1000, 100, 50);
  EXPECT_EQ(ChannelResistanceRange[0], 1);
  Configure(0, kInputPt100, 100, 50);
  EXPECT_EQ(ChannelResistanceRange[0], 0);
}

// The larger magnitude of the display limits picks a word scale of +-100, +-500 or +-2500 degrees.
// Span 400 around 0 reaches 200, so the scale is +-500 and the full width 1000.
TEST_F(Scales, TemperatureWordsSpanOneHundredFiveHundredOrTwentyFiveHundredDegrees) {
  const struct {
    float span, level, full;
  } cases[] = {{99, 49.5f, 200}, {150, 75, 1000}, {1200, 600, 5000}, {400, 0, 1000}};
  for (const auto& c : cases) {
    Configure(0, kInputPt100, c.span, c.level);
    EXPECT_FLOAT_EQ(ChannelWordGain[0], c.full / 65536) << c.span;
    EXPECT_FLOAT_EQ(ChannelWordOffset[0], 32768.0f);
  }
  Configure(0, kInputPt100, 99, 49.5f);
  // The top word is one step short of full scale: (65535 - 32768) * 200 / 65536 is 99.997, hence
  // the tolerance.
  EXPECT_NEAR(Physical(0, 65535), 100.0, 0.01);
}

TEST_F(Scales, SpecialInputWordScales) {
  const struct {
    uint8_t type;
    float max, full;
  } cases[] = {{kInputFrequency, 5000, 10000},
               {kInputFrequency, 1000, 10000},
               {kInputFrequency, 99, 100},
               {kInputFrequency, 150000, 150000},
               {kInputPwm, 100, 100}};
  for (const auto& c : cases) {
    Configure(200, c.type, c.max, 0, -100);
    EXPECT_FLOAT_EQ(ChannelWordGain[200], c.full / 65536) << int(c.type) << " " << c.max;
    EXPECT_FLOAT_EQ(ChannelWordOffset[200], 0.0f);
  }
  // The step grows before the 16-bit word is full: 60000 would still fit with a step of 1 but
  // already gets 10. Likewise 6e6 gets 1000, as a step of 100 would again need 60000 words.
  const struct { float max, step; } counts[] = {{5e4f, 1}, {6e4f, 10}, {5e5f, 10}, {6e6f, 1000}, {1e7f, 1000}};
  for (const auto& c : counts) {
    Configure(201, kInputCounter, c.max, 0, -100);
    EXPECT_FLOAT_EQ(ChannelWordGain[201], c.step) << c.max;
  }
}

TEST_F(Scales, ACountersDetectionLevelGoesToItsTwoFpgaWords) {
  ::Setup.ChannelOffset[202] = 25;  // 2.5 V
  Configure(202, kInputCounter, 1000, 0, -100);
  EXPECT_EQ(ChannelRangeIndex[202], 13);  // 2 x 3.5 V within 10 V
  // The expected word is truncated to an integer, not rounded, and compared exactly, so the code
  // under test must convert the same way. Both words of channel 202, at offsets 404 and 405, carry
  // the same level.
  const uint16_t w = static_cast<uint16_t>(2.5f / ChannelInputGain[202] + ChannelInputOffset[202]);
  EXPECT_EQ(FpgaStatusWord(plat::hw::kStatusThresholdBase + 2 * 202), w);
  EXPECT_EQ(FpgaStatusWord(plat::hw::kStatusThresholdBase + 2 * 202 + 1), w);
}

TEST_F(Scales, NumberFormats) {
  const struct {
    uint8_t type, function;
    float span, a;
    int8_t prefix;
    uint8_t decimals, mode;
  } cases[] = {
      {kInputVoltage, 0, 10, 1, 0, 3, 0},         // +-5 V
      {kInputVoltage, 0, 1, 1, -1, 1, 0},         // +-0.5 V: milli
      {kInputVoltage, 0, 0.0004f, 1, -1, 3, 0},   // +-0.2 mV: no micro without a function
      {kInputVoltage, 2, 10000, 1, 1, 3, 0},      // +-5000: kilo
      {kInputVoltage, 2, 0.0004f, 1, -2, 1, 0},   // +-0.2 milli with a function: micro
      {kInputThermocouple, 0, 3000, 1, 0, 0, 1},  // +-1500 degC: no kilo
      {kInputCounter, 0, 1e6f, 1, 0, 0, 3},
  };
  for (const auto& c : cases) {
    // Also clears the function of the row before, which would otherwise still allow the micro and
    // kilo prefixes.
    Function(0, c.function, c.a, 0);
    Configure(0, c.type, c.span, 0);
    EXPECT_EQ(ChannelPrefixPower[0], c.prefix) << int(c.type) << " " << c.span;
    EXPECT_EQ(ChannelDecimals[0], c.decimals) << int(c.type) << " " << c.span;
    EXPECT_EQ(ChannelFormatMode[0], c.mode) << int(c.type) << " " << c.span;
  }
  // A function channel's format comes from its scale mode; mode 3 has no prefix.
  ::Setup.ChannelScaleMode[205] = 2;
  ::Setup.ChannelDisplaySpan[205] = 0.001f;
  UpdateChannelScaleRange(205);
  EXPECT_EQ(ChannelFormatMode[205], 3);
  EXPECT_EQ(ChannelPrefixPower[205], 0);
  EXPECT_EQ(ChannelDecimals[205], 4);
}

// EvaluateChannelFunction goes from input to displayed value and ApplyChannelFunction goes back. A
// quadratic has two inputs for one value, so its rows use the x that the inverse picks: for 1, 3,
// -4 the input -8 gives 64 - 24 - 4 = 36, and 36 gives -8 again.
TEST_F(Scales, TransferFunctionsAndTheirInverses) {
  const struct {
    uint8_t code;
    float a, b, c, d, x;
  } cases[] = {
      {1, 0, 10, 100, 0, 3},  // the line through (0, 0) and (10, 100)
      {2, 2, 1, 0, 0, -3},   {4, 2, 0, 1, 0, 2},       {4, 1, 3, -4, 0, -8},   {5, 2, 1, 0, 0, 7},
      {6, 2, 1, 3, 2, 4},    {7, 2, 1, 0.5f, 0, 1.5f}, {8, 4, 1, 0, 0, 0.25f},
  };
  for (const auto& c : cases) {
    Function(0, c.code, c.a, c.b, c.c, c.d);
    const float y = EvaluateChannelFunction(0, c.x);
    EXPECT_NEAR(ApplyChannelFunction(0, y), c.x, 1e-4) << int(c.code);
  }
  // x^2 + 3 x - 4 = 36 has the roots 5 and -8: the one of larger magnitude.
  Function(0, 4, 1, 3, -4);
  EXPECT_FLOAT_EQ(ApplyChannelFunction(0, 36), -8.0f);
  Function(0, 4, 2, 0, 1);
  EXPECT_FLOAT_EQ(EvaluateChannelFunction(0, 2), 9.0f);
  EXPECT_FLOAT_EQ(ApplyChannelFunction(0, 9), 2.0f);
  Function(0, 3, 2, 1);
  // Code 3 does not bring the sign back: -4 returns as 4.
  EXPECT_FLOAT_EQ(ApplyChannelFunction(0, EvaluateChannelFunction(0, -4)), 4.0f);
  Function(0, 8, 1, 0);
  // Where the reciprocal would divide by zero, both directions give the finite value 1e9.
  EXPECT_FLOAT_EQ(EvaluateChannelFunction(0, 0), 1e9f);
  EXPECT_FLOAT_EQ(ApplyChannelFunction(0, 0), 1e9f);
  Function(0, 4, 0, 1, 1);
  EXPECT_FLOAT_EQ(ApplyChannelFunction(0, 5), 0.0f);  // no inverse without A
  // Current inputs: the inverse is the voltage on the shunt.
  ::Setup.ChannelType[1] = kInputCurrent;
  ::Setup.ChannelShunt[1] = 50.0f;
  EXPECT_FLOAT_EQ(ApplyChannelFunction(1, 0.02f), 1.0f);
}

// A and B are the x values of the two points. When they are equal there is no slope, so every
// input gives C, here 3, and the inverse is NaN. The range choice must cope with that NaN: it
// falls back to index 14, where +-5 V alone would need index 13.
TEST_F(Scales, ATwoPointLineWithEqualPointsHasNoInverseAndTheRangeFallsBack) {
  Function(0, 1, 5, 5, 3, 1);
  EXPECT_FLOAT_EQ(EvaluateChannelFunction(0, 123), 3.0f);
  EXPECT_TRUE(std::isnan(ApplyChannelFunction(0, 3)));
  Configure(0, kInputVoltage, 10, 0);
  EXPECT_EQ(ChannelRangeIndex[0], 14);  // +-10
}

TEST_F(Scales, RawWordsToDisplayWordsAndBack) {
  Configure(0, kInputVoltage, 10, 0);  // -5 .. 5 V
  const int range = ChannelRangeIndex[0];
  const uint16_t zero = chan_test::VoltageWord(range, 0.0);
  EXPECT_NEAR(RawToScaledFloat(0, zero), 32768.0, 2.0);
  EXPECT_NEAR(RawToDisplayWord(0, chan_test::VoltageWord(range, 2.5)), 49152, 3);
  EXPECT_EQ(RawToDisplayWord(0, 65535), 65535);  // beyond +5 V
  EXPECT_EQ(RawToDisplayWord(0, 0), 0);
  EXPECT_NEAR(ValueToRawWord(0, 2.5f), chan_test::VoltageWord(range, 2.5), 2);
  EXPECT_EQ(ValueToRawWord(0, -100.0f), 0);
  EXPECT_EQ(ValueToRawWord(0, NAN), 0);
  // With a transfer function: the displayed value is the function's.
  Function(1, 2, 10, 0);                // 10 x
  // The limits of +-50 go back through the function to +-5 V at the input, so a displayed 25
  // corresponds to the word for 2.5 V.
  Configure(1, kInputVoltage, 100, 0);  // -50 .. 50 displayed
  EXPECT_NEAR(RawToDisplayWord(1, chan_test::VoltageWord(ChannelRangeIndex[1], 2.5)), 49152, 3);
  EXPECT_NEAR(ValueToRawWord(1, 25.0f), chan_test::VoltageWord(ChannelRangeIndex[1], 2.5), 2);
  // The run's word scale for its recorded data.
  SnapshotChannelCalibration();
  // Changing the live gain after the snapshot separates the two sources. Source 1 still reads the
  // word as 2.5 V by the snapshot, while source 0 now reads it as about 5 V.
  ChannelWordGain[0] *= 2;
  EXPECT_NEAR(RawToDisplayWordWithSource(0, chan_test::VoltageWord(range, 2.5), 1), 49152, 3);
  EXPECT_NE(RawToDisplayWordWithSource(0, chan_test::VoltageWord(range, 2.5), 0),
            RawToDisplayWordWithSource(0, chan_test::VoltageWord(range, 2.5), 1));
  // A function channel's word is its own display word.
  EXPECT_EQ(RawToDisplayWord(220, 1234), 1234);
  EXPECT_EQ(RawToDisplayWordWithSource(220, 1234, 1), 1234);
  EXPECT_FLOAT_EQ(RawToScaledFloat(220, 1234), 1234.0f);
}

TEST_F(Scales, ApplyingAllChannelsCoversTheFittedAndTheSpecialInputs) {
  // The register page must be mapped before the settings are applied, because applying them writes
  // the FIFO reset. Clearing the log leaves just those writes to be counted.
  EXPECT_TRUE(plat::hw::ConfigureFromText("", {}));
  FpgaWindow = plat::hw::MapRegisterPage(kFpgaWindowAddress);
  plat::hw::ClearFpgaWriteLog();
  FittedChannelCount = 40;
  AcquisitionEnabled = 0;
  // With span 10 around 0 a computed maximum is 5, so a remaining -1 marks a channel that was
  // passed over.
  for (int ch = 0; ch < 204; ++ch) ChannelMaxTable[ch] = -1.0f;
  ApplyAllChannelSettings();
  EXPECT_FLOAT_EQ(ChannelMaxTable[39], 5.0f);
  EXPECT_FLOAT_EQ(ChannelMaxTable[40], -1.0f);  // not fitted
  EXPECT_FLOAT_EQ(ChannelMaxTable[199], -1.0f);
  EXPECT_FLOAT_EQ(ChannelMaxTable[200], 5.0f);
  EXPECT_FLOAT_EQ(ChannelMaxTable[203], 5.0f);
  const auto writes = plat::hw::FpgaWriteLog(plat::hw::RegFifoReset);
  // The reset is a pulse: 1 must be followed by 0. Acquisition ends up enabled even though it was
  // off before the call.
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].value, 1);
  EXPECT_EQ(writes[1].value, 0);
  EXPECT_EQ(AcquisitionEnabled, 1);
  // The fixture does not restore this flag, and the tick handler in other tests depends on it.
  AcquisitionEnabled = 0;
}

TEST_F(Scales, AFunctionSlotsChangeChecksItsSourcesAndRefreshesItsScale) {
  ::Setup.FunctionSourceA[3] = 230;  // a later function channel: not allowed
  ::Setup.ChannelDisplaySpan[207] = 8;
  ::Setup.ChannelDisplayLevel[207] = 1;
  // Slot 3 is channel 207, and a source must have a lower number than the slot's own channel, so
  // 230 is replaced in the setup itself. The same call recomputes the limits: level 1 with half of
  // span 8 on each side gives -3 to 5.
  ApplyChannelChange(207, 0);
  EXPECT_LT(::Setup.FunctionSourceA[3], 207);
  EXPECT_FLOAT_EQ(ChannelMinTable[207], -3.0f);
  EXPECT_FLOAT_EQ(ChannelMaxTable[207], 5.0f);
}

}  // namespace
