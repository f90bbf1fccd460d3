// The channel-parameter pictures of the paper (see channel_printouts.h).
#include "chart/channel_printouts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/replay_window.h"
#include "chart/chart_bands.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/scale_labels.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/value_format.h"
#include "recording/float_compare.h"
#include "settings/display_texts.h"

// Draws scales, names, time labels and grid lines into the annotation bitmap, and reports how many
// lines the scale pictures take along the paper. ComposeClosingScales clears and allocates the
// bitmap before the band scales and lane names fill it; ComposePlotTimeBitmap prepares it the same
// way for the labels, trigger mark and grid. Band and plot scales share DrawChannelScale, which
// takes named channels out of a working set, so channels of equal range share one axis.
// ScaleStartLine holds the value DrawPlotScales last gave it until a reset, and the band scales
// and lane names start there too.
uint32_t PaperGridPatterns[kPaperGridLines][kPaperGridWords] = {};
uint8_t PaperBandDivisions[244] = {};
int16_t ScaleStartLine = 0;
int16_t DirectTextLine = 0;
uint8_t DirectTextDot = 0;
int16_t DirectTextEndLine = 0;
MemoryPlotFrame PlotFrame;

namespace {

// One group of eight lines of the cycle: the pick of its first two lines,
// then plain 1, plain 1, plain 2, plain 2, plain 1, plain 1.
constexpr uint8_t GridPick(int line) {
  const int in_group = line % 8;
  if (in_group < 2) return line < 2 ? kGridMajor : (line == 40 || line == 41) ? kGridHalf : kGridMinor;
  return (in_group == 4 || in_group == 5) ? kGridPlain2 : kGridPlain1;
}

}  // namespace

const uint8_t PaperGridCycle[kPaperGridCycle] = {
#define Q(n) GridPick(n), GridPick(n + 1), GridPick(n + 2), GridPick(n + 3)
    Q(0),  Q(4),  Q(8),  Q(12), Q(16), Q(20), Q(24), Q(28), Q(32), Q(36),
    Q(40), Q(44), Q(48), Q(52), Q(56), Q(60), Q(64), Q(68), Q(72), Q(76),
#undef Q
};

namespace {

constexpr int32_t kCharLines = 16;    // a character along the paper
constexpr int32_t kTurnedLines = 32;  // a turned character along the paper
constexpr int32_t kLabelDots = 32;    // a character across the paper
constexpr int32_t kAxisOffset = 8;    // the axis below the start of a scale
constexpr int32_t kWholeTick = 4;     // tick lengths in lines
constexpr int32_t kCentredTick = 8;
constexpr int32_t kCentredStep = 80;    // 10 mm between centred graduations
constexpr int32_t kEdgeClearance = 20;  // no centred label closer to an edge
constexpr int kMaxBands = 10;
constexpr uint8_t kPlotDivisions = 10;
constexpr int kMaxTimeLabels = 10000;
// Bits 10 to 15 of each 16-bit half are set, so repeating the word across the paper gives six dots
// on, ten off.
constexpr uint32_t kTriggerDash = 0xFC00FC00u;
constexpr uint32_t kFirstLineMark = 12;  // dots 2 and 3 of the plot's first line
constexpr size_t kTextSize = 96;

const GridLayout& Layout() { return CurrentGridLayout != nullptr ? *CurrentGridLayout : Setup.GridLayout; }

int32_t Len(const char* text) { return static_cast<int32_t>(std::strlen(text)); }

// The channels of a scale picture: a working copy of a selection, and
// whether a channel belongs to the band (or the plot) being drawn.
struct ScaleGroup {
  // This must be a copy: DrawChannelScale removes channels from it, and the setup's own selection
  // has to stay unchanged.
  ChannelSelection working;
  int band = -1;  // -1: every channel of the working set
  bool InGroup(uint8_t c) const {
    if (!ChannelSetHas(working, c)) return false;
    if (Setup.XyFlag != 0 && c == Shared(Setup.XyChannelX)) return false;
    // The layout numbers bands from 1, but band counts from 0: band 0 matches entry 1, and entry 0
    // matches no band.
    return band < 0 || Layout().ChannelGrid[c] == band + 1;
  }
};

bool SameRange(uint8_t a, uint8_t b) {
  // Channels beyond the range tables match just themselves. That keeps the table reads in bounds
  // and still lets such a channel leave the group after its name is drawn.
  if (a >= kScaleChannelCount || b >= kScaleChannelCount) return a == b;
  return FloatEqual(ChannelMinTable[a], ChannelMinTable[b]) && FloatEqual(ChannelMaxTable[a], ChannelMaxTable[b]);
}

void Graduation(char* text, uint8_t channel, int64_t raw) {
  FormatSwitches sw;
  sw.unit_text_off = true;  // the values of a scale are bare numbers
  FormatRawValueCompact(text, channel, static_cast<int32_t>(raw), sw);
}

// The axis of channel c across dots s..e, its graduation values, and under
// it the turned names of every channel of the group with c's range; those
// leave the group. x is the lines used so far; the new count is returned.
int32_t DrawChannelScale(ScaleGroup& g, uint8_t c, int32_t s, int32_t e, int32_t divisions, bool whole, bool edges,
                         int32_t x, uint8_t channel_count) {
  // Callers must ensure e > s, as the centred graduation divides by this width.
  const int32_t w_dots = e - s;
  const int32_t axis = ScaleStartLine + x + kAxisOffset;
  DrawBitmapDotRun(axis, s, e, true);
  int32_t w = 0;
  char text[kTextSize];
  if (whole) {
    for (int32_t k = 0; k <= divisions; ++k) {
      // The full raw range 0..65536 is spread over the axis. With 10 divisions and 800 dots from s
      // = 0, k = 5 gives raw 32768 at dot 400.
      Graduation(text, c, static_cast<int64_t>(k) * 65536 / divisions);
      const int32_t p = s + k * w_dots / divisions;
      DrawBitmapLineRun(axis - kWholeTick, axis, p);
      // Inner labels are centred on their tick; the first begins at its tick and the last ends
      // there, so neither reaches past the band.
      const int32_t at = k == 0 ? p : k == divisions ? p - kLabelDots : p - kLabelDots / 2;
      DrawBitmapText(axis, at, text);
      w = std::max(w, kCharLines * Len(text));
    }
  } else {
    for (int32_t k = 0; k <= divisions + 2; ++k) {
      int32_t d = w_dots / 2;
      if (k != 0) {
        // Odd k steps up from the centre and even k down, in pairs. For 800 dots, k = 0 is at 400,
        // 1 and 2 at 480 and 320, 3 and 4 at 560 and 240.
        const int32_t m = (k + 1) / 2;
        d = k % 2 == 1 ? w_dots / 2 + kCentredStep * m : w_dots / 2 - kCentredStep * m;
      }
      // Steps that would leave the band collapse onto its edge, where they draw a tick but no
      // label.
      d = std::clamp(d, 0, w_dots);
      Graduation(text, c, static_cast<int64_t>(d) * 65536 / w_dots);
      DrawBitmapLineRun(axis - kCentredTick, axis, s + d);
      if (d > kEdgeClearance && d < w_dots - kEdgeClearance) {
        const int32_t at = d == 0 ? s : d == w_dots ? e - kLabelDots : s + d - kLabelDots / 2;
        DrawBitmapText(axis, at, text);
        w = std::max(w, kCharLines * Len(text));
      }
    }
    if (edges) {
      DrawBitmapLineRun(axis, axis + w, s);
      DrawBitmapLineRun(axis, axis + w, e);
    }
  }
  // The labels end at x + 8 + w because the axis sits 8 lines in; adding 16 leaves 8 free lines
  // before the names.
  x += w + kCharLines;
  for (int o = 0; o < channel_count; ++o) {
    const auto oc = static_cast<uint8_t>(o);
    // Channel c passes this test itself, so the caller's loop never draws its axis twice.
    if (!g.InGroup(oc) || !SameRange(oc, c)) continue;
    ChannelSetRemove(g.working.Set, oc);
    FormatChannelNameWithUnit(text, oc);
    // A turned character takes 16 dots across the paper, so 8 dots per character back from the
    // middle centres the name.
    DrawBitmapTextTurned(ScaleStartLine + x, (e + s) / 2 - kCharLines / 2 * Len(text), text);
    x += kTurnedLines;
  }
  return x;
}

int BandCount() {
  const int n = Layout().GridCount;
  return n == 0 ? 1 : std::min(n, kMaxBands);
}

void OrPatternLine(uint32_t line, const uint32_t* pattern) {
  // The bounds test lets callers pass l + 1 without checking it. Because the pattern is ORed in,
  // labels already drawn survive the grid.
  if (AnnotationBitmap == nullptr || line >= static_cast<uint32_t>(kAnnotationBitmapLines)) return;
  uint32_t* dst = AnnotationBitmap + static_cast<size_t>(line) * kAnnotationLineWords;
  // Dot 0 stays clear, as on every line of the bitmap.
  for (int w = 0; w < kAnnotationLineWords; ++w) dst[w] |= pattern[w] & (w == 0 ? ~1u : ~0u);
}

void RemoveTrailingSpaces(char* text) {
  size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
}

}  // namespace

void ComposeClosingScales() {
  ClearPrintAnnotations();
  AllocAnnotationBitmap();
  // The count is clamped before the narrowing cast, so it stays within 0..4799 even if the scales
  // ran past the bitmap.
  AnnotationBitmapLines = static_cast<uint16_t>(std::clamp<int32_t>(ComposeAllBandScales(), 0, 4799));
  AnnotationBitmapLine = 0;
  AnnotationBitmapMode = 1;
}

int32_t ComposeAllBandScales() {
  int32_t lines = 0;
  // Bands lie beside each other and start at the same line, so the longest one counts: 200 and 260
  // lines give 260, not 460.
  for (int b = 0; b < BandCount(); ++b) lines = std::max(lines, DrawBandScales(static_cast<uint8_t>(b)));
  return std::max(lines, DrawLogicLaneNames());
}

int32_t DrawBandScales(uint8_t band) {
  if (band >= kChartBandCount) return 0;
  const int32_t s = 8 * BandStartPercent[band];
  const int32_t e = 8 * BandEndPercent[band];
  // A band without width has no scale (its graduation would divide by it).
  if (e <= s) return 0;
  const int32_t divisions = PaperBandDivisions[band] == 0 ? 1 : PaperBandDivisions[band];
  const bool whole = Shared(Setup.GraticuleMode) == kGraduationWholeDivisions;
  ScaleGroup g{Setup.ValidChannels, band};
  const uint8_t count = std::min<uint8_t>(GetDisplayChannelCount(), kLabelledChannelCount);
  int32_t x = 0;
  // Membership is tested again at each step because the previous scale may have removed this
  // channel. Each new scale starts at the x where the last one ended.
  for (int c = 0; c < count; ++c)
    if (g.InGroup(static_cast<uint8_t>(c)))
      x = DrawChannelScale(g, static_cast<uint8_t>(c), s, e, divisions, whole, true, x, count);
  return x;
}

int32_t DrawLogicLaneNames() {
  if (LogicBandShown == 0) return 0;
  const int lanes = std::min<int>(Shared(Setup.ValidChannels.LogicChannelCount), PaperLogicLaneCount());
  // The lanes occupy the last bytes of the paper width, so their first byte is counted back from
  // the end.
  const int base = kPaperChartBytes - kPaperLogicLaneBytes * PaperLogicLaneCount();
  int32_t longest = 0;
  for (int i = 0; i < lanes; ++i) {
    const int top = base + kPaperLogicLaneBytes * i;
    const int bottom = top + kPaperLogicLaneBytes - 1;
    // One extra zeroed byte terminates a name that fills its whole setup field.
    char name[sizeof Setup.LogicChannelNames[0] + 1] = {};
    std::memcpy(name, Setup.LogicChannelNames[i], sizeof Setup.LogicChannelNames[i]);
    RemoveTrailingSpaces(name);
    DrawBitmapText(ScaleStartLine, (top + bottom) * 8 / 2 - kLabelDots, name);
    longest = std::max(longest, kCharLines * Len(name));
  }
  return longest;
}

int32_t DrawPlotScales(int16_t startLine) {
  ScaleStartLine = startLine;
  ScaleGroup g{PlotFrame.Channels, -1};
  ChannelSetAnd(g.working.Set, Setup.ValidChannels.Set);
  if (Setup.XyFlag == 0) {
    ChannelSetClear(g.working.Set);
    ChannelSetAdd(g.working.Set, Setup.XyChannelY);
  }
  const int32_t s = 8 * PlotFrame.BandStart;
  const int32_t e = s + PlotFrame.HeightDots;
  if (e <= s) return 0;
  // Plot scales use whole divisions, 10 of them, without edge lines, and go through all labelled
  // channels rather than the display count.
  const uint8_t count = kLabelledChannelCount;
  int32_t x = 0;
  for (int c = 0; c < count; ++c)
    if (g.InGroup(static_cast<uint8_t>(c)))
      x = DrawChannelScale(g, static_cast<uint8_t>(c), s, e, kPlotDivisions, true, false, x, count);
  return x;
}

void ComposePlotTimeBitmap(uint32_t lines) {
  ClearPrintAnnotations();
  AllocAnnotationBitmap();
  DrawPlotTimeLabels(lines, 3);
  if (AnnotationBitmap != nullptr) AnnotationBitmap[0] = kFirstLineMark;
  AnnotationBitmapLine = 0;
  AnnotationBitmapMode = 1;
}

namespace {

// The time labels of a plot and the major grid lines under them; nothing
// without a time per line or a step.
void DrawTimeLabelRun(uint32_t lines, int32_t dot) {
  const float major = MajorTimeStep;
  // u is the time per line. Width 1000, column time 0.01 and 2000 lines give 0.01, so a major step
  // of 1 spans 100 lines.
  const float u = static_cast<float>(ChartWidth) * ColumnTime / static_cast<float>(lines) * 2.0f;
  const float step = major / u;
  // The negated comparisons also reject NaN, and a zero u has merely made step infinite by now.
  if (!(u > 0.0f) || !std::isfinite(u) || !(step > 0.0f) || !std::isfinite(step)) return;
  const bool labels = !(VerticalChartMode != 0 && XyGraphActive == 0 && Shared(Setup.NetworkAnalysisMode) == 0);
  float g = TimeAxisClockOffset / u;
  // The loop adds major before formatting, so t starts one step early. If the first line is
  // negative, t and g advance together to keep each label with its line.
  float t = TimeAxisClockOffset - TriggerTimeOffset - major;
  if (g < 0.0f) {
    t += major;
    g += step;
  }
  const auto limit = static_cast<float>(lines);
  for (int n = 0; n < kMaxTimeLabels; ++n) {
    t += major;
    char label[kTextSize] = {};
    FormatTimeValue(label, t);
    const int32_t length = kCharLines * Len(label);
    // Clamping keeps the cast within int32_t range; a g at or below -1 becomes -1 and draws no
    // grid line.
    const auto p = static_cast<int32_t>(std::clamp(g, -1.0f, 1e9f));
    if (p >= 0) {
      OrPatternLine(static_cast<uint32_t>(p), PaperGridPatterns[kGridMajor]);
      OrPatternLine(static_cast<uint32_t>(p) + 1, PaperGridPatterns[kGridMajor]);
    }
    const int32_t start = std::max(std::min(p - length / 2, static_cast<int32_t>(lines) - length), 0);
    if (labels) DrawBitmapText(start, dot, label);
    g += step;
    // The label cap in the loop still ends it when step is too small to advance g noticeably.
    if (std::isnan(g) || std::trunc(g) >= limit) break;
  }
}

}  // namespace

void DrawPlotTimeLabels(uint32_t lines, int32_t dot) {
  if (AnnotationBitmap == nullptr || lines == 0) return;
  DrawTimeLabelRun(lines, dot);

  if (PlotFrame.SampleCount != 0) {
    const double mark = (static_cast<double>(PlotFrame.TriggerSample) - static_cast<double>(PlotFrame.FirstSample)) *
                        lines / static_cast<double>(PlotFrame.SampleCount) / 2.0;
    if (mark >= 0.0 && mark < lines) {
      const auto l = static_cast<uint32_t>(mark);
      uint32_t dash[kAnnotationLineWords];
      std::fill(std::begin(dash), std::end(dash), kTriggerDash);
      OrPatternLine(l, dash);
      OrPatternLine(l + 1, dash);
    }
  }

  const uint32_t grid_lines = std::min<uint32_t>(lines, kAnnotationBitmapLines);
  int k = 0;
  for (uint32_t l = 0; l < grid_lines; ++l) {
    k = (k + 1) % kPaperGridCycle;
    OrPatternLine(l, PaperGridPatterns[PaperGridCycle[k]]);
  }
}

int32_t DrawAnnotationDirect(const char* text) {
  const int32_t end = DrawBitmapText(DirectTextLine, 4 * DirectTextDot, text);
  // Keeps the furthest end of the texts written so far, capped to fit int16_t.
  DirectTextEndLine = static_cast<int16_t>(std::max<int32_t>(DirectTextEndLine, std::min(end, 32767)));
  // Four units are 16 dots, so the next text goes that much lower across the head.
  DirectTextDot = static_cast<uint8_t>(DirectTextDot - 4);
  return end;
}

void ResetChannelPrintoutsState() {
  std::memset(PaperGridPatterns, 0, sizeof PaperGridPatterns);
  std::memset(PaperBandDivisions, 0, sizeof PaperBandDivisions);
  ScaleStartLine = DirectTextLine = DirectTextEndLine = 0;
  DirectTextDot = 0;
  // Assigning a fresh frame restores the default height of 800 dots, which zeroing the memory
  // would lose.
  PlotFrame = MemoryPlotFrame{};
}
