// Sample words of the open record file, through the replay cache of the
// record loading (record_loading.cpp).
#pragma once
#include <cstddef>
#include <cstdint>

// Sample word number index of the open record file (0 when none is open).
uint16_t ReadReplaySample(uint64_t index);
// Words first .. first + count - 1 into out, as that many ReadReplaySample
// calls give them, under one hold of the cache.
void ReadReplaySamples(uint64_t first, size_t count, uint16_t* out);
// The replay file closed and reopened for reading on the record at path (its
// samples from data_offset on), with its block cache marked empty.
void ReopenReplayFile(const char* path, uint32_t data_offset);
