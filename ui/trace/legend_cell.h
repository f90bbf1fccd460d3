// A channel cell of the trace pages' numeric legends (the time-domain page's
// and the XY page's side panels): child 0 its frame, 1 the channel name and
// 2 the value along its top, 3 the unit in its bottom right corner.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace plat::xaml {
class Panel;
class SolidColorBrush;
}  // namespace plat::xaml

// The names of the legend cells in slot order, in the 20-input module's
// legend (its 20 inputs, then its four function channels) and in the
// 10-input module's (10 and 4).
inline constexpr const char* kLegendCellNames[24] = {
    "grdA1_0",  "grdA2_1",  "grdA3_0",  "grdA4_1",  "grdA5_0",  "grdA6_1",  "grdA7_0",  "grdA8_1",
    "grdA9_0",  "grdA10_1", "grdA11_0", "grdA12_1", "grdA13_0", "grdA14_1", "grdA15_0", "grdA16_1",
    "grdA17_0", "grdA18_1", "grdA19_0", "grdA20_1", "grdFA1_0", "grdFA2_1", "grdFA3_0", "grdFA4_1",
};
inline constexpr const char* kLegendCellNames10[14] = {
    "grdA1_1", "grdA2_2", "grdA3_1",  "grdA4_2",  "grdA5_1",  "grdA6_2",  "grdA7_1",
    "grdA8_2", "grdA9_1", "grdA10_2", "grdFA1_1", "grdFA2_2", "grdFA3_1", "grdFA4_2",
};
// The element indexes of names in a page's element table (index: the page's
// name-to-index function).
template <size_t N, class Index>
consteval std::array<uint16_t, N> LegendCellIndexes(const char* const (&names)[N], Index index) {
  std::array<uint16_t, N> out{};
  for (size_t i = 0; i < N; i++) out[i] = index(names[i]);
  return out;
}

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
