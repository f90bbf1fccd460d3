// The value texts of raw sample words and of their differences for the cursor
// readouts, the measurement texts, the print annotations and the remote queries.
// In power-network analysis mode a trace index names a quantity (or, for kind 7,
// an input channel) instead of a channel.
//
// Every text is written from the start of the caller's buffer (kValueTextSize
// bytes) and ends with a NUL. An index that names nothing gives an empty text.
#pragma once
#include <cstdint>

#include "core/value_format.h"
#include "recording/float_compare.h"

// The current value of channel n (n = 244: the twelve logic inputs in hexadecimal).
void FormatChannelRawText(uint8_t n, char* text);
// "=" and the value of a raw word (">" from 65535, "<" below 1); input channels
// go through the display scale, of the replayed record with record_source.
void FormatValueBySource(char* text, uint8_t n, uint16_t raw, uint8_t record_source);
// The value of a raw word of trace n.
void FormatChannelValue(char* text, uint8_t n, int32_t raw);
// The value of a raw difference of trace n.
void FormatChannelValueDelta(char* text, uint8_t n, int32_t delta);
// Power-network quantity n's sample, taken as a signed 16-bit number, times
// the quantity's scale in the analysis block, with its unit.
void FormatQuantitySampleValue(char* text, uint8_t n, int32_t raw);
// The value of the difference of two raw words of trace n, without sign.
void FormatChannelRawDifference(char* text, uint8_t n, uint16_t raw_a, uint16_t raw_b, uint8_t record_source);
