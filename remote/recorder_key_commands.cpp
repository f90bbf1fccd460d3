// The remote recorder-key and marker commands: they act like the recorder's
// keys (chart recording, memory recording, chart freeze, memory print) and
// set the logic trace layout, the trace thickness and the record file name.
// Several OEM commands are accepted after their parameters are checked and
// have no effect in this system. No key raises an error of its own: a key
// that does not apply in the present state does nothing.
#include <cstdio>
#include <cstring>

#include "acquisition/alarms.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_display.h"
#include "acquisition/run_key.h"
#include "chart/chart_services.h"
#include "chart/text_print.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/value_format.h"
#include "recording/record_run_state.h"
#include "recording/recording_services.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"
#include "remote/display_commands.h"
#include "remote/plot_services.h"
#include "settings/config_handlers.h"
#include "settings/logic_handlers.h"
#include "settings/paper_speed.h"
#include "settings/run_guards.h"
#include "settings/settings_services.h"

namespace {

constexpr uint8_t kEntryHardcopy = 171;
constexpr uint8_t kEntryHardcopyItem = 172;

// TraceState (Shared(Prefs.RunTraceState)).
constexpr uint8_t kTraceIdle = 0;
constexpr uint8_t kTracePrinting = 1;
constexpr uint8_t kTraceRecording = 2;

// Key actions: start (0) or stop (1) of the recording keys; off (0) or on (1)
// of the freeze and print keys.
constexpr uint8_t kKeyStart = 0;
constexpr uint8_t kKeyStop = 1;

constexpr uint8_t kFastestPaperSpeed = 18;
constexpr uint8_t kThicknessChannelEnd = 205;  // channels 0..204
constexpr uint8_t kMaxThicknessSteps = 3;
constexpr uint8_t kRecordStemLength = 12;

bool OnLiveChart() { return LegacyScreenId == kLegacyTraceScreen; }
bool ChartFrozen() { return PlotRunning != 0; }

// The common step of the recording and freeze keys: from now on the paper
// recording opens and finishes no record file, and nothing happens while a
// memory plot runs.
bool KeyMayAct() {
  OemRemoteActive = 1;
  return MemoryPlotState == 0;
}

// The chart recording key (direct mode only).
void PaperRecordControl(uint8_t a) {
  if (Setup.MemoryMode != 0) return;
  // A recording that the end of the last one restarts by itself.
  if (Shared(Prefs.RunTraceState) == kTraceIdle && PendingPrint == 1) return;
  if (Shared(Prefs.RunTraceState) == kTracePrinting && a != kKeyStart) {
    if (Shared(Prefs.RecorderState) == kRecorderIdle || Shared(Prefs.RecorderState) == kRecorderEnding)
      StopPaperIfRecording();
    else
      StopPaperRecording();
    return;
  }
  if (a == kKeyStop) return;
  if (Shared(Prefs.RunTraceState) == kTraceIdle) {
    Shared(Prefs.PaperRunning) = 0;
    TogglePaperRecording();
  }
  if (Shared(Prefs.RunTraceState) == kTraceRecording) AdvancePaperState();
}

// The memory recording key.
void MemoryRecordControl(uint8_t a) {
  if (Shared(Setup.SaveToFileOn) == 1) {
    const bool running = Shared(Prefs.RecorderState) != kRecorderIdle || FileRecordState != 0;
    if (!running) {
      if (Shared(Prefs.RunTraceState) == kTracePrinting && Setup.PaperSpeedIndex == kFastestPaperSpeed)
        SetPaperSpeedIndexChecked(kFastestPaperSpeed - 1);
      if (a == kKeyStart) StartFileRecordingRemote();
    } else if (a == kKeyStop) {
      FinishFileRecording();
    }
    return;
  }
  if (Setup.SaveOnRunKey == 0) return;
  if (Setup.MemoryMode == 0) Shared(Setup.RearmMode) = 1;
  if (a == kKeyStart) {
    if (Shared(Prefs.RecorderState) == kRecorderIdle || Shared(Prefs.RecorderState) == kRecorderEnding) {
      if (Shared(Prefs.RunTraceState) == kTraceIdle) TogglePaperRecording();
      StartAcquisition();
      RedrawStatusZone();
    }
    return;
  }
  if (Shared(Prefs.RunTraceState) == kTraceRecording) {
    Shared(Prefs.RunTraceState) = kTraceIdle;
    PendingPrint = 0;
  }
  RequestAcquisitionStop();
  PaperFaultBits = 0;
}

// The chart freeze key: f 0 resumes, 1 freezes. Away from the live chart the
// chart display comes back first.
void FreezeKey(uint8_t f) {
  if (!OnLiveChart() || Shared(Setup.GraphType) != 0 || RecordViewActive) {
    Shared(Setup.GraphType) = 0;
    ResetRunState();
  }
  if (f == 1) {
    if (!ChartFrozen()) TogglePlot();
  } else if (ChartFrozen() && !(Shared(Prefs.RunTraceState) == kTracePrinting && Shared(Prefs.PaperRunning) != 0)) {
    TogglePlot();
  }
}

// The memory print key: off stops, on starts the memory plot of the replayed
// record or of the live chart (frozen first).
void MemoryPrintKey(uint8_t h) {
  if (h == 0) {
    RequestAcquisitionStop();
    return;
  }
  if (!OnLiveChart()) return;
  if (RecordViewActive) {
    if (!IsRecorderRunning() && RecordLoaded) StartMemoryPlot();
    return;
  }
  if (Shared(Setup.GraphType) == 0 && !IsRecorderRunning()) {
    if (!ChartFrozen()) TogglePlot();
    Setup.OutputRecordMode = 1;
    StartMemoryPlot();
  }
}

}  // namespace

// ---- the keys ----
void OnRemoteSetEnrp() {
  if (KeyMayAct()) PaperRecordControl(ParamInt[0] == 1 ? kKeyStart : kKeyStop);
}
void OnRemoteSetEnrm() {
  if (KeyMayAct()) MemoryRecordControl(ParamInt[0] == 1 ? kKeyStart : kKeyStop);
}
void OnRemoteSetFreeze() {
  if (KeyMayAct()) FreezeKey(static_cast<uint8_t>(ParamInt[0]));
}
void OnRemoteSetHardcopy() { MemoryPrintKey(static_cast<uint8_t>(ParamInt[0])); }

// ":HARDCOPY ON" while a memory plot runs, else ":HARDCOPY OFF" (the progress
// then goes to 0); then the progress, three wide.
void OnRemoteQueryHardcopy() {
  ReplyList[0] = kEntryHardcopy;
  ReplyList[1] = kEntryHardcopyItem;
  ReplyListCount = 2;
  const bool plotting = MemoryPlotState != 0;
  if (!plotting) MemoryPlotProgress = 0;
  ParamInt[0] = plotting ? 1 : 0;
}
void OnRemoteQueryHardcopyItem() {
  std::snprintf(ReplyItemText, kReplyItemTextSize, "%3d", static_cast<int>(MemoryPlotProgress));
  ParamInt[0] = 0;
}

void OnRemoteSetBlocClav() { SetRemoteKeyboardLock(ParamInt[0] == 1); }

// ---- bench mode, layout and names ----
void OnRemoteSetBanc() {
  const uint8_t mode = static_cast<uint8_t>(ParamInt[0]);
  SetBenchMode(mode);
  if (mode == 2) BuildValueTextTable();
}

void OnRemoteSetPosLog() {
  Shared(Setup.LogicGridOn) = static_cast<uint8_t>(ParamInt[0]);
  Shared(Setup.LogicTraceHeight) = static_cast<uint16_t>(ParamInt[1]);
}
void OnRemoteSetPtor() {
  Shared(Setup.LogicGridOn) = static_cast<uint8_t>(ParamInt[0]);
  Shared(Setup.LogicTraceHeight) = static_cast<uint16_t>(ParamInt[1]);
  ApplyLogicTraceLayout();
}

// Thickness 0, 1 or 2 of channels 0..204: min(3, max(w, 1)) - 1.
void OnRemoteSetEpai() {
  uint32_t w = ParamInt[0] < 1 ? 1 : ParamInt[0];
  if (w > kMaxThicknessSteps) w = kMaxThicknessSteps;
  for (uint8_t ch = 0; ch < kThicknessChannelEnd; ++ch) Setup.ChannelGridIndex[ch] = static_cast<uint8_t>(w - 1);
}

void OnRemoteSetNameFile() {
  std::memset(Setup.RecordFileStem, 0, sizeof Setup.RecordFileStem);
  std::memcpy(Setup.RecordFileStem, ParamText, strnlen(ParamText, kRecordStemLength));
  SanitiseName12(Setup.RecordFileStem);
}

// "MARQ 4" starts the paper marker text again; 1 to 3 are accepted.
void OnRemoteSetMarq() {
  if (ParamInt[0] == 4) RestartPaperMarkerText();
}

// Accepted after their parameters are checked; no effect in this system.
void OnRemoteSetTxtMarq() {}
void OnRemoteSetLine() {}
void OnRemoteSetText() {}
void OnRemoteSetNomLog() {}
void OnRemoteSetParm() {}
void OnRemoteSetPcou() {}
void OnRemoteSetPtex() {}
void OnRemoteSetPlar() {}
void OnRemoteSetTx() {}
void OnRemoteSetCo() {}
void OnRemoteSetWs() {}
void OnRemoteSetAr() {}
