#include "ui/trace/legend_cell.h"

#include "platform/xaml/brush.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"

namespace {

using plat::xaml::TextBlock;

constexpr int kGroundShape = 0, kNameText = 1, kValueText = 2, kUnitText = 3;
constexpr float kNameValueGap = 4.0f;  // the least room between the name and the value
constexpr float kSmallestValueSize = 9.0f;

// The value at the name's size, or smaller until it fits beside the name.
// A cell not laid out yet keeps the value as it is: the next write fits it.
void FitValueBesideName(plat::xaml::Panel* cell) {
  plat::xaml::Ref<TextBlock> name, value;
  GetChildTextBlock(cell, kNameText, &name);
  GetChildTextBlock(cell, kValueText, &value);
  const float width = cell->GetActualWidth();
  if (!name || !value || width <= 0.0f) return;
  const plat::xaml::FontSpec name_font = plat::xaml::ResolveFont(name.get());
  const float room = width - name->GetMargin().left - plat::xaml::MeasureText(name->GetText(), name_font).width -
                     kNameValueGap - value->GetMargin().right;
  plat::xaml::FontSpec font = plat::xaml::ResolveFont(value.get());
  float size = name_font.size;
  for (; size > kSmallestValueSize; size -= 1.0f) {
    font.size = size;
    if (plat::xaml::MeasureText(value->GetText(), font).width <= room) break;
  }
  if (value->GetFontSize() != size) value->SetFontSize(size);
}

}  // namespace

void WriteLegendCell(plat::xaml::Panel* cell, const char* name, const char* value, const char* unit) {
  if (!cell) return;
  SetChildText(cell, kNameText, name);
  SetChildText(cell, kValueText, value);
  SetChildText(cell, kUnitText, unit);
  FitValueBesideName(cell);
}

void ColourLegendCell(plat::xaml::Panel* cell, plat::xaml::SolidColorBrush* brush, uint32_t colour) {
  // The texts read on the cell's ground whatever the channel's colour; the
  // colour itself stays on the traces and the line samples.
  plat::xaml::SolidColorBrush* text = TextBrushFor(brush, LegendCellGround(cell));
  for (int i : {kNameText, kValueText, kUnitText}) SetChildColor(cell, i, text, colour);
}

uint32_t LegendCellGround(plat::xaml::Panel* cell) {
  if (auto* shape = cell ? dynamic_cast<const plat::xaml::Shape*>(cell->Children().At(kGroundShape)) : nullptr)
    if (auto* solid = dynamic_cast<const plat::xaml::SolidColorBrush*>(shape->GetFill()))
      if (solid->GetColor().A() == 0xFF) return solid->GetColor().argb;
  for (const plat::xaml::UIElement* e = cell; e; e = e->Parent())
    if (auto* panel = dynamic_cast<const plat::xaml::Panel*>(e))
      if (auto* solid = dynamic_cast<const plat::xaml::SolidColorBrush*>(panel->GetBackground()))
        if (solid->GetColor().A() == 0xFF) return solid->GetColor().argb;
  return kTextGroundArgb;
}
