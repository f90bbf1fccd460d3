// The locked setters: the one way the user interface stores a value into an
// engine variable (mostly a SetupBlock field). Each waits for ConfigMutex at
// most 5,000 ms, stores its conversion of the value into the destination (a
// null destination stores nothing) and releases the mutex. The store is made
// also when the wait timed out; the mutex is then not released (this thread
// does not hold it) and the time-out is counted. StoreConfigLocked answers
// whether the mutex was held for the store.
//
// Every setter is the one StoreConfigLocked with its own conversion; the
// destinations may be fields of packed images (stored byte-wise).
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/setup_records.h"

// Waits for ConfigMutex (kConfigMutexWaitMs); true when it is held on return.
// A wait that timed out is counted.
bool LockConfigForStore();
void UnlockConfigAfterStore(bool held);

template <class Dest, class Value, class Convert>
bool StoreConfigLocked(Dest* dest, Value value, Convert convert) {
  const bool held = LockConfigForStore();
  if (dest) {
    const Dest converted = convert(value);
    if constexpr (sizeof(Dest) == 1)
      Shared(*dest) = converted;  // whole: the engine's threads read some bytes without the mutex
    else
      std::memcpy(static_cast<void*>(dest), &converted, sizeof converted);
  }
  UnlockConfigAfterStore(held);
  return held;
}

// ---- the conversions ----
// Truncation toward zero to u32: negative values and NaN give 0, values
// beyond the range 0xFFFFFFFF.
template <class F>
constexpr uint32_t TruncateToU32(F v) {
  if (!(v > F(0))) return 0;
  if (v >= F(4294967296.0)) return 0xFFFFFFFFu;
  return static_cast<uint32_t>(v);
}
// Truncation toward zero to i32: NaN gives 0, values beyond the range the
// nearest end.
template <class F>
constexpr int32_t TruncateToI32(F v) {
  if (std::isnan(v)) return 0;
  if (v >= F(2147483648.0)) return INT32_MAX;
  if (v <= F(-2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// ---- the family ----
void SetConfigByteLocked(uint8_t* dest, int32_t value);  // low 8 bits
void SetConfigU16Locked(uint16_t* dest, int32_t value);  // low 16 bits
// One 32-bit store (a colour word, a bit pattern, an index); true when it was
// made under ConfigMutex, false after a timed-out wait.
bool SetConfigU32Locked(uint32_t* dest, uint32_t value);
void SetConfigU32FromByteLocked(uint32_t* dest, uint32_t value);  // low 8 bits, zero-extended
// A 32-bit word: callers pass the bit pattern of a float setup field.
void SetConfigWordLocked(uint32_t* dest, uint32_t value);
void SetConfigRaw32Locked(void* dest, uint32_t value);  // the four bytes unchanged
void SetConfigFloatLocked(float* dest, double value);
void SetConfigFloatFromIntLocked(float* dest, int32_t value);
void SetConfigUByteFromFloatLocked(uint8_t* dest, float value);  // TruncateToU32, low 8 bits
void SetConfigByteFromDoubleLocked(uint8_t* dest, double value);
void SetConfigSByteFromFloatLocked(int8_t* dest, float value);    // TruncateToI32, low 8 bits
void SetConfigU32FromDoubleLocked(uint32_t* dest, double value);  // TruncateToU32: a negative value gives 0
// Channel (taken modulo 256) added to the set when on is 1, else removed;
// and a record copied whole. Both also under ChannelSetupLock (the channel
// set-up the frame chain reads).
void SetConfigBitLocked(ChannelSet* set, uint32_t channel, uint32_t on);
void CopyConfigLocked(void* dest, const void* src, size_t bytes);

// ConfigMutex waits of the setters that timed out since the start (or the
// last reset).
uint32_t ConfigStoreTimeouts();
void ResetLockedSetterState();
