// The replay cursors and their readouts: what the replay view and the record
// view redraw.
//
// Stand-in: the replay cursors own these names (replay_cursors_seam.cpp goes
// when they are built).
#pragma once
#include <cstdint>

// Every cursor of the replay view (mode 4 with an idle recorder, 2 otherwise).
void DrawAllCursors(uint8_t mode);
void RedrawCursorsIfShown();
void RedrawCursorsAndReadouts();
// The trace colour of a channel in the replay of a power-network record.
uint32_t GetReplayTraceColor(uint8_t channel);
