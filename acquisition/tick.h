// The 5 ms time base and the frame input.
#pragma once
#include <cstdint>

// Programs the 5 ms timer and starts the tick thread; frames are read from
// then on.
void StartTickTimer();
// One tick: the buzzer step, then the frames waiting in the FIFO (or five
// simulated frames).
void OnTick5ms();

// The latest raw word of every channel: 0..203 inputs, 204..243 function
// channels, 244 the logic-input word.
extern uint16_t RawChannelWords[245];
// The logic-input word of the latest frame.
extern uint16_t LogicInputWord;
