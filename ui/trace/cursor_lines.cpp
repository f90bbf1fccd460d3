/*
 * Gives a cursor polyline a new dash array: {1, 0}, a dash without gap, for solid, {2} for dashed.
 */
#include "ui/trace/cursor_lines.h"

#include "platform/xaml/collections.h"
#include "platform/xaml/polyline.h"

void SetCursorDashes(plat::xaml::Polyline* line, bool solid) {
  if (!line) return;
  auto dashes = plat::xaml::DoubleCollection::Create();
  if (solid) {
    dashes->Add(1.0);
    dashes->Add(0.0);
  } else {
    dashes->Add(2.0);
  }
  line->SetStrokeDashArray(dashes.get());
}
