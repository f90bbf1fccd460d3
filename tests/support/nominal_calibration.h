// The calibration of the simulated front end: every range spans its nominal
// count span around 32768, and the resistance points are the nominal words
// of 100, 200, 500 and 1000 ohms (tenfold: 1000 .. 10000 ohms), stored with
// the calibration file's offsets.
#pragma once
#include <cstdint>

#include "acquisition/rtd.h"
#include "core/service_files.h"
#include "platform/hw/signals.h"

namespace qar_test {

inline void NominalCalibration() {
  for (int i = 0; i < 19; ++i) {
    CalibrationBlock.Gain[i] = static_cast<uint16_t>(plat::hw::kRangeSpanCounts);
    CalibrationBlock.Offset[i] = 0;
  }
  const double ohms[4] = {100, 200, 500, 1000};
  for (int i = 0; i < 8; ++i) {
    const bool tenfold = i >= 4;
    const uint16_t w = plat::hw::NominalResistanceWord(ohms[i % 4] * (tenfold ? 10 : 1), tenfold);
    CalibrationBlock.Reference[i] = static_cast<uint16_t>(w + kReferenceWordOffsets[i]);
  }
}

}  // namespace qar_test
