/*
 * Makes one stored block of the sample memory, or a loaded record, the source of the trace view.
 * ShowRecordedDataView and ShowSelectedMemoryBlock both end in OpenMemoryBlockView, which turns
 * the view number into a ring slot and has LoadBlockDescriptor copy that slot's descriptor into
 * CurrentBlock. From CurrentBlock follow the words per scan, the replay window and, on request,
 * the live channel tables. SampleSource decides the origin: 0 takes the block table, anything else
 * the loaded record. CurrentBlock is shared, so each load replaces what the previous view set up.
 */
#include "acquisition/memory_blocks.h"

#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/channel_engine.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "analysis/network_quantities.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/acquisition_texts.h"
#include "recording/float_compare.h"
#include "recording/record_header.h"
#include "recording/recording_services.h"
#include "settings/message_records.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

BlockDescriptor CurrentBlock = {};
uint8_t WordsPerScan = 1;
int64_t RecordScanCount = 0;

BlockDescriptor BlockTable[kBlockTableSize];
BlockDescriptor LoadedRecordBlock;
uint64_t LoadedSampleCount = 0;
uint32_t RecordTypeWord = 0;
uint8_t ViewedBlockNumber = 1;
std::atomic<uint8_t> ViewReloadState = 0;
// Sixteen blanks fill the whole array with no terminating zero, so readers must go by
// kRecordNameTextSize.
char RecordNameText[kRecordNameTextSize] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                            ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
uint64_t ReplayDataStart = 0;
uint64_t ReplayDataEnd = 0;

namespace {

// The bit fields of a power-network parameter word that must agree between a
// recorded block and the live analysis set-up.
constexpr uint32_t kParamWordCompared = 0xFu | 0xF0u | 0x300u | 0x1FC00u | 0x1F80000u | 0xE000000u;

}  // namespace

void ClearRecordNameText() { std::memset(RecordNameText, ' ', sizeof RecordNameText); }

void ComputeMemoryBlockSlot() {
  if (HighestBlockIndex < ShownBlockIndex) ShownBlockIndex = HighestBlockIndex;
  BlockSlot = ShownBlockIndex;
  if (BlockRingWrapped == 1) {
    // Once the ring has wrapped, the newest block sits at MemoryBlockIndex and the oldest one slot
    // further on. With HighestBlockIndex 7 and MemoryBlockIndex 2, view number 7 gives slot 2.
    BlockSlot = static_cast<uint8_t>(ShownBlockIndex + MemoryBlockIndex - HighestBlockIndex);
    // A negative result has wrapped to a value above 128, and adding the ring size brings it back.
    // In the same ring, view number 0 gives 2 - 7 = -5, stored as 251; 251 + 8 = 259 is stored as
    // 3, the oldest block.
    if (BlockSlot > 128) BlockSlot = static_cast<uint8_t>(BlockSlot + HighestBlockIndex + 1);
  }
}

void LoadBlockDescriptor(uint8_t slot, uint8_t applyChannels) {
  // The mask keeps the index inside the table, which works because its size is a power of two.
  CurrentBlock = BlockTable[slot & (kBlockTableSize - 1)];
  if (SampleSource == 0) {
    const uint8_t n = ChannelSetCount(CurrentBlock.BlockChannels);
    // Logic channels share one extra word per scan: six channels plus logic make 7 words. An empty
    // channel set still counts as one word.
    WordsPerScan = (CurrentBlock.BlockChannels.LogicChannelsOn || n == 0) ? static_cast<uint8_t>(n + 1) : n;
    ComputeMemoryBlockWindow(slot, ActiveBlockExponent);
  } else {
    ReplayDataStart = 0;
    // The loaded record replaces the table entry copied above, so the slot has no effect on this
    // path.
    CurrentBlock = LoadedRecordBlock;
    if (Shared(Prefs.RecorderState) == 0) BlockStartAddress = 0;
    BlockEndAddress = LoadedSampleCount;
    ReplayDataEnd = LoadedSampleCount;
  }
  // This has to come after both branches, because the channel tables are filled from whichever
  // descriptor CurrentBlock finally holds.
  if ((RecordTypeWord == kRecordTypeMemory || RecordTypeWord == kRecordTypeNetwork) && applyChannels == 1)
    ApplyBlockChannelTable(1);
  UpdateReplayWindow();
  if (SampleSource == 0) {
    if (CurrentBlock.BlockWrapped == 1) {
      // In a wrapped block the oldest scan lies where writing stopped, and the newest ends one
      // scan before it. With BlockDataEnd 1400 and 4 words per scan, the window runs from 1400
      // round to 1396.
      ReplayDataStart = CurrentBlock.BlockDataEnd;
      ReplayDataEnd = CurrentBlock.BlockDataEnd - WordsPerScan;
    } else {
      ReplayDataStart = BlockStartAddress;
      ReplayDataEnd = CurrentBlock.BlockDataEnd;
    }
    // An end at or beyond the block's last address is folded back to the block's start.
    if (static_cast<int64_t>(BlockEndAddress) <= static_cast<int64_t>(ReplayDataEnd)) ReplayDataEnd = BlockStartAddress;
  }
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    // In network analysis the displayed set is entry 1 cut down to the channels this block holds;
    // otherwise it is the setup's valid channels.
    DisplayedChannels[0] = DisplayedChannels[1];
    ChannelSetAnd(DisplayedChannels[0].Set, CurrentBlock.BlockChannels.Set);
  } else {
    DisplayedChannels[0] = Setup.ValidChannels;
  }
}

void ApplyBlockChannelTable(uint8_t rescale) {
  for (int ch = 0; ch < kInputChannelCount; ++ch) {
    RecordWordGain[ch] = CurrentBlock.BlockWordGains[ch];
    RecordWordOffset[ch] = CurrentBlock.BlockWordOffsets[ch];
    const float span = CurrentBlock.BlockDisplaySpans[ch];
    // The level lies at (position + 100) / 200 of the span. With level 0 and span 10, position 0
    // gives -5 to 5, and position 100 gives -10 to 0.
    TraceMinTable[ch] = static_cast<float>(CurrentBlock.BlockDisplayLevels[ch] -
                                           span * (CurrentBlock.BlockScreenPositions[ch] + 100) / 200.0);
    TraceMaxTable[ch] = TraceMinTable[ch] + span;
    // The tables are filled for all input channels, but only channels present in the block are
    // recomputed.
    if (rescale == 1 && ChannelSetTest(CurrentBlock.BlockChannels.Set, static_cast<uint8_t>(ch)))
      RecomputeChannelSlot(static_cast<uint8_t>(ch));
  }
}

void OpenMemoryBlockView(uint8_t applyChannels) {
  CurrentMessageBox = nullptr;
  RecordViewActive = 1;
  RecordCursorView = 0;
  PlotRunning = 1;
  ComputeMemoryBlockSlot();
  // Read only after ComputeMemoryBlockSlot, which may have lowered ShownBlockIndex to the newest
  // block.
  ViewedBlockNumber = static_cast<uint8_t>(ShownBlockIndex + 1);
  LoadBlockDescriptor(BlockSlot, applyChannels);
  // Graph types 0 to 2 are accepted in network analysis and 0 to 3 otherwise; a higher one falls
  // back to 0.
  const uint8_t limit = Shared(Setup.NetworkAnalysisMode) == 1 ? 3 : 4;
  if (Shared(Setup.GraphType) >= limit) Shared(Setup.GraphType) = 0;
}

void OpenMemoryBlockViewAndRedraw() {
  OpenMemoryBlockView(1);
  ResetZoomToWholeRecord();
  UpdateZoomWindow(-1);
}

void ShowSelectedMemoryBlock() {
  // Without this, 0 - 1 would be stored as 255 and the later limit would show the newest block
  // instead of block 1.
  if (SelectedBlockNumber == 0) SelectedBlockNumber = 1;
  ShownBlockIndex = static_cast<uint8_t>(SelectedBlockNumber - 1);
  OpenMemoryBlockViewAndRedraw();
}

void MarkViewReload() { ViewReloadState = 1; }

void ResetTraceColumnCount() { TraceColumnCount = 1000; }

uint8_t RestoreNetworkBlockDescriptor() {
  if (RecordTypeWord != kRecordTypeNetwork) return 2;
  CurrentBlock = BlockTable[0];
  if (Shared(Setup.NetworkAnalysisMode) == 0) return 0;
  const uint8_t count = AnalysisParamCount;
  // The parameter words are compared only when count, network type and delta flag already agree.
  // The XOR leaves the differing bits, and the mask drops those that may differ without making the
  // set-ups incompatible.
  bool differs = NetworkBlock.QuantityCount != count ||
                 NetworkBlock.NetworkType != Shared(Setup.NetworkSettings.NetworkType) ||
                 NetworkBlock.NetworkByte2 != Setup.NetworkSettings.DeltaFlag;
  for (int i = 0; !differs && i < count && i < kAnalysisQuantityCount; ++i)
    differs = ((NetworkBlock.Quantities[i].ParamWord ^ LiveEpaParamWords[i]) & kParamWordCompared) != 0;
  return differs ? 1 : 0;
}

void ShowRecordedDataView() {
  // The block descriptor, the channel scales and the replay window are the
  // tick's and the background services' too: they change under their lock.
  CriticalSectionHold hold(ChannelSetupLock);
  OemOverlayFlag = 0;
  if (PostWarnIfRunning()) return;
  MemoryOutputActive = 1;
  if (Shared(Setup.NetworkAnalysisMode) == 1) Setup.SetupByte49EC = 0;
  DisarmDisplayTrigger();
  LegacyMenuScreen = 0;
  RunViewMode = 0;
  FrameDrawMode = 1;  // the customer edition's bench mode (0) is not part of this system
  ChartSubMode = 0;
  CurrentGridLayout = &Setup.GridLayout;
  if (ReplayReloadFlag) {
    ResetTraceScreen(1);
    StartRecordReplay();
    return;
  }
  if (LegacyScreenId != kLegacyScreenTrace) ReleaseFileLists();
  // The pending type is stored plus one, so that 0 can mean no request: 2 selects graph type 1. It
  // is applied before OpenMemoryBlockView, which checks its range.
  if (PendingGraphType != 0) {
    Shared(Setup.GraphType) = static_cast<uint8_t>(PendingGraphType - 1);
    PendingGraphType = 0;
  }
  Shared(Prefs.FileContext) = 2;
  LoadRunOptionFlag();
  if (RecordLoaded == 0) RunMeasurementFlag = 0;
  const float scale = static_cast<float>(RecordLength);
  // With the zoom covering the whole record, a start of RecordLength / 1000 - 1 is put back to 0;
  // for a length of 100000 that start is 99.
  if (FloatEqual(static_cast<float>(Prefs.ZoomStart), scale / 1000.0f - 1.0f) &&
      FloatEqual(static_cast<float>(Prefs.ZoomLength), scale))
    Prefs.ZoomStart = 0.0;
  TraceDisplayMode = 0;
  UpdateBlockOverlayFlags();
  if (PostWarnIfRunning()) return;
  CapturedSweepShown = 0;
  if (Shared(Setup.GraphType) == 1) ClearChartBuffers();
  OpenMemoryBlockView(1);
  ResetTraceColumnCount();
  // Runs after the view is opened because it replaces CurrentBlock with table entry 0. A differing
  // set-up ends here with a message, before the trace screen is reset.
  if (Shared(Setup.NetworkAnalysisMode) == 1 && RestoreNetworkBlockDescriptor() == 1) {
    PostMessageRecord(kMsgRecConfigurationDiffers);
    return;
  }
  ResetTraceScreen(1);
  if (!FullScreenFlag) ClearStatusLines();
  RecordMenuFlag = 0;
  if (ReplayViewComplete == 0 || RecordLoaded == 0) TraceRingHead = 0;
  if (Shared(Setup.GraphType) == 0 && RecordLoaded == 1) {
    RedrawReplay();
    RefreshTraceArea(1);
  } else if (BlockOverlayDrawn == 1) {
    RefreshTraceArea(1);
  }
  // Either a new replay pass is requested through ViewReloadState, or nothing is left to compute
  // and the top window is removed.
  if (RecordLoaded == 1 && (ReplayViewComplete == 0 || Shared(Setup.GraphType) == 1)) {
    MarkViewReload();
  } else {
    RemoveTopWindow();
    if (ReplayFileName[0] != '\0') PostAppMessage(kMsgComputing);
  }
}

// The loaded record, its sample count, the replay addresses and the record name keep their values.
void ResetMemoryBlocksState() {
  CurrentBlock = {};
  std::memset(BlockTable, 0, sizeof BlockTable);
  WordsPerScan = 1;
  RecordTypeWord = 0;
  ViewedBlockNumber = 1;
  ViewReloadState = 0;
}
