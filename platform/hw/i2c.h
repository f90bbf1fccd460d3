// The module kit's I2C library: a controller with bus select and speed,
// transfers to a 7-bit device address with an optional register byte sent
// first. A device that is not there does not acknowledge: the call fails.
// Transfers take their time on the bus (9 bit times per byte at the speed),
// paid in whole milliseconds of the program clock.
#pragma once
#include <cstdint>

namespace plat::hw {

enum class I2cSpeed { Standard = 0, Fast = 1 };  // 100 kHz, 400 kHz
constexpr int kI2cNoRegister = -1;
constexpr int kI2cTouchBus = 0;

// Opens the controller at the speed, waiting at most timeout_ms for the bus.
[[nodiscard]] bool I2CInit(I2cSpeed speed, uint32_t timeout_ms = 500);
[[nodiscard]] bool I2CSetSpeed(I2cSpeed speed);
[[nodiscard]] bool I2CSelectBus(int bus);
// reg: a register byte sent before the transfer, or kI2cNoRegister.
[[nodiscard]] bool I2CRead(uint8_t address, int reg, uint8_t* data, uint32_t count);
[[nodiscard]] bool I2CWrite(uint8_t address, int reg, const uint8_t* data, uint32_t count);

}  // namespace plat::hw
