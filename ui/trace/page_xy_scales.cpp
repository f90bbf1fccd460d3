// Page_XY's plot scales: the X scale under its caption, and for the Y axis
// either the graduated scale of one channel or the top and bottom values of
// the ten label slots' channels, as the screen set-up's options choose. The
// graduations come from the channels' display ranges, scaled by the
// engineering exponent of the range unless the channel shows fixed numbers.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "acquisition/input_types.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "core/value_format.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/value_text.h"
#include "ui/trace/page_xy.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::Panel;
using plat::xaml::TextBlock;

constexpr uint16_t kGrdReticule = XyIndex("grdReticule");
constexpr uint16_t kGrdVoieXY = XyIndex("grdVoieXY");
constexpr uint16_t kGrdEchelleX = XyIndex("grdEchelleX");
constexpr uint16_t kTxtEchelleX = XyIndex("txtEchelleX");
constexpr uint16_t kGrdEchelleY = XyIndex("grdEchelleY");
constexpr uint16_t kGrdMaxY = XyIndex("grdMaxY");
constexpr uint16_t kGrdMinY = XyIndex("grdMinY");
constexpr uint16_t kRecGrdXY = XyIndex("recgrdXY_0");
constexpr uint16_t kGrdBoutonsXY = XyIndex("grdBoutonsXY");

constexpr int kMarkCount = 11;       // graduations of a scale: the ten divisions' edges
constexpr int kYAxisLine = 0;        // the used block of grdEchelleY: its axis line,
constexpr int kYMarks = 1;           // its grid of graduations (top to bottom)
constexpr int kYCaption = 2;         // and its caption
constexpr size_t kMarkSize = 20;     // a graduation: 19 characters
constexpr size_t kCommandSize = 20;  // the X-channel command's caption: 19 characters
constexpr size_t kUnitSize = 8;      // a channel's unit: 7 characters
constexpr size_t kXUnitSize = 20;    // the X caption's prefix and unit: 19 characters
constexpr size_t kYUnitSize = 31;    // the Y caption's prefix and unit: 30 characters
constexpr size_t kCaptionSize = 50;  // a caption or a bound label: 49 characters
constexpr size_t kNameChars = 26;
constexpr size_t kShortText = 4;  // texts below this many characters take the larger font
constexpr float kMarkFontLarge = 10.0f, kMarkFontSmall = 8.0f;
constexpr float kCaptionFontLarge = 11.0f, kCaptionFontSmall = 8.0f;
constexpr uint8_t kFormatFixed = 2;  // the "Fixe" number format
constexpr float kSquareGap = 2.0f;   // between the Y scale's column and the square

bool IsChannel(int32_t c) { return c >= 0 && c < kLabelledChannelCount; }

// The channel's display range: its zero at its position mark (-100 bottom,
// 0 middle, +100 top), in single precision.
struct DisplayRange {
  float top, bottom;
};
DisplayRange RangeOf(uint8_t c) {
  const float s = Setup.ChannelDisplaySpan[c], r = Setup.ChannelDisplayLevel[c];
  const float p = Setup.ChannelScreenPosition[c];
  const float top = r + s * (100.0f - p) / 200.0f;
  return {top, top - s};
}

bool IsFixedFormat(uint8_t c) { return Setup.ChannelScaleMode[c] == kFormatFixed; }

bool IsTemperatureInput(uint8_t c) {
  if (c >= kInputChannelCount) return false;
  const uint8_t type = Setup.ChannelType[c];
  return type == kInputPt100 || type == kInputThermocouple || type == kInputPt1000;
}

// The graduations' divisor: 10 to the engineering exponent of the reference
// value, 1 for fixed numbers.
double Divisor(uint8_t c, double reference) {
  return IsFixedFormat(c) ? 1.0 : std::pow(10.0, GetEngineeringExponent(reference));
}

plat::xaml::SolidColorBrush* BrushOf(uint8_t c) { return ChannelBrushes[c].get(); }
// The channel's colour for a graduation, bound or caption: readable on the
// plot's ground (the axis line keeps the colour itself).
plat::xaml::SolidColorBrush* TextBrushOf(uint8_t c) { return TextBrushFor(BrushOf(c), ChartBackgroundArgb()); }

// "name [prefix unit]": the name's 26 characters without trailing blanks;
// the prefix of the reference value (none for fixed numbers) and the unit
// cut together to unit_size - 1 characters. Name and unit are shown as they
// stand.
void FormatScaleCaption(uint8_t c, double reference, size_t unit_size, char* out) {
  char name[kNameChars + 1] = {};
  std::memcpy(name, Setup.ChannelNames[c], kNameChars);
  TrimTrailingSpaces(name);
  char prefix[kYUnitSize] = {}, unit[kUnitSize] = {}, both[kYUnitSize] = {};
  if (!IsFixedFormat(c)) FormatValueByFormat(c, reference, prefix, sizeof prefix);
  FormatChannelUnit(c, unit, sizeof unit);
  std::snprintf(both, unit_size < sizeof both ? unit_size : sizeof both, "%s%s", prefix, unit);
  std::snprintf(out, kCaptionSize, "%.26s [%s]", name, both);
}

// Writes graduation i of the panel in the channel's brush; its length in
// characters.
size_t WriteMark(Panel* marks, int i, double value, uint8_t c) {
  char16_t mark[kMarkSize] = {};
  FormatDoubleAuto(value, mark, sizeof mark);
  size_t length = 0;
  while (mark[length] != u'\0') length++;
  SetChildTextW(marks, i, mark);
  SetChildFontSize(marks, i, length < kShortText ? kMarkFontLarge : kMarkFontSmall);
  SetChildColor(marks, i, TextBrushOf(c), Setup.ChannelColour[c]);
  return length;
}

void HideChildren(Panel* panel) {
  int n = 0;
  GetChildCount(panel, &n);
  for (int i = 0; i < n; i++) ShowChild(panel, i, 0);
}

}  // namespace

// The square stands right of the Y scale's column, or at the left edge
// when no scale is shown (it is then as tall as the whole plot area). The
// column and the square, once the square's side is known, stand in the middle
// of the plot area's width: the room the square leaves is shared on its two
// sides.
void Page_XY::PlaceSquare(bool beside_scale) {
  squareBesideScale = beside_scale;
  const float width = Element(kGrdEchelleY)->GetWidth();
  const float column = beside_scale && !std::isnan(width) ? width + kSquareGap : kSquareGap;
  const plat::xaml::FrameworkElement* area = Element(kRecGrdXY);
  const float room = area && XyPlotSide > 0.0f ? area->GetActualWidth() - column - XyPlotSide : 0.0f;
  const float shift = std::max(0.0f, std::floor(room / 2.0f));
  for (uint16_t i : {kGrdReticule, kGrdVoieXY, kGrdEchelleY, kGrdMaxY, kGrdMinY}) {
    const plat::xaml::Thickness m = Element(i)->GetMargin();
    const bool square = i == kGrdReticule || i == kGrdVoieXY;
    Element(i)->SetMargin(plat::xaml::Thickness(shift + (square ? column : 0.0f), m.top, m.right, m.bottom));
  }
}

void Page_XY::ApplyScaleVisibility() {
  const uint8_t bounds = Shared(Setup.ParameterTablesShown);
  const uint8_t multiple = Shared(Setup.ScaleLabelsShown);
  if (bounds == 0) {
    for (uint16_t i : {kGrdEchelleX, kTxtEchelleX, kGrdEchelleY, kGrdMaxY, kGrdMinY}) ShowElementPtr(Element(i), 0);
    PlaceSquare(false);
    return;
  }
  if (bounds != 1) return;
  PlaceSquare(true);
  ShowElementPtr(Element(kGrdEchelleX), 1);
  ShowElementPtr(Element(kTxtEchelleX), 1);
  ShowXScale();
  if (multiple == 0) {
    ShowElementPtr(Element(kGrdMaxY), 1);
    ShowElementPtr(Element(kGrdMinY), 1);
    ShowElementPtr(Element(kGrdEchelleY), 0);
    FillBoundLabels();
  } else if (multiple == 1) {
    ShowElementPtr(Element(kGrdEchelleY), 1);
    ShowElementPtr(Element(kGrdMaxY), 0);
    ShowElementPtr(Element(kGrdMinY), 0);
    ShowYScale(-1);
  }
}

void Page_XY::ShowXScale() {
  auto* const bar = Get<Grid>(kGrdBoutonsXY);
  auto* const marks = Get<Grid>(kGrdEchelleX);
  auto* const caption = Get<TextBlock>(kTxtEchelleX);
  const uint8_t x = Shared(Setup.XyChannelX);
  if (!IsChannel(x)) {
    // A damaged setup: no X channel to name or scale.
    SetChildText(bar, kXyCommandXChannel, GetLangText(TxtXyXChannel));
    for (int i = 0; i < kMarkCount; i++) SetChildText(marks, i, "");
    SetText(caption, "");
    return;
  }
  char command[kCommandSize];
  std::snprintf(command, sizeof command, "%s\n%s", GetLangText(TxtXyXChannel), ChannelLabels[x]);
  SetChildText(bar, kXyCommandXChannel, command);

  const DisplayRange range = RangeOf(x);
  const float step = Setup.ChannelDisplaySpan[x] / 10.0f;
  // Temperatures stay in degrees on this scale.
  const double divisor = IsTemperatureInput(x) ? 1.0 : Divisor(x, range.top);
  for (int i = 0; i < kMarkCount; i++) {
    const float v = range.top - float(i) * step;
    WriteMark(marks, kMarkCount - 1 - i, v / divisor, x);
  }
  char text[kCaptionSize];
  FormatScaleCaption(x, range.top, kXUnitSize, text);
  SetText(caption, text);
  SetTextBlockForeground(caption, TextBrushOf(x));
}

void Page_XY::ShowYScale(int32_t channel) {
  auto* const scale = Get<Grid>(kGrdEchelleY);
  HideChildren(scale);
  int32_t c = -1;
  if (channel >= 0) {
    c = channel;
  } else {
    ChannelGroup group{};
    GetCurrentGroup(&group);
    const ChannelSelection valid = Setup.ValidChannels;
    for (int s = 0; s < kGroupSlotCount && c < 0; s++) {
      const int32_t slot = group.Slots[s];
      if (IsChannel(slot) && ChannelSetHas(valid, uint8_t(slot)) && slot != Shared(Setup.XyChannelX)) c = slot;
    }
  }
  // No channel, or one past the channel tables: the scale stays hidden.
  if (!scale || !IsChannel(c)) return;
  const auto y = uint8_t(c);
  ShowChild(scale, kYAxisLine, 1);
  SetChildStroke(scale, kYAxisLine, BrushOf(y), Setup.ChannelColour[y]);
  ShowChild(scale, kYMarks, 1);

  const DisplayRange range = RangeOf(y);
  const float step = (range.top - range.bottom) / 10.0f;
  const double divisor = Divisor(y, ChannelMaxAbsBound(y));
  plat::xaml::Ref<plat::xaml::Grid> marks;
  GetChildAt(scale, kYMarks, &marks);
  size_t lowest = 0;
  for (int i = 0; i < kMarkCount; i++) {
    lowest = WriteMark(marks.get(), i, (range.top - float(i) * step) / divisor, y);
    ShowChild(marks.get(), i, 1);
  }
  plat::xaml::Ref<TextBlock> caption;
  if (GetChildTextBlock(scale, kYCaption, &caption) == kHrOk) SetYScaleCaption(y, caption.get(), lowest);
}

void Page_XY::SetYScaleCaption(uint8_t channel, TextBlock* caption, size_t length) {
  if (!caption || !IsChannel(channel)) return;
  char text[kCaptionSize];
  FormatScaleCaption(channel, ChannelMaxAbsBound(channel), kYUnitSize, text);
  ShowTextBlock(caption, 1);
  caption->SetFontSize(length < kShortText ? kCaptionFontLarge : kCaptionFontSmall);
  SetText(caption, text);
  SetTextBlockForeground(caption, TextBrushOf(channel));
}

void Page_XY::FillBoundLabels() {
  auto* const tops = Get<Grid>(kGrdMaxY);
  auto* const bottoms = Get<Grid>(kGrdMinY);
  HideChildren(tops);
  HideChildren(bottoms);
  const ChannelSelection valid = Setup.ValidChannels;
  for (int k = 0; k < kXyLabelSlotCount; k++) {
    const uint8_t c = XyLabelSlotChannel(k);
    if (!ChannelSetHas(valid, c)) continue;
    const DisplayRange range = RangeOf(c);
    char unit[kUnitSize];
    FormatChannelUnit(c, unit, sizeof unit);
    for (auto [labels, value] : {std::pair{tops, range.top}, std::pair{bottoms, range.bottom}}) {
      char text[kCaptionSize];
      FormatChannelValueText(c, value, unit, text, sizeof text);
      SetChildText(labels, k, text);
      SetChildColor(labels, k, TextBrushOf(c), Setup.ChannelColour[c]);
      ShowChild(labels, k, 1);
    }
  }
}

// The graduations sit on the grid lines of the square: the X scale overhangs
// it by half a division at each end, the Y scale at the top (its lowest
// graduation stands on the bottom edge, inside the plot area).
void Page_XY::FitScalesToPlot(float side) {
  const float half = side / 20.0f;
  const float left = Element(kGrdReticule)->GetMargin().left;
  if (plat::xaml::FrameworkElement* band = Element(kGrdEchelleX)) {
    const plat::xaml::Thickness m = band->GetMargin();
    band->SetWidth(side + 2.0f * half);
    band->SetMargin(plat::xaml::Thickness(left - half, m.top, m.right, m.bottom));
  }
  if (auto* scale = Get<Grid>(kGrdEchelleY)) {
    scale->SetHeight(side);
    plat::xaml::Ref<plat::xaml::Grid> marks;
    if (GetChildAt(scale, kYMarks, &marks) == kHrOk) {
      marks->SetHeight(side + half);
      marks->SetMargin(plat::xaml::Thickness(0.0f, -half, 0.0f, 0.0f));
    }
  }
}
