// The call queue towards the background thread: posting order, the fourth
// post that waits for room, the post that finds none, a drain that finds
// the queue busy, and WaitBackgroundCalls.
#include "ui/shell/call_queue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/engine_locks.h"
#include "platform/os/clock.h"
#include "support/engine_harness.h"
#include "support/lock_holder.h"
#include "support/temp_root.h"

namespace {

// Each call that runs adds one entry to both vectors, so the same index gives its letter and the
// thread it ran on. They are globals because a queued call is a plain function without arguments
// and has nowhere else to leave a trace.
std::vector<std::string> g_ran;
std::vector<uint32_t> g_thread;

// Each letter makes a separate function with its own address, so the order of the letters in g_ran
// is the order in which the queue ran its entries.
template <char Name>
void Call() {
  g_ran.push_back(std::string(1, Name));
  g_thread.push_back(plat::CurrentThreadId());
}

class CallQueueTest : public ::testing::Test {
 protected:
  // The queue and its drop count are global too. Without this reset, a call left pending by one
  // test would run in the next.
  void SetUp() override {
    ResetCallQueueState();
    g_ran.clear();
    g_thread.clear();
  }
  void TearDown() override { ResetCallQueueState(); }
};

TEST_F(CallQueueTest, CallsRunInPostingOrderOnceEach) {
  RunBackgroundCalls();  // an empty queue: nothing
  EXPECT_EQ(PendingBackgroundCalls(), 0);
  PostBackgroundCall(Call<'a'>);
  PostBackgroundCall(Call<'b'>);
  PostBackgroundCall(Call<'a'>);  // the same call twice runs twice
  EXPECT_EQ(PendingBackgroundCalls(), 3);
  RunBackgroundCalls();
  EXPECT_EQ(g_ran, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(PendingBackgroundCalls(), 0);
  // A second drain adds nothing, which shows that the first one removed the entries it ran.
  RunBackgroundCalls();
  EXPECT_EQ(g_ran.size(), 3u);
}

TEST_F(CallQueueTest, ABusyQueueSkipsTheDrain) {
  qar_test::VirtualClock clock;
  PostBackgroundCall(Call<'a'>);
  {
    // The inner scope ends the hold on the mutex before the last drain. While it is held, the
    // drain returns without running the call, which stays pending for the next pass.
    qar_test::LockHolder ui(CallQueueMutex, "ui");
    qar_test::LockHolder::RunWhileHeld("background", [] { RunBackgroundCalls(); });
    EXPECT_TRUE(g_ran.empty());
    EXPECT_EQ(PendingBackgroundCalls(), 1);
  }
  RunBackgroundCalls();
  EXPECT_EQ(g_ran, std::vector<std::string>{"a"});
}

TEST_F(CallQueueTest, AFourthPostWaitsForTheBackgroundCycle) {
  qar_test::EngineHarness engine;  // the background thread drains every 20 ms
  qar_test::LockHolder::RunWhileHeld("ui", [] {
    // Three calls fill the queue, so the post of d must wait until a background cycle has made
    // room.
    for (auto* c : {Call<'a'>, Call<'b'>, Call<'c'>, Call<'d'>}) PostBackgroundCall(c);
  });
  engine.AdvanceMs(40);
  EXPECT_EQ(g_ran, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(DroppedBackgroundCalls(), 0u);
  const uint32_t background = BackgroundThreadHandle->Id();
  // The posts come from another thread, so matching ids prove that the calls ran in the drain and
  // not in the poster.
  for (uint32_t id : g_thread) EXPECT_EQ(id, background);
}

TEST_F(CallQueueTest, APostThatFindsNoRoomIsCountedNotLost) {
  qar_test::VirtualClock clock;  // no background thread: nothing drains
  for (auto* c : {Call<'a'>, Call<'b'>, Call<'c'>}) PostBackgroundCall(c);
  const uint32_t before = plat::TickCount();
  // The post of d waits at least kCallQueueWaitMs, then gives up: the drop count becomes 1 and a,
  // b and c remain queued.
  qar_test::LockHolder::RunWhileHeld("ui", [] { PostBackgroundCall(Call<'d'>); });
  EXPECT_GE(plat::TickCount() - before, kCallQueueWaitMs);
  EXPECT_EQ(DroppedBackgroundCalls(), 1u);
  RunBackgroundCalls();
  EXPECT_EQ(g_ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CallQueueTest, ACallPostedByARunningCallRunsInTheSamePassOrIsDroppedAtOnce) {
  // Static storage lets the lambdas below use the pointer without a capture, which keeps them
  // convertible to plain function pointers.
  static void (*next)() = nullptr;
  next = Call<'x'>;
  PostBackgroundCall([] { PostBackgroundCall(next); });
  RunBackgroundCalls();
  EXPECT_EQ(g_ran, std::vector<std::string>{"x"});
  // With the queue full, the drain cannot make room for its own post: the
  // post gives up at once instead of stalling the background thread.
  qar_test::VirtualClock clock;
  const uint32_t before = plat::TickCount();
  // A running call still occupies its place: this one with b and c makes three, so its own post of
  // x is dropped. The x in the final list comes from the first pass.
  PostBackgroundCall([] { PostBackgroundCall(next); });
  PostBackgroundCall(Call<'b'>);
  PostBackgroundCall(Call<'c'>);
  RunBackgroundCalls();
  EXPECT_EQ(plat::TickCount(), before);
  EXPECT_EQ(DroppedBackgroundCalls(), 1u);
  EXPECT_EQ(g_ran, (std::vector<std::string>{"x", "b", "c"}));
}

TEST_F(CallQueueTest, WaitBackgroundCallsEndsWithTheQueueOrAfterTenSeconds) {
  qar_test::VirtualClock clock;
  uint32_t before = plat::TickCount();
  WaitBackgroundCalls();  // empty: one 10 ms sleep
  EXPECT_EQ(plat::TickCount() - before, kCallQueueWaitStepMs);
  PostBackgroundCall(Call<'a'>);
  before = plat::TickCount();
  // Nothing drains here, so the wait runs through all its steps and leaves the call pending.
  qar_test::LockHolder::RunWhileHeld("ui", [] { WaitBackgroundCalls(); });
  EXPECT_GE(plat::TickCount() - before, kCallQueueWaitSteps * kCallQueueWaitStepMs);
  EXPECT_LT(plat::TickCount() - before, kCallQueueWaitSteps * kCallQueueWaitStepMs + 50);
  EXPECT_EQ(PendingBackgroundCalls(), 1);
}

TEST_F(CallQueueTest, WaitBackgroundCallsReturnsOnceTheCycleRanThem) {
  qar_test::EngineHarness engine;
  const uint32_t before = plat::TickCount();
  qar_test::LockHolder::RunWhileHeld("measurement popup", [] {
    PostBackgroundCall(Call<'a'>);
    PostBackgroundCall(Call<'b'>);
    WaitBackgroundCalls();
  });
  EXPECT_EQ(g_ran, (std::vector<std::string>{"a", "b"}));
  // 40 ms is two background cycles of 20 ms.
  EXPECT_LE(plat::TickCount() - before, 40u);
}

}  // namespace
