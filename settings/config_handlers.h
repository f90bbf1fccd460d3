// Whole-configuration actions (bench mode, reset to the factory setup, the
// configuration print-out) and the recorder-mode banner of the status zone.
#pragma once
#include <atomic>
#include <cstdint>

// The printer-less model; nothing in the system sets it.
extern uint8_t PrinterlessModel;

// The banner the status zone shows for the recorder mode (first match:
// network analysis, FFT, go/no-go, file, memory, direct); the status-zone
// redraw, the acquisition start and the run-request service recompute it.
enum ModeBanner : uint8_t {
  kBannerDirect = 0,
  kBannerMemory = 1,
  kBannerGoNoGo = 2,
  kBannerFile = 3,
  kBannerNetworkAnalysis = 4,
  kBannerFft = 5,
};
extern std::atomic<uint8_t> ModeBannerShown;
// The icon of the legacy "Mode" "DIRECT" item: 217 for the numeric chart, else 218.
extern std::atomic<uint16_t> DirectModeItemIcon;
constexpr uint16_t kIconNumericChart = 217;
constexpr uint16_t kIconChart = 218;

// Unless IsMenuActionBlocked: BenchMode := mode, the chart sub-mode off, the
// setup applied (its check forces BenchMode back to 0), the customer-edition
// display refreshed.
void SetBenchMode(uint8_t mode);
// The factory setup (keeping the interface language), the colour brushes
// re-applied and the configuration-reset tone (9) queued.
void ResetConfigurationToDefaults();
// The configuration print-out (remote CAPtion): busy posts the stop-first
// message; idle stops the paper drive, then stops at the printer test. With
// a printer the setup summary is composed and printed.
void PrintCaption();
// Recomputes the recorder-mode banner (the legacy drawing shows nothing).
void DrawModeBanner();
// Blanks the two status lines of the legacy screen.
void ClearStatusLines();
// Hooks still called by the setup saving, the file loads and the bench change.
void NotifyConfigChanged();
void NotifyFileLoaded();

void ResetConfigHandlersState();
