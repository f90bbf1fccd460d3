#include "platform/os/sync.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/thread.h"
#include "support/temp_root.h"

namespace {

using plat::Event;
using plat::Mutex;
using plat::Thread;
using plat::WaitResult;
using qar_test::VirtualClock;

TEST(Threads, CreatedSuspendedRunOnlyAfterResumeWithRecordedPriority) {
  plat::ClearThreadLog();
  std::atomic<int> ran{0};
  auto t = Thread::Create("Worker", [&] {
    ran = 1;
    return 18u;
  });
  plat::Sleep(30);
  EXPECT_EQ(ran, 0);
  EXPECT_TRUE(t->SetPriority(249));
  EXPECT_FALSE(t->SetPriority(256));
  EXPECT_EQ(t->Resume(), 1u);
  EXPECT_EQ(t->Resume(), 0u);
  ASSERT_TRUE(t->Join(5000));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(t->ExitCode(), 18u);
  auto log = plat::ThreadLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].name, "Worker");
  EXPECT_EQ(log[0].priority, 249);
}

TEST(Events, AutoResetReleasesOneWaiterManualResetReleasesAll) {
  Event autoev(false, false), manual(true, false);
  std::atomic<int> auto_woken{0}, manual_woken{0};
  std::vector<std::shared_ptr<Thread>> ts;
  for (int i = 0; i < 3; i++) {
    ts.push_back(Thread::Create(
        "a",
        [&] {
          if (autoev.Wait(300) == WaitResult::Signaled) auto_woken++;
          return 0u;
        },
        false));
    ts.push_back(Thread::Create(
        "m",
        [&] {
          if (manual.Wait(2000) == WaitResult::Signaled) manual_woken++;
          return 0u;
        },
        false));
  }
  ASSERT_TRUE(plat::WaitUntilQuiet(2000));
  autoev.Set();
  manual.Set();
  for (auto& t : ts) ASSERT_TRUE(t->Join(5000));
  EXPECT_EQ(auto_woken, 1);
  EXPECT_EQ(manual_woken, 3);
  EXPECT_FALSE(autoev.IsSet());  // consumed by the one waiter
  EXPECT_TRUE(manual.IsSet());
}

TEST(Events, PulseReleasesPresentWaitersAndLeavesEventReset) {
  Event manual(true, false);
  std::atomic<int> woken{0};
  auto t1 = Thread::Create(
      "p1", [&] { return manual.Wait(3000) == WaitResult::Signaled ? (woken++, 0u) : 0u; }, false);
  auto t2 = Thread::Create(
      "p2", [&] { return manual.Wait(3000) == WaitResult::Signaled ? (woken++, 0u) : 0u; }, false);
  ASSERT_TRUE(plat::WaitUntilQuiet(2000));
  manual.Pulse();
  ASSERT_TRUE(t1->Join(5000));
  ASSERT_TRUE(t2->Join(5000));
  EXPECT_EQ(woken, 2);
  EXPECT_FALSE(manual.IsSet());
  EXPECT_EQ(manual.Wait(0), WaitResult::Timeout);
  Event autoev(false, false);
  autoev.Pulse();  // nobody waits: nothing is kept
  EXPECT_EQ(autoev.Wait(0), WaitResult::Timeout);
}

// Waits from platform threads give up exactly at their virtual time-outs.
TEST(VirtualTime, EventAndMutexWaitsTimeOutAtTheirDeadlines) {
  VirtualClock clock(1000);
  Event never(false, false);
  Mutex held;
  std::atomic<uint64_t> event_gave_up{0}, mutex_gave_up{0};
  std::atomic<bool> got_mutex{true};
  // The mutex is held by the test thread.
  ASSERT_TRUE(held.Lock());
  auto te = Thread::Create(
      "ev",
      [&] {
        EXPECT_EQ(never.Wait(250), WaitResult::Timeout);
        event_gave_up = plat::TickCount64();
        return 0u;
      },
      false);
  auto tm = Thread::Create(
      "mx",
      [&] {
        got_mutex = held.Lock(5000);
        mutex_gave_up = plat::TickCount64();
        return 0u;
      },
      false);
  plat::AdvanceClock(249);
  EXPECT_EQ(event_gave_up, 0u);
  plat::AdvanceClock(1);
  EXPECT_EQ(event_gave_up, 1250u);
  plat::AdvanceClock(4749);
  EXPECT_EQ(mutex_gave_up, 0u);
  plat::AdvanceClock(1);
  EXPECT_EQ(mutex_gave_up, 6000u);
  EXPECT_FALSE(got_mutex);
  ASSERT_TRUE(te->Join());
  ASSERT_TRUE(tm->Join());
  held.Unlock();
}

TEST(VirtualTime, HoursPassInAMomentAndSleepersWakeInDeadlineOrder) {
  VirtualClock clock(0);
  std::atomic<int> loops{0};
  std::atomic<bool> stop{false};
  auto t = Thread::Create(
      "sleeper",
      [&] {
        while (!stop) {
          plat::Sleep(20);
          loops++;
        }
        return 0u;
      },
      false);
  const auto real0 = std::chrono::steady_clock::now();
  plat::AdvanceClock(60 * 60 * 1000 / 20);  // three virtual minutes
  EXPECT_EQ(loops, 9000);
  stop = true;
  plat::AdvanceClock(20);
  ASSERT_TRUE(t->Join());
  EXPECT_LT(std::chrono::steady_clock::now() - real0, std::chrono::seconds(60));
}

TEST(VirtualTime, TestThreadWaitDrivesTheClock) {
  VirtualClock clock(500);
  Event ev(false, false);
  auto setter = Thread::Create(
      "setter",
      [&] {
        plat::Sleep(300);
        ev.Set();
        return 0u;
      },
      false);
  // The test thread is not a platform thread: its wait advances virtual time.
  EXPECT_EQ(ev.Wait(1000), WaitResult::Signaled);
  EXPECT_EQ(plat::TickCount64(), 800u);
  EXPECT_EQ(ev.Wait(100), WaitResult::Timeout);
  EXPECT_EQ(plat::TickCount64(), 900u);
  ASSERT_TRUE(setter->Join());
}

TEST(VirtualTime, PeriodicSourceSetsItsEventEveryPeriod) {
  VirtualClock clock(0);
  Event tick(false, false);
  std::atomic<int> ticks{0};
  std::atomic<bool> stop{false};
  const int id = plat::StartPeriodicEvent(5, &tick);
  auto t = Thread::Create(
      "tick",
      [&] {
        while (!stop) {
          if (tick.Wait(12) == WaitResult::Signaled) ticks++;
        }
        return 0u;
      },
      false);
  plat::AdvanceClock(1000);
  EXPECT_EQ(ticks, 200);
  plat::StopPeriodicEvent(id);
  stop = true;
  plat::AdvanceClock(20);
  ASSERT_TRUE(t->Join());
}

// On the real clock, a second source of the same period started a little
// later fires together with the first: a waiter on both wakes once a period.
TEST(RealTime, SourcesOfTheSamePeriodFireInTheSameWake) {
  ASSERT_FALSE(plat::IsVirtualClock());
  Event tick(false, false);
  std::atomic<int> ticks{0};
  std::atomic<bool> stop{false};
  const int first = plat::StartPeriodicEvent(5, &tick);
  plat::Sleep(2);
  const int second = plat::StartPeriodicEvent(5, &tick);
  auto t = Thread::Create(
      "tick",
      [&] {
        while (!stop) {
          // As the tick loop does: out of phase, the second source's set
          // would wake the waiter again within the same period.
          if (tick.Wait(12) == WaitResult::Signaled) ticks++;
          tick.Reset();
        }
        return 0u;
      },
      false);
  const auto start = std::chrono::steady_clock::now();
  plat::Sleep(400);
  stop = true;
  ASSERT_TRUE(t->Join(5000));
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  plat::StopPeriodicEvent(first);
  plat::StopPeriodicEvent(second);
  // A slow host may miss periods, never add wakes.
  EXPECT_LE(ticks.load(), ms.count() / 5 * 5 / 4 + 4) << "in " << ms.count() << " ms";
  EXPECT_GT(ticks.load(), 0);
}

TEST(Mutexes, RecursiveAndHandedToTheNextWaiter) {
  Mutex m;
  ASSERT_TRUE(m.Lock());
  ASSERT_TRUE(m.Lock());  // recursive
  std::atomic<bool> got{false};
  auto t = Thread::Create(
      "w",
      [&] {
        got = m.Lock(5000);
        m.Unlock();
        return 0u;
      },
      false);
  ASSERT_TRUE(plat::WaitUntilQuiet(2000));
  EXPECT_FALSE(got);
  m.Unlock();
  plat::Sleep(20);
  EXPECT_FALSE(got);  // still held once
  m.Unlock();
  ASSERT_TRUE(t->Join(5000));
  EXPECT_TRUE(got);
  EXPECT_FALSE(m.Unlock());  // not held
  plat::CriticalSection cs;
  cs.Enter();
  std::atomic<int> try_result{-1};
  std::thread other([&] { try_result = cs.TryEnter() ? 1 : 0; });
  other.join();
  EXPECT_EQ(try_result, 0);
  cs.Leave();
}

// Threads that take and leave a mutex as fast as they can, nested or by a
// try, keep out of each other's way: a count kept under it loses nothing,
// and a waiter is never left blocked on a free mutex.
TEST(Mutexes, ExcludeEachOtherWhenTakenAndLeftAtFullSpeed) {
  Mutex m;
  long counter = 0;  // under m
  std::atomic<long> entered{0};
  constexpr int kThreads = 4, kRounds = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        const bool by_try = (i + t) % 3 == 0;
        if (by_try ? !m.TryLock() : !m.Lock(5000)) continue;
        ASSERT_TRUE(m.Lock());  // nested
        ++counter;
        ++entered;
        ASSERT_TRUE(m.HeldByCaller());
        ASSERT_TRUE(m.Unlock());
        ASSERT_TRUE(m.Unlock());
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(counter, entered.load());
  EXPECT_GT(entered.load(), kThreads * kRounds / 2);  // the timed locks all got it
  EXPECT_FALSE(m.HeldByCaller());
  EXPECT_TRUE(m.TryLock());
  EXPECT_TRUE(m.Unlock());
}

}  // namespace
