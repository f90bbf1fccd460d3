#include "ui/trace/chart_colours.h"

#include "core/colour_word.h"
#include "core/setup_block.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"
#include "ui/trace/colour_exchange.h"

namespace {
constexpr uint32_t kColourWordMask = 0x00FFFFFFu;
}  // namespace

uint32_t* ChartColourWord(int key) {
  switch (key) {
    case kChartBackgroundColour: return &Setup.BackgroundColour;
    case kChartGridColour: return &Setup.GridColour;
    default: return &Setup.CursorColour;
  }
}

plat::xaml::SolidColorBrush* ChartColourBrush(int key) {
  switch (key) {
    case kChartBackgroundColour: return BackgroundBrush.get();
    case kChartGridColour: return GridBrush.get();
    default: return CursorBrush.get();
  }
}

void OfferChartColour(int key) { ColorToArgb(Shared(*ChartColourWord(key)), &ColourExchange); }

// The setup keeps the colour word (red in the low byte), which the same swap
// of red and blue as the brushes' gives back.
void TakeChartColour(int key) {
  const uint32_t word = ::ColorToArgb(ColourExchange) & kColourWordMask;
  SetConfigU32Locked(ChartColourWord(key), word);
  SetBrushColor(word, ChartColourBrush(key));
}
