// Page_Ft's cursors: the two time cursors or the two value cursors on the
// chart, the double arrow between them with the difference label (and the
// V1 and V2 labels), the toolbar buttons that go with them, and the floating
// readout table of the cursor readings.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "analysis/network_quantities.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "core/call_trace.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/texts/trace_texts.h"
#include "core/value_format.h"
#include "platform/os/sync.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/time_texts.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/value_text.h"
#include "ui/trace/cursor_lines.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_keys.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::Point;
using plat::xaml::Polyline;
using plat::xaml::TextBlock;
using plat::xaml::Thickness;

// Arrays of two are indexed by cursor number, 0 or 1, so loops and PlaceCursorLine can treat both
// cursors alike.
constexpr uint16_t kGrdFt = FtIndex("grdFt");
constexpr uint16_t kGrdVoieFt = FtIndex("grdVoieFt");
constexpr uint16_t kPlnCurseur[2] = {FtIndex("plnCurseur1"), FtIndex("plnCurseur2")};
constexpr uint16_t kPlnMesure = FtIndex("plnMesure");
constexpr uint16_t kTxtCurseurFt = FtIndex("txtCurseurFt");
constexpr uint16_t kRecCurseurFt = FtIndex("recCurseurFt");
constexpr uint16_t kTxtCurseurV[2] = {FtIndex("txtCurseurV1"), FtIndex("txtCurseurV2")};
constexpr uint16_t kRecCurseurV[2] = {FtIndex("recCurseurV1"), FtIndex("recCurseurV2")};
constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr uint16_t kGrdMesureFt = FtIndex("grdMesureFt");

// Toolbar children that go with the cursors.
constexpr int kCursorChannelButton = 10;
// These numbers are child positions in grdBoutonsFt and are passed to ShowChild, SetChildText and
// EnableTraceBarKey; moving a toolbar child means changing them.
constexpr int kZoomCursorsButton = 11;
constexpr int kRangePositionButton = 12;
constexpr int kParamMaxButton = 26;
constexpr int kParamMinButton = 27;
constexpr int kUndoChannelZoomButton = 28;

constexpr uint8_t kTimeCursors = 0;
constexpr uint8_t kValueCursors = 1;
constexpr float kArrowTip = 5.0f;    // length of an arrow tip
constexpr float kArrowInset = 2.0f;  // the tips stay this far inside the lines
constexpr float kLabelGap = 2.0f;    // the time label sits this far above the arrow
constexpr float kValueLabelLeft = 10.0f;
constexpr float kLabelGroundPad = 2.0f;    // a cursor label's ground runs this far past its text
constexpr uint32_t kChannelTraceKind = 7;  // a quantity that traces an input channel
constexpr uint32_t kEmptyQuantityKind = 8;
constexpr uint32_t kCursorChannelCount = 204;  // channels searched for the cursor channel
constexpr uint32_t kCursorQuantityCount = 14;  // quantities searched in power-network analysis
constexpr int kReadoutRows = 15;               // cells per column of the readout table
constexpr int kReadoutFirstHiddenRow = 11;
constexpr uint32_t kTableMutexWaitMs = 10;
constexpr size_t kLabelSize = 128;

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) != 0; }

// A quantity word keeps its kind in the low four bits and a channel number in bits 10 to 16. The
// word 0x1407 gives kind 7, a channel trace, and channel 5.
uint32_t QuantityKind(uint32_t word) { return word & 0xFu; }
uint32_t TracedChannel(uint32_t word) { return (word >> 10) & 0x7Fu; }

// Swaps the two when the first is greater.
void SortFloatPair(float& a, float& b) {
  if (a > b) std::swap(a, b);
}

// Accepts a missing line and returns null for it, so callers need to test only the collection.
plat::xaml::PointCollection* PointsOf(Polyline* line) { return line ? line->GetPoints() : nullptr; }

// Falls back to the origin when the line is missing or has no points yet; labels and arrow then
// start from zero instead of reading an empty collection.
Point FirstPoint(Polyline* line) {
  plat::xaml::PointCollection* points = PointsOf(line);
  return points && points->Count() > 0 ? points->At(0) : Point{};
}

// Writes a label at (left, top), kept inside the chart: each bound's lower
// limit first, then its upper one (a label wider than the chart goes left).
void PlaceLabel(TextBlock* label, float left, float top, float w, float h) {
  if (!label) return;
  // For a label 620 wide in a chart 600 wide, the first step gives 0 and the second -20, so the
  // right end stays visible and the left end is cut.
  left = std::max(left, 0.0f);
  left = std::min(left, TraceArea.FtWidth - w);
  top = std::max(top, 0.0f);
  top = std::min(top, TraceArea.FtHeight - h);
  label->SetMargin(Thickness(left, top, 0.0f, 0.0f));
}

// The drawn size of a label's text, its actual size when that is larger.
plat::xaml::Size TextSize(TextBlock* label) {
  if (!label) return {};
  const plat::xaml::Size text = plat::xaml::MeasureText(label->GetText(), plat::xaml::ResolveFont(label));
  return {std::max(text.width, label->GetActualWidth()), std::max(text.height, label->GetActualHeight())};
}

// The label's ground under it, a little wider than its text.
void PlaceLabelGround(plat::xaml::FrameworkElement* ground, TextBlock* label, float w, float h) {
  if (!ground || !label) return;
  // The ground takes its position from the label's margin, so PlaceLabel must run first; it then
  // follows the clamped position. A text 60 wide gets a ground 64 wide that starts 2 to the left.
  const Thickness at = label->GetMargin();
  ground->SetMargin(Thickness(at.left - kLabelGroundPad, at.top, 0.0f, 0.0f));
  ground->SetWidth(w + 2.0f * kLabelGroundPad);
  ground->SetHeight(h);
}

// Puts a Greek capital delta before the text, as the label shows a difference between the two
// cursors.
void SetWideText(TextBlock* label, const char* text) {
  if (label) label->SetText(u"\u0394" + WidenElementText(text, nullptr));
}

}  // namespace

// Sets the visibility of all cursor elements and redraws them in the order they depend on each
// other: lines, then arrow, then labels, the last through DrawMeasureArrow. With cursors off it
// only hides them and leaves their points as they were.
void Page_Ft::ShowCursors() {
  NoteCall("TracePage", "Page_Ft::ShowCursors");
  const auto show = [this](uint16_t i, bool shown) { ShowElementPtr(Element(i), shown ? 1 : 0); };
  if (CursorsShown == 0) {
    for (uint16_t i : {kPlnCurseur[0], kPlnCurseur[1], kPlnMesure, kRecCurseurFt, kTxtCurseurFt, kRecCurseurV[0],
                       kTxtCurseurV[0], kRecCurseurV[1], kTxtCurseurV[1]})
      show(i, false);
    return;
  }
  show(kPlnCurseur[0], true);
  PlaceCursorLine(0);
  show(kPlnCurseur[1], true);
  PlaceCursorLine(1);
  show(kPlnMesure, true);
  show(kRecCurseurFt, true);
  show(kTxtCurseurFt, true);
  DrawMeasureArrow();
  // The two value labels belong to value cursors only, so time mode hides them even if the
  // previous mode had shown them.
  const bool values = CursorMode != kTimeCursors;
  for (int n = 0; n < 2; n++) {
    show(kRecCurseurV[n], values);
    show(kTxtCurseurV[n], values);
  }
  if (values && NetworkMode()) UpdateParamRangeButtons();
}

// Rebuilds one cursor line from its stored position, in thousandths of the chart width or of the
// curve band's height. It does nothing while the cursors are hidden or when n is not 0 or 1.
void Page_Ft::PlaceCursorLine(int n) {
  if (CursorsShown == 0 || n < 0 || n > 1) return;
  auto* const voie = Get<Grid>(kGrdVoieFt);
  const float x0 = (voie ? voie->GetMargin().left : 0.0f) + 1.0f;
  Point a{}, b{};
  if (CursorMode == kTimeCursors) {
    // With a chart 800 wide, a time cursor at 250 stands 200 to the right of x0, and one at 1000
    // stands on the right edge.
    const float x = x0 + TraceArea.FtWidth * static_cast<float>(TimeCursor[n].load()) / 1000.0f;
    auto* const ft = Get<Grid>(kGrdFt);
    a = {x, 0.0f};
    b = {x, ft ? ft->GetActualHeight() : 0.0f};
  } else {
    float h = 0.0f, c = 0.0f;
    PrepareCurvePoints(static_cast<uint8_t>(TraceCursorChannel), &h, &c);
    // The height h and centre c come from PrepareCurvePoints. With c at 200 and h at 300 the band
    // runs from 50 to 350, so a value cursor at 0 lies at 50, one at 500 at 200 and one at 1000 at
    // 350.
    const float y = c - h / 2.0f + h * static_cast<float>(ValueCursor[n].load()) / 1000.0f;
    a = {x0, y};
    b = {x0 + TraceArea.FtWidth, y};
  }
  Polyline* const line = Get<Polyline>(kPlnCurseur[n]);
  if (plat::xaml::PointCollection* points = PointsOf(line)) {
    points->Clear();
    points->Add(a);
    points->Add(b);
    line->SetPoints(points);
  }
  // Only the lowest bit of ActiveCursor matters: 0 marks the first line active, 1 the second. Both
  // lines are restyled on every call, so the two dash styles stay opposite whichever line was
  // moved.
  const bool first_active = (ActiveCursor & 1) == 0;
  SetCursorDashes(Get<Polyline>(kPlnCurseur[0]), first_active);
  SetCursorDashes(Get<Polyline>(kPlnCurseur[1]), !first_active);
}

// Draws the double arrow as one polyline of ten points between the lines, then refreshes the
// labels, which read their place from it. The lines must be placed beforehand. In an unknown mode
// the arrow is left without points.
void Page_Ft::DrawMeasureArrow() {
  Polyline* const arrow = Get<Polyline>(kPlnMesure);
  plat::xaml::PointCollection* points = PointsOf(arrow);
  if (points) points->Clear();
  auto* const voie = Get<Grid>(kGrdVoieFt);
  const float x0 = (voie ? voie->GetMargin().left : 0.0f) + 1.0f;
  constexpr float a = kArrowTip;
  std::vector<Point> p;
  if (CursorMode == kTimeCursors) {
    float x1 = FirstPoint(Get<Polyline>(kPlnCurseur[0])).x, x2 = FirstPoint(Get<Polyline>(kPlnCurseur[1])).x;
    const float y = MeasureLinePos[1];
    // The user may drag either cursor past the other, so the ends are sorted to keep the left tip
    // on the left.
    SortFloatPair(x1, x2);
    x1 += kArrowInset;
    x2 -= kArrowInset;
    // Each tip goes from the shaft's end round the triangle and back. With lines at 100 and 300
    // the tips lie at 102 and 298 and the shaft runs from 107 to 293. The first and last points
    // are the two shaft ends, which UpdateCursorLabels relies on to find the middle.
    p = {{x1 + a, y}, {x1 + a, y - a / 2}, {x1, y}, {x1 + a, y + a / 2}, {x1 + a, y},
         {x2 - a, y}, {x2 - a, y - a / 2}, {x2, y}, {x2 - a, y + a / 2}, {x2 - a, y}};
  } else if (CursorMode == kValueCursors) {
    const float x = x0 + MeasureLinePos[0];
    float y1 = FirstPoint(Get<Polyline>(kPlnCurseur[0])).y, y2 = FirstPoint(Get<Polyline>(kPlnCurseur[1])).y;
    SortFloatPair(y1, y2);
    y1 += kArrowInset;
    y2 -= kArrowInset;
    // The same ten points turned upright; the first and last points share one x, and their y
    // values give the middle for the label.
    p = {{x, y1 + a}, {x - a / 2, y1 + a}, {x, y1}, {x + a / 2, y1 + a}, {x, y1 + a},
         {x, y2 - a}, {x - a / 2, y2 - a}, {x, y2}, {x + a / 2, y2 - a}, {x, y2 - a}};
  }
  if (points) {
    for (const Point& q : p) points->Add(q);
    arrow->SetPoints(points);
  }
  UpdateCursorLabels();
}

// Writes the difference text, measures it and places it by the middle of the arrow, then does the
// same for the two value labels in value mode. The arrow's points must be current, hence the call
// at the end of DrawMeasureArrow.
void Page_Ft::UpdateCursorLabels() {
  NoteCall("TracePage", "Page_Ft::UpdateCursorLabels");
  if (CursorMode != kTimeCursors && CursorMode != kValueCursors) return;
  auto* const label = Get<TextBlock>(kTxtCurseurFt);
  plat::xaml::PointCollection* points = PointsOf(Get<Polyline>(kPlnMesure));
  const Point p0 = points && points->Count() > 0 ? points->At(0) : Point{};
  // The first and last arrow points are the shaft ends. An empty arrow gives the origin for both,
  // and the label then lands at the top left after clamping.
  const Point p9 = points && points->Count() > 0 ? points->At(points->Count() - 1) : Point{};
  char text[kLabelSize] = {};
  if (CursorMode == kTimeCursors) {
    double span;
    {
      // The lock covers just the computation of the span; formatting and all work on elements
      // happen after it is released.
      CriticalSectionHold hold(ChannelSetupLock);  // the chart layout's, from any thread
      span = CursorTimeDifference();
    }
    FormatTimeSpan(text, static_cast<float>(span / 1000000.0), 0);
  } else {
    // The format calls below take no channel argument, so the channel is handed over through this
    // shared variable before the first of them.
    CursorChannel = static_cast<uint8_t>(TraceCursorChannel & 0xFFu);
    // This page's value lines count from the top of the band. An XY view
    // may have left the count from the bottom (its X channel), which would
    // give each line the value at the other one's mirrored height.
    ValueCursorsFromBottom = 0;
    FormatCursorValueDelta(text);
  }
  SetWideText(label, text);
  // The size of the new text: the label's actual size is the last layout's,
  // that of the text before, and a longer text would run past the chart.
  const plat::xaml::Size size = TextSize(label);
  const float w = size.width, h = size.height;
  if (CursorMode == kTimeCursors) {
    // The label is centred between the shaft ends and stands above the arrow. Ends at 107 and 293
    // with a text 60 wide put its left edge at 170.
    PlaceLabel(label, (p0.x + p9.x - w) / 2.0f, p0.y - kLabelGap - h, w, h);
    PlaceLabelGround(Get<plat::xaml::FrameworkElement>(kRecCurseurFt), label, w, h);
    return;
  }
  PlaceLabel(label, p0.x + kArrowInset, (p0.y + p9.y - h) / 2.0f, w, h);
  PlaceLabelGround(Get<plat::xaml::FrameworkElement>(kRecCurseurFt), label, w, h);
  for (uint8_t n = 0; n < 2; n++) {
    auto* const value_label = Get<TextBlock>(kTxtCurseurV[n]);
    char value[kLabelSize] = {};
    FormatHorizontalCursorValue(value, n);
    SetText(value_label, value);
    const float vw = TextSize(value_label).width;
    // Each value label stands directly above its own line. Its height is taken from the difference
    // label, while its width is measured from its own text.
    PlaceLabel(value_label, kValueLabelLeft, FirstPoint(Get<Polyline>(kPlnCurseur[n])).y - h, vw, h);
    PlaceLabelGround(Get<plat::xaml::FrameworkElement>(kRecCurseurV[n]), value_label, vw, h);
  }
}

// Chooses the toolbar buttons for the current cursor mode. With value cursors, either the range
// button or the pair of maximum and minimum buttons is shown, depending on whether the quantity
// traces an input channel.
void Page_Ft::ShowCursorButtons() {
  auto* const toolbar = Get<Grid>(kGrdBoutonsFt);
  const auto show = [toolbar](int child, bool shown) { ShowChild(toolbar, child, shown ? 1 : 0); };
  if (CursorsShown == 0) {
    for (int child : {kCursorChannelButton, kZoomCursorsButton, kRangePositionButton, kUndoChannelZoomButton})
      show(child, false);
    return;
  }
  // Runs before the tests below because it may move TraceCursorChannel to another channel or
  // quantity, and those tests depend on it.
  UpdateCursorChannelCaption();
  if (CursorMode == kTimeCursors) {
    show(kCursorChannelButton, false);
    show(kZoomCursorsButton, RecordViewActive == 1);
    show(kRangePositionButton, false);
    show(kParamMaxButton, false);
    show(kParamMinButton, false);
    show(kUndoChannelZoomButton, false);
    return;
  }
  const bool channel_trace =
      !NetworkMode() || (TraceCursorChannel < kAnalysisQuantityCount &&
                         QuantityKind(LiveEpaParamWords[TraceCursorChannel]) == kChannelTraceKind);
  show(kCursorChannelButton, true);
  show(kZoomCursorsButton, true);
  show(kRangePositionButton, channel_trace);
  show(kParamMaxButton, !channel_trace);
  show(kParamMinButton, !channel_trace);
  if (!channel_trace) UpdateParamRangeButtons();
  show(kUndoChannelZoomButton, true);
  EnableTraceBarKey(toolbar, kUndoChannelZoomButton,
                    TraceCursorChannel < kChannelZoomCount && ChannelZoomSaved[TraceCursorChannel] == 1 ? 1 : 0);
}

// Besides writing the caption, this keeps TraceCursorChannel on something that is displayed: when
// the current choice is not in the set, the first member of the set replaces it.
void Page_Ft::UpdateCursorChannelCaption() {
  char caption[kLabelSize] = {};
  if (!NetworkMode()) {
    const ChannelSelection& displayed = Setup.XyChannels;
    // The test against 256 comes first because the cast keeps only eight bits: 260 would otherwise
    // be looked up as channel 4.
    if (TraceCursorChannel >= 256 || ChannelSetHas(displayed, static_cast<uint8_t>(TraceCursorChannel)) == 0) {
      uint32_t c = 0;
      while (c < kCursorChannelCount && ChannelSetHas(displayed, static_cast<uint8_t>(c)) == 0) c++;
      // With no channel displayed the search ends at kCursorChannelCount, so the value stored is
      // not a found channel; code that indexes with it has to check its bound.
      TraceCursorChannel = c;
    }
    const char* label = TraceCursorChannel < kLabelledChannelCount ? ChannelLabels[TraceCursorChannel] : "";
    std::snprintf(caption, sizeof caption, "%s %s", GetLangText(TxtFtCursorsOnChannel), label);
  } else {
    const ChannelSelection& shown = Setup.NetworkShownSet;
    if (TraceCursorChannel >= kCursorQuantityCount ||
        ChannelSetHas(shown, static_cast<uint8_t>(TraceCursorChannel)) == 0) {
      uint32_t q = 0;
      while (q < kCursorQuantityCount && ChannelSetHas(shown, static_cast<uint8_t>(q)) == 0) q++;
      TraceCursorChannel = q;
    }
    char quantity[kLabelSize] = {};
    // When no quantity is shown the search ends at 14; the label is then skipped and the caption
    // keeps an empty quantity.
    if (TraceCursorChannel < kCursorQuantityCount)
      BuildMeasureLabel(quantity, static_cast<uint8_t>(TraceCursorChannel), 0);
    std::snprintf(caption, sizeof caption, "%s %s", GetLangText(TxtFtCursor), quantity);
  }
  SetChildText(Get<Grid>(kGrdBoutonsFt), kCursorChannelButton, caption);
}

// Writes the captions of the maximum and minimum buttons. For a quantity that traces a channel it
// also stores new bounds in the set-up, so calling it is not just a matter of display.
void Page_Ft::UpdateParamRangeButtons() {
  const uint32_t p = TraceCursorChannel;
  if (p >= std::size(Setup.EpaParamWords)) return;
  const uint32_t word = Setup.EpaParamWords[p];
  char max_text[kLabelSize] = {}, min_text[kLabelSize] = {};
  if (QuantityKind(word) == kChannelTraceKind) {
    const uint32_t c = TracedChannel(word);
    char unit[kLabelSize] = {};
    FormatChannelUnit(static_cast<uint16_t>(c), unit, sizeof unit);
    const float half = Setup.ChannelDisplaySpan[c] / 2.0f;
    // The quantity's bounds follow its channel's display window.
    SetConfigFloatLocked(&Setup.EpaParamMax[p], Setup.ChannelDisplayLevel[c] + half);
    SetConfigFloatLocked(&Setup.EpaParamMin[p], Setup.ChannelDisplayLevel[c] - half);
    FormatChannelValueText(static_cast<uint16_t>(c), Setup.EpaParamMax[p], unit, max_text, sizeof max_text);
    FormatChannelValueText(static_cast<uint16_t>(c), Setup.EpaParamMin[p], unit, min_text, sizeof min_text);
  } else {
    // A quantity that does not trace a channel keeps the bounds already stored; here they are only
    // formatted.
    FormatChannelValueAtFraction(max_text, Setup.EpaParamMax[p], static_cast<uint8_t>(p), 0);
    FormatChannelValueAtFraction(min_text, Setup.EpaParamMin[p], static_cast<uint8_t>(p), 0);
  }
  char caption[2 * kLabelSize] = {};
  auto* const toolbar = Get<Grid>(kGrdBoutonsFt);
  std::snprintf(caption, sizeof caption, "%s %s", GetLangText(TxtPositionMax), max_text);
  SetChildText(toolbar, kParamMaxButton, caption);
  std::snprintf(caption, sizeof caption, "%s %s ", GetLangText(TxtPositionMin), min_text);
  SetChildText(toolbar, kParamMinButton, caption);
}

// Positions are taken relative to grdFt, so the points kept during a drag do not depend on where
// the label itself lies.
Point Page_Ft::PointToChart(const MouseEventArgs& args) const { return args.GetPosition(Element(kGrdFt)); }

HRESULT Page_Ft::OnCursorLabelMouseDown(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Capturing the mouse keeps its events coming to the label when the pointer leaves it, so the
  // release that ends the drag is not lost.
  if (auto* label = Element(kTxtCurseurFt)) label->CaptureMouse();
  line_drag_ = 1;
  // The starting point is kept so that later moves can be measured from it.
  last_point_ = PointToChart(*args);
  return kHrOk;
}

HRESULT Page_Ft::OnCursorLabelMouseUp(Object* sender, MouseEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Releases the capture taken on mouse down and clears the drag flag, which ends the drag.
  if (auto* label = Element(kTxtCurseurFt)) label->ReleaseMouseCapture();
  line_drag_ = 0;
  return kHrOk;
}

// ---- the cursor readout table ----

void Page_Ft::ColourCursorTableHeader() {
  auto* const table = Get<Grid>(kGrdMesureFt);
  // The first four children are coloured here for channel measurements only; network analysis
  // colours its cells one by one in RefreshCursorTable.
  if (!table || NetworkMode()) return;
  for (int i = 0; i < 4; i++) SetChildColor(table, i, FloatingTextBrushFor(GridBrush.get(), table), 0);
}

// Decides whether the readout table may stay and then sets which of its cells are visible. It
// never opens a hidden table, so callers that want it must show it first.
void Page_Ft::RefreshCursorTable() {
  auto* const table = Get<Grid>(kGrdMesureFt);
  // The table stays for live display in run mode 1, or for time cursors in either case, and never
  // while a template is being edited.
  const bool may_stay = ((Shared(Setup.RunDisplayMode) == 1 && MemoryOutputActive == 0) ||
                         (CursorsShown == 1 && CursorMode == kTimeCursors)) &&
                        TemplateEditMode == 0;
  if (!may_stay || !::IsVisible(table)) {
    ShowElement(table, 0);
    return;
  }
  const auto cell = [table](int i, bool shown) { ShowChild(table, i, shown ? 1 : 0); };
  if (!NetworkMode()) {
    const bool cursors = CursorsShown == 1;
    // Without cursors only one column is in use; with them all four are, and the panel takes a
    // different margin.
    const int columns = cursors ? 4 : 1;
    const float* margin = CursorPanelMargin[cursors ? 1 : 0];
    table->SetMargin(Thickness(margin[0], margin[1], margin[2], margin[3]));
    for (int i = 0; i < 4; i++) cell(i, cursors);
    ColourCursorTableHeader();
    for (int a = 1; a <= 3; a++)
      for (int b = 1; b <= kReadoutRows; b++) cell(a + b, cursors);
    int32_t channels[kGroupSlotCount];
    plat::Mutex* const mutex = TracePageMutex();
    // The wait is limited to 10 ms so that the interface does not hang on a busy mutex. On a
    // timeout the rest of this refresh is skipped, while the margin and header set above remain.
    if (!mutex || !mutex->Lock(kTableMutexWaitMs)) return;
    // The channel list is copied under the mutex, and the cells are changed only after its
    // release, so no element work is done while holding it.
    std::memcpy(channels, TracePageGroup.channel, sizeof channels);
    if (!mutex->Unlock()) return;
    for (int s = 0; s < kGroupSlotCount; s++) {
      const int row = s + 1;
      if (cursors && CursorMode == kValueCursors && channels[s] != static_cast<int32_t>(TraceCursorChannel))
        for (int c = 0; c < columns; c++) cell(row + c, false);
    }
    // Rows 11 to 15 are hidden in each column in use. A column holds 15 cells, so row 11 is child
    // 11 in the first column and child 26 in the second.
    for (int r = kReadoutFirstHiddenRow; r <= kReadoutRows; r++)
      for (int c = 0; c < columns; c++) cell(r + kReadoutRows * c, false);
    if (cursors && CursorMode == kTimeCursors) UpdateCursorLegend();
    return;
  }
  int empty = -1;
  // The stored count is limited to the size of the array, so a set-up with a larger number cannot
  // make the loop read past the end.
  const uint32_t entries =
      std::min<uint32_t>(Shared(Setup.NetworkSettings.NetworkChannelCount), std::size(Setup.EpaParamWords));
  for (uint32_t q = 0; q < entries; q++)
    if (QuantityKind(Setup.EpaParamWords[q]) == kEmptyQuantityKind) empty = static_cast<int>(q);
  for (int r = 0; r < kReadoutRows; r++) {
    const bool shown = ChannelSetHas(Setup.NetworkShownSet, static_cast<uint8_t>(r)) != 0 && r != empty;
    for (int c = 0; c < 4; c++) {
      // Cells are numbered column by column from 1, with 15 to a column: r of 2 in column 1 gives
      // child 18, and the last cell, r of 14 in column 3, gives child 60.
      const int i = r + 1 + kReadoutRows * c;
      // There may be fewer quantity brushes than rows, so rows beyond them keep the colour they
      // have.
      if (r < kQuantityBrushCount) SetChildColor(table, i, FloatingTextBrushFor(QuantityBrushes[r].get(), table), 0);
      cell(i, shown);
    }
  }
  UpdateNetworkCursorTable();
}
