// Stand-in until the channel-scale computation is built: the calls of the setup
// checks do nothing, except that applying all channel settings writes the scan
// plan, places the raw thresholds, restarts the frame FIFO and enables the
// frame input, as the real one ends.
#include "acquisition/channel_scales.h"
#include "acquisition/fpga.h"
#include "acquisition/frame_input.h"
#include "acquisition/scan_plan.h"
#include "chart/chart_services.h"

void LoadChannelDisplayRange(uint8_t) {}
void StoreChannelDisplayRange(uint8_t) {}
void LoadChannelDisplayRangeFrom(uint8_t, const SetupBlock*) {}
void StoreChannelDisplayRangeTo(uint8_t, SetupBlock*) {}
void UpdateChannelScaleRange(uint8_t) {}
void ApplyAllChannelSettings() {
  ComputeModuleScanPlan();
  for (int slot = 0; slot < 244; ++slot) ComputeThresholdMarks(static_cast<uint8_t>(slot));
  WriteFpgaRegister(RegFifoReset, 1);
  WriteFpgaRegister(RegFifoReset, 0);
  AcquisitionEnabled = 1;
}
