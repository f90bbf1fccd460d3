// Channel values as texts: raw 16-bit words to physical values, the unit of
// each input type, SI prefixes "pnµm kMGT" in powers of 1000 or the exponent
// form, and the formatters of the pages, print-outs, exports and remote
// answers.
//
// The formatters keep no shared state: what used to be process-wide
// switches (no unit text, no unit symbol, one extra decimal) is the
// FormatSwitches argument of each call, so any thread may format at once.
// Texts are written into the caller's buffer, which holds kValueTextSize
// bytes; no formatter writes beyond that.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kValueTextSize = 64;

struct FormatSwitches {
  bool unit_text_off = false;    // neither prefix nor unit (bare numbers)
  bool unit_symbol_off = false;  // the prefix or exponent, but no unit
  bool extra_decimal = true;     // one more digit and decimal in the fixed form
};

// The nine prefix characters, index exponent + 4 (index 4 is a space).
extern const char SiPrefixes[10];

// The 32-bit pattern 0x7fffffff as a float (a NaN): an invalid value.
float InvalidValue();
bool IsInvalidValue(float v);

// raw x (max - min) / 65536 + min, in single precision, in that order.
float RawToPhysical(float raw, uint8_t channel);
// RawToPhysical when 0 < raw < 65535, else the invalid marker.
float RawToPhysicalChecked(float raw, uint8_t channel);

// Writes the unit of the channel's input type from text[n + 1] on and
// terminates it (n is the text's last index: strlen - 1 appends).
void WriteTypeUnit(uint8_t channel, char* text, int n);
// The channel's user unit (6 characters), terminated, trailing spaces
// removed; dst holds 7 bytes.
void CopyUserUnit(char* dst, uint8_t channel);
// Appends the prefix (or in the exponent form "E+3", "E-12") and the unit.
void AppendPrefixAndUnit(char* text, uint8_t channel, int8_t exponent, FormatSwitches sw = {});
// Appends the user unit for function channels, the type unit for inputs.
void AppendChannelUnit(char* text, uint8_t channel);
// " 0x%x" of the value, then a space and the unit.
void FormatHexValue(char* text, uint8_t channel, uint16_t value, FormatSwitches sw = {});
// 2 temperatures, 3 frequency, 4 type 5, 5 counter, 6 resistance, else 0.
uint8_t GetTypeUnitClass(uint8_t channel);

// A sign and a 5-character number of CurrentChannel, then prefix and unit by
// mode (0 prefix and type unit, 1 AppendPrefixAndUnit, 2 exponent only).
void FormatValueField(char* text, float value, uint8_t mode, FormatSwitches sw = {});
// The same for a given channel (counters as whole numbers, at most +3
// divisions, no rounding up to the next prefix).
void FormatChannelValueField(char* text, float value, uint8_t channel, uint8_t mode, FormatSwitches sw = {});
// The channel's fixed-point form (its prefix power and decimals) with
// prefix and unit; values outside its range, or not numbers, fall back to
// the engineering form of FormatValueField mode 1 for that channel.
void FormatChannelValueFixed(char* text, float value, uint8_t channel, uint8_t mode, FormatSwitches sw = {});
// As FormatChannelValueFixed, the prefix and unit only when with_unit is
// non-zero.
void FormatChannelValueAuto(char* text, float value, uint8_t channel, uint8_t mode, uint32_t with_unit,
                            FormatSwitches sw = {});
void FormatRawValue(char* text, uint8_t channel, int32_t raw, FormatSwitches sw = {});
// Mode 1 without the extra decimal.
void FormatRawValueCompact(char* text, uint8_t channel, int32_t raw, FormatSwitches sw = {});
void FormatRawValueCompactF(char* text, uint8_t channel, float raw, FormatSwitches sw = {});
// A raw difference: difference x (max - min) / 65536, mode 0.
void FormatRawDelta(char* text, uint8_t channel, int32_t raw_difference, FormatSwitches sw = {});
// A count as a physical value, optionally marked "=", ">" (65535 and up, taken
// as 65536) or "<" (below 1).
void FormatCounterValue(char* text, uint8_t channel, int32_t count, uint32_t with_unit, uint32_t with_marks,
                        FormatSwitches sw = {});
// The value text followed by the suffix, at most size - 1 characters,
// always terminated.
void FormatChannelValueText(uint16_t channel, double value, const char* suffix, char* dst, size_t size);
// A fixed ("%8.3f", trailing zeros and point removed) or exponent ("%9.3E")
// text of the value; returns its length.
int FormatFloatCompact(char* text, float value);

// ---- number texts in engineering notation (the engine's value texts, the
// pages, the keypad and the scales share them) ----
// The text of x with as many decimals as its size allows: 3 below 100, 2
// below 1,000, 1 below 10,000, none from there; trailing zeros and a trailing
// point removed. out is wide, size in bytes.
void FormatDoubleAuto(double x, char16_t* out, size_t size_bytes);

// The engineering exponent of x (a multiple of 3); values from just above 0.1
// up to 1 keep 0.
int GetEngineeringExponent(double x);
// Writes the SI prefix and unit of x's exponent into out ("kV", "V", or
// "10E12V" outside -9..9); returns the exponent.
int FormatEngineering(double x, const char* unit, char* out, size_t size);
// The value of a channel in its number format (ChannelFormatMode): 0
// mantissa and prefix ("12.5 k"), 2 mantissa and exponent ("50E-3"), 3 six
// decimals, 1 nothing.
void FormatChannelValueEng(uint8_t channel, double x, char* out, size_t size);
// The value with prefix and the unit "V" ("12.5mV").
void FormatValueEng(char* out, size_t size, double x);

// Pointer to the last occurrence of c, or null.
const char* FindLastChar(const char* text, char c);

// The decimal separator of a language: "," except in English.
char DecimalSeparator(uint8_t language);
// The first "." of the text becomes the language's separator.
void LocaliseDecimalSeparator(char* text, uint8_t language);

// ---- the bench-mode coefficient table ----
constexpr int kValueTextRows = 408;
constexpr int kValueTextWidth = 50;
extern char ValueTextTable[kValueTextRows][kValueTextWidth];  // space-padded rows, no NUL
extern uint16_t ValueTextTableWidth;
// Rebuilds the table from the coefficients of the valid inputs (bench mode
// only).
void BuildValueTextTable();
