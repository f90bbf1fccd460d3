// The remote display, chart and speed commands: the page and display mode,
// the chart, base and text speeds, grids, graticule, colours, chart title and
// annotations, and the keyboard lock. They change the setup at once (under
// ConfigMutex, which the interpreter holds for every command) and ask the
// user interface for page changes through main-window messages.
#include "remote/display_commands.h"

#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "acquisition/sample_periods.h"
#include "acquisition/trace_parameters.h"
#include "chart/chart_columns.h"
#include "chart/chart_services.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "recording/recording_services.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"
#include "remote/period_conversion.h"
#include "settings/display_handlers.h"
#include "settings/paper_speed.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/trace_brushes.h"
#include "ui/shell/view_full_screen.h"

uint8_t RemoteKeyLock = 0;

namespace {

// Reply entries of the list replies.
constexpr uint8_t kEntryBaseSpeedSpeed = 56;
constexpr uint8_t kEntryBaseSpeedNone = 57;
constexpr uint8_t kEntryTextSpeed = 58;
constexpr uint8_t kEntryTextSpeedExt = 59;
constexpr uint8_t kEntryGridLengthItem = 81;

// Page words of "PAGe".
enum : uint32_t {
  kPageWordSetup = 0,
  kPageWordChan = 1,
  kPageWordTrigger = 2,
  kPageWordChart = 3,
  kPageWordScope = 4,
  kPageWordReplay = 5
};
// Display modes (GraphType).
constexpr uint8_t kGraphChart = 0;
constexpr uint8_t kGraphText = 2;
// The base speed with no speed.
constexpr uint32_t kBaseSpeedNone = 128;
constexpr uint32_t kBaseSpeedValues[] = {1, 2, 5, 10, 20, 25, 50, 100, 200};
constexpr uint32_t kBaseSpeedValueCount = sizeof kBaseSpeedValues / sizeof kBaseSpeedValues[0];
// Speed units of "BASESPeed:SPEed".
enum : uint32_t { kMmPerHour = 0, kMmPerMinute = 1, kMmPerSecond = 2 };
// From this text-speed index on, a period the conversion refuses stays
// refused by the text-speed command; below it the refusal is cleared.
constexpr int32_t kTextSpeedStrictIndex = 28;
// External paper pulses per millimetre, tenths, of "SPEed:EXT".
constexpr uint16_t kDefaultPulsesTenths = 160;
// Logic channels: their colour and name slots follow the 244 channels.
constexpr uint16_t kLogicSlotBase = kTraceBrushLogicBase;
constexpr uint32_t kLogicNameLength = 20;

void ReplyWord(uint32_t word, uint8_t format = 3) {
  ParamInt[0] = word;
  ReplyFormat = format;
}

bool OnLiveChart() { return LegacyScreenId == kLegacyTraceScreen; }

// The chart lays its traces out again after a grid or logic change.
void RefreshChartIfShown() {
  if (!OnLiveChart()) return;
  RefreshChartLayout();
  RedrawAfterValueChange();
}

// A colour word from three percentages (blue, green, red in the order of the
// commands, from ParamInt[first]); the brush of its trace follows.
void SetColourWord(uint32_t* target, uint16_t slot, int first) {
  ColourEditTarget = target;
  ColourEditPercent[0] = static_cast<uint8_t>(ParamInt[first + 2]);
  ColourEditPercent[1] = static_cast<uint8_t>(ParamInt[first + 1]);
  ColourEditPercent[2] = static_cast<uint8_t>(ParamInt[first]);
  SetColourFromPercent();
  ColourEditTarget = nullptr;
  SetTraceBrushColour(slot);
}

// The percentages of a colour word, blue first, into ParamInt[first..].
void ReplyColourWord(uint32_t colour, int first) {
  ParamInt[first] = ColourBlue(colour) * 100u / 255u;
  ParamInt[first + 1] = ColourGreen(colour) * 100u / 255u;
  ParamInt[first + 2] = ColourRed(colour) * 100u / 255u;
  ReplyFormat = 3;
}

// The text-speed and time-base setters store no index the period table does
// not hold: such a request is refused.
bool StorablePeriod(const PeriodIndex& p) { return p.index <= kMaxPeriodIndex; }

void ReplyPeriod(uint32_t index) {
  const PeriodWords w = PeriodOfIndex(index);
  ParamInt[0] = w.value;
  ParamInt[1] = w.unit;
  ReplyFormat = 3;
}

void OpenLockWindow() { OpenWindow(kWndVerrouillage); }
void CloseLockWindow() { RemoveTopWindow(); }

}  // namespace

// ---- page and display mode ----
void OnRemoteSetPage() {
  switch (ParamInt[0]) {
    case kPageWordSetup: PostAppMessage(kMsgShowConfigPage); break;
    case kPageWordChan: PostAppMessage(kMsgShowChannelPage); break;
    case kPageWordTrigger:
      OpenTriggerMenu();
      PostAppMessage(kMsgShowTriggerPage);
      break;
    case kPageWordChart: break;
    case kPageWordScope:
      EndMemoryOutputMode();
      PostAppMessage(kMsgShowDisplayPage);
      break;
    case kPageWordReplay:
      if (Shared(Prefs.RecorderState) != kRecorderIdle && Setup.MemoryMode != 0) {
        MemoryOutputActive = 0;
        RecordViewActive = Setup.GoNoGoMode != 0 ? 0 : 1;
        if (Shared(Setup.GraphType) == kGraphChart && Shared(Prefs.RecorderState) == kRecorderTriggered)
          ChartRedrawRequest = 1;
        if (Shared(Prefs.RecorderState) < kRecorderArmed) HandleRunKey();
      } else {
        MemoryOutputActive = 1;
        RecordViewActive = 1;
        ShowRecordedDataView();
      }
      PostAppMessage(kMsgShowDisplayPage);
      break;
  }
}
void OnRemoteQueryPage() { ReplyWord(RecordViewActive ? kPageWordReplay : kPageWordScope); }

void OnRemoteSetScreen() {
  Shared(Setup.GraphType) = static_cast<uint8_t>(ParamInt[0]);
  if (Shared(Setup.GraphType) == kGraphText) RecordViewActive = 0;
  EndMemoryOutputMode();
  PostAppMessage(kMsgShowDisplayPage);
}
void OnRemoteQueryScreen() { ReplyWord(Shared(Setup.GraphType)); }

// The view page shown again takes its full-screen state; the query answers
// the chart's own full-screen byte.
void OnRemoteSetScreenFt() {
  Shared(Setup.ParameterTablesShown) = static_cast<uint8_t>(ParamInt[0]);  // the view pages read it
  ViewFullScreen = static_cast<uint8_t>(ParamInt[1]);
  PostAppMessage(kMsgShowDisplayPage);
}
void OnRemoteQueryScreenFt() {
  ParamInt[0] = Shared(Setup.ParameterTablesShown);
  ParamInt[1] = FullScreenFlag;
}

void OnRemoteSetScreenXy() {
  // The channel words: 0 all channels, c + 1 channel c.
  uint8_t channel = static_cast<uint8_t>(ParamInt[0] - 1);
  ClampChannelIndex(&channel);
  Shared(Setup.XyChannelX) = channel;
  SelectXyDisplay();
}

void OnRemoteSetScreenTimeBase() {
  if (ParamInt[0] == 0) {
    Setup.SetupByte4E8F = 1;
  } else {
    Setup.SetupByte4E8F = 0;
    PeriodIndex p = ConvertPeriod(ParamInt[0], static_cast<uint8_t>(ParamInt[1]));
    // A cleared refusal of a value outside the list stores index 0.
    if (p.index > 38 || Setup.TextSpeedIndex < 25) p.error = 0;
    if (p.error != 0 || !StorablePeriod(p)) {
      SetRemoteError(kProhibitedArgument);
      return;
    }
    Shared(Setup.ScreenSpeedIndex) = p.index;
  }
  Shared(Setup.GraphType) = kGraphChart;
  TimeBaseIndex = static_cast<int32_t>(Shared(Setup.ScreenSpeedIndex));
  ApplySpeedChange();
  if (!OnLiveChart() || RecordViewActive) ResetRunState();
  PostAppMessage(kMsgShowDisplayPage);
}
void OnRemoteQueryScreenTimeBase() { ReplyPeriod(Shared(Setup.ScreenSpeedIndex)); }

// Only the live chart page freezes and resumes.
void OnRemoteSetScreenRun() {
  if (RecordViewActive || Shared(Setup.GraphType) != kGraphChart || !OnLiveChart()) {
    SetRemoteError(kContextError);
    return;
  }
  const bool on = ParamInt[0] == 1;
  if (on == (PlotRunning != 0)) TogglePlot();
}
void OnRemoteQueryScreenRun() { ReplyWord(PlotRunning ? 0 : 1); }

// ---- direct plot ----
void OnRemoteSetDirectPlot() {
  if (Setup.MemoryMode != 0) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  if (ParamInt[0] == 2) return;  // "XY": no direct XY plot
  Shared(Setup.DirectPlotOn) = static_cast<uint8_t>(ParamInt[0]);
}
void OnRemoteQueryDirectPlot() {
  if (Setup.MemoryMode != 0) {
    SetRemoteError(kProhibitedArgument);
    ReplyFormat = 0;
    return;
  }
  ReplyWord(Shared(Setup.DirectPlotOn));
}
void OnRemoteSetPapMode() { OnRemoteSetDirectPlot(); }
void OnRemoteQueryPapMode() { OnRemoteQueryDirectPlot(); }

// ---- speeds ----
void OnRemoteSetSpeedExt() {
  Setup.ExternalSpeedOn = 1;
  Setup.PulsesPerMmTenths = kDefaultPulsesTenths;
  UpdatePulsesPerMm();
}
void OnRemoteSetTextSpeedExt() { OnRemoteSetSpeedExt(); }

void OnRemoteSetSpeedLogExt() {
  Setup.ExternalSpeedOn = 1;
  Setup.PulsesPerMmTenths = static_cast<uint16_t>(ParamFloat[0] * 10.0f);
  UpdatePulsesPerMm();
}

// The base speed is stored also when it is refused: the index of the list
// position (0 for a value not in the list) and the unit.
void OnRemoteSetBaseSpeedSpeed() {
  uint32_t i = 0;
  while (i < kBaseSpeedValueCount && kBaseSpeedValues[i] != ParamInt[0]) ++i;
  if (i == kBaseSpeedValueCount) {
    SetRemoteError(kProhibitedArgument);
    i = 0;
  }
  const uint32_t unit = ParamInt[1];
  if (unit != kMmPerSecond && i >= 5) SetRemoteError(kProhibitedArgument);
  Setup.BaseSpeed = i + 5 * unit;
  if (HardwareEdition == 0) ApplyPaperSpeedLimits();
}
void OnRemoteSetBaseSpeedNone() {
  Setup.BaseSpeed = kBaseSpeedNone;
  if (HardwareEdition == 0) ApplyPaperSpeedLimits();
}
// The list reply names the entry of the stored speed; the SPEed entry is
// set-only and has no query of its own, so its values are filled here.
void OnRemoteQueryBaseSpeed() {
  const uint32_t index = Setup.BaseSpeed;
  if (index & 0x80) {
    ReplyWithEntry(kEntryBaseSpeedNone);
    return;
  }
  ReplyWithEntry(kEntryBaseSpeedSpeed);
  const uint32_t unit = index >= 10 ? kMmPerSecond : index / 5;
  const uint32_t i = unit == kMmPerSecond ? index - 10 : index % 5;
  ParamInt[0] = i < kBaseSpeedValueCount ? kBaseSpeedValues[i] : 0;
  ParamInt[1] = unit;
}

void OnRemoteSetTextSpeed() {
  PeriodIndex p = ConvertPeriod(ParamInt[0], static_cast<uint8_t>(ParamInt[1]));
  // A cleared refusal of a value outside the list stores index 0.
  if (Setup.TextSpeedIndex < kTextSpeedStrictIndex) p.error = 0;
  if (p.error != 0 || !StorablePeriod(p)) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  Setup.ExternalSpeedOn = 0;
  Setup.TextSpeedIndex = static_cast<int32_t>(p.index);
}
void OnRemoteQueryTextSpeed() {
  ReplyWithEntry(Setup.ExternalSpeedOn ? kEntryTextSpeedExt : kEntryTextSpeed);
  if (!Setup.ExternalSpeedOn) ReplyPeriod(static_cast<uint32_t>(Setup.TextSpeedIndex));
}

// ---- grids ----
void OnRemoteSetGrid() {
  GridLayout& grid = Setup.GridLayout;
  const uint32_t n = ParamInt[0];
  grid.GridCount = static_cast<uint8_t>(n >= 40u * Shared(Setup.ValidChannels.FunctionChannelsOn) + 204u ? 1 : n);
  const uint32_t style = ParamInt[1];
  if (style >= 2) {
    Shared(Setup.GraticuleMode) = static_cast<uint8_t>((style - 1) / 2);
    Shared(Setup.GraticuleOn) = static_cast<uint8_t>((style + 1) % 2);
  } else if (Shared(Setup.ValidChannels.LogicChannelsOn)) {
    Shared(Setup.ValidChannels.LogicChannelsOn) = static_cast<uint8_t>(style);
  }
  RefreshChartIfShown();
}
// The style word of the reply is the graticule value in the place of the
// style index (a documented quirk of the reply, kept for clients).
void OnRemoteQueryGrid() {
  ParamInt[0] = Shared(Setup.GridLayout.GridCount);
  ParamInt[1] = Shared(Setup.GraticuleMode);
  ReplyFormat = 2;
}

void OnRemoteSetGridLog() {
  Shared(Setup.ValidChannels.LogicChannelCount) = static_cast<uint8_t>(ParamInt[0]);
  Shared(Setup.LogicTraceHeight) = static_cast<uint16_t>(ParamInt[1]);
  Shared(Setup.LogicGridOn) = static_cast<uint8_t>(ParamInt[2]);
  if (Shared(Setup.ValidChannels.LogicChannelsOn)) RefreshChartIfShown();
}
void OnRemoteQueryGridLog() {
  ParamInt[0] = Shared(Setup.ValidChannels.LogicChannelCount);
  ParamInt[1] = Shared(Setup.LogicTraceHeight);
  ParamInt[2] = Shared(Setup.LogicGridOn);
  ReplyFormat = 2;
}

void OnRemoteSetGridLength() {
  if (ParamInt[0] - 1 > Shared(Setup.GridLayout.GridCount)) {
    SetRemoteError(kProhibitedArgument);
    return;
  }
  CheckCurrentGridLayout();
  if (OnLiveChart()) RefreshChartIfShown();
}
void OnRemoteQueryGridLength() {
  ReplyListCount = 0;
  for (uint32_t i = 0; i < Shared(Setup.GridLayout.GridCount) && ReplyListCount < kReplyListSize; ++i)
    ReplyList[ReplyListCount++] = kEntryGridLengthItem;
}
void OnRemoteQueryGridLengthItem() {
  std::strcpy(ReplyItemText, "A faire");
  ParamInt[0] = 0;
}

// "ALL" and "LOG" name no single channel: the command then changes nothing.
void OnRemoteSetGridChannel() {
  const uint32_t word = ParamInt[0];
  if (word == 0 || word > kLogicSlotBase) return;
  CurrentChannel = static_cast<uint8_t>(word - 1);
  GridLayout& grid = Setup.GridLayout;
  const uint32_t n = ParamInt[1] < grid.GridCount ? ParamInt[1] : grid.GridCount;
  grid.ChannelGrid[CurrentChannel] = static_cast<uint8_t>(n);
  Setup.ChannelGridIndex[CurrentChannel] = static_cast<uint8_t>(ParamInt[2]);
  RefreshChartIfShown();
}
void OnRemoteQueryGridChannel() {
  const uint8_t ch = CurrentChannel < kLogicSlotBase ? CurrentChannel.load() : 0;
  ParamInt[0] = ch + 1u;
  ParamInt[1] = Setup.GridLayout.ChannelGrid[ch];
  ParamInt[2] = Setup.ChannelGridIndex[ch];
  ReplyFormat = 2;
}

void OnRemoteSetGridXy() { Setup.XyFormat = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryGridXy() { ReplyWord(Setup.XyFormat); }

// Accepted; the grid lines are not drawn by this system.
void OnRemoteSetGridLine() {}

// ---- colours ----
void OnRemoteSetColor() {
  const uint8_t ch = CurrentChannel < kLogicSlotBase ? CurrentChannel.load() : 0;
  SetColourWord(&Setup.ChannelColour[ch], ch, 0);
}
void OnRemoteQueryColor() {
  const uint8_t ch = CurrentChannel < kLogicSlotBase ? CurrentChannel.load() : 0;
  ReplyColourWord(Setup.ChannelColour[ch], 0);
}

// The name field holds 20 bytes, NUL-padded when shorter and without a
// terminator when full: it is never read past its 20 bytes.
void OnRemoteSetDefLog() {
  const uint32_t n = ParamInt[0] - 1;
  char* name = Setup.LogicChannelNames[n];
  std::memset(name, 0, kLogicNameLength);
  std::memcpy(name, ParamText, strnlen(ParamText, kLogicNameLength));
  SetColourWord(&Setup.LogicColours[n], static_cast<uint16_t>(kLogicSlotBase + n), 1);
}
// The query always answers for logic channel 1.
void OnRemoteQueryDefLog() {
  ParamInt[0] = 1;
  ReplyColourWord(Setup.LogicColours[0], 1);
  std::memset(ParamText, 0, kFieldSize);
  std::memcpy(ParamText, Setup.LogicChannelNames[0], kLogicNameLength);
}

// ---- graticule, chart title and annotations ----
void OnRemoteSetGraticule() {
  Shared(Setup.GraticuleMode) = static_cast<uint8_t>(ParamInt[0]);
  Shared(Setup.GraticuleOn) = static_cast<uint8_t>(ParamInt[1]);
}
void OnRemoteQueryGraticule() {
  ParamInt[0] = Shared(Setup.GraticuleMode);
  ParamInt[1] = Shared(Setup.GraticuleOn);
}

void OnRemoteSetChartTitle() {
  std::memset(Setup.ChartTitle, 0, sizeof Setup.ChartTitle);
  std::memcpy(Setup.ChartTitle, ParamText, strnlen(ParamText, sizeof Setup.ChartTitle));
  Setup.ChartTitleTerminator = 0;
}
void OnRemoteQueryChartTitle() {
  std::memset(ParamText, 0, kFieldSize);
  size_t n = strnlen(Setup.ChartTitle, sizeof Setup.ChartTitle);
  while (n > 0 && Setup.ChartTitle[n - 1] == ' ') --n;
  // The reply field holds 99 characters; a longer title is cut there.
  if (n > kMaxFieldLength) n = kMaxFieldLength;
  std::memcpy(ParamText, Setup.ChartTitle, n);
}

void OnRemoteSetChartDate() { Shared(Setup.ChartDateOn) = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryChartDate() { ReplyWord(Shared(Setup.ChartDateOn)); }
void OnRemoteSetChartBoundary() { Shared(Setup.ChartBoundaryOn) = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryChartBoundary() { ReplyWord(Shared(Setup.ChartBoundaryOn)); }

void OnRemoteSetRdcBinaryBmp() { Setup.ScreenshotFormat = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryRdcBinaryBmp() { ReplyWord(Setup.ScreenshotFormat); }
void OnRemoteSetRdcBinaryType() {
  Shared(Setup.BinaryReadOption2) = static_cast<uint8_t>(ParamInt[0]);
  Shared(Setup.BinaryReadOption) = static_cast<uint8_t>(ParamInt[1]);
  Shared(Setup.BinaryReadType) = static_cast<uint8_t>(ParamInt[2]);
}
void OnRemoteQueryRdcBinaryType() {
  ParamInt[0] = Shared(Setup.BinaryReadOption2);
  ParamInt[1] = Shared(Setup.BinaryReadOption);
  ParamInt[2] = Shared(Setup.BinaryReadType);
}

// ---- keyboard lock ----
void SetRemoteKeyboardLock(bool on) {
  const bool locked = Shared(Prefs.KeyboardLock) != 0 || RemoteKeyLock != 0;
  if (on && !locked) {
    Shared(Prefs.KeyboardLock) = 1;
    RemoteKeyLock = 1;
    PostUiCall(OpenLockWindow);
  } else if (!on && locked) {
    Shared(Prefs.KeyboardLock) = 0;
    RemoteKeyLock = 0;
    PostUiCall(CloseLockWindow);
  }
}
void OnRemoteSetKeyBlock() { SetRemoteKeyboardLock(ParamInt[0] == 1); }
