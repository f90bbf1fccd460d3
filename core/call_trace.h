// An observer of named calls, for tests. The fixed sequences of the program
// (start-up, shutdown, the background cycle and its services) report every
// step they run, and the stand-ins of subsystems that are not built yet
// report every call they receive. In the program no observer is installed
// and a report costs one atomic load.
#pragma once
#include <cstdint>

// scope: the sequence a step belongs to ("InitApplication", "BackgroundCycle",
// ...), or "call" for a call received by a stand-in; name: the step or the
// called operation; arg: its first argument where it has one, else 0.
using CallObserver = void (*)(const char* scope, const char* name, intptr_t arg);

// Installs the observer (null removes it). It is called on the thread that
// runs the step, so it must be thread-safe.
void SetCallObserver(CallObserver observer);
void NoteCall(const char* scope, const char* name, intptr_t arg = 0);

// A call received by a stand-in.
inline void NoteSeamCall(const char* name, intptr_t arg = 0) { NoteCall("call", name, arg); }
