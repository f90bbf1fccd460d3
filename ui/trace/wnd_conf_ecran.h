// The screen layout window (Wnd_ConfEcran, window kWndConfEcran): the state
// it keeps for the whole run. The logic band's "outside the screens" choice
// is LogicOutsideZones (ui/trace/trace_page.h), which the time-domain page
// clears each time it loads.
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// A copy of the current display group, taken at every opening; the screen
// keys edit it alongside the group table.
extern ChannelGroup ScreenSetupGroup;
// The measurement count remembered while the measurements are switched off
// here (0 before any).
extern uint32_t SavedMeasurementCount;

// Back to the start-up values (tests).
void ResetScreenSetupState();
