// The text markers of a run: what the run preparation uses.
//
// Stand-in: the alarms and text markers own these names
// (text_markers_seam.cpp goes when they are built).
#pragma once

// Forgets the text markers of the previous run.
void FreeTextMarkers();
