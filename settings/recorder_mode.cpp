/*
 * Switches the instrument between its recorder modes and the network analysis. SetRecorderMode
 * clears the analysis state, writes the mode bytes from a table and applies the setup under one
 * lock, then opens the trigger menu on the trace screen.
 */
#include "settings/recorder_mode.h"

#include <iterator>

#include "acquisition/run_display.h"
#include "analysis/analysis_services.h"
#include "chart/chart_services.h"
#include "core/engine_locks.h"
#include "core/main_window.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/settings_texts.h"
#include "settings/message_records.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

namespace {
struct ModeBytes {
  uint8_t memory, file, go_no_go;
};
constexpr ModeBytes kModeBytes[] = {
    {0, 0, 0},  // direct
    {1, 0, 0},  // memory
    {1, 0, 1},  // go/no-go
    {1, 1, 0},  // file
};

}  // namespace

bool WriteRecorderModeBytes(uint8_t n) {
  // A number above 3 leaves all three bytes unchanged.
  if (n >= std::size(kModeBytes)) return false;
  Setup.MemoryMode = kModeBytes[n].memory;
  Setup.FileRecording = kModeBytes[n].file;
  Setup.GoNoGoMode = kModeBytes[n].go_no_go;
  return true;
}

void SetRecorderMode(uint8_t n) {
  {
    // The frame chain reads the mode bytes: they change together with the
    // set-up they lead to.
    CriticalSectionHold hold(ChannelSetupLock);
    TraceDisplayMode = 0;
    ChartSubMode = 0;
    // Tested before the flag is cleared below, so the ring and graph type are reset only when
    // leaving the analysis.
    if (Shared(Setup.NetworkAnalysisMode) == 1) {
      TraceRingHead = 0;
      Shared(Setup.GraphType) = 0;
    }
    Shared(Setup.NetworkAnalysisMode) = 0;
    Shared(Setup.NetworkModeRequest) = 0;
    WriteRecorderModeBytes(n);
    ApplySetup();
  }
  // The screen changes after the lock is released.
  LegacyScreenId = kLegacyTraceScreen;
  OpenTriggerMenu();
}

void SelectNetworkAnalysisMode() {
  // A result of 0 means refusal: the message is posted and the analysis flag is not set.
  if (ClearNetworkMode() == 0) {
    PostMessageRecord(kMsgRecImpossibleMode);
    return;
  }
  Shared(Setup.NetworkAnalysisMode) = 1;
  Shared(Setup.NetworkModeRequest) = 0;
  EnterNetworkChannelsMenu();
  OpenNetworkChannelsMenu();
}
