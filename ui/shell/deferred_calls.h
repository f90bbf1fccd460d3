// The deferred calls the pages post with PostBackgroundCall: each runs one
// engine routine on the background thread, some under ConfigMutex (5,000 ms;
// the routine runs also when the wait timed out).
#pragma once

void CommitConfig();                   // ConfigMutex taken and released: orders the setters' stores
void DeferredUpdateSelectedChannel();  // ApplyChannelSettingIfIdle, under ConfigMutex
void DeferredUpdateMeasureTexts();     // BuildMeasureDisplayText, under ConfigMutex
void DeferredRecomputeMeasures();      // RefreshMeasureDisplayText, under ConfigMutex
void DeferredSetSpeedIndex();          // SetPaperSpeed(0, low byte of PaperSpeedIndex), under ConfigMutex
// RunAutoAdjust; then the end of the run on the UI thread (EndAdjustmentRun:
// the progress popup's result signal while it is on top, its enabled state
// off and on without closing it; otherwise the validation and the report).
void DeferredAutoAdjust();
void DeferredValidateAdjustment();  // ValidateAdjustment
void DeferredSaveCalibration();     // SaveConfAppAndApply
// SaveSetupAs with the name in PathBuffer, its extension (the last four
// characters, from a ".") cut when it has one.
void DeferredSaveSetupAs();
// ClearReplaySelection, RecordLoaded = 0, LoadSetupFile(PathBuffer),
// ApplyPaletteBrushes (brush colours only, which any thread may change),
// LoadGroupsFromSetup, then main-window code 21 (the configuration page).
void DeferredLoadSetupFile();
void DeferredCopyFileToUsb();  // CopyRecordFileToUsb
void DeferredCopyFileToSd();   // CopyRecordFileToSd
// ClockEntry into the first six fields of CurrentClockTime, then WriteRtcFromClock.
void DeferredSetClock();
