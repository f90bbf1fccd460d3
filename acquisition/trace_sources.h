// The trace sources of the run display for the current mode: the colour
// table and the value words the chart draws (TraceColourTable,
// TraceValueSource).
#pragma once

void SelectTraceSources();
