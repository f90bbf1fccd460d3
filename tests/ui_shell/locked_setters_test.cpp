// The locked setters: each one's conversion into its destination, the null
// destination, and a store made while another thread holds ConfigMutex.
#include "ui/shell/locked_setters.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "platform/os/clock.h"
#include "support/lock_holder.h"
#include "support/temp_root.h"

namespace {

// One store into an 8-byte destination filled with 0xAA, and the bytes it left.
struct StoreCase {
  const char* what;
  // Takes an untyped pointer so that one table can hold setters with different destination types;
  // each lambda casts back to the type its setter wants.
  std::function<void(void*)> store;
  // May be shorter than the destination. A trailing 0xAA states that the setter wrote no further:
  // {0x34, 0xAA} for 0x1234 means one byte stored and the next one untouched.
  std::vector<uint8_t> bytes;  // the destination's first bytes afterwards
};

std::vector<uint8_t> Bytes(uint32_t v, size_t n) {
  // n must not exceed 4, as the copy reads from a 32-bit value. The bytes come out in memory
  // order, lowest first on a little-endian machine.
  std::vector<uint8_t> out(n);
  std::memcpy(out.data(), &v, n);
  return out;
}
uint32_t FloatBits(float f) {
  uint32_t u;
  // Copying the bytes reads the float's bit pattern without breaking the aliasing rules, as a
  // pointer cast would.
  std::memcpy(&u, &f, 4);
  return u;
}

TEST(LockedSetters, EachStoresItsConversion) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The float cases drop the fraction, then keep the low byte: 300.7 becomes 300, and 300 - 256 is
  // 44. Negative input and NaN give 0 in the unsigned setters, and a huge value such as 1e10 gives
  // 255. The signed setter keeps the sign, so -1.5 becomes -1, stored as 0xFF, and 129.9 becomes
  // 129, stored as 0x81.
  const StoreCase cases[] = {
      {"byte of 0x1234", [](void* d) { SetConfigByteLocked(static_cast<uint8_t*>(d), 0x1234); }, {0x34, 0xAA}},
      {"byte of -1", [](void* d) { SetConfigByteLocked(static_cast<uint8_t*>(d), -1); }, {0xFF, 0xAA}},
      {"u16 of 0x12345", [](void* d) { SetConfigU16Locked(static_cast<uint16_t*>(d), 0x12345); }, {0x45, 0x23, 0xAA}},
      {"u32", [](void* d) { SetConfigU32Locked(static_cast<uint32_t*>(d), 0xDEADBEEF); }, Bytes(0xDEADBEEF, 4)},
      {"u32 from byte", [](void* d) { SetConfigU32FromByteLocked(static_cast<uint32_t*>(d), 0x1FF); }, Bytes(0xFF, 4)},
      {"word", [](void* d) { SetConfigWordLocked(static_cast<uint32_t*>(d), 0x40490FDB); }, Bytes(0x40490FDB, 4)},
      {"raw 32", [](void* d) { SetConfigRaw32Locked(d, 0x01020304); }, {4, 3, 2, 1, 0xAA}},
      {"float of a double", [](void* d) { SetConfigFloatLocked(static_cast<float*>(d), 0.1); },
       Bytes(FloatBits(0.1f), 4)},
      {"float of an int", [](void* d) { SetConfigFloatFromIntLocked(static_cast<float*>(d), -7); },
       Bytes(FloatBits(-7.0f), 4)},
      {"ubyte of float -1.5", [](void* d) { SetConfigUByteFromFloatLocked(static_cast<uint8_t*>(d), -1.5f); }, {0}},
      {"ubyte of float 300.7", [](void* d) { SetConfigUByteFromFloatLocked(static_cast<uint8_t*>(d), 300.7f); }, {44}},
      {"ubyte of float 1e10", [](void* d) { SetConfigUByteFromFloatLocked(static_cast<uint8_t*>(d), 1e10f); }, {255}},
      {"ubyte of float 1e12", [](void* d) { SetConfigUByteFromFloatLocked(static_cast<uint8_t*>(d), 1e12f); }, {255}},
      {"ubyte of float NaN", [nan](void* d) { SetConfigUByteFromFloatLocked(static_cast<uint8_t*>(d), nan); }, {0}},
      {"ubyte of double 511.9",
       [](void* d) { SetConfigByteFromDoubleLocked(static_cast<uint8_t*>(d), 511.9); },
       {0xFF, 0xAA}},
      {"ubyte of double -0.5", [](void* d) { SetConfigByteFromDoubleLocked(static_cast<uint8_t*>(d), -0.5); }, {0}},
      {"sbyte of float -1.5",
       [](void* d) { SetConfigSByteFromFloatLocked(static_cast<int8_t*>(d), -1.5f); },
       {0xFF, 0xAA}},
      {"sbyte of float 129.9", [](void* d) { SetConfigSByteFromFloatLocked(static_cast<int8_t*>(d), 129.9f); }, {0x81}},
      {"sbyte of float NaN", [nan](void* d) { SetConfigSByteFromFloatLocked(static_cast<int8_t*>(d), nan); }, {0}},
      {"block", [](void* d) { CopyConfigLocked(d, "xyz", 3); }, {'x', 'y', 'z', 0xAA}},
  };
  for (const StoreCase& c : cases) {
    uint8_t dest[8];
    // Refilled for each case, so no byte left by an earlier setter can pass for a result.
    std::memset(dest, 0xAA, sizeof dest);
    c.store(dest);
    EXPECT_EQ(std::vector<uint8_t>(dest, dest + c.bytes.size()), c.bytes) << c.what;
  }
  EXPECT_TRUE(ConfigMutex.TryLock()) << "a setter kept the mutex";
  ConfigMutex.Unlock();
}

TEST(LockedSetters, TheChannelBitTakesTheChannelModulo256) {
  ChannelSet set{};
  // 300 - 256 is 44, so the bit lands there.
  SetConfigBitLocked(&set, 300, 1);  // channel 44
  EXPECT_EQ(ChannelSetTest(set, 44), 1);
  SetConfigBitLocked(&set, 260, 1);  // channel 4
  EXPECT_EQ(ChannelSetTest(set, 4), 1);
  // Removes through the plain number the bit that was set as 260, which shows that both name the
  // same channel. Channel 44 must survive this.
  SetConfigBitLocked(&set, 4, 2);  // any flag but 1 removes
  EXPECT_EQ(ChannelSetTest(set, 4), 0);
  EXPECT_EQ(ChannelSetTest(set, 44), 1);
}

TEST(LockedSetters, NullDestinationsStoreNothingAndReleaseTheMutex) {
  SetConfigByteLocked(nullptr, 1);
  SetConfigFloatLocked(nullptr, 1.0);
  SetConfigBitLocked(nullptr, 3, 1);
  CopyConfigLocked(nullptr, "x", 1);
  EXPECT_TRUE(SetConfigU32Locked(nullptr, 5));  // the lock taken and given back, nothing stored
  EXPECT_TRUE(ConfigMutex.TryLock());
  ConfigMutex.Unlock();
  // A null destination doesn't count as a timeout. The count isn't reset in this test, so it must
  // be zero on entry; a test that causes timeouts has to reset it afterwards.
  EXPECT_EQ(ConfigStoreTimeouts(), 0u);
}

TEST(LockedSetters, AStoreWhoseWaitTimedOutStoresAndReleasesNothing) {
  ResetLockedSetterState();
  qar_test::VirtualClock clock;
  uint8_t byte = 0;
  float value = 0;
  uint32_t word = 0;
  // Starts true, so the false checked below must come from the setter.
  bool word_held = true;
  {
    qar_test::LockHolder deferred_call(ConfigMutex, "background");
    const uint32_t before = plat::TickCount();
    qar_test::LockHolder::RunWhileHeld("ui", [&] {
      SetConfigByteLocked(&byte, 7);
      SetConfigFloatLocked(&value, 2.5);
      word_held = SetConfigU32Locked(&word, 0x00FF8040);
    });
    // Each of the three stores waits out the full time in turn, so the waits add up.
    EXPECT_GE(plat::TickCount() - before, 3 * kConfigMutexWaitMs);
    // The values are stored although the lock was never obtained: a timed-out wait delays the
    // store but doesn't drop it.
    EXPECT_EQ(byte, 7);
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(word, 0x00FF8040u);
    EXPECT_FALSE(word_held);  // the 32-bit setter says it stored without the lock
    EXPECT_EQ(ConfigStoreTimeouts(), 3u);
    // Still the holder's: the setters released nothing they did not own.
    EXPECT_FALSE(ConfigMutex.TryLock());
  }
  // The holder went away with the block above, so the mutex can be taken again.
  EXPECT_TRUE(ConfigMutex.TryLock());
  ConfigMutex.Unlock();
  // Clears the three counted timeouts for the tests that expect none.
  ResetLockedSetterState();
}

}  // namespace
