// The function channels.
#include "acquisition/function_channels.h"

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "core/setup_block.h"

namespace {
// The display value of slot k's word.
float DisplayValue(const uint16_t* words, int k) {
  return static_cast<float>(words[k]) * (ChannelMaxTable[k] - ChannelMinTable[k]) / 65536.0f + ChannelMinTable[k];
}
}  // namespace

void ComputeFunctionChannels(uint16_t* words) {
  if (Shared(Setup.NetworkAnalysisMode) == 1) return;
  for (int n = 0; n < kFunctionChannelCount; ++n) {
    const int s = kFirstFunctionSlot + n;
    float f;
    if (Setup.FunctionChannelOn[n] == 1) {
      f = DisplayValue(words, s);
    } else {
      // Sources are inputs or earlier function channels (the setup check keeps
      // them so); anything else reads as the slot itself.
      const int a = Setup.FunctionSourceA[n] < s ? Setup.FunctionSourceA[n] : s;
      const int b = Setup.FunctionSourceB[n] < s ? Setup.FunctionSourceB[n] : s;
      const float x = DisplayValue(words, a) * Setup.ChannelCoeffA[s];
      const float y = DisplayValue(words, b) * Setup.ChannelCoeffC[s];
      float r;
      switch (Setup.FunctionOperator[n]) {
        case 0: r = x + y; break;
        case 1: r = x - y; break;
        case 2: r = x * y; break;
        case 3: r = x / y; break;
        default: r = x; break;
      }
      f = r + Setup.ChannelCoeffB[s];
    }
    const float w = (f - ChannelMinTable[s]) * 65536.0f / (ChannelMaxTable[s] - ChannelMinTable[s]);
    words[s] = LimitToWord(w);
  }
}
