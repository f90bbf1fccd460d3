// Stand-in for the scan plan until it is built: every sampling index is
// allowed, the heartbeat output stays as it is, no channel is planned, and a
// slot write goes to the FPGA as the plan would write it.
#include "acquisition/fpga.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "core/call_trace.h"
#include "platform/hw/fpga_window.h"

uint16_t ModuleFirstChannel[10] = {};
uint16_t ChannelConfigWords[204][4] = {};
uint16_t ChannelScanSlot[204] = {};
double ScanRateHz = 1000.0;
uint8_t ModuleAdjustMode = 0;

int32_t FindSamplingPeriodIndex() { return 0; }
void ToggleBlinkState() {}

void ComputeModuleScanPlan() { NoteSeamCall("ComputeModuleScanPlan"); }

void WriteModuleConfigWords(int16_t slot, const uint16_t words[4]) {
  namespace hw = plat::hw;
  const uint32_t stores[6][2] = {{hw::RegSequenceSlot, static_cast<uint16_t>(slot)},
                                 {hw::RegModuleConfigB, words[1]},
                                 {hw::RegModuleConfigC, words[2]},
                                 {hw::RegModulePort, words[0]},
                                 {hw::RegModuleConfigStrobe, 0},
                                 {hw::RegModuleConfigStrobe, 1}};
  for (const auto& s : stores) {
    DelayMicroseconds(1);
    WriteFpgaRegister(static_cast<uint16_t>(s[0]), static_cast<uint16_t>(s[1]));
  }
  DelayMicroseconds(1);
  WriteFpgaRegister(hw::RegModuleConfigStrobe, 0);
  DelayMicroseconds(1);
}
