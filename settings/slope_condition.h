// The slope condition: some tested channel changes faster than its threshold
// over the span of the trace history.
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// For every channel of the condition's first channel selection: t = the
// channel's threshold S1 in 1/256 of its display span, d = the change of its
// display word's high byte since the oldest slot of the trace history; the
// channel hits when d > t (t >= 0) or d < t (t < 0). 1 when some channel hits.
uint8_t TestSlopeCondition(const TriggerCondition& condition);
