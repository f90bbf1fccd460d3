// The ring of memory blocks: stepping it run by run, mapping the view's block
// numbers onto ring slots, loading a stored block, and the guards of the
// recorded-data view.
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/run_display.h"
#include "core/call_trace.h"
#include "support/acq_support.h"
#include "support/call_recorder.h"

namespace {

class MemoryBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override { acq_test::ResetAcquisitionControl(); }
  void TearDown() override { acq_test::ResetAcquisitionControl(); }
  static uint8_t SlotOfView(uint8_t view) {
    ShownBlockIndex = view;
    ComputeMemoryBlockSlot();
    return BlockSlot;
  }
};

TEST_F(MemoryBlocksTest, ViewNumbersMapOntoRingSlots) {
  // Eight blocks, the ring wrapped, block 3 the newest: view 0 is the oldest
  // block (slot 4), view 7 the newest (slot 3).
  HighestBlockIndex = 7;
  BlockRingWrapped = 1;
  MemoryBlockIndex = 3;
  const std::vector<uint8_t> wrapped = {4, 5, 6, 7, 0, 1, 2, 3};
  for (uint8_t view = 0; view < 8; ++view) EXPECT_EQ(SlotOfView(view), wrapped[view]) << int(view);
  // The newest block last in the ring: the mapping is the identity.
  MemoryBlockIndex = 7;
  for (uint8_t view = 0; view < 8; ++view) EXPECT_EQ(SlotOfView(view), view);
  // Before the wrap view number n is slot n.
  BlockRingWrapped = 0;
  MemoryBlockIndex = 5;
  HighestBlockIndex = 5;
  for (uint8_t view = 0; view < 6; ++view) EXPECT_EQ(SlotOfView(view), view);
  // A view number past the newest block is lowered to it.
  EXPECT_EQ(SlotOfView(9), 5);
  EXPECT_EQ(ShownBlockIndex, 5);
  // 128 blocks, wrapped at block 0.
  HighestBlockIndex = 127;
  BlockRingWrapped = 1;
  MemoryBlockIndex = 0;
  EXPECT_EQ(SlotOfView(0), 1);
  EXPECT_EQ(SlotOfView(127), 0);
}

TEST_F(MemoryBlocksTest, RunsStepTheRingAndAModeChangeRestartsIt) {
  ::Setup.MemoryBlockMode = 3;  // 8 blocks
  std::vector<int> blocks;
  for (int run = 0; run < 9; ++run) {
    SelectNextMemoryBlock();
    blocks.push_back(MemoryBlockIndex);
    EXPECT_EQ(BlockSlot, MemoryBlockIndex);
    EXPECT_EQ(RecordTypeWord, kRecordTypeMemory);
    EXPECT_EQ(RecordLoaded, 1);
    if (run < 8) {
      EXPECT_EQ(BlockRingWrapped, 0) << run;
      EXPECT_EQ(ShownBlockIndex, run);
      EXPECT_EQ(HighestBlockIndex, run);
    }
  }
  EXPECT_EQ(blocks, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(BlockRingWrapped, 1);  // the ninth run used block 0 again
  EXPECT_EQ(ShownBlockIndex, 7);
  SelectNextMemoryBlock();
  EXPECT_EQ(MemoryBlockIndex, 1);
  EXPECT_EQ(ShownBlockIndex, 7);
  // The block count changed between two runs: block 0, not wrapped.
  ::Setup.MemoryBlockMode = 1;
  SelectNextMemoryBlock();
  EXPECT_EQ(MemoryBlockIndex, 0);
  EXPECT_EQ(BlockRingWrapped, 0);
  EXPECT_EQ(ActiveBlockExponent, 1);
  EXPECT_EQ(ShownBlockIndex, 0);
  // A file recording leaves the ring alone; power-network blocks are marked.
  ::Setup.FileRecording = 1;
  SelectNextMemoryBlock();
  EXPECT_EQ(MemoryBlockIndex, 0);
  ::Setup.FileRecording = 0;
  ::Setup.NetworkAnalysisMode = 1;
  SelectNextMemoryBlock();
  EXPECT_EQ(RecordTypeWord, kRecordTypeNetwork);
}

TEST_F(MemoryBlocksTest, AStoredBlockLoadsWithItsWindowAndReplayRange) {
  // Block 2 of 4 with three recorded words; it wrapped at address 600.
  ActiveBlockExponent = 2;
  BlockDescriptor& b = BlockTable[2];
  ChannelSetAdd(b.BlockChannels.Set, 0);
  ChannelSetAdd(b.BlockChannels.Set, 5);
  b.BlockChannels.LogicChannelsOn = 1;
  b.BlockWrapped = 1;
  b.BlockDataEnd = 600;
  b.BlockSamplePeriod = 1000.0f;
  LoadBlockDescriptor(2, 0);
  EXPECT_EQ(WordsPerScan, 3);
  EXPECT_EQ(BlockStartAddress, 512u);  // 1024 words in four blocks
  EXPECT_EQ(ScansPerBlock, 84u);       // 2 x (256 / 6)
  EXPECT_EQ(ReplayDataStart, 600u);
  EXPECT_EQ(ReplayDataEnd, 597u);
  EXPECT_EQ(CurrentBlock.BlockSamplePeriod, 1000.0f);
  // Not wrapped: from the block start to the data end; a data end at the
  // block end shows nothing past the start.
  b.BlockWrapped = 0;
  LoadBlockDescriptor(2, 0);
  EXPECT_EQ(ReplayDataStart, 512u);
  EXPECT_EQ(ReplayDataEnd, 600u);
  b.BlockDataEnd = BlockEndAddress;
  LoadBlockDescriptor(2, 0);
  EXPECT_EQ(ReplayDataEnd, 512u);
  // A block with no analog and no logic channel still has one word per scan.
  BlockTable[3] = {};
  LoadBlockDescriptor(3, 0);
  EXPECT_EQ(WordsPerScan, 1);
  // A slot number past the table stays inside it.
  LoadBlockDescriptor(200, 0);
  EXPECT_EQ(CurrentBlock.BlockDataEnd, BlockTable[200 & 127].BlockDataEnd);
}

TEST_F(MemoryBlocksTest, AppliedChannelParametersGiveTheTraceRanges) {
  BlockTable[0].BlockDisplaySpans[4] = 10.0f;
  BlockTable[0].BlockDisplayLevels[4] = 2.0f;
  BlockTable[0].BlockScreenPositions[4] = 50;  // the level at three quarters of the height
  BlockTable[0].BlockWordGains[4] = 0.5f;
  BlockTable[0].BlockWordOffsets[4] = 32768.0f;
  ChannelSetAdd(BlockTable[0].BlockChannels.Set, 4);
  BlockTable[0].BlockDisplaySpans[5] = 10.0f;  // channel 5: not recorded
  BlockTable[0].BlockDisplayLevels[5] = 2.0f;
  BlockTable[0].BlockScreenPositions[5] = 50;
  ::Setup.ChannelDisplaySpan[4] = 4.0f;  // the live display range of channel 4
  RecordTypeWord = kRecordTypeMemory;
  LoadBlockDescriptor(0, 1);
  EXPECT_FLOAT_EQ(TraceMinTable[5], 2.0f - 10.0f * 150 / 200.0f);
  EXPECT_FLOAT_EQ(TraceMaxTable[5], TraceMinTable[5] + 10.0f);
  EXPECT_FLOAT_EQ(RecordWordGain[4], 0.5f);
  EXPECT_FLOAT_EQ(RecordWordOffset[4], 32768.0f);
  // The recorded channel is rescaled (RecomputeChannelSlot): its live range.
  EXPECT_FLOAT_EQ(TraceMinTable[4], -2.0f);
  EXPECT_FLOAT_EQ(TraceMaxTable[4], 2.0f);
}

TEST_F(MemoryBlocksTest, ANetworkBlockIsRestoredOnlyForANetworkRecord) {
  CurrentBlock.BlockDataEnd = 42;
  BlockTable[0].BlockDataEnd = 7;
  RecordTypeWord = kRecordTypeMemory;
  EXPECT_EQ(RestoreNetworkBlockDescriptor(), 2);
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 42u);
  RecordTypeWord = kRecordTypeNetwork;
  EXPECT_EQ(RestoreNetworkBlockDescriptor(), 0);  // outside power-network analysis
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 7u);
}

TEST_F(MemoryBlocksTest, TheRecordedDataViewWaitsForTheEndOfARun) {
  acq_test::PostedMessages posted;
  Prefs.RecorderState = kRecorderTriggered;
  OemOverlayFlag = 1;
  MemoryOutputActive = 0;
  qar_test::CallRecorder rec;
  ShowRecordedDataView();
  EXPECT_EQ(OemOverlayFlag, 0);
  EXPECT_EQ(MemoryOutputActive, 0);  // nothing else changed
  EXPECT_TRUE(rec.Calls().empty());
  // Idle: the block of the view becomes current and the view reloads.
  Prefs.RecorderState = kRecorderIdle;
  HighestBlockIndex = 1;
  ShownBlockIndex = 1;
  RecordLoaded = 1;
  BlockTable[1].BlockDataEnd = 99;
  ShowRecordedDataView();
  EXPECT_EQ(MemoryOutputActive, 1);
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(ViewedBlockNumber, 2);
  EXPECT_EQ(CurrentBlock.BlockDataEnd, 99u);
  EXPECT_EQ(ViewReloadState, 1);
  // The view takes the memory's file context (2); its trace screen reset then
  // releases the file lists, which gives back the recording context.
  EXPECT_EQ(Prefs.FileContext, 1);
}

TEST_F(MemoryBlocksTest, TheChosenBlockBecomesTheOneShown) {
  // Four blocks, the ring not wrapped: block number n is slot n - 1.
  HighestBlockIndex = 3;
  MemoryBlockIndex = 3;
  ShownBlockIndex = 3;
  for (uint8_t slot = 0; slot < 4; ++slot) BlockTable[slot].BlockDataEnd = 100u + slot;
  struct Case {
    uint8_t chosen, chosen_after, shown_index;
  };
  for (const Case& c : {Case{2, 2, 1}, Case{4, 4, 3}, Case{0, 1, 0}}) {
    SCOPED_TRACE(int(c.chosen));
    SelectedBlockNumber = c.chosen;
    ShowSelectedMemoryBlock();
    EXPECT_EQ(SelectedBlockNumber, c.chosen_after);
    EXPECT_EQ(ShownBlockIndex, c.shown_index);
    EXPECT_EQ(ViewedBlockNumber, c.shown_index + 1);
    EXPECT_EQ(BlockSlot, c.shown_index);
    EXPECT_EQ(CurrentBlock.BlockDataEnd, 100u + c.shown_index);
    EXPECT_EQ(RecordViewActive, 1);
  }
  // The last block stays the highest one the window may offer.
  EXPECT_EQ(HighestBlockIndex, 3);
}

}  // namespace
