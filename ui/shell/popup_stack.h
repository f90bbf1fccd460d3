// Popup windows over the current page: the popup stack (eight levels, each
// a popup with the full-screen dimming rectangle just below it in the page
// grid "grdPgGarde"), its opening and closing fades (kTimerPopupFadeIn and
// kTimerPopupFadeOut, 1 ms), the page timers stopped during a fade, and the
// smaller stack of the message windows (the attention question kWndAttention
// and the error window kWndErreur), which appear and disappear at once.
//
// A caller that wants a popup's result attaches a one-shot delegate to the
// IsEnabledChanged event of the popup OpenWindowForResult returns (null:
// nothing opened);
// CloseWindow(1) switches the popup's enabled state off and on, and the
// delegate acts on the new value true (and detaches itself).
#pragma once
#include <cstdint>

#include "platform/xaml/panel.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/hresult.h"
#include "ui/shell/user_control_classes.h"

constexpr uint8_t kPopupLevels = 8;

// ---- PopupStack ----
extern uint8_t PopupDepth;  // the top level 0..7 (level 0 empty: no popup)
extern plat::xaml::Ref<plat::xaml::UserControl> PopupControls[kPopupLevels];
extern plat::xaml::Ref<plat::xaml::Rectangle> DimmingRectangles[kPopupLevels];
extern uint8_t ClosingLevel;
extern uint8_t FadeInPending;
extern uint8_t FadeOutPending;
extern uint8_t MessageDepth;
extern plat::xaml::Ref<plat::xaml::UserControl> MessageControls[kPopupLevels];
extern plat::xaml::Ref<plat::xaml::Rectangle> MessageRectangles[kPopupLevels];
extern uint32_t SuspendedTimerFlags[9];

// The window id (kWnd...) of the popup at a level, 0 for none.
uint32_t PopupWindowIdAt(uint8_t level);
// The class of a window id, or null (an id the catalogue does not list).
const char* WindowClassOf(uint32_t window_id);

// Opens the window and returns its popup, the one to attach a result
// delegate to; null when nothing opened (an opening fade under way, the
// stack full, a failure). OpenWindow itself answers S_FALSE when it ignored
// the request.
plat::xaml::UserControl* OpenWindowForResult(uint32_t window_id);
// All eight levels hold a popup: OpenWindow and PushWindow refuse (E_FAIL).
bool PopupStackFull();

HRESULT PushWindow(plat::xaml::UserControl* popup, plat::xaml::UIElementCollection& children, uint32_t window_id = 0);
HRESULT PushMessageWindow(plat::xaml::UserControl* window, plat::xaml::UIElementCollection& children);
// Adds the dimming rectangle of level PopupDepth to the children.
void CreateDimmingRectangle(plat::xaml::UIElementCollection& children);

// Starts the closing of the top popup; notify 1 gives the result signal.
void CloseWindow(uint8_t notify);
void RemoveTopWindow();
void RemoveClosedWindow();
void CloseAllWindows();
void RemoveTopMessageWindow();
void CloseAllMessageWindows();
// The message windows left the page grid with its content (a page change):
// they leave their stack too.
void ForgetMessageWindows();
void ShiftPopupLevels(uint8_t removed_level, uint8_t top_level);
void PopupFadeInTimer();
void PopupFadeOutTimer();
void SuspendPageTimers();
void ResumePageTimers();
// The end of a fade does not start that timer again (a page change stopped it).
void ForgetSuspendedTimer(uint32_t id);
// Whether a fade stopped that timer and will start it again.
bool IsTimerSuspended(uint32_t id);
// Repaints MainWindow at once.
void UpdateMainWindow();

// Forgets both stacks and the fade state (tests, and the end of the host).
void ResetPopupStacks();
