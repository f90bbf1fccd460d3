// The write cursor of the text print rows: the setup summary appends its
// texts through it into TextPrintBuffer (rows of 128 characters, blank until
// written). A text is cut at the row width, or, with the rows wrapping (the
// paper, whose head prints a row's first characters only), goes on at the
// start of the next row; nothing is written past the current row or past
// the buffer. The rows hold no terminators: a field
// ends where the next one starts, so a row printed or written to a file is
// plain text.
#pragma once
#include <cstdint>

#include "core/lang_text.h"

extern char* TextWriteBuffer;         // the rows (TextPrintBuffer), null when none
extern uint32_t TextWriteBufferSize;  // its size in bytes
extern int16_t TextWriteRow;
extern int16_t TextWriteColumn;
extern int16_t TextWriteMaxColumn;  // the largest column an append reached
extern int16_t TextWriteWidth;      // the usable width of a row (at most 128)
extern uint8_t TextWriteWrap;       // 1: a text that passes the width goes on to the next row

constexpr int16_t kTextRuleLength = 126;
constexpr char kTextRuleChar = '_';

void NewTextPrintRow();
// The first 126 characters of the row become a rule; then a new row.
void AddTextPrintRule();
// Appends the text at the cursor. The result is 0 when it fits, else the
// number of characters copied minus 1 (255 when nothing fits): a text that
// exactly fills the row counts as cut. With the rows wrapping, a text that
// does not fit the rest of the row starts the next one (a text wider than a
// row goes on over the rows it needs) and the result is 0.
uint8_t AppendTextPrintText(const char* text);
uint8_t AppendTextPrintLangText(const LangText& text);
uint8_t AppendTextPrintLangItem(const LangText& list, uint8_t n);
// One character at the cursor and, while the row has room, a NUL after it
// (nothing at or past column 128).
void AppendTextPrintChar(char c);

// The cursor at the start of its buffer with the given width and wrapping
// (the composer's start).
void StartTextPrintRows(int16_t width, uint8_t wrap = 0);
// Rows first .. end - 1 blank again, the cursor at the start of row first.
void BlankTextPrintRows(int16_t first, int16_t end);
// No buffer, the cursor at 0 (tests).
void ResetTextRowWriter();
