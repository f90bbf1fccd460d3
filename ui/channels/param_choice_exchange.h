// The in/out byte of the analysis-entry choice list (window kWndChoixParam):
// the opener leaves the start entry in it before opening, and the window
// writes the chosen entry into it when the choice is validated. User-
// interface thread only.
#pragma once
#include <cstdint>

extern uint8_t ChosenParameter;
