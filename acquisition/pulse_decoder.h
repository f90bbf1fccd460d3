// The pulse-pattern decoder: a start or stop condition of the pulse kind
// learns one period of a periodic signal on one input channel, then triggers
// when a later period departs from it. One value per frame: the high byte of
// the channel's raw word, 128 being the mid level. Tick thread.
#pragma once
#include <cstdint>

constexpr int kPulseReferenceSize = 169;
constexpr int kPulseMaxPeriod = 166;  // values of one period at most
constexpr int16_t kPulseLearnFrames = 400;

// 0 off, 1 learning, 2 comparing, 3 failed (left only through InitPulseDecoder).
extern uint8_t PulseDecoderMode;
extern uint8_t PulseChannel;
extern uint8_t PulseLearnStep;
extern int16_t PulseTimeout;
extern uint8_t PulseIndex;
extern uint8_t PulsePeriodLength;
extern uint8_t PulseReference[kPulseReferenceSize];
extern uint8_t PulseTolerance;
extern uint8_t PulseCurrent;
extern uint8_t PulsePrevious;
extern uint8_t PulseBelow;
extern uint8_t PulseRefreshCountdown;
extern uint8_t PulseRefreshFlag;
extern uint32_t PulsePeriodCount;

// Re-arms the decoder for the condition being watched (the stop condition
// during a run's recording part, else the start condition). The decoder stays
// off unless that condition is a pulse-pattern trigger on an input channel.
void InitPulseDecoder();
// Every frame: learning or comparing; a departure or an over-long period
// counts as the start condition met.
void StepPulseDecoder();

// The decoder's mode 0 (tests).
void ResetPulseDecoderState();
