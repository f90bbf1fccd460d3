// Names of the trace parameters that the setup code uses, until their own header
// lands (then this file and its .cpp go).
#pragma once

// Trace parameters of the special inputs.
void SetupTraceParameters();
