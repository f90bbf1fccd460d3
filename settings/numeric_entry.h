// The legacy numeric editors that the menu records of the coefficient and
// fixed-point types step.
//
// The coefficient editor keeps one number per coefficient item ("X1=" ..
// "Coefficient c") as a sign, six mantissa digits and a decimal exponent
// -12..12, and edits the number of the item selected on the current level at
// its cursor: a digit or the exponent. The fixed-point entry edits the
// variable of a FixedPoint16 item one digit at a time.
#pragma once
#include <cstdint>

struct MenuItem;

constexpr int kNumberEditorDigits = 6;
constexpr int kNumberEditorExponentPosition = kNumberEditorDigits;  // the cursor on the exponent
constexpr int8_t kNumberEditorExponentMin = -12;
constexpr int8_t kNumberEditorExponentMax = 12;
constexpr int kCoefficientItems = 7;  // X1, X2, Y1, Y2, a, b, c
constexpr int kNumberEditorTextSize = 24;

struct NumberEditorState {
  uint8_t Negative;
  uint8_t Digits[kNumberEditorDigits];  // d0.d1d2d3d4d5
  int8_t Exponent;
  uint8_t Cursor;      // 0..5 a digit, 6 the exponent
  int8_t Coefficient;  // the coefficient item being edited, -1 none
  double Values[kCoefficientItems];
  char Text[kNumberEditorTextSize];  // "-1.23450E+02", as the editor's line shows it
};
extern NumberEditorState NumberEditor;

struct NumericEntryState {
  const MenuItem* Item;  // the field being edited
  uint8_t Digit;         // the selected digit: 0 the last one
};
extern NumericEntryState NumericEntry;

// Tests: both editors as at start (every coefficient 0).
void ResetNumericEditors();

// The coefficient editor: +1 / -1 step the digit at the cursor (0..9,
// wrapping) or the exponent (held in -12..12); a key code '0'..'9' writes the
// digit and moves the cursor right, '-' changes the sign. A re-press of the
// selected soft key (the last key not an edit key) moves the cursor right,
// wrapping. The number of the selected coefficient item takes the result.
void EditNumberByKey(int code);
// The value of the number being edited.
double NumberEditorValue();
// The value of coefficient item k (0 "X1=" .. 6 "Coefficient c").
double CoefficientValue(int k);
// The coefficient editor's arrows: the cursor one place left (-1) or right.
void MoveNumberEditorCursor(int direction);
// The editor's line (a CustomDraw item): the number as text.
void DrawNumberEditorLine(uintptr_t item, uint32_t index, uint32_t index4);

// The fixed-point entry: +1 / -1 add or take one unit of the selected digit,
// held within the field (parameter bits 2-5: its digits, 0 for five; bit 6:
// signed) and within its 16 bits. A re-press of the selected soft key moves
// the selection one digit left, back to the last digit past the field's
// first.
void EditNumericEntryByKey(const MenuItem* item, int direction);
