// The record types stored inside the setup block, in memory-block descriptions and in
// record files: channel sets and selections, display groups, trigger and run
// conditions. They are raw little-endian images: packed, with their size and the
// offset of every field asserted. Each is aligned to 4 so that its multi-byte
// fields (all at naturally aligned offsets) can be taken by pointer or reference.
//
// Only the layouts live here; the operations on them live with their subsystems
// (channel sets and groups, conditions).
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

// A field of a live image (SetupBlock, PrefsBlock) that threads share: loaded
// and stored whole through std::atomic_ref (relaxed), the image keeping its
// layout. Shared(Prefs.RecorderState) = 0; if (Shared(Prefs.RecorderState) != 0) ...
template <class T>
class SharedField {
 public:
  explicit SharedField(T& field) : ref_(field) {}
  operator T() const { return ref_.load(std::memory_order_relaxed); }
  T operator=(T value) const {
    ref_.store(value, std::memory_order_relaxed);
    return value;
  }

 private:
  std::atomic_ref<T> ref_;
};
template <class T>
SharedField<T> Shared(T& field) {
  return SharedField<T>(field);
}
// A shared field taken once as an index below n, 0 when it is not: the test
// and the use read one value, which another thread cannot change in between.
template <class T>
T SharedIndexBelow(T& field, unsigned n) {
  const T value = Shared(field);
  return value < n ? value : T(0);
}

#define QAR_FIELD_AT(T, field, offset) \
  static_assert(offsetof(T, field) == (offset), #T "::" #field " is not at " #offset)

#pragma pack(push, 1)

// Channels 0..255: bit (c mod 32) of word (c / 32).
struct alignas(4) ChannelSet {
  uint32_t Words[8];
};
static_assert(sizeof(ChannelSet) == 32);

// A channel set with its flags (36 bytes).
struct alignas(4) ChannelSelection {
  ChannelSet Set;              // +0
  uint8_t FunctionChannelsOn;  // +32: 1 when the function channels 204..243 of the set count
  uint8_t LogicChannelsOn;     // +33
  uint8_t LogicChannelCount;   // +34: number of logic channels, 1..16
  uint8_t Spare;               // +35
};
static_assert(sizeof(ChannelSelection) == 36);
QAR_FIELD_AT(ChannelSelection, Set, 0);
QAR_FIELD_AT(ChannelSelection, FunctionChannelsOn, 32);
QAR_FIELD_AT(ChannelSelection, LogicChannelsOn, 33);
QAR_FIELD_AT(ChannelSelection, LogicChannelCount, 34);
QAR_FIELD_AT(ChannelSelection, Spare, 35);

// A display group (264 bytes); the two custom groups are kept in the setup.
struct alignas(4) ChannelGroup {
  uint32_t GroupIndex;    // +0: index in the group table (0 and 1 for the custom groups)
  int32_t Slots[24];      // +4: channel 0..243, or -1 for an empty slot
  uint8_t SlotFlags[24];  // +100
  uint32_t GroupWord;     // +124: 1 after a reset of the custom groups
  int32_t Diagrams[24];   // +128: grid of each slot, -1 automatic
  int32_t TableRows[10];  // +224: rows of the trace page's parameter table, -1 empty
};
static_assert(sizeof(ChannelGroup) == 264);
QAR_FIELD_AT(ChannelGroup, GroupIndex, 0);
QAR_FIELD_AT(ChannelGroup, Slots, 4);
QAR_FIELD_AT(ChannelGroup, SlotFlags, 100);
QAR_FIELD_AT(ChannelGroup, GroupWord, 124);
QAR_FIELD_AT(ChannelGroup, Diagrams, 128);
QAR_FIELD_AT(ChannelGroup, TableRows, 224);

// A threshold, slope or logic-input condition (160 bytes): start, stop, memory
// trigger and alarm conditions.
struct alignas(4) TriggerCondition {
  uint8_t Source;                       // +0x00: 1 logic inputs, other values analog channels
  uint8_t Kind;                         // +0x01: 0 one channel, 1 several channels, 2 pulse pattern
  uint8_t Combination;                  // +0x02: several channels: 0 OR, 1 AND, 2 slope
  uint8_t Channel;                      // +0x03: channel of a one-channel condition
  uint8_t ThresholdSlot;                // +0x04: 0 threshold S1, 1 threshold S2
  uint8_t Direction;                    // +0x05: 0 above the threshold, 1 at or below it
  uint8_t LevelMode;                    // +0x06: 1 level, 0 edge
  uint8_t LogicCombination;             // +0x07: logic source: 0 AND, other values OR
  ChannelSelection SlotChannels[2];     // +0x08, +0x2c: channels tested against S1 / S2
  ChannelSelection FallingChannels[2];  // +0x50, +0x74: of those, the "NEG" ones
  uint32_t LogicPattern;                // +0x98: expected levels of DI1..DI12
  uint32_t LogicMask;                   // +0x9c: 1 = that input is ignored
};
static_assert(sizeof(TriggerCondition) == 160);
QAR_FIELD_AT(TriggerCondition, Source, 0x00);
QAR_FIELD_AT(TriggerCondition, Kind, 0x01);
QAR_FIELD_AT(TriggerCondition, Combination, 0x02);
QAR_FIELD_AT(TriggerCondition, Channel, 0x03);
QAR_FIELD_AT(TriggerCondition, ThresholdSlot, 0x04);
QAR_FIELD_AT(TriggerCondition, Direction, 0x05);
QAR_FIELD_AT(TriggerCondition, LevelMode, 0x06);
QAR_FIELD_AT(TriggerCondition, LogicCombination, 0x07);
QAR_FIELD_AT(TriggerCondition, SlotChannels, 0x08);
QAR_FIELD_AT(TriggerCondition, SlotChannels[1], 0x2c);
QAR_FIELD_AT(TriggerCondition, FallingChannels, 0x50);
QAR_FIELD_AT(TriggerCondition, FallingChannels[1], 0x74);
QAR_FIELD_AT(TriggerCondition, LogicPattern, 0x98);
QAR_FIELD_AT(TriggerCondition, LogicMask, 0x9c);

// The start or stop condition (176 bytes).
struct alignas(4) RunCondition {
  uint8_t Mode;                    // +0x00: 0 manual, 1 trigger, 2 time, 3 start: automatic / stop: length
  uint8_t TimeKind;                // +0x01: mode 2: 0 delay, 1 date and time
  uint8_t LengthCount;             // +0x02: stop mode 3: length, 1..50
  uint8_t Reserved03;              // +0x03
  int32_t ConditionSamplingIndex;  // +0x04: start condition only, 22..39
  TriggerCondition Trigger;        // +0x08
  uint8_t Second;                  // +0xa8: 0..59
  uint8_t Minute;                  // +0xa9: 0..59
  uint8_t Hour;                    // +0xaa: 0..23
  uint8_t Day;                     // +0xab: 1..31
  uint8_t Month;                   // +0xac: 1..12, January = 1
  uint8_t Year;                    // +0xad: years since 2000
  uint8_t ReservedAE[2];           // +0xae
};
static_assert(sizeof(RunCondition) == 176);
QAR_FIELD_AT(RunCondition, Mode, 0x00);
QAR_FIELD_AT(RunCondition, TimeKind, 0x01);
QAR_FIELD_AT(RunCondition, LengthCount, 0x02);
QAR_FIELD_AT(RunCondition, Reserved03, 0x03);
QAR_FIELD_AT(RunCondition, ConditionSamplingIndex, 0x04);
QAR_FIELD_AT(RunCondition, Trigger, 0x08);
QAR_FIELD_AT(RunCondition, Second, 0xa8);
QAR_FIELD_AT(RunCondition, Minute, 0xa9);
QAR_FIELD_AT(RunCondition, Hour, 0xaa);
QAR_FIELD_AT(RunCondition, Day, 0xab);
QAR_FIELD_AT(RunCondition, Month, 0xac);
QAR_FIELD_AT(RunCondition, Year, 0xad);
QAR_FIELD_AT(RunCondition, ReservedAE, 0xae);

#pragma pack(pop)
