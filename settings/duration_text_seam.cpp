// Stand-in for the duration text until the display-side texts are built: the
// bare time span of the recording texts.
#include "recording/time_texts.h"
#include "settings/duration_text.h"

void FormatDurationText(char* out, float microseconds) { FormatTimeSpan(out, microseconds / 1e6f, 1); }
