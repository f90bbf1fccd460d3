// The sections of the setup summary that it does not compose: the trigger
// conditions, the start and stop conditions and the sampling period, and the
// scale division texts of the paper legend (see setup_summary.h).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "acquisition/sample_periods.h"
#include "chart/channel_printouts.h"
#include "chart/chart_bands.h"
#include "chart/memory_plot.h"
#include "chart/paper_trace.h"
#include "chart/print_annotations.h"
#include "chart/setup_summary.h"
#include "chart/text_rows.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/menu_texts.h"
#include "core/value_format.h"
#include "recording/time_texts.h"
#include "recording/value_texts.h"

// Composes the condition and sampling-period sections at the shared text cursor, and keeps a table
// of scale division texts for the legend. The start and stop sections share ComposeRunCondition,
// which passes a trigger on to ComposeConditionSummary. These composers neither allocate the
// buffer nor take a lock, so StartSetupSummary must have run first; it also sets the frame
// characters they use. RefreshLegendHooks works apart from the cursor: it refills the table, then
// has the legend line composed.
char LegendDivisionTexts[244][32] = {};

namespace {

constexpr int kTextSize = 96;
constexpr int16_t kSectionGap = 2;
constexpr int kConditionChannels = 244;
constexpr int kLogicInputs = 12;
enum : uint8_t { kConditionOneChannel = 0, kConditionSeveral = 1 };
// For channel conditions 0 means "or"; the logic inputs use 0 for "and".
enum : uint8_t { kCombinationOr = 0, kCombinationAnd = 1, kCombinationSlope = 2 };

void Skip(int16_t columns) { TextWriteColumn = static_cast<int16_t>(TextWriteColumn + columns); }

// A text of several lines: its first line at the cursor, each further one at
// the start of a new row.
void AppendLines(const char* text) {
  char line[kTextSize];
  for (const char* p = text;;) {
    const char* end = std::strchr(p, '\n');
    // A line over 95 characters is cut, and its remainder is dropped because the next line starts
    // after the newline.
    const size_t n = std::min<size_t>(end ? static_cast<size_t>(end - p) : std::strlen(p), sizeof line - 1);
    std::memcpy(line, p, n);
    line[n] = 0;
    AppendTextPrintText(line);
    // The cursor stays behind the last line, so the caller can append to it.
    if (end == nullptr) return;
    NewTextPrintRow();
    p = end + 1;
  }
}

// "A1 S1" (" NEG" when the channel is tested on its falling side).
void AppendChannelThreshold(uint8_t channel, uint8_t slot, bool falling) {
  char text[kTextSize];
  const int n = FormatChannelId(text, channel);
  // Slots count from 0 but print from 1: channel "A1", slot 1, falling gives "A1 S2 NEG".
  std::snprintf(text + n, sizeof text - n, " S%d%s", slot + 1, falling ? " NEG" : "");
  AppendTextPrintText(text);
}

bool TestsAnything(const TriggerCondition& c) {
  // A set mask bit means the input is ignored, and only the low 12 bits count. 0xFFF tests
  // nothing; 0xFFE still tests input 1.
  if (c.Source == kSourceLogic) return (c.LogicMask & 0xFFFu) != 0xFFFu;
  // A channel number of 244 or more stands for no channel.
  if (c.Kind == kConditionOneChannel) return c.Channel < kConditionChannels;
  // One channel in either slot is enough. The falling sets are not looked at, since they only
  // qualify channels already in a slot.
  for (const ChannelSelection& set : c.SlotChannels)
    for (int ch = 0; ch < kConditionChannels; ++ch)
      if (ChannelSetTest(set, static_cast<uint8_t>(ch))) return true;
  return false;
}

// The delay (hh:mm:ss) or the date and time of a condition's wait.
void AppendWait(const RunCondition& r) {
  char text[kTextSize];
  // Kind 0 is a delay, so 1, 5 and 9 print as "01:05:09"; any other kind prints the date in front.
  if (r.TimeKind == 0)
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", r.Hour, r.Minute, r.Second);
  else
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d", r.Day, r.Month, r.Year, r.Hour, r.Minute,
                  r.Second);
  AppendTextPrintText(text);
}

// The mode of a start or stop condition and what it waits for.
void ComposeRunCondition(const RunCondition& r, bool stop) {
  NewTextPrintRow();
  // Keeps the index within the mode names. A stop mode above the last one is therefore shown as a
  // paper length.
  const uint8_t mode = std::min<uint8_t>(r.Mode, kRunModeAutomatic);
  if (stop && mode == kRunModeAutomatic) {
    // The stop after a length of paper, in tens of millimetres.
    char text[kTextSize];
    // The "0" of the next text does the multiplication by ten: a count of 25 prints " 25" and then
    // "0 mm", which reads as 250 mm.
    std::snprintf(text, sizeof text, "%3d", r.LengthCount);
    AppendTextPrintText(text);
    AppendTextPrintText("0 mm");
    return;
  }
  AppendTextPrintLangItem(TxtStartModeNames, mode);
  if (mode == kRunModeTrigger) {
    // The condition opens its own row below the mode name, while a wait stays on the name's row.
    ComposeConditionSummary(r.Trigger);
  } else if (mode == kRunModeTime) {
    Skip(1);
    AppendWait(r);
  }
}

}  // namespace

void ComposeConditionSummary(const TriggerCondition& c) {
  NewTextPrintRow();
  AppendTextPrintChar(SummaryFrameOpen);
  // Tested first, because the branches below would otherwise print a channel that does not exist
  // or a heading with no channels.
  if (!TestsAnything(c)) {
    AppendTextPrintLangText(TxtNoTrigger);
  } else if (c.Source == kSourceLogic) {
    AppendTextPrintLangText(TxtLogicInputs);
    NewTextPrintRow();
    // Inputs 1..12: "X" ignored, else the level expected.
    char pattern[kLogicInputs + 1] = {};
    // Input 1 is bit 0 and stands leftmost. Mask 0xFF8 with pattern 0x005 gives "101XXXXXXXXX".
    // The array's extra byte keeps the terminator.
    for (int i = 0; i < kLogicInputs; ++i)
      pattern[i] = (c.LogicMask >> i) & 1u ? 'X' : (c.LogicPattern >> i) & 1u ? '1' : '0';
    AppendTextPrintText(pattern);
    Skip(kSectionGap);
    AppendTextPrintLangText(c.LogicCombination == 0 ? TxtLogicAnd : TxtLogicOr);
    Skip(kSectionGap);
    AppendTextPrintLangText(c.LevelMode == 1 ? TxtOnLevel : TxtOnEdge);
  } else if (c.Kind == kConditionOneChannel) {
    // Any slot other than 0 is shown as S2.
    const uint8_t slot = c.ThresholdSlot != 0 ? 1 : 0;
    // Never marked " NEG" here: the comparison sign that follows gives the direction.
    AppendChannelThreshold(c.Channel, slot, false);
    AppendTextPrintText(c.Direction == 0 ? " >" : " <=");
    Skip(kSectionGap);
    AppendTextPrintLangText(c.LevelMode == 1 ? TxtOnLevel : TxtOnEdge);
  } else {
    // An unknown combination is shown as "any threshold".
    AppendLines(GetLangText(c.Combination == kCombinationAnd     ? TxtAllThresholds
                            : c.Combination == kCombinationSlope ? TxtSlopeAny
                                                                 : TxtAnyThreshold));
    // All channels of S1 come before those of S2; a channel in both sets gets two rows.
    for (uint8_t slot = 0; slot < 2; ++slot)
      for (int ch = 0; ch < kConditionChannels; ++ch) {
        if (!ChannelSetTest(c.SlotChannels[slot], static_cast<uint8_t>(ch))) continue;
        NewTextPrintRow();
        AppendChannelThreshold(static_cast<uint8_t>(ch), slot,
                               ChannelSetTest(c.FallingChannels[slot], static_cast<uint8_t>(ch)) != 0);
      }
  }
  // Closes the frame on the last row written, whichever branch ran.
  AppendTextPrintChar(SummaryFrameClose);
}

void ComposeStartSummary() { ComposeRunCondition(Setup.StartCondition, false); }

// The flag makes the automatic mode print as a length of paper instead of a mode name.
void ComposeStopSummary() { ComposeRunCondition(Setup.StopCondition, true); }

void ComposePeriodSummary() {
  NewTextPrintRow();
  AppendTextPrintLangText(TxtMenuSamplePeriod);
  Skip(kSectionGap);
  char text[kTextSize] = {};
  // The period is in microseconds and is passed on in seconds: 200000 becomes 0.2.
  FormatTimeSpan(text, GetSamplePeriod(Setup.MemorySamplingIndex) / 1.0e6f, 1);
  AppendTextPrintText(text);
  Skip(kSectionGap);
  // The block mode is a power of two: 3 gives 8 blocks, and 7 or more gives 128.
  std::snprintf(text, sizeof text, "%d ", 1 << std::min<int>(Shared(Setup.MemoryBlockMode), 7));
  AppendTextPrintText(text);
  AppendTextPrintLangText(TxtMenuBlocks);
}

void FormatScaleDivText(char* out, uint8_t channel, uint8_t divisions) {
  // One division's share of the full span, in whole steps: 10 divisions give 6553. Zero is raised
  // to 1 to avoid dividing by it.
  FormatChannelValueDelta(out, channel, 65536 / std::max<int>(divisions, 1));
  // The suffix is cut if the value leaves too little room in kValueTextSize bytes.
  std::strncat(out, "/div", kValueTextSize - 1 - std::strlen(out));
}

void RefreshLegendHooks() {
  // Clearing the first byte empties each text, so channels no longer annotated keep no old one.
  for (auto& text : LegendDivisionTexts) text[0] = 0;
  // The list ends at its end mark or, when full, at its size.
  for (int i = 0; i < kAnnotationListSize && AnnotationChannelList[i] != kAnnotationListEnd; ++i) {
    const uint8_t ch = AnnotationChannelList[i];
    if (ch >= std::size(LegendDivisionTexts)) continue;
    // Channels beyond the labelled ones have no entry in the grid table and use grid 1.
    const uint8_t grid = ch < kLabelledChannelCount ? Setup.GridLayout.ChannelGrid[ch] : 1;
    // Grids count from 1 and bands from 0; a grid of 0 is taken as 1, giving band 0.
    const int band = std::clamp<int>(grid, 1, kChartBandCount) - 1;
    char text[kValueTextSize];
    FormatScaleDivText(text, ch, PaperBandDivisions[band]);
    // A division's text is short: the table keeps what fits.
    std::memcpy(LegendDivisionTexts[ch], text, sizeof LegendDivisionTexts[ch] - 1);
    // The copy has a fixed length and may stop before the text's own terminator, so the last byte
    // is set here.
    LegendDivisionTexts[ch][sizeof LegendDivisionTexts[ch] - 1] = 0;
  }
  // Comes last, once the division texts are up to date.
  ComposePlotLegendLine();
}
