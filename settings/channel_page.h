// The legacy channel page (legacy screen 4): one channel's settings as menu
// levels (its kMiChan* records, settings/menu_items.h), the handlers of its
// items, the sensor presets and the sensor calibration, and the page's
// drawing, which the legacy drawing layer turns into nothing. The items edit
// working bytes of the page (LegacyChannelPage, settings/legacy_page_values.h)
// that the page loads from the channel's setup when it opens; their
// handlers store what the page applies.
#pragma once
#include <cstdint>

#include "core/lang_text.h"

// The levels of the page, in order.
enum : uint8_t {
  kChannelLevelInput = 0,     // the channel, its input type and coupling, name and unit
  kChannelLevelScaling = 1,   // "Sans" / "Unité" / "Calcul", the format, "R", "Seuil"
  kChannelLevelSensor = 2,    // the presets, the calibration, the thermocouple or shunt items
  kChannelLevelPosition = 3,  // the position, "Pixel", the height, "Zéro"
  kChannelLevelCopy = 4,      // the threshold lines, the copy, "Raz zéro", the arrows
  kChannelLevelChannels = 5,  // the view selector and the channel keys
  kChannelLevelCount = 6,
};
constexpr uint8_t kChannelKeysShown = 6;  // channel keys of the "Voies" level (slots 1..6)

struct ChannelPageState {
  uint8_t Channel;              // the channel shown
  uint16_t MarkerPositions[2];  // the page's markers: 65535 after a drawing
  uint32_t Drawings;            // DrawChannelPage passes
  uint32_t RowsDrawn;           // rows of the last drawing
  char LiveValue[32];           // the live-value panel's text
  char CalibrationValue[32];    // the scaled value the calibration question shows
  uint8_t CalibrationPasses;    // passes of the last sensor calibration
  char RangeText[24];           // the range item's texts
  char DivisionText[16];
  uint8_t RangeKey;  // the range item's key byte: 0 up, else down
};
extern ChannelPageState ChannelScreen;
// The per-channel zero flags ("Zéro" "non" / "oui").
extern uint8_t ChannelZeroFlags[244];
// The page's title: the channel's identifier and name.
extern const LangText ChannelPageTitle;

// The page of the channel: the screen set up, LegacyScreenId 4, the replay
// cursor channel and CurrentChannel, the working bytes from the setup, the
// levels, the drawing, the soft keys and the live-value panel.
void OpenChannelMenu(uint8_t channel);
// Draws the page (nothing reaches the screen); the marker positions become
// 65535; answers 2.
uint8_t DrawChannelPage();
// The live-value panel: the channel's current value as text.
void DrawChannelLiveValues();
// One row of the page's scale (a scale line every 8 rows).
void DrawChannelPageRow(uint16_t row);

// The presets and the calibration (after their confirmation).
void ApplySensorPreset010V();
void ApplySensorPreset420mA();
void ApplyRpmPreset();
void RunSensorCalibration();
// The range item (no builder places it): the range index one step up (below
// 18) or down (above 0) by RangeKey, the range and division texts rebuilt,
// the channel applied when idle.
void StepChannelRange();
// A short channel name: "Voie1".."Voie4" for 0..3, "PT1", "PT2" for 4 and 5,
// "F" and the letter of the function channel from 204 on (out: 8 bytes).
void BuildShortChannelName(char* out, uint8_t channel);

void ResetChannelPageState();

// The items' handlers (records in MenuRecords).
void OnChannelViewSelectorItem(uintptr_t item, uint32_t index, uint32_t index4);
// A channel key: the page of the channel of the selected slot - 1.
void OnChannelKeyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelFunctionValidItem(uintptr_t item, uint32_t index, uint32_t index4);
// The channel choice: the chosen channel becomes the replay cursor channel,
// and its page opens.
void OnChannelChoiceItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelCalibrationItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelInputTypeItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelThermocoupleItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelCouplingItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelThresholdItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelResistanceItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelScalingItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelUnitItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelNameItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelPreset010Item(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelPreset420Item(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelRpmItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelCopyTargetItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelCopyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelUpItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelDownItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelZeroResetItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelPositionItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelDrawThresholdItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelZeroItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelPixelItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelHeightItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelRangeItem(uintptr_t item, uint32_t index, uint32_t index4);
// The working filter cut-off (tenths of a hertz) and span (tenths) into the
// channel's setup; the range choice of the channel applied.
void OnChannelFilterCutoffItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelSpanItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnChannelRangeChoiceItem(uintptr_t item, uint32_t index, uint32_t index4);
