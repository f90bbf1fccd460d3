/*
 * Turns the recorder, plot and file states into yes or no answers and shows or posts the
 * stop-first text when a change must wait. A caller tests the answer and then acts, so a run that
 * starts in between is not noticed.
 */
#include "settings/run_guards.h"

#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/fpga_table.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "analysis/analysis_services.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_rules.h"
#include "core/texts/settings_texts.h"
#include "recording/record_run_state.h"
#include "ui/shell/app_shell.h"

namespace {
constexpr size_t kWarningBufferSize = 512;

bool AcquisitionOrFileBusy() { return Shared(Prefs.RecorderState) != 0 || FileRecordState != 0; }
}  // namespace

uint8_t WarnIfRunning() {
  if (!AcquisitionOrFileBusy()) return 0;
  char text[kWarningBufferSize];
  // strncpy adds no terminator when the text fills the buffer, hence the explicit one below.
  std::strncpy(text, GetLangText(TxtStopTraceFirst), sizeof text - 1);
  text[sizeof text - 1] = '\0';
  ShowError(text);
  return 1;
}

void PostStopFirstWarning() { PostAppTextMessage(kMsgErrorText, GetLangText(TxtStopTraceFirst)); }

uint8_t IsRecorderRunning() { return Shared(Prefs.RunTraceState) != 0 || Shared(Prefs.RecorderState) != 0 ? 1 : 0; }

uint8_t PostWarnIfRunning() {
  if (!IsRecorderRunning()) return 0;
  PostStopFirstWarning();
  return 1;
}

uint8_t PostWarnIfRecording() {
  if (!IsRecorderRunning() && !AcquisitionOrFileBusy()) return 0;
  PostStopFirstWarning();
  return 1;
}

uint8_t IsMenuActionBlocked() {
  // The network guard comes first and ends the check when it blocks, so the user does not get a
  // second warning.
  if (IsNetworkChangeBlocked() != 0) return 1;
  return PostWarnIfRunning();
}

void ApplyChannelSettingIfIdle() {
  if (Shared(Prefs.RecorderState) != 0) return;
  CheckChannelSetup(CurrentChannel);
  ApplySelectedChannelChange();
}

void ResetBlocksIfIdle() {
  if (AcquisitionOrFileBusy()) {
    ShowError(GetLangText(TxtStopTraceFirst));
    return;
  }
  ResetMemoryBlocks();
}

void ResetMemoryBlocks() {
  // All three values go together, so no loaded record stays marked over forgotten blocks.
  RecordLoaded = 0;
  RecordTypeWord = 0;
  ActiveBlockExponent = 0;
  UploadPendingFpgaTable();
}
