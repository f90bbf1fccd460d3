// The numeric keypad's record operations (the window is ui/shell/wnd_num.cpp).
#pragma once

// Every option, flag and text of NumPadExchange cleared (value, text and
// accepted kept): the record at rest, as OK and Cancel leave it.
void ResetNumPadExchange();
// Prepares a text entry: ResetNumPadExchange, the prompt (99 characters at
// most), the start text (149), text entry, no unit, no sign.
void PrepareNumPad(const char* legend, const char* start_text);
