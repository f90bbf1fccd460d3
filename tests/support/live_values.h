// Fills the live value arrays as the tick chain does, for tests of their
// readers (the network servers, the remote binary read): each channel's raw
// word is its own display word here, the special inputs take the given
// frequency, counter or PWM values by their input type.
#pragma once
#include <cstdint>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/value_arrays.h"
#include "core/setup_block.h"
#include "core/value_format.h"

namespace qar_test {

struct LiveValues {
  uint16_t words[kDisplayWordCount] = {};  // display word of every channel
  uint16_t logic = 0;                      // bit k = DI(k + 1)
  float special[4] = {};                   // what the special inputs measured (by their type)

  // The physical range of a channel: display word 0 is min, 65536 is max.
  static void SetRange(uint8_t channel, float min, float max) {
    ChannelMinTable[channel] = min;
    ChannelMaxTable[channel] = max;
  }

  // Writes ChannelDisplayWords and the three arrays.
  void Publish() const {
    std::memcpy(ChannelDisplayWords, words, sizeof ChannelDisplayWords);
    for (int n = 0; n < 200; ++n) {
      const uint8_t c = static_cast<uint8_t>(n);
      ValueSnapshot[n] = RawToPhysical(words[n], c);
      BinaryReadValues[n] = ValueSnapshot[n];
      const float checked = RawToPhysicalChecked(words[n], c);
      std::memcpy(&ModbusValues.Values[n], &checked, sizeof checked);
    }
    for (int n = 200; n < 204; ++n) {
      const uint8_t type = Setup.ChannelType[n];
      if (type != 4 && type != 6 && type != 9) continue;
      ValueSnapshot[n] = special[n - 200];
      BinaryReadValues[n] = special[n - 200];
      float modbus = special[n - 200];
      if (type == 4 && Setup.ChannelFunction[n] == 2 && Setup.ChannelCoeffA[n] == 60.0f &&
          Setup.ChannelCoeffB[n] == 0.0f)
        modbus = RawToPhysicalChecked(words[n], static_cast<uint8_t>(n));
      std::memcpy(&ModbusValues.Values[n], &modbus, sizeof modbus);
    }
    for (int n = 204; n < 244; ++n) BinaryReadValues[n] = RawToPhysical(words[n], static_cast<uint8_t>(n));
    for (int k = 0; k < 12; ++k) {
      const float bit = (logic >> k) & 1 ? 1.0f : 0.0f;
      ValueSnapshot[204 + k] = bit;
      BinaryReadValues[244 + k] = bit;
    }
    ModbusValues.LogicLow = static_cast<uint8_t>(logic & 0xFF);
    ModbusValues.LogicHigh = static_cast<uint8_t>(logic >> 8);
  }

  // All arrays back to their start: zeros.
  static void Clear() {
    std::memset(ChannelDisplayWords, 0, sizeof ChannelDisplayWords);
    std::memset(ValueSnapshot, 0, sizeof ValueSnapshot);
    std::memset(&ModbusValues, 0, sizeof ModbusValues);
    std::memset(BinaryReadValues, 0, sizeof BinaryReadValues);
  }
};

}  // namespace qar_test
