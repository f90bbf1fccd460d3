// The XAML objects the pages share, made once when the processing loop
// starts and kept for the whole run: the trace surface, the curve,
// threshold and legend polylines with their point collections, and one
// solid brush per colour the interface paints with. Pages paint with these
// brushes instead of their own, so a colour change made once (a setup load,
// ApplyPaletteBrushes) shows on every element that uses them.
#pragma once
#include <cstdint>

#include "platform/xaml/brush.h"
#include "platform/xaml/collections.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image_source.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/transform.h"
#include "ui/shell/app_shell.h"  // ApplyPaletteBrushes
#include "ui/shell/hresult.h"

// The one bitmap the trace pages show, and the address of its pixel buffer
// while a trace page has it attached (null otherwise: the chart copy then
// copies nothing). Both under TraceSurfaceLock.
extern plat::xaml::Ref<plat::xaml::WriteableBitmap> TraceSurface;
extern uint32_t* TraceSurfacePixels;
// A new TraceSurface of the frame's size, made the source of a trace page's
// image (null: none shown) with its pixel buffer taken, all under
// TraceSurfaceLock; the previous surface is released.
namespace plat::xaml {
class Image;
}
void AttachTraceSurfaceTo(plat::xaml::Image* image);

template <class T>
using SharedRef = plat::xaml::Ref<T>;

// ---- trace objects ----
constexpr int kCurveCount = 256;
constexpr int kThresholdLineCount = 512;  // two per curve index: 2n, 2n + 1
constexpr int kLegendRowCount = 16;
constexpr int kClearedCurveCount = 10;  // the curves ClearCurvePoints empties
extern SharedRef<plat::xaml::Polyline> CurvePolylines[kCurveCount];
extern SharedRef<plat::xaml::PointCollection> CurvePoints[kCurveCount];
extern SharedRef<plat::xaml::Polyline> ThresholdPolylines[kThresholdLineCount];  // dashed 5 on, 5 off
extern SharedRef<plat::xaml::PointCollection> ThresholdPoints[kThresholdLineCount];
extern SharedRef<plat::xaml::Polyline> LegendPolylines[kLegendRowCount];
extern SharedRef<plat::xaml::PointCollection> LegendPoints[kLegendRowCount];
extern SharedRef<plat::xaml::RowDefinition> LegendRowDefinitions[2 * kLegendRowCount];

// ---- brushes: tables coloured from the setup ----
constexpr int kChannelBrushCount = 256;  // setup colour words from +0x2a84, entry n for channel n
constexpr int kAnalysisBrushCount = 8;   // NetworkColours
constexpr int kQuantityBrushCount = 14;  // the power-analysis parameter colours from +0x5a7c
constexpr int kLogicBrushCount = 16;     // LogicColours
extern SharedRef<plat::xaml::SolidColorBrush> ChannelBrushes[kChannelBrushCount];
extern SharedRef<plat::xaml::SolidColorBrush> AnalysisBrushes[kAnalysisBrushCount];
extern SharedRef<plat::xaml::SolidColorBrush> QuantityBrushes[kQuantityBrushCount];
extern SharedRef<plat::xaml::SolidColorBrush> LogicBrushes[kLogicBrushCount];
// Single brushes from setup words.
extern SharedRef<plat::xaml::SolidColorBrush> BackgroundBrush, GridBrush, CursorBrush, TemplateBrush;
// Fixed colours. DimBrush (black): the dimming rectangles of the popups.
extern SharedRef<plat::xaml::SolidColorBrush> DimBrush, RedBrush, GreenBrush, GaugeGreenBrush, BlueBrush, WhiteBrush,
    GreyBrush, CyanBrush, BlackBrush, ColourPreviewBrush, StatusLightBlueBrush, StatusBlueBrush, StatusRedBrush;
// GreyBrush is the half grey (each channel at half scale). The service page's
// table texts: the cell being adjusted, a word at or beyond its window, a word
// at its reference (BlackBrush: the others).
extern SharedRef<plat::xaml::SolidColorBrush> SelectionBrush, OutOfWindowBrush, AtReferenceBrush;
// The needles of the power-analysis vector diagram.
constexpr int kDialTransformCount = 5;
extern SharedRef<plat::xaml::RotateTransform> DialRotateTransforms[kDialTransformCount];

// Creates the trace objects (the threshold lines dashed 5, 5).
void CreateCurvePolylines();
// Creates the brushes and the rotate transforms; no colour is set here.
void CreateSharedXamlObjects();
// ApplyPaletteBrushes (app_shell.h) gives every shared brush its colour from
// the setup or its fixed value. Any thread may run it: it changes brush
// colours only.
// Empties CurvePoints 0..9 and LegendPoints 0..15.
void ClearCurvePoints();
// A shared element appended to a page's panel, out of the panel that held it
// before (a shared object has one parent at a time); E_FAIL for null.
HRESULT MoveSharedElement(plat::xaml::Panel* panel, plat::xaml::FrameworkElement* element);
// Forgets them (tests).
void ResetSharedXamlObjects();
