// The test record: with the hardware option byte of "ConfApp.bin" set (the
// forced simulation), start-up loads "\flashdisk\TST_FIC.rec" when it is there
// and is a record of this instrument; its samples then stand in for the value
// of every frame the frame input reads, in the order they were recorded (the
// logic word of each scan left out), from the first again after the last.
#pragma once
#include <atomic>
#include <cstdint>

constexpr const char* kTestRecordPath = "\\flashdisk\\TST_FIC.rec";
// At most this many sample words are kept (the start of a longer record).
constexpr uint32_t kTestRecordMaxWords = 1u << 22;

// 1 while a test record is loaded (read by the tick thread).
extern std::atomic<uint8_t> TestRecordLoaded;

// Start-up (InitSettings): loads the test record once, when the option byte is
// set; a missing or refused file leaves the frames as they are.
void LoadTestRecordFile();
// The next sample word of the test record (the tick thread, once per frame).
uint16_t TestSourceValue();
// The number of sample words kept.
uint32_t TestRecordWordCount();

// Tests: no test record.
void ResetTestRecordState();
