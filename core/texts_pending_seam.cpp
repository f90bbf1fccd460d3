/*
 * Each function only reports its call; BuildDefaultGroups packs the model flag as 0x100 above the
 * eight-bit count.
 */
#include "core/call_trace.h"
#include "core/texts_pending_seam.h"

void InitDisplayGeometry() { NoteSeamCall("InitDisplayGeometry"); }
void InitPalette() { NoteSeamCall("InitPalette"); }
void BuildDefaultGroups(bool model_is_710, uint8_t module_count) {
  NoteSeamCall("BuildDefaultGroups", (model_is_710 ? 0x100 : 0) | module_count);
}
