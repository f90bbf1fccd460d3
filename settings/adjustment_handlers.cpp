// The adjustment and calibration handlers (see adjustment_handlers.h).
#include "settings/adjustment_handlers.h"

#include "acquisition/run_display.h"
#include "core/file_access.h"
#include "core/service_files.h"
#include "core/setup_rules.h"
#include "platform/os/files.h"
#include "remote/remote_status.h"
#include "settings/run_guards.h"
#include "settings/settings_services.h"

uint8_t UsageCounterPressCount = 0;
uint8_t AdjustRefreshPending = 0;

namespace {
constexpr uint8_t kLegacyAdjustmentScreen = 13;
constexpr uint32_t kAdjustmentEvent = 256;
}  // namespace

void ValidateAdjustment() {
  AdjustmentValidated = 1;
  SaveConfAppAndApply();
  CheckCalibrationData(0);
  RefreshAdjustmentValues();
  RaiseServiceRequest(kAdjustmentEvent);
}

void RefreshAdjustmentValues() {
  UsageCounterPressCount = 0;
  PlotRunning = 1;
  LegacyScreenId = kLegacyAdjustmentScreen;
  PostWarnIfRunning();
}

uint8_t ClassifyValueInRange(int32_t v, int32_t low, int32_t high, int32_t ref) {
  if (v <= low || v >= high) return kOutOfWindow;
  return v == ref ? kAtReference : kInWindow;
}

bool RecoverFactoryCalibration() {
  char factory[kPathBufferSize];
  CalibrationFileName(factory, 1);
  // Without the factory file there is nothing to recover: the working
  // calibration stays as it is, in memory and on disk.
  if (FileMissing(factory)) return false;
  CalibrationError = 0;
  LoadCalibrationFile(1);  // its creation time into CalibrationCreationTime
  CheckCalibrationData(1);
  const plat::SystemTime factory_time = CalibrationCreationTime;
  AdjustmentValidated = 0;
  CalibrationError = 0;
  SaveConfAppAndApply();  // the working file last, named in PathBuffer
  plat::SetFileTimes(PathBuffer, factory_time);
  ApplySetup();
  return true;
}
