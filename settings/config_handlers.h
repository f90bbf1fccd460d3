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
// The "Numéro fichier" item's hook: nothing to do.
void NotifyFileNumberChanged();

// ---- the configuration level of the legacy menus ----
// The level of MenuSlotTable that holds the configuration items.
extern uint8_t ConfigurationLevel;
// The legacy configuration page (title "Configuration"): "Reset"
// "Configuration", "Sauver" "sur disque", "Récupérer" "sur disque"; its
// return routine is NotifyConfigChanged.
void OpenConfigurationPage();
// Unless a run is going on or no medium is present: the configuration level
// cleared and the list of setup files opened, which opens again after each
// load (OnRecoverListDone).
void RecoverFromDisk();
void OnRecoverListDone();
// 1 when slot 1 of the configuration level holds "Numéro fichier".
uint8_t IsPrintMenuShown();
// "Sauver" "sur disque": the configuration level becomes "Retour", "Numéro
// fichier" and the name item "Sauve", whose text entry saves the setup under
// the name in the setup files' folder (an existing file asks first).
void OpenSetupNameEntry();
// On the trace screen: the date and time texts refreshed and, when the time
// text changed since the last call, kept and written (the legacy text layer
// draws nothing).
void DrawModeClockText();
// The time text DrawModeClockText last wrote and how often it wrote one.
extern char ModeClockText[16];
extern uint32_t ModeClockWrites;

// The items' handlers (records in MenuRecords).
void OnSetupResetItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnSetupSaveItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnSetupRecoverItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnSetupFileNumberItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnSetupFileNameItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPrintStopItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnSetupDeleteItem(uintptr_t item, uint32_t index, uint32_t index4);

void ResetConfigHandlersState();
