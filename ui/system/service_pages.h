// The service screens' shared state: what the adjustment page chooses for
// the adjustment run and its progress popup, and which setting the battery
// and backlight window edits. User-interface thread only, except where a
// field says otherwise; the adjustment's own choices (AdjustMode,
// AdjustPoint, AdjustChannel, AdjustReferenceTemperature) are in
// acquisition/auto_adjust.h.
#pragma once
#include <cstdint>

// 0: the adjustment covers the valid channels, 1: only AdjustChannel.
extern uint8_t AdjustChannelMode;
// Expected length of the adjustment run in seconds: the maximum of the
// progress popup's bar.
extern int32_t CalibrationRunSeconds;
// What the battery and backlight window edits.
enum : uint32_t { kReglageBattery = 0, kReglageBacklight = 1 };
extern uint32_t ReglageTarget;
// The processor's diagnostic temperatures as the service report read them
// last: 0 zone 1 ("SYS"), 1 zone 2 ("CPU"), degC.
extern int32_t ProcessorTemperatures[2];

// The UI thread's end of an adjustment run: the progress popup's result
// signal while it is the top popup; otherwise the run is validated and its
// outcome reported all the same.
void EndAdjustmentRun();
// Validates the run that ended (on the background thread) and shows its
// outcome: the saved notice, or the error window with the boards to check.
void ReportAdjustmentOutcome();

// Tests: the state as at start-up.
void ResetServicePagesState();
