// Stand-in storage of the live value arrays until the tick chain that
// refreshes them is built: they stay as they start, all zeros (tests fill
// them through tests/support/live_values.h).
#include "acquisition/value_arrays.h"

uint16_t ChannelDisplayWords[kDisplayWordCount];
float ValueSnapshot[kSnapshotValueCount];
ModbusValueArray ModbusValues;
float BinaryReadValues[kBinaryReadValueCount];
