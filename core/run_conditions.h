// Start and stop conditions (the parts other subsystems call).
#pragma once

// Background services: re-applies the conditions when asked (the stop delay
// then starts with the recording).
void ReapplyConditions();
