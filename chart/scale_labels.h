// The label column left of the chart: its width (the graduation values of
// the channel scales of each band, the channel names with their units, the
// logic lane labels), measured with the renderer's font through the legacy
// text layer, and the small builders of channel label texts that the
// print-outs, the record views and the remote overlay use.
//
// The legacy text layer measures but draws nothing in this system: the
// results here are the widths and the texts.
//
// Threads: the user-interface thread (layout and refresh of the trace page).
#pragma once
#include <cstdint>

// The label-column width that the chart layout keeps (pixels).
extern int16_t LabelColumnWidth;

// The width of the label column (draw 1 would also draw it).
int16_t MeasureScaleLabelWidth(uint8_t draw, uint8_t font_flag);
// The value columns and names of the channels of one band (0-based).
int16_t MeasureBandScaleColumns(uint8_t band, uint8_t draw);
int16_t MeasureLegacyScaleLabels(uint8_t draw, uint8_t font_flag);
// The widest logic lane label, as an 8-bit value.
uint8_t MeasureLogicLaneLabels(uint8_t draw);
// The channel's label into text (at least 28 bytes); its width with draw 0.
int16_t DrawChannelLabelText(char* text, uint8_t channel, uint8_t draw);

// The default label ("A1"), or in a power-network record view the label of
// the channel's analysis quantity.
void GetChannelLabelForRecord(char* text, uint8_t channel);
// "A1:name" (trailing blanks removed).
// (FormatChannelTagAndName is declared with the renderer, chart_render.h.)
// "name [unit]" with the channel's prefix.
void FormatChannelNameWithUnit(char* text, uint8_t channel);
// A label list entry (no list is attached in this system).
void AddChannelLabelEntry(const char* text, int16_t y);
