// The write cursor of the text print rows (see text_rows.h).
#include "chart/text_rows.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int16_t kRowBytes = 128;

// Null without a buffer, for a negative row or when the row would not fit whole; callers then
// write nothing but still move the cursor. A 10000-byte buffer has rows 0 to 77, as row 78 would
// end at 10112.
char* CurrentRow() {
  if (TextWriteBuffer == nullptr || TextWriteRow < 0) return nullptr;
  const uint32_t offset = static_cast<uint32_t>(TextWriteRow) * kRowBytes;
  return offset + kRowBytes <= TextWriteBufferSize ? TextWriteBuffer + offset : nullptr;
}

void RaiseMaxColumn() { TextWriteMaxColumn = std::max(TextWriteMaxColumn, TextWriteColumn); }
}  // namespace

char* TextWriteBuffer = nullptr;
uint32_t TextWriteBufferSize = 0;
int16_t TextWriteRow = 0;
int16_t TextWriteColumn = 0;
int16_t TextWriteMaxColumn = 0;
int16_t TextWriteWidth = kRowBytes;
uint8_t TextWriteWrap = 0;

void NewTextPrintRow() {
  ++TextWriteRow;
  TextWriteColumn = 0;
}

void AddTextPrintRule() {
  // The rule starts at column 0 wherever the cursor stands, over text already there, and does not
  // raise TextWriteMaxColumn.
  if (char* row = CurrentRow()) std::memset(row, kTextRuleChar, kTextRuleLength);
  NewTextPrintRow();
}

namespace {

// The wrapping append: the text from the next row (without its leading
// blanks) when it does not fit the rest of this one, a row's width at a time.
void AppendWrapped(const char* text, int n, int width) {
  if (TextWriteColumn > 0 && TextWriteColumn + n > width) {
    NewTextPrintRow();
    // Blanks are dropped only after a move to a new row; a text of blanks alone then leaves the
    // cursor at column 0.
    for (; n > 0 && *text == ' '; --n) ++text;
  }
  while (n > 0) {
    // A write here starts at column 0 or has room for the whole text, so it stays in the row: 120
    // characters at width 52 go as 52, 52 and 16.
    const int part = std::min(n, width);
    if (char* row = CurrentRow(); row != nullptr && TextWriteColumn >= 0)
      std::memcpy(row + TextWriteColumn, text, static_cast<size_t>(part));
    TextWriteColumn = static_cast<int16_t>(TextWriteColumn + part);
    RaiseMaxColumn();
    text += part;
    n -= part;
    if (n > 0) NewTextPrintRow();
  }
}

}  // namespace

uint8_t AppendTextPrintText(const char* text) {
  if (text == nullptr) text = "";
  int n = static_cast<int>(std::strlen(text) % 256);
  uint8_t result = 0;
  const int width = std::clamp<int>(TextWriteWidth, 0, kRowBytes);
  // Width 0 must not reach the wrapping loop, which would take pieces of 0 characters and never
  // end.
  if (TextWriteWrap != 0 && width > 0) {
    AppendWrapped(text, n, width);
    return 0;
  }
  if (TextWriteColumn + n >= width) {
    // At width 52 and column 50, five characters are cut to 2 and give 1; the next append copies
    // none and gives 255.
    n = TextWriteColumn >= width ? 0 : width - TextWriteColumn;
    result = static_cast<uint8_t>(n - 1);
  }
  if (char* row = CurrentRow(); row != nullptr && n > 0 && TextWriteColumn >= 0)
    std::memcpy(row + TextWriteColumn, text, static_cast<size_t>(n));
  TextWriteColumn = static_cast<int16_t>(TextWriteColumn + n);
  RaiseMaxColumn();
  return result;
}

uint8_t AppendTextPrintLangText(const LangText& text) { return AppendTextPrintText(GetLangText(text)); }

uint8_t AppendTextPrintLangItem(const LangText& list, uint8_t n) {
  return AppendTextPrintText(GetLangTextItem(list, n));
}

void AppendTextPrintChar(char c) {
  char* row = CurrentRow();
  // The limit is the 128-byte row, not TextWriteWidth, and wrapping plays no part.
  if (row != nullptr && TextWriteColumn >= 0 && TextWriteColumn < kRowBytes) {
    row[TextWriteColumn] = c;
    // The row ends after it while it has room.
    if (TextWriteColumn + 1 < kRowBytes) row[TextWriteColumn + 1] = '\0';
  }
  TextWriteColumn = static_cast<int16_t>(TextWriteColumn + 1);
  RaiseMaxColumn();
}

void StartTextPrintRows(int16_t width, uint8_t wrap) {
  TextWriteRow = 0;
  TextWriteColumn = 0;
  TextWriteMaxColumn = 0;
  TextWriteWidth = std::clamp<int16_t>(width, 0, kRowBytes);
  TextWriteWrap = wrap;
}

void BlankTextPrintRows(int16_t first, int16_t end) {
  // The cursor row is the loop counter, so CurrentRow skips rows outside the buffer.
  for (TextWriteRow = first; TextWriteRow < end; ++TextWriteRow)
    if (char* row = CurrentRow()) std::memset(row, ' ', kRowBytes);
  TextWriteRow = first;
  TextWriteColumn = 0;
}

void ResetTextRowWriter() {
  TextWriteBuffer = nullptr;
  TextWriteBufferSize = 0;
  StartTextPrintRows(kRowBytes);
}
