// The buzzer's tone sequences.
#pragma once
#include <cstdint>

// The sequence asked for (1..11), 0 = none; taken by the tick thread.
extern volatile uint8_t PendingToneSequence;
constexpr uint8_t kToneKeyClick = 6;
constexpr uint16_t kBuzzerSilence = 32768;

// Stops a sequence at once and writes silence to the buzzer register.
void SilenceBuzzer();
