/*
 * Runs windows, their message queue and their timers on the test thread, while other threads post
 * messages or wake the loop. Handlers record what they receive in locals, which the test compares
 * once the loop call returns. RunMessageLoop, PumpMessages and RunLoopFor dispatch to the handler,
 * whereas the wake test takes messages itself through GetMessage. The timer cases use a virtual
 * clock to get exact times; the wake case needs the real one.
 */
#include "platform/os/window.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/thread.h"
#include "support/temp_root.h"

namespace {

using qar_test::VirtualClock;

// wp carries the poster's number and lp its counter. Order is checked within each poster only,
// since the four may interleave freely. The map needs no lock because the handler runs on the loop
// thread alone.
TEST(Messages, PostedFromFourThreadsArriveInPerThreadOrderOnTheLoopThread) {
  std::map<int, std::vector<int>> seen;
  std::thread::id handler_thread;
  int quit_after = 4 * 500;
  auto w = plat::Window::Create("main", [&](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t lp) -> intptr_t {
    if (msg == plat::WM_USER) {
      handler_thread = std::this_thread::get_id();
      seen[static_cast<int>(wp)].push_back(static_cast<int>(lp));
      // The 2000th message (4 * 500) ends the loop, and the 7 comes back as RunMessageLoop's
      // result.
      if (--quit_after == 0) plat::PostQuitMessage(7);
    }
    return 0;
  });
  std::vector<std::shared_ptr<plat::Thread>> posters;
  for (int p = 0; p < 4; p++) {
    posters.push_back(plat::Thread::Create(
        "poster",
        [&, p] {
          for (int i = 0; i < 500; i++) EXPECT_TRUE(plat::PostMessage(w.get(), plat::WM_USER, p, i));
          return 0u;
        },
        false));
  }
  EXPECT_EQ(plat::RunMessageLoop(), 7);
  EXPECT_EQ(handler_thread, std::this_thread::get_id());
  for (int p = 0; p < 4; p++) {
    ASSERT_EQ(seen[p].size(), 500u);
    for (int i = 0; i < 500; i++) ASSERT_EQ(seen[p][i], i);
  }
  for (auto& t : posters) EXPECT_TRUE(t->Join());
}

TEST(Messages, PostedTextIsACopyValidDuringDispatch) {
  std::string got;
  auto w = plat::Window::Create("main", [&](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t lp) -> intptr_t {
    // The text pointer arrives in lp and is good only during the dispatch, so the handler copies
    // the string.
    if (msg == plat::WM_USER && wp == 16) got = reinterpret_cast<const char*>(lp);
    return 0;
  });
  char buf[32] = "Disque plein";
  ASSERT_TRUE(plat::PostTextMessage(w.get(), plat::WM_USER, 16, buf));
  buf[0] = 'X';  // the poster reuses its buffer at once
  plat::PumpMessages();
  EXPECT_EQ(got, "Disque plein");
  // A message to a window that is gone is refused.
  plat::WindowHandle dead = w.get();
  w.reset();
  EXPECT_FALSE(plat::PostMessage(dead, plat::WM_USER, 1, 0));
}

// A wake from another thread ends the loop thread's wait for a message, also
// when it came before the wait began; posted messages still come first, and
// the loop's own thread cannot wake itself.
TEST(LoopWake, AnotherThreadEndsTheWaitEarlierOrLaterOnlyOnce) {
  ASSERT_FALSE(plat::IsVirtualClock());
  auto w =
      plat::Window::Create("main", [](plat::WindowHandle, uint32_t, uintptr_t, intptr_t) -> intptr_t { return 0; });
  plat::Message m;
  using Clock = std::chrono::steady_clock;
  auto waited_ms = [](Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
  };
  // Far longer than the test should take: returning within half of it shows that a wake, not the
  // time-out, ended the wait.
  constexpr uint32_t kLong = 60000;

  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    plat::WakeLoop(w.get());
  });
  auto start = Clock::now();
  // A wake delivers no message, so GetMessage returns false just as it does on a time-out; only
  // the elapsed time tells them apart.
  EXPECT_FALSE(plat::GetMessage(m, kLong));
  waker.join();
  EXPECT_LT(waited_ms(start), kLong / 2);

  // The thread is joined before the wait starts, so the wake is already pending when GetMessage is
  // called.
  std::thread([&] { plat::WakeLoop(w.get()); }).join();
  start = Clock::now();
  EXPECT_FALSE(plat::GetMessage(m, kLong));
  EXPECT_LT(waited_ms(start), kLong / 2);
  // The wake was taken: the next wait runs its time.
  start = Clock::now();
  EXPECT_FALSE(plat::GetMessage(m, 40));
  EXPECT_GE(waited_ms(start), 30);  // not ended at once (the clock counts whole ms)

  // Both the message and the wake are pending before the first GetMessage. It returns the message,
  // and the wake is kept to end the second wait.
  std::thread([&] {
    EXPECT_TRUE(plat::PostMessage(w.get(), plat::WM_USER, 5, 0));
    plat::WakeLoop(w.get());
  }).join();
  ASSERT_TRUE(plat::GetMessage(m, kLong));
  EXPECT_EQ(m.msg, plat::WM_USER);
  EXPECT_FALSE(plat::GetMessage(m, kLong));

  plat::WakeLoop(w.get());
  start = Clock::now();
  EXPECT_FALSE(plat::GetMessage(m, 40));
  EXPECT_GE(waited_ms(start), 30);  // not ended at once (the clock counts whole ms)
}

// y sits in the upper 16 bits and x in the lower: 599 * 65536 + 800 = 39256864. The halves are
// read as signed, so a y of -20, stored as 0xFFEC, comes back as -20 and not 65516.
TEST(Messages, MouseLParamPacking) {
  const intptr_t lp = plat::MakeMouseLParam(800, 599);
  EXPECT_EQ(lp, (599 << 16) | 800);
  EXPECT_EQ(plat::MouseX(lp), 800);
  EXPECT_EQ(plat::MouseY(lp), 599);
  EXPECT_EQ(plat::MouseY(plat::MakeMouseLParam(800, -20)), -20);
}

TEST(WindowTimers, FireInDueOrderOnTheVirtualClock) {
  VirtualClock clock(0);
  std::vector<std::pair<uint64_t, uintptr_t>> fired;
  auto w = plat::Window::Create("main", [&](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t) -> intptr_t {
    if (msg == plat::WM_TIMER) fired.emplace_back(plat::TickCount64(), wp);
    return 0;
  });
  EXPECT_TRUE(w->SetTimer(3, 300));
  EXPECT_TRUE(w->SetTimer(2, 200));
  EXPECT_TRUE(w->SetTimer(5, 500));
  EXPECT_TRUE(w->SetTimer(9, 100));
  EXPECT_TRUE(w->SetTimer(9, 250));  // replaces the 100 ms timer 9
  plat::RunLoopFor(600);
  // Timers repeat, and one due exactly at the end of the run still fires. At 500, timer 5 was
  // armed at the start and timer 9 rearmed at 250, so 5 goes first. At 600, timer 3 was rearmed at
  // 300 and timer 2 at 400, so 3 goes first.
  const std::vector<std::pair<uint64_t, uintptr_t>> want = {{200, 2}, {250, 9}, {300, 3}, {400, 2},
                                                            {500, 5}, {500, 9}, {600, 3}, {600, 2}};
  // Timers due at the same time fire in the order they were (re)armed.
  EXPECT_EQ(fired, want);
  EXPECT_TRUE(w->KillTimer(3));
  // A timer can be killed once; a second kill, or an id that was never set, returns false.
  EXPECT_FALSE(w->KillTimer(3));
  EXPECT_FALSE(w->KillTimer(42));
}

TEST(WindowTimers, MessagesFromPlatformThreadsAreHandledBetweenTimerTicks) {
  VirtualClock clock(0);
  std::vector<std::string> events;
  auto w = plat::Window::Create("main", [&](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t) -> intptr_t {
    if (msg == plat::WM_TIMER) events.push_back("timer@" + std::to_string(plat::TickCount64()));
    if (msg == plat::WM_USER) events.push_back("msg" + std::to_string(wp) + "@" + std::to_string(plat::TickCount64()));
    return 0;
  });
  plat::WindowHandle h = w.get();
  auto t = plat::Thread::Create(
      "poster",
      [h] {
        // This sleep runs on virtual time, so the post falls at 150, between the ticks at 100 and
        // 200.
        plat::Sleep(150);
        EXPECT_TRUE(plat::PostMessage(h, plat::WM_USER, 1, 0));
        return 0u;
      },
      false);
  EXPECT_TRUE(w->SetTimer(1, 100));
  // The loop must stop at the sleeper's deadline as well as at its own timers: jumping from 100
  // straight to 200 would stamp the message with the wrong time.
  plat::RunLoopFor(200);
  const std::vector<std::string> want = {"timer@100", "msg1@150", "timer@200"};
  EXPECT_EQ(events, want);
  EXPECT_TRUE(t->Join());
}

}  // namespace
