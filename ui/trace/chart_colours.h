// The three chart colours the screen set-up windows let the user pick
// (background, grid, cursor): their setup words and shared brushes, and the
// hand-over with the colour picker through ColourExchange.
#pragma once
#include <cstdint>

#include "platform/xaml/brush.h"

enum ChartColourKey : int { kChartBackgroundColour, kChartGridColour, kChartCursorColour, kChartColourCount };

uint32_t* ChartColourWord(int key);
plat::xaml::SolidColorBrush* ChartColourBrush(int key);
// ColourExchange set from the key's colour word, for the picker to open on.
void OfferChartColour(int key);
// The picker's colour (ColourExchange, 0xAARRGGBB) stored in the key's
// setup word through the locked setter and shown by its brush.
void TakeChartColour(int key);
