// The acquisition register image and the sample-memory port: plain memory.
#include "acquisition/fpga_port.h"

#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/display_trigger.h"
#include "acquisition/fpga.h"
#include "acquisition/frame_input.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/realtime_save.h"
#include "core/setup_block.h"
#include "platform/hw/printer.h"
#include "platform/hw/sample_memory.h"
#include "recording/record_header.h"
#include "recording/replay_samples.h"
#include "ui/shell/app_shell.h"

// Carries the engine's traffic to the register image and the sample-memory port, and keeps the
// state that goes with them. Status words pass through a bounds check, and the printer's words are
// shared with the printer. A sample access stores an address and then moves data, two steps that
// FpgaAccessLock holds together in FpgaRead and the write routines. FpgaReadAny picks the memory,
// the real-time ring or the replay file by SampleSource. Control word 29 is built from a shadow,
// so SetAcqControlBit must stay the way to change its bits.
FpgaStatusImage FpgaStatusBlock;
FpgaMemPortImage FpgaMemPort;
uint32_t FpgaImageDroppedStores = 0;
uint32_t FpgaBusyGiveUps = 0;

std::atomic<uint8_t> SampleSource = 0;
std::atomic<uint64_t> FpgaWriteAddress = 0;
uint16_t AcqControlShadow = 0;
uint16_t AcqModeShadow = 0;
uint16_t TriggerControlShadow[2] = {};
std::atomic<int32_t> SamplingIndex{0};
int32_t MinSamplingIndex = 19;
uint32_t FpgaMemorySize = 1024;
std::atomic<uint8_t> RecordedChannelCount{0};
uint64_t BlockStartAddress = 0;
uint64_t BlockEndAddress = 0;
uint64_t ScansPerBlock = 0;

namespace {

namespace hw = plat::hw;

bool InImage(int n) { return n >= 0 && n < kImageWords; }

// A port sequence under FpgaAccessLock.
class FpgaPortLock {
 public:
  FpgaPortLock() { FpgaAccessLock.Enter(); }
  ~FpgaPortLock() { FpgaAccessLock.Leave(); }
  FpgaPortLock(const FpgaPortLock&) = delete;
  FpgaPortLock& operator=(const FpgaPortLock&) = delete;
};

}  // namespace

// ---- the image ----

uint16_t FpgaStatusWord(int n) {
  if (!InImage(n)) return 0;
  // The paper position and status words are the printer's, when one is fitted.
  if (uint16_t v; (n == hw::kPrinterPositionWord || n == hw::kPrinterStatusWord) && hw::PrinterLoad(n, &v)) return v;
  return hw::LoadImageWord(FpgaStatusBlock, n);
}

void SetFpgaStatusWord(int n, uint16_t value) {
  if (!InImage(n)) {
    ++FpgaImageDroppedStores;
    return;
  }
  hw::StoreImageWord(FpgaStatusBlock, n, value);
  // The paper motor and print head words also go to the printer, as the FPGA passes them on.
  if (n >= hw::kPrinterFirstWord && n <= hw::kPrinterLastWord) hw::PrinterStore(n, value);
}

// The low half is at n and the high half at n + 1: 0x00012345 is 0x2345 followed by 1. Each half
// has its own bounds check, so at the last image word the high half reads as 0.
uint32_t FpgaStatusWord32(int n) { return FpgaStatusWord(n) | (static_cast<uint32_t>(FpgaStatusWord(n + 1)) << 16); }

void SetFpgaStatusWord32(int n, uint32_t value) {
  SetFpgaStatusWord(n, static_cast<uint16_t>(value));
  SetFpgaStatusWord(n + 1, static_cast<uint16_t>(value >> 16));
}

// This clears the memory directly, not through the accessors, so bring-up does it before the
// blocks are attached to the FPGA.
void AllocateFpgaStatusBlock() { std::memset(&FpgaStatusBlock, 0, sizeof FpgaStatusBlock); }
void AllocateFpgaMemPort() { std::memset(&FpgaMemPort, 0, sizeof FpgaMemPort); }
void AttachFpgaSampleMemory() { hw::AttachAcquisitionBlocks(&FpgaStatusBlock, &FpgaMemPort); }
void DetachFpgaSampleMemory() { hw::DetachAcquisitionBlocks(); }

// ---- sample-memory access ----

void FpgaSetWriteAddress(uint32_t address) { hw::StorePortWriteAddress(FpgaMemPort, address); }
void FpgaSetReadAddress(uint32_t address) { hw::StorePortReadAddress(FpgaMemPort, address); }

// The lock is released on return. A caller that needs the address to hold until its data read must
// take the lock itself, as FpgaRead does.
void FpgaSetReadAddressLocked(uint32_t address) {
  FpgaPortLock lock;
  hw::StorePortReadAddress(FpgaMemPort, address);
  // The first read after an address change primes the port.
  (void)hw::LoadPortReadData(FpgaMemPort);
}

uint16_t FpgaReadData() { return hw::LoadPortReadData(FpgaMemPort); }
void FpgaReadDataBurst(uint16_t* out, uint32_t n) { hw::LoadPortReadBurst(FpgaMemPort, out, n); }

uint16_t FpgaRead(uint32_t address) {
  // Held over both the address and the data read; the lock taken again inside the next call nests,
  // because it is re-entrant.
  FpgaPortLock lock;
  FpgaSetReadAddressLocked(address);
  return FpgaReadData();
}

void FpgaWriteWordAt(uint32_t address, uint16_t value) {
  FpgaPortLock lock;
  hw::StorePortWriteAddress(FpgaMemPort, address);
  hw::StorePortWriteData(FpgaMemPort, value);
}

void FpgaWriteNext(uint16_t value) {
  FpgaPortLock lock;
  // The address is stored anew for each word, so an FpgaWriteWordAt in between cannot divert the
  // recording. Only the low 32 bits of the pointer reach the port.
  hw::StorePortWriteAddress(FpgaMemPort, static_cast<uint32_t>(FpgaWriteAddress));
  hw::StorePortWriteData(FpgaMemPort, value);
  ++FpgaWriteAddress;
}

uint16_t FpgaReadAny(uint64_t index) {
  switch (SampleSource) {
    case 1: {
      // The ring holds RealtimeRingSize + 10 words; nothing is read outside it.
      const uint32_t i = static_cast<uint32_t>(index);
      if (RealtimeBuffer == nullptr || i >= RealtimeRingSize + 10ull) return 0;
      return RealtimeBuffer[i];
    }
    case 2: return ReadReplaySample(index);
    default: return FpgaRead(static_cast<uint32_t>(index));
  }
}

uint16_t FpgaReadDirect(uint64_t index) {
  if (SampleSource != 0) return FpgaReadAny(index);
  FpgaSetReadAddressLocked(static_cast<uint32_t>(index));
  return FpgaReadData();
}

// ---- control word 29 ----

void SetAcqControlBit(uint16_t bit, bool on) {
  // The tick's real-time saving and the run commands both change bits of it.
  CriticalSectionHold hold(FpgaAccessLock);
  // Changing the shadow and storing it under one hold keeps two threads from losing each other's
  // bits. With the shadow at 0x01, setting 0x10 stores 0x11 and clearing it stores 0x01 again.
  AcqControlShadow = static_cast<uint16_t>(on ? (AcqControlShadow | bit) : (AcqControlShadow & ~bit));
  SetFpgaStatusWord(kStatusAcqControl, AcqControlShadow);
}

void PulseAcqControlBit(uint16_t bit) {
  // The lock is free during the delay. Another bit changed meanwhile survives, because the
  // clearing step starts from the current shadow.
  SetAcqControlBit(bit, true);
  DelayOneMicrosecond();
  SetAcqControlBit(bit, false);
  DelayOneMicrosecond();
}

// ---- register-image routines ----

uint16_t BitMask16(uint8_t n) { return n < 32 ? static_cast<uint16_t>(1u << n) : 0; }

void SetFpgaChannelWord(uint8_t a, uint8_t b, uint16_t value) {
  // Channel 3 with a = 1 goes to word 15 + 6 + 1 = 22; a value of a above 1 would land in the next
  // channel's words.
  SetFpgaStatusWord(kStatusThresholdBase + 2 * b + a, value);
}

bool IsFastPathChannel(uint8_t ch) {
  if (ch >= 4) return false;
  const uint8_t type = Setup.ChannelType[ch];
  return Setup.ChannelFunction[ch] < 3 && (type == 0 || type == 1 || type == 5) && Setup.ChannelOption[ch] == 0;
}

void WriteSlowChannelMask() {
  uint16_t mask = 0;
  // BitMask16 gives 0 from channel 16 up, so only the first 16 channels can set a bit. With
  // channels 0 to 3 all fast the mask is 0xFFF0, stored one place up as 0xFFE0.
  for (int ch = 0; ch < 204; ++ch)
    if (!IsFastPathChannel(static_cast<uint8_t>(ch))) mask |= BitMask16(static_cast<uint8_t>(ch));
  SetFpgaStatusWord(kStatusSlowMask, static_cast<uint16_t>(mask * 2));
}

void InitChannelControlRegs(uint8_t n) {
  // BitMask16(36) is 0, so this clears the mask word.
  SetFpgaStatusWord(kStatusChannelMaskBase + n, BitMask16(36));
  // The shadow has two entries; a higher n changes the image only.
  if (n < 2) TriggerControlShadow[n] = 2;
  SetFpgaStatusWord(kStatusTriggerControl + n, 2);
}

void ClearAcquisitionRegisters() {
  CriticalSectionHold hold(FpgaAccessLock);
  SetFpgaStatusWord(kStatusAcqControl, 0);
  for (int n = 27; n <= 59; ++n) SetFpgaStatusWord(n, 0);
  // The shadows must go to 0 with the words, or the next SetAcqControlBit would store the old bits
  // again.
  AcqControlShadow = 0;
  AcqModeShadow = 0;
  TriggerControlShadow[0] = TriggerControlShadow[1] = 0;
}

void CopyChannelWordsToFpga() {
  const bool running = Shared(Prefs.RecorderState) != 0;
  const bool copy = running ? FastAcquisitionMode == 1 : DisplayTriggerFastMode != 0;
  if (!copy) return;
  // Fills words 70 to 273. That range includes status word 90, which is channel 20's place.
  for (int ch = 0; ch < 204; ++ch) SetFpgaStatusWord(kStatusChannelWordBase + ch, RawChannelWords[ch]);
}

// ---- sampling index ----

void SetSamplingIndex(int32_t index) {
  SamplingIndex = index;
  // Two lower limits, no upper one: without an FPGA and with the minimum at 19, index 5 becomes
  // 19; with an FPGA and outside network analysis it stays 5.
  if (FpgaMissingFlag == 1 && SamplingIndex < MinSamplingIndex) SamplingIndex = MinSamplingIndex;
  if (Shared(Setup.NetworkAnalysisMode) == 1 && SamplingIndex < 19) SamplingIndex = 19;
}

void ApplySetupSamplingIndex() { SetSamplingIndex(Setup.MemorySamplingIndex); }

// Compares the setup's own index, not SamplingIndex, which may have been raised by the limits
// above.
bool IsSamplingIndexAllowed() { return Setup.MemorySamplingIndex >= FindSamplingPeriodIndex(); }

// ---- channels to record ----

uint8_t BuildRecordChannelSet(ChannelSelection* out) {
  // Network analysis ignores the selected channels and takes 0 to count - 1. Otherwise the
  // expansion works on out's set, not on the setup's.
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    const uint8_t count = Shared(Setup.NetworkSettings.NetworkChannelCount);
    ChannelSetClear(out->Set);
    for (int ch = 0; ch < count; ++ch) ChannelSetAdd(out->Set, static_cast<uint8_t>(ch));
    return count;
  }
  *out = Setup.ValidChannels;
  return ExpandRecordChannelSet(out->Set);
}

void AddFunctionSourceChannelsLocked() {
  ChannelSelection& valid = Setup.ValidChannels;
  if (valid.FunctionChannelsOn != 1) return;
  for (int ch = 204; ch < 244; ++ch) {
    if (!ChannelSetTest(valid.Set, static_cast<uint8_t>(ch))) continue;
    // Function channels start at 204, so channel 210 takes its sources from entry 6 of both
    // tables. Sources already in the set are not written again.
    for (const uint8_t source : {Setup.FunctionSourceA[ch - 204], Setup.FunctionSourceB[ch - 204]})
      if (!ChannelSetTest(valid.Set, source)) SetConfigBitLocked(&valid.Set, source, 1);
  }
  PostBackgroundCall(DeferredUpdateSelectedChannel);
}

// ---- memory blocks ----

void ComputeMemoryBlockWindow(uint8_t n, uint8_t k) {
  // The memory is split into 2 to the power k blocks, at most 128; a k of 8 or more counts as one
  // block.
  uint8_t blocks = k < 8 ? static_cast<uint8_t>(1u << k) : 0;
  if (blocks == 0) blocks = 1;
  const uint32_t size = FpgaMemorySize / blocks;
  BlockStartAddress = static_cast<uint64_t>(size) * n;
  BlockEndAddress = static_cast<uint64_t>(size) * (n + 1u);
  // A scan has at least one word (an empty scan would divide by zero).
  const int64_t words = WordsPerScan > 0 ? WordsPerScan : 1;
  // Rounds down to an even number of whole scans, then the end is pulled back to match. With 1024
  // words, k = 2, n = 1 and 3 words per scan, the block has 256 words from 256, holds 84 scans and
  // ends at 508. A block too small for two scans gets none, and its end equals its start.
  ScansPerBlock = static_cast<uint64_t>(2 * (static_cast<int64_t>(size) / (2 * words)));
  BlockEndAddress = BlockStartAddress + ScansPerBlock * static_cast<uint64_t>(words);
}

void ResetFpgaPortState() {
  // The simulated FPGA no longer serves the register image and the port: a
  // run that attached them left its status words behind them.
  hw::DetachAcquisitionBlocks();
  // Only the state beside the blocks is reset; their contents stay until the Allocate routines
  // clear them.
  FpgaImageDroppedStores = 0;
  FpgaBusyGiveUps = 0;
  SampleSource = 0;
  FpgaWriteAddress = 0;
  AcqControlShadow = 0;
  AcqModeShadow = 0;
  TriggerControlShadow[0] = TriggerControlShadow[1] = 0;
  SamplingIndex = 0;
  MinSamplingIndex = 19;
  FpgaMemorySize = 1024;
  RecordedChannelCount = 0;
  BlockStartAddress = BlockEndAddress = ScansPerBlock = 0;
}
