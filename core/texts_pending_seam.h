// Stand-in declarations of the display geometry, palette and channel groups
// until they land (then this file and its .cpp go).
#pragma once
#include <cstdint>

void InitDisplayGeometry();
void InitPalette();
void BuildDefaultGroups(bool model_is_710, uint8_t module_count);
