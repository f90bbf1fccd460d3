// The small channel-text helpers of the chart: a channel's short name and its
// user name without their trailing blanks, and the two text routines of the
// legacy text layer that fit a text into a width and draw a text in bold
// (the legacy layer draws nothing: only its text cursor moves).
#pragma once
#include <cstdint>

// The 20-character short name of channel n (the setup's 20-byte names, which
// are not terminated when full) with its trailing blanks removed; dst holds
// at least 21 bytes. A channel without a short name gives an empty text.
char* GetChannelShortName(char* dst, uint8_t channel);
// The channel's stored user name (26 characters) without its trailing
// blanks; dst holds at least 27 bytes.
char* GetChannelLabelTrimmed(char* dst, uint8_t channel);
// Cuts characters from the end of the text until it fits between the text
// cursor and column x (no room when x is left of the cursor), draws it (a
// blank advances the cursor by the width of "0", so that columns of numbers
// stay aligned), then moves the cursor to x.
void DrawTextFitted(char* text, int16_t x);
// A non-empty text drawn at the text cursor in the bold font, the normal
// font selected again afterwards.
void DrawBoldText(const char* text);
// Called by the text-marker drawing once per marker drawn.
void EmptyMarkerHook();
