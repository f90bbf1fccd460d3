// The setup summary: a text block describing the configuration (header,
// one section per recorded channel, the recorder mode), printed by the
// caption print (style 0, rows of the 52 characters the head prints, a text
// that passes them going on to the next row) or written as ".lst" rows of 80
// bytes (style 1, texts cut at the row's end). Composed into TextPrintBuffer
// through the text row writers.
#pragma once
#include <cstdint>

#include "chart/text_print.h"  // kGlyphCharsPerLine
#include "core/lang_text.h"
#include "core/setup_records.h"

constexpr int16_t kSummaryPaperWidth = kGlyphCharsPerLine;
constexpr int16_t kSummaryFileWidth = 80;
constexpr uint32_t kSummaryFileRowBytes = 80;
// The rows the summary may use: it stops before the buffer's last row, and
// the row count (a byte, plus the blank row a print adds) never wraps.
constexpr int16_t kSummaryRowLimit = 254;

// Style 0 the paper, style 1 the file.
void ComposeSetupSummary(uint8_t style);
// A summary's start: the buffer, the row width and wrapping and the frame
// characters of the style; false without a buffer.
bool StartSetupSummary(uint8_t style);
// The frame characters around a condition section: 187 and 188 on paper,
// '/' and '\' in the file.
extern char SummaryFrameOpen;
extern char SummaryFrameClose;
void ComposeChannelSummary(uint8_t n);
// The thermocouple types by the channel's thermocouple index.
constexpr char kThermocoupleTypeLetters[] = "JKTSBENCLR";
// The name of an input type ("Tension ", "Thermocouple", ...).
const LangText& InputTypeLangText(uint8_t type);
// The input type of channel n with its details ("Thermocouple K C").
void FormatInputTypeText(char* out, uint8_t n);
// The filter of channel n ("FiltreSans"), with the "Filtre" prefix when asked.
void FormatFilterText(char* out, uint8_t n, uint8_t prefix);
// ---- sections the summary does not compose (nothing calls them) ----
// A trigger condition, framed: one channel against its threshold, several
// channels ("Un des seuils\n(ou)", "Tous les seuils\n(et)", "Pente (ou)")
// with theirs, or the logic inputs ("Voies logiques") with their pattern;
// "Pas de déclencheur" for a condition that tests nothing.
void ComposeConditionSummary(const TriggerCondition& condition);
// The start and stop conditions: "Manuel", the trigger with its condition,
// "Attente" with the delay or the date and time, the automatic start or the
// paper length of the stop ("%3d" and "0 mm").
void ComposeStartSummary();
void ComposeStopSummary();
// The memory acquisition's sampling period and its block count ("Bloc(s)").
void ComposePeriodSummary();
// The value of one of the divisions of channel n's range, its unit and
// "/div" (out: kValueTextSize bytes; divisions 0 taken as 1).
void FormatScaleDivText(char* out, uint8_t channel, uint8_t divisions);
// The scale division text of every annotated channel (its paper band's
// divisions), then the plot legend composed again.
extern char LegendDivisionTexts[244][32];
void RefreshLegendHooks();

// ComposeSetupSummary(1) into the open save file, 80 bytes a row ending in
// CR LF; the buffers are freed after. 0 when every row was written.
uint8_t WriteSetupSummaryFile();
