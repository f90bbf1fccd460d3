/*
 * Edits the text item of a legacy menu in a copy and writes it back when the page closes.
 * OpenTextEntry copies Length characters from the item's variable into TextEntry.Buffer, puts the
 * page's buttons in place of the menu level and switches LegacyInputMode to text entry. Keys,
 * buttons and touches then change the buffer at the cursor, and DrawTextEntryPage blanks what
 * TextCharset lacks. CloseTextEntry brings the level back and stores the buffer, unless it is a
 * name that fails the check.
 */
#include "settings/text_entry.h"

#include <cstring>

#include "core/channel_groups.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "settings/display_texts.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/message_records.h"

TextEntryState TextEntry = {};

void ResetTextEntryState() { TextEntry = {}; }

namespace {

constexpr int kCharsetSize = kTextCharsetRows * kTextCharsetColumns;
static_assert(kCharsetSize == kTextCharsetSize);
constexpr int kPageLineChars = 30;
constexpr uint8_t kMode0Confirm = 0;
constexpr int kTextEntryTitleLines = 2;

char& CursorChar() { return TextEntry.Buffer[TextEntry.Cursor]; }

// The character at the cursor replaced by the table entry the step picks;
// a character outside the table becomes the space.
void StepCursorChar(int (*step)(int index)) {
  // The step gets an index in 0..107 and must return one in that range, since its result indexes
  // TextCharset unchecked.
  const int i = TextCharsetIndex(CursorChar());
  CursorChar() = i < 0 ? ' ' : TextCharset[step(i)];
  DrawTextEntryPage();
}

void MoveRight() {
  // The length is fixed, so the cursor stops on the last character: with Length 8 it stays at 7
  // and further typing overwrites that one.
  if (TextEntry.Length > 0 && TextEntry.Cursor + 1 < TextEntry.Length) ++TextEntry.Cursor;
}

void TypeAtCursor(char c) {
  CursorChar() = c;
  MoveRight();
  DrawTextEntryPage();
}

// The item edited: the text item at the selection, or the level's first.
const MenuItem* FindTextItem() {
  const uint8_t selected = SelectedMenuSlot();
  if (selected < kMenuSlots) {
    const MenuItem* item = MenuSlotItem(selected);
    if (item && MenuItemTypeOf(*item) == kTextField) return item;
  }
  for (uint8_t s = 0; s < kMenuSlots; ++s) {
    const MenuItem* item = MenuSlotItem(s);
    if (item && MenuItemTypeOf(*item) == kTextField) return item;
  }
  return nullptr;
}

void ReturnToMenu(uint32_t, uint32_t, uint32_t) { CloseTextEntry(); }

// A name for a file or folder reaches a path only when it is one safe path
// component (trailing blanks are not part of it).
bool NameIsSafe() {
  char name[kTextEntryBufferSize];
  std::memcpy(name, TextEntry.Buffer, TextEntry.Length);
  // Length is a uint8_t, so this index is at most 255, the last byte of name.
  name[TextEntry.Length] = '\0';
  TrimTrailingSpaces(name);
  return IsSafeFileName(name);
}

}  // namespace

int TextCharsetIndex(char c) {
  // strchr also finds the terminating zero, which would give an index past the last character.
  if (c == '\0') return -1;
  const char* p = std::strchr(TextCharset, c);
  return p ? static_cast<int>(p - TextCharset) : -1;
}

bool OpenTextEntry(uint8_t mode) {
  const MenuItem* item = FindTextItem();
  if (item == nullptr || item->Variable == nullptr) return false;
  TextEntry.Cursor = 0;
  TextEntry.Target = static_cast<char*>(item->Variable);
  TextEntry.CloseHook = nullptr;
  const uint8_t saved_selection = SelectedMenuSlot();
  SaveAndClearMenuLevel();
  TextEntry.SavedReturn = MenuState.MenuReturnCallback;
  MenuState.MenuReturnCallback = ReturnToMenu;
  PlaceMenuItem(0, MenuRecord(kMiReturn));
  PlaceMenuItem(3, MenuRecord(kMiTextSpace));
  PlaceMenuItem(4, MenuRecord(kMiTextCursorLeft));
  PlaceMenuItem(5, MenuRecord(kMiTextCursorRight));
  if (mode == kMode0Confirm) {
    PlaceMenuItem(1, MenuRecord(kMiConfirm));
    MenuState.MenuConfirmCallback = FinishFileNameEntry;
  }
  TextEntry.Length = item->Parameter & kParamLengthMask;
  // While a file name is being confirmed the file mode stays off, but NameItem is still set, so
  // closing still checks the name.
  TextEntry.FileMode = (item->Parameter & kParamFileName) != 0 && TextEntry.FileNameConfirming == 0;
  TextEntry.NameItem = (item->Parameter & kParamFileName) != 0 || mode == kMode0Confirm;
  TextEntry.SavedSelection = saved_selection;
  SelectMenuSlot(kMenuNone);
  std::memset(TextEntry.Buffer, 0, sizeof TextEntry.Buffer);
  // Exactly Length bytes are read here and written back on closing, so the variable must hold at
  // least that many.
  std::memcpy(TextEntry.Buffer, TextEntry.Target, TextEntry.Length);
  TextEntry.Open = 1;
  TextEntryActive = 1;
  DrawTextEntryPage();
  LegacyInputMode = kInputTextEntry;
  return true;
}

bool OpenTextEntryForItem() { return OpenTextEntry(1); }

// "Retour" and "Valider" both end here, so leaving by either one stores the text. A second call
// finds Open at 0 and does nothing.
void CloseTextEntry() {
  if (!TextEntry.Open) return;
  RestoreMenuLevel();
  // Given back only if the page's routine is still in place after the level is restored; another
  // callback found here is kept.
  if (MenuState.MenuReturnCallback == ReturnToMenu) MenuState.MenuReturnCallback = TextEntry.SavedReturn;
  if (TextEntry.Target) {
    if (TextEntry.NameItem && !NameIsSafe()) {
      CurrentMessageBox = MessageRecord(kMsgRecBadFileName);  // posted by the redraw; the name stays
    } else {
      std::memcpy(TextEntry.Target, TextEntry.Buffer, TextEntry.Length);
      // Runs after the copy so that it finds the new text in place; a refused name skips it.
      if (TextEntry.CloseHook) TextEntry.CloseHook();
    }
  }
  TextEntry.CloseHook = nullptr;
  SanitiseName12(Setup.RecordFileStem);
  SelectMenuSlot(TextEntry.SavedSelection);
  LegacyInputMode = kInputMenu;
  TextEntry.Open = 0;
  TextEntryActive = 0;
  RedrawMenu();
}

void FinishFileNameEntry(uint32_t, uint32_t, uint32_t) { CloseTextEntry(); }

void DrawTextEntryPage() {
  // Zeros are outside the table too: "AB" in an 8-character item is padded with six blanks, which
  // closing stores with it.
  for (int i = 0; i < TextEntry.Length; ++i)
    if (TextCharsetIndex(TextEntry.Buffer[i]) < 0) TextEntry.Buffer[i] = ' ';
  // Rounded up: 30 characters take one line, 31 take two. TextEntryTouch needs this count to find
  // the grid.
  TextEntry.PageLines = static_cast<uint8_t>((TextEntry.Length + kPageLineChars - 1) / kPageLineChars);
}

void TextEntryNextChar() {
  StepCursorChar([](int i) { return (i + 1) % kCharsetSize; });
}
void TextEntryPreviousChar() {
  // Adding kCharsetSize before the modulo keeps the index from going negative: 0 becomes 107.
  StepCursorChar([](int i) { return (i + kCharsetSize - 1) % kCharsetSize; });
}
void TextEntryRowDown() {
  // From the last row the step wraps to the first in the same column: 100 becomes 118 - 108 = 10.
  StepCursorChar([](int i) { return (i + kTextCharsetColumns) % kCharsetSize; });
}
void TextEntryRowUp() {
  StepCursorChar([](int i) { return (i + kCharsetSize - kTextCharsetColumns) % kCharsetSize; });
}
void TextEntryColumnRight() {
  // The column wraps inside its row: 35, the end of the second row, goes to 18 and not to 36.
  StepCursorChar([](int i) { return i / kTextCharsetColumns * kTextCharsetColumns + (i + 1) % kTextCharsetColumns; });
}
void TextEntryColumnLeft() {
  StepCursorChar([](int i) {
    return i / kTextCharsetColumns * kTextCharsetColumns + (i + kTextCharsetColumns - 1) % kTextCharsetColumns;
  });
}

void TextEntryCursorRight() {
  MoveRight();
  DrawTextEntryPage();
}
void TextEntryCursorLeft() {
  if (TextEntry.Cursor > 0) --TextEntry.Cursor;
  DrawTextEntryPage();
}
void TextEntrySpace() { TypeAtCursor(' '); }

void TextEntryKey(uint32_t code) {
  // The delete branch writes at Length - 1, which must not become -1.
  if (TextEntry.Length == 0) return;
  // Backspace blanks the character before the cursor without closing the gap, while delete pulls
  // the rest left: on "ABCD" with the cursor at 2 they give "A CD" and "ABD ".
  if (code == 8) {
    if (TextEntry.Cursor == 0) return;
    --TextEntry.Cursor;
    CursorChar() = ' ';
    DrawTextEntryPage();
  } else if (code == 127) {
    for (int i = TextEntry.Cursor; i + 1 < TextEntry.Length; ++i) TextEntry.Buffer[i] = TextEntry.Buffer[i + 1];
    TextEntry.Buffer[TextEntry.Length - 1] = ' ';
    DrawTextEntryPage();
  } else if (code >= 32 && code <= 255) {
    TypeAtCursor(static_cast<char>(code));
  }
}

void TextEntryTouch() {
  const int left = MenuPanelLeft(), width = MenuColumn() - left;
  const int top = kMenuPanelTop + (kTextEntryTitleLines + TextEntry.PageLines + 1) * kMenuLineHeight;
  const int x = LegacyTouchX - left, y = LegacyTouchY - top;
  // Keeps the division below from a zero width, and x below width keeps the column at 17 or less.
  if (width <= 0 || x < 0 || y < 0 || x >= width) return;
  const int row = y / kMenuLineHeight, column = x * kTextCharsetColumns / width;
  // The row is tested as an int, before the cast could wrap 256 to 0.
  if (row < kTextCharsetRows) TextEntryTouchCell(static_cast<uint8_t>(row), static_cast<uint8_t>(column));
}

void TextEntryTouchCell(uint8_t row, uint8_t column) {
  if (row >= kTextCharsetRows || column >= kTextCharsetColumns) return;
  TypeAtCursor(TextCharset[row * kTextCharsetColumns + column]);
}
