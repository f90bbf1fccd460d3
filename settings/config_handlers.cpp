#include "settings/config_handlers.h"

#include "acquisition/background_services.h"
#include "acquisition/buzzer.h"
#include "chart/chart_services.h"
#include "chart/paper_path.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/settings_texts.h"
#include "remote/oem_edition.h"
#include "settings/run_guards.h"
#include "ui/shell/app_shell.h"
#include "settings/message_records.h"

uint8_t PrinterlessModel = 0;
std::atomic<uint8_t> ModeBannerShown{kBannerDirect};
std::atomic<uint16_t> DirectModeItemIcon{kIconChart};

namespace {
constexpr uint8_t kSummaryPrint = 0;
constexpr int16_t kStatusLinesX = 0;
}  // namespace

void SetBenchMode(uint8_t mode) {
  if (IsMenuActionBlocked() != 0) return;
  Setup.BenchMode = mode;
  ChartSubMode = 0;
  ApplySetup();
  RefreshOemMode2Display();
  NotifyConfigChanged();
}

void ResetConfigurationToDefaults() {
  InitSetupDefaults();
  ApplyPaletteBrushes();
  PendingToneSequence = kToneSettingsReset;
}

void PrintCaption() {
  if (PrinterlessModel != 0) return;
  if (PostWarnIfRunning() != 0) return;
  StopPaperDrive();
  if (IsPrinterUnavailable() == 1) return;
  PostMessageRecord(kMsgRecPrintConfiguration);
  ComposeSetupSummary(kSummaryPrint);
  StartTextPrintJob(kSummaryPrint);
}

void DrawModeBanner() {
  DirectModeItemIcon = Setup.DirectPlotOn == 1 ? kIconNumericChart : kIconChart;
  if (Shared(Setup.NetworkAnalysisMode) == 1)
    ModeBannerShown = kBannerNetworkAnalysis;
  else if (Shared(Setup.NetworkModeRequest) == 1)
    ModeBannerShown = kBannerFft;
  else if (Setup.MemoryMode != 0)
    ModeBannerShown = Setup.GoNoGoMode == 1 ? kBannerGoNoGo : Setup.FileRecording == 1 ? kBannerFile : kBannerMemory;
  else
    ModeBannerShown = kBannerDirect;
}

void ClearStatusLines() { SetTextCursorX(kStatusLinesX); }

void NotifyConfigChanged() {}
void NotifyFileLoaded() {}

void ResetConfigHandlersState() {
  PrinterlessModel = 0;
  ModeBannerShown = kBannerDirect;
  DirectModeItemIcon = kIconChart;
}
