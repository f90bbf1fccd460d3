// The trace sources of the run display for the current mode.
#pragma once

void SelectTraceSources();
