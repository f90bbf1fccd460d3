// Stand-in for the replay cursors: nothing is drawn.
#include "core/call_trace.h"
#include "recording/replay_cursors.h"

void DrawAllCursors(uint8_t mode) { NoteSeamCall("DrawAllCursors", mode); }
void RedrawCursorsIfShown() {}
void RedrawCursorsAndReadouts() { NoteSeamCall("RedrawCursorsAndReadouts"); }

#include "core/setup_block.h"

uint32_t GetReplayTraceColor(uint8_t channel) { return channel < 244 ? Setup.ChannelColour[channel] : 0; }
