// Engine state re-derived after every setup check.
#pragma once

// The sampling index of the setup into the acquisition configuration.
void ApplySetupSamplingIndex();
// The minimum sampling index back to its default (19).
void SetMinSamplingIndexDefault();
// The replay window from the zoom window of the preferences.
void UpdateReplayWindow();
// The external paper pulses per millimetre into the run display.
void UpdatePulsesPerMm();
