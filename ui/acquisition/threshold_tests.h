// Two small tests the setup pages and popups share.
#pragma once
#include <cstdint>

#include "platform/xaml/panel.h"

// Whether threshold S1 (0) or S2 (1) of the channel lies within the band its
// chart shows: W wide (ChannelDisplaySpan), placed by ChannelDisplayLevel and
// ChannelScreenPosition, both bounds included, in single precision. A NaN
// anywhere, a negative span, a channel past 243 or another threshold index
// gives false. No lock is taken.
bool IsThresholdInZone(uint8_t channel, uint8_t threshold);

// Whether child index of the panel is a toggle button (check box, radio
// button) that is checked. A null panel, an index past the end and any other
// kind of child give false; so does a box in the indeterminate state.
bool IsChildChecked(plat::xaml::Ref<plat::xaml::Panel> panel, uint32_t index);
