// The channel edits that the channel table and the single-channel page both
// make: the channel's name through the text keyboard, its trace colour
// through the colour picker and the rotation-speed scaling of a frequency
// input. Each opener prepares the exchange record before it opens the popup
// and stores the popup's answer from its result delegate.
#pragma once
#include <cstdint>
#include <string>

// The name of a channel as shown and edited: at most 26 characters, the
// trailing blanks removed.
std::u16string ChannelNameText(uint8_t ch);
// TextPadExchange for the name of ch: the prompt "Nom <kind> <label>" (kind
// "Voie" unless given), the name as the start text, 26 characters at most.
void PrepareChannelNameKeyboard(uint8_t ch, const char* kind_word = nullptr);
// The accepted text of TextPadExchange stored as the name of ch: at most 26
// characters and a NUL, blanks after it, in its 27 bytes. Nothing when the
// keyboard was not accepted; true when a name was stored.
bool StoreEnteredChannelName(uint8_t ch);

// The user unit of ch as shown and edited: at most 6 characters, the
// trailing blanks removed.
std::string UserUnitText(uint8_t ch);
// The accepted text of TextPadExchange stored as the user unit of ch: at
// most 6 characters, NULs after it, in its 7 bytes. Nothing when the
// keyboard was not accepted; true when a unit was stored.
bool StoreEnteredUserUnit(uint8_t ch);

// The range and zero of ch stored together, each as its exact bits.
void StoreChannelZone(uint8_t ch, float range, float zero);

// The fields of a channel that a table cell stores as they are typed.
enum class TypedField : uint8_t { kRange, kZero, kThreshold1, kThreshold2 };
// Where field f of ch lives in Setup.
float* TypedFieldOf(uint8_t ch, TypedField f);

// NumPadExchange at rest (as OK and Cancel leave it) for a value typed in a
// channel table's cell: the legend; a range (unsigned_entry) typed without a
// sign, any other value with its own sign shown; the value without its sign.
void PrepareCellKeypad(const char* legend, bool unsigned_entry, double value);

// ColourExchange = the colour of ch, as the colour picker takes it.
void PrepareChannelColour(uint8_t ch);
// The colour picker's answer stored as the colour of ch, and its brush in
// ChannelBrushes recoloured.
void StoreChosenChannelColour(uint8_t ch);

// A frequency read as a rotation speed: the transfer function aX + b with
// a = 60 and b = 0.
constexpr float kRpmPerHz = 60.0f;
bool InRotationSpeedScaling(uint8_t ch);
// Sets ch to rotation speed (on: aX + b with a = 60, b = 0, the fixed number
// format, the unit "tr/min" of the language) or back to Hz (off: no function,
// SI prefixes); the zero, range and both thresholds multiplied (on) or
// divided (off) by 60, the position at the bottom. Every field is written
// under one hold of ConfigMutex. The factor applies on each call whatever
// the channel showed before.
void StoreRotationSpeedScaling(uint8_t ch, bool on);
