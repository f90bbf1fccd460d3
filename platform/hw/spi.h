// The module kit's SPI library. Controller 4 reaches the FPGA's configuration
// port (slave serial) while pins 88 and 92 carry their alternate function 1.
#pragma once
#include <cstdint>

namespace plat::hw {

constexpr int kSpiFpgaController = 4;
constexpr uint32_t kSpiStatusReady = 1u << 21;  // status word bit: ready for the next word

// bits: word width (8, 16 or 32); the clock and mode do not matter here.
[[nodiscard]] bool SPIInit(int controller, int bits, uint32_t clock, int mode, int reserved1, int reserved2);
// Shifts out `count` words, most significant bit first. False when the
// controller was not initialised.
[[nodiscard]] bool WriteSPI(int controller, const uint32_t* words, uint32_t count, int flags);
// The controller's status word (also at +8 of its register page).
uint32_t SPIStatus(int controller);

}  // namespace plat::hw
