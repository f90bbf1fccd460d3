// Pointer input for the simulated touch panel: the screen (mouse or touch of
// its window) or a test presses, moves and releases at screen pixels
// (x 0..1023, y 0..599). The fitted touch controller turns it into its own
// reports and drives the pen line (pin 36, low while touched) that interrupts
// the touch thread.
#pragma once

namespace plat::hw {

void TouchPress(int x, int y);
void TouchMove(int x, int y);
void TouchRelease();
bool TouchPressed();
// The fitted controller: 0 (address 0x41), 1 (0x04), 2 (0x2A), or -1 none.
int TouchVariant();

}  // namespace plat::hw
