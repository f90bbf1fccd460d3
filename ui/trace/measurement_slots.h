// The automatic measurements as the trace screens edit them: the five slots
// of SetupBlock.MeasurementSlots ({channel, kind} each, MeasurementCount of
// them in use), the slots the calculation window and the kind window work
// on, and the names of the kinds. User-interface thread only.
#pragma once
#include <cstdint>

constexpr uint8_t kMeasurementSlotCount = 5;
// Kinds 0 "Valeur mini" .. 18 "Ecart-Type" (MeasurementKindNames).
constexpr uint8_t kMeasurementKindCount = 19;

// The slot whose kind the kind window (kWndFctMath) edits, set by its opener.
extern uint32_t EditedMeasurementSlot;
// The slot whose channel or kind key the calculation window saw pressed last.
extern uint32_t CalculChannelSlot;

// The name of a kind in the interface language; empty for a kind beyond the
// list (a stored 19 or 20 names nothing).
const char* MeasurementKindName(uint8_t kind);

// Tests: both slots back to 0.
void ResetMeasurementSlotsState();
