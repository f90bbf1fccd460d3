// The slots the measurement windows work on, and the names of the kinds.
#include "ui/trace/measurement_slots.h"

#include "core/lang_text.h"
#include "core/texts/trace_texts.h"

uint32_t EditedMeasurementSlot = 0;
uint32_t CalculChannelSlot = 0;

const char* MeasurementKindName(uint8_t kind) {
  return kind < kMeasurementKindCount ? GetLangTextItem(MeasurementKindNames, kind) : "";
}

void ResetMeasurementSlotsState() { EditedMeasurementSlot = CalculChannelSlot = 0; }
