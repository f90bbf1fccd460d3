// The in/out channel byte of the channel choice list (window kWndChoixVoie):
// the opener leaves the start channel in it before opening, and the window
// writes the chosen channel into it when the choice is validated. User-
// interface thread only.
#pragma once
#include <cstdint>

extern uint8_t ChannelChoiceExchange;
