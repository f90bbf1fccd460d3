// Stand-in for the trace parameters until they are built: the parts of the
// block description that a run start relies on (sampling period, recorded
// channels, trigger position, start time); the channel parameters stay.
#include "core/setup_pending_seam.h"

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_engine.h"
#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "core/setup_block.h"

void SetupTraceParameters() {
  if (Setup.NetworkAnalysisMode != 1) {
    const int32_t i = SamplingIndex < 0 ? 0 : SamplingIndex > 255 ? 255 : SamplingIndex;
    CurrentBlock.BlockSamplePeriod = Setup.MemorySpeedExt == 1 ? 0.0f : GetSamplePeriod(static_cast<uint8_t>(i));
    CurrentBlock.BlockChannels = Setup.ValidChannels;
  }
  CurrentBlock.BlockTriggerPosition = 0;
  CopyRunParameters();
}
