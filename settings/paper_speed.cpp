/*
 * Stores the chart speed and restarts the paper drive when a run is using it. SetPaperSpeed is the
 * central path: it limits the index, refuses speeds too fast for a recording plot, stores the rest
 * and hands over to RestartPaperAfterSpeedChange.
 */
#include "settings/paper_speed.h"

#include "acquisition/run_conditions.h"
#include "chart/paper_path.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/record_run_state.h"

uint8_t MaxPaperSpeedIndex = 18;

namespace {
constexpr uint8_t kFastestPlotRecordIndex = 15;  // above it a recording plot cannot keep up
constexpr uint8_t kFileOpenTopIndex = 17;
constexpr uint8_t kBaseSpeedLimit = 16;
constexpr uint8_t kBaseSpeedNone = 128;
constexpr uint8_t kTracePlot = 1;
constexpr uint8_t kTracePaper = 2;
}  // namespace

void SetPaperSpeed(uint8_t /*source*/, uint8_t index) {
  // With a top of 18, 19 and 20 give 18, while 21 and 255 give 0.
  const int top = MaxPaperSpeedIndex;
  // One or two steps past the top stay at the top: the speed tables end there.
  if (index > top) index = index <= top + 2 ? static_cast<uint8_t>(top) : 0;
  // Returning before the store keeps the old speed, which callers can read back from the setup.
  if (Shared(Prefs.RunTraceState) != 0 && index > kFastestPlotRecordIndex &&
      (Setup.SaveOnRunKey == 1 || FileRecordState != 0))
    return;
  Setup.PaperSpeedIndex = index;
  if (Shared(Prefs.PaperRunning) == 0) RestartPaperAfterSpeedChange();
}

void SetPaperSpeedIndexChecked(uint8_t index) {
  if (Setup.MemoryMode != 0) return;
  if (index == kFileOpenTopIndex + 1 && FileRecordState != 0) index = kFileOpenTopIndex;
  SetPaperSpeed(1, index);
}

void ApplyPaperSpeedLimits() {
  const uint8_t low = static_cast<uint8_t>(Setup.BaseSpeed & 0xFF);
  if (low >= kBaseSpeedLimit && low < kBaseSpeedNone) Setup.BaseSpeed = kBaseSpeedLimit;
  if (Shared(Prefs.RunTraceState) == kTracePaper && PaperDriveRunning == 1) {
    ResetRunFlags();
    SelectPaperSpeed();
  }
}

void RestartPaperAfterSpeedChange() {
  if (Shared(Prefs.RunTraceState) != kTracePlot || PaperDriveRunning != 1) return;
  // The trace positions are seeded and the flags reset before the drive gets its new speed. The
  // paper recording in ApplyPaperSpeedLimits skips the seeding.
  SeedPaperTracePositions();
  ResetRunFlags();
  SelectPaperSpeed();
}

void ClearNetworkRecordFlags() {
  if (Shared(Setup.NetworkAnalysisMode) != 1) return;
  Shared(Setup.DirectPlotOn) = 0;
  Shared(Setup.XyOutput) = 0;
}

void OpenPaperMenu() {}
void NotifyQuantityMenu() {}
