// Channel-set walks of the record writer and reader, and the unit text of an
// input type as a record entry stores it.
#pragma once
#include <cstdint>

#include "core/setup_block.h"
#include "core/setup_records.h"

inline bool RecordSetHas(const ChannelSet& s, unsigned ch) {
  return ch < 256 && ((s.Words[ch >> 5] >> (ch & 31)) & 1u) != 0;
}
inline void RecordSetAdd(ChannelSet& s, unsigned ch) {
  if (ch < 256) s.Words[ch >> 5] |= 1u << (ch & 31);
}
// Number of channels below `end` in the set.
inline unsigned RecordSetCount(const ChannelSet& s, unsigned end) {
  unsigned n = 0;
  for (unsigned ch = 0; ch < end && ch < 256; ++ch) n += RecordSetHas(s, ch) ? 1 : 0;
  return n;
}
// Clears channels first..255.
inline void RecordSetRemoveFrom(ChannelSet& s, unsigned first) {
  for (unsigned ch = first; ch < 256; ++ch) s.Words[ch >> 5] &= ~(1u << (ch & 31));
}

// The unit of the channel's input type: V (V/s, Vs by the voltage option), A, the
// degree sign and C/F/K, Hz, µS, a blank, ohm, %; nothing for another type.
void RecordTypeUnit(const SetupBlock& s, unsigned ch, char* out);
