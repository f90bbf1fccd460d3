// The adjustment and calibration handlers the service pages and the remote
// adjustment commands call: the entry into an automatic adjustment, the
// validation of an adjustment, the redraw of its values, the class of a
// reading against its window and the recovery of the factory calibration;
// with the legacy adjustment page, its usage-counter display and the legacy
// service options menu (legacy pages take no input here: their state and
// tables are kept, nothing is drawn).
#pragma once
#include <atomic>
#include <cstdint>

// Presses of the usage-counter key of the legacy adjustment page.
extern uint8_t UsageCounterPressCount;
// 1: the adjustment values are to be redrawn (set after an adjustment); the
// background service redraws them and clears it.
extern std::atomic<uint8_t> AdjustRefreshPending;

// The remote adjustment commands' entry: input mode 10, a fresh failure
// count, the automatic adjustment of AdjustChannel by AdjustMode
// (acquisition/auto_adjust.h), then service request 264 after failures, else
// 256, and the refresh requested. Blocks its thread for the whole run.
void EnterAdjustmentMode();
// The adjustment becomes the factory calibration too: "ConfApp.bin" and both
// calibration files written, the words checked (nothing replaced), the
// values redrawn and the remote side told (service request 256).
void ValidateAdjustment();
// Redraws the adjustment values: the press count cleared, the adjustment
// screen as the legacy screen (the stop-first warning while a run is active).
void RefreshAdjustmentValues();

// Class of a reading v in its window: 1 at or beyond either limit, else 2 at
// the reference, else 0.
enum : uint8_t { kInWindow = 0, kOutOfWindow = 1, kAtReference = 2 };
uint8_t ClassifyValueInRange(int32_t v, int32_t low, int32_t high, int32_t ref);

// Reloads the factory calibration, repairs its words, saves it as the
// working calibration with the factory file's creation, access and write
// times and applies the setup. False, with nothing loaded or written, when
// the factory file is missing.
bool RecoverFactoryCalibration();

// ---- the legacy adjustment page (legacy screen 13) ----
// What the page adjusts: 0 all valid channels, 1 one channel.
extern uint8_t AdjustScope;
// The page's "PT1" choice (0..1).
extern uint8_t AdjustProbeChoice;
// Set by the offset calibration item when no run is active: the adjustment
// panel is no longer drawn.
extern uint8_t AdjustPanelSuppressed;
// The usage counters as the "Lire compteur" key writes them, one line each.
constexpr int kUsageCounterLines = 6;
constexpr int kUsageCounterLineSize = 64;
extern char UsageCounterText[kUsageCounterLines][kUsageCounterLineSize];

// Builds the page: "Type :" with the kind, scope, channel (one channel) and
// range choices, "Charger" and "Lire compteur"; "Sauvegarde :" with "Sauve".
void OpenAdjustmentPage();
// The page's after-paint hook and the status zone's hook; the legacy panel
// draws nothing on this instrument.
void DrawAdjustmentPage();
void DrawAdjustmentStatus();
// "Lire compteur": one more press (past five the usage counters are cleared
// in memory), then the counters written as "TempsTotal           : " ...
void ShowUsageCounters();
// The configuration menu's "Etalonnage" "décalage" and "Récupération"
// "coefficients usine" items: each asks for a confirmation first.
void AskOffsetCalibration();
void AskFactoryRecovery();
// The electrical adjustment's announcement: "Ajustage électrique", the
// level cleared, then EnterAdjustmentMode.
void AnnounceElectricalAdjustment();
// The legacy panel's reading: "%6d" of v and its class in the window.
uint8_t FormatAdjustmentReading(char* out, int32_t v, int32_t low, int32_t high, int32_t ref);
// The legacy panel's range caption for range indexes 0, 6, 12 and 18
// ("  1mV =" ...); "" for the others.
const char* AdjustmentRangeCaption(uint8_t range);

// ---- the legacy service options menu (legacy screen 14) ----
// "Batterie", "Min reglage LCD ", "R(10MΩ) :", "Réglage moteur" (not on
// a printer-less model, PrinterlessModel of settings/config_handlers.h) and
// "Modif Xilimp par JTAG" with "Charger".
void OpenOptionMenu();

// Tests: the page state as at start.
void ResetAdjustmentHandlersState();

// ---- the item handlers of the two pages ----
void OnAdjustmentChoiceChanged();  // kind, scope, range: the page rebuilt
void OnAdjustChannelChanged();     // 204 and above become 0
void OnAdjustProbeChanged();       // kept to 0..1
void AskAdjustmentSave();          // "Sauve": ValidateAdjustment after a confirmation
void OnBatteryCoefficientChanged();
void OnMinimumBacklightChanged();  // kept to 0..25; the backlight at value + 7
void LoadHeadConfigurationItem();  // "Charger" (JTAG)
