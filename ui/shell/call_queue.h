// CallQueue: the engine calls the user interface (and the remote commands)
// hand to the background thread. At most three argument-less calls wait, in
// posting order; the background cycle runs them at the start of its next
// pass, all while it holds CallQueueMutex.
#pragma once
#include <cstdint>

constexpr uint8_t kCallQueueSlots = 3;
// WaitBackgroundCalls: 1,000 sleeps of 10 ms at most.
constexpr uint32_t kCallQueueWaitStepMs = 10;
constexpr uint32_t kCallQueueWaitSteps = 1000;

// Appends the call. While three are pending the caller waits for room (the
// mutex released between looks) for at most 5,000 ms in all: a fourth call
// dropped at once would lose what the user just did (a run's stop, a setting
// never committed to the engine) without a word. A call that
// finds no room in that time is dropped, counted and reported on the debug
// console. A post from the background thread itself (a deferred call, a
// remote command) cannot wait for the drain it would hold up: when the queue
// is full it is dropped and reported at once. True when the call was queued.
bool PostBackgroundCall(void (*call)());
// Background cycle: tries CallQueueMutex without waiting (a busy queue costs
// one skipped pass) and runs the pending calls in posting order, the count
// read again before each, so a call posted by a running call runs in the
// same pass.
void RunBackgroundCalls();
// Sleeps 10 ms at a time until the queue is empty, at most 10 s.
void WaitBackgroundCalls();

// Calls pending now, and the one in a slot (null past them).
uint8_t PendingBackgroundCalls();
using BackgroundCall = void (*)();
BackgroundCall PendingBackgroundCallAt(uint8_t slot);
// Calls dropped because the queue stayed full.
uint32_t DroppedBackgroundCalls();
// Empties the queue and clears the count of dropped calls (tests).
void ResetCallQueueState();
