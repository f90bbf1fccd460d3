/*
 * Fills text cells of a channel table straight from Setup, so a caller redraws after a change by
 * calling again. Numbers are formatted with the channel's own unit, then text, colour and opacity
 * are set on the child at the given index. LayoutTextBrush must run before the first recolouring,
 * as its result is later passed in as the normal brush.
 */
#include "ui/channels/threshold_cell.h"

#include "core/setup_block.h"
#include "core/value_format.h"
#include "platform/xaml/text_block.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/channels/channel_tables.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/value_text.h"

namespace {
constexpr size_t kUnitTextSize = 7;  // at most 6 characters
constexpr size_t kCellTextSize = 100;
constexpr float kThresholdOffOpacity = 0.5f;
constexpr uint32_t kCellTextColour = 0xE6EBF0;  // when the layout gave no brush
}  // namespace

void ShowThresholdCell(plat::xaml::Panel* table, int child, uint8_t ch, uint8_t k,
                       plat::xaml::SolidColorBrush* inside) {
  char unit[kUnitTextSize], text[kCellTextSize];
  FormatChannelUnit(ch, unit, sizeof unit);
  FormatChannelValueText(ch, Setup.ChannelThresholds[ch][k], unit, text, sizeof text);
  SetChildText(table, child, text);
  // Only the value 1 counts as on; a threshold that is off keeps the normal brush even outside the
  // zone.
  const bool on = Setup.ChannelThresholdFlags[ch][k] == 1;
  if (on && !IsThresholdInZone(ch, k))
    SetChildColor(table, child, RedBrush.get(), 0);
  else
    SetChildColor(table, child, inside, kCellTextColour);
  SetChildOpacity(table, child, on ? 1.0f : kThresholdOffOpacity);
}

void ShowZoneCells(plat::xaml::Panel* table, uint8_t ch, const int (&children)[4]) {
  char unit[kUnitTextSize], text[kCellTextSize];
  FormatChannelUnit(ch, unit, sizeof unit);
  const TableZone z = TableZoneOf(ch);
  const float values[] = {z.range, z.zero, z.Top(), z.Bottom()};
  for (int i = 0; i < 4; i++) {
    FormatChannelValueText(ch, values[i], unit, text, sizeof text);
    SetChildText(table, children[i], text);
  }
}

plat::xaml::Ref<plat::xaml::SolidColorBrush> LayoutTextBrush(plat::xaml::Panel* table, int child) {
  plat::xaml::Ref<plat::xaml::TextBlock> t;
  if (GetChildTextBlock(table, child, &t) != kHrOk) return {};
  // A foreground that is not a solid brush casts to null; ShowThresholdCell then relies on
  // kCellTextColour.
  return plat::xaml::Ref<plat::xaml::SolidColorBrush>(dynamic_cast<plat::xaml::SolidColorBrush*>(t->GetForeground()));
}
