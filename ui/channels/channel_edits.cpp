/*
 * Moves a channel's name, unit, colour, zone and scaling between Setup and the exchange records of
 * the keyboard, keypad and colour picker. The Prepare functions fill a record before its window
 * opens; the Store functions take the answer and write it to Setup through the locked setters. The
 * records are shared by all channels, so an answer has to be taken before the next popup is
 * prepared. Committing the setup and refreshing the page stay with the caller.
 */
#include "ui/channels/channel_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/channels_texts.h"
#include "core/texts/common_texts.h"
#include "platform/os/codepage.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/wnd_num.h"
#include "ui/trace/colour_exchange.h"

namespace {

constexpr size_t kNameChars = sizeof Setup.ChannelNames[0] - 1;     // 26 characters and the NUL
constexpr size_t kUserUnitSize = sizeof Setup.ChannelUserUnits[0];  // 6 characters and the NUL
constexpr uint32_t kColourWordMask = 0x00FFFFFFu;
constexpr uint8_t kFunctionNone = 0, kFunctionLinear = 2;  // none, aX + b
constexpr uint8_t kFormatIso = 0, kFormatFixed = 2;
constexpr int8_t kPositionBottom = -100;

std::u16string Wide(const char* narrow) { return plat::Cp1252ToUtf16(narrow ? narrow : ""); }

// Times 60 into rotation speed, divided by 60 out of it (a true division:
// times 1/60 would give 1000.00006 for 60000).
void ScaleLocked(float* field, bool into_rotation_speed) {
  SetConfigFloatLocked(field, double(into_rotation_speed ? *field * kRpmPerHz : *field / kRpmPerHz));
}

}  // namespace

std::u16string ChannelNameText(uint8_t ch) {
  char16_t name[kNameChars + 1] = {};
  const char* stored = Setup.ChannelNames[ch];
  // The length search stops at 26 characters, so a stored name without a NUL is still read within
  // its own field.
  const std::u16string wide = plat::Cp1252ToUtf16(std::string_view(stored, strnlen(stored, kNameChars)));
  std::copy_n(wide.begin(), std::min(wide.size(), kNameChars), name);
  TrimTrailingSpacesW(name);
  return name;
}

void PrepareChannelNameKeyboard(uint8_t ch, const char* kind_word) {
  TextPadExchangeRecord& x = TextPadExchange;
  const std::u16string prompt = Wide(GetLangTextItem(TxtChannelTableHeaders, 0)) + u" " +
                                Wide(kind_word ? kind_word : GetLangText(TxtMeasureChannel)) + u" " +
                                Wide(ChannelLabels[ch]);
  const std::u16string start = ChannelNameText(ch);
  // Both buffers are cleared first and the copies stop one short of their size, so prompt and text
  // end in a NUL even when cut.
  std::fill(std::begin(x.prompt), std::end(x.prompt), u'\0');
  std::fill(std::begin(x.text), std::end(x.text), u'\0');
  std::copy_n(prompt.begin(), std::min(prompt.size(), std::size(x.prompt) - 1), x.prompt);
  std::copy_n(start.begin(), std::min(start.size(), std::size(x.text) - 1), x.text);
  x.maxLength = kNameChars;
}

bool StoreEnteredChannelName(uint8_t ch) {
  if (TextPadExchange.accepted != 1) return false;
  std::u16string entered(TextPadExchange.text, std::char_traits<char16_t>::length(TextPadExchange.text));
  if (entered.size() > kNameChars) entered.resize(kNameChars);
  const std::string narrow = plat::Utf16ToCp1252(entered);
  char name[sizeof Setup.ChannelNames[0]];
  // The whole field is written, so nothing of a longer old name survives: "Pump" becomes four
  // letters, a NUL and 22 blanks. Readers stop at the NUL.
  std::memset(name, ' ', sizeof name);
  const size_t n = std::min(narrow.size(), kNameChars);
  std::memcpy(name, narrow.data(), n);
  name[n] = '\0';
  CopyConfigLocked(Setup.ChannelNames[ch], name, sizeof name);
  return true;
}

std::string UserUnitText(uint8_t ch) {
  char unit[kUserUnitSize] = {};
  // Six bytes are copied into a zeroed seven-byte buffer, so the text ends in a NUL whatever the
  // stored field holds.
  std::memcpy(unit, Setup.ChannelUserUnits[ch], kUserUnitSize - 1);
  TrimTrailingSpaces(unit);
  return unit;
}

bool StoreEnteredUserUnit(uint8_t ch) {
  if (TextPadExchange.accepted != 1) return false;
  std::u16string entered(TextPadExchange.text, std::char_traits<char16_t>::length(TextPadExchange.text));
  if (entered.size() > kUserUnitSize - 1) entered.resize(kUserUnitSize - 1);
  const std::string narrow = plat::Utf16ToCp1252(entered);
  // Zeroed first, so a short unit is followed by NULs and the last byte stays NUL even for six
  // characters.
  char unit[kUserUnitSize] = {};
  std::memcpy(unit, narrow.data(), std::min(narrow.size(), kUserUnitSize - 1));
  CopyConfigLocked(Setup.ChannelUserUnits[ch], unit, sizeof unit);
  return true;
}

void PrepareChannelColour(uint8_t ch) { ColorToArgb(Setup.ChannelColour[ch], &ColourExchange); }

// A picked 0xFFFF8000 is stored as 0x000080FF: red and blue change places and the mask clears the
// top byte.
void StoreChosenChannelColour(uint8_t ch) {
  // The window hands back 0xAARRGGBB; the setup keeps the colour word (red
  // in the low byte), which the same swap of red and blue gives back.
  const uint32_t word = ColorToArgb(ColourExchange) & kColourWordMask;
  SetConfigU32Locked(&Setup.ChannelColour[ch], word);
  SetBrushColor(word, ChannelBrushes[ch].get());
}

// Recognised from the stored function and coefficients alone, with no flag of its own, so a
// scaling of 60X + 0 typed by hand counts too. The exact comparison holds because 60 and 0 have
// exact float values.
bool InRotationSpeedScaling(uint8_t ch) {
  return Setup.ChannelFunction[ch] == kFunctionLinear && Setup.ChannelCoeffA[ch] == kRpmPerHz &&
         Setup.ChannelCoeffB[ch] == 0.0f;
}

void StoreRotationSpeedScaling(uint8_t ch, bool on) {
  // Held across all the writes, so that code taking the same lock can't see new coefficients with
  // old thresholds. The result goes back to the unlock at the end.
  const bool held = LockConfigForStore();  // the setters below take it again
  SetConfigByteLocked(&Setup.ChannelFunction[ch], on ? kFunctionLinear : kFunctionNone);
  // Switching off leaves the coefficients and the user unit as they are; clearing the function is
  // enough for InRotationSpeedScaling to turn false.
  if (on) {
    SetConfigFloatLocked(&Setup.ChannelCoeffA[ch], kRpmPerHz);
    SetConfigFloatLocked(&Setup.ChannelCoeffB[ch], 0.0);
  }
  SetConfigByteLocked(&Setup.ChannelScaleMode[ch], on ? kFormatFixed : kFormatIso);
  // A level of 50 Hz becomes 3000 when switching on, and 3000 becomes 50 when switching off.
  // Calling twice with the same value scales twice, so callers should call only on a real change.
  ScaleLocked(&Setup.ChannelDisplayLevel[ch], on);
  ScaleLocked(&Setup.ChannelDisplaySpan[ch], on);
  // The byte setter stores -100 as 0x9C, the same bits in the signed field. In TableZone this
  // gives k = 200, so the offset equals the range and the bottom of the zone is the zero.
  SetConfigByteLocked(reinterpret_cast<uint8_t*>(&Setup.ChannelScreenPosition[ch]), kPositionBottom);
  ScaleLocked(&Setup.ChannelThresholds[ch][0], on);
  ScaleLocked(&Setup.ChannelThresholds[ch][1], on);
  if (on) {
    // The unit of the language, cut to the field with its NUL (one byte a
    // character in the narrow code page).
    char unit[kUserUnitSize] = {};
    std::strncpy(unit, GetLangText(TxtRotationSpeedUnit), kUserUnitSize - 1);
    CopyConfigLocked(Setup.ChannelUserUnits[ch], unit, kUserUnitSize);
  }
  UnlockConfigAfterStore(held);
}

// The bits are copied as words, so the floats reach Setup without any arithmetic or conversion.
void StoreChannelZone(uint8_t ch, float range, float zero) {
  uint32_t bits;
  std::memcpy(&bits, &range, sizeof bits);
  SetConfigWordLocked(reinterpret_cast<uint32_t*>(&Setup.ChannelDisplaySpan[ch]), bits);
  std::memcpy(&bits, &zero, sizeof bits);
  SetConfigWordLocked(reinterpret_cast<uint32_t*>(&Setup.ChannelDisplayLevel[ch]), bits);
}

float* TypedFieldOf(uint8_t ch, TypedField f) {
  switch (f) {
    case TypedField::kZero: return &Setup.ChannelDisplayLevel[ch];
    case TypedField::kThreshold1: return &Setup.ChannelThresholds[ch][0];
    case TypedField::kThreshold2: return &Setup.ChannelThresholds[ch][1];
    // The range shares the final return, which also gives any value outside the enum a valid
    // field.
    case TypedField::kRange: break;
  }
  return &Setup.ChannelDisplaySpan[ch];
}

void PrepareCellKeypad(const char* legend, bool unsigned_entry, double value) {
  // The reset comes first because only some fields are set below; otherwise options of the
  // previous entry would carry over.
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  std::snprintf(x.legend, sizeof x.legend, "%s", legend);
  if (unsigned_entry) {
    x.unsignedEntry = 1;
    x.signText[0] = '\0';
  } else {
    std::snprintf(x.signText, sizeof x.signText, "%s", value < 0 ? "-" : "+");
  }
  // Sign and size travel apart: -2.5 gives the sign text "-" and the value 2.5, while 0 counts as
  // positive.
  x.value = std::fabs(value);
}
