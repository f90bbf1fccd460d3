// The setup summary: a text block describing the configuration (header,
// one section per recorded channel, the recorder mode), printed by the
// caption print (style 0, rows of the 52 characters the head prints, a text
// that passes them going on to the next row) or written as ".lst" rows of 80
// bytes (style 1, texts cut at the row's end). Composed into TextPrintBuffer
// through the text row writers.
#pragma once
#include <cstdint>

#include "chart/text_print.h"  // kGlyphCharsPerLine

constexpr int16_t kSummaryPaperWidth = kGlyphCharsPerLine;
constexpr int16_t kSummaryFileWidth = 80;
constexpr uint32_t kSummaryFileRowBytes = 80;
// The rows the summary may use: it stops before the buffer's last row, and
// the row count (a byte, plus the blank row a print adds) never wraps.
constexpr int16_t kSummaryRowLimit = 254;

// Style 0 the paper, style 1 the file.
void ComposeSetupSummary(uint8_t style);
void ComposeChannelSummary(uint8_t n);
// The input type of channel n with its details ("Thermocouple K C").
void FormatInputTypeText(char* out, uint8_t n);
// The filter of channel n ("FiltreSans"), with the "Filtre" prefix when asked.
void FormatFilterText(char* out, uint8_t n, uint8_t prefix);
// ComposeSetupSummary(1) into the open save file, 80 bytes a row ending in
// CR LF; the buffers are freed after. 0 when every row was written.
uint8_t WriteSetupSummaryFile();
