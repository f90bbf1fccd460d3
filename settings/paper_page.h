// The legacy paper page ("Papier"): the chart mode, the paper speed (shown as
// a value and a unit), the external paper clock and its pulses per
// millimetre, the XY output and its format, the grid page; the run menu's
// speed item, the chart time-base item and the text of a speed or period
// index. The items' records are in MenuRecords (settings/menu_items.h).
#pragma once
#include <cstdint>

#include "core/lang_text.h"
#include "settings/legacy_page_values.h"  // kRunTimeTextSize

constexpr int kPaperLineSize = 96;

struct PaperPageState {
  uint8_t SpeedValue;              // the speed value shown ("1" .. "200")
  uint8_t SpeedUnit;               // 0 mm/h, 1 mm/min, 2 mm/s
  uint8_t RunSpeed;                // the run menu's speed item: the speed index being chosen
  char SpeedLine[kPaperLineSize];  // what the speed line writes
  char RunSpeedCaption[kRunTimeTextSize];
  char PrintPeriodCaption[kRunTimeTextSize];
};
extern PaperPageState PaperPage;
extern const LangText RunSpeedCaptionText;
extern const LangText PrintPeriodCaptionText;
// Tests: the page as at start.
void ResetPaperPageState();

// The text of a speed or sampling index: the duration of its period, minutes
// as "1 min" .. "30 min" and the hour as "1 H" (out: 32 bytes).
void FormatSpeedValue(char* out, uint8_t index);

// ---- the pages ----
// The paper page (main screen "Papier"): "Mode", the speed line, the speed
// value and unit or, in the numeric chart mode, the print period, the paper
// clock, the pulses per millimetre, the XY choice and "Papier".
void OpenLegacyPaperPage();
// The grid page: the four grid radios, and the line width once a grid is on.
void OpenPaperGridPage();

// ---- the item handlers ----
void OnPaperModeItem(uintptr_t item, uint32_t index, uint32_t index4);
// The same for the paper XY choice (XyOutput), which no item names.
void OnPaperXyModeChoice(uintptr_t item, uint32_t index, uint32_t index4);
void OnPrintPeriodItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPaperClockItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPulsesPerMmItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPaperXyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPaperFtItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPaperButtonItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPaperGridItem(uintptr_t item, uint32_t index, uint32_t index4);
void DrawPaperSpeedLine(uintptr_t item, uint32_t index, uint32_t index4);
// The run menu's "Vitesse ": the index kept in 0..30 and under the top
// speed, applied with SetPaperSpeed, then the caption refreshed.
void OnRunSpeedItem(uintptr_t item, uint32_t index, uint32_t index4);
// The run speed item's caption: the working byte takes the setup's speed and
// the caption its chart speed text up to the first '-' ("25mm/s").
void ReadChannelUnitText();
// "Base de temps" ("Manuel" / "Papier", the chart's time-base display): the
// chart scroll reset, the live time base applied again and stored as the
// setup's screen time base, and on the trace screen a trace refresh.
void OnTimeBaseItem(uintptr_t item, uint32_t index, uint32_t index4);
