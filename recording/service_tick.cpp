/*
 * Runs the polls and the replay check first and the record view last, so a busy measure lock costs
 * a tick only its view step. ServiceStepMarker is stored along the way to show how far the call
 * has come.
 */
#include "recording/service_tick.h"

#include <atomic>

#include "acquisition/clock_time.h"
#include "acquisition/record_view_steps.h"
#include "chart/paper_path.h"
#include "core/engine_locks.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/recording_services.h"

std::atomic<uint8_t> ServiceStepMarker = 0;
std::atomic<uint32_t>& ServiceTickCount = InactivityCounter;
std::atomic<uint8_t> ReplayCheckRequest = 0;
std::atomic<uint8_t> PostTriggerViewOpen = 0;

namespace {

// The record view of the running acquisition, or one replay step.
void StepRecordView() {
  // While recording, the replay step still runs until the post-trigger view is open and the record
  // view active.
  if (Shared(Prefs.RecorderState) != 0 && PostTriggerViewOpen == 1 && RecordViewActive == 1) {
    ServiceStepMarker = 9;
    OpenCurrentRecordView();
    ServiceStepMarker = 10;
  } else {
    StepReplayView();
  }
}

}  // namespace

void ServiceTick() {
  ServiceStepMarker = 1;
  PollTextPrintEnd();
  ServiceStepMarker = 2;
  ServiceStepMarker = 3;
  GetSystemClockTime(&CurrentClockTime);
  ServiceStepMarker = 4;
  ServiceTickCount = ServiceTickCount + 1;
  // Counting from 0, call 360001 posts: about two hours at 20 ms a call.
  if (ServiceTickCount > kServiceTicksPerMessage) {
    PostAppMessage(kMsgInactivity);
    ServiceTickCount = 0;
  }
  if (ReplayCheckRequest == 1) {
    CheckPostTriggerReplay();
    ReplayCheckRequest = 0;
  }
  if (Shared(Setup.NetworkAnalysisMode) != 1) {
    // The wait is bounded; without the lock this tick skips the view.
    plat::MutexLock lock(MeasureMutex, kMeasureMutexServiceWaitMs);
    if (lock.held()) {
      ServiceStepMarker = 8;
      if (Shared(Setup.GraphType) == 0) StepRecordView();
    }
    ServiceStepMarker = 0;
  } else if (RecordViewActive == 1) {
    // Here the view steps without MeasureMutex being taken, whatever Setup.GraphType is.
    StepRecordView();
  }
}

void ResetServiceTickState() {
  ServiceStepMarker = 0;
  ReplayCheckRequest = 0;
  PostTriggerViewOpen = 0;
}
