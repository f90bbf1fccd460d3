// The logic channels: the layout of the logic band (height, place, lane
// count), the colour of each lane, the pattern of a logic condition as text,
// the legacy logic channel page with its items, the logic pattern keys of a
// condition and the legacy touch handler of the logic band. The legacy page
// draws nothing: its lines are kept as texts in LogicPage.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"

constexpr uint8_t kLogicChannelMax = 16;
constexpr uint8_t kLogicTraceHeightMin = 3;
constexpr size_t kLogicMaskTextSize = 21;  // 16 characters, four blanks, NUL
constexpr int kLogicNameLength = 20;       // characters of a logic name
constexpr int kLogicLaneLineSize = 48;
constexpr int kLogicNoticeLines = 3;
constexpr int kLogicLegendLines = 4;

// Connector pin of each logic channel 1..16 on the logic probe's plug.
extern const uint8_t LogicConnectorPins[kLogicChannelMax];

struct LogicPageState {
  uint8_t ChannelNumber;     // "Voie logique", 1..16
  uint8_t ColourPercent[3];  // blue, green, red of that channel's colour, percent
  uint8_t PatternInput;      // input the pattern keys edit, 0..15
  // The page's lines as the legacy layer would draw them.
  char LaneLines[kLogicChannelMax][kLogicLaneLineSize];  // "%2d (%2d) : " and the name
  uint8_t LaneLineCount;
  char Notice[kLogicNoticeLines][kLogicLaneLineSize];  // set when fewer lanes fit than channels
  uint8_t NoticeShown;
  const char* Legend[kLogicLegendLines];  // the connector legend
  char ChannelLine[64];                   // the level-0 line with the channel's name
  char SettingsLine[96];                  // the level-2 line: count, height and position
  char PatternLine[96];                   // the pattern keys' line
  uint32_t Builds;                        // page builds (tests)
  uint32_t LabelRuns;                     // runs of the legacy logic label outside the trace screen (tests)
};
extern LogicPageState LogicPage;
// Tests: the page as at start.
void ResetLogicPageState();

// The layout after the height or the place of the logic band changed (the
// remote PTOR command, the page's height and position items): the height
// kept in 3 .. the chart's limit, then the channel count applied.
void ApplyLogicTraceLayout();
// The logic channel count kept in 1..16, the lane height recomputed, and the
// legacy labels and page lanes refreshed.
void ApplyLogicChannelCount();
// The pattern of a logic condition, input 1 first: 'X' for an ignored input,
// else '1' or '0', a blank after every fourth; out holds kLogicMaskTextSize.
void FormatLogicMask(char* out, const TriggerCondition& condition);

// The legacy logic channel page (screen 5).
void OpenLogicChannelMenu();
// The page's lanes: on the logic page the lane lines and, when fewer lanes fit
// than there are channels while logic is on, the notice.
void DrawLogicPageLanes();

// ---- the page's item handlers ----
void OnLogicChannelNumberItem();  // the name and colour items follow the number
void OnLogicColourItem();         // the three percentages into the channel's colour
void OnLogicOnOffItem();
void OnLogicCountItem();
void OnLogicLayoutItem();
// The page's lines, written while the panel is painted.
void DrawLogicChannelLine();
void DrawLogicSettingsLine();

// ---- the logic pattern keys of a condition (the condition page's level) ----
// Places the keys and the pattern line on the current level; they edit
// ConditionPage.Condition.
void PlaceLogicPatternKeys();
void LogicPatternKeyLow();   // "0": the input's pattern and mask bits cleared
void LogicPatternKeyHigh();  // "1": pattern bit set, mask bit cleared
void LogicPatternKeyAny();   // "X": mask bit set
void LogicPatternPrevious();
void LogicPatternNext();
void DrawLogicPatternLine();

// The legacy touch handler of the logic band, x left of the panel below the
// top band: on the logic page it turns the logic channels on or off (outside
// network analysis) and shows the page again; elsewhere it opens the page.
// With the zoom window open it goes to the help entry.
void LogicBandTouch();
