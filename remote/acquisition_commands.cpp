// The remote acquisition and run commands: the recorder mode, the start, stop,
// trigger and alarm conditions, the memory and file recording settings, and
// the start, trigger and stop of runs and memory plots. They change the setup
// and ask the engine for run changes; they run in the interpreter.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/setup_rules.h"
#include "recording/realtime_file.h"
#include "recording/recording_services.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"
#include "remote/period_conversion.h"
#include "remote/plot_services.h"
#include "remote/remote_link.h"
#include "settings/channel_handlers.h"
#include "settings/recorder_mode.h"
#include "settings/settings_services.h"

namespace {

enum RecordMode : uint32_t { kRecordOff = 0, kRecordOn = 1, kRecordTrig = 2, kRecordMemTrig = 3 };
enum RecordStateWord : uint32_t { kStateOff = 0, kStateWaitTrigger = 1, kStateWaitEnd = 2 };
enum RecorderModeWord : uint32_t { kModeDirect = 0, kModeMemory = 1, kModeGoNoGo = 2, kModeFile = 3, kModePower = 4 };
enum SaveWord : uint32_t { kSaveNo = 0, kSaveMemory = 1, kSaveDisk = 2 };

// Command entries named in the reply lists.
constexpr uint8_t kEntryAlarmDefItem = 8;
constexpr uint8_t kEntryAlarmDef = 7;
constexpr uint8_t kEntryTrigCom = 47;
constexpr uint8_t kEntryStartManual = 61;
constexpr uint8_t kEntryStartTrig = 62;
constexpr uint8_t kEntryStartWait = 63;
constexpr uint8_t kEntryStartDate = 64;
constexpr uint8_t kEntryStartAuto = 65;
constexpr uint8_t kEntryStopManual = 67;
constexpr uint8_t kEntryStopTrig = 68;
constexpr uint8_t kEntryStopWait = 69;
constexpr uint8_t kEntryStopDate = 70;
constexpr uint8_t kEntryStopLength = 71;
constexpr uint8_t kEntryStopAuto = 72;
constexpr uint8_t kEntryRearm = 92;
constexpr uint8_t kEntryRearmSetup = 93;
constexpr uint8_t kEntryMemSpeed = 96;
constexpr uint8_t kEntryMemSpeedExt = 97;
constexpr uint8_t kEntryMemBlocItem = 99;
constexpr uint8_t kEntryPlotRecItem = 111;
constexpr uint8_t kEntryRecordItem = 136;

constexpr uint8_t kRearmBySetupCount = 2;
constexpr uint8_t kLevelAndMaskBits = 16;      // logic inputs a TRIG:LOG text can name
constexpr int kTrigChannelCount = 245;         // channel words 0..244 of a combination
constexpr uint16_t kChartRecordingScreen = 5;  // legacy screen that keeps its run display

struct AcquisitionCommandState {
  uint8_t current_alarm = 0;  // 0..3, chosen by the last ALArm
};
AcquisitionCommandState g;

// A word of an entry's keyword list (the lists live with the command table).
const char* ListWord(uint8_t entry, int param, uint32_t index) {
  const char* const* words = CommandTable[entry].params[param].words;
  for (uint32_t i = 0; words[i]; ++i)
    if (i == index) return words[i];
  return "";
}

bool RecorderIdle() { return Shared(Prefs.RecorderState) == 0 && Shared(Prefs.RunTraceState) == 0; }

TriggerCondition& Target() {
  if (RemoteConditionTarget == nullptr) RemoteConditionTarget = &Setup.StartCondition.Trigger;
  return *RemoteConditionTarget;
}

// The channel of a channel word (c + 1 for channel c; "ALL" and "LOG" are
// clamped like any channel index).
uint8_t ChannelOfWord(uint32_t word) {
  uint8_t ch = static_cast<uint8_t>(word - 1);
  ClampChannelIndex(&ch);
  return ch;
}

void SetTime(RunCondition& c, uint8_t kind, bool with_date) {
  c.Mode = kRunModeTime;
  c.TimeKind = kind;
  if (with_date) {
    c.Day = static_cast<uint8_t>(ParamInt[0]);
    c.Month = static_cast<uint8_t>(ParamInt[1]);
    c.Year = static_cast<uint8_t>(ParamInt[2]);
    c.Hour = static_cast<uint8_t>(ParamInt[3]);
    c.Minute = static_cast<uint8_t>(ParamInt[4]);
    c.Second = static_cast<uint8_t>(ParamInt[5]);
  } else {
    c.Hour = static_cast<uint8_t>(ParamInt[0]);
    c.Minute = static_cast<uint8_t>(ParamInt[1]);
    c.Second = static_cast<uint8_t>(ParamInt[2]);
  }
}

void ReplyTime(const RunCondition& c, bool with_date) {
  ReplyFormat = 2;
  if (with_date) {
    const uint32_t v[] = {c.Day, c.Month, c.Year, c.Hour, c.Minute, c.Second};
    for (int i = 0; i < 6; ++i) ParamInt[i] = v[i];
  } else {
    ParamInt[0] = c.Hour;
    ParamInt[1] = c.Minute;
    ParamInt[2] = c.Second;
  }
}

bool MemoryMode() { return Setup.MemoryMode == 1; }

// Appends to the TRIG reply text.
void Put(size_t* n, const char* text) {
  const int w = std::snprintf(ReplyItemText + *n, kReplyItemTextSize - *n, "%s", text);
  if (w > 0) *n += static_cast<size_t>(w);
  if (*n >= kReplyItemTextSize) *n = kReplyItemTextSize - 1;
}

}  // namespace

void ResetAcquisitionCommandState() { g = AcquisitionCommandState{}; }

// ---- recorder mode and function channels ----
void OnRemoteSetMode() {
  if (!RecorderIdle()) return;
  if (ParamInt[0] == kModePower)
    SelectNetworkAnalysisMode();
  else
    SetRecorderMode(static_cast<uint8_t>(ParamInt[0]));
}
void OnRemoteQueryMode() {
  if (Setup.MemoryMode == 0)
    ParamInt[0] = kModeDirect;
  else if (Setup.FileRecording == 1)
    ParamInt[0] = kModeFile;
  else if (Setup.GoNoGoMode == 1)
    ParamInt[0] = kModeGoNoGo;
  else
    ParamInt[0] = kModeMemory;
}

void OnRemoteSetFunction() {
  Shared(Setup.ValidChannels.FunctionChannelsOn) = static_cast<uint8_t>(ParamInt[0]);
  ApplyFunctionValid();
}
void OnRemoteQueryFunction() { ParamInt[0] = Shared(Setup.ValidChannels.FunctionChannelsOn) != 0 ? 1 : 0; }

// ---- alarms ----
void OnRemoteSetAlarm() {
  g.current_alarm = static_cast<uint8_t>(ParamInt[0] & 3);
  RemoteConditionTarget = &Setup.AlarmConditions[g.current_alarm];
}
void OnRemoteQueryAlarm() { ReplyWithEntry(kEntryAlarmDefItem); }
void OnRemoteSetAlarmDef() { Setup.AlarmMode[g.current_alarm] = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryAlarmDefItem() {
  std::snprintf(ReplyItemText, kReplyItemTextSize, "%s",
                ListWord(kEntryAlarmDef, 0, Setup.AlarmMode[g.current_alarm & 3]));
  ParamInt[0] = 0;
}

// ---- the condition the TRIG commands edit ----
void OnRemoteSetTrigLog() {
  uint32_t level = 0;
  uint32_t mask = 0;  // inputs no character names are held at level 0
  bool bad = false;
  for (uint8_t i = 0; i < kLevelAndMaskBits && ParamText[i] != 0; ++i) {
    const uint32_t bit = 1u << i;
    switch (ParamText[i]) {
      case '0': level &= ~bit, mask &= ~bit; break;
      case '1': level |= bit, mask &= ~bit; break;
      case 'X':
      case 'x': mask |= bit; break;
      default: bad = true; break;
    }
  }
  if (bad) return SetRemoteError(kProhibitedArgument);
  TriggerCondition& t = Target();
  t.LogicPattern = level;
  t.LogicMask = mask;
  t.Source = kSourceLogic;
  CheckAlarmAndConditionRecords();
}

void OnRemoteSetTrigChannel() {
  TriggerCondition& t = Target();
  t.Source = 0;
  t.Kind = 0;
  t.Channel = ChannelOfWord(ParamInt[0]);
  t.ThresholdSlot = static_cast<uint8_t>(ParamInt[1]);
  t.Direction = static_cast<uint8_t>(ParamInt[2]);
  CheckAlarmAndConditionRecords();
}

void OnRemoteSetTrigCom() {
  TriggerCondition& t = Target();
  t.Source = 0;
  t.Kind = 1;
  t.Combination = static_cast<uint8_t>(ParamInt[0]);
  CheckAlarmAndConditionRecords();
}

namespace {
// value,unit to a period index; a value or step the unit does not offer sets
// error 3 (the index is kept, 0 when the value is not a period value).
int32_t PeriodIndexOrError(uint32_t value, uint32_t unit, bool* error) {
  const PeriodIndex p = ConvertPeriod(value, static_cast<uint8_t>(unit > 255 ? 255 : unit));
  *error = p.error != 0;
  if (*error) SetRemoteError(kProhibitedArgument);
  return static_cast<int32_t>(p.index);
}
}  // namespace

void OnRemoteSetTrigComDelta() {
  bool error = false;
  const int32_t index = PeriodIndexOrError(ParamInt[0], ParamInt[1], &error);
  if (Setup.TextSpeedIndex >= 22) {
    if (error) return;
  } else {
    SetRemoteError(kRemoteNoError);
  }
  Setup.StartCondition.ConditionSamplingIndex = index > 39 ? 39 : index;
}

void OnRemoteSetTrigComReset() {
  TriggerCondition& t = Target();
  ChannelSetClear(t.SlotChannels[0].Set);
  ChannelSetClear(t.SlotChannels[1].Set);
  CheckAlarmAndConditionRecords();
}

void OnRemoteSetTrigComAdd() {
  TriggerCondition& t = Target();
  const uint8_t ch = ChannelOfWord(ParamInt[0]);
  const uint32_t s = ParamInt[1] & 1;
  ChannelSetAdd(t.SlotChannels[s].Set, ch);
  if (ParamInt[2] == 1)
    ChannelSetAdd(t.FallingChannels[s].Set, ch);
  else
    ChannelSetRemove(t.FallingChannels[s].Set, ch);
  CheckAlarmAndConditionRecords();
}

void OnRemoteSetTrigType() {
  Setup.StartCondition.Trigger.LevelMode = static_cast<uint8_t>(ParamInt[0]);
  CheckAlarmAndConditionRecords();
}

void OnRemoteQueryTrig() {
  const TriggerCondition& t = Target();
  size_t n = 0;
  ReplyItemText[0] = 0;
  ParamInt[0] = 0;
  if (t.Source == kSourceLogic) {
    char bits[kLevelAndMaskBits + 1] = {};
    for (uint8_t i = 0; i < kLevelAndMaskBits; ++i)
      bits[i] = (t.LogicMask >> i & 1) ? 'X' : (t.LogicPattern >> i & 1) ? '1' : '0';
    Put(&n, ":LOG \"");
    Put(&n, bits);
    Put(&n, "\"");
  } else if (t.Kind == 0) {
    char text[64];
    std::snprintf(text, sizeof text, ":CHannel %s,%s,%s", ChannelKeywordList[t.Channel + 1u],
                  t.ThresholdSlot ? "S2" : "S1", t.Direction ? "NEG" : "POS");
    Put(&n, text);
  } else {
    Put(&n, ":COm ");
    Put(&n, ListWord(kEntryTrigCom, 0, t.Combination));
    Put(&n, ";");
    for (int s = 0; s < 2; ++s) {
      for (int ch = 0; ch < kTrigChannelCount; ++ch) {
        const uint8_t c = static_cast<uint8_t>(ch);
        if (!ChannelSetTest(t.SlotChannels[s].Set, c)) continue;
        char text[32];
        std::snprintf(text, sizeof text, "ADD %s,%s,%s;", ChannelKeywordList[ch + 1], s ? "S2" : "S1",
                      ChannelSetTest(t.FallingChannels[s].Set, c) ? "NEG" : "POS");
        Put(&n, text);
      }
    }
  }
}

// ---- start condition ----
void OnRemoteQueryStart() {
  RemoteConditionTarget = &Setup.StartCondition.Trigger;
  const RunCondition& c = Setup.StartCondition;
  switch (c.Mode) {
    case kRunModeManual: ReplyWithEntry(kEntryStartManual); break;
    case kRunModeTrigger: ReplyWithEntry(kEntryStartTrig); break;
    case kRunModeTime: ReplyWithEntry(c.TimeKind == 0 ? kEntryStartWait : kEntryStartDate); break;
    default: ReplyWithEntry(kEntryStartAuto); break;
  }
}
void OnRemoteSetStartManual() { Shared(Setup.StartCondition.Mode) = kRunModeManual; }
void OnRemoteSetStartTrig() {
  Shared(Setup.StartCondition.Mode) = kRunModeTrigger;
  RemoteConditionTarget = &Setup.StartCondition.Trigger;
}
void OnRemoteSetStartWait() { SetTime(Setup.StartCondition, 0, false); }
void OnRemoteQueryStartWait() { ReplyTime(Setup.StartCondition, false); }
void OnRemoteSetStartDate() { SetTime(Setup.StartCondition, 1, true); }
void OnRemoteQueryStartDate() { ReplyTime(Setup.StartCondition, true); }
void OnRemoteSetStartAuto() { Shared(Setup.StartCondition.Mode) = kRunModeAutomatic; }

// ---- stop condition ----
void OnRemoteQueryStop() {
  RemoteConditionTarget = &Setup.StopCondition.Trigger;
  const RunCondition& c = Setup.StopCondition;
  if (MemoryMode()) {
    ReplyWithEntry(c.Mode == kRunModeTrigger ? kEntryStopTrig : kEntryStopAuto);
    return;
  }
  switch (c.Mode) {
    case kRunModeManual: ReplyWithEntry(kEntryStopManual); break;
    case kRunModeTrigger: ReplyWithEntry(kEntryStopTrig); break;
    case kRunModeTime: ReplyWithEntry(c.TimeKind == 0 ? kEntryStopWait : kEntryStopDate); break;
    default: ReplyWithEntry(kEntryStopLength); break;
  }
}
void OnRemoteSetStopManual() { Shared(Setup.StopCondition.Mode) = kRunModeManual; }
void OnRemoteSetStopTrig() {
  Shared(Setup.StopCondition.Mode) = kRunModeTrigger;
  RemoteConditionTarget = &Setup.StopCondition.Trigger;
}
void OnRemoteSetStopWait() {
  if (MemoryMode()) return SetRemoteError(kProhibitedArgument);
  SetTime(Setup.StopCondition, 0, false);
}
void OnRemoteQueryStopWait() { ReplyTime(Setup.StopCondition, false); }
void OnRemoteSetStopDate() {
  if (MemoryMode()) return SetRemoteError(kProhibitedArgument);
  SetTime(Setup.StopCondition, 1, true);
}
void OnRemoteQueryStopDate() { ReplyTime(Setup.StopCondition, true); }
void OnRemoteSetStopLength() {
  if (MemoryMode()) SetRemoteError(kProhibitedArgument);
  Shared(Setup.StopCondition.Mode) = kRunModeAutomatic;
  Setup.StopCondition.LengthCount = static_cast<uint8_t>(ParamInt[0]);
}
void OnRemoteQueryStopLength() {
  ReplyFormat = 2;
  ParamInt[0] = Setup.StopCondition.LengthCount;
}
void OnRemoteSetStopAuto() {
  if (!MemoryMode()) SetRemoteError(kProhibitedArgument);
  Shared(Setup.StopCondition.Mode) = kRunModeManual;
}

// ---- re-arming and saving ----
void OnRemoteSetRearm() { Shared(Setup.RearmMode) = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryRearm() {
  ReplyList[0] = kEntryRearm;
  ReplyListCount = 1;
  if (Shared(Setup.RearmMode) == kRearmBySetupCount) ReplyList[ReplyListCount++] = kEntryRearmSetup;
  ParamInt[0] = Shared(Setup.RearmMode);
}
void OnRemoteSetRearmSetup() { Setup.RearmSetupCount = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryRearmSetup() {
  ReplyFormat = 2;
  ParamInt[0] = Setup.RearmSetupCount;
}

void OnRemoteSetSave() {
  Setup.SaveOnRunKey = ParamInt[0] != kSaveNo ? 1 : 0;
  Shared(Setup.SaveToFileOn) = ParamInt[0] == kSaveDisk ? 1 : 0;
}
void OnRemoteQuerySave() {
  const uint32_t word = (Setup.SaveOnRunKey != 0 ? 1u : 0u) + (Shared(Setup.SaveToFileOn) != 0 ? 1u : 0u);
  ParamInt[0] = word;
}
void OnRemoteSetSaveMem() {
  Setup.MemoryTriggerMode = static_cast<uint8_t>(ParamInt[0]);
  Setup.SaveMemoryOn = static_cast<uint8_t>(ParamInt[1]);
}
void OnRemoteQuerySaveMem() {
  ParamInt[0] = Setup.MemoryTriggerMode;
  ParamInt[1] = Setup.SaveMemoryOn;
}

// ---- memory acquisition ----
void OnRemoteSetMemSpeed() {
  bool error = false;
  const int32_t index = PeriodIndexOrError(ParamInt[0], ParamInt[1], &error);
  if (error || RemoteErrorCode != 0) return;
  Setup.MemorySamplingIndex = index;
  Shared(Setup.MemorySpeedExt) = 0;
}
void OnRemoteQueryMemSpeed() {
  ReplyWithEntry(Shared(Setup.MemorySpeedExt) != 0 ? kEntryMemSpeedExt : kEntryMemSpeed);
  const PeriodWords w = PeriodOfIndex(Setup.MemorySamplingIndex);
  ParamInt[0] = w.value;
  ParamInt[1] = w.unit;
}
void OnRemoteSetMemSpeedExt() { Shared(Setup.MemorySpeedExt) = 1; }

void OnRemoteSetMemBloc() {
  Shared(Setup.MemoryBlockMode) = 0;
  const uint32_t n = ParamInt[0];
  for (uint8_t e = 0; e < 10; ++e) {
    if (n == (1u << e)) {
      Shared(Setup.MemoryBlockMode) = e;
      return;
    }
  }
  SetRemoteError(kProhibitedArgument);
}
void OnRemoteQueryMemBloc() { ReplyWithEntry(kEntryMemBlocItem); }
void OnRemoteQueryMemBlocItem() {
  ParamInt[0] = 1u << (Shared(Setup.MemoryBlockMode) & 7);
  ParamInt[1] = RecordLoaded != 0 ? HighestBlockIndex + 1u : 0u;
}

void OnRemoteSetPosTrig() {
  Setup.PreTriggerSetting = static_cast<int8_t>(static_cast<int32_t>(ParamInt[0]));
  Shared(Setup.FillPreTriggerFirst) = static_cast<uint8_t>(ParamInt[1]);
}
void OnRemoteQueryPosTrig() {
  ReplyFormat = 4;
  ParamInt[0] = static_cast<uint32_t>(static_cast<int32_t>(Setup.PreTriggerSetting));
  ParamInt[1] = Shared(Setup.FillPreTriggerFirst) != 0 ? 1 : 0;
}

void OnRemoteSetMemCont() {
  Setup.ShowRecordAfterEndOn = static_cast<uint8_t>(ParamInt[0]);
  Shared(Setup.SaveAfterAcquisition) = static_cast<uint8_t>(ParamInt[1]);
}
void OnRemoteQueryMemCont() {
  ParamInt[0] = 0;  // always "NOPlot,NOFile"
  ParamInt[1] = 0;
}

// ---- record files ----
// The name is made of 12 file-name characters as a store or recall name is;
// one that still could not be a file name (a "..") is refused.
void OnRemoteSetFileName() {
  char name[sizeof Setup.RecordFileStem] = {};
  std::memcpy(name, ParamText, std::min<size_t>(std::strlen(ParamText), 12));
  SanitiseName12(name);
  if (!IsSafeFileName(name)) return SetRemoteError(kProhibitedArgument);
  std::memcpy(Setup.RecordFileStem, name, sizeof name);
  Setup.RecordFileStemLength = 12;
  Setup.FileNameMode = static_cast<uint8_t>(ParamInt[0]);
}
void OnRemoteQueryFileName() {
  ParamInt[0] = Setup.FileNameMode;
  std::memcpy(ParamText, Setup.RecordFileStem, 12);
  ParamText[12] = 0;
}

void OnRemoteSetFileLength() {
  if (ParamInt[0] == 0) {
    Shared(Setup.FileLengthUnit) = 1;  // the whole-memory (unlimited) flag
    return;
  }
  Shared(Setup.FileLengthUnit) = 0;
  Setup.FileLength = static_cast<float>(ParamInt[0]);
  Shared(Setup.FileLengthMode) = static_cast<uint8_t>(ParamInt[1]);  // kilo- or mega-samples
}
void OnRemoteQueryFileLength() {
  ParamInt[0] = Shared(Setup.FileLengthUnit) == 1 ? 0u : static_cast<uint32_t>(Setup.FileLength);
  ParamInt[1] = Shared(Setup.FileLengthMode);
}

void OnRemoteSetFilePretrig() {
  if (ParamInt[0] <= 100) Setup.FilePreTrigger = ParamInt[0];
}
void OnRemoteQueryFilePretrig() { ParamInt[0] = Setup.FilePreTrigger; }

// ---- runs ----
namespace {
// The run just started could not make its record file: the start sets the
// file state to open before it makes the file, and a file refused on the
// way (a name that is a link out of the volume, a write-protected or full
// card) leaves its reason there, shown to the user ("Protection écriture").
bool RecordFileRefused() { return RecordFileState != kFileStateOpen; }
}  // namespace

void OnRemoteSetRecord() {
  StartFileRecordingChecked();
  const uint32_t r = ParamInt[0];
  if (Setup.MemoryMode == 1) {
    const uint8_t state = Shared(Prefs.RecorderState);
    switch (r) {
      case kRecordOn:
        if (state != kRecorderIdle) break;
        HandleRunKey();
        // A run the instrument refused to start (a full or failing card, no
        // channel to record, a disk too slow) is told, not answered as done.
        if (Shared(Prefs.RecorderState) == kRecorderIdle || RecordFileRefused()) SetRemoteError(kContextError);
        break;
      case kRecordTrig:
        if (state == kRecorderPreparing || state == kRecorderArmed) ForceTrigger();
        break;
      case kRecordOff:
        if (state != kRecorderIdle && state != kRecorderEnding) RequestAcquisitionStop();
        break;
      default: break;  // MEMTRIG: nothing in memory mode
    }
    return;
  }
  if (Setup.MemoryMode != 0) return;
  const uint8_t trace = Shared(Prefs.RunTraceState);
  switch (r) {
    case kRecordOff:
      if (trace != 0) {
        if (PaperWaitsForStart)
          StopPaperIfRecording();
        else
          HandleRunKey();
      }
      break;
    case kRecordOn:
      if (trace != 0) break;
      HandleRunKey();
      // Told as in the memory mode: a run that did not start, or whose
      // record file was refused, answered 0.
      if (Shared(Prefs.RunTraceState) == 0 || RecordFileRefused()) SetRemoteError(kContextError);
      break;
    case kRecordTrig:
      if (trace == 2) StartPrintingWhenReady();
      break;
    case kRecordMemTrig:
      if (PaperWaitsForStart) TriggerFromRemote();
      break;
    default: break;
  }
  if (LegacyInputMode != kChartRecordingScreen) ResetRunState();
}
void OnRemoteQueryRecord() { ReplyWithEntry(kEntryRecordItem); }
void OnRemoteQueryRecordItem() {
  if (Setup.MemoryMode != 0) {
    const uint8_t s = Shared(Prefs.RecorderState);
    ParamInt[0] = s == kRecorderTriggered                            ? kStateWaitEnd
                  : (s == kRecorderPreparing || s == kRecorderArmed) ? kStateWaitTrigger
                                                                     : kStateOff;
  } else {
    const uint8_t t = Shared(Prefs.RunTraceState);
    ParamInt[0] = t == 2 ? kStateWaitTrigger : t == 1 ? kStateWaitEnd : kStateOff;
  }
}

void OnRemoteSetPlotRec() {
  if (ParamInt[0] == 0) {
    if (MemoryPlotState != 0) MemoryPlotState = 3;
    return;
  }
  if (MemoryPlotState != 0 || LegacyInputMode != kTraceLegacyScreen) return;
  if (RecordViewActive) {
    if (RecorderIdle() && RecordLoaded) StartMemoryPlot();
    return;
  }
  if (Shared(Setup.GraphType) != 0 || !RecorderIdle()) return;
  if (PlotRunning) TogglePlot();
  Setup.OutputRecordMode = 1;
  StartMemoryPlot();
}
void OnRemoteQueryPlotRec() { ReplyWithEntry(kEntryPlotRecItem); }
void OnRemoteQueryPlotRecItem() {
  ReplyFormat = 2;
  const bool running = MemoryPlotState != 0;
  ParamInt[0] = running ? 1 : 0;
  ParamInt[1] = running ? MemoryPlotProgress.load() : 100u;
}
