// Stand-in for the FPGA bring-up, the tick thread and the buzzer until they
// are built: the version register is read and judged, nothing is loaded, no
// tick thread runs.
#include "acquisition/buzzer.h"
#include "acquisition/fpga.h"
#include "acquisition/tick.h"
#include "core/call_trace.h"
#include "platform/hw/fpga_window.h"
#include "platform/hw/registers.h"

uint32_t FpgaVersion = 0;
uint8_t FpgaMissingFlag = 0;
uint8_t FpgaLoadErrorFlag = 0;
uint8_t FpgaStartupErrorFlag = 0;
uint8_t SimulationMode = 0;

void InitFpga() {
  NoteSeamCall("InitFpga");
  FpgaVersion = ReadFpgaRegister(RegVersion);
  const bool accepted = FpgaVersion >= 70 && FpgaVersion <= 87;
  FpgaMissingFlag = accepted ? 0 : 1;
  FpgaLoadErrorFlag = FpgaMissingFlag;
  FpgaStartupErrorFlag = FpgaMissingFlag;
  if (FpgaMissingFlag) SimulationMode = 1;
}

namespace {
const plat::hw::RegisterPage& Window() {
  static const plat::hw::RegisterPage page = plat::hw::MapRegisterPage(plat::hw::kFpgaWindowPhysical);
  return page;
}
}  // namespace

uint16_t ReadFpgaRegister(uint16_t reg) { return Window().Read16(reg); }
void WriteFpgaRegister(uint16_t reg, uint16_t value) { Window().Write16(reg, value); }

uint16_t RawChannelWords[245] = {};
uint16_t LogicInputWord = 0;

void StartTickTimer() { NoteSeamCall("StartTickTimer"); }
void OnTick5ms() { NoteSeamCall("OnTick5ms"); }

volatile uint8_t PendingToneSequence = 0;

void SilenceBuzzer() {
  NoteSeamCall("SilenceBuzzer");
  PendingToneSequence = 0;
  WriteFpgaRegister(RegBuzzerDivider, kBuzzerSilence);
}
