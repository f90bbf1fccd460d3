// TextPadExchange: the one record shared by the text keyboard (window
// kWndTexte) and its callers. Every caller sets maxLength (PrepareTextKeyboard
// takes it); it stays as the last caller left it. A caller asking for a
// password sets masked after PrepareTextKeyboard; the keyboard clears it when
// it closes.
#pragma once
#include <cstdint>

constexpr uint32_t kTextPadStartLength = 26;  // maxLength at start-up, kept until a caller changes it
constexpr uint32_t kTextPadMaxText = 124;     // the most characters text returns

struct TextPadExchangeRecord {
  char16_t prompt[50];                       // prompt line, 49 characters at most
  char16_t text[kTextPadMaxText + 1];        // start text in, the accepted text out
  uint8_t accepted;                          // 1 after the exit key, 0 after cancel
  uint32_t maxLength = kTextPadStartLength;  // most characters the text may reach (at most 124 are kept)
  uint8_t masked = 0;                        // 1: a secret, shown as bullets while it is typed
};
extern TextPadExchangeRecord TextPadExchange;

// The prompt and start text widened and cut (49 and 124 characters, never
// half a character), and the longest text the caller allows.
void PrepareTextKeyboard(const char* prompt, const char* start_text, uint32_t max_length);
