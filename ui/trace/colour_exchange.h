// The colour the colour picker (window kWndCouleur) edits: the opener stores
// an opaque ARGB colour (alpha in bits 24-31, red 16-23, green 8-15, blue
// 0-7) before opening it, the window rewrites it at every change, and the
// opener's result delegate takes it back, alpha byte included. Kept for the
// whole run; only the opener and the window use it, one at a time.
#pragma once
#include <cstdint>

extern uint32_t ColourExchange;

// Clears it (tests).
void ResetColourExchange();
