// The exchange fields of the message windows: each holds its text until the
// next message of the same kind, so a text posted to the user interface
// stays valid (ErrorText and InfoText are in app_shell.h).
#pragma once
#include <atomic>
#include <cstdint>

extern char16_t ProgressText[150];           // Wnd_Abort's message (300 bytes)
extern std::atomic<uint8_t>* ProgressValue;  // the engine's percent byte, or null
extern void (*ProgressAbortCallback)();      // what the abort key calls, or null
extern uint8_t InfoWindowClosable;           // 1: Wnd_Info shows its close button

// Empties the fields (tests).
void ResetMessageExchange();
