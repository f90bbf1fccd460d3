// The remote commands that answer with binary blocks or receive one: the
// setup image both ways, the current block description, the live values and
// the acquisition memory by packets; and the memory read-out settings.
#include <algorithm>
#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/value_arrays.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "remote/binary_blocks.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/plot_services.h"
#include "remote/remote_link.h"

namespace {

// The reply items of the block queries: they print nothing.
constexpr uint8_t kEntryReadSetupItem = 15;
constexpr uint8_t kEntryReadCurrenItem = 114;
constexpr uint8_t kEntryReadPacqItem = 118;
constexpr uint8_t kEntryReadMemItem = 135;

enum OutRecMode : uint32_t { kOutFt = 0, kOutXy = 1, kOutText = 2 };
constexpr uint32_t kPlotPeriods[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kPlotPeriodCount = sizeof kPlotPeriods / sizeof kPlotPeriods[0];
constexpr uint32_t kXyFormats[] = {100, 200, 250};

struct BinaryCommandState {
  // "OUTMem": block number - 1, start and end.
  uint8_t out_block = 0;
  int32_t out_start = 0;
  int32_t out_end = 0;
  // "OUTBloc": block number and the window in percent.
  uint32_t view_block = 1;
  float view_start = 0.0f;
  float view_end = 100.0f;
};
BinaryCommandState g;

void ReplyWithBlockItem(uint8_t entry) {
  ReplyWithEntry(entry);
  ReplyFormat = 0;
}

// A live value array as the tick thread left it: copied whole under its
// lock, so that every value is of one frame, then sent framed or raw.
template <size_t N>
void SendLiveValues(const float (&values)[N], bool framed) {
  float copy[N];
  {
    plat::ShortLockHold hold(LiveValuesLock);
    std::memcpy(copy, values, sizeof copy);
  }
  if (framed)
    SendBinaryBlock(copy, sizeof copy);
  else
    SendRawBlock(copy, sizeof copy);
}

}  // namespace

void ResetBinaryCommandState() { g = BinaryCommandState{}; }

// ---- the setup image ----
void OnRemoteSetSendSetup() { BeginSetupReception(); }
void OnRemoteQueryReadSetup() {
  SendBinaryBlock(&Setup, kSetupBlockSize);
  ReplyWithBlockItem(kEntryReadSetupItem);
}
void OnRemoteQueryReadSetupItem() { ReplyFormat = 0; }

// ---- the block description and the live values ----
void OnRemoteQueryReadCurren() {
  SendBinaryBlock(&CurrentBlock, sizeof CurrentBlock);
  ReplyWithBlockItem(kEntryReadCurrenItem);
}
void OnRemoteQueryReadCurrenItem() { ReplyFormat = 0; }

void OnRemoteQueryReadMem() {
  SendLiveValues(ValueSnapshot, true);
  ReplyWithBlockItem(kEntryReadMemItem);
}
void OnRemoteQueryReadMemItem() { ReplyFormat = 0; }

// The cyclic read-out is the block alone: no reply entry at all.
void OnRemoteQueryReadCyclique() {
  SendLiveValues(ValueSnapshot, false);
  ReplyListCount = 0;
}
void OnRemoteQueryReadCycliqueItem() { ReplyFormat = 0; }

// The 1,024 bytes of every channel's live value as a raw block; it takes no
// parameter, so it answers in local state too, and its query does the same.
void OnRemoteSetRdcBinary() { SendLiveValues(BinaryReadValues, false); }
void OnRemoteQueryRdcBinary() {
  SendLiveValues(BinaryReadValues, false);
  ReplyListCount = 0;
}

// ---- the acquisition memory by packets ----
// The packet size is bounded by the block buffer; the number is any.
void OnRemoteSetDefPacq() {
  PacketNumber = static_cast<uint32_t>(ParamFloat[0]);
  PacketSize = std::min(static_cast<uint32_t>(ParamFloat[1]), kRemoteBlockSize);
}
void OnRemoteQueryReadPacq() {
  ReadAcquisitionPacket();
  ReplyWithBlockItem(kEntryReadPacqItem);
}
void OnRemoteQueryReadPacqItem() { ReplyFormat = 0; }

// ---- memory read-out settings ----
void OnRemoteSetOutMem() {
  g.out_block = static_cast<uint8_t>(ParamInt[0] - 1);
  RemoteReadMode = static_cast<uint8_t>(ParamInt[1]);
  g.out_start = static_cast<int32_t>(ParamFloat[2]);
  g.out_end = static_cast<int32_t>(ParamFloat[3]);
}
void OnRemoteQueryOutMem() {
  ReplyFormat = 2;
  ParamInt[0] = g.out_block + 1u;
  ParamInt[1] = RemoteReadMode;
  ParamFloat[2] = static_cast<float>(g.out_start);
  ParamFloat[3] = static_cast<float>(g.out_end);
}

void OnRemoteSetRdUnit() { RemoteReadMode = static_cast<uint8_t>(ParamInt[0]); }
void OnRemoteQueryRdUnit() { ParamInt[0] = RemoteReadMode; }

// ---- the memory-block view ----
void OnRemoteSetOutBloc() {
  g.view_block = ParamInt[0];
  g.view_start = ParamFloat[1];
  g.view_end = ParamFloat[2];
  ShownBlockIndex = static_cast<uint8_t>(ParamInt[0] - 1);
  Prefs.ZoomStart = RecordLength * g.view_start / 100.0;
  Prefs.ZoomLength = RecordLength * std::max(0.0f, g.view_end - g.view_start) / 100.0;
  UpdateReplayWindow();
  OpenMemoryBlockView(1);
}
void OnRemoteQueryOutBloc() {
  ReplyFormat = 5;
  ParamInt[0] = g.view_block;
  ParamFloat[1] = g.view_start;
  ParamFloat[2] = g.view_end;
}

// ---- the output format of a memory plot ----
void OnRemoteSetOutRec() {
  const uint32_t n = ParamInt[1];
  switch (ParamInt[0]) {
    case kOutFt: {
      Shared(Setup.GraphType) = 0;
      Shared(Setup.XyOutput) = 0;
      int k = 0;
      while (k < kPlotPeriodCount && kPlotPeriods[k] != n) ++k;
      if (k == kPlotPeriodCount) {
        SetRemoteError(kProhibitedArgument);
        k = 0;
      }
      Setup.OutputRecordMode = static_cast<uint8_t>(k);
      break;
    }
    case kOutXy: {
      Shared(Setup.GraphType) = 1;
      Shared(Setup.XyOutput) = 1;
      int k = 0;
      while (k < 3 && kXyFormats[k] != n) ++k;
      if (k == 3) return SetRemoteError(kProhibitedArgument);
      Setup.XyFormat = static_cast<uint8_t>(k);
      break;
    }
    default: SetRemoteError(kProhibitedArgument); break;  // TEXTe
  }
}
void OnRemoteQueryOutRec() {
  ReplyFormat = 5;
  const bool xy = Shared(Setup.XyOutput) == 1;
  ParamInt[0] = xy ? kOutXy : kOutFt;
  ParamInt[1] = xy ? static_cast<uint32_t>(ResetXyFormat())
                   : kPlotPeriods[Setup.OutputRecordMode < kPlotPeriodCount ? Setup.OutputRecordMode : 0];
}
