// What the status bar and the home page use of their neighbours that are not
// built yet: the trace page's template editor and channel zoom, the chart's
// graduated time axis, the replay's redraw hold and length, the power
// analysis's energy column.
//
// Stand-in: their owners build these names (status_services_seam.cpp goes
// when they are built).
#pragma once
#include <cstdint>

// 1 while the trace page edits the go/no-go template.
extern uint8_t TemplateEditMode;
// Per channel: the trace page keeps the channel's own zoom (cleared by every
// new run or record view).
constexpr int kChannelZoomCount = 244;
extern uint8_t ChannelZoomSaved[kChannelZoomCount];
// The chart shows a graduated time axis.
extern uint8_t GraduatedTimeAxis;
// Replay redraws are skipped while it is 1.
extern uint8_t ReplayRedrawSuppressed;
// Length of the replayed record; 0 when no record is replayed.
extern double ReplayLength;
// 1 when a parameter of the power-analysis display has the energy quantity.
extern uint8_t EnergyParamShown;

// The values above as at start (tests).
void ResetStatusServicesState();
