// The automatic adjustment: a service procedure run against reference
// sources on one input. It measures and stores the zero and the span of the
// hardware input ranges (the calibration image's offset and gain words), the
// resistance calibration points (its reference words) and the cold-junction
// correction of module 0 (in the module's EEPROM). The adjusted channel is
// reconfigured step by step through the ordinary channel setting path and
// left to settle for seconds: a run blocks its thread for minutes. The user's
// setup is saved before and restored after.
#pragma once
#include <cstdint>

#include "remote/remote_status.h"

// Step of the automatic adjustment; 255 = none running (set at start-up).
extern uint8_t AutoAdjustStep;

// What a run adjusts.
enum : uint8_t {
  kAdjustRangeZeroOrSpan = 0,  // AdjustPoint 0: zero of all ranges; p: span of hardware range p
  kAdjustNothing = 1,
  kAdjustColdJunction = 2,     // module 0, channel 0
  kAdjustResistancePoint = 3,  // AdjustPoint 0..7
};
extern uint8_t AdjustMode;
extern uint8_t AdjustChannel;  // the input that receives the reference
extern uint8_t AdjustPoint;
// Reference temperature of the cold-junction adjustment, degC (a remote command
// sets another for one run).
constexpr float kDefaultAdjustReferenceTemperature = 23.0f;
extern float AdjustReferenceTemperature;
extern uint32_t AdjustFailureCount;  // failures of the current run

// Remote service-request events after an adjustment.
constexpr uint32_t kSrqAdjustmentDone = kServiceAdjustment;                             // 256
constexpr uint32_t kSrqAdjustmentFailed = kServiceAdjustment | kServiceAdjustFailures;  // 264

// Ranges zeroed by a zero adjustment (hardware ranges 1..17) and resistance
// points (each stored with its offset of kReferenceWordOffsets, rtd.h).
constexpr uint8_t kAdjustedZeroRanges = 17;
constexpr uint8_t kResistancePoints = 8;

// One run by AdjustMode (the remote commands and the legacy menu start it
// through EnterAdjustmentMode, settings/adjustment_handlers.h).
void RunAutoAdjust();
// No adjustment under way, the adjustment's settings at their start values
// (tests).
void ResetAutoAdjustState();
void AdjustStepZero();
void AdjustStepResistance();
// The write result of module 0's EEPROM (0 written).
uint8_t AdjustAndStoreModuleCalibration();

// The adjusted channel's display range: span = the range table's value
// r + 1, level = span x f, applied with the scan plan.
void SetAdjustRange(uint8_t r, float f);
// The adjusted channel's filter on with the cut-off.
void SetAdjustFilter(float cutoff_hz);
// 1 when the zero check of range r fails (the input at 0: the middle of the
// displayed range).
uint8_t MeasureAdjustPoint(uint8_t r, uint8_t set_range);
// The adjusted channel as a resistance channel for the check of a point.
void SetupResistanceAdjust(uint8_t point);
// Tolerance of a range check in display-word counts: 25 + 300 / k with k = 1,
// 2, 5, 10, 20, 50, 100 for ranges 0..6; 25 above.
uint16_t GetAdjustTolerance(uint8_t r);
// Sleeps in 100 ms steps (the time taken up to the next 100 ms).
void SleepInSteps100(uint32_t ms);
