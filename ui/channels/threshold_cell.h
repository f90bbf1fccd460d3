// The value cells of the channel tables (the analog channel table and the
// function channels page): the zone's range, zero, top and bottom with the
// channel's unit, and the thresholds, in the alert brush when the threshold
// is on and outside the channel's zone, dimmed when it is off.
#pragma once
#include <cstdint>

#include "platform/xaml/brush.h"
#include "platform/xaml/object.h"
#include "platform/xaml/panel.h"

// The range, zero, top and bottom of ch's zone, with its unit, into the text
// block children of table: children[0] .. children[3] in that order.
void ShowZoneCells(plat::xaml::Panel* table, uint8_t ch, const int (&children)[4]);

// The brush the layout gives the text block child of table (held before the
// page recolours it); empty when the child is no text block.
plat::xaml::Ref<plat::xaml::SolidColorBrush> LayoutTextBrush(plat::xaml::Panel* table, int child);

// Threshold k (0 S1, 1 S2) of ch into the text block child of table; inside
// is the brush of a threshold inside its zone (the layout's text brush).
void ShowThresholdCell(plat::xaml::Panel* table, int child, uint8_t ch, uint8_t k, plat::xaml::SolidColorBrush* inside);
