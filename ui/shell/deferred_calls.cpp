/*
 * Runs engine routines whose inputs lie in globals, as no deferred call here takes an argument or
 * gives a result. Setup, PathBuffer and ClockEntry are read when the call runs, so they must still
 * hold the page's values then. Channel, measure and speed work goes through UnderConfigMutex; the
 * others call their routines directly.
 */
#include "ui/shell/deferred_calls.h"

#include <cstring>

#include "acquisition/auto_adjust.h"
#include "acquisition/clock_chip.h"
#include "core/channel_groups.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/measure_text.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "recording/file_copy.h"
#include "settings/paper_speed.h"
#include "settings/run_guards.h"
#include "ui/shell/deferred_call_services.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_dispatch.h"
#include "ui/system/service_pages.h"

namespace {

template <class F>
void UnderConfigMutex(F step) {
  // The result is kept so that Unlock is called only for a lock that was obtained.
  const bool held = ConfigMutex.Lock(kConfigMutexWaitMs);
  step();
  if (held) ConfigMutex.Unlock();
}

}  // namespace

void CommitConfig() {
  UnderConfigMutex([] {});
}

void DeferredUpdateSelectedChannel() { UnderConfigMutex(ApplyChannelSettingIfIdle); }
void DeferredUpdateMeasureTexts() { UnderConfigMutex(BuildMeasureDisplayText); }
void DeferredRecomputeMeasures() { UnderConfigMutex(RefreshMeasureDisplayText); }

void DeferredSetSpeedIndex() {
  // The index is read inside the step, after the wait for the mutex; 258 would be passed as 2.
  UnderConfigMutex([] { SetPaperSpeed(0, uint8_t(Setup.PaperSpeedIndex)); });
}

void DeferredAutoAdjust() {
  RunAutoAdjust();
  PostUiCall(EndAdjustmentRun);
}

void DeferredValidateAdjustment() { ValidateAdjustment(); }
void DeferredSaveCalibration() { SaveConfAppAndApply(); }

void DeferredSaveSetupAs() {
  // The extension is cut in a local copy, so PathBuffer keeps the full name.
  char name[kPathBufferSize];
  std::memcpy(name, PathBuffer, sizeof name);
  name[sizeof name - 1] = '\0';
  const size_t n = std::strlen(name);
  // The length test keeps n - 4 from wrapping. "TEST.SET" has n = 8 and its point at 4, which
  // leaves "TEST"; "A.B" stays whole.
  if (n >= 4 && name[n - 4] == '.') name[n - 4] = '\0';
  SaveSetupAs(name);
}

void DeferredLoadSetupFile() {
  // During a run the load is refused with the stop-first warning and the
  // shown record stays as it is.
  if (PostWarnIfRecording()) return;
  // The replay is given up before the load; the page message goes last, after brushes and groups
  // are renewed.
  ClearReplaySelection();
  RecordLoaded = 0;
  LoadSetupFile(PathBuffer);
  ApplyPaletteBrushes();
  LoadGroupsFromSetup();
  PostAppMessage(kMsgShowConfigPage);
}

void DeferredCopyFileToUsb() { CopyRecordFileToUsb(); }
void DeferredCopyFileToSd() { CopyRecordFileToSd(); }

void DeferredSetClock() {
  // The values pass unchanged: December is 11 and 2024 is 124.
  CurrentClockTime.ClockSecond = int32_t(ClockEntry[0]);
  CurrentClockTime.ClockMinute = int32_t(ClockEntry[1]);
  CurrentClockTime.ClockHour = int32_t(ClockEntry[2]);
  CurrentClockTime.ClockDay = int32_t(ClockEntry[3]);
  CurrentClockTime.ClockMonth = int32_t(ClockEntry[4]);
  CurrentClockTime.ClockYear = int32_t(ClockEntry[5]);
  WriteRtcFromClock();
}
