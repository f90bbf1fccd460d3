// The background services of every background pass, the backlight with its
// auto-off countdown, the paper-stop request, the printer-presence test and
// the running extremes of the raw channel words.
#pragma once
#include <atomic>
#include <cstdint>

extern uint8_t BacklightLevel;                      // the level last written (0..31 in use)
extern std::atomic<int32_t> BacklightCountdown;     // 5 ms steps before dimming; -1 = not armed
extern std::atomic<uint8_t> PaperStopRequest;       // set when a paper recording must be stopped
extern std::atomic<uint8_t> BackgroundServiceStep;  // number of the service step running (0 between passes)
extern uint16_t RawMinimum[244];
extern uint16_t RawMaximum[244];

// 12,000 steps of 5 ms per minute; a countdown above 30 minutes is repaired.
constexpr int32_t kBacklightStepsPerMinute = 12000;
constexpr int32_t kBacklightCountdownMax = 360000;

// The service sequence (background thread).
void RunBackgroundServices();

// BacklightLevel = level; the register gets max(level, 2).
void SetBacklightLevel(uint8_t level);
// Brightness and auto-off countdown from the preferences (not while the
// legacy adjustment screen 14 is shown).
void ApplyBacklightSettings();
// Dims to MinimumBacklight + 1 when the countdown has reached 0.
void DimBacklightOnTimeout();
// Repairs a countdown outside -2..360,000 (run every 5 ms).
void RearmBacklightCountdown();
// The 5 ms chain's share: one step off a running countdown, then the repair.
void CountDownBacklight();

void HandlePendingAcquisitionCheck();
// 1 unless the instrument has a printer (platform/hw/printer.h; by default it has none).
uint8_t IsPrinterUnavailable();

// Running minimum and maximum of the raw word of every input 0..203 (per
// frame); an input whose extremes wait for its first reading is left out.
void TrackRawMinMax();
// Minima 65535 and maxima 0 for all 244 channels, no input waiting for a
// reading (the start values).
void ResetRawExtremes();
// The start-up's extremes: those of ResetRawExtremes, every input waiting
// for its first reading (nothing is measured yet).
void StartRawExtremes();
// The extremes of one input start again (minimum 65535, maximum 0, at the
// tick's next tracking) and wait for its next reading: its raw words change
// meaning (a new word scale) or it has just been switched into the scan, its
// word still the one of before.
void RestartRawExtremes(uint8_t channel);
// A new reading of an input (the frame input's conversion, a special
// input's frequency, count or duty): its extremes, when they wait, track
// from this word on.
void NoteChannelReading(uint8_t channel);
// True while an input has no reading since its extremes started again.
bool RawExtremesWaiting(uint8_t channel);

// No paper stop asked for (tests).
void ResetBackgroundServicesState();
