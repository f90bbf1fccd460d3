// The legacy main menu, the legacy system items (language, screen-off delay,
// clock, network address line, version, key click) and the legacy recording
// page (storage, sampling period, blocks, start and stop, trigger,
// pre-trigger, after-end actions, supplementary channels, the measurement
// file's name), with the routines live code still calls: the main menu at the
// end of a text print, the clock setting of the remote date and time
// commands, the trigger source check of the alarm banner and the time texts
// of the print-outs.
//
// The items' records are in MenuRecords (settings/menu_items.h); the legacy
// menu engine never runs their handlers in this system (it takes no input).
// OpenMainMenu is declared in settings/legacy_input.h, OpenTriggerMenu in
// settings/settings_services.h.
#pragma once
#include <cstdint>

#include "core/setup_records.h"
#include "settings/legacy_input.h"
#include "settings/settings_services.h"

// The clock items' working copy. "Valider" writes CurrentClockTime to the
// chip, not this copy.
struct EditedClock {
  int8_t Hour;          // 0..23
  int8_t Minute;        // 0..59
  uint8_t Second;       // 0 after an hour or minute edit
  uint8_t AfterSecond;  // 10 after an hour or minute edit
  int8_t Day;           // 1..31
  int8_t Month;         // 1..12
  int16_t Year;         // 2015..2055
};

// Choices of the recording page's sampling period: "1", "2", "5" .. "10000"
// and "µs", "ms", " s", " min", " h", " d".
constexpr uint8_t kPeriodValueChoices = 13;
constexpr uint8_t kPeriodUnitChoices = 6;
// The storage radios of the recording page.
enum : uint8_t { kStorageNone = 0, kStorageMemory = 1, kStorageFile = 2 };

constexpr int kSystemMenuLineSize = 64;

struct SystemMenuState {
  uint8_t MainMenuToggle;  // flips on every OpenMainMenu
  EditedClock Clock;
  // ---- the recording page's working values ----
  uint8_t StorageChoice;      // kStorageNone, kStorageMemory, kStorageFile
  uint8_t PeriodValueChoice;  // 0..12
  uint8_t PeriodUnitChoice;   // 0..5
  uint16_t SampleLimitValue;  // the "limite échantillons" entry, thousands of samples
  // "Entrée décl.", "Seuil S1", "Front", "Niveau", "Type" of the page's
  // trigger line
  uint8_t TriggerLineChoices[5];
  // ---- what the CustomDraw items write ----
  char NetworkLine[kSystemMenuLineSize];
  char PageHintLine[kSystemMenuLineSize];
  char StorageLine[kSystemMenuLineSize];
  char PeriodLine[kSystemMenuLineSize];
  char BlocksLine[kSystemMenuLineSize];
  char RealTimeLine[kSystemMenuLineSize];
  char StartLine[kSystemMenuLineSize];
  char StopLine[kSystemMenuLineSize];
  char TriggerLine[kSystemMenuLineSize];
};
extern SystemMenuState SystemMenus;
// Tests: the state as at start.
void ResetSystemMenusState();

// ---- live routines ----
// The clock record CurrentClockTime into the clock chip (and the system
// time). Called first by the remote date and time commands and by the
// legacy clock "Valider".
void ApplyClockSetting();
// Hooks the acquisition, alarm, record-page and file-manager code still calls:
// nothing to do.
void NotifyRecordSettingsShown();
void NotifyAlarmItemA(uint32_t a, uint32_t b, uint32_t c);
void NotifyAlarmItemB(uint32_t a, uint32_t b, uint32_t c);
void NotifyDirectoryMenu();
// 1 when a threshold the condition tests has no raw value (65535 in
// ThresholdRawTable: outside the channel's range); a one-channel condition's
// thresholds are computed again first. 0 for a logic-input condition
// (Source 1), a pulse pattern and a condition that tests nothing.
uint8_t BuildTriggerSourceList(const TriggerCondition& condition);
// With flag set, moves the legacy text cursor past the trigger icon.
void PlaceTriggerBitmap(uint8_t flag);

constexpr int kPaperSpeedTextSize = 24;
// The recording page's sampling period: the value choice and the unit choice
// ("10ms"), or " externe (VL16)" with the external sampling clock
// (MemorySpeedExt). out holds kPaperSpeedTextSize bytes.
void FormatPaperSpeedText(char* out);

// A start or stop time of the setup (RunCondition's Second, Minute, Hour,
// Day, Month 1..12, Year since 2000). short_form: the time, a blank and the
// numeric date ("12:30:45 24/12/2031" in the setup's date order); otherwise
// the time alone as "12h30m45". out holds kStartStopTimeSize bytes.
constexpr int kStartStopTimeSize = 40;
void FormatStartStopTime(char* out, uint8_t short_form, const uint8_t time[6]);

// ---- the legacy recording page (screen 8) ----
// The levels of the page, in order.
enum : uint8_t {
  kRecordLevelStart = 0,
  kRecordLevelStop = 1,
  kRecordLevelTrigger = 2,
  kRecordLevelAfterEnd = 3,
  kRecordLevelStorage = 4,
  kRecordLevelPeriod = 5,
  kRecordLevelBlocksOrFile = 6,
  kRecordLevelExtra = 7,
  kRecordLevelCount = 8,
};
// The page of the chart recording: nothing in network-analysis mode or in
// memory mode, a title alone in FFT mode; otherwise the start, stop and
// trigger lines, "Après fin tracé", the storage radios, the clock and the
// period, the blocks (storage in memory) or the record file's name (storage
// in a file), the supplementary channels; the acquisition information is its
// after-paint hook. The working values come from the setup.
void OpenRecordingPage();
// "Voies supplémentaire": twenty channel keys on the supplementary channels
// (Setup.RingChannels), six a level beside "Retour", which goes back to the
// recording page.
void OpenExtraChannelsPage();
constexpr int kExtraChannelKeys = 20;

// ---- the item handlers (records in MenuRecords) ----
// The start, stop and trigger lines of the recording page.
void DrawStartLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawStopLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawTriggerLine(uintptr_t item, uint32_t index, uint32_t index4);
void OnExtraChannelsPageItem(uintptr_t item, uint32_t index, uint32_t index4);
// A channel key of "Voies supplémentaire": the channel on or off.
void OnExtraChannelKeyItem(uintptr_t item, uint32_t index, uint32_t index4);
// Screen-off switch and delay: the delay kept in 1..30, the countdown armed
// again (ApplyBacklightSettings), the edit flag set.
void OnScreenOffItem(uintptr_t item, uint32_t index, uint32_t index4);
// "Version": the legacy version screen (main-screen input, screen 0).
void OnVersionItem(uintptr_t item, uint32_t index, uint32_t index4);
// "Jour", "Mois", "Année": the date kept in range, the edit step 1.
void OnClockDateItem(uintptr_t item, uint32_t index, uint32_t index4);
// "Heure ", "Minutes": the time kept in range, second 0, the edit step 1.
void OnClockTimeItem(uintptr_t item, uint32_t index, uint32_t index4);
// The clock "Valider": ApplyClockSetting, the texts and the clock zone
// refreshed, tone 9.
void OnClockValidateItem(uintptr_t item, uint32_t index, uint32_t index4);
// The network address line: "DHCP 0" with DHCP on, else the address.
void DrawNetworkAddressLine(uintptr_t item, uint32_t index, uint32_t index4);
// The key click choice: the key click sounds.
void OnKeyClickItem(uintptr_t item, uint32_t index, uint32_t index4);
// The page-change hint, centred.
void DrawPageChangeHint(uintptr_t item, uint32_t index, uint32_t index4);
// Main menu "Voie": in network-analysis mode the network channel menu. (Its
// other use, the channel key pressed twice within the key's countdown on the
// legacy screen 2, needs the legacy key countdown, which this system does not
// keep: no key reaches the legacy screens.)
void OnMainChannelItem(uintptr_t item, uint32_t index, uint32_t index4);
// Main menu "Visu direct": the run state reset.
void OnLiveViewItem(uintptr_t item, uint32_t index, uint32_t index4);
// The start choice and the after-end configuration number: the condition
// fields clamped; on the recording page (screen 8) the page is shown again.
void OnStartChoiceItem(uintptr_t item, uint32_t index, uint32_t index4);
// "FICHIER": the plot-save-to-file choice toggles and the run key's save
// choice follows it.
void OnStorageFileItem(uintptr_t item, uint32_t index, uint32_t index4);
// The storage radios: the value stored; on the recording page the page is
// built again for it.
void OnStorageItem(uintptr_t item, uint32_t index, uint32_t index4);
// "RAZ" "blocs": ResetBlocksIfIdle.
void OnResetBlocksItem(uintptr_t item, uint32_t index, uint32_t index4);
// A radio item that stores its value (the trigger mode radios).
void StoreRadioValue(uintptr_t item, uint32_t index, uint32_t index4);
// "Maximum": the maximum-depth choice toggles, then as the sample limit.
void OnMaximumDepthItem(uintptr_t item, uint32_t index, uint32_t index4);
// "limite échantillons": the entry kept between the pre-trigger value and
// 1000, stored as the file length; the edit flag set.
void OnSampleLimitItem(uintptr_t item, uint32_t index, uint32_t index4);
// The samples-per-channel number: kept in 0..100, the edit flag set.
void OnPreTriggerCountItem(uintptr_t item, uint32_t index, uint32_t index4);
// "Fichier math": the text entry, which saves the name when it closes.
void OnMathFileNameItem(uintptr_t item, uint32_t index, uint32_t index4);
// The recording page's lines: storage, sampling period, blocks, real-time
// saving.
void DrawStorageLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawPeriodLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawBlocksLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawRealTimeLine(uintptr_t item, uint32_t index, uint32_t index4);
