// What the paper path composes: 0 nothing, 1 recording traces, 2 annotation
// bitmap, 3 the value rows of a values recording, 4 a text job, 5 closing
// annotations pending. Written by the run control and the text jobs, read by
// the line composer on the tick thread.
#pragma once
#include <atomic>
#include <cstdint>

extern std::atomic<uint8_t> PrintMode;
