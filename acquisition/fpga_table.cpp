// The pending list of FPGA control words (see fpga_table.h).
#include "acquisition/fpga_table.h"

#include <memory>

#include "acquisition/fpga_port.h"
#include "core/engine_locks.h"

namespace {

// A single owned copy passes from the setter to the upload, and words and count change together
// under FpgaAccessLock, so count is non-zero exactly while words is set.
struct PendingTable {
  std::unique_ptr<uint16_t[]> words;
  uint32_t count = 0;
};
PendingTable Pending;

}  // namespace

void SetPendingFpgaTable(const uint16_t* words, uint32_t n) {
  // Allocation and copying happen before the lock is taken, so port writes wait only for the
  // handover.
  std::unique_ptr<uint16_t[]> copy;
  if (words != nullptr && n != 0) {
    copy = std::make_unique<uint16_t[]>(n);
    for (uint32_t i = 0; i < n; ++i) copy[i] = words[i];
  }
  CriticalSectionHold lock(FpgaAccessLock);
  Pending.words = std::move(copy);
  Pending.count = Pending.words ? n : 0;
}

uint32_t PendingFpgaTableWords() {
  CriticalSectionHold lock(FpgaAccessLock);
  return Pending.count;
}

void UploadPendingFpgaTable() {
  CriticalSectionHold lock(FpgaAccessLock);
  if (!Pending.words) return;
  for (uint32_t i = 0; i < Pending.count; ++i) FpgaWriteWordAt(i, Pending.words[i]);
  Pending.words.reset();
  Pending.count = 0;
}
