// Page_Ft's chart overlays: the zones the channels are drawn in, the curve
// panel with its shared curve and threshold polylines, and the logic band
// beside or over the zones. The traces themselves are in the trace surface;
// the page publishes the geometry the renderer draws them with.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "chart/chart_layout.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "recording/recording_services.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/text_colours.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::HorizontalAlignment;
using plat::xaml::VerticalAlignment;

constexpr uint16_t kGrdVoieFt = FtIndex("grdVoieFt");
constexpr uint16_t kGrdEchelleYFt = FtIndex("grdEchelleYFt");
// The three logic band pairs, a trace grid and a name grid each.
struct LogicPair {
  uint16_t traces, names;
};
constexpr LogicPair kLogicTop{FtIndex("grdVoieLogiqueH"), FtIndex("grdNomLogiqueH")};
constexpr LogicPair kLogicOver{FtIndex("grdVoieLogiqueM"), FtIndex("grdNomLogiqueM")};
constexpr LogicPair kLogicBottom{FtIndex("grdVoieLogiqueL"), FtIndex("grdNomLogiqueL")};

// Bounds both the zone count taken from the setup and the rows of the occupancy table in
// PrepareCurvePoints, so the two can't drift apart.
constexpr uint32_t kMaxZones = 10;
constexpr int kLogicRowCount = 16;
constexpr float kLogicNamePadding = 2.0f;  // the ground beyond a name's glyphs, left and right (half above and below)
constexpr float kZoneGap = 2.0f;           // pixels between two zones, and below a top logic band
constexpr uint32_t kLogicQuantity = 8;     // the quantity kind of a logic trace in power-network analysis
constexpr size_t kLogicNameSize = 20;

// The range is tested before the cast to a byte. An empty slot's -1 would otherwise become 255 and
// be looked up as a real channel.
bool InSelection(const ChannelSelection& selection, int32_t channel) {
  return channel >= 0 && channel < 256 && ChannelSetHas(selection, static_cast<uint8_t>(channel)) != 0;
}

// The displayed channels that are valid, and in memory output recorded in
// the replayed block.
ChannelSelection ShownChannels() {
  // Works on a copy, so the two intersections below narrow the result and leave the setup's own
  // selection untouched.
  ChannelSelection shown = Setup.XyChannels;
  ChannelSetAnd(shown.Set, Setup.ValidChannels.Set);
  if (MemoryOutputActive == 1) ChannelSetAnd(shown.Set, CurrentBlock.BlockChannels.Set);
  return shown;
}

}  // namespace

// Entry q counts when the low four bits of its parameter word hold the logic kind and bit q of the
// shown set is on. The count from the setup is capped at the array's size, so a larger stored
// value can't read past the end.
bool NetworkShowsLogic() {
  const uint32_t count =
      std::min<uint32_t>(Shared(Setup.NetworkSettings.NetworkChannelCount), std::size(Setup.EpaParamWords));
  for (uint32_t q = 0; q < count; q++)
    if ((Setup.EpaParamWords[q] & 0xFu) == kLogicQuantity &&
        ChannelSetTest(Setup.NetworkShownSet.Set, static_cast<uint8_t>(q)))
      return true;
  return false;
}

// A stored count of 0 becomes 1, so callers may divide by the result and subtract one from it.
// Anything above kMaxZones becomes kMaxZones.
uint32_t SetupZoneCount() { return std::clamp<uint32_t>(Shared(Setup.GridLayout.GridCount), 1, kMaxZones); }

// Finds a channel's zone by replaying the placement of the group's slots in order until that
// channel is reached, because each placement can depend on the ones before it. ShownCurveCount
// must be up to date before the call. For a channel that isn't among the candidates, the loop runs
// to its end and the result is the zone of the last one placed.
void PrepareCurvePoints(uint8_t channel, float* zone_height, float* zone_centre) {
  ChannelGroup group{};
  GetCurrentGroup(&group);
  ChannelSelection candidates = Setup.ValidChannels;
  if (MemoryOutputActive == 1) ChannelSetAnd(candidates.Set, CurrentBlock.BlockChannels.Set);
  const uint32_t zones = SetupZoneCount();
  const uint32_t shown = ShownCurveCount;
  // Groups 0 and 1 carry a zone choice per slot in Diagrams. For the others, the zone is computed
  // from the order of the channels.
  const bool custom = group.GroupIndex <= 1;

  int16_t occupancy[kMaxZones][kGroupSlotCount];
  std::fill(&occupancy[0][0], &occupancy[0][0] + kMaxZones * kGroupSlotCount, int16_t(-1));
  // Counts up to the first -1, which works because each zone is filled from position 0 without
  // holes.
  const auto entries = [&](uint32_t z) {
    uint32_t n = 0;
    while (n < kGroupSlotCount && occupancy[z][n] != -1) n++;
    return n;
  };

  uint32_t k = 0, zone = 0, position = 0;
  int64_t previous_zone = -1;
  for (int slot = 0; slot < kGroupSlotCount; slot++) {
    const int32_t ch = group.Slots[slot];
    if (!InSelection(candidates, ch)) continue;
    if (shown == 0) {
      zone = 1;
    } else if (custom) {
      const int32_t chosen = group.Diagrams[slot];
      if (chosen >= 0 && static_cast<uint32_t>(chosen) < zones) {
        zone = static_cast<uint32_t>(chosen);
      } else {
        zone = 0;  // the first of the emptiest zones
        // The strict comparison keeps the lowest zone on a tie: with 1, 0 and 0 entries in three
        // zones, zone 1 is taken.
        for (uint32_t z = 1; z < zones; z++)
          if (entries(z) < entries(zone)) zone = z;
      }
      position = entries(zone);
    } else {
      // Fewer curves than zones get one zone each from the top. Otherwise neighbours share: five
      // curves in four zones give k * 4 / 5 = 0, 0, 1, 2, 3, so the first two curves share zone 0.
      zone = shown < zones ? k : k * zones / shown;
      if (static_cast<int64_t>(zone) != previous_zone) position = 0;
    }
    // k counts valid channels while the divisor counts displayed ones, so the zone can run past
    // the last one. This test keeps the write inside the table, and the clamp after the loop
    // brings the zone back into range.
    if (zone < kMaxZones && position < kGroupSlotCount) occupancy[zone][position] = static_cast<int16_t>(ch);
    previous_zone = zone;
    // Leaves before position and k advance, so zone still belongs to the requested channel.
    if (ch == channel) break;
    position++;
    k++;
  }
  if (zone >= zones) zone = zones - 1;

  const bool logic_on_top =
      LogicOutsideZones == 1 && Shared(Setup.ValidChannels.LogicChannelsOn) == 1 && Shared(Setup.LogicGridOn) == 0;
  const float offset = logic_on_top ? LogicAreaHeight + kZoneGap : 0.0f;
  // With a height of 400, four zones and no offset, h is 100. Zone 1 then has its centre at 150
  // and a usable height of 98, which leaves one pixel of the gap at either edge.
  const float h = TraceArea.FtHeight / static_cast<float>(zones);
  *zone_centre = static_cast<float>(zone) * h + offset + h / 2.0f;
  *zone_height = h - kZoneGap;
}

// With an area 400 high and a band of 60, a bottom band starts at 340 when it lies over the zones
// and at 400 when it lies outside them. A LogicGridOn other than 0 or 1 keeps the previous value.
void ComputeLogicBandTop() {
  if (Shared(Setup.LogicGridOn) == 0)
    TraceArea.LogicBandTop = 0.0f;
  else if (Shared(Setup.LogicGridOn) == 1)
    TraceArea.LogicBandTop =
        LogicOutsideZones == 0 ? TraceArea.FtHeight - TraceArea.LogicBandHeight : TraceArea.FtHeight;
}

// Counts the valid channels up to and including the slot, less one. For slots holding 4, -1 and 7,
// both channels valid, slot 2 gives 1. An invalid slot gives the index of the valid one before it,
// or -1 when there is none.
int32_t ShownChannelIndexOfSlot(int slot) {
  ChannelGroup group{};
  GetCurrentGroup(&group);
  int32_t n = 0;
  for (int s = 0; s <= slot && s < kGroupSlotCount; s++) n += InSelection(Setup.ValidChannels, group.Slots[s]);
  return n - 1;
}

namespace {

// The children a curve panel receives, in the order the rebuild adds them: an
// element added twice keeps its last place.
class CurveChildren {
 public:
  void Add(plat::xaml::FrameworkElement* e) {
    if (!e) return;
    list_.erase(std::remove(list_.begin(), list_.end(), e), list_.end());
    list_.push_back(e);
  }
  // The panel ends with exactly these children. A panel that already holds
  // them is left as it is, so a rebuild that finds nothing new costs no
  // layout and no redraw.
  void ApplyTo(plat::xaml::Panel* panel) const {
    if (!panel) return;
    const auto& now = panel->Children();
    bool same = now.Count() == list_.size();
    // Order is compared as well as membership, since later children of a panel are drawn over
    // earlier ones.
    for (size_t i = 0; same && i < list_.size(); i++) same = now.At(i) == list_[i];
    if (same) return;
    ClearChildren(panel);
    for (plat::xaml::FrameworkElement* e : list_) MoveSharedElement(panel, e);
  }

 private:
  std::vector<plat::xaml::FrameworkElement*> list_;
};

}  // namespace

// Collects the wanted polylines first and touches the panel only in ApplyTo. The polylines are
// shared between pages and an element can have only one parent, so another page's panel has to
// release them before this one takes them.
void Page_Ft::RebuildCurves() {
  auto* const panel = Get<Grid>(kGrdVoieFt);
  // The curves leave the panel of another page that holds them.
  if (CurvePolylines[0])
    if (auto* other = dynamic_cast<plat::xaml::Panel*>(CurvePolylines[0]->Parent()); other && other != panel)
      ClearChildren(other);
  CurveChildren children;
  const ChannelSelection shown = ShownChannels();
  if (TemplateEditMode == 1) {
    // The template editor's test curve, in the colour of its channel.
    if (TemplateViewChannel < kTemplateViewChannels)
      if (plat::xaml::Polyline* curve = CurvePolylines[TemplateViewChannel].get()) {
        children.Add(curve);
        curve->SetVerticalAlignment(VerticalAlignment::Top);
        curve->SetStroke(ChannelBrushes[TemplateViewChannel].get());
      }
    // Applied even when no test curve was found, which empties the panel. The return comes before
    // ShownCurveCount is written, so template editing leaves that count alone.
    children.ApplyTo(panel);
    return;
  }
  // Set here because PrepareCurvePoints divides the zones by this count.
  ShownCurveCount = static_cast<uint8_t>(ChannelSetCountWithExtra(shown));

  ChannelGroup group{};
  GetCurrentGroup(&group);
  for (int slot = 0; slot < kGroupSlotCount; slot++) {
    const int32_t ch = group.Slots[slot];
    // The upper limit protects the arrays indexed by channel below, since InSelection alone
    // accepts channels up to 255.
    if (!InSelection(shown, ch) || ch >= kLabelledChannelCount) continue;
    plat::xaml::SolidColorBrush* brush = ChannelBrushes[ch].get();
    if (plat::xaml::Polyline* curve = CurvePolylines[slot].get()) {
      children.Add(curve);
      curve->SetVerticalAlignment(VerticalAlignment::Top);
      curve->SetStroke(brush);
      // The value stored in ChannelGridIndex serves here as the line width.
      curve->SetStrokeThickness(static_cast<float>(Setup.ChannelGridIndex[ch]));
    }
    for (uint8_t t = 0; t < 2; t++) {
      if (Setup.ChannelThresholdFlags[ch][t] == 0 || !IsThresholdInZone(static_cast<uint8_t>(ch), t)) continue;
      plat::xaml::Polyline* line = ThresholdPolylines[2 * ch + t].get();
      if (!line) continue;
      children.Add(line);
      line->SetVerticalAlignment(VerticalAlignment::Top);
      line->SetHorizontalAlignment(HorizontalAlignment::Left);
      line->SetStroke(brush);
    }
  }
  children.ApplyTo(panel);
}

void Page_Ft::PlaceThresholdLines() {
  const ChannelSelection shown = ShownChannels();
  // Must come before the loop, as PrepareCurvePoints reads this count to choose each channel's
  // zone.
  ShownCurveCount = static_cast<uint8_t>(ChannelSetCountWithExtra(shown));
  for (int32_t ch : TracePageGroup.channel) {
    if (!InSelection(shown, ch) || ch >= kLabelledChannelCount) continue;
    float h = 0.0f, y0 = 0.0f;
    PrepareCurvePoints(static_cast<uint8_t>(ch), &h, &y0);
    const float span = Setup.ChannelDisplaySpan[ch];
    // The value at the zone's top edge. With level 0, span 10 and position 0 it is 5, so the zone
    // runs from 5 down to -5; position 100 puts the level itself at the top.
    const float high =
        Setup.ChannelDisplayLevel[ch] + span * static_cast<float>(100 - Setup.ChannelScreenPosition[ch]) / 200.0f;
    for (int t = 0; t < 2; t++) {
      if (Setup.ChannelThresholdFlags[ch][t] == 0) continue;
      plat::xaml::PointCollection* points = ThresholdPoints[2 * ch + t].get();
      if (!points) continue;
      // Emptied before the new row is known, so a row that isn't finite leaves no line rather than
      // the old one.
      points->Clear();
      // Rows grow downwards from the zone's top edge. With centre 150, height 98, high 5 and span
      // 10, a threshold of 2.5 lies at 101 + 98 * 2.5 / 10 = 125.5.
      float y = (y0 - h / 2.0f) + h * (high - Setup.ChannelThresholds[ch][t]) / span;
      if (Shared(Setup.LogicGridOn) == 0) y -= LogicAreaHeight;
      // A window without height places no line (its row is not a number).
      if (std::isfinite(y)) {
        points->Add({0.0f, y});
        points->Add({TraceArea.FtWidth, y});
      }
      if (ThresholdPolylines[2 * ch + t]) ThresholdPolylines[2 * ch + t]->SetPoints(points);
    }
  }
}

// Shows at most one of the three grid pairs and hides the rest, then fills the visible one.
// BuildLogicRows picks its pair again from the same two settings, so a change to the choice here
// has to be made there too.
void Page_Ft::LayoutLogicBand() {
  // Outside network analysis the setup's logic switch decides; inside it, a logic entry must be
  // among the shown network traces.
  const bool logic =
      Shared(Setup.NetworkAnalysisMode) == 0 ? Shared(Setup.ValidChannels.LogicChannelsOn) == 1 : NetworkShowsLogic();
  const auto show = [this](const LogicPair& pair, bool shown, float height) {
    for (uint16_t i : {pair.traces, pair.names}) {
      plat::xaml::FrameworkElement* e = Element(i);
      ShowElementPtr(e, shown ? 1 : 0);
      if (e && shown) e->SetHeight(height);
    }
  };
  // Returns without rebuilding the rows, so the hidden grids keep their former contents until the
  // band is next shown.
  if (!logic || TemplateEditMode != 0) {
    for (const LogicPair* pair : {&kLogicTop, &kLogicOver, &kLogicBottom}) show(*pair, false, 0.0f);
    return;
  }
  const float height = TraceArea.LogicBandHeight;
  if (LogicOutsideZones == 1) {
    if (Shared(Setup.LogicGridOn) == 0) {
      show(kLogicTop, true, height);
      show(kLogicBottom, false, 0.0f);
    } else if (Shared(Setup.LogicGridOn) == 1) {
      show(kLogicTop, false, 0.0f);
      show(kLogicBottom, true, height);
    }
    show(kLogicOver, false, 0.0f);
  } else {
    show(kLogicTop, false, 0.0f);
    show(kLogicBottom, false, 0.0f);
    show(kLogicOver, true, height);
    // The overlay pair serves both positions, so its alignment is set again on each layout.
    const auto align = Shared(Setup.LogicGridOn) == 1 ? VerticalAlignment::Bottom : VerticalAlignment::Top;
    for (uint16_t i : {kLogicOver.traces, kLogicOver.names})
      if (plat::xaml::FrameworkElement* e = Element(i)) e->SetVerticalAlignment(align);
  }
  BuildLogicRows();
}

void Page_Ft::BuildLogicRows() {
  // All three pairs are emptied, not just the one to be filled, because the row definitions and
  // polylines are shared and a previous pair may still hold them. The name grids lose only their
  // rows: their text children stay and are reused by index.
  for (const LogicPair* pair : {&kLogicTop, &kLogicOver, &kLogicBottom}) {
    if (auto* traces = Get<Grid>(pair->traces)) {
      ClearChildren(traces);
      traces->RowDefinitions().Clear();
    }
    if (auto* names = Get<Grid>(pair->names)) names->RowDefinitions().Clear();
  }
  const LogicPair& pair = LogicOutsideZones != 1           ? kLogicOver
                          : Shared(Setup.LogicGridOn) == 1 ? kLogicBottom
                                                           : kLogicTop;
  Grid* const traces = Get<Grid>(pair.traces);
  Grid* const names = Get<Grid>(pair.names);
  for (int i = 0; i < kLogicRowCount; i++) {
    if (i >= Shared(Setup.ValidChannels.LogicChannelCount)) {
      ShowChild(names, i, 0);
      continue;
    }
    // Each logic row has two shared definitions, the even one for the trace grid and the odd one
    // for the name grid, as one definition can't sit in two grids. Row 3 uses 6 and 7.
    if (traces) traces->RowDefinitions().Add(LegendRowDefinitions[2 * i].get());
    SetChildColor(names, i, TextBrushFor(LogicBrushes[i].get(), ChartBackgroundArgb()), 0);
    if (Shared(Setup.ParameterTablesShown) != 1) {
      ShowChild(names, i, 0);
    } else {
      char text[kLogicNameSize + 1] = {};
      if (Shared(Setup.ScaleLabelsShown) == 1) {
        // At most 19 bytes are copied into a zeroed buffer of 21, so the text is terminated even
        // when the stored name fills its field.
        std::memcpy(text, Setup.LogicChannelNames[i], kLogicNameSize - 1);
        TrimTrailingSpaces(text);
        if (text[0] == '\0') std::strcpy(text, " ");
      } else {
        std::snprintf(text, sizeof text, "%d", i + 1);
      }
      SetChildText(names, i, text);
      ShowChild(names, i, 1);
    }
    if (names) names->RowDefinitions().Add(LegendRowDefinitions[2 * i + 1].get());
    if (plat::xaml::Polyline* line = LegendPolylines[i].get()) {
      MoveSharedElement(traces, line);
      line->SetGridRow(i);
      line->SetVerticalAlignment(VerticalAlignment::Top);
      line->SetStroke(LogicBrushes[i].get());
    }
  }
  PlaceLogicNames();
}

// The names stand in their band beside the Y scales, clear of the scales'
// numbers, each on a ground of the chart's colour as wide and high as the
// name: they read over the traces they begin, and hide nothing beside or
// between them.
void Page_Ft::PlaceLogicNames() {
  plat::xaml::FrameworkElement* const scales = Element(kGrdEchelleYFt);
  // Hidden scales take no room, so the names then start at the left edge. The width is the one
  // from the last layout pass.
  const float left = ::IsVisible(scales) ? scales->GetActualWidth() : 0.0f;
  for (const LogicPair* pair : {&kLogicTop, &kLogicOver, &kLogicBottom})
    if (auto* names = Get<Grid>(pair->names)) {
      names->SetMargin(plat::xaml::Thickness(left, 0.0f, 0.0f, 0.0f));
      // The grid itself gets no ground, so the traces stay visible between the names; only the
      // text blocks below are given one.
      names->SetBackground(nullptr);
      int count = 0;
      GetChildCount(names, &count);
      for (int i = 0; i < count; i++) {
        plat::xaml::Ref<plat::xaml::TextBlock> name;
        if (GetChildTextBlock(names, i, &name) != kHrOk) continue;
        name->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Left);
        name->SetPadding(
            plat::xaml::Thickness(kLogicNamePadding, kLogicNamePadding / 2, kLogicNamePadding, kLogicNamePadding / 2));
        name->SetBackground(BackgroundBrush.get());
      }
    }
}
