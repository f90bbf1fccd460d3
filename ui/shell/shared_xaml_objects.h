// The XAML objects the pages share: the trace surface, the curve polylines
// and the palette brushes, made once when the processing loop starts.
#pragma once
#include <cstdint>

#include "platform/xaml/brush.h"
#include "platform/xaml/image_source.h"
#include "ui/shell/app_shell.h"  // ApplyPaletteBrushes

// The one bitmap the trace pages show, and the address of its pixel buffer
// while a trace page has it attached (null otherwise: the chart copy then
// copies nothing). Both under TraceSurfaceLock.
extern plat::xaml::Ref<plat::xaml::WriteableBitmap> TraceSurface;
extern uint32_t* TraceSurfacePixels;
// Black: the dimming rectangles of the popups.
extern plat::xaml::Ref<plat::xaml::SolidColorBrush> DimBrush;

void CreateCurvePolylines();
void CreateSharedXamlObjects();
// Forgets them (tests).
void ResetSharedXamlObjects();
