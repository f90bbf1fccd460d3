// The battery monitor: twice a second the battery voltage through the
// codec's auxiliary ADC, a fast-following and a slowly filtered value, and
// below a filtered 10,000 mV an orderly shutdown (warning, marker file, the
// run stopped, WM_CLOSE).
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/os/thread.h"

extern uint8_t BatteryPassCount;                 // a measurement every fifth call
extern std::atomic<uint16_t> BatteryMillivolts;  // follows the measurements quickly
extern std::atomic<float> BatteryFilteredMv;     // slowly filtered; 0.0 = not yet measured
extern std::atomic<uint8_t> LowBatteryLatched;   // 1 from the low-battery action until the voltage rises
extern std::shared_ptr<plat::Thread> BatteryThreadHandle;

constexpr float kLowBatteryMv = 10000.0f;
constexpr float kBatteryRearmMv = 10500.0f;
// The wait for the end of a run after a low-battery stop is bounded.
constexpr int kLowBatteryStopWaitSeconds = 10;
constexpr const char* kBatteryFlagFile = "\\flashdisk\\batteriefaible.txt";

// Creates BatteryThread (priority 253), then silences the buzzer register.
void StartBatteryThread();
uint32_t BatteryThread();
void BatteryMonitor();
// Creates or truncates the marker file with the single character "1"; 0 on success.
int SetBatteryFlagFile();
// 1 (and the marker rewritten to "0") when the marker holds "1", else 0.
int BatteryFlagWasSet();
// Not yet measured, nothing latched (tests).
void ResetBatteryState();
