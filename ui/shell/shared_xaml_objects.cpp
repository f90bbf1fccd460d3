/*
 * Makes, colours and drops the XAML objects that several pages share, all held in global
 * references. Tables pair each brush with a byte offset in Setup or with a fixed colour word, and
 * creation, colouring and reset walk the same tables. CreateSharedXamlObjects has to run before
 * ApplyPaletteBrushes, which recolours the existing brushes in place. The rest picks readable text
 * colours: a contrast ratio is measured, a colour that falls short is moved toward white or black
 * by bisection, and the brush for the result is kept in a map by colour.
 */
#include "ui/shell/shared_xaml_objects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>

#include "analysis/network_defaults.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "platform/xaml/panel.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/trace_brushes.h"
#include "ui/shell/ui_utilities.h"

using plat::xaml::PointCollection;
using plat::xaml::Polyline;
using plat::xaml::SolidColorBrush;

plat::xaml::Ref<plat::xaml::WriteableBitmap> TraceSurface;
uint32_t* TraceSurfacePixels = nullptr;

SharedRef<Polyline> CurvePolylines[kCurveCount];
SharedRef<PointCollection> CurvePoints[kCurveCount];
SharedRef<Polyline> ThresholdPolylines[kThresholdLineCount];
SharedRef<PointCollection> ThresholdPoints[kThresholdLineCount];
SharedRef<Polyline> LegendPolylines[kLegendRowCount];
SharedRef<PointCollection> LegendPoints[kLegendRowCount];
SharedRef<plat::xaml::RowDefinition> LegendRowDefinitions[2 * kLegendRowCount];

SharedRef<SolidColorBrush> ChannelBrushes[kChannelBrushCount];
SharedRef<SolidColorBrush> AnalysisBrushes[kAnalysisBrushCount];
SharedRef<SolidColorBrush> QuantityBrushes[kQuantityBrushCount];
SharedRef<SolidColorBrush> LogicBrushes[kLogicBrushCount];
SharedRef<SolidColorBrush> BackgroundBrush, GridBrush, CursorBrush, TemplateBrush;
SharedRef<SolidColorBrush> DimBrush, RedBrush, GreenBrush, GaugeGreenBrush, BlueBrush, WhiteBrush, GreyBrush, CyanBrush,
    BlackBrush, ColourPreviewBrush, StatusLightBlueBrush, StatusBlueBrush, StatusRedBrush;
SharedRef<SolidColorBrush> SelectionBrush, OutOfWindowBrush, AtReferenceBrush;
SharedRef<plat::xaml::RotateTransform> DialRotateTransforms[kDialTransformCount];

namespace {

constexpr uint32_t kChannelColourTable = 0x2a84;  // u32[256] read by offset: entries from 244 lie past ChannelColour
constexpr uint32_t kQuantityColourTable = 0x5a7c;
// These checks tie the literal offsets to the struct layout. The last one covers the reads past
// ChannelColour: 256 words of 4 bytes from 0x2a84 end at 0x2e84, which must still lie inside
// SetupBlock.
static_assert(offsetof(SetupBlock, ChannelColour) == kChannelColourTable);
static_assert(offsetof(SetupBlock, EpaParamColours) == kQuantityColourTable);
static_assert(kChannelColourTable + 4 * kChannelBrushCount <= sizeof(SetupBlock));

// The colour word at a byte offset of the setup image.
uint32_t SetupWordAt(size_t offset) {
  uint32_t w;
  // Copied from the bytes of the whole block, since an offset may run past the member array it
  // starts in; memcpy also asks for no alignment. There is no range check here, so callers keep
  // offset + 4 within the block.
  std::memcpy(&w, reinterpret_cast<const uint8_t*>(&Setup) + offset, sizeof w);
  return w;
}

// Brush i takes the word at setup_offset + 4 * i, so ChannelBrushes[3] is coloured from 0x2a90.
struct BrushTable {
  SharedRef<SolidColorBrush>* brushes;
  int count;
  size_t setup_offset;  // first colour word
};
const BrushTable kTables[] = {
    {ChannelBrushes, kChannelBrushCount, kChannelColourTable},
    {AnalysisBrushes, kAnalysisBrushCount, offsetof(SetupBlock, NetworkColours)},
    {QuantityBrushes, kQuantityBrushCount, kQuantityColourTable},
    {LogicBrushes, kLogicBrushCount, offsetof(SetupBlock, LogicColours)},
};

struct SetupBrush {
  // The address of the global reference, not of a brush: the tables exist before the brushes do.
  SharedRef<SolidColorBrush>* brush;
  size_t setup_offset;
};
const SetupBrush kSetupBrushes[] = {
    {&BackgroundBrush, offsetof(SetupBlock, BackgroundColour)},
    {&GridBrush, offsetof(SetupBlock, GridColour)},
    {&CursorBrush, offsetof(SetupBlock, CursorColour)},
    {&TemplateBrush, offsetof(SetupBlock, ChartColour4E7C)},
};

// The fixed colours, as colour words (red in the low byte).
struct FixedBrush {
  SharedRef<SolidColorBrush>* brush;
  uint32_t colour;
};
// These words have red in the low byte, while the text colour functions below take ARGB with red
// in bits 16 to 23. The two orders must not be mixed.
const FixedBrush kFixedBrushes[] = {
    {&DimBrush, 0},
    {&RedBrush, MakeColour(255, 0, 0)},
    {&GreenBrush, MakeColour(0, 255, 0)},
    {&GaugeGreenBrush, MakeColour(0, 255, 0)},
    {&BlueBrush, MakeColour(0, 0, 255)},
    {&WhiteBrush, MakeColour(255, 255, 255)},
    {&GreyBrush, MakeColour(127, 127, 127)},
    {&CyanBrush, MakeColour(0, 255, 255)},
    {&BlackBrush, 0},
    {&ColourPreviewBrush, 0},
    {&StatusLightBlueBrush, MakeColour(0x3C, 0x9F, 0xFF)},
    {&StatusBlueBrush, MakeColour(0x28, 0x7E, 0xD4)},
    {&StatusRedBrush, MakeColour(0xFF, 0x3C, 0x3C)},
    {&SelectionBrush, MakeColour(0x1E, 0x64, 0xDC)},
    {&OutOfWindowBrush, MakeColour(0xE0, 0x20, 0x20)},
    {&AtReferenceBrush, MakeColour(0x00, 0x96, 0x3C)},
};

void CreateBrush(SharedRef<SolidColorBrush>* brush) {
  // An existing brush is kept, so a repeated creation does not part the elements from the brush
  // they paint with.
  if (!*brush) *brush = SolidColorBrush::Create();
}

// The brushes of the readable colours, by colour (a handful at most).
std::map<uint32_t, SharedRef<SolidColorBrush>>& TextBrushes() {
  // The map's references keep alive the brushes that SharedTextBrush hands out as plain pointers,
  // until ResetSharedXamlObjects clears it.
  static std::map<uint32_t, SharedRef<SolidColorBrush>> brushes;
  return brushes;
}

// The sRGB curve undone for the low byte of the argument, so callers shift the component down
// first. 255 gives 1.0 and 127 about 0.21.
double Linear(uint32_t component) {
  const double c = double(component & 0xFF) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance from 0 (black) to 1 (white), as the weights add up to 1. Alpha plays no part.
double Luminance(uint32_t argb) {
  return 0.2126 * Linear(argb >> 16) + 0.7152 * Linear(argb >> 8) + 0.0722 * Linear(argb);
}

// Each component moved the fraction t of its way to the target (0 or 255).
uint32_t Toward(uint32_t argb, uint32_t target, double t) {
  uint32_t out = 0xFF000000;
  for (int shift : {16, 8, 0}) {
    const double c = double((argb >> shift) & 0xFF);
    // With t in 0..1 the result stays between the component and the target, so no bits spill into
    // the next component. 100 moved halfway to 255 is 177.5, rounded to 178.
    out |= uint32_t(std::lround(c + (double(target) - c) * t)) << shift;
  }
  return out;
}

// `over` laid on `under` with the given opacity (0..1).
uint32_t Over(uint32_t over, uint32_t under, double opacity) {
  uint32_t out = 0xFF000000;
  for (int shift : {16, 8, 0}) {
    const double a = double((over >> shift) & 0xFF), b = double((under >> shift) & 0xFF);
    // Opacity 1 gives `over` and 0 gives `under`; 255 laid on 0 at 0.25 gives 64. The alpha bytes
    // of both inputs are ignored.
    out |= uint32_t(std::lround(a * opacity + b * (1.0 - opacity))) << shift;
  }
  return out;
}

// The colour of a text in `argb` as it is seen on a panel of ground `ground`
// drawn at `opacity` over `under`: the colour itself when it reads so, else
// the same hue moved toward white (or black) until it does.
uint32_t ReadableThroughOpacity(uint32_t argb, uint32_t ground, double opacity, uint32_t under) {
  argb |= 0xFF000000;
  // The panel's opacity fades its ground and its text alike, so both are blended with what lies
  // under them before they are compared.
  const uint32_t seen_ground = Over(ground, under, opacity);
  const auto reads = [&](uint32_t c, double least) {
    return ContrastRatio(Over(c, under, opacity), seen_ground) >= least;
  };
  if (reads(argb, kLeastTextContrast)) return argb;
  // White and black contrast equally with a ground of luminance about 0.179 (1.05 / 0.229 and
  // 0.229 / 0.05 are both near 4.58), so below that white has more room, above it black.
  const uint32_t target = Luminance(seen_ground) < 0.18 ? 255 : 0;
  double low = 0.0, high = 1.0;
  for (int i = 0; i < 8; i++) {
    const double mid = (low + high) / 2;
    (reads(Toward(argb, target, mid), kAimedTextContrast) ? high : low) = mid;
  }
  // `high` is either a move that was tested and reads or the starting 1.0. When no tested move
  // reads, as on a very faint panel, the text becomes plain white or black.
  return Toward(argb, target, high);
}

}  // namespace

// The curve lines are joined to their point collections here; the threshold and legend ones are
// created side by side without being joined. Each call replaces all these objects, unlike the
// brushes.
void CreateCurvePolylines() {
  for (int n = 0; n < kCurveCount; n++) {
    CurvePoints[n] = PointCollection::Create();
    CurvePolylines[n] = Polyline::Create();
    CurvePolylines[n]->SetPoints(CurvePoints[n].get());
  }
  for (int k = 0; k < kThresholdLineCount; k++) {
    ThresholdPolylines[k] = Polyline::Create();
    ThresholdPoints[k] = PointCollection::Create();
    plat::xaml::Ref<plat::xaml::DoubleCollection> dashes = plat::xaml::DoubleCollection::Create();
    dashes->Add(5.0);
    dashes->Add(5.0);
    ThresholdPolylines[k]->SetStrokeDashArray(dashes.get());
  }
  for (int j = 0; j < kLegendRowCount; j++) {
    LegendPolylines[j] = Polyline::Create();
    LegendPoints[j] = PointCollection::Create();
    // Legend row j owns two grid rows, 2j and 2j + 1: row 3 has 6 and 7, the last row 30 and 31.
    LegendRowDefinitions[2 * j] = plat::xaml::RowDefinition::Create();
    LegendRowDefinitions[2 * j + 1] = plat::xaml::RowDefinition::Create();
  }
}

void CreateSharedXamlObjects() {
  for (const BrushTable& t : kTables)
    for (int i = 0; i < t.count; i++) CreateBrush(&t.brushes[i]);
  for (const SetupBrush& b : kSetupBrushes) CreateBrush(b.brush);
  for (const FixedBrush& b : kFixedBrushes) CreateBrush(b.brush);
  for (auto& t : DialRotateTransforms) t = plat::xaml::RotateTransform::Create();
}

void ApplyPaletteBrushes() {
  for (const BrushTable& t : kTables)
    for (int i = 0; i < t.count; i++) SetBrushColor(SetupWordAt(t.setup_offset + 4 * size_t(i)), t.brushes[i].get());
  // The first word of the parameter colours is the Modbus port: parameter 0
  // keeps its colour apart.
  SetBrushColor(EpaParamColour(0), QuantityBrushes[0].get());
  for (const SetupBrush& b : kSetupBrushes) SetBrushColor(SetupWordAt(b.setup_offset), b.brush->get());
  for (const FixedBrush& b : kFixedBrushes) SetBrushColor(b.colour, b.brush->get());
}

// Recolours one brush from the setup, so the new colour word must be stored first. Slots below
// kTraceBrushLogicBase are channels, the next 16 are logic lines, and higher ones are ignored.
void SetTraceBrushColour(uint16_t slot) {
  if (slot < kTraceBrushLogicBase)
    SetBrushColor(SetupWordAt(kChannelColourTable + 4 * size_t(slot)), ChannelBrushes[slot].get());
  else if (slot - kTraceBrushLogicBase < kLogicBrushCount)
    SetBrushColor(Setup.LogicColours[slot - kTraceBrushLogicBase], LogicBrushes[slot - kTraceBrushLogicBase].get());
}

double ContrastRatio(uint32_t argb, uint32_t ground_argb) {
  const double a = Luminance(argb), b = Luminance(ground_argb);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

uint32_t ReadableTextColour(uint32_t argb, uint32_t ground_argb) {
  argb |= 0xFF000000;
  if (ContrastRatio(argb, ground_argb) >= kLeastTextContrast) return argb;
  const uint32_t target = Luminance(ground_argb) < 0.18 ? 255 : 0;
  double low = 0.0, high = 1.0;  // the least move that reads, to 1/256
  // If moves from 0.3 up read, the steps try 0.5, 0.25, 0.375 and so on, and end with high =
  // 77/256, about 0.301.
  for (int i = 0; i < 8; i++) {
    const double mid = (low + high) / 2;
    (ContrastRatio(Toward(argb, target, mid), ground_argb) >= kAimedTextContrast ? high : low) = mid;
  }
  return Toward(argb, target, high);
}

// The fallback serves while the brushes are not yet created or already reset.
uint32_t ChartBackgroundArgb() { return BackgroundBrush ? BackgroundBrush->GetColor().argb : kTextGroundArgb; }

namespace {

// The brush itself when its colour is the readable one, else the shared brush
// of the readable colour.
SolidColorBrush* SharedTextBrush(SolidColorBrush* brush, uint32_t readable) {
  // `readable` is opaque, so the brush's alpha is filled in before comparing. A brush returned
  // here still follows palette changes, while one from the map keeps its colour, so callers ask
  // again after a change.
  if (readable == (brush->GetColor().argb | 0xFF000000)) return brush;
  SharedRef<SolidColorBrush>& text = TextBrushes()[readable];
  if (!text) text = SolidColorBrush::Create(plat::xaml::Color(readable));
  return text.get();
}

}  // namespace

SolidColorBrush* TextBrushFor(SolidColorBrush* brush, uint32_t ground_argb) {
  if (!brush) return nullptr;
  return SharedTextBrush(brush, ReadableTextColour(brush->GetColor().argb, ground_argb));
}

SolidColorBrush* FloatingTextBrushFor(SolidColorBrush* brush, const plat::xaml::Panel* panel) {
  if (!brush) return nullptr;
  const uint32_t chart = ChartBackgroundArgb();
  uint32_t ground = chart;
  // A panel with no background, or one that is not a solid brush, counts as chart background. A
  // solid one is first blended by its own alpha (0x80 is about 0.5); the panel's opacity comes on
  // top of that.
  if (const auto* own = panel ? dynamic_cast<const SolidColorBrush*>(panel->GetBackground()) : nullptr)
    ground = Over(own->GetColor().argb, chart, double(own->GetColor().argb >> 24) / 255.0);
  const double opacity = panel ? std::clamp(double(panel->GetOpacity()), 0.0, 1.0) : 1.0;
  return SharedTextBrush(brush, ReadableThroughOpacity(brush->GetColor().argb, ground, opacity, chart));
}

void ClearCurvePoints() {
  for (int n = 0; n < kClearedCurveCount; n++)
    if (CurvePoints[n]) CurvePoints[n]->Clear();
  for (auto& p : LegendPoints)
    if (p) p->Clear();
}

HRESULT MoveSharedElement(plat::xaml::Panel* panel, plat::xaml::FrameworkElement* element) {
  if (!panel || !element) return kHrFail;
  // An element already in this panel is taken out too and so moves to the end of its children. If
  // AddChild then fails, the element has left its old panel.
  if (auto* previous = dynamic_cast<plat::xaml::Panel*>(element->Parent())) previous->Children().Remove(element);
  return AddChild(panel, element);
}

void ResetSharedXamlObjects() {
  TraceSurface.reset();
  TraceSurfacePixels = nullptr;
  for (const BrushTable& t : kTables)
    for (int i = 0; i < t.count; i++) t.brushes[i].reset();
  for (const SetupBrush& b : kSetupBrushes) b.brush->reset();
  for (const FixedBrush& b : kFixedBrushes) b.brush->reset();
  for (auto& r : CurvePolylines) r.reset();
  for (auto& r : CurvePoints) r.reset();
  for (auto& r : ThresholdPolylines) r.reset();
  for (auto& r : ThresholdPoints) r.reset();
  for (auto& r : LegendPolylines) r.reset();
  for (auto& r : LegendPoints) r.reset();
  for (auto& r : LegendRowDefinitions) r.reset();
  for (auto& r : DialRotateTransforms) r.reset();
  // Plain pointers from TextBrushFor and FloatingTextBrushFor that nobody holds by reference end
  // here.
  TextBrushes().clear();
}
