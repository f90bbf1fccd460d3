// The start and stop condition summaries of the acquisition page: a title, a
// second line and, for threshold conditions, a row of cells (channel and
// connector, direction image or sign, threshold value), built by one routine
// from the table of what differs between the two.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/channels_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/system_texts.h"
#include "core/value_format.h"
#include "ui/acquisition/page_trigger.h"
#include "ui/acquisition/threshold_tests.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/value_text.h"

namespace {

// Cells are child positions in the summary grid. An entry takes four: label, rising image, falling
// image, value. Entries start at 2, 6 and 10, so three fit, and 14 is left for the "..." that
// marks more.
constexpr int kTitle = 0, kSecondLine = 1, kFirstCell = 2, kLastCell = 14, kZoneWarning = 16;
constexpr int kLastEntryCell = 10;  // an entry starting past it does not fit: "..." instead
constexpr uint8_t kConditionChannelCount = 244;
constexpr int kLogicInputCount = 12;
constexpr int kMonthCount = 12;
constexpr uint32_t kYearBase = 2000;
constexpr uint32_t kMillimetresPerLengthStep = 10;
constexpr size_t kValueTextSize = 50, kUnitTextSize = 7;

// What differs between the start and the stop summaries.
struct ConditionTexts {
  // Also bounds titles and the second line, since all text goes through Cells::Print: 100 leaves
  // 99 bytes of text for the start, 50 leaves 49 for the stop.
  size_t limit;  // bytes of every printed cell text, the NUL included
  const LangText* manual;
  const LangText* one_channel;
  const LangText* one_channel_tail;  // joined to one_channel by a blank, or null
  const LangText* combination;
  const LangText* glitch;
  const LangText* logic;
  const LangText* delay;
  const LangText* wait_list;
  // Index of the delay's wording within wait_list; the two lists hold it at different positions (2
  // for start, 1 for stop).
  uint8_t wait_entry;
  const LangText* date;
  const LangText* date_label;
  // Indexed by Setup.DateFormat. Each string must take its month as %s and its numbers as %u in
  // exactly the order ShowWait passes them for that format; the strings reach Print through this
  // table, so a mismatch is easily missed. The start texts pad the hour with a blank (" 7:05:00"),
  // the stop texts with a zero ("07:05:00").
  const char* date_formats[3];
};

const ConditionTexts kStartTexts = {
    100,
    &TxtStartManual,
    &TxtStartKey,
    &TxtOnChannels,
    &TxtStartOnChannel,
    &TxtStartOnGlitch,
    &TxtStartOnLogic,
    &TxtStartOnDelay,
    &TxtStartModeNames,
    2,
    &TxtStartOnDate,
    &TxtStartDateLabel,
    {"%s %.2u %s %.2u, %2u:%.2u:%.2u", "%s %s, %.2u %.2u, %2u:%.2u:%.2u", "%s %.2u %s %.2u, %2u:%.2u:%.2u"},
};
const ConditionTexts kStopTexts = {
    50,
    &TxtStopManual,
    &TxtStopOnChannel,
    nullptr,
    &TxtStopOnChannel,
    &TxtStopOnGlitch,
    &TxtStopOnLogic,
    &TxtStopOnDelay,
    &TxtStopWaitNames,
    1,
    &TxtStopOnDate,
    &TxtStopDateLabel,
    {"%s %.2u %s %.2u, %.2u:%.2u:%.2u", "%s %s %.2u %.2u, %.2u:%.2u:%.2u", "%s %.2u %s %.2u, %.2u:%.2u:%.2u"},
};

// True for 3, 4, 7, 8, 11 and 12, the two image positions of each entry. These are shown or
// hidden, while the other cells from 2 to 14 take text. The entry steps in ShowCombination must
// keep to this pattern of four.
bool IsImageCell(int i) { return (i + 1) % 4 == 0 || i % 4 == 0; }

// The range check keeps a stored channel number of 244 or more from reading past the labels; it
// prints as nothing.
const char* LabelOf(uint8_t c) { return c < kConditionChannelCount ? ChannelLabels[c] : ""; }

// The cells of one group, every text cut to the group's limit.
class Cells {
 public:
  Cells(plat::xaml::Grid* grid, size_t limit) : grid_(grid), limit_(limit) {}
  void Print(int i, const char* format, ...) __attribute__((format(printf, 3, 4))) {
    char text[128];
    va_list args;
    va_start(args, format);
    // The smaller of limit and buffer is passed, so longer text is cut and still ends in a NUL,
    // even if a limit above 128 were put in the table.
    std::vsnprintf(text, limit_ < sizeof text ? limit_ : sizeof text, format, args);
    va_end(args);
    SetChildText(grid_, i, text);
  }
  void Show(int i, bool on) { ShowChild(grid_, i, on ? 1 : 0); }

 private:
  plat::xaml::Grid* grid_;
  size_t limit_;
};

// out must hold kValueTextSize bytes. It is emptied first, so a channel or threshold slot out of
// range gives an empty cell instead of an index outside ChannelThresholds.
void ThresholdValueText(uint8_t c, uint8_t s, char* out) {
  out[0] = '\0';
  if (c >= kConditionChannelCount || s > 1) return;
  char unit[kUnitTextSize];
  FormatChannelUnit(c, unit, sizeof unit);
  FormatChannelValueText(c, Setup.ChannelThresholds[c][s], unit, out, kValueTextSize);
}

// Months count from 1 while the list counts from 0: month 3 reads item 2. A stored 0 or 13 gives
// an empty name.
const char* MonthName(uint8_t month) {
  return month >= 1 && month <= kMonthCount ? GetLangTextItem(TxtMonthFullNames, uint8_t(month - 1)) : "";
}

// Period indexes start at kPeriodLabelFirstIndex, so that is subtracted before the lookup; an
// index before or after the labels gives empty text.
const char* PeriodLabel(int32_t index) {
  const int32_t entry = index - kPeriodLabelFirstIndex;
  return entry >= 0 && entry < kPeriodLabelCount ? GetLangTextItem(TxtPeriodLabels, uint8_t(entry)) : "";
}

// The one-channel row: returns whether its threshold lies in the zone.
bool ShowOneChannel(Cells& cells, const ConditionTexts& texts, const TriggerCondition& t) {
  const uint8_t c = t.Channel, s = t.ThresholdSlot;
  if (texts.one_channel_tail)
    cells.Print(kTitle, "%s %s", GetLangText(*texts.one_channel), GetLangText(*texts.one_channel_tail));
  else
    cells.Print(kTitle, "%s", GetLangText(*texts.one_channel));
  // LevelMode 0 is an edge, drawn as an image; otherwise a sign in the label's text gives the
  // direction. The threshold slot counts from 0 but is shown from 1, so slot 1 reads as 2.
  if (t.LevelMode == 0) {
    cells.Print(2, "%s, %s%d", LabelOf(c), GetLangText(TxtThresholdWord), s + 1);
    // Only the wanted image is switched on, because ShowConditionSummary has already hidden both.
    cells.Show(t.Direction == 0 ? 3 : 4, true);
  } else {
    cells.Print(2, "%s, %s%d %s", LabelOf(c), GetLangText(TxtThresholdWord), s + 1, t.Direction == 0 ? ">" : "<");
  }
  char value[kValueTextSize];
  ThresholdValueText(c, s, value);
  cells.Print(5, "%s", value);
  return IsThresholdInZone(c, s);
}

// The combination row; false when it ran out of cells (the zone warning then
// keeps its state).
bool ShowCombination(Cells& cells, const ConditionTexts& texts, const TriggerCondition& t, bool* in_zone) {
  // Entries come out in channel order, S1 before S2, so a channel tested on both thresholds takes
  // two entries. p is the next free cell and moves by four per entry whichever form is printed.
  cells.Print(kTitle, "%s", GetLangText(*texts.combination));
  int p = kFirstCell;
  bool first = true;
  char value[kValueTextSize];
  // The counter is wider than a channel number and is narrowed only for the lookups.
  for (unsigned ch = 0; ch < kConditionChannelCount; ++ch) {
    const uint8_t c = uint8_t(ch);
    for (uint8_t s = 0; s < 2; ++s) {
      if (!ChannelSetHas(t.SlotChannels[s], c)) continue;
      // The row's end comes first: a later S2 member gives "..." in slopes too.
      if (p > kLastEntryCell) {
        // p is 14 here, after three entries (2, 6, 10), and a fourth member has been found. With
        // exactly three members the loop ends normally and no dots appear.
        cells.Print(p, "...");
        return false;
      }
      // A slope uses threshold S1 alone. Skipping S2 before first is cleared means that slopes
      // with only S2 members still end in the "no trigger" line.
      if (t.Combination == kCombineSlopes && s == 1) continue;
      char connector[16] = "";
      // Decided per entry, so the word stands before the second and third entries and not after
      // the last. Slopes are joined by the "or" word, like any combination other than kCombineAll.
      if (!first)
        std::snprintf(connector, sizeof connector, " %s ",
                      t.Combination == kCombineAll ? GetLangText(TxtAnd) : GetLangText(TxtOrWord));
      if (t.Combination == kCombineSlopes) {
        ThresholdValueText(c, 0, value);
        cells.Print(p, "%s %s %s/", connector, LabelOf(c), value);
        p += 3;
        // The period comes from the start condition even in the stop summary, as in the slope
        // table of the editor.
        cells.Print(p, "%s", PeriodLabel(Setup.StartCondition.ConditionSamplingIndex));
        p += 1;
      } else {
        const bool falling = ChannelSetHas(t.FallingChannels[s], c) != 0;
        if (t.LevelMode == 0) {
          cells.Print(p, "%s %s", connector, LabelOf(c));
          p += 1;
          // p already stands on the rising image; the falling one is the cell after it. For the
          // first entry these are 3 and 4, and the value then goes to 5.
          cells.Show(falling ? p + 1 : p, true);
          p += 2;
        } else {
          cells.Print(p, "%s %s %s", connector, LabelOf(c), falling ? "<" : ">");
          p += 3;
        }
        ThresholdValueText(c, s, value);
        cells.Print(p, "%s", value);
        p += 1;
        // Tested only while still true, so one threshold outside the zone settles the result and a
        // later one inside cannot reset it. Slopes never reach this and leave it true.
        if (*in_zone) *in_zone = IsThresholdInZone(c, s);
      }
      first = false;
    }
  }
  if (first) cells.Print(kSecondLine, "%s", GetLangText(TxtNoTrigger));
  return true;
}

// Input 0 is the leftmost character. A set mask bit wins over the pattern bit: mask 0x001 with
// pattern 0x006 gives "X11000000000".
void ShowLogicPattern(Cells& cells, const ConditionTexts& texts, const TriggerCondition& t) {
  char pattern[kLogicInputCount + 1];
  for (int n = 0; n < kLogicInputCount; ++n)
    pattern[n] = (t.LogicMask >> n) & 1 ? 'X' : (t.LogicPattern >> n) & 1 ? '1' : '0';
  pattern[kLogicInputCount] = '\0';
  cells.Print(kTitle, "%s", GetLangText(*texts.logic));
  cells.Print(kSecondLine, "%s, %s, %s", pattern, GetLangText(t.LogicCombination == 0 ? TxtLogicAnd : TxtLogicOr),
              GetLangText(t.LevelMode == 0 ? TxtOnEdge : TxtOnLevel));
}

// TimeKind 0 is a delay, and any other value a date. The delay's hours, minutes and seconds come
// from the same fields as the time of day of a date.
void ShowWait(Cells& cells, const ConditionTexts& texts, const RunCondition& r) {
  if (r.TimeKind == 0) {
    cells.Print(kTitle, "%s", GetLangText(*texts.delay));
    cells.Print(kSecondLine, "%s %.2u:%.2u:%.2u", GetLangTextItem(*texts.wait_list, texts.wait_entry), r.Hour, r.Minute,
                r.Second);
    return;
  }
  cells.Print(kTitle, "%s", GetLangText(*texts.date));
  const char* label = GetLangText(*texts.date_label);
  const char* month = MonthName(r.Month);
  // Year is stored as an offset, so 24 is shown as 2024; %.2u sets a minimum of two digits and
  // does not shorten it.
  const unsigned year = kYearBase + r.Year;
  switch (Shared(Setup.DateFormat)) {
    case 0:
      cells.Print(kSecondLine, texts.date_formats[0], label, r.Day, month, year, r.Hour, r.Minute, r.Second);
      break;
    case 1:
      cells.Print(kSecondLine, texts.date_formats[1], label, month, r.Day, year, r.Hour, r.Minute, r.Second);
      break;
    case 2:
      cells.Print(kSecondLine, texts.date_formats[2], label, year, month, r.Day, r.Hour, r.Minute, r.Second);
      break;
    // An unknown format prints no date: the second line stays blank from the clearing in
    // ShowConditionSummary.
    default: break;
  }
}

}  // namespace

void Page_Trigger::ShowStartSummary() { ShowConditionSummary(false); }
void Page_Trigger::ShowStopSummary() { ShowConditionSummary(true); }

void Page_Trigger::ShowConditionSummary(bool stop) {
  const ConditionTexts& texts = stop ? kStopTexts : kStartTexts;
  const RunCondition& r = stop ? Setup.StopCondition : Setup.StartCondition;
  plat::xaml::Grid* grid = stop ? grdArret_.get() : grdStart_.get();
  Cells cells(grid, texts.limit);
  bool in_zone = true;
  // With MemoryMode 1 and an automatic start the whole stop group disappears. The warning is
  // switched off too, since a combination that later runs out of cells returns without setting it.
  if (stop && Setup.MemoryMode == 1 && Shared(Setup.StartCondition.Mode) == kRunModeAutomatic) {
    ShowElement(grid, 0);
    cells.Show(kZoneWarning, false);
    return;
  }
  // Undoes the hiding above once the modes have changed; the start grid is never hidden here, so
  // it needs no such step.
  if (stop) ShowElement(grid, 1);

  cells.Print(kSecondLine, "%s", "");
  // Cells keep their content between calls, so a shorter summary would otherwise leave entries of
  // the previous one standing. The printing routines rely on this and write only the cells they
  // use.
  for (int i = kFirstCell; i <= kLastCell; ++i) {
    if (IsImageCell(i))
      cells.Show(i, false);
    else
      cells.Print(i, "%s", "");
  }
  const TriggerCondition& t = r.Trigger;
  switch (r.Mode) {
    case kRunModeManual: cells.Print(kTitle, "%s", GetLangText(*texts.manual)); break;
    case kRunModeTrigger:
      if (t.Source == 0) {
        if (t.Kind == kKindOneChannel) {
          in_zone = ShowOneChannel(cells, texts, t);
        } else if (t.Kind == kKindCombination) {
          // Returning here skips the warning update at the end, because the members beyond the
          // last entry were not tested.
          if (!ShowCombination(cells, texts, t, &in_zone)) return;
        } else if (t.Kind == kKindPulsePattern) {
          cells.Print(kTitle, "%s", GetLangText(*texts.glitch));
        }
      } else if (t.Source == 1) {
        ShowLogicPattern(cells, texts, t);
      }
      break;
    case kRunModeTime: ShowWait(cells, texts, r); break;
    case kRunModeAutomatic:
      if (!stop)
        cells.Print(kTitle, "%s", GetLangText(TxtStartAutomatic));
      else if (Setup.MemoryMode == 0)
        cells.Print(kTitle, "%s %u mm", GetLangText(TxtStopPaperLength), r.LengthCount * kMillimetresPerLengthStep);
      else
        cells.Print(kTitle, "%s", GetLangText(TxtStopAutomatic));
      break;
    default: break;
  }
  // in_zone starts true and only threshold conditions can clear it, so manual, logic, time and
  // automatic modes hide the warning.
  cells.Show(kZoneWarning, !in_zone);
}
