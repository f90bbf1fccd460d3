// Uncached register mapping. MapRegisterPage gives a handle on the registers
// at a physical address: the FPGA window (kFpgaWindowPhysical, 16-bit
// registers with their own behaviour), the SPI controller whose status word
// (+8) reports it ready, and every other address of the processor as recorded
// memory (reads return what was last stored, zero at first; stores are
// counted for tests).
#pragma once
#include <cstdint>

namespace plat::hw {

constexpr uint32_t kSpiControllerPhysical = 0x7000da00u;
constexpr uint32_t kExternalBusPhysical = 0x70009000u;
constexpr uint32_t kTimer1Physical = 0x60005000u;

class RegisterPage {
 public:
  RegisterPage() = default;
  bool valid() const { return mapped_; }
  uint32_t physical() const { return physical_; }
  uint16_t Read16(uint32_t offset) const;
  void Write16(uint32_t offset, uint16_t value) const;
  uint32_t Read32(uint32_t offset) const;
  void Write32(uint32_t offset, uint32_t value) const;

 private:
  friend RegisterPage MapRegisterPage(uint32_t physical);
  uint32_t physical_ = 0;
  bool mapped_ = false;
};

// A handle on the registers from `physical` on (an unmapped handle reads 0
// and drops stores).
RegisterPage MapRegisterPage(uint32_t physical);
void UnmapRegisterPage(RegisterPage* page);

// ---- recorded memory (tests) ----
uint32_t RecordedWord(uint32_t physical);        // the 32-bit word holding the address
uint32_t RecordedWriteCount(uint32_t physical);  // stores into that word

}  // namespace plat::hw
