// The buzzer's tone sequences: short melodies of (frequency, duration) steps
// played on the FPGA's square-wave generator. Any thread asks for one by
// writing its number into PendingToneSequence; the 5 ms step of the frame
// chain starts it (StartToneSequence) and every tick steps it
// (StepToneSequence), so playing never blocks the caller. A second request
// before the start replaces the first.
#pragma once
#include <atomic>
#include <cstdint>

// The sequence asked for (1..11), 0 = none; taken by the tick thread.
extern std::atomic<uint8_t> PendingToneSequence;
// Sequence numbers of the callers.
constexpr uint8_t kToneTriggerArmed = 1;
constexpr uint8_t kToneRecordingStarted = 2;
constexpr uint8_t kToneRunKeyError = 3;
constexpr uint8_t kToneCounterSetUp = 5;
constexpr uint8_t kToneKeyClick = 6;
constexpr uint8_t kToneTextMarker = 7;
constexpr uint8_t kToneAdjustment = 8;
constexpr uint8_t kToneSettingsReset = 9;
constexpr uint8_t kToneConfirmation = kToneSettingsReset;  // the same tune confirms a clock setting
constexpr uint8_t kToneCheckerboard = 11;
constexpr uint8_t kToneSequenceCount = 11;
constexpr uint16_t kBuzzerSilence = 32768;

// One step of a sequence; a duration of 0 ends the table. An entry sounds for
// duration / 10 + 1 ticks.
struct ToneStep {
  int16_t frequency;  // Hz
  int16_t duration;
};

extern std::atomic<uint8_t> ToneActive;  // 1 while a sequence plays
extern const ToneStep* ToneTable;        // the sequence being played
extern int8_t ToneIndex;                 // its current entry, -1 before the first
extern uint16_t ToneTicks;               // ticks left for the current entry

// The table of a sequence number (sequence 1's for numbers outside 2..11).
const ToneStep* ToneSequenceTable(uint8_t sequence);
// The divider register value of a frequency: 500,000 / (2 x Hz), a frequency
// of 0 taken as 500 Hz.
uint16_t ToneDivider(int16_t frequency);

// Starts the pending sequence, if any (every 5 ms step of the frame chain).
void StartToneSequence();
// Advances the playing sequence by one tick.
void StepToneSequence();
// Stops a sequence at once and writes silence to the buzzer register.
void SilenceBuzzer();

// No tone sequence pending (tests).
void ResetBuzzerState();
