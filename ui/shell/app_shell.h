// The user-interface shell: application object, host window, pages, popups
// and the deferred-call queue; what the core calls.
#pragma once
#include <cstdint>

#include "platform/os/window.h"

// Results of the shell's operations.
constexpr int32_t kHrOk = 0;
constexpr int32_t kHrFail = static_cast<int32_t>(0x80004005u);

// The host window (set by StartAppHost): target of every posted code.
extern plat::WindowHandle MainWindow;
// Id (1..18) of the page shown; 0 before the first page.
extern volatile uint32_t CurrentPageId;

// The error and information windows' texts (wide, 400 and 2,048 bytes).
extern char16_t ErrorText[200];
extern char16_t InfoText[1024];

// ---- start-up ----
// Creates the application object with the instance kept by the entry and
// registers MainWndProc as the host window's procedure; 0 on failure.
int CreateApp(void* instance);
// Creates the host window MainWindow with the cover page.
int32_t StartAppHost();
// Runs the user-interface loop until the process ends.
int32_t RunApp();

// The surface the legacy drawing layer measures texts on: the main window's
// default font (null while no renderer measures).
class TextMeasureSurface;
const TextMeasureSurface* MainWindowTextSurface();

// ---- pages and popups ----
int32_t ShowPage(uint32_t page_id);        // 1..18
int32_t OpenWindow(uint32_t window_id);    // 1..72, on the popup stack
void RemoveTopWindow();                    // at once, without fade
int32_t OpenMessageWindow(uint32_t kind);  // 7: Wnd_Attention, else the error window
void RemoveTopMessageWindow();
int32_t ShowError(const char* text);       // window 16 with the text
int32_t ShowInfo(const char* text);        // window 17 with the text
// The progress window (50) with a text, the byte its bar shows and the
// routine its cancel button runs.
void ShowProgressWindow(const char* text, volatile uint8_t* progress, void (*cancel)());

// The closed notification of a message window: data says whether the
// window was closed.
struct WindowEventData {
  bool closed = false;
};
using WindowClosedHandler = int32_t (*)(void* sender, void* unused, const WindowEventData* data);
// Attaches a closed handler to the message window now on top of the
// message-window stack; false when the stack is empty.
bool AttachTopMessageWindowClosed(WindowClosedHandler handler);
void DetachMessageWindowClosed(void* sender, WindowClosedHandler handler);

// ---- status bar ----
void RefreshStatusZones();
void ShowRemoteCommandError();
void UpdateStatusViewRange();

// ---- the deferred calls of the user interface to the engine ----
// Appends the call under CallQueueMutex (5,000 ms) when fewer than three are
// pending, else drops it.
void PostBackgroundCall(void (*call)());
// Background cycle: tries CallQueueMutex without waiting and runs the
// pending calls in posting order.
void RunBackgroundCalls();
