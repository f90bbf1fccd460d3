// A channel cell of the trace pages' numeric legends (the time-domain page's
// and the XY page's side panels): child 0 its frame, 1 the channel name and
// 2 the value along its top, 3 the unit in its bottom right corner.
#pragma once

#include <cstdint>

namespace plat::xaml {
class Panel;
class SolidColorBrush;
}  // namespace plat::xaml

// Writes a cell's three texts. A value too long to stand beside the name in
// the cell's width is drawn smaller, down to a smallest legible size, until
// it fits; a value that fits is drawn at the name's size.
void WriteLegendCell(plat::xaml::Panel* cell, const char* name, const char* value, const char* unit);
// The cell's three texts in a channel's brush (colour as SetChildColor takes
// it), or in the brush's readable form on the cell's ground (TextBrushFor).
void ColourLegendCell(plat::xaml::Panel* cell, plat::xaml::SolidColorBrush* brush, uint32_t colour);
// The colour the cell's texts stand on (0xAARRGGBB): its frame's solid fill,
// else the first solid background from the cell up, else black.
uint32_t LegendCellGround(plat::xaml::Panel* cell);
