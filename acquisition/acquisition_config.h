// Engine state re-derived after every setup check.
#pragma once

// The sampling index of the setup into the acquisition configuration.
void ApplySetupSamplingIndex();
// The minimum sampling index back to its default (19).
void SetMinSamplingIndexDefault();
// The replay window from the zoom window of the preferences: the window
// clamped, the column time, the trigger offset and the time-axis phase; posts
// main-window code 23 (replay_window.cpp).
void UpdateReplayWindow();
// The external paper pulses per millimetre: nothing in this system uses them.
void UpdatePulsesPerMm();
