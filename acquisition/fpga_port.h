// The acquisition register image (`FpgaStatusBlock`) and the indirect
// sample-memory port (`FpgaMemPort`): two blocks of ordinary memory with the
// layout of the FPGA interface, allocated at bring-up. Without an FPGA they
// hold exactly what the engine last stored: the port's read data word never
// changes and the status words read what the channel-word copies left there.
// Once an FPGA answered, bring-up attaches them to it (platform/hw/
// sample_memory.h): the status words are then the FPGA's and the port reads
// and writes its sample memory. Every access goes through the accessors here.
//
// The image's register layout is words 0..105; the channel-word copies
// (70 + ch, ch up to 203) and the threshold words (15 + 2b + a, b up to 203)
// land in the same image, which is sized for the highest of them (word 422).
// A store beyond that is dropped and counted.
//
// Sample-memory access and the locking: FpgaAccessLock (core/engine_locks.h)
// is re-entrant; FpgaSetReadAddressLocked, FpgaRead and FpgaWriteNext take it.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/setup_records.h"
#include "platform/hw/fpga_window.h"

using FpgaStatusImage = plat::hw::FpgaStatusBlock;
using FpgaMemPortImage = plat::hw::FpgaMemPort;

extern FpgaStatusImage FpgaStatusBlock;
extern FpgaMemPortImage FpgaMemPort;

// Word indexes of the image: plat::hw::kStatus* (fpga_window.h), e.g.
// kStatusAcqControl (29), kStatusChannelWordBase (70 + ch), kStatusAcqStatus
// (90), kStatusWritePointer (94, u32).
using plat::hw::kStatusAcqControl;
using plat::hw::kStatusAcqMode;
using plat::hw::kStatusAcqStatus;
using plat::hw::kStatusChannelMaskBase;
using plat::hw::kStatusChannelWordBase;
using plat::hw::kStatusSlowMask;
using plat::hw::kStatusThresholdBase;
using plat::hw::kStatusTriggerControl;
constexpr int kImageWords = FpgaStatusImage::kWords;

// Bits of the control word 29.
constexpr uint16_t kAcqRun = 0x01;
constexpr uint16_t kAcqTrigger = 0x02;
constexpr uint16_t kAcqPaperEnd = 0x04;
constexpr uint16_t kAcqMemoryRead = 0x10;   // pulsed
constexpr uint16_t kAcqTriggerMark = 0x20;  // pulsed
constexpr uint16_t kAcqRestart = 0x40;      // pulsed
// Bits of the status word 90.
constexpr uint16_t kAcqStatusRunning = 0x01;
constexpr uint16_t kAcqStatusTriggered = 0x02;
constexpr uint16_t kAcqStatusWrapped = 0x04;
constexpr uint16_t kAcqStatusMemoryBusy = 0x10;

// ---- the image, word by word ----
uint16_t FpgaStatusWord(int n);  // 0 outside the image
void SetFpgaStatusWord(int n, uint16_t value);
uint32_t FpgaStatusWord32(int n);
void SetFpgaStatusWord32(int n, uint32_t value);
// Stores that fell outside the image (dropped).
extern uint32_t FpgaImageDroppedStores;

// Bring-up: the two blocks come into use (cleared: their content before the
// first store is zero).
void AllocateFpgaStatusBlock();
void AllocateFpgaMemPort();
// Bring-up, once an FPGA answered: the FPGA stands behind the two blocks.
void AttachFpgaSampleMemory();
// The blocks left to themselves again (the bring-up state reset).
void DetachFpgaSampleMemory();

// ---- engine state kept beside the blocks ----
// Where recorded samples are read: 0 the sample memory through the port, 1 the
// real-time ring, 2 the open record file. Written by the end of a file
// recording and the record view of a run (background thread) and by a
// record's replay, read by the drawing on either thread.
extern std::atomic<uint8_t> SampleSource;
extern std::atomic<uint64_t> FpgaWriteAddress;
extern uint16_t AcqControlShadow;
extern uint16_t AcqModeShadow;
extern uint16_t TriggerControlShadow[2];
extern std::atomic<int32_t> SamplingIndex;  // the acquisition page sets it, the tick reads it
extern int32_t MinSamplingIndex;
extern uint32_t FpgaMemorySize;  // the sample memory size the acquisition page divides
// Input channels (0..203) in a recorded scan: the acquisition page rewrites it
// at every summary; the record and replay arithmetic reads it.
extern std::atomic<uint8_t> RecordedChannelCount;
extern uint64_t BlockStartAddress;
extern uint64_t BlockEndAddress;
extern uint64_t ScansPerBlock;

// ---- sample-memory access (addresses in 16-bit words) ----
void FpgaSetWriteAddress(uint32_t address);
void FpgaSetReadAddress(uint32_t address);
void FpgaSetReadAddressLocked(uint32_t address);
uint16_t FpgaRead(uint32_t address);
void FpgaWriteNext(uint16_t value);
// One word stored at an address of the sample memory; the acquisition's write
// pointer (FpgaWriteAddress) stays where it is.
void FpgaWriteWordAt(uint32_t address, uint16_t value);
uint16_t FpgaReadAny(uint64_t index);
// One read of the port's read data word, and n of them in a row.
uint16_t FpgaReadData();
void FpgaReadDataBurst(uint16_t* out, uint32_t n);
uint16_t FpgaReadDirect(uint64_t index);

// ---- control word 29 ----
// A bit set or cleared on the shadow, then the whole shadow stored.
void SetAcqControlBit(uint16_t bit, bool on);
// Set, store, 1 us, clear, store, 1 us.
void PulseAcqControlBit(uint16_t bit);

// The waits on the image that repeat while the sample memory reports itself
// busy (status bit 4): nothing in this design clears that bit, so every such
// wait is bounded. attempt() runs once, then again while the busy bit is set,
// at most kFpgaBusyRepeats times in all; false (and a counted give-up) when
// the bit was still set after the last attempt.
constexpr int kFpgaBusyRepeats = 10;
extern uint32_t FpgaBusyGiveUps;
inline bool FpgaMemoryBusy() { return (FpgaStatusWord(kStatusAcqStatus) & kAcqStatusMemoryBusy) != 0; }
template <typename Attempt>
bool RepeatWhileFpgaMemoryBusy(Attempt&& attempt) {
  for (int i = 0; i < kFpgaBusyRepeats; ++i) {
    attempt();
    if (!FpgaMemoryBusy()) return true;
  }
  ++FpgaBusyGiveUps;
  return false;
}

// ---- register-image routines ----
// 1 << n kept to 16 bits for n below 32, else 0.
uint16_t BitMask16(uint8_t n);
// Threshold word a (0 = S1, 1 = S2) of channel b: word 15 + 2b + a.
void SetFpgaChannelWord(uint8_t a, uint8_t b, uint16_t value);
bool IsFastPathChannel(uint8_t ch);
void WriteSlowChannelMask();
void InitChannelControlRegs(uint8_t n);
void ClearAcquisitionRegisters();
void CopyChannelWordsToFpga();

// ---- sampling index ----
void SetSamplingIndex(int32_t index);
void ApplySetupSamplingIndex();
// Whether the setup's memory sampling period covers one scan of the recorded
// channels (the record and start keys ask before a run starts).
bool IsSamplingIndexAllowed();

// ---- channels to record ----
uint8_t BuildRecordChannelSet(ChannelSelection* out);
// The sources of the selected function channels join the valid channels
// (each under ConfigMutex); then the channel being edited is re-checked.
void AddFunctionSourceChannelsLocked();

// ---- memory blocks ----
void ComputeMemoryBlockWindow(uint8_t n, uint8_t k);

// The FPGA port as at start: no dropped store or busy give-up, sample source
// 0, write address 0, the shadow registers 0, the sampling indexes, memory size
// and block bounds of a fresh start (tests).
void ResetFpgaPortState();
