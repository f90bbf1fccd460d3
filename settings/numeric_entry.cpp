/*
 * Edits numbers by key press in two ways: a floating-point editor for the coefficient items and a
 * digit stepper for 16-bit menu variables. The first works on the shared NumberEditor, whose
 * digits, sign and exponent are the working form; after a change StoreNumber rebuilds the text and
 * writes the value back to the coefficient. The second changes the item's own variable directly
 * and keeps just the item and the selected digit in NumericEntry. Both read MenuState.LastKeyCode
 * to tell a repeated soft key, which moves the selection, from a step.
 */
#include "settings/numeric_entry.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/run_at_start.h"
#include "settings/legacy_menu.h"
#include "settings/menu_items.h"

NumberEditorState NumberEditor;
NumericEntryState NumericEntry;

namespace {

constexpr MenuRecordId kCoefficientRecords[kCoefficientItems] = {
    kMiCoefficientX1, kMiCoefficientX2, kMiCoefficientY1, kMiCoefficientY2,
    kMiCoefficientA,  kMiCoefficientB,  kMiCoefficientC,
};
constexpr uint8_t kFixedPointSigned = 0x40;
constexpr uint8_t kFieldDigitsShift = 2, kFieldDigitsMask = 15, kDefaultFieldDigits = 5;

// The soft keys of the legacy keyboard (a press of the selected key again).
bool LastKeyWasSoftKey() {
  const uint32_t k = MenuState.LastKeyCode;
  return k == 13 || (k >= 2000 && k <= 2007) || k == 2108 || k == 2109;
}

int CoefficientOf(const MenuItem* item) {
  for (int k = 0; k < kCoefficientItems; ++k)
    if (item == MenuRecord(kCoefficientRecords[k])) return k;
  return -1;
}

// Splits a value into sign, six digits and exponent. For -123.45 the exponent is 2 and m is
// 123450, giving the digits 1 2 3 4 5 0.
void LoadNumber(double v) {
  NumberEditor.Negative = v < 0 ? 1 : 0;
  double a = std::fabs(v);
  int e = 0;
  if (a > 0 && std::isfinite(a)) {
    e = static_cast<int>(std::floor(std::log10(a)));
    // Below the smallest exponent the mantissa takes leading zeros instead: 5e-14 is held as
    // 0.05000E-12.
    if (e < kNumberEditorExponentMin) e = kNumberEditorExponentMin;
    if (e > kNumberEditorExponentMax) e = kNumberEditorExponentMax;
  } else {
    // Zero, infinity and NaN come here, since their logarithm gives no usable exponent.
    a = 0;
  }
  // Six significant digits, rounded; a mantissa that rounds up to 10 moves
  // the exponent.
  long long m = std::llround(a / std::pow(10.0, e) * 1e5);
  // For 9.999996 m rounds to 1000000, so the exponent becomes 1 and m 100000, shown as
  // 1.00000E+01.
  if (m >= 1000000 && e < kNumberEditorExponentMax) {
    ++e;
    m = std::llround(a / std::pow(10.0, e) * 1e5);
  }
  // At exponent 12 there is no room to move up, so the mantissa saturates at 9.99999 and m keeps
  // six digits.
  if (m > 999999) m = 999999;
  for (int i = kNumberEditorDigits - 1; i >= 0; --i) {
    NumberEditor.Digits[i] = static_cast<uint8_t>(m % 10);
    m /= 10;
  }
  NumberEditor.Exponent = static_cast<int8_t>(e);
}

void UpdateText() {
  char* t = NumberEditor.Text;
  int n = 0;
  t[n++] = NumberEditor.Negative ? '-' : '+';
  for (int i = 0; i < kNumberEditorDigits; ++i) {
    t[n++] = static_cast<char>('0' + NumberEditor.Digits[i]);
    if (i == 0) t[n++] = '.';
  }
  std::snprintf(t + n, kNumberEditorTextSize - n, "E%+03d", NumberEditor.Exponent);
}

// The number of the coefficient item selected on the current level comes
// into the editor when the editor held another one.
void FollowSelectedCoefficient() {
  const uint8_t slot = SelectedMenuSlot();
  const int k = slot < kMenuSlots ? CoefficientOf(MenuSlotItem(slot)) : -1;
  // Reloading only on a change keeps the cursor and digits from one key to the next. When the
  // selected slot holds no coefficient, the previous one stays in the editor.
  if (k < 0 || k == NumberEditor.Coefficient) return;
  NumberEditor.Coefficient = static_cast<int8_t>(k);
  NumberEditor.Cursor = 0;
  LoadNumber(NumberEditor.Values[k]);
}

void StoreNumber() {
  UpdateText();
  // The stored value is rebuilt from the digits, so it carries six significant digits.
  if (NumberEditor.Coefficient >= 0) NumberEditor.Values[NumberEditor.Coefficient] = NumberEditorValue();
}

}  // namespace

void ResetNumericEditors() {
  NumberEditor = {};
  // Zero would mean the first coefficient, so "none" must be set after the clearing.
  NumberEditor.Coefficient = -1;
  UpdateText();
  NumericEntry = {};
}

const RunAtStart kStartValues(ResetNumericEditors);

double NumberEditorValue() {
  double m = 0;
  for (int i = 0; i < kNumberEditorDigits; ++i) m = m * 10 + NumberEditor.Digits[i];
  const double v = m / 1e5 * std::pow(10.0, NumberEditor.Exponent);
  return NumberEditor.Negative ? -v : v;
}

double CoefficientValue(int k) { return k >= 0 && k < kCoefficientItems ? NumberEditor.Values[k] : 0.0; }

void EditNumberByKey(int code) {
  FollowSelectedCoefficient();
  uint8_t& cursor = NumberEditor.Cursor;
  if (code == 1 || code == -1) {
    // Either direction moves the cursor right here, and nothing is stored because the number is
    // unchanged.
    if (LastKeyWasSoftKey()) {
      MoveNumberEditorCursor(+1);
      return;
    }
    if (cursor >= kNumberEditorExponentPosition) {
      const int e = NumberEditor.Exponent + code;
      if (e >= kNumberEditorExponentMin && e <= kNumberEditorExponentMax)
        NumberEditor.Exponent = static_cast<int8_t>(e);
    } else {
      // Adding 10 keeps the dividend positive: digit 0 stepped by -1 gives 9 % 10 = 9. No carry
      // reaches the neighbouring digit.
      NumberEditor.Digits[cursor] = static_cast<uint8_t>((NumberEditor.Digits[cursor] + 10 + code) % 10);
    }
  } else if (code >= '0' && code <= '9') {
    // After the sixth digit the cursor rests on the exponent, where digit keys no longer change
    // anything.
    if (cursor < kNumberEditorExponentPosition) {
      NumberEditor.Digits[cursor] = static_cast<uint8_t>(code - '0');
      ++cursor;
    }
  } else if (code == '-') {
    NumberEditor.Negative = NumberEditor.Negative ? 0 : 1;
  } else {
    return;
  }
  StoreNumber();
}

void MoveNumberEditorCursor(int direction) {
  const int positions = kNumberEditorExponentPosition + 1;
  // There are seven positions, so a step left from 0 gives (0 + 7 - 1) % 7 = 6, the exponent.
  NumberEditor.Cursor = static_cast<uint8_t>((NumberEditor.Cursor + positions + (direction < 0 ? -1 : 1)) % positions);
}

void DrawNumberEditorLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  AdvanceCursorToMenuColumn();
  UpdateText();
}

void EditNumericEntryByKey(const MenuItem* item, int direction) {
  if (item == nullptr || item->Variable == nullptr) return;
  // A newly selected field starts at its last digit, so a position left from a wider field cannot
  // carry over.
  if (item != NumericEntry.Item) {
    NumericEntry.Item = item;
    NumericEntry.Digit = 0;
  }
  // A parameter of 0x4C gives 3 digits and a signed field.
  int digits = (item->Parameter >> kFieldDigitsShift) & kFieldDigitsMask;
  if (digits == 0) digits = kDefaultFieldDigits;
  const bool is_signed = (item->Parameter & kFixedPointSigned) != 0;
  if (LastKeyWasSoftKey()) {
    NumericEntry.Digit = static_cast<uint8_t>((NumericEntry.Digit + 1) % digits);
    return;
  }
  long long high = 1;
  for (int i = 0; i < digits; ++i) high *= 10;
  --high;
  // Five digits would allow 99999, so the limit drops to 65535, or 32767 when signed; three digits
  // keep 999.
  const long long type_high = is_signed ? INT16_MAX : UINT16_MAX;
  if (high > type_high) high = type_high;
  const long long low = is_signed ? -high : 0;
  long long step = 1;
  for (int i = 0; i < NumericEntry.Digit; ++i) step *= 10;
  long long v = is_signed ? *static_cast<int16_t*>(item->Variable) : *static_cast<uint16_t*>(item->Variable);
  // With Digit 2 the step is 100, so 950 in a three-digit field goes to 1050 and is then held at
  // 999.
  v += direction < 0 ? -step : step;
  if (v < low) v = low;
  if (v > high) v = high;
  if (is_signed)
    *static_cast<int16_t*>(item->Variable) = static_cast<int16_t>(v);
  else
    *static_cast<uint16_t*>(item->Variable) = static_cast<uint16_t>(v);
}
