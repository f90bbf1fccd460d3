// The channel engine's names the acquisition control uses: scales, the
// three-wire probe state, filters, counters and the run start stamp.
#pragma once
#include "acquisition/channel_scales.h"
#include "acquisition/counter_inputs.h"
#include "acquisition/filters.h"
#include "acquisition/rtd.h"
#include "acquisition/trace_parameters.h"
