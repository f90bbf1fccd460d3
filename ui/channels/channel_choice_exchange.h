// The choice bytes of the single-choice popups: the opener leaves the current
// choice in the byte before it opens the popup, the popup writes the user's
// choice into it, and the opener's result delegate takes it when the popup
// has closed. User-interface thread only.
#pragma once
#include <cstdint>

// The channel list (window kWndChoixVoie): channels 0..5 and 204..207.
extern uint8_t ChosenChannel;
// The power-analysis parameter list (window kWndChoixParam): parameters 0..13.
extern uint8_t ChosenParameter;

// Tests: both bytes back to 0.
void ResetChannelChoiceState();
