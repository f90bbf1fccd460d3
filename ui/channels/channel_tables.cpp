#include "ui/channels/channel_tables.h"

#include "core/setup_block.h"

const uint16_t AveragingTimesMs[kAveragingTimeCount] = {1, 2, 5, 10, 20, 50, 100};

int AveragingTimeOfInput(uint8_t ch) {
  constexpr uint8_t kPt100 = 2, kPt1000 = 7, kThreeWires = 1;
  const uint8_t index = Setup.ChannelSamplePeriod[ch];
  if (index >= kAveragingTimeCount) return 0;
  const uint8_t type = Setup.ChannelType[ch];
  const bool three_wire_probe = (type == kPt100 || type == kPt1000) && Setup.ChannelRtdWiring[ch] == kThreeWires;
  return AveragingTimesMs[index] * (three_wire_probe ? 2 : 1);
}

const char* const ThermocoupleLetters[kThermocoupleTypeCount] = {"J", "K", "T", "S", "B", "E", "N", "C", "L", "R"};

const char16_t* const FunctionKindCaptions[kFunctionKindCount] = {
    u"aX + b", u"a|X| + b", u"aX² + b X + c", u"a ln(|X|) + b", u"a √(d|X|+c) + b", u"a Exp(cX) + b", u"a(1/X) + b",
};

const float MinRangeByType[kInputTypeCount] = {0.001f, 0.001f, 5, 5, 10, 10, 1000, 5, 100, 20};

float MinRangeOfType(uint8_t input_type) {
  return input_type < kInputTypeCount ? MinRangeByType[input_type] : MinRangeByType[0];
}
