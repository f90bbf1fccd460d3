// The exchange fields of the message windows: each holds its text until the
// next message of the same kind, so a text posted to the user interface
// stays valid (ErrorText and InfoText are in app_shell.h).
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/xaml/user_control.h"

// The progress window's exchange: its message, the engine's percent byte
// (0..100, read unsigned), the open window (set when its grid has loaded,
// null again when it leaves the screen) and what its abort key calls.
extern char16_t ProgressText[150];               // Wnd_Abort's message (300 bytes)
extern std::atomic<uint8_t>* ProgressValue;      // the engine's percent byte, or null
extern plat::xaml::UserControl* ProgressWindow;  // the Wnd_Abort on the screen, or null (not counted)
extern void (*ProgressAbortCallback)();          // what the abort key calls, or null
extern uint8_t InfoWindowClosable;               // 1: Wnd_Info shows its close button

// Empties the fields (tests).
void ResetMessageExchange();
