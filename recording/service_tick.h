// The periodic service step of the background thread (every 20 ms, and on
// request of the replay code): the end of a text print job, the program's
// clock, the slow periodic message, the pending post-trigger record view, and
// one step of the replay view under the measure lock.
#pragma once
#include <atomic>
#include <cstdint>

#include "recording/replay_check.h"

// The step ServiceTick is in: 1..4, 8..10 in the measurement part, 0 after it.
extern std::atomic<uint8_t> ServiceStepMarker;
// Calls since the last periodic message: the main window's InactivityCounter
// (a touch starts it again).
extern std::atomic<uint32_t>& ServiceTickCount;
constexpr uint32_t kServiceTicksPerMessage = 360000;
// The record view of the running acquisition has been opened after its trigger.
extern std::atomic<uint8_t> PostTriggerViewOpen;

void ServiceTick();
// The service step as at start: no step under way, no replay check asked
// for, no post-trigger view open (tests).
void ResetServiceTickState();
