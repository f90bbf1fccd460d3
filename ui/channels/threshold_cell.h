// The threshold cells of the channel tables (the analog channel table and the
// function channels page): the value with the channel's unit, in the alert
// brush when the threshold is on and outside the channel's zone, dimmed when
// it is off.
#pragma once
#include <cstdint>

#include "platform/xaml/brush.h"
#include "platform/xaml/panel.h"

// Threshold k (0 S1, 1 S2) of ch into the text block child of table; inside
// is the brush of a threshold inside its zone (the layout's text brush).
void ShowThresholdCell(plat::xaml::Panel* table, int child, uint8_t ch, uint8_t k, plat::xaml::SolidColorBrush* inside);
