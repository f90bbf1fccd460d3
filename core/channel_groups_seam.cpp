// Stand-in for the display groups until core/channel_groups.cpp lands (then
// this file goes).
#include "core/call_trace.h"
#include "core/channel_groups.h"

void BuildDefaultGroups(bool model_is_710, uint8_t module_count) {
  NoteSeamCall("BuildDefaultGroups", (model_is_710 ? 0x100 : 0) | module_count);
}
