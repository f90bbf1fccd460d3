// What an acquisition, a record file or a plot is described with when it
// starts: the channel parameters of the setup into the working block
// description CurrentBlock (and in power-network analysis the analysis block
// of the record file), stamped with the run start time. Also the colour edit
// of the remote colour commands. Runs on the caller's thread.
#pragma once
#include <cstdint>

// The packed configuration word of input channel c in a block description;
// the bits the type does not set keep their value from `previous`.
uint16_t BuildBlockChannelWord(uint8_t channel, uint16_t previous);
void SetupTraceParameters();
// The run start time into BlockStartTime / BlockStartMilliseconds.
void CopyRunParameters();

// Red, green and blue percentages and the colour word they set.
extern uint8_t ColourEditPercent[3];
extern uint32_t* ColourEditTarget;
// Percentages above 200 become 0, then above 100 become 100; each
// component = percentage x 255 / 100. Nothing without a target.
void SetColourFromPercent();

// What follows a change of the valid channels: everything that depends on
// the valid set reads it when it is used, so nothing is recomputed here. The
// remote validity command and the channel validation call it after a change.
void RecomputeChannelValidity();
