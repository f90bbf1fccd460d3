// The FPGA's sample memory and its acquisition status, behind the two memory
// blocks the acquisition engine keeps beside the register window: the
// acquisition register image (FpgaStatusBlock) and the indirect sample-memory
// port (FpgaMemPort).
//
// The blocks are the engine's own memory. Until the engine attaches them
// (at bring-up, once an FPGA answered) nothing stands behind them: every load
// returns what was last stored. Attached to a configured FPGA:
//
// - the image's status words are the FPGA's: word 90 (bit 0 running, bit 1
//   triggered, bit 2 the run's memory area written round, bit 4 memory read
//   busy), words 92/93 the scan of the trigger within the run's memory area,
//   words 94/95 the write pointer (a word address). Stores into those words
//   reach the FPGA's channel-word registers, as on the other words 70 + ch.
// - the port reads and writes the sample memory. A read-address store starts
//   the port's read pipeline: the first read after it returns the word the
//   pipeline held before, each later read the next word from that address on.
//   Data stores write the word at the write address.
// - a rising run bit (bit 0 of word 29) starts a run as the other words
//   describe it: sampling index (word 27; from 19 up it is the external clock,
//   the index plus 16), mode (28: 3 memory, 5 file, 4 direct), the run's
//   memory area (word 58 its first address, word 30 its scans, words 56/57
//   its size in bytes, hence the words of a scan), the post-trigger scans
//   (34), the start trigger unit (words 15 + 2b + s, 36.., 40.., 44, 46..49).
//   A scan holds the channels of the scan plan in ascending order (each
//   measured from its signal source at the scan's instant, with the range of
//   its slot), then, when the scan has a word more, the logic word.
//   A memory run stops once its post-trigger scans are written; the others
//   run until the run bit falls. Trigger: bit 1 of word 29, or the armed start
//   unit (bit 0 of word 44) on a threshold crossing or a logic pattern.
// - the memory read request (a pulse on bit 4 of word 29) lets the FPGA
//   finish its writes; the busy bit reports that scans were written while the
//   read that followed the request was going on, so the reader repeats it.
//
// Samples are made lazily: the scans due up to the program clock are written
// when the engine next touches the image or the port, and only those still in
// the run's memory area, so a fast period costs only what is kept.
#pragma once
#include <cstdint>

#include "platform/hw/fpga_window.h"

namespace plat::hw {

// Words of the sample memory (a file run's area of 1,000,000 words fits).
constexpr uint32_t kSampleMemoryWords = 1u << 20;
// Word 27 from this value on: the external sampling clock.
constexpr uint16_t kExternalClockIndexBase = 19;
// The fastest period the FPGA paces, in nanoseconds (faster indexes run at it).
constexpr uint64_t kFastestSamplePeriodNs = 1000;

// Attaches the engine's two blocks to the FPGA (when one is configured).
void AttachAcquisitionBlocks(FpgaStatusBlock* image, FpgaMemPort* port);
void DetachAcquisitionBlocks();
bool AcquisitionBlocksAttached();

// ---- the engine's accesses ----
uint16_t LoadImageWord(const FpgaStatusBlock& image, int n);
void StoreImageWord(FpgaStatusBlock& image, int n, uint16_t value);
void StorePortReadAddress(FpgaMemPort& port, uint32_t address);
void StorePortWriteAddress(FpgaMemPort& port, uint32_t address);
void StorePortWriteData(FpgaMemPort& port, uint16_t value);
uint16_t LoadPortReadData(FpgaMemPort& port);
// n reads of the read data word in a row (the port's burst).
void LoadPortReadBurst(FpgaMemPort& port, uint16_t* out, uint32_t n);

// ---- watching it (tests, benchmarks) ----
struct SampleMemoryStats {
  bool running = false;
  bool triggered = false;
  uint64_t scans = 0;         // scans of the run so far (made or skipped)
  uint64_t scans_made = 0;    // scans written into the memory
  uint64_t trigger_scan = 0;  // scan count at the trigger
  uint32_t words_per_scan = 0;
  uint32_t channels = 0;
  double period_us = 0;  // 0: no pace (external clock absent)
};
SampleMemoryStats SampleMemoryState();
// The word at an address as the memory holds it now.
uint16_t SampleMemoryWord(uint32_t address);
// The external clock's frequency (hardware.ini external_clock; 0 = none),
// taken by the runs started from then on.
void SetExternalClock(double hz);

}  // namespace plat::hw
