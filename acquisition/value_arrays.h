// The live values that leave the instrument: the display word of every
// channel and the three value arrays the tick chain refreshes after every
// frame. The snapshot server (port 8181), the Modbus server and the remote
// binary read serve them. The three arrays are refreshed and read under
// LiveValuesLock (a reader copies what it serves), so every 32-bit value is
// read whole; a reader that copies in pieces may see the values of two
// frames. All start as zeros.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/os/sync.h"

// ValueSnapshot, ModbusValues and BinaryReadValues: the tick thread's refresh
// against the server threads' copies.
extern plat::ShortLock LiveValuesLock;

constexpr int kDisplayWordCount = 244;      // channels 0..243 (204..243 function channels)
constexpr int kSnapshotValueCount = 216;    // 0..199 inputs, 200..203 special, 204..215 DI1..DI12
constexpr int kModbusValueCount = 204;      // 0..199 inputs, 200..203 special
constexpr int kBinaryReadValueCount = 256;  // 0..243 channels, 244..255 DI1..DI12

// Each channel's current place in its display range, 0..65535, refreshed
// every 5 ms (inputs from their latest raw word, then the function channels).
// The tick thread is the only writer and stores each word whole; another
// thread reads a word through std::atomic_ref (ReadChannelDisplayWord).
extern uint16_t ChannelDisplayWords[kDisplayWordCount];
inline uint16_t ReadChannelDisplayWord(int channel) {
  return std::atomic_ref<uint16_t>(ChannelDisplayWords[channel]).load(std::memory_order_relaxed);
}

// 216 floats in the processor's byte order, sent unchanged on port 8181:
// 0..199 the physical value of the input's display word (the range limits
// at the clamped ends), 200..203 the special inputs by their type (frequency,
// counter, PWM; other types leave the entry alone), 204..215 the logic inputs
// DI1..DI12 as 0.0 or 1.0.
extern float ValueSnapshot[kSnapshotValueCount];
static_assert(sizeof(ValueSnapshot) == 864);

#pragma pack(push, 1)
// The Modbus server's source: the logic input word (bit k = DI(k + 1)) low
// byte first, then the channel values: like the snapshot, but the invalid
// pattern 0x7fffffff for a display word at or beyond either end of its range,
// and a rotation speed (frequency input with the function 60 x + 0) as the
// physical value of its display word.
struct ModbusValueArray {
  uint8_t LogicLow;                 // +0: DI1..DI8
  uint8_t LogicHigh;                // +1: DI9..DI16
  float Values[kModbusValueCount];  // +2
};
#pragma pack(pop)
static_assert(sizeof(ModbusValueArray) == 818);
static_assert(offsetof(ModbusValueArray, LogicLow) == 0);
static_assert(offsetof(ModbusValueArray, LogicHigh) == 1);
static_assert(offsetof(ModbusValueArray, Values) == 2);
extern ModbusValueArray ModbusValues;

// Sent whole (1,024 bytes) by the remote binary read: 0..203 like the
// snapshot, 204..243 the function channels' physical values, 244..255 the
// logic inputs as 0.0 or 1.0.
extern float BinaryReadValues[kBinaryReadValueCount];
static_assert(sizeof(BinaryReadValues) == 1024);

// ---- the refresh (tick thread, after every frame) ----
// Each input's display word of the latest frame (computed once per frame and
// read by the three updates below).
extern uint16_t FrameDisplayWords[204];
// FrameDisplayWords, then the three arrays.
void UpdateLiveValueArrays();
// The tick calls this as each pass begins, under the channel set-up lock:
// the pass's first frame converts every input, the frames after it only the
// inputs whose raw word changed.
void BeginLiveValuesPass();
// RawToDisplayWord(n, RawChannelWords[n]) for an input n < 204; within a
// pass, taken from FrameDisplayWords when the word is the one it was made
// from.
uint16_t InputDisplayWord(uint8_t n);
// In this order: the Modbus values take the inputs' values from the
// snapshot, and the binary-read values copy it.
void UpdateLiveValuesSnapshot();
void UpdateModbusValues();
void UpdateBinaryReadValues();

// The display words 0 (tests).
void ResetValueArraysState();
