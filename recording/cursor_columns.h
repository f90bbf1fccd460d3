// The trace columns of the two time cursors, as the cursor readout last
// computed them (0..1,023). The readout writes them on the user-interface
// thread; the measurements between the cursors read them on any thread.
#pragma once
#include <atomic>
#include <cstdint>

extern std::atomic<uint16_t> CursorColumnT1;
extern std::atomic<uint16_t> CursorColumnT2;
