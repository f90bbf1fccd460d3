// NumPadExchange: the one record shared by the numeric keypad (window
// kWndNum) and its callers, in its field order. Narrow texts are
// NUL-terminated; every writer cuts a text to its field.
#pragma once
#include <cstdint>

struct NumPadExchangeRecord {
  char unitText[100];         // unit without prefix; "ohm" is shown as the ohm sign
  uint8_t textEntry;          // 1: a text is edited and returned in text
  uint8_t integerEntry;       // 1: no decimal-point key
  uint8_t unitGiven;          // 1: unitText is the caller's; 0: the keypad takes the channel's
  uint8_t unitFromInputType;  // with unitGiven 0: 1 the input type's unit, 0 FormatChannelUnit
  double multiplier;          // factor of the prefix on the display
  uint8_t plainUnit;          // 1: no prefix or exponent keys, the unit bare
  uint8_t hidePrefixKeys;
  uint8_t noSubmultiples;     // 1: no milli and micro keys
  uint8_t kiloMegaPrefixes;   // 1: kilo and mega keys only
  char signText[10];          // "+", "-" or empty
  uint8_t unsignedEntry;      // 1: no sign key, no sign shown
  uint8_t accepted;           // 1 after OK, 0 after Cancel
  double value;               // in: magnitude; out: the signed result in the bare unit
  char text[150];             // text entry: start text, then the result
  uint8_t preTriggerPreview;  // 1: the hint line shows the pre-trigger duration
  char legend[100];           // prompt line
  uint8_t freshEntry;         // 1 while the start value is untouched
  char rangeHint[104];        // hint line (at most 100 bytes written); empty: none
  char exponentMark[20];      // "E" while an exponent is entered
  char exponentSign[20];      // "+" or "-"
};
extern NumPadExchangeRecord NumPadExchange;
