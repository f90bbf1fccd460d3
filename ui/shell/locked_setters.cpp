/*
 * Stores user-interface values into engine variables under ConfigMutex. The scalar setters pass a
 * conversion to StoreConfigLocked, while the channel set and the record copy bracket their own
 * store with the same lock and unlock pair. A timed-out wait does not stop the store; it is
 * counted in one shared atomic.
 */
#include "ui/shell/locked_setters.h"

#include <atomic>

#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "platform/os/process.h"

namespace {

struct LockedSetterState {
  std::atomic<uint32_t> timeouts{0};
};
LockedSetterState g_setters;

}  // namespace

bool LockConfigForStore() {
  if (ConfigMutex.Lock(kConfigMutexWaitMs)) return true;
  // Relaxed is enough: the count orders no other data.
  g_setters.timeouts.fetch_add(1, std::memory_order_relaxed);
  plat::DebugPrint("ConfigMutex not free after %u ms: value stored without it\n", unsigned(kConfigMutexWaitMs));
  return false;
}

// Takes the result of the matching LockConfigForStore; with false it must not unlock, since this
// thread does not own the mutex.
void UnlockConfigAfterStore(bool held) {
  if (held) ConfigMutex.Unlock();
}

// The conversion wraps and does not clamp: 300 stores 44, -1 stores 255.
void SetConfigByteLocked(uint8_t* dest, int32_t value) {
  StoreConfigLocked(dest, value, [](int32_t v) { return uint8_t(v); });
}
void SetConfigU16Locked(uint16_t* dest, int32_t value) {
  StoreConfigLocked(dest, value, [](int32_t v) { return uint16_t(v); });
}
bool SetConfigU32Locked(uint32_t* dest, uint32_t value) {
  return StoreConfigLocked(dest, value, [](uint32_t v) { return v; });
}
// Writes all four bytes: 0x1234 stores 0x00000034.
void SetConfigU32FromByteLocked(uint32_t* dest, uint32_t value) {
  StoreConfigLocked(dest, value, [](uint32_t v) { return uint32_t(uint8_t(v)); });
}
void SetConfigWordLocked(uint32_t* dest, uint32_t value) {
  StoreConfigLocked(dest, value, [](uint32_t v) { return v; });
}
void SetConfigRaw32Locked(void* dest, uint32_t value) {
  StoreConfigLocked(static_cast<uint32_t*>(dest), value, [](uint32_t v) { return v; });
}
void SetConfigFloatLocked(float* dest, double value) {
  StoreConfigLocked(dest, value, [](double v) { return float(v); });
}
void SetConfigFloatFromIntLocked(float* dest, int32_t value) {
  StoreConfigLocked(dest, value, [](int32_t v) { return float(v); });
}
// Goes through u32, so negatives give 0 and do not wrap, while large values still lose their high
// bits: 300.7 becomes 300, then 44.
void SetConfigUByteFromFloatLocked(uint8_t* dest, float value) {
  StoreConfigLocked(dest, value, [](float v) { return uint8_t(TruncateToU32(v)); });
}
void SetConfigByteFromDoubleLocked(uint8_t* dest, double value) {
  StoreConfigLocked(dest, value, [](double v) { return uint8_t(TruncateToU32(v)); });
}
void SetConfigU32FromDoubleLocked(uint32_t* dest, double value) {
  StoreConfigLocked(dest, value, [](double v) { return TruncateToU32(v); });
}
// Keeps the sign by way of i32: -3.7 becomes -3, low byte 0xFD, read back as -3. Values outside
// -128..127 wrap: 200 gives -56.
void SetConfigSByteFromFloatLocked(int8_t* dest, float value) {
  StoreConfigLocked(dest, value, [](float v) { return int8_t(uint8_t(uint32_t(TruncateToI32(v)))); });
}

// A channel set and a copied record belong to the channel set-up, which the
// frame chain reads under ChannelSetupLock (it read a set a page was
// changing): they are stored under that lock too, taken after ConfigMutex.
void SetConfigBitLocked(ChannelSet* set, uint32_t channel, uint32_t on) {
  const bool held = LockConfigForStore();
  if (set) {
    CriticalSectionHold setup(ChannelSetupLock);
    // Any value other than 1 removes the channel, not just 0.
    if (on == 1)
      ChannelSetAdd(*set, uint8_t(channel % 256));
    else
      ChannelSetRemove(*set, uint8_t(channel % 256));
  }
  UnlockConfigAfterStore(held);
}

void CopyConfigLocked(void* dest, const void* src, size_t bytes) {
  const bool held = LockConfigForStore();
  // A null on either side copies nothing. The two ranges must not overlap, as memcpy requires.
  if (dest && src) {
    CriticalSectionHold setup(ChannelSetupLock);
    std::memcpy(dest, src, bytes);
  }
  UnlockConfigAfterStore(held);
}

uint32_t ConfigStoreTimeouts() { return g_setters.timeouts.load(std::memory_order_relaxed); }
void ResetLockedSetterState() { g_setters.timeouts.store(0, std::memory_order_relaxed); }
