// One trace's shared brush recoloured from the setup (shared_xaml_objects.cpp).
#pragma once
#include <cstdint>

// Slots 0..243 are the channels' brushes, kTraceBrushLogicBase + n the brush
// of logic channel n.
constexpr uint16_t kTraceBrushLogicBase = 244;
// The shared brush of one trace takes its colour word from the setup at once
// (a channel colour set by a remote command), so every element painted with
// it changes. Any thread may run it, as ApplyPaletteBrushes: it changes a
// brush colour only.
void SetTraceBrushColour(uint16_t slot);
