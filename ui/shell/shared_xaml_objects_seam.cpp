// Stand-in for the shared trace objects and palette brushes until they are
// built: only the dimming brush of the popups exists; the curves, the trace
// surface and the palette brushes come with the trace objects.
#include "core/call_trace.h"
#include "ui/shell/shared_xaml_objects.h"

plat::xaml::Ref<plat::xaml::WriteableBitmap> TraceSurface;
uint32_t* TraceSurfacePixels = nullptr;
plat::xaml::Ref<plat::xaml::SolidColorBrush> DimBrush;

void CreateCurvePolylines() { NoteSeamCall("CreateCurvePolylines"); }

void CreateSharedXamlObjects() {
  NoteSeamCall("CreateSharedXamlObjects");
  if (!DimBrush) DimBrush = plat::xaml::SolidColorBrush::Create(plat::xaml::Color(0xFF000000));
}

void ApplyPaletteBrushes() { NoteSeamCall("ApplyPaletteBrushes"); }

void ResetSharedXamlObjects() {
  TraceSurface.reset();
  TraceSurfacePixels = nullptr;
  DimBrush.reset();
}
