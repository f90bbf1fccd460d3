// The user-interface shell: application object, host window, pages, popups
// and the deferred-call queue; what the core calls. The application object
// itself is in ui/shell/app.h, the pages in page_navigation.h, the popups in
// popup_stack.h.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/window.h"
#include "ui/shell/call_queue.h"      // the deferred calls of the user interface to the engine
#include "ui/shell/deferred_calls.h"  // CommitConfig and the others
#include "ui/shell/hresult.h"
#include "ui/shell/locked_setters.h"  // SetConfigBitLocked and the others
#include "ui/shell/user_control_classes.h"

// The host window (set by StartAppHost, null before): target of every
// posted code and owner of every window timer of the user interface.
extern std::atomic<plat::WindowHandle> MainWindow;  // set by the user-interface thread, read by every thread that posts
// Id (kPage...) of the page shown; 0 before the first page.
extern std::atomic<uint32_t> CurrentPageId;

// The error and information windows' texts (wide, 400 and 2,048 bytes).
extern char16_t ErrorText[200];
extern char16_t InfoText[1024];

// ---- start-up ----
// Creates the application object (App::Initialize with the program's
// instance: the XAML runtime, the 94 classes, the application resources and
// the host window with the cover page as its root, MainWndProc as its hook).
// The result of App::Initialize; 0 also when the App cannot be allocated.
int CreateApp(void* instance);
// Keeps the host's window as MainWindow and shows it; E_FAIL without an App
// or without a host.
int32_t StartAppHost();
// Runs the processing loop until the program ends; E_FAIL without an App.
int32_t RunApp();

// The surface the legacy drawing layer measures texts on: the main window's
// default font (null while no renderer measures).
class TextMeasureSurface;
const TextMeasureSurface* MainWindowTextSurface();

// ---- pages and popups (E_FAIL without an App) ----
// The ids are the catalogue's (ui/shell/user_control_classes.h).
int32_t ShowPage(uint32_t page_id);  // kPage...; E_NOTIMPL for other ids
// kWnd..., on the popup stack; S_FALSE (nothing opened) during the opening
// fade of another popup, E_FAIL when all eight levels are taken.
int32_t OpenWindow(uint32_t window_id);
void RemoveTopWindow();                         // at once, without fade
int32_t OpenMessageWindow(uint32_t window_id);  // kWndAttention or kWndErreur
void RemoveTopMessageWindow();
// The message windows (ui/shell/message_popups.cpp): the text into the
// window's exchange field, cut to it, then OpenWindow; its result.
int32_t ShowAttention(const char* text);  // kWndAttention: AttentionText, a yes/no question
int32_t ShowError(const char* text);      // kWndErreur: ErrorText
int32_t ShowInfo(const char* text);       // kWndInfo: InfoText (a close key when InfoWindowClosable is 1)
// The progress window (kWndAbort) with a text, the byte its bar shows (null:
// no bar) and the routine its abort key runs (null: no key).
int32_t ShowProgressWindow(const char* text, std::atomic<uint8_t>* progress, void (*cancel)());

// The result signal of a message window (its enabled state switched off and
// on): closed is the new enabled value, true for the signal itself.
struct WindowEventData {
  bool closed = false;
};
using WindowClosedHandler = int32_t (*)(void* sender, void* unused, const WindowEventData* data);
// Attaches a result handler to the message window now on top of the
// message-window stack; false when the stack is empty. The handler detaches
// itself (sender = the window) and removes the window.
bool AttachTopMessageWindowClosed(WindowClosedHandler handler);
void DetachMessageWindowClosed(void* sender, WindowClosedHandler handler);

// Runs the call on the user-interface thread, in the order of posting
// (ui/shell/ui_dispatch.h); false when there is no main window to post to.
bool PostUiCall(void (*call)());

// ---- status bar (ui/shell/status.h) ----
// Of the status bar that loaded last; nothing between a page change and the
// load of the next page's status bar.
void RefreshStatusZones();  // status lines, run keys, remote zone
// RemoteErrorCode and the received command (the text of message 4), until
// local operation.
void ShowRemoteCommandError(const char* echo);
void UpdateStatusViewRange();  // the mark of the viewed part of a replayed record
// Leaves the memory output view (the replay of the acquisition memory).
void EndMemoryOutputMode();

// ---- what the setting handlers use of the pages ----
// The channel being edited by the channel pages or addressed by the remote
// channel commands (0..203, on the background thread).
extern std::atomic<uint8_t> CurrentChannel;
// Display mode index of the trace page (1: the record view redraws cursors).
extern std::atomic<uint8_t> TraceDisplayMode;
// Asks the time-domain page to rebuild its curves after a chart pass that drew
// columns (main-window code 33); false when it could not be posted.
bool PostCurveRebuild();
// The trace pages' surface as the chart presents into it, both under
// TraceSurfaceLock: the address of its pixels (null while no trace page holds
// it) and its redraw request, which makes the shown image take the pixels.
extern uint32_t* TraceSurfacePixels;
void InvalidateTraceSurface();
// Only the rows first .. first + count - 1 of the surface changed, in their
// first `columns` columns.
void InvalidateTraceSurfaceRows(uint32_t first, uint32_t count, uint32_t columns);
// Around a write of the surface's pixels from any thread (under
// TraceSurfaceLock): the surface's own lock, under which the screen reads
// them, so that a frame never shows a half-written presentation.
void BeginTraceSurfaceWrite();
void EndTraceSurfaceWrite();
// What identifies the surface's present pixels (under TraceSurfaceLock): the
// bitmap object and its content version, which every redraw request moves
// on. Two equal values mean that no one changed the pixels in between.
struct TraceSurfaceState {
  const void* bitmap = nullptr;
  const uint32_t* pixels = nullptr;
  uint64_t version = 0;
  bool operator==(const TraceSurfaceState&) const = default;
};
TraceSurfaceState CurrentTraceSurfaceState();
// Re-applies the palette's colour brushes (after the factory reset).
void ApplyPaletteBrushes();

// ---- what the main window's messages ask of the trace pages (ui/trace/) ----
// Each does nothing while its page is not shown.
// The viewed range moved: the position slider and the status bar's mark (in
// memory output or record view), the cursor labels, the zoom undo key and,
// outside go/no-go, the time-base caption of the time-domain page.
void TracePageViewRangeChanged();
void TracePageTimeBaseCaption();
// The record view flag from the setup (off for a go/no-go run in memory),
// then the time-domain page's display mode.
void TracePageApplyDisplayMode();
void TracePageShowAllTimeAxisLabels();
void TracePageShowScaleBounds();
void TracePageRebuildCurves();
// "Calcul en cours" in the time-domain page's measurement panel and on the XY page.
void ShowComputingMessages();
// The measurement panel's texts on the live time-domain page.
void UpdateMeasurementPanel();

// ---- what the core asks of the system pages (ui/system/) ----
// The file window's free-space text and bar, and its folder tree and file
// list rebuilt (main-window code 15); nothing while no file window is open.
void FormatFreeSpace();
void ListRootFolder();
// Deletes the saved Wi-Fi profiles and connection-manager entries (after
// disconnecting a connected network); 1 when the WLAN interfaces key is
// missing, else 0.
int ForgetWifiNetworks();
