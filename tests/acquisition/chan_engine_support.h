// Shared pieces of the channel-engine tests: a clean engine state (setup
// defaults of the channel fields, the nominal calibration of the simulated
// front end, module temperatures, filters and lead measurements reset), and
// the measured words the simulated instrument delivers for a voltage or a
// resistance.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "acquisition/channel_conversion.h"
#include "acquisition/channel_scales.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/filters.h"
#include "acquisition/frame_input.h"
#include "acquisition/module_bus.h"
#include "acquisition/rtd.h"
#include "acquisition/scan_plan.h"
#include "acquisition/value_arrays.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/hw/signals.h"
#include "support/nominal_calibration.h"

namespace chan_test {

// The measured word of a voltage on hardware range i, and of a resistance
// (tenfold: the 0.1 mA range), as the simulated front end delivers them.
inline uint16_t VoltageWord(int range, double volts) { return plat::hw::NominalVoltageWord(range, volts); }
inline uint16_t ResistanceWord(double ohms, bool tenfold = false) {
  return plat::hw::NominalResistanceWord(ohms, tenfold);
}

// The bit pattern of a float (taken by value: the value arrays are packed).
inline uint32_t Bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

using qar_test::NominalCalibration;

// A setup with every channel a voltage input shown over 10 V around 0, no
// transfer function, unit coefficients, and the engine's working state at
// its start.
class EngineState : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_setup_ = std::make_unique<SetupBlock>(::Setup);
    saved_calibration_ = CalibrationBlock;
    saved_fitted_ = FittedChannelCount;
    std::memset(&::Setup, 0, sizeof ::Setup);
    for (int ch = 0; ch < 244; ++ch) {
      ::Setup.ChannelDisplaySpan[ch] = 10.0f;
      ::Setup.ChannelCoeffA[ch] = 1.0f;
      ::Setup.ChannelCoeffD[ch] = 1.0f;
      if (ch < 204) ::Setup.ChannelShunt[ch] = 1.0f;
      if (ch < 204) ::Setup.ChannelFilterCutoff[ch] = 1.0f;
    }
    NominalCalibration();
    for (float& t : ModuleTemperature) t = 23.0f;
    std::memset(ModuleEepromImage, 0, sizeof ModuleEepromImage);
    std::memset(ChannelFilterControl, 0, sizeof ChannelFilterControl);
    std::memset(MeasuredWords, 0, sizeof MeasuredWords);
    std::memset(RawChannelWords, 0, sizeof RawChannelWords);
    std::memset(ChannelRangeCentre, 0, sizeof ChannelRangeCentre);
    for (int ch = 0; ch < 204; ++ch) ResetChannelConversionState(static_cast<uint8_t>(ch));
    ResetSpecialInputs();
    ScanRateHz = 1000.0;
    BoardRevision = 0;
    FittedChannelCount = 200;
    ModelFlag = 0;
  }
  void TearDown() override {
    ::Setup = *saved_setup_;
    CalibrationBlock = saved_calibration_;
    FittedChannelCount = saved_fitted_;
    std::memset(ChannelFilterControl, 0, sizeof ChannelFilterControl);
    ScanRateHz = 1000.0;
  }
  // The channel's type (and display range), with its scales computed.
  static void Configure(uint8_t ch, uint8_t type, float span, float level, int8_t position = 0) {
    ::Setup.ChannelType[ch] = type;
    ::Setup.ChannelDisplaySpan[ch] = span;
    ::Setup.ChannelDisplayLevel[ch] = level;
    ::Setup.ChannelScreenPosition[ch] = position;
    UpdateChannelScaleRange(ch);
  }
  // A measured word through the conversion: the channel word.
  static uint16_t Convert(uint8_t ch, uint16_t measured) {
    MeasuredWords[ch] = measured;
    ConvertChannelByType(ch);
    return RawChannelWords[ch];
  }
  // The physical value of a channel word by the channel's word scale.
  static float Physical(uint8_t ch, uint16_t word) {
    return (static_cast<float>(word) - ChannelWordOffset[ch]) * ChannelWordGain[ch];
  }

 private:
  std::unique_ptr<SetupBlock> saved_setup_;
  CalibrationData saved_calibration_{};
  uint8_t saved_fitted_ = 0;
};

}  // namespace chan_test
