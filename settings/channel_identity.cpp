#include "settings/channel_identity.h"

#include <algorithm>
#include <cstring>

#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "recording/record_format.h"
#include "recording/recording_services.h"

namespace {
constexpr uint8_t kChannelsPerModule = 20;
}  // namespace

void GetChannelName(char* out, uint8_t n) {
  if (n >= kLabelledChannelCount) {
    out[0] = '\0';
    return;
  }
  std::memcpy(out, Setup.ChannelNames[n], kChannelNameSize - 1);
  out[kChannelNameSize - 1] = '\0';
}

void FormatNetworkChannelName(char* out, uint8_t n) {
  out[0] = (n & 1) == 0 ? 'U' : 'I';
  out[1] = static_cast<char>('1' + n / 2);
  out[2] = '\0';
}

uint8_t GetChannelsPerModule() { return kChannelsPerModule; }

ChannelSelection* BuildDisplayedChannelSet(ChannelSelection* out) {
  ChannelSelection shown = Setup.ValidChannels;
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    if (RecordViewActive != 1) {
      shown = Setup.NetworkChannelSet;
    } else {
      ChannelSetClear(shown.Set);
      const int count = std::min<int>(AnalysisParamCount, kAnalysisQuantityCount);
      for (int i = 0; i < count; ++i)
        if (QuantityKind(LiveEpaParamWords[i]) != kQuantityKindLogic) ChannelSetAdd(shown.Set, static_cast<uint8_t>(i));
      ChannelSetAnd(shown.Set, Setup.NetworkShownSet.Set);
    }
  }
  *out = shown;
  return out;
}
