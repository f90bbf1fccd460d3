#include "ui/channels/channel_tables.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"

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

namespace {

constexpr uint8_t kFirstFunctionChannel = 204;
constexpr const char* kOperatorTexts[] = {"+", "-", "x", "/"};

// A coefficient by "%.3f" without its trailing zeros and then its trailing
// point (never the first character): 0.500 gives 0.5, 2.000 gives 2.
std::string CoefficientText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", double(value));
  size_t n = std::strlen(text);
  while (n > 1 && text[n - 1] == '0') n--;
  if (n > 1 && text[n - 1] == '.') n--;
  return std::string(text, n);
}

// The label of a source; "?" for a number past the labels (a remote write can
// store one before the next setup check).
const char* SourceLabel(uint8_t source) { return source < kLabelledChannelCount ? ChannelLabels[source] : "?"; }

}  // namespace

void FormatFunctionFormula(uint8_t ch, char* text, size_t size) {
  if (size == 0) return;
  text[0] = '\0';
  if (ch < kFirstFunctionChannel || ch >= kLabelledChannelCount) return;
  const int n = ch - kFirstFunctionChannel;
  const std::string a = CoefficientText(Setup.ChannelCoeffA[ch]);
  const std::string b = CoefficientText(Setup.ChannelCoeffB[ch]);
  const std::string c = CoefficientText(Setup.ChannelCoeffC[ch]);
  const uint8_t op = Setup.FunctionOperator[n];
  const char* op_text = op < std::size(kOperatorTexts) ? kOperatorTexts[op] : "?";
  const char* voie = GetLangText(TxtChannelWord);
  // A term ("0.5*Voie A2") and the constant with its sign hold together on
  // one line: a wrapping cell breaks only around the operator.
  const int used =
      std::snprintf(text, size, "%s*%s\xA0%s %s %s*%s\xA0%s", a.c_str(), voie, SourceLabel(Setup.FunctionSourceA[n]),
                    op_text, c.c_str(), voie, SourceLabel(Setup.FunctionSourceB[n]));
  if (Setup.ChannelCoeffB[ch] != 0.0f && used >= 0 && size_t(used) < size)
    std::snprintf(text + used, size - size_t(used), "\xA0+\xA0%s", b.c_str());
}

TableZone TableZoneOf(uint8_t ch) {
  return TableZone{Setup.ChannelDisplaySpan[ch], Setup.ChannelDisplayLevel[ch],
                   float(100 - int(Setup.ChannelScreenPosition[ch]))};
}
