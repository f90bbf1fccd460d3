// The logic channel page (page kPageVoieLogique): the twelve logic inputs
// made valid, counted, named and coloured beside the pin map of the logic
// connector.
#pragma once
#include <cstdint>

constexpr uint8_t kLogicPageInputs = 12;       // the inputs the page edits
constexpr uint8_t kLogicNameChars = 19;        // a stored name: 19 characters and a NUL in its 20 bytes
constexpr float kLogicInputOffOpacity = 0.4f;  // an input that is not acquired

// The input being edited, 0..11; kept between visits of the page (0 at
// start-up). User-interface thread only.
extern uint8_t CurrentLogicChannel;

// Connector pin of logic input n (inputs 1..12 are entries 0..11; the last
// four pins carry no logic input).
extern const uint8_t LogicInputPins[16];

// Back to the start-up value (tests).
void ResetLogicChannelPageState();
