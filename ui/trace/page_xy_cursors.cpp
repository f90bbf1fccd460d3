// Page_XY: the two cursors on the plot square, the double arrow between them
// and the readout of the cursor channel's difference beside it; touching and
// dragging on the plot moves a cursor, dragging the arrow or its readout
// moves the arrow along the lines. The lines, the arrow and the readout are
// children of the square's grid and drawn in its coordinates; the pointer is
// read in the same coordinates.
#include <algorithm>
#include <cmath>

#include "acquisition/run_display.h"
#include "platform/os/codepage.h"
#include "platform/xaml/collections.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/text_block.h"
#include "recording/replay_cursors.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/view_full_screen.h"
#include "ui/trace/cursor_lines.h"
#include "ui/trace/page_xy.h"

// Keeps each cursor as a per-mille share of the plot's side and turns it into points only when
// drawing, so a stored position does not depend on the square's size. A touch or drag on the plot
// goes through MoveActiveCursorTo, which stores the position, redraws that line, then the arrow,
// which in turn refreshes the readout. That order matters: the arrow takes its ends from the
// lines' points, and the readout takes its place from the arrow's. CursorMode 1 means horizontal
// lines measured down the square; other modes mean vertical ones.
float XyMeasureLineY = 300.0f;
float XyMeasureLineX = 500.0f;

namespace {

constexpr uint16_t kPlnCurseur1 = XyIndex("plnCurseur1");
constexpr uint16_t kPlnCurseur2 = XyIndex("plnCurseur2");
constexpr uint16_t kPlnMesure = XyIndex("plnMesure");
constexpr uint16_t kTxtCurseurXY = XyIndex("txtCurseurXY");
constexpr uint16_t kGrdXY = XyIndex("grdXY");
constexpr uint16_t kGrdVoieXY = XyIndex("grdVoieXY");

constexpr float kArrowHead = 5.0f;       // length of a head
constexpr float kArrowHalfWidth = 2.5f;  // half its width
constexpr float kArrowTipInset = 2.0f;   // the tips stop short of the lines
constexpr int kNearCursor = 25;          // a touch closer than this (per mille) takes that cursor
constexpr size_t kReadoutLimit = 99;

using plat::xaml::Point;

// The active cursor of the shown pair; a value cursor's number (2, 3) or a
// scrolling state left by the trace page counts as cursor 0.
uint8_t ActivePairCursor() {
  const uint8_t a = ActiveCursor;
  return a <= 1 ? a : 0;
}

// Both arrays hold per mille of the side: ValueCursor from the top edge, TimeCursor from the left
// edge.
std::atomic<uint16_t>* CursorPair() { return CursorMode == 1 ? ValueCursor : TimeCursor; }

plat::xaml::PointCollection* PointsOf(plat::xaml::Polyline* line) {
  if (!line) return nullptr;
  // A line without a collection gets an empty one on first use, so callers need to handle null
  // only for a missing line.
  if (!line->GetPoints()) line->SetPoints(plat::xaml::PointCollection::Create().get());
  return line->GetPoints();
}

// A missing or still empty line counts as lying at the origin, so the arrow can be drawn before
// the cursors have points.
Point FirstPoint(plat::xaml::Polyline* line) {
  plat::xaml::PointCollection* pts = line ? line->GetPoints() : nullptr;
  return pts && pts->Count() > 0 ? pts->At(0) : Point{0.0f, 0.0f};
}

}  // namespace

// Example: 150 on a side of 600 gives 250. The negated test sends NaN (0 divided by a side of 0)
// to 0 along with negatives, and the upper limit keeps the cast within 16 bits. Values above 1000
// pass, so callers bound the position first.
uint16_t Page_XY::PerMilleOf(float p, float side) {
  const float v = p * 1000.0f / side;
  if (!(v >= 0.0f)) return 0;
  return static_cast<uint16_t>(std::min(v, 65535.0f));
}

void Page_XY::DrawCursorLine(int cursor) {
  if (XyCursorsShown == 0 || XyPlotSide == 0.0f || cursor < 0 || cursor > 1) return;
  const float s = XyPlotSide;
  auto* line = Get<plat::xaml::Polyline>(cursor == 0 ? kPlnCurseur1 : kPlnCurseur2);
  plat::xaml::PointCollection* pts = PointsOf(line);
  if (!pts) return;
  pts->Clear();
  if (CursorMode == 1) {
    // 250 per mille on a side of 600 puts the line at 150.
    const float y = s * ValueCursor[cursor] / 1000.0f;
    pts->Add({0.0f, y});
    pts->Add({s, y});
  } else {
    const float x = s * TimeCursor[cursor] / 1000.0f;
    pts->Add({x, 0.0f});
    pts->Add({x, s});
  }
  line->InvalidateMeasure();
  // Both lines are restyled although one was redrawn, because a touch may have changed which
  // cursor is active.
  const uint8_t active = ActivePairCursor();
  SetCursorDashes(Get<plat::xaml::Polyline>(kPlnCurseur1), active == 0);
  SetCursorDashes(Get<plat::xaml::Polyline>(kPlnCurseur2), active == 1);
}

void Page_XY::DrawMeasureArrow() {
  auto* arrow = Get<plat::xaml::Polyline>(kPlnMesure);
  plat::xaml::PointCollection* pts = PointsOf(arrow);
  if (!pts) return;
  pts->Clear();
  const float s = XyPlotSide;
  const float h = kArrowHead, w = kArrowHalfWidth;
  if (CursorMode == 1) {
    // Only the drawn position is limited to the square; the stored one stays as it was.
    const float x = std::clamp(XyMeasureLineX, 0.0f, std::max(s, 0.0f));
    float a = FirstPoint(Get<plat::xaml::Polyline>(kPlnCurseur1)).y;
    float b = FirstPoint(Get<plat::xaml::Polyline>(kPlnCurseur2)).y;
    // The cursors may have been dragged past each other; the smaller coordinate must come first
    // for the heads to point outwards.
    if (a > b) std::swap(a, b);
    a += kArrowTipInset;
    b -= kArrowTipInset;
    // One stroke draws everything: round the first head, along the shaft, round the second head.
    // With cursors at 100 and 200 the tips lie at 102 and 198 and the shaft runs from 107 to 193.
    for (Point p : {Point{x, a + h}, Point{x - w, a + h}, Point{x, a}, Point{x + w, a + h}, Point{x, a + h},
                    Point{x, b - h}, Point{x - w, b - h}, Point{x, b}, Point{x + w, b - h}, Point{x, b - h}})
      pts->Add(p);
  } else {
    const float y = std::min(std::max(XyMeasureLineY, 0.0f), std::max(s, 0.0f));
    float a = FirstPoint(Get<plat::xaml::Polyline>(kPlnCurseur1)).x;
    float b = FirstPoint(Get<plat::xaml::Polyline>(kPlnCurseur2)).x;
    if (a > b) std::swap(a, b);
    a += kArrowTipInset;
    b -= kArrowTipInset;
    for (Point p : {Point{a + h, y}, Point{a + h, y - w}, Point{a, y}, Point{a + h, y + w}, Point{a + h, y},
                    Point{b - h, y}, Point{b - h, y - w}, Point{b, y}, Point{b - h, y + w}, Point{b - h, y}})
      pts->Add(p);
  }
  arrow->InvalidateMeasure();
  UpdateCursorReadout();
}

void Page_XY::UpdateCursorReadout() {
  auto* text = Get<plat::xaml::TextBlock>(kTxtCurseurXY);
  auto* arrow = Get<plat::xaml::Polyline>(kPlnMesure);
  if (!text || !arrow) return;
  // A number outside the readout channels leaves the previous CursorChannel in force.
  if (XyCursorChannel < kReadoutChannels) CursorChannel = static_cast<uint8_t>(XyCursorChannel);
  char delta[128] = {};
  if (CursorMode == 1)
    FormatCursorValueDelta(delta);
  else
    FormatCursorValueDeltaPair(delta);
  // Code page 1252 has no Greek delta, so the sign is added after the conversion; it counts
  // towards the length limit.
  std::u16string shown = u"\u0394" + plat::Cp1252ToUtf16(delta);
  if (shown.size() > kReadoutLimit) shown.resize(kReadoutLimit);
  text->SetText(shown);

  plat::xaml::PointCollection* pts = arrow->GetPoints();
  if (!pts || pts->Count() == 0) return;
  // The first and last points are the shaft's ends, so their mean is the arrow's middle: 107 and
  // 193 give 150.
  const Point p0 = pts->At(0), p9 = pts->At(pts->Count() - 1);
  const float w = text->GetActualWidth(), h = text->GetActualHeight(), s = XyPlotSide;
  float left, top;
  if (CursorMode == 1) {
    left = std::min(std::max(p0.x + 2.0f, h), s - w);
    top = ((p0.y + p9.y) - h) / 2.0f;
  } else {
    // Centred on the arrow: with a middle of 150, a text 40 wide starts at 130. It is then held
    // inside the square's left and right edges.
    left = std::min(std::max(((p0.x + p9.x) - w) / 2.0f, 0.0f), s - w);
    top = std::max(p0.y, 0.0f) - 2.0f - h;
  }
  text->SetMargin(plat::xaml::Thickness(left, top, 0.0f, 0.0f));
}

void Page_XY::ShowCursors() {
  const uint8_t shown = XyCursorsShown != 0 ? 1 : 0;
  for (uint16_t i : {kPlnCurseur1, kPlnCurseur2, kPlnMesure, kTxtCurseurXY}) ShowElementPtr(Element(i), shown);
  if (!shown) return;
  // Both lines must have their points before the arrow is drawn between them.
  DrawCursorLine(0);
  DrawCursorLine(1);
  DrawMeasureArrow();
}

// ---- the pointer on the plot ----

void Page_XY::MoveActiveCursorTo(float x, float y) {
  const uint8_t n = ActivePairCursor();
  CursorPair()[n] = PerMilleOf(CursorMode == 1 ? y : x, XyPlotSide);
  DrawCursorLine(n);
  DrawMeasureArrow();
}

HRESULT Page_XY::OnPlotPointerDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // In full screen a touch only leaves that view; no cursor moves.
  if (ViewFullScreen == 1) {
    LeaveFullScreen();
    return kHrOk;
  }
  if (XyCursorsShown == 0 || XyPlotSide == 0.0f) return kHrOk;
  // Capture keeps move and release events coming to this element when the pointer slides off it.
  if (auto* e = dynamic_cast<plat::xaml::UIElement*>(sender)) e->CaptureMouse();
  const Point at = args->GetPosition(Element(kGrdVoieXY));
  float x = at.x, y = at.y;
  if (x > XyPlotSide || y > XyPlotSide) return kHrOk;
  pointerDragActive = true;
  // Nearness is judged in per mille, so its reach grows with the square: under 10 units on a side
  // of 400. With cursors at 300 and 320, a touch at 310 is near both and takes cursor 1; one at
  // 500 is near neither and moves the cursor already active.
  const int p = PerMilleOf(CursorMode == 1 ? y : x, XyPlotSide);
  std::atomic<uint16_t>* pair = CursorPair();
  // Cursor 1 wins when both are near.
  if (std::abs(p - pair[0]) < kNearCursor) ActiveCursor = 0;
  if (std::abs(p - pair[1]) < kNearCursor) ActiveCursor = 1;
  MoveActiveCursorTo(x, y);
  return kHrOk;
}

HRESULT Page_XY::OnPlotPointerUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (XyCursorsShown == 0) return kHrOk;
  if (auto* e = dynamic_cast<plat::xaml::UIElement*>(sender)) e->ReleaseMouseCapture();
  pointerDragActive = false;
  // The next touch away from both cursors moves the other one.
  ActiveCursor = ActiveCursor == 0 ? 1 : 0;
  return kHrOk;
}

HRESULT Page_XY::OnPlotPointerMove(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (XyCursorsShown == 0 || !pointerDragActive || XyPlotSide == 0.0f) return kHrOk;
  const Point at = args->GetPosition(Element(kGrdVoieXY));
  float x = at.x, y = at.y;
  // A captured pointer can report positions outside the square; they stop at its edges, which
  // keeps the stored value within 0 to 1000.
  const auto bound = [](float v) { return v >= 0.0f ? std::min(v, XyPlotSide) : 0.0f; };
  MoveActiveCursorTo(bound(x), bound(y));
  return kHrOk;
}

// ---- dragging the arrow or its readout ----

HRESULT Page_XY::OnMeasureLineDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* e = dynamic_cast<plat::xaml::UIElement*>(sender)) e->CaptureMouse();
  pointerDragActive = true;
  const Point at = args->GetPosition(Element(kGrdVoieXY));
  // The start point is kept in the plot grid's coordinates, which stay put while the arrow moves
  // under the pointer.
  lastPointerX = at.x;
  lastPointerY = at.y;
  return kHrOk;
}

HRESULT Page_XY::OnReadoutDown(Object* sender, MouseEventArgs* args) { return OnMeasureLineDown(sender, args); }

HRESULT Page_XY::OnMeasureLineUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (auto* e = dynamic_cast<plat::xaml::UIElement*>(sender)) e->ReleaseMouseCapture();
  pointerDragActive = false;
  return kHrOk;
}

HRESULT Page_XY::OnReadoutUp(Object* sender, MouseEventArgs* args) { return OnMeasureLineUp(sender, args); }

HRESULT Page_XY::OnMeasureLineMove(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (!pointerDragActive) return kHrOk;
  const Point at = args->GetPosition(Element(kGrdVoieXY));
  float x = at.x, y = at.y;
  // The arrow slides only along the cursor lines: sideways between horizontal ones, up and down
  // between vertical ones. The other coordinate gets a zero step and is merely held to its limits.
  const float dx = CursorMode == 1 ? x - lastPointerX : 0.0f;
  const float dy = CursorMode == 1 ? 0.0f : y - lastPointerY;
  XyMeasureLineX = std::clamp(XyMeasureLineX + dx, 0.0f, std::max(XyPlotSide, 0.0f));
  const float height = Element(kGrdXY)->GetActualHeight();
  XyMeasureLineY = std::clamp(XyMeasureLineY + dy, 0.0f, std::max(height, 0.0f));
  DrawMeasureArrow();
  // Each move adds just the step since the previous one: from 200 to 215 shifts the arrow by 15,
  // and 215 becomes the next reference.
  lastPointerX = x;
  lastPointerY = y;
  return kHrOk;
}

// The readout is placed from its actual width and height, which follow a new text only once layout
// has run, so the placing is repeated after a size change.
HRESULT Page_XY::OnMeasureLineSizeChanged(Object* sender, SizeChangedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  UpdateCursorReadout();
  return kHrOk;
}
