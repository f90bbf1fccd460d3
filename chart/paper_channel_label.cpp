// The label of a channel on the paper: its identifier, or in power-network
// analysis the name of the quantity the trace shows.
#include <cstring>

#include "analysis/network_quantities.h"
#include "chart/print_annotations.h"
#include "core/channel_set.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "recording/record_format.h"

void FormatPaperChannelLabel(char* text, uint8_t channel) {
  if (Shared(Setup.NetworkAnalysisMode) == 1 && channel < kAnalysisQuantityCount) {
    const uint32_t word = LiveEpaParamWords[channel];
    if (QuantityKind(word) == kQuantityKindChannel) {
      FormatChannelId(text, QuantityChannel(word));
    } else {
      std::memcpy(text, MeasureLabels[channel], kMeasureLabelSize);
      text[kMeasureLabelSize] = 0;
    }
    return;
  }
  FormatChannelId(text, channel);
}
