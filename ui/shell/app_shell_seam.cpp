// Stand-in for the user-interface shell until it is built: a plain host
// window whose procedure is MainWndProc, the platform message loop as the
// UI loop, page and popup ids kept without pages, the message-window stack
// with its closed handlers, the attention window's countdown, and the
// deferred-call queue.
#include <cstring>
#include <memory>
#include <vector>

#include "core/call_trace.h"
#include "core/engine_locks.h"
#include "core/main_window.h"
#include "platform/os/codepage.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/app_shell_seam.h"

plat::WindowHandle MainWindow = nullptr;
volatile uint32_t CurrentPageId = 0;
char16_t ErrorText[200] = {};
char16_t InfoText[1024] = {};

namespace {
bool g_app_created = false;
std::unique_ptr<plat::Window> g_host;

struct MessageWindow {
  uint32_t kind;
  WindowClosedHandler closed = nullptr;
};
std::vector<MessageWindow> g_message_windows;
std::vector<uint32_t> g_popups;

// The window procedure made in StartAppHost handles this id itself, so MainWndProc never sees its
// ticks.
constexpr uintptr_t kAttentionTimer = 23;
int g_attention_seconds = 0;

char16_t g_progress_text[150] = {};
void (*g_progress_cancel)() = nullptr;

void (*g_call_queue[3])() = {};
int g_call_count = 0;

// cap counts char16_t units, which is why callers divide the array size by the element size.
void WidenInto(const char* text, char16_t* out, size_t cap) { plat::Cp1252ToUtf16(text, out, cap); }

// The attention window counts down from 10 and closes itself as a "no".
void AttentionTimerTick() {
  // Ticks 1 to 10 only count; the 11th, about 11 s after the opening at one tick per second,
  // closes the window.
  if (++g_attention_seconds <= 10) return;
  if (MainWindow) MainWindow->KillTimer(kAttentionTimer);
  // The answer and the flag are written before the close, because the closed handler runs inside
  // it and may read them.
  AttentionAnswer = 0;
  AttentionCountdownOn = 0;
  CloseTopMessageWindow();
}
}  // namespace

int CreateApp(void* instance) {
  NoteSeamCall("CreateApp", reinterpret_cast<intptr_t>(instance));
  g_app_created = true;
  return 1;
}

int32_t StartAppHost() {
  NoteSeamCall("StartAppHost");
  if (!g_app_created) return kHrFail;
  // The lambda captures nothing and works on the file's own state. Every message but the attention
  // tick goes to MainWndProc, with a null first argument.
  g_host = plat::Window::Create("QAR810", [](plat::WindowHandle w, uint32_t msg, uintptr_t wp, intptr_t lp) -> intptr_t {
    if (msg == plat::WM_TIMER && wp == kAttentionTimer) {
      AttentionTimerTick();
      return 0;
    }
    return MainWndProc(nullptr, w, msg, wp, lp);
  });
  // g_host owns the window; MainWindow is a borrowed pointer to it.
  MainWindow = g_host.get();
  CurrentPageId = 1;
  return kHrOk;
}

int32_t RunApp() {
  NoteSeamCall("RunApp");
  if (!g_app_created) return kHrFail;
  return plat::RunMessageLoop();
}

const TextMeasureSurface* MainWindowTextSurface() { return nullptr; }

int32_t ShowPage(uint32_t page_id) {
  NoteSeamCall("ShowPage", page_id);
  if (!g_app_created) return kHrFail;
  // 0x80004001 is E_NOTIMPL, given for ids outside 1..18; the current page and the popups then
  // stay as they are.
  if (page_id < 1 || page_id > 18) return static_cast<int32_t>(0x80004001u);
  // A page change drops the open popups but leaves the message windows.
  g_popups.clear();
  CurrentPageId = page_id;
  return kHrOk;
}

int32_t OpenWindow(uint32_t window_id) {
  NoteSeamCall("OpenWindow", window_id);
  // Eight popups may be open at once: with seven on the stack an eighth still fits, a ninth is
  // refused.
  if (!g_app_created || window_id < 1 || window_id > 72 || g_popups.size() >= 8) return kHrFail;
  g_popups.push_back(window_id);
  return kHrOk;
}

void RemoveTopWindow() {
  NoteSeamCall("RemoveTopWindow");
  if (!g_popups.empty()) g_popups.pop_back();
}

int32_t OpenMessageWindow(uint32_t kind) {
  NoteSeamCall("OpenMessageWindow", kind);
  if (!g_app_created) return kHrFail;
  g_message_windows.push_back(MessageWindow{kind});
  // Only a window of kind 7 opened with the countdown flag set starts the timer. The counter goes
  // back to 0 so that each such window gets the full time.
  if (kind == 7 && AttentionCountdownOn && MainWindow) {
    g_attention_seconds = 0;
    MainWindow->SetTimer(kAttentionTimer, 1000);
  }
  return kHrOk;
}

void RemoveTopMessageWindow() {
  NoteSeamCall("RemoveTopMessageWindow");
  // Drops the window without calling its closed handler, so a handler can use this to remove its
  // own window.
  if (!g_message_windows.empty()) g_message_windows.pop_back();
}

int32_t ShowError(const char* text) {
  NoteSeamCall("ShowError");
  WidenInto(text, ErrorText, sizeof ErrorText / sizeof ErrorText[0]);
  return OpenWindow(16);
}

int32_t ShowInfo(const char* text) {
  NoteSeamCall("ShowInfo");
  WidenInto(text, InfoText, sizeof InfoText / sizeof InfoText[0]);
  return OpenWindow(17);
}

// The progress byte is ignored here; cancel is kept for RunProgressCancel and may be null.
void ShowProgressWindow(const char* text, volatile uint8_t*, void (*cancel)()) {
  NoteSeamCall("ShowProgressWindow");
  WidenInto(text, g_progress_text, sizeof g_progress_text / sizeof g_progress_text[0]);
  g_progress_cancel = cancel;
  OpenWindow(50);
}

bool AttachTopMessageWindowClosed(WindowClosedHandler handler) {
  if (g_message_windows.empty()) return false;
  // A window has one handler slot, so a second attach replaces the first.
  g_message_windows.back().closed = handler;
  return true;
}

void DetachMessageWindowClosed(void*, WindowClosedHandler handler) {
  // The sender is not looked at: the handler is cleared in every window that holds it.
  for (auto& w : g_message_windows)
    if (w.closed == handler) w.closed = nullptr;
}

void RefreshStatusZones() { NoteSeamCall("RefreshStatusZones"); }
void ShowRemoteCommandError() { NoteSeamCall("ShowRemoteCommandError"); }
void UpdateStatusViewRange() { NoteSeamCall("UpdateStatusViewRange"); }

void PostBackgroundCall(void (*call)()) {
  plat::MutexLock lk(CallQueueMutex, kCallQueueWaitMs);
  // The wait is for the mutex only, not for room: with three calls pending, a fourth is not
  // queued.
  if (!lk.held() || g_call_count >= 3) return;
  g_call_queue[g_call_count++] = call;
}

void RunBackgroundCalls() {
  // A busy queue skips this pass, and its calls stay for the next one.
  if (!CallQueueMutex.TryLock()) return;
  for (int i = 0; i < g_call_count; i++) g_call_queue[i]();
  g_call_count = 0;
  CallQueueMutex.Unlock();
}

// ---- stand-in only ----
void CloseTopMessageWindow() {
  if (g_message_windows.empty()) return;
  MessageWindow& top = g_message_windows.back();
  if (top.kind == 7 && MainWindow) MainWindow->KillTimer(kAttentionTimer);
  const WindowEventData data{true};
  // With a handler, removing the window is the handler's job. It may pop the element that top
  // refers to, so top is not used after the call.
  if (top.closed)
    top.closed(&top, nullptr, &data);
  else
    g_message_windows.pop_back();
}

size_t MessageWindowDepth() { return g_message_windows.size(); }
std::vector<uint32_t> PopupStackIds() { return g_popups; }
const char16_t* ProgressWindowText() { return g_progress_text; }
void RunProgressCancel() {
  if (g_progress_cancel) g_progress_cancel();
}
void ResetShellStandIn() {
  g_message_windows.clear();
  g_popups.clear();
  // The old pointers stay in the slots, but a count of 0 keeps them from being run. The created
  // flag and the host window are also kept.
  g_call_count = 0;
  CurrentPageId = 0;
}
