// A calendar date and time of day as the platform clock takes it.
#pragma once
#include <cstdint>

#include "platform/os/clock.h"

namespace qar_test {

inline plat::SystemTime Time(int y, int mo, int d, int h, int mi, int s) {
  plat::SystemTime t;
  t.year = static_cast<uint16_t>(y);
  t.month = static_cast<uint16_t>(mo);
  t.day = static_cast<uint16_t>(d);
  t.hour = static_cast<uint16_t>(h);
  t.minute = static_cast<uint16_t>(mi);
  t.second = static_cast<uint16_t>(s);
  return t;
}

}  // namespace qar_test
