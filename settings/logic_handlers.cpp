/*
 * Applies changes to the logic band's settings and runs the legacy logic channel page, the pattern
 * keys of a trigger condition and touches on the band. Item handlers read values the menu engine
 * has already stored in Setup or LogicPage, bring them into range and refresh the page texts.
 * Layout changes go through ApplyLogicTraceLayout, then ApplyLogicChannelCount, then
 * DrawLogicPageLanes. The pattern keys work on whatever ConditionPage.Condition points to at that
 * moment, which may be null. Channel numbers are 1-based in LogicPage.ChannelNumber and in
 * displayed text, but 0-based in table indexes and bit positions.
 */
#include "settings/logic_handlers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_overlays.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "settings/condition_pages.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/menu_items.h"
#include "settings/paper_speed.h"

// Indexed by channel number less one: channel 1 is on pin 13, channel 2 on pin 25, channel 3 on
// pin 12.
const uint8_t LogicConnectorPins[kLogicChannelMax] = {13, 25, 12, 24, 11, 23, 10, 22, 9, 21, 8, 20, 7, 19, 6, 18};
LogicPageState LogicPage = {};

namespace {

// Levels 0 to 2 exist, but PlaceLogicPageItems fills just 0 and 2; level 1 stays without items
// from this page.
constexpr uint8_t kLogicPageLevels = 3;
constexpr uint8_t kLevelChannel = 0;
constexpr uint8_t kLevelValidity = 2;

MenuPosition LogicMenuPosition = {};
// The records the page aims at the shown channel's name and at the edited
// condition's combination byte (filled at run time from their table records).
MenuItem LogicNameField = {};
MenuItem LogicCombinationItem = {};

void EmptyHook() {}
// The legacy logic label beside the chart (drawn by the legacy layer, which
// draws nothing): only its runs are counted.
void DrawLegacyLogicLabel() { ++LogicPage.LabelRuns; }

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) != 0; }

// Corrects the stored number itself through the reference, then returns the 0-based index: 0
// becomes 1 and gives index 0, 40 becomes 16 and gives index 15. Callers can therefore index the
// name and colour tables without a check of their own.
uint8_t ShownChannel() {
  uint8_t& n = LogicPage.ChannelNumber;
  if (n == 0) n = 1;
  if (n > kLogicChannelMax) n = kLogicChannelMax;
  return static_cast<uint8_t>(n - 1);
}

// Rounds to nearest while FromPercent truncates, a pairing that returns every percentage
// unchanged: 50 percent is stored as 127, and (12700 + 127) / 255 gives 50 again. The ends match
// too, 0 with 0 and 255 with 100.
uint8_t ToPercent(uint8_t component) { return static_cast<uint8_t>((component * 100 + 127) / 255); }
uint8_t FromPercent(uint8_t percent) { return static_cast<uint8_t>(std::min<int>(percent, 100) * 255 / 100); }

// The buffer must already hold a terminated text, since the write position comes from strlen. Text
// that does not fit is cut at cap, and a full buffer is left as it is.
void Append(char* out, size_t cap, const char* text) {
  const size_t n = std::strlen(out);
  if (n + 1 < cap) std::snprintf(out + n, cap - n, "%s", text);
}

// The name of logic channel ch (0..15): its 20 characters (the setup keeps
// them blank-padded, without an end) less the trailing blanks.
struct LogicName {
  // The copy lives in the object, so a temporary's text may be passed to snprintf but must not be
  // kept beyond that statement. The added terminator has to come before the trim, which works on a
  // C string.
  explicit LogicName(uint8_t ch) {
    std::memcpy(text, Setup.LogicChannelNames[ch % kLogicChannelMax], kLogicNameLength);
    text[kLogicNameLength] = '\0';
    TrimTrailingSpaces(text);
  }
  char text[kLogicNameLength + 1];
};

void WriteLaneLines() {
  const uint8_t count = std::min<uint8_t>(Shared(Setup.ValidChannels.LogicChannelCount), kLogicChannelMax);
  LogicPage.LaneLineCount = count;
  // Runs over all sixteen lines, not just the count, so that lines of channels no longer counted
  // are emptied. The first line reads " 1 (13) : " and the name.
  for (uint8_t i = 0; i < kLogicChannelMax; ++i) {
    char* line = LogicPage.LaneLines[i];
    line[0] = '\0';
    if (i >= count) continue;
    std::snprintf(line, kLogicLaneLineSize, "%2d (%2d) : %s", i + 1, LogicConnectorPins[i], LogicName(i).text);
  }
}

void LogicPageAfterPaint() {
  if (LegacyScreenId != kLegacyScreenLogicChannels) return;
  WriteLaneLines();
  LogicPage.Legend[0] = GetLangText(TxtMenuLogicGround);
  LogicPage.Legend[1] = GetLangText(TxtMenuLogicSupply);
  LogicPage.Legend[2] = GetLangText(TxtMenuLogicAlarmA);
  LogicPage.Legend[3] = GetLangText(TxtMenuLogicAlarmB);
}

void PlaceLogicPageItems() {
  ClearMenuTree();
  const uint8_t ch = ShownChannel();
  // The level is kept here and restored at the end because filling the slots moves the current
  // level; without that, stepping the channel number would leave the user on the validity level.
  const uint8_t level = CurrentMenuLevel();

  MenuLevelTitles[kLevelChannel] = &TxtMenuLogicChange;
  SetMenuLevel(kLevelChannel);
  // The table record is const and shared, so a copy receives the channel's name address. The slot
  // refers to this copy, which is why it has static storage. Changing the channel number needs a
  // new placing to aim it at the other name.
  LogicNameField = *MenuRecord(kMiLogicName);
  LogicNameField.Variable = Setup.LogicChannelNames[ch];
  const uint32_t colour = Setup.LogicColours[ch];
  LogicPage.ColourPercent[0] = ToPercent(ColourBlue(colour));
  LogicPage.ColourPercent[1] = ToPercent(ColourGreen(colour));
  LogicPage.ColourPercent[2] = ToPercent(ColourRed(colour));
  PlaceMenuItem(0, MenuRecord(kMiLogicChannelNumber));
  PlaceMenuItem(1, &LogicNameField);
  PlaceMenuItem(2, MenuRecord(kMiLogicChannelLine));
  PlaceMenuItem(3, MenuRecord(kMiLogicColourBlue));
  PlaceMenuItem(4, MenuRecord(kMiLogicColourGreen));
  PlaceMenuItem(5, MenuRecord(kMiLogicColourRed));

  MenuLevelTitles[kLevelValidity] = &TxtMenuLogicValidity;
  SetMenuLevel(kLevelValidity);
  // Slots are filled without gaps. With logic on outside network mode the count is in slot 1,
  // after the on/off item; in network mode that item is absent and the count takes slot 0. With
  // logic off outside network mode, the on/off item stands alone.
  uint8_t slot = 0;
  if (!NetworkMode()) PlaceMenuItem(slot++, MenuRecord(kMiLogicOnOff));
  if (Shared(Setup.ValidChannels.LogicChannelsOn) != 0 || NetworkMode()) {
    PlaceMenuItem(slot++, MenuRecord(kMiLogicCount));
    PlaceMenuItem(slot++, MenuRecord(kMiLogicHeight));
    PlaceMenuItem(slot++, MenuRecord(kMiLogicPosition));
    PlaceMenuItem(slot++, MenuRecord(kMiLogicSettingsLine));
  }
  SetMenuLevel(level);
}

// Null when no condition is being edited, so each caller tests the result before use.
TriggerCondition* EditedCondition() { return ConditionPage.Condition; }

// After a pattern key: the next input, the channel count applied.
void AfterPatternKey() {
  // Wraps from input 15 to input 0. The step is taken even when there was no condition to edit.
  LogicPage.PatternInput = static_cast<uint8_t>((LogicPage.PatternInput + 1) % kLogicChannelMax);
  ApplyLogicChannelCount();
}

}  // namespace

void ResetLogicPageState() {
  LogicPage = {};
  LogicPage.ChannelNumber = 1;
  LogicMenuPosition = {};
  LogicNameField = {};
  LogicCombinationItem = {};
}

// ---- layout ----
void ApplyLogicTraceLayout() {
  MenuState.LegacyEditFlag = 1;
  MenuState.MenuEditStep = 1;
  // The screen settings window reads the height on the interface thread.
  uint16_t height = Shared(Setup.LogicTraceHeight);
  // The upper limit is applied first so that the minimum wins if the two conflict: with a limit of
  // 2 the height ends at 3.
  if (height > LogicTraceHeightLimit) height = LogicTraceHeightLimit;
  if (height < kLogicTraceHeightMin) height = kLogicTraceHeightMin;
  Shared(Setup.LogicTraceHeight) = height;
  ApplyLogicChannelCount();
  DrawLogicPageLanes();
}

void ApplyLogicChannelCount() {
  // The count is corrected before the layout is computed from the setup: 0 becomes 1 and 20
  // becomes 16.
  const uint8_t count = Shared(Setup.ValidChannels.LogicChannelCount);
  if (count == 0) Shared(Setup.ValidChannels.LogicChannelCount) = 1;
  if (count > kLogicChannelMax) Shared(Setup.ValidChannels.LogicChannelCount) = kLogicChannelMax;
  {
    // The lane count is the chart layout's, which the tick reads under this lock.
    CriticalSectionHold hold(ChannelSetupLock);
    ComputeTextRowCount();
  }
  if (LegacyScreenId != kLegacyScreenTrace) {
    EmptyHook();  // the trace refresh
    DrawLegacyLogicLabel();
  }
  DrawLogicPageLanes();
}

void DrawLogicPageLanes() {
  if (LegacyScreenId != kLegacyScreenLogicChannels) return;
  WriteLaneLines();
  const uint8_t count = Shared(Setup.ValidChannels.LogicChannelCount);
  // Compares the lanes the layout provides with the channels asked for: with 12 lanes for 16
  // channels the second notice line starts with 12.
  LogicPage.NoticeShown = Shared(Setup.ValidChannels.LogicChannelsOn) != 0 && LogicLaneCount != count;
  // Cleared before the early return, so an earlier notice does not remain once the lanes fit
  // again.
  for (auto& line : LogicPage.Notice) line[0] = '\0';
  if (!LogicPage.NoticeShown) return;
  std::snprintf(LogicPage.Notice[0], kLogicLaneLineSize, "%s", GetLangText(TxtMenuLogicNoticeHead));
  std::snprintf(LogicPage.Notice[1], kLogicLaneLineSize, "%2d %s", LogicLaneCount, GetLangText(TxtMenuLogicPageTitle));
  std::snprintf(LogicPage.Notice[2], kLogicLaneLineSize, "%s", GetLangText(TxtMenuLogicNoticeTail));
}

// The mask bit takes precedence over the pattern bit. Pattern 0x0005 with mask 0x0002 starts "1X10
// ", input 1 being bit 0. The loop writes 20 characters including a final blank, so the terminator
// fills the last of the kLogicMaskTextSize bytes.
void FormatLogicMask(char* out, const TriggerCondition& condition) {
  size_t n = 0;
  for (int i = 0; i < kLogicChannelMax; ++i) {
    const uint32_t bit = 1u << i;
    out[n++] = (condition.LogicMask & bit) ? 'X' : (condition.LogicPattern & bit) ? '1' : '0';
    if (i % 4 == 3) out[n++] = ' ';
  }
  out[n] = '\0';
}

// ---- the logic page ----
void OpenLogicChannelMenu() {
  ++LogicPage.Builds;
  OpenMenuScreen();
  // A fresh position is taken only when arriving from another page; reopening this one, as the
  // on/off item and the band touch do, keeps the user's place.
  if (MenuState.Position != &LogicMenuPosition) LogicMenuPosition = FreshMenuPosition();
  MenuState.Position = &LogicMenuPosition;
  MenuState.MenuLevelCount = kLogicPageLevels;
  DrawMenuTitle(&TxtMenuLogicPageTitle);
  DrawMenuFrame();
  // Set before the redraw because LogicPageAfterPaint does nothing under any other screen id.
  LegacyScreenId = kLegacyScreenLogicChannels;
  MenuAfterPaintHook = LogicPageAfterPaint;
  PlaceLogicPageItems();
  RedrawMenu();
}

// The number is kept in 1..16 by the placing.
void OnLogicChannelNumberItem() { PlaceLogicPageItems(); }

void OnLogicColourItem() {
  const uint8_t ch = ShownChannel();
  // All three components are rewritten whichever percentage was edited, so each is limited to 100
  // first. A component that was not edited also takes its percentage's value: 128 is shown as 50
  // and stored back as 127.
  for (uint8_t& p : LogicPage.ColourPercent) p = std::min<uint8_t>(p, 100);
  uint32_t colour = Setup.LogicColours[ch];
  SetColourBlue(colour, FromPercent(LogicPage.ColourPercent[0]));
  SetColourGreen(colour, FromPercent(LogicPage.ColourPercent[1]));
  SetColourRed(colour, FromPercent(LogicPage.ColourPercent[2]));
  Setup.LogicColours[ch] = colour;
}

void OnLogicOnOffItem() {
  if (!NetworkMode()) ApplyLogicChannelCount();
  // The page is rebuilt because the on/off state decides which validity items exist. From any
  // other screen the handler goes to the paper menu instead.
  if (LegacyScreenId == kLegacyScreenLogicChannels)
    OpenLogicChannelMenu();
  else
    OpenPaperMenu();
}

void OnLogicCountItem() { ApplyLogicChannelCount(); }
void OnLogicLayoutItem() { ApplyLogicTraceLayout(); }

// The level-0 line with the shown channel's name.
void DrawLogicChannelLine() {
  BeginMenuLine();
  const uint8_t ch = ShownChannel();
  std::snprintf(LogicPage.ChannelLine, sizeof LogicPage.ChannelLine, "%s %2d : %s", GetLangText(TxtMenuLogicChannel),
                ch + 1, LogicName(ch).text);
}

// The level-2 line: the count, the height and the position.
void DrawLogicSettingsLine() {
  BeginMenuLine();
  char* out = LogicPage.SettingsLine;
  const size_t cap = sizeof LogicPage.SettingsLine;
  // Append looks for the end of the existing text, so the line must be emptied before the first
  // piece; otherwise each paint would lengthen the previous line.
  out[0] = '\0';
  char number[16];
  Append(out, cap, GetLangText(TxtMenuLogicCount));
  std::snprintf(number, sizeof number, "  %2d  ", int(Shared(Setup.ValidChannels.LogicChannelCount)));
  Append(out, cap, number);
  std::snprintf(number, sizeof number, "%d", static_cast<int>(Shared(Setup.LogicTraceHeight)));
  Append(out, cap, number);
  Append(out, cap, GetLangText(TxtMenuMm));
  Append(out, cap, " ");
  Append(out, cap, GetLangTextItem(TxtMenuTopBottom, Shared(Setup.LogicGridOn) != 0 ? 1 : 0));
}

// ---- the logic pattern keys ----
void PlaceLogicPatternKeys() {
  LogicCombinationItem = *MenuRecord(kMiLogicCombination);
  TriggerCondition* c = EditedCondition();
  // The address is taken at placing time, so the keys must be placed again when another condition
  // is edited. The pattern key handlers, in contrast, look the condition up at each press.
  LogicCombinationItem.Variable = c ? &c->LogicCombination : nullptr;
  PlaceMenuItem(0, MenuRecord(kMiLogicPatternLow));
  PlaceMenuItem(1, MenuRecord(kMiLogicPatternHigh));
  PlaceMenuItem(2, MenuRecord(kMiLogicPatternAny));
  PlaceMenuItem(3, &LogicCombinationItem);
  PlaceMenuItem(4, MenuRecord(kMiLogicTypeEdge));
  PlaceMenuItem(5, MenuRecord(kMiLogicPatternUp));
  PlaceMenuItem(6, MenuRecord(kMiLogicPatternDown));
  PlaceMenuItem(7, MenuRecord(kMiLogicPatternLine));
}

// The mask bit must be cleared along with the pattern bit, or the input would still count as
// ignored. For input index 2 the bit is 4.
void LogicPatternKeyLow() {
  if (TriggerCondition* c = EditedCondition()) {
    const uint32_t bit = 1u << (LogicPage.PatternInput % kLogicChannelMax);
    c->LogicPattern &= ~bit;
    c->LogicMask &= ~bit;
  }
  AfterPatternKey();
}

void LogicPatternKeyHigh() {
  if (TriggerCondition* c = EditedCondition()) {
    const uint32_t bit = 1u << (LogicPage.PatternInput % kLogicChannelMax);
    c->LogicPattern |= bit;
    c->LogicMask &= ~bit;
  }
  AfterPatternKey();
}

void LogicPatternKeyAny() {
  // The pattern bit keeps its former value underneath; it has no effect on the text while the mask
  // bit is set.
  if (TriggerCondition* c = EditedCondition()) c->LogicMask |= 1u << (LogicPage.PatternInput % kLogicChannelMax);
  AfterPatternKey();
}

void LogicPatternPrevious() {
  // Adding the channel count before subtracting keeps the remainder non-negative: from input 0, (0
  // + 16 - 1) % 16 gives 15.
  LogicPage.PatternInput = static_cast<uint8_t>((LogicPage.PatternInput + kLogicChannelMax - 1) % kLogicChannelMax);
}
void LogicPatternNext() {
  LogicPage.PatternInput = static_cast<uint8_t>((LogicPage.PatternInput + 1) % kLogicChannelMax);
}

// The pattern line: "Voie logique", the edited input, its name and the sixteen
// pattern characters.
void DrawLogicPatternLine() {
  BeginMenuLine();
  // Starts empty so that the line still shows the input and its name when there is no condition.
  char mask[kLogicMaskTextSize] = "";
  if (const TriggerCondition* c = EditedCondition()) FormatLogicMask(mask, *c);
  const uint8_t input = LogicPage.PatternInput % kLogicChannelMax;
  std::snprintf(LogicPage.PatternLine, sizeof LogicPage.PatternLine, "%s %2d %s  %s", GetLangText(TxtMenuLogicChannel),
                input + 1, LogicName(input).text, mask);
}

// ---- the touch of the logic band ----
void LogicBandTouch() {
  const bool in_band =
      LegacyTouchX > 0 && LegacyTouchX < MenuPanelLeft() - 5 && LegacyTouchY >= kMenuPanelTop + kMenuTopBand;
  if (!in_band) return;
  // Tested before anything else in the band, so a touch with the zoom window open neither changes
  // page nor switches the channels.
  if (ZoomWindowOpen) {
    ShowMenuHelp(nullptr);
    return;
  }
  // The first touch just opens the page; the on/off state changes from the next touch on.
  if (LegacyScreenId != kLegacyScreenLogicChannels) {
    OpenLogicChannelMenu();
    return;
  }
  if (!NetworkMode())
    Shared(Setup.ValidChannels.LogicChannelsOn) = Shared(Setup.ValidChannels.LogicChannelsOn) != 0 ? 0 : 1;
  // Also reached in network mode, where nothing was toggled. Opening again places the validity
  // items that match the new state.
  OpenLogicChannelMenu();
}
