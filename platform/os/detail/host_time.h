#pragma once
#include <cstdint>

namespace plat::detail {
// Host UTC milliseconds since 1970 -> the instrument's local time in ms.
int64_t HostUtcToInstrumentLocalMs(int64_t host_utc_ms);
}  // namespace plat::detail
