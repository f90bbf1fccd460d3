// The memory-block descriptor: what a recorded block (or a replayed record file)
// was acquired with. The same bytes are sent whole by the remote command that
// reads the current block, so the layout is fixed. The block table and the
// view of stored blocks: acquisition/memory_blocks.h.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/setup_records.h"
#include "platform/os/clock.h"

#pragma pack(push, 1)

struct alignas(8) BlockDescriptor {
  uint16_t BlockChannelWords[244];   // +0: packed channel configuration
  float BlockWordOffsets[244];       // +488: channel word of physical 0
  float BlockWordGains[244];         // +1464: physical units per channel-word count
  float BlockDisplaySpans[244];      // +2440
  float BlockDisplayLevels[244];     // +3416
  int8_t BlockScreenPositions[244];  // +4392: -100..100
  ChannelSelection BlockChannels;    // +4636: logic flag +4669, logic count +4670
  // +4672: while the block runs the write address at the trigger; from its end
  // on (and in a record file) the trigger in words from the first sample
  int64_t BlockTriggerPosition;
  // +4680: memory block: the write address at its end; record file: its samples
  uint64_t BlockDataEnd;
  float BlockSamplePeriod;          // +4688: microseconds, 0.0 for the external clock
  uint8_t BlockStartTime[6];        // +4692: second, minute, hour, day, month 0..11, year - 2000
  uint16_t BlockStartMilliseconds;  // +4698: 65535 = none
  uint8_t BlockWrapped;             // +4700
  uint8_t BlockReserved[3];         // +4701
};

#pragma pack(pop)

static_assert(sizeof(BlockDescriptor) == 4704);
QAR_FIELD_AT(BlockDescriptor, BlockChannelWords, 0);
QAR_FIELD_AT(BlockDescriptor, BlockWordOffsets, 488);
QAR_FIELD_AT(BlockDescriptor, BlockWordGains, 1464);
QAR_FIELD_AT(BlockDescriptor, BlockDisplaySpans, 2440);
QAR_FIELD_AT(BlockDescriptor, BlockDisplayLevels, 3416);
QAR_FIELD_AT(BlockDescriptor, BlockScreenPositions, 4392);
QAR_FIELD_AT(BlockDescriptor, BlockChannels, 4636);
QAR_FIELD_AT(BlockDescriptor, BlockChannels.LogicChannelsOn, 4669);
QAR_FIELD_AT(BlockDescriptor, BlockChannels.LogicChannelCount, 4670);
QAR_FIELD_AT(BlockDescriptor, BlockTriggerPosition, 4672);
QAR_FIELD_AT(BlockDescriptor, BlockDataEnd, 4680);
QAR_FIELD_AT(BlockDescriptor, BlockSamplePeriod, 4688);
QAR_FIELD_AT(BlockDescriptor, BlockStartTime, 4692);
QAR_FIELD_AT(BlockDescriptor, BlockStartMilliseconds, 4698);
QAR_FIELD_AT(BlockDescriptor, BlockWrapped, 4700);
QAR_FIELD_AT(BlockDescriptor, BlockReserved, 4701);

// The descriptor of the block being acquired or shown, or of the replayed record.
extern BlockDescriptor CurrentBlock;

// The start time of a block as a date, to the second (its milliseconds 0).
inline plat::SystemTime BlockStartDate(const BlockDescriptor& b) {
  const uint8_t* t = b.BlockStartTime;
  plat::SystemTime start;
  start.year = static_cast<uint16_t>(t[5] + 2000);
  start.month = static_cast<uint16_t>(t[4] + 1);
  start.day = t[3];
  start.hour = t[2];
  start.minute = t[1];
  start.second = t[0];
  start.milliseconds = 0;
  return start;
}
// Words per scan of the current block (at least 1: one per recorded input
// channel plus the logic word), and the number of scans of the record being
// written (the record writer keeps it).
extern uint8_t WordsPerScan;
extern int64_t RecordScanCount;
