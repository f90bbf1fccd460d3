// The record file layout, byte for byte. A binary record (".rec", or ".Rec" when
// it was made in power-network analysis mode) is, in this order:
//
//   1. RecordHeader                      96 bytes, always
//   2. NetworkAnalysisBlock           2,244 bytes, when header byte 19 is 'E'
//   3. RecordChannelEntry               72 bytes per recorded channel
//   4. RecordLogicName                  20 bytes per logic input (header byte 57 set,
//                                                 count in byte 58)
//   5. the SetupBlock image          34,008 bytes, always
//   6. the scans                     2 bytes x words per scan x scans, from the data offset
//   7. the TextMarker trailer          152 bytes per marker, when header bytes 60..63 are not 0
//
// The data offset (header bytes 64..67) is the length of sections 1 to 5; the data
// length is the file size minus the data offset minus the trailer size. Every
// multi-byte field is little-endian; floats are IEEE singles; texts are the
// instrument's code page.
//
// A text record (".txt") holds three header lines, the same setup image and one
// line per scan (see record_header.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_block.h"
#include "core/setup_records.h"

constexpr uint16_t kRecordMagic = 0x0810;
constexpr uint8_t kRecordFormatByte = 3;     // bytes 2 and 3
constexpr uint8_t kNetworkRecordMark = 'E';  // byte 19 of a power-network analysis record

constexpr uint32_t kRecordHeaderSize = 96;
constexpr uint32_t kNetworkAnalysisBlockSize = 2244;
constexpr uint32_t kRecordChannelEntrySize = 72;
constexpr uint32_t kRecordLogicNameSize = 20;
constexpr uint32_t kRecordSetupImageSize = kSetupBlockSize;  // 34,008
constexpr uint32_t kTextMarkerSize = 152;

constexpr uint32_t kRecordChannelCount = 244;       // channels 0..243 can have an entry
constexpr uint32_t kRecordInputChannelCount = 204;  // channels 0..203 have sample words
constexpr uint32_t kFirstFunctionChannel = 204;
constexpr uint32_t kNetworkQuantityCount = 61;
// The setup allows 1..16 logic inputs; a record holds at most as many names.
constexpr uint8_t kRecordMaxLogicNames = 16;

// The largest header a binary record can have (sections 1 to 5).
constexpr uint32_t kRecordHeaderBufferSize = kRecordHeaderSize + kNetworkAnalysisBlockSize +
                                             kRecordChannelCount * kRecordChannelEntrySize +
                                             kRecordMaxLogicNames * kRecordLogicNameSize + kRecordSetupImageSize;
static_assert(kRecordHeaderBufferSize == 54236);

#pragma pack(push, 1)

// The fixed header (96 bytes).
struct alignas(8) RecordHeader {
  uint16_t Magic;              // +0: 0x0810
  uint8_t FormatByte2;         // +2: 3
  uint8_t FormatByte3;         // +3: 3
  char InstrumentName[13];     // +4: model "_" serial "%05d", NUL
  uint8_t Reserved17[2];       // +17: written 0, ignored
  uint8_t NetworkMark;         // +19: 'E' in power-network analysis mode, else 0
  float SamplePeriod;          // +20: microseconds per scan, 0 for an external clock
  ChannelSelection Channels;   // +24: recorded channels; +56 function flag, +57 logic flag,
                               //      +58 number of logic inputs, +59 spare
  uint32_t TrailerSize;        // +60: bytes of the marker trailer
  uint32_t DataOffset;         // +64: length of sections 1 to 5
  uint8_t StartTime[6];        // +68: second, minute, hour, day, month 0..11, year - 2000
  uint16_t StartMilliseconds;  // +74: 65535 = not available
  uint16_t Word76;             // +76: 0
  uint8_t Reserved78[4];       // +78: written 0, ignored
  uint16_t SetupChecksum;      // +82: sum of the setup image bytes, modulo 65536
  uint32_t Word84;             // +84: 0
  int64_t TriggerField;        // +88: trigger position in units of 2 x words per scan words
};
static_assert(sizeof(RecordHeader) == kRecordHeaderSize);
QAR_FIELD_AT(RecordHeader, Magic, 0);
QAR_FIELD_AT(RecordHeader, FormatByte2, 2);
QAR_FIELD_AT(RecordHeader, FormatByte3, 3);
QAR_FIELD_AT(RecordHeader, InstrumentName, 4);
QAR_FIELD_AT(RecordHeader, Reserved17, 17);
QAR_FIELD_AT(RecordHeader, NetworkMark, 19);
QAR_FIELD_AT(RecordHeader, SamplePeriod, 20);
QAR_FIELD_AT(RecordHeader, Channels, 24);
QAR_FIELD_AT(RecordHeader, Channels.FunctionChannelsOn, 56);
QAR_FIELD_AT(RecordHeader, Channels.LogicChannelsOn, 57);
QAR_FIELD_AT(RecordHeader, Channels.LogicChannelCount, 58);
QAR_FIELD_AT(RecordHeader, Channels.Spare, 59);
QAR_FIELD_AT(RecordHeader, TrailerSize, 60);
QAR_FIELD_AT(RecordHeader, DataOffset, 64);
QAR_FIELD_AT(RecordHeader, StartTime, 68);
QAR_FIELD_AT(RecordHeader, StartMilliseconds, 74);
QAR_FIELD_AT(RecordHeader, Word76, 76);
QAR_FIELD_AT(RecordHeader, Reserved78, 78);
QAR_FIELD_AT(RecordHeader, SetupChecksum, 82);
QAR_FIELD_AT(RecordHeader, Word84, 84);
QAR_FIELD_AT(RecordHeader, TriggerField, 88);

// One power-network quantity of the analysis block (36 bytes).
struct alignas(4) NetworkQuantityEntry {
  uint32_t ParamWord;  // +0: the quantity's parameter word; bits 0..3 its kind
                       //     (7 = one input channel, number in bits 10..16; 8 = the logic inputs)
  float Scale;         // +4: physical value = raw word as i16 x scale
  float RangeLow;      // +8: low end of the display range
  float RangeHigh;     // +12: high end of the display range
  char Name[14];       // +16: NUL-padded
  char Unit[6];        // +30: NUL-padded
};
static_assert(sizeof(NetworkQuantityEntry) == 36);
QAR_FIELD_AT(NetworkQuantityEntry, ParamWord, 0);
QAR_FIELD_AT(NetworkQuantityEntry, Scale, 4);
QAR_FIELD_AT(NetworkQuantityEntry, RangeLow, 8);
QAR_FIELD_AT(NetworkQuantityEntry, RangeHigh, 12);
QAR_FIELD_AT(NetworkQuantityEntry, Name, 16);
QAR_FIELD_AT(NetworkQuantityEntry, Unit, 30);

constexpr uint32_t kQuantityKindChannel = 7;
constexpr uint32_t kQuantityKindLogic = 8;
inline uint32_t QuantityKind(uint32_t param_word) { return param_word & 0xF; }
inline uint8_t QuantityChannel(uint32_t param_word) { return (param_word >> 10) & 0x7F; }

// The power-network analysis block (2,244 bytes) that follows the fixed header of
// a ".Rec" record.
struct alignas(4) NetworkAnalysisBlock {
  uint8_t Reserved0;                                       // +0: written 0
  uint8_t NetworkType;                                     // +1: network type of the setup
  uint8_t NetworkByte2;                                    // +2: second network setting byte (copied back on load)
  uint8_t QuantityCount;                                   // +3: number of quantities, 0..61
  uint8_t Reserved4;                                       // +4: written 0
  uint8_t NetworkByte5;                                    // +5: third network setting byte
  uint8_t NetworkByte6;                                    // +6: fourth network setting byte
  uint8_t Reserved7;                                       // +7: written 0
  uint16_t NetworkValue8;                                  // +8: first network float setting as an unsigned integer
  uint16_t NetworkValue10;                                 // +10: second network float setting, the same way
  ChannelSelection InputChannels;                          // +12: input channels feeding quantities of kind 7
  NetworkQuantityEntry Quantities[kNetworkQuantityCount];  // +48: entries 0..count-1 valid
};
static_assert(sizeof(NetworkAnalysisBlock) == kNetworkAnalysisBlockSize);
QAR_FIELD_AT(NetworkAnalysisBlock, NetworkType, 1);
QAR_FIELD_AT(NetworkAnalysisBlock, NetworkByte2, 2);
QAR_FIELD_AT(NetworkAnalysisBlock, QuantityCount, 3);
QAR_FIELD_AT(NetworkAnalysisBlock, NetworkByte5, 5);
QAR_FIELD_AT(NetworkAnalysisBlock, NetworkByte6, 6);
QAR_FIELD_AT(NetworkAnalysisBlock, NetworkValue8, 8);
QAR_FIELD_AT(NetworkAnalysisBlock, NetworkValue10, 10);
QAR_FIELD_AT(NetworkAnalysisBlock, InputChannels, 12);
QAR_FIELD_AT(NetworkAnalysisBlock, Quantities, 48);

// One recorded channel (72 bytes). An input channel (0..203) fills every field up
// to +68; a function channel (204..243) leaves +0..+7 and +64..+66 at 0 and uses
// +67 and +69..+71 for its definition.
struct alignas(4) RecordChannelEntry {
  float Gain;                 // +0: conversion gain at acquisition time
  float Offset;               // +4: conversion offset at acquisition time
  float DisplaySpan;          // +8: display span (physical units)
  float DisplayLevel;         // +12: display reference value
  float Coefficients[4];      // +16: the four transfer-function coefficients, setup order
  char Name[26];              // +32: user name, NUL-padded, not necessarily terminated
  char Unit[6];               // +58: type unit blank-padded (no NUL), or user unit NUL-padded
  uint16_t ChannelWord;       // +64: packed channel configuration
  uint8_t NumberFormat;       // +66: number format of the channel
  uint8_t FunctionCode;       // +67: transfer function code; function channel: its mode
  int8_t ScreenPosition;      // +68: screen position of the reference value, -100..100
  uint8_t FunctionParameter;  // +69: function mode 0: operator; else the own-value parameter
  uint8_t SourceX;            // +70: function channel: source channel X
  uint8_t SourceY;            // +71: function channel: source channel Y
};
static_assert(sizeof(RecordChannelEntry) == kRecordChannelEntrySize);
QAR_FIELD_AT(RecordChannelEntry, Gain, 0);
QAR_FIELD_AT(RecordChannelEntry, Offset, 4);
QAR_FIELD_AT(RecordChannelEntry, DisplaySpan, 8);
QAR_FIELD_AT(RecordChannelEntry, DisplayLevel, 12);
QAR_FIELD_AT(RecordChannelEntry, Coefficients, 16);
QAR_FIELD_AT(RecordChannelEntry, Name, 32);
QAR_FIELD_AT(RecordChannelEntry, Unit, 58);
QAR_FIELD_AT(RecordChannelEntry, ChannelWord, 64);
QAR_FIELD_AT(RecordChannelEntry, NumberFormat, 66);
QAR_FIELD_AT(RecordChannelEntry, FunctionCode, 67);
QAR_FIELD_AT(RecordChannelEntry, ScreenPosition, 68);
QAR_FIELD_AT(RecordChannelEntry, FunctionParameter, 69);
QAR_FIELD_AT(RecordChannelEntry, SourceX, 70);
QAR_FIELD_AT(RecordChannelEntry, SourceY, 71);

// The name of one logic input (20 bytes, NUL-padded, not necessarily terminated).
struct RecordLogicName {
  char Name[20];
};
static_assert(sizeof(RecordLogicName) == kRecordLogicNameSize);

// A text marker (152 bytes): the same image in memory and in the record trailer.
struct alignas(8) TextMarker {
  uint64_t Position;       // +0x00: sample words stored for the file when it was added
  uint32_t Flags;          // +0x08: 0
  uint8_t Reserved0C[11];  // +0x0c: written 0, ignored
  char Text[124];          // +0x17: trailing blanks removed, NUL-padded
  uint8_t Terminator;      // +0x93: 0
  uint8_t Reserved94[4];   // +0x94: written 0, ignored
};
static_assert(sizeof(TextMarker) == kTextMarkerSize);
QAR_FIELD_AT(TextMarker, Position, 0x00);
QAR_FIELD_AT(TextMarker, Flags, 0x08);
QAR_FIELD_AT(TextMarker, Reserved0C, 0x0c);
QAR_FIELD_AT(TextMarker, Text, 0x17);
QAR_FIELD_AT(TextMarker, Terminator, 0x93);
QAR_FIELD_AT(TextMarker, Reserved94, 0x94);

#pragma pack(pop)

// Length of sections 1 to 5 of a binary record.
constexpr uint32_t RecordDataOffset(bool network, uint32_t entries, uint32_t logic_names) {
  return kRecordHeaderSize + (network ? kNetworkAnalysisBlockSize : 0) + entries * kRecordChannelEntrySize +
         logic_names * kRecordLogicNameSize + kRecordSetupImageSize;
}
