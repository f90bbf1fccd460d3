// The per-channel zoom memory of the trace pages and the range window: the
// scale a channel had before its first zoom between the cursors, kept until
// the zoom is undone. The flag that a zoom is in force is ChannelZoomSaved;
// the saved values are copies of the setup's ChannelDisplaySpan,
// ChannelDisplayLevel and ChannelScreenPosition (the position sign-extended,
// cut to its low byte when restored).
#pragma once
#include <cstdint>

// Per channel: 1 while the trace pages keep the channel's own zoom; cleared by
// every new run (the run key) and every record opened for replay.
constexpr int kChannelZoomCount = 244;
extern uint8_t ChannelZoomSaved[kChannelZoomCount];
// Every channel's mark cleared (the saved scales are left as they are).
void ClearChannelZoomMarks();

extern float ZoomSavedRange[kChannelZoomCount];
extern float ZoomSavedZero[kChannelZoomCount];
extern int32_t ZoomSavedPosition[kChannelZoomCount];

// Copies the channel's scale into the saved values, the mark left as it is
// (the range window saves at its opening and marks at its exit). False for a
// channel out of range.
bool SaveChannelScale(uint32_t channel);
// The channel's scale differs from its saved values (false out of range).
bool ChannelScaleChanged(uint32_t channel);
// Saves the channel's scale and marks it zoomed; a channel already zoomed
// keeps the scale of before its first zoom. False for a channel out of range.
bool SaveChannelZoom(uint32_t channel);
// Restores the saved scale through the locked setters and clears the mark;
// false when no zoom is in force for the channel.
bool RestoreChannelZoom(uint32_t channel);

// Tests: nothing saved, no mark.
void ResetChannelZoomState();
