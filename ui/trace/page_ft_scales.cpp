// Page_Ft's Y scales and range bounds beside the chart: with the bounds on,
// either the upper and lower value of every channel's display window at the
// top and bottom of its zone (grdMinMaxFt), or one graduated scale per zone
// with its caption (grdEchelleYFt); the time-scale row grdEchelleXFt with
// either. In power-network analysis both views show the analysis entries,
// and entries of equal bounds share one scale.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "analysis/network_quantities.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/value_text.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Panel;
using plat::xaml::SolidColorBrush;

constexpr uint16_t kGrdEchelleXFt = FtIndex("grdEchelleXFt");
constexpr uint16_t kGrdEchelleYFt = FtIndex("grdEchelleYFt");
constexpr uint16_t kGrdMinMaxFt = FtIndex("grdMinMaxFt");

constexpr int kLayoutCount = 10;
constexpr int kGroupSlots = 24;
// Cells per bound grid and scale slots per zone grid of the layout of n zones.
constexpr int kSlotsPerZone[kLayoutCount] = {14, 7, 5, 4, 3, 3, 2, 2, 2, 2};
constexpr uint32_t kEmptyEntry = 8;    // the kind of an unused analysis entry
constexpr uint32_t kChannelEntry = 7;  // an analysis entry that traces a channel
constexpr int kInputCount = 204;
constexpr int kBoundLabelInputs = 6;  // the inputs with a range bound label
constexpr size_t kTextSize = 100;
constexpr size_t kLabelSize = 20;
constexpr size_t kCaptionSize = 50;
constexpr size_t kNameLength = 26;
constexpr int kShortLabel = 4;  // labels shorter than this keep the large font
constexpr float kLabelFont = 10.0f, kCaptionFont = 11.0f, kSmallFont = 8.0f;

// Child i of a scale layout (a grid), or null; the layout keeps it alive.
Panel* ChildPanel(Panel* panel, int i) {
  plat::xaml::Ref<plat::xaml::Grid> grid;
  GetChildAt(panel, i, &grid);
  return grid.get();
}

int ChildCount(Panel* panel) {
  int count = 0;
  GetChildCount(panel, &count);
  return count;
}

SolidColorBrush* ChannelBrush(int32_t ch) {
  return ch >= 0 && ch < kChannelBrushCount ? ChannelBrushes[ch].get() : nullptr;
}

SolidColorBrush* QuantityBrush(int q) { return q >= 0 && q < kQuantityBrushCount ? QuantityBrushes[q].get() : nullptr; }

// A label or caption in a trace's colour, readable on the chart's ground; the
// axis lines keep the trace's own colour.
SolidColorBrush* LabelBrush(SolidColorBrush* trace) { return TextBrushFor(trace, ChartBackgroundArgb()); }

// The display window of a channel, in single precision as the chart has it.
float UpperBound(int32_t ch) {
  const float span = Setup.ChannelDisplaySpan[ch];
  return Setup.ChannelDisplayLevel[ch] + span * static_cast<float>(100 - Setup.ChannelScreenPosition[ch]) / 200.0f;
}
float LowerBound(int32_t ch) { return UpperBound(ch) - Setup.ChannelDisplaySpan[ch]; }

bool Temperature(int32_t ch) {
  if (ch >= kInputCount) return false;
  const uint8_t type = Setup.ChannelType[ch];
  return type == 2 || type == 3 || type == 7;
}

// The analysis entries the views go through: the setup keeps at most 14 (one
// colour and one done flag each), and a larger count from an image is read as 14.
int EntryCount() { return std::min<int>(Shared(Setup.NetworkSettings.NetworkChannelCount), kQuantityBrushCount); }

bool EntryShown(int q) { return ChannelSetTest(Setup.NetworkShownSet.Set, static_cast<uint8_t>(q)) != 0; }

// 1 when an empty entry in use is shown: it takes no place.
int EmptyEntryShown() {
  for (int q = 0; q < EntryCount(); q++)
    if ((Setup.EpaParamWords[q] & 0xFu) == kEmptyEntry && EntryShown(q)) return 1;
  return 0;
}

struct EntryBounds {
  float upper, lower;
  int exponent;
};

EntryBounds BoundsOfEntry(int q) {
  const uint32_t word = LiveEpaParamWords[q];
  if ((word & 0xFu) == kChannelEntry) {
    const int32_t s = static_cast<int32_t>((word >> 10) & 0x7Fu);
    return {UpperBound(s), LowerBound(s), GetEngineeringExponent(ChannelMaxAbsBound(static_cast<uint16_t>(s)))};
  }
  const float lo = QuantityRangeLow[q], hi = QuantityRangeHigh[q];
  return {(hi - lo) * Setup.EpaParamMax[q] / 10000.0f + lo, (hi - lo) * Setup.EpaParamMin[q] / 10000.0f + lo, 0};
}

// Writes the graduation labels of one scale, top down, and returns the
// length of the longest.
int FillGraduation(Panel* labels, float upper, float lower, int exponent, bool undivided, SolidColorBrush* brush,
                   bool size_by_length) {
  const int count = ChildCount(labels);
  if (count == 0) return 0;
  const float step = count > 1 ? (upper - lower) / static_cast<float>(count - 1) : 0.0f;
  const double scale = std::pow(10.0, exponent);
  int longest = 0;
  for (int j = 0; j < count; j++) {
    const float v = upper - static_cast<float>(j) * step;
    char16_t text[kLabelSize] = {};
    FormatDoubleAuto(undivided ? v : v / scale, text, sizeof text);
    const int length = static_cast<int>(std::char_traits<char16_t>::length(text));
    SetChildColor(labels, j, LabelBrush(brush), 0);
    if (size_by_length) SetChildFontSize(labels, j, length < kShortLabel ? kLabelFont : kSmallFont);
    SetChildTextW(labels, j, text);
    ShowChild(labels, j, 1);
    longest = std::max(longest, length);
  }
  return longest;
}

void ShowAxis(Panel* zone, int first_child, SolidColorBrush* brush) {
  ShowChild(zone, first_child, 1);
  if (brush) SetChildStroke(zone, first_child, brush, 0);
}

// A narrow copy of the first `size` units of a text, trailing spaces removed.
std::string TrimmedName(const char* name, size_t size) {
  std::string s(name, strnlen(name, size));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

int ZoneListHasChannel(const int16_t list[kZoneListSize], int32_t channel, int32_t) {
  for (int i = 0; i < kZoneListSize; i++)
    if (list[i] == static_cast<int16_t>(channel)) return 1;
  return 0;
}

// Shows layout n - 1 of the element and collapses the other nine.
plat::xaml::Panel* Page_Ft::ShownScaleLayout(uint16_t element) {
  auto* const root = Get<Panel>(element);
  const int shown = static_cast<int>(zone_count_) - 1;
  for (int i = 0; i < kLayoutCount; i++) ShowChild(root, i, i == shown ? 1 : 0);
  return ChildPanel(root, shown);
}

// Each bound stands on a ground of the chart's colour as large as its text:
// it reads over the traces that pass under it, and hides nothing beside it.
plat::xaml::Panel* Page_Ft::PrepareBoundLayout() {
  Panel* const layout = ShownScaleLayout(kGrdMinMaxFt);
  for (int g = 0; g < ChildCount(layout); g++) {
    Panel* const grid = ChildPanel(layout, g);
    for (int c = 0; c < ChildCount(grid); c++) {
      ShowChild(grid, c, 0);
      plat::xaml::Ref<plat::xaml::TextBlock> cell;
      if (GetChildTextBlock(grid, c, &cell) == kHrOk) cell->SetBackground(BackgroundBrush.get());
    }
  }
  return layout;
}

// The scales stand on a ground of the chart's colour: the traces begin at
// the axis lines, and the numbers and captions read whatever the traces do.
plat::xaml::Panel* Page_Ft::PrepareScaleLayout() {
  SetPanelBackground(Get<Panel>(kGrdEchelleYFt), BackgroundBrush.get(), 0);
  Panel* const layout = ShownScaleLayout(kGrdEchelleYFt);
  for (int z = 0; z < ChildCount(layout); z++) {
    Panel* const zone = ChildPanel(layout, z);
    for (int s = 0; 3 * s + 2 < ChildCount(zone); s++) {
      ShowChild(zone, 3 * s, 0);
      Panel* const labels = ChildPanel(zone, 3 * s + 1);
      for (int j = 0; j < ChildCount(labels); j++) ShowChild(labels, j, 0);
      ShowChild(zone, 3 * s + 2, 0);
    }
  }
  return layout;
}

void Page_Ft::ShowScaleBounds() {
  const auto show = [this](uint16_t i, uint8_t on) { ShowElementPtr(Element(i), on); };
  const uint8_t bounds = Shared(Setup.ParameterTablesShown), multiple = Shared(Setup.ScaleLabelsShown);
  if (bounds == 0) {
    show(kGrdEchelleXFt, 0);
    show(kGrdEchelleYFt, 0);
    show(kGrdMinMaxFt, 0);
    PlaceLogicNames();
    return;
  }
  if (bounds != 1) return;
  show(kGrdEchelleXFt, 1);
  const bool network = Shared(Setup.NetworkAnalysisMode) != 0;
  if (multiple == 0) {
    show(kGrdMinMaxFt, 1);
    show(kGrdEchelleYFt, 0);
    if (network)
      FillQuantityBoundLabels();
    else
      FillBoundLabels();
  } else if (multiple == 1) {
    show(kGrdEchelleYFt, 1);
    show(kGrdMinMaxFt, 0);
    if (network)
      FillQuantityScales();
    else
      FillChannelScales(-1);
  }
  PlaceLogicNames();
}

void Page_Ft::FillBoundLabels() {
  Panel* const layout = PrepareBoundLayout();
  // The template view's single channel has no bound grid of its own.
  if (TemplateEditMode == 1) return;
  const int n = static_cast<int>(zone_count_);
  int placed = 0, position = 0, previous = 0;
  // The recorded channels of 0..5 and then of 204..243 (those with the
  // function channels' flag): inputs 6..203 get no bound label here.
  for (int ch = 0; ch < kLabelledChannelCount; ch = ch + 1 == kBoundLabelInputs ? kInputCount : ch + 1) {
    if (ChannelSetHas(Setup.ValidChannels, static_cast<uint8_t>(ch)) == 0) continue;
    const int zone = ShownCurveCount == 0 ? 1 : placed * n / ShownCurveCount;
    Panel* const max_grid = ChildPanel(layout, 2 * zone);
    Panel* const min_grid = ChildPanel(layout, 2 * zone + 1);
    if (zone != previous) position = 0;
    previous = zone;
    char unit[7] = {};
    FormatChannelUnit(static_cast<uint16_t>(ch), unit, sizeof unit);
    SolidColorBrush* const brush = ChannelBrush(ch);
    char text[kTextSize];
    FormatChannelValueText(static_cast<uint16_t>(ch), UpperBound(ch), unit, text, sizeof text);
    SetChildText(max_grid, position, text);
    SetChildColor(max_grid, position, LabelBrush(brush), 0);
    ShowChild(max_grid, position, 1);
    FormatChannelValueText(static_cast<uint16_t>(ch), LowerBound(ch), unit, text, sizeof text);
    SetChildText(min_grid, position, text);
    SetChildColor(min_grid, position, LabelBrush(brush), 0);
    ShowChild(min_grid, position, 1);
    placed++;
    position++;
  }
}

void Page_Ft::FillQuantityBoundLabels() {
  Panel* const layout = PrepareBoundLayout();
  const int n = static_cast<int>(zone_count_);
  const int empty = EmptyEntryShown();
  const int shown = static_cast<int>(ChannelSetCountAll(Setup.NetworkShownSet)) - empty;
  if (shown <= 0) return;
  int placed = 0, position = 0, previous = 0;
  for (int q = 0; q < EntryCount() - empty; q++) {
    if (!EntryShown(q)) continue;
    const int zone = placed * n / shown;
    Panel* const max_grid = ChildPanel(layout, 2 * zone);
    Panel* const min_grid = ChildPanel(layout, 2 * zone + 1);
    if (zone != previous) position = 0;
    previous = zone;
    char lower[kTextSize] = {}, upper[kTextSize] = {};
    FormatChannelRangeBounds(lower, upper, static_cast<uint8_t>(q), 1);
    SolidColorBrush* const brush = QuantityBrush(q);
    SetChildText(max_grid, position, upper);
    SetChildColor(max_grid, position, LabelBrush(brush), 0);
    ShowChild(max_grid, position, 1);
    SetChildText(min_grid, position, lower);
    SetChildColor(min_grid, position, LabelBrush(brush), 0);
    ShowChild(min_grid, position, 1);
    placed++;
    position++;
  }
}

void Page_Ft::FillChannelScales(int32_t requested) {
  Panel* const layout = PrepareScaleLayout();
  if (TemplateEditMode == 1) {
    const int t = TemplateChannel;
    if (t >= kLabelledChannelCount) return;
    Panel* const zone = ChildPanel(layout, 0);
    SolidColorBrush* const brush = ChannelBrush(t);
    ShowAxis(zone, 3 * t, brush);
    const float upper = UpperBound(t);
    FillGraduation(ChildPanel(zone, 3 * t + 1), upper, upper - Setup.ChannelDisplaySpan[t],
                   GetEngineeringExponent(ChannelMaxAbsBound(static_cast<uint16_t>(t))), false, brush, false);
    SetChannelScaleCaption(t, zone, 3 * t + 2, 2);
    return;
  }
  const int n = static_cast<int>(zone_count_);

  // The zone lists: the member channels of the group in slot order.
  ChannelSelection shown_set = Setup.XyChannels;
  ChannelSetAnd(shown_set.Set, Setup.ValidChannels.Set);
  ShownCurveCount = static_cast<uint8_t>(ChannelSetCountWithExtra(shown_set));
  ChannelSelection members = Setup.ValidChannels;
  if (MemoryOutputActive == 1) {
    members = shown_set;
    ChannelSetAnd(members.Set, CurrentBlock.BlockChannels.Set);
  }
  ChannelGroup group{};
  GetCurrentGroup(&group);
  int16_t lists[kLayoutCount][kZoneListSize];
  for (auto& list : lists)
    for (int16_t& entry : list) entry = -1;
  const auto length = [&lists](int z) {
    int k = 0;
    while (k < kZoneListSize && lists[z][k] != -1) k++;
    return k;
  };
  const bool custom = group.GroupIndex == 0 || group.GroupIndex == 1;
  int placed = 0, slot = 0, last_zone = -1;
  for (int i = 0; i < kGroupSlots; i++) {
    const int32_t ch = group.Slots[i];
    if (ch < 0 || ch >= kLabelledChannelCount || ChannelSetHas(members, static_cast<uint8_t>(ch)) == 0) continue;
    int zone;
    if (ShownCurveCount == 0) {
      zone = 0;
    } else if (custom) {
      zone = group.Diagrams[i];
      if (zone < 0 || zone >= n) {
        zone = 0;
        for (int z = 1; z < n; z++)
          if (length(z) < length(zone)) zone = z;
      }
      slot = length(zone);
    } else {
      zone = ShownCurveCount < n ? placed : placed * n / ShownCurveCount;
      if (zone != last_zone) slot = 0;
    }
    last_zone = zone;
    if (zone < n && slot < kZoneListSize) lists[zone][slot] = static_cast<int16_t>(ch);
    slot++;
    placed++;
  }

  // One scale per zone, in slot 0 of its zone grid.
  for (int z = 0; z < n; z++) {
    Panel* const zone = ChildPanel(layout, z);
    ShowChild(zone, 0, 1);
    if (requested >= 0 && ZoneListHasChannel(lists[z], requested, 0)) {
      group.TableRows[z] = requested;
      SetGroupExtraSlots(group.GroupIndex, group.TableRows);
    }
    const int32_t chosen = group.TableRows[z];
    const int32_t ch = chosen >= 0 && ZoneListHasChannel(lists[z], chosen, 0) ? chosen : lists[z][0];
    if (ch < 0) {
      ShowChild(zone, 0, 0);
      continue;
    }
    SolidColorBrush* const brush = ChannelBrush(ch);
    ShowAxis(zone, 0, brush);
    ShowChild(zone, 1, 1);
    const int exponent =
        Setup.ChannelScaleMode[ch] == 2 ? 1 : GetEngineeringExponent(ChannelMaxAbsBound(static_cast<uint16_t>(ch)));
    const int longest =
        FillGraduation(ChildPanel(zone, 1), UpperBound(ch), LowerBound(ch), exponent, Temperature(ch), brush, true);
    SetChannelScaleCaption(ch, zone, 2, longest);
  }
}

void Page_Ft::FillQuantityScales() {
  Panel* const layout = PrepareScaleLayout();
  const int n = static_cast<int>(zone_count_);
  const int empty = EmptyEntryShown();
  const int shown = static_cast<int>(ChannelSetCountAll(Setup.NetworkShownSet)) - empty;
  if (shown <= 0) return;
  const int entries = EntryCount() - empty;
  uint8_t done[kQuantityBrushCount] = {};
  int placed = 0, position = 0, previous = 0;
  for (int q = 0; q < entries; q++) {
    if (done[q] || !EntryShown(q)) continue;
    const int zone_number = placed * n / shown;
    Panel* const zone = ChildPanel(layout, zone_number);
    ShowChild(zone, 0, 1);
    if (zone_number != previous) position = 0;
    previous = zone_number;
    const EntryBounds own = BoundsOfEntry(q);
    int r = q;
    do {
      int owner = -1;
      if (r == q) {
        owner = q;
        SolidColorBrush* const brush = QuantityBrush(q);
        ShowAxis(zone, position, brush);
        ShowChild(zone, position + 1, 1);
        FillGraduation(ChildPanel(zone, position + 1), own.upper, own.lower, own.exponent, false, brush, false);
      } else if (EntryShown(r)) {
        const EntryBounds other = BoundsOfEntry(r);
        if (other.upper == own.upper && other.lower == own.lower) owner = r;
      }
      if (owner >= 0) {
        SetQuantityScaleCaption(owner, zone, position + 2);
        done[owner] = 1;
        position += 3;
        placed++;
      }
      r++;
    } while (r * n / shown == previous && r < entries);
  }
}

void Page_Ft::SetChannelScaleCaption(int32_t ch, plat::xaml::Panel* zone, int cell, int longest) {
  if (ch < 0 || ch >= kLabelledChannelCount) return;
  char bracket[kTextSize] = {};
  if (Setup.ChannelScaleMode[ch] != 2)
    FormatValueByFormat(static_cast<uint16_t>(ch), ChannelMaxAbsBound(static_cast<uint16_t>(ch)), bracket,
                        sizeof bracket);
  const size_t used = std::strlen(bracket);
  FormatChannelUnit(static_cast<uint16_t>(ch), bracket + used, sizeof bracket - used);
  // A channel the user left unnamed is named by its label: a caption of the
  // unit alone ("[V]") would not say whose scale it is.
  std::string name = TrimmedName(Setup.ChannelNames[ch], kNameLength);
  if (name.find_first_not_of(' ') == std::string::npos) name = ChannelLabels[ch];
  char text[kCaptionSize];
  std::snprintf(text, sizeof text, zone_count_ < 5 ? "%s [%s]" : "%s\n[%s]", name.c_str(), bracket);
  ShowChild(zone, cell, 1);
  SetChildFontSize(zone, cell, longest < kShortLabel ? kCaptionFont : kSmallFont);
  SetChildText(zone, cell, text);
  SetChildColor(zone, cell, LabelBrush(ChannelBrush(ch)), 0);
}

void Page_Ft::SetQuantityScaleCaption(int q, plat::xaml::Panel* zone, int cell) {
  char label[kTextSize] = {};
  BuildMeasureLabel(label, static_cast<uint8_t>(q), 0);
  char unit[kTextSize] = {};
  const uint32_t word = LiveEpaParamWords[q];
  if ((word & 0xFu) == kChannelEntry) {
    const uint8_t s = static_cast<uint8_t>((word >> 10) & 0x7Fu);
    AppendPrefixAndUnit(unit, s, ChannelPrefixPower[s]);
  } else {
    // The unit is kept as a format text: "%%" is one percent sign.
    const char* u = QuantityUnitTexts[q];
    size_t k = 0;
    for (size_t i = 0; i < sizeof QuantityUnitTexts[q] && u[i] != '\0'; i++) {
      if (u[i] == '%' && i + 1 < sizeof QuantityUnitTexts[q] && u[i + 1] == '%') i++;
      unit[k++] = u[i];
    }
  }
  char text[kTextSize];
  std::snprintf(text, sizeof text, zone_count_ < 5 ? "%s [%s]" : "%s\n[%s]", label, unit);
  ShowChild(zone, cell, 1);
  SetChildText(zone, cell, text);
  SetChildColor(zone, cell, LabelBrush(QuantityBrush(q)), 0);
}
