// The periodic service step's replay check request.
#pragma once
#include <atomic>
#include <cstdint>

// Set every 40 ms by the 5 ms chain; the service step checks whether the
// record view should follow a triggered run and clears it.
extern std::atomic<uint8_t> ReplayCheckRequest;
