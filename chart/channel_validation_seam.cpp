// Stand-in for the channel validation of the chart until its paper grid and
// trace positions are built: the valid set itself is kept exactly, the paper
// state that follows it is noted.
#include "chart/channel_validation.h"

#include "chart/chart_services.h"
#include "core/call_trace.h"
#include "core/channel_set.h"
#include "core/setup_block.h"

void RecomputeChannelValidity() { NoteSeamCall("RecomputeChannelValidity"); }

void ApplyChannelValidation(uint8_t channel, uint8_t /*flag*/) {
  if (channel >= kLabelledChannelCount) return;
  ChannelSet& set = Setup.ValidChannels.Set;
  if (ChannelSetTest(set, channel))
    ChannelSetRemove(set, channel);
  else
    ChannelSetAdd(set, channel);
  ResetAnnotationChannelList();
  RecomputeChannelValidity();
}
