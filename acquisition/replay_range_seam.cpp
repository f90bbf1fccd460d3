// Stand-in for the replay window's word range: the whole block.
#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/replay_range.h"

uint64_t WindowFirstWord = 0;
uint64_t VisibleScans = 0;

void ComputeReplaySampleRange() {
  WindowFirstWord = BlockStartAddress;
  VisibleScans = RecordScanCount > 0 ? static_cast<uint64_t>(RecordScanCount) : 0;
}
