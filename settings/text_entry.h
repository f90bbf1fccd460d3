// The legacy text entry page: a text item of a legacy menu edited over the
// 108-character grid of TextCharset (core/channel_groups.h, 6 rows of 18),
// with buttons to move the cursor, type a space, confirm and go back.
#pragma once
#include <cstdint>

#include "settings/menu_items.h"

constexpr int kTextEntryBufferSize = 256;
constexpr int kTextCharsetRows = 6;
constexpr int kTextCharsetColumns = 18;

struct TextEntryState {
  char Buffer[kTextEntryBufferSize];  // TextEntryBuffer
  uint8_t Cursor;                     // TextEntryCursor
  uint8_t Length;                     // TextEntryLength, 1..127
  char* Target;                       // TextEntryTarget, the edited variable
  uint8_t FileMode;                   // TextEntryFileMode
  uint8_t NameItem;                   // 1: the text names a file or folder (file mode or mode 0)
  uint8_t SavedSelection;
  uint8_t FileNameConfirming;  // a file name is being confirmed (the legacy file manager's flow)
  uint8_t Open;
  uint8_t PageLines;  // text lines of the page, 30 characters each
  // Run once the edited text has been stored (the item that opened the page
  // sets it after OpenTextEntry; null: none).
  void (*CloseHook)();
  // The page's "Retour" routine while the entry holds it, given back on close.
  void (*SavedReturn)(uint32_t, uint32_t, uint32_t);
};
extern TextEntryState TextEntry;
void ResetTextEntryState();

// Opens the page for the text item at the level's selection, or else the
// first text item of the level. Mode 0 also places "Valider" with the
// file-name completion; mode 1 does not. false when the level has no text item.
bool OpenTextEntry(uint8_t mode);
bool OpenTextEntryForItem();
void CloseTextEntry();
// The file-name flow's completion ("Valider").
void FinishFileNameEntry(uint32_t a, uint32_t b, uint32_t c);
void DrawTextEntryPage();

// ---- editing ----
void TextEntryNextChar();
void TextEntryPreviousChar();
void TextEntryRowDown();
void TextEntryRowUp();
void TextEntryColumnRight();
void TextEntryColumnLeft();
void TextEntryCursorRight();
void TextEntryCursorLeft();
void TextEntrySpace();
// 8 backspace, 127 delete, 32..255 typed at the cursor; others ignored.
void TextEntryKey(uint32_t code);
// A touch on grid cell (row, column) types its character.
void TextEntryTouchCell(uint8_t row, uint8_t column);
// The last legacy touch on the grid: the cell under it, as TextEntryTouchCell.
// The grid lies across the panel (18 equal columns from its left edge to the
// menu column), one line height a row, one line below the title and the
// text's lines.
void TextEntryTouch();
// Index of c in TextCharset, -1 when the table does not hold it.
int TextCharsetIndex(char c);
