// The conversion of measured words into channel words, and the simulated
// signals.
#include "acquisition/channel_conversion.h"

#include <cmath>

#include "acquisition/background_services.h"
#include "acquisition/channel_scales.h"
#include "acquisition/filters.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "acquisition/rtd.h"
#include "acquisition/thermocouple_tables.h"
#include "core/setup_block.h"
#include "core/startup.h"

// Turns measured words into channel words, one channel at a time. ConvertChannelByType picks the
// path by input type: voltage and current words are only filtered, while sensor words become a
// physical value that is filtered, kept in ChannelPhysical and scaled back to a word.
// GenerateSimulatedSignals fills the measured words itself and sends them down the same path. The
// word scale of a channel must be computed beforehand, because the way back divides by its gain.
float ChannelPhysical[204];

namespace {
// The simulation's state: the ramp, the logic counter and the noise source.
uint32_t g_ramp = 0;
uint16_t g_logic_counter = 0;
uint32_t g_noise = 12345;

int Noise15() {
  g_noise = g_noise * 1103515245u + 12345u;
  // The upper bits are taken because the low bits of such a generator repeat after short periods;
  // the result is 0..32767.
  return static_cast<int>((g_noise >> 16) & 0x7FFF);
}

uint16_t Limited(int v) { return static_cast<uint16_t>(v < 0 ? 0 : v > 65535 ? 65535 : v); }
}  // namespace

float ApplyChannelGainOffset(uint8_t channel, float value) {
  // With a gain of 200 / 65536 and an offset of 32768, 25 degrees become 8192 + 32768 = 40960.
  return value / ChannelWordGain[channel] + ChannelWordOffset[channel];
}

float ColdJunctionTemperature(uint8_t channel) {
  // The special inputs belong to no module: they take the last module's terminals.
  int module = channel / 20;
  if (module >= kMaxModules) module = kMaxModules - 1;
  // The word is signed: 0xFFCE is -50, a correction of -0.5 degrees.
  const int16_t correction = static_cast<int16_t>(ModuleEepromImage[module][0]);
  return ModuleTemperature[module] + static_cast<float>(correction) / 100.0f;
}

float ConvertThermocoupleValue(uint8_t channel, uint16_t word) {
  const uint8_t type = Setup.ChannelThermoType[channel];
  float e = (static_cast<float>(word) - ChannelInputOffset[channel]) * ChannelInputGain[channel];
  // The junction is added as a voltage, before the table lookup, because a thermocouple's curve is
  // not linear and temperatures could not simply be summed.
  if (Setup.ChannelColdJunction[channel] == 0) e += InterpolateSensorTable(ColdJunctionTemperature(channel), type);
  return ToTemperatureUnit(channel, TcTemperatureFromVoltage(e, type));
}

void ConvertChannelByType(uint8_t channel) {
  if (channel >= kMeasuredChannels) return;
  NoteChannelReading(channel);
  const uint16_t word = MeasuredWords[channel];
  float p;
  switch (Setup.ChannelType[channel]) {
    case kInputVoltage:
    case kInputCurrent:
      RawChannelWords[channel] = LimitToWord(FilterChannelValue(channel, static_cast<float>(word)));
      // Leaves before ChannelPhysical is written, so that entry keeps its earlier value.
      return;
    case kInputPt100:
    case kInputPt1000: p = ConvertRtdValue(channel, word); break;
    case kInputThermocouple: p = ConvertThermocoupleValue(channel, word); break;
    case kInputResistance: p = ConvertResistanceValue(channel, word); break;
    default: return;  // the special inputs' types have their own conversion
  }
  p = FilterChannelValue(channel, p);
  ChannelPhysical[channel] = p;
  RawChannelWords[channel] = LimitToWord(ApplyChannelGainOffset(channel, p));
}

void GenerateSimulatedSignals() {
  const double f = Setup.ChannelThresholds[0][0];
  const double n = static_cast<double>(FrameCount);
  // f is the number of sine periods per 1000 frames: 5 gives a period of 200 frames. The word
  // stays within 7768..57768.
  const int w0 = static_cast<uint16_t>(32768.0 + 25000.0 * std::sin(2.0 * 3.141592653589793 * n * f / 1000.0));
  for (int step = 0; step < 2; ++step) {
    g_ramp += 10;
    if (g_ramp > 65534) g_ramp = 0;
  }
  MeasuredWords[0] = static_cast<uint16_t>(w0);
  MeasuredWords[1] = static_cast<uint16_t>(w0 + 1000);
  MeasuredWords[2] = 0x7000;
  MeasuredWords[3] = static_cast<uint16_t>((g_ramp + static_cast<uint32_t>(w0)) / 2);
  if (FrameCount % 512 == 0) ++g_logic_counter;
  LogicInputWord = g_logic_counter;
  MeasuredWords[20] = static_cast<uint16_t>(w0 - 2000 + Noise15() * 1000 / 32767);
  MeasuredWords[21] = 32768;
  MeasuredWords[22] = 40960;
  // Stops at 200 so that the special inputs above the module channels are not overwritten.
  const int fitted = FittedChannelCount < 200 ? FittedChannelCount : 200;
  for (int ch = 4; ch < fitted; ++ch) MeasuredWords[ch] = Limited(ch < 20 ? w0 - 1000 * ch : w0 + 1000 * ch);
  for (int ch = 0; ch < fitted; ++ch) ConvertChannelByType(static_cast<uint8_t>(ch));
}
