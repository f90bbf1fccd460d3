// The calibration of the simulated front end, as its factory file holds it:
// every range spans its nominal count span around 32768, and the resistance
// points are the nominal words of 100, 200, 500 and 1000 ohms (tenfold: 1000
// .. 10000 ohms), stored with the calibration file's offsets.
#pragma once
#include <cstring>
#include <vector>

#include "core/service_files.h"
#include "platform/hw/instrument.h"

namespace qar_test {

inline void NominalCalibration() {
  static_assert(sizeof CalibrationBlock == plat::hw::kCalibrationBytes);
  const std::vector<uint8_t> image = plat::hw::FactoryCalibrationImage();
  std::memcpy(&CalibrationBlock, image.data(), sizeof CalibrationBlock);
}

}  // namespace qar_test
