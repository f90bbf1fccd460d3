// Power-network analysis: what the core calls.
#pragma once

// Reads the size of the status bitmap and derives the layout bytes.
void MeasureStatusBitmap();
// One step of the harmonic analysis (background cycle); nothing while idle.
void HarmonicAnalysisStep();
