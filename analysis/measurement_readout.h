// The readout of the automatic measurements: the label ("A1:Min") and value
// text of a slot, the last value text of every slot, the refresh of all slots,
// and the CSV file that receives one line of values at the end of each run.
//
// Composition reads MeasureResults: a caller dispatches the slot first and
// holds MeasurementLock() across the dispatch and the composition
// (MeasureAndFormatSlot does both).
#pragma once
#include <cstdint>

constexpr int kSlotTextSize = 20;
constexpr int kMeasureLabelSize = 48;
constexpr int kMeasureValueSize = 64;

// The value text of a result that cannot be shown.
inline constexpr char kMeasureNotComputableText[] = "  ----  ";

extern char MeasurementSlotTexts[5][kSlotTextSize];
extern uint8_t MeasureNotComputable;
extern uint8_t MeasureCsvSeparator;

// Label and value of the slot from the results in hand; the value is also
// kept in MeasurementSlotTexts. label holds kMeasureLabelSize bytes, value
// kMeasureValueSize.
void FormatMeasurementText(char* label, char* value, uint8_t slot);
// MeasureDispatch and FormatMeasurementText of one slot under the lock.
void MeasureAndFormatSlot(uint8_t slot, uint8_t between_cursors, char* label, char* value);
// Composes the slot for the legacy measurement readout.
void DrawMeasurementReadout(uint8_t slot);
// The legacy readout box sizes (start-up).
void MeasureStatusBitmap();
extern int16_t MeasureBoxPitch;
extern int16_t MeasureTextWidth;
extern int16_t MeasureBoxHeight;

void FormatEdgeTimeText(float value, char* out);
uint8_t IsTimeBaseMissing();
uint8_t IsChannelScaleInverted(uint8_t channel);
void FormatRawAsPhysical(char* out, uint8_t channel, int32_t raw);

// "\SD card\<MeasurementFileName without trailing blanks>.csv" into dst
// (kPathBufferSize bytes); false when the name is not a safe file name.
bool BuildMeasurementCsvPath(char* dst);
// Appends the line of this run to the CSV file (end of every run).
void ExportMeasurementsCsv();

// The slot texts, the measurement file name and the separator as at start
// (tests).
void ResetMeasurementReadoutState();
