// The legacy record-view menu: its builder and handlers, the pointer handler
// of the legacy record view and the cursor lines.
#include "recording/record_view_menu.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "chart/chart_layout.h"
#include "chart/chart_render.h"
#include "core/channel_set.h"
#include "core/legacy_draw.h"
#include "core/prefs_block.h"
#include "core/run_at_start.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "recording/gonogo_template.h"
#include "recording/record_format.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> RecordViewActive = 0;
std::atomic<uint8_t> MemoryOutputActive = 0;
uint8_t ReplayReloadFlag = 0;
uint8_t RecordFileLoadRequest = 0;
uint8_t CursorRedrawFlag = 0;
uint8_t RecordMenuFlag = 0;
uint8_t SavedTimeCursor = 0;
uint8_t ScrollStep = 0;
uint8_t ChannelPage = 0;
uint8_t RecordViewScreenMode = 0;
uint8_t CursorModeChoice = 0;
uint8_t CursorChannelChoice = 0;
MemoryViewPointer ViewPointer = {-1, 0, 0};
CursorLineTrace ValueCursorLines[2] = {};
uint32_t CursorErasures = 0;

namespace {

constexpr uint8_t kTimeCursorScreen = 3;
constexpr uint8_t kValueCursorScreen = 4;
constexpr uint8_t kScrollingMode = 2;
constexpr uint8_t kValueMode = 1;
constexpr uint8_t kGraphXy = 1;
constexpr uint16_t kPerMille = 1000;
constexpr int kPickDistance = 3;  // pixels around a cursor that pick it
constexpr int kNetworkChannelLimit = 244;
// The keys with which the cursor-mode item only takes the pair of the active
// cursor, without a rebuild.
constexpr uint16_t kPairKeys[] = {1232, 2104, 2105, 2256};

// The scroll item's second line: the six fields of the step's text.
constexpr int kScrollCaptionBytes = 96;
char ScrollCaptionBytes[kScrollCaptionBytes] = {};

// Packs the current step's text in each language one after the other, up to 15 characters each.
// The buffer is cleared first, so the byte skipped after each field is its terminator. With six
// languages, step 2 in language 1 is field 2 x 6 + 1 = 13.
void WriteScrollCaption() {
  std::memset(ScrollCaptionBytes, 0, sizeof ScrollCaptionBytes);
  size_t at = 0;
  for (uint8_t language = 0; language < kLanguageCount; ++language) {
    const char* field =
        GetLangField(TxtMenuScrollSteps, static_cast<uint8_t>((ScrollStep & 3) * kLanguageCount + language));
    const size_t n = field ? strnlen(field, 15) : 0;
    if (at + n + 1 >= sizeof ScrollCaptionBytes) break;
    std::memcpy(ScrollCaptionBytes + at, field, n);
    at += n + 1;
  }
}

MenuPosition ZoomCursorPosition = {};

bool InRecordView() { return RecordViewActive == 1; }
bool XyGraph() { return Shared(Setup.GraphType) == kGraphXy; }

// Modes 0 and 1 give cursors 0..1 and 2..3. Scrolling gives 4 or 5, which is no cursor, but
// halving it still yields the mode and its low bit the cursor of the pair.
void SelectFromMode() { ActiveCursor = static_cast<uint8_t>(2 * CursorMode + SavedTimeCursor); }

// What every cursor item ends with.
void RebuildAfterCursorItem() {
  if (TraceDisplayMode != 1) BuildScrollStepMenu();
  // Copied after the rebuild, because outside network analysis the builder sets CursorChannel from
  // CurrentChannel.
  TemplateChannel = CursorChannel;
  RedrawCursorsIfShown();
}

// The shown channels need more lines than one legacy readout page.
bool MoreThanOneReadoutPage() { return ChannelSetCountAll(DisplayedChannels[0]) > kLegacyReadoutLines; }

// ---- the pointer ----
int16_t TraceRight() { return MenuColumn(); }

// A time cursor's screen column and the cursor value of a column, in the
// unit the cursor is kept in (chart columns on the XY page, per mille of the
// trace width elsewhere).
bool KeptInColumns() { return CurrentPageId == kPageXY; }
// On a trace 800 pixels wide, a cursor kept as 250 per mille lies at column 200; TimeCursorAt
// turns column 200 back into 250.
double TimeCursorX(uint8_t n) {
  const double v = TimeCursor[n & 1];
  return KeptInColumns() ? v : v * TraceArea.FtWidth / kPerMille;
}
uint16_t TimeCursorAt(int16_t x) {
  const double column = std::max<int16_t>(x, 0);
  if (KeptInColumns()) return static_cast<uint16_t>(std::min(column, static_cast<double>(ChartWidth)));
  // A width of 0, before any layout, is taken as 1 so that the division below stays defined; the
  // clamp then limits the result.
  const double width = TraceArea.FtWidth > 0.0f ? TraceArea.FtWidth : 1.0;
  return static_cast<uint16_t>(std::clamp(std::round(column * kPerMille / width), 0.0, double(kPerMille)));
}

// The band a value cursor is placed in: its top row and height on the screen.
void ValueBand(double* top, double* height) {
  float h = 0.0f, centre = 0.0f;
  if (XyGraph()) {
    h = ChartHeight;
    centre = h / 2.0f;
  } else {
    // The centre is counted from the top of the trace area, so RecordViewTop is added to get a
    // screen row. An empty band gets height 1, since ValueCursorAt divides by it.
    ChartChannelBand(CursorChannel, &h, &centre);
  }
  *height = h > 0.0f ? h : 1.0;
  *top = RecordViewTop() + centre - h / 2.0;
}
// With a band top of 100 and a height of 400, position 250 is row 200, or row 400 when positions
// count from the bottom. ValueCursorAt is the inverse and must use the same direction.
double ValueCursorY(uint8_t n) {
  double top = 0, height = 1;
  ValueBand(&top, &height);
  double position = ValueCursor[n & 1];
  if (ValueCursorsFromBottom) position = kPerMille - position;
  return top + height * position / kPerMille;
}
uint16_t ValueCursorAt(int16_t y) {
  double top = 0, height = 1;
  ValueBand(&top, &height);
  double position = std::clamp(std::round((y - top) * kPerMille / height), 0.0, double(kPerMille));
  // Flipped after the clamp, so the result stays within 0..1000 and fits the unsigned cursor.
  if (ValueCursorsFromBottom) position = kPerMille - position;
  return static_cast<uint16_t>(position);
}

// Puts cursor c (0..3) on the pointer.
void PlaceCursor(uint8_t c, int16_t x, int16_t y) {
  EraseCursorLine();
  if (c < 2)
    TimeCursor[c] = TimeCursorAt(x);
  else
    ValueCursor[c - 2] = ValueCursorAt(y);
}

// The lines of the shown pair.
void DrawCursorPair() {
  for (uint8_t n = 0; n < 2; ++n) {
    if (CursorMode == kValueMode)
      DrawValueCursorLine(n);
    else
      DrawTimeCursorLine(n);
  }
  RedrawCursorsIfShown();
}

// Makes c the active cursor and the one that following moves drag. Its place in the pair is saved
// too, so that a change between time and value cursors stays on the first or the second.
void SelectCursor(uint8_t c) {
  ActiveCursor = c;
  SavedTimeCursor = static_cast<uint8_t>(c & 1);
  ViewPointer.DraggedCursor = static_cast<int8_t>(c);
}

void PressOnRecordBar(int16_t x) {
  if (!InRecordView()) return;
  const double width = TraceRight() > 0 ? TraceRight() : 1;
  const double fraction = std::clamp(x / width, 0.0, 1.0);
  const double length = Prefs.ZoomLength;
  // Centres the zoom window on the pointer: with a span of 1000 and a length of 200, a press at
  // three quarters starts it at 650, and one at the right edge at 800 instead of 900. The inner
  // max keeps the upper bound from falling below 0 when the window is longer than the span, as
  // std::clamp requires.
  Prefs.ZoomStart = std::clamp(fraction * FilledSpan - length / 2.0, 0.0, std::max(FilledSpan - length, 0.0));
  UpdateZoomWindow(-1);
}

void PressOnTrace(uint16_t key, int16_t x, int16_t y) {
  if (CursorMode == kScrollingMode) {
    ScrollZoomWindow(key == kViewPressBack ? -1 : 1);
    return;
  }
  const bool value = CursorMode == kValueMode;
  const uint8_t first = value ? 2 : 0;
  for (uint8_t n = 0; n < 2; ++n) {
    const double at = value ? ValueCursorY(n) : TimeCursorX(n);
    // A press near a cursor only takes hold of it and does not move it. When both are within
    // reach, the first of the pair wins.
    if (std::fabs(at - (value ? y : x)) <= kPickDistance) {
      SelectCursor(static_cast<uint8_t>(first + n));
      DrawCursorPair();
      return;
    }
  }
  // Elsewhere: the other cursor of the pair comes to the pointer.
  const uint8_t other = static_cast<uint8_t>(first + ((ActiveCursor & 1) ^ 1));
  PlaceCursor(other, x, y);
  SelectCursor(other);
  DrawCursorPair();
}

}  // namespace

const LangText ScrollStepCaption{ScrollCaptionBytes, kScrollCaptionBytes - 1};

int16_t RecordViewTop() { return static_cast<int16_t>(kMenuPanelTop + kMenuTopBand); }
int16_t RecordViewBottom() { return static_cast<int16_t>(ScreenHeight - kRecordBarHeight); }

void BuildScrollStepMenu() {
  RecordViewScreenMode = CursorMode == kValueMode ? kValueCursorScreen : kTimeCursorScreen;
  if (!InRecordView() && CursorMode == kScrollingMode) CursorMode = 0;
  // An XY graph has value cursors only: an active time cursor 0 or 1 becomes 2 or 3, keeping its
  // place in the pair.
  if (XyGraph()) {
    CursorMode = kValueMode;
    if (ActiveCursor < 2) ActiveCursor = static_cast<uint8_t>(ActiveCursor + 2);
    if (CurrentChannel == Shared(Setup.XyChannelX)) {
      ValueCursorsFromBottom = 1;
      VerticalChartMode = 1;
    }
  }
  // In network analysis the cursor channel is chosen by OnCursorChannelItem from a channel set, so
  // it must not be overwritten here.
  if (Shared(Setup.NetworkAnalysisMode) != 1) CursorChannel = CurrentChannel.load();
  CursorsShown = 1;
  // Taken after the corrections above, so that the mode item steps on from the mode really in
  // force.
  CursorModeChoice = CursorMode;
  WriteScrollCaption();
  // The eight slots of the level, as the cursor mode and the view allow.
  for (uint8_t slot = 0; slot < 8; ++slot) PlaceMenuItem(slot, nullptr);
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  PlaceMenuItem(7, MenuRecord(kMiViewCursorMode));
  if (CursorMode == 0 || CursorMode == kScrollingMode) {
    PlaceMenuItem(1, MenuRecord(kMiViewCursorChoice));
    if (InRecordView()) {
      PlaceMenuItem(2, MenuRecord(kMiViewScroll));
      PlaceMenuItem(3, MenuRecord(kMiViewZoomIn));
      PlaceMenuItem(4, MenuRecord(kMiViewZoomOut));
      PlaceMenuItem(5, MenuRecord(kMiViewZoomCursors));
    }
  }
  PlaceMenuItem(XyGraph() ? 6 : 5, MenuRecord(kMiRunTraceConfig));
  if (MoreThanOneReadoutPage()) PlaceMenuItem(6, MenuRecord(kMiViewOtherChannels));
  RefreshMenuPage();
}

void OpenZoomCursorMenu() {
  ClearMenuTree();
  ZoomCursorPosition = FreshMenuPosition();
  // MenuState keeps this address after the call returns, so the position cannot be a local
  // variable.
  MenuState.Position = &ZoomCursorPosition;
  MenuState.MenuLevelCount = 1;
  MenuLevelTitles[0] = &TxtMenuCursor;
  MenuState.MenuReturnCallback = [](uint32_t, uint32_t, uint32_t) { OpenRunMenu(); };
  LegacyInputMode = kInputTrace;
  BuildScrollStepMenu();
  RedrawMenu();
}

void OnClockItem() {
  if (Shared(Prefs.RecorderState) != 0) {
    LegacyScreenId = kLegacyScreenBuilding;
    HandleRunKey();
  } else {
    ShowRecordedDataView();
  }
}

void OnOtherChannelsItem() {
  ++ChannelPage;
  RedrawCursorsAndReadouts();
}

void SelectTimeCursors() {
  // Scrolling mode is left as it is; only value mode is ended, going from V2 back to T2 through
  // SavedTimeCursor.
  if (CursorMode == kValueMode) {
    CursorMode = 0;
    ActiveCursor = SavedTimeCursor;
  }
  RebuildAfterCursorItem();
}

void SelectValueCursors() {
  CursorMode = kValueMode;
  ActiveCursor = static_cast<uint8_t>(SavedTimeCursor + 2);
  RebuildAfterCursorItem();
}

// Takes over the stepped mode, then rebuilds. Scrolling is replaced by the time cursors outside
// the record view or with TraceDisplayMode 1.
void OnCursorModeItem(uint16_t key) {
  CursorMode = CursorModeChoice;  // what the item stepped
  if ((!InRecordView() || TraceDisplayMode == 1) && CursorMode == kScrollingMode) CursorMode = 0;
  for (uint16_t k : kPairKeys)
    if (k == key) {
      // These keys undo the step: the mode and the place in the pair are read back from the active
      // cursor, so 3 gives mode 1 and second cursor.
      CursorMode = static_cast<uint8_t>(ActiveCursor / 2);
      SavedTimeCursor = static_cast<uint8_t>(ActiveCursor % 2);
      CursorModeChoice = CursorMode;
      return;
    }
  SelectFromMode();
  RebuildAfterCursorItem();
}

void OnCursorChoiceItem() {
  if (CursorMode == kScrollingMode) CursorMode = 0;
  SelectFromMode();
  RebuildAfterCursorItem();
}

// The first use only enters scrolling mode with the step unchanged; further uses go through steps
// 0 to 3 and back to 0.
void OnScrollItem() {
  if (CursorMode == kScrollingMode)
    ScrollStep = static_cast<uint8_t>((ScrollStep + 1) % 4);
  else
    CursorMode = kScrollingMode;
  SelectFromMode();
  RebuildAfterCursorItem();
  // Needed although the builder writes the caption too, because the rebuild is skipped with
  // TraceDisplayMode 1.
  WriteScrollCaption();
}

void OnCursorChannelItem() {
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    // The record view picks among the channels the record holds, the live view among those the
    // setup shows. SelectChannelInSet then sets CursorChannel, CurrentChannel and TemplateChannel
    // together.
    const ChannelSelection& set = InRecordView() ? CurrentBlock.BlockChannels : Setup.NetworkShownSet;
    SelectChannelInSet(kNetworkChannelLimit, set);
  }
  RebuildAfterCursorItem();
}

// ---- the pointer ----
void HandleMemoryViewKey(uint16_t key) {
  if (ZoomWindowOpen) return;
  if (InRecordView() && Shared(Prefs.RecorderState) == 0 && ReplayViewComplete == 0) return;
  const int16_t x = LegacyTouchX, y = LegacyTouchY;
  ViewPointer.X = x;
  ViewPointer.Y = y;
  if (key == kViewRelease) {
    ViewPointer.DraggedCursor = -1;
    return;
  }
  if (key == kViewMove) {
    if (ViewPointer.DraggedCursor < 0) return;
    PlaceCursor(static_cast<uint8_t>(ViewPointer.DraggedCursor), x, y);
    DrawCursorPair();
    return;
  }
  if (x < 0 || x >= TraceRight()) return;
  // Tested before the check on shown cursors, so the bar also works when none are shown.
  if (y >= RecordViewBottom() && y < static_cast<int16_t>(ScreenHeight)) {
    PressOnRecordBar(x);
    return;
  }
  if (y < RecordViewTop() || y >= RecordViewBottom()) return;
  if (CursorsShown == 0 && PlotRunning == 0) return;
  PressOnTrace(key, x, y);
}

// ---- the cursor lines ----
void DrawValueCursorLine(uint8_t n) {
  n &= 1;
  ValueCursorLines[n].Row = static_cast<int16_t>(std::lround(ValueCursorY(n)));
  // Cursor n of the value pair has number 2 + n, so at most one of the two lines is solid, and
  // neither while a time cursor is active.
  ValueCursorLines[n].Dashed = ActiveCursor != 2 + n;
}

void DrawTimeCursorLine(uint8_t) {}

void EraseCursorLine() {
  ++CursorErasures;
  PresentDrawingBuffer();
}

void SwitchCursorsOnTraceTouch() {
  const int16_t x = LegacyTouchX, y = LegacyTouchY;
  if (x < 0 || x >= TraceRight() || y < RecordViewTop() || y >= RecordViewBottom()) return;
  // Relies on RecordViewScreenMode as the menu builder last set it; the rebuild at the end of
  // either call updates it for the next touch.
  if (RecordViewScreenMode == kTimeCursorScreen)
    SelectValueCursors();
  else if (RecordViewScreenMode == kValueCursorScreen)
    SelectTimeCursors();
}

uint8_t GridColourIsSet() { return Setup.GridColour != 0 ? 1 : 0; }

void ResetRecordViewMenuState() {
  RecordViewActive = 0;
  MemoryOutputActive = 0;
  ReplayReloadFlag = RecordFileLoadRequest = CursorRedrawFlag = RecordMenuFlag = 0;
  SavedTimeCursor = ScrollStep = ChannelPage = RecordViewScreenMode = 0;
  CursorModeChoice = CursorChannelChoice = 0;
  ViewPointer = {-1, 0, 0};
  std::memset(ValueCursorLines, 0, sizeof ValueCursorLines);
  CursorErasures = 0;
  ZoomCursorPosition = {};
  // Must follow the reset of ScrollStep, from which the text is taken.
  WriteScrollCaption();
}

// The caption bytes start as zeros; this fills them without waiting for the first menu build.
const RunAtStart kStartValues(WriteScrollCaption);
