// Windows and messages: a window procedure per window, a thread-safe posted
// message queue per window thread, window timers by id and the processing
// loop that the user-interface host drives.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat {

constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_QUIT = 0x0012;
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_USER = 0x0400;

constexpr uintptr_t MK_LBUTTON = 0x0001;

// The instrument's lParam packing of mouse coordinates: x in the low 16
// bits, y in the high 16 bits, both signed.
constexpr intptr_t MakeMouseLParam(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x));
}
constexpr int MouseX(intptr_t lparam) { return static_cast<int16_t>(lparam & 0xFFFF); }
constexpr int MouseY(intptr_t lparam) { return static_cast<int16_t>((lparam >> 16) & 0xFFFF); }

class Window;
using WindowHandle = Window*;

// A window procedure: returns the message's result.
using WndProc = std::function<intptr_t(WindowHandle, uint32_t msg, uintptr_t wparam, intptr_t lparam)>;

struct Message {
  WindowHandle window = nullptr;
  uint32_t msg = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
  // A text handed over with PostTextMessage: lparam points into it while the
  // message is dispatched.
  std::shared_ptr<std::string> text;
};

class Window {
 public:
  // The window belongs to the calling thread: its messages are dispatched by
  // the processing loop running on that thread.
  static std::unique_ptr<Window> Create(const std::string& title, WndProc proc);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& Title() const;
  void SetProc(WndProc proc);
  // Calls the window procedure directly (on the calling thread).
  intptr_t Send(uint32_t msg, uintptr_t wparam, intptr_t lparam);

  // Window timers: WM_TIMER with wparam = id every period. Setting an id
  // again replaces it. KillTimer says whether such a timer was running.
  [[nodiscard]] bool SetTimer(uintptr_t id, uint32_t period_ms);
  bool KillTimer(uintptr_t id);
  bool HasTimer(uintptr_t id) const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  Window();
  std::unique_ptr<Impl> impl_;
};

// Posts a message from any thread; never waits for the window's thread.
// False when the window is null or gone.
[[nodiscard]] bool PostMessage(WindowHandle w, uint32_t msg, uintptr_t wparam, intptr_t lparam);
// Posts a message whose lparam is a copy of text (NUL-terminated bytes); the
// copy stays valid while the message is dispatched.
[[nodiscard]] bool PostTextMessage(WindowHandle w, uint32_t msg, uintptr_t wparam, const char* text);
// Ends the calling thread's processing loop with the given exit code.
void PostQuitMessage(int exit_code);

// ---- the processing loop (on the thread that created the windows) ----
// Takes the next message: posted messages first, then due timers. Waits up
// to timeout_ms on the program clock. False when nothing came.
[[nodiscard]] bool GetMessage(Message& out, uint32_t timeout_ms);
intptr_t DispatchMessage(const Message& m);
// Dispatches every message and due timer that is ready now, without waiting.
// Returns how many were dispatched.
int PumpMessages();
// Runs until WM_QUIT; returns its exit code. idle is called, when given,
// whenever the queue is empty, before waiting up to idle_wait_ms.
int RunMessageLoop(const std::function<void()>& idle = nullptr, uint32_t idle_wait_ms = 0xFFFFFFFFu);
// Virtual clock: advances time by ms on the calling (loop) thread, pumping the
// messages and firing timers at their virtual due times on the way.
void RunLoopFor(uint32_t ms);
// Wakes the loop of the window's thread from another thread (for input
// sources outside the message queue): the loop's current or next wait for a
// message ends without one, so the loop calls its idle function. A call on
// the loop's own thread does nothing.
void WakeLoop(WindowHandle w);
// The earliest due time (program clock, ms) of the calling thread's timers,
// or UINT64_MAX.
uint64_t NextTimerDue();

}  // namespace plat
