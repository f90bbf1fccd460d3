// The input types of the channels (the setup's ChannelType byte) and the one
// rule by which any value becomes a 16-bit word.
#pragma once
#include <cstdint>

enum InputType : uint8_t {
  kInputVoltage = 0,
  kInputCurrent = 1,  // through a shunt
  kInputPt100 = 2,
  kInputThermocouple = 3,
  kInputFrequency = 4,  // special inputs only
  kInputUnused5 = 5,    // selected by no setting
  kInputCounter = 6,    // special inputs only
  kInputPt1000 = 7,
  kInputResistance = 8,
  kInputPwm = 9,  // special inputs only
};

// A value as a word: below 0 or not a number 0, above 65535 65535, else
// truncated.
inline uint16_t LimitToWord(float v) {
  if (!(v >= 0.0f)) return 0;
  if (v > 65535.0f) return 65535;
  return static_cast<uint16_t>(v);
}
