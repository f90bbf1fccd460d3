// The adjustment and calibration handlers the service pages and the remote
// adjustment commands call: the validation of an adjustment, the redraw of
// its values, the class of a reading against its window and the recovery of
// the factory calibration.
#pragma once
#include <cstdint>

// Presses of the usage-counter key of the legacy adjustment page.
extern uint8_t UsageCounterPressCount;

// The adjustment becomes the factory calibration too: "ConfApp.bin" and both
// calibration files written, the words checked (nothing replaced), the
// values redrawn and the remote side told (service request 256).
void ValidateAdjustment();
// Redraws the adjustment values: the press count cleared, the adjustment
// screen as the legacy screen (warning first while a run is active).
void RefreshAdjustmentValues();

// Class of a reading v in its window: 1 at or beyond either limit, else 2 at
// the reference, else 0.
enum : uint8_t { kInWindow = 0, kOutOfWindow = 1, kAtReference = 2 };
uint8_t ClassifyValueInRange(int32_t v, int32_t low, int32_t high, int32_t ref);

// Reloads the factory calibration, repairs its words, saves it as the
// working calibration with the factory file's times and applies the setup.
// False, with nothing loaded or written, when the factory file is missing.
bool RecoverFactoryCalibration();
