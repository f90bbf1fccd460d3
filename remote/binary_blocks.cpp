#include "remote/binary_blocks.h"

#include <algorithm>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_chain.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_display.h"
#include "chart/chart_services.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/window.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "recording/recording_services.h"
#include "remote/command_parser.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "settings/run_guards.h"
#include "ui/shell/app_shell.h"

uint8_t RemoteReadMode = 0;
uint32_t PacketNumber = 0;
uint32_t PacketSize = 0;

namespace {

constexpr uint32_t kSetupFrameSize = kSetupBlockSize + kBlockFrameSize;  // 34,014
constexpr uint32_t kSpacesBeforeImage = 3;
constexpr uint32_t kSpacesAfterSeparator = 2;
constexpr uint32_t kInputChannels = 204;

struct BinaryBlockState {
  // Setup reception.
  uint8_t receiving = 0;
  uint32_t start = 0;  // ring index where the image starts
  // Packet transfer.
  uint32_t last_packet = 0;
  uint64_t packet_start = 0;
  uint32_t words_in_last = 0;
  uint64_t position = 0;
  uint64_t remaining = 0;
};
BinaryBlockState g;

// The received image is taken here, never in the block buffer, so that a
// block still being sent is left alone.
uint8_t g_image[kSetupFrameSize];
uint8_t g_header[kRecordHeaderBufferSize];

uint32_t RingAvailable(uint32_t from) {
  const uint32_t wr = CommandRingWrite.load(std::memory_order_acquire);
  return wr >= from ? wr - from : wr + kCommandRingSize - from;
}
uint8_t RingAt(uint32_t from, uint32_t i) { return CommandRing[(from + i) % kCommandRingSize]; }

// Once the main window is gone no one is left to tell.
void PostMain(uintptr_t code) { static_cast<void>(plat::PostMessage(MainWindow, plat::WM_USER, code, 0)); }

// The end of a reception in every case: the ring is emptied (everything sent
// with or after the image is dropped) and text parsing resumes.
void EndReception(bool refused) {
  g.receiving = 0;
  if (refused) {
    SetRemoteError(kChecksumError);
    PostRemoteCommandError();
  }
  SetupReceiveActive = 0;
  CommandRingRead.store(CommandRingWrite.load(std::memory_order_acquire), std::memory_order_release);
  PendingCommandCount.store(0);
  ResetBlockTransfer();
}

uint16_t ByteSum(const uint8_t* p, uint32_t n) {
  uint32_t sum = 0;
  for (uint32_t i = 0; i < n; ++i) sum += p[i];
  return static_cast<uint16_t>(sum);
}

void ApplyReceivedSetup() {
  std::memcpy(&Setup, g_image + kBlockFrameSize, kSetupBlockSize);
  Shared(Prefs.RunTraceState) = 0;
  Shared(Prefs.RecorderState) = 0;
  ApplySetup();  // the whole image checked and repaired first
  LoadGroupsFromSetup();
  if (RecordViewActive)
    ShowRecordedDataView();
  else
    ResetRunState();
  ApplyPaletteBrushes();
  PostMain(kMsgShowDisplayPage);
}

template <typename T>
void PutAt(uint8_t* buffer, uint32_t offset, T value) {
  std::memcpy(buffer + offset, &value, sizeof value);
}

}  // namespace

void ResetBlockTransfer() {
  RemoteBlockActive = 0;
  RemoteBlockPending = 0;
}

void SendBinaryBlock(const void* payload, uint32_t length) {
  ResetBlockTransfer();
  if (length > kRemoteBlockSize - kBlockFrameSize) length = kRemoteBlockSize - kBlockFrameSize;
  {
    plat::MutexLock lock(RemoteBlockLock());
    const auto* p = static_cast<const uint8_t*>(payload);
    PutAt<uint32_t>(RemoteBlockBuffer, 0, length + kBlockFrameSize);
    PutAt<uint16_t>(RemoteBlockBuffer, 4, ByteSum(p, length));
    std::memcpy(RemoteBlockBuffer + kBlockFrameSize, p, length);
    RemoteBlockLength = length + kBlockFrameSize;
  }
  SignalRemoteBlock();
}

void SendRawBlock(const void* payload, uint32_t length) {
  ResetBlockTransfer();
  if (length > kRemoteBlockSize) length = kRemoteBlockSize;
  {
    plat::MutexLock lock(RemoteBlockLock());
    std::memcpy(RemoteBlockBuffer, payload, length);
    RemoteBlockLength = length;
  }
  SignalRemoteBlock();
}

void BeginSetupReception() {
  ResetBlockTransfer();
  SetupReceiveActive = 1;
  g.receiving = 1;
  uint32_t rd = CommandRingRead.load(std::memory_order_relaxed);
  for (uint32_t i = 0; i < kSpacesBeforeImage && RingAvailable(rd) > 0 && CommandRing[rd] == ' '; ++i)
    rd = (rd + 1) % kCommandRingSize;
  g.start = rd;
  CommandRingRead.store(rd, std::memory_order_release);
  ConsumePendingCommand();
  SetupReceiveCountdown = kSetupReceiveTicks;
}

void ReceiveSetupBlock() {
  if (g.receiving == 0) return;
  CommandRingRead.store(g.start, std::memory_order_release);
  if (SetupReceiveCountdown.load() == 0) {
    GoToLocal();
    EndReception(true);
    return;
  }
  const uint32_t available = RingAvailable(g.start);
  if (available < kBlockFrameSize + kSpacesAfterSeparator + 1) return;
  // After the command's separator: the NUL of a CR NUL pair, or the LF of a
  // CR LF pair, then up to two blanks.
  uint32_t at = 0;
  if (RingAt(g.start, at) == 0 || RingAt(g.start, at) == '\n') ++at;
  for (uint32_t i = 0; i < kSpacesAfterSeparator && RingAt(g.start, at) == ' '; ++i) ++at;
  uint32_t total = 0;
  for (uint32_t i = 0; i < 4; ++i) total |= static_cast<uint32_t>(RingAt(g.start, at + i)) << (8 * i);
  // A frame of another length is no setup image: refused before anything is
  // copied.
  if (total != kSetupFrameSize) return EndReception(true);
  if (available - at < kSetupFrameSize) return;  // the rest is still on its way
  for (uint32_t i = 0; i < kSetupFrameSize; ++i) g_image[i] = RingAt(g.start, at + i);
  uint16_t sum = 0;
  std::memcpy(&sum, g_image + 4, sizeof sum);
  const bool good = ByteSum(g_image + kBlockFrameSize, kSetupBlockSize) == sum;
  // During a run the image is taken off the link but not applied (error 14):
  // the running record keeps the setup it was started with.
  if (good && PostWarnIfRecording()) {
    EndReception(false);
    SetRemoteError(kContextError);
    PostMain(kMsgRemoteCommandError);
    return;
  }
  if (good) ApplyReceivedSetup();
  EndReception(!good);
}

namespace {
bool FillAcquisitionPacket();
}  // namespace

void ReadAcquisitionPacket() {
  const uint8_t saved_format = TextRecordFormat;
  TextRecordFormat = 0;
  ResetBlockTransfer();
  if (PacketSize == 0) PacketSize = kDefaultPacketSize;
  if (FillAcquisitionPacket()) SignalRemoteBlock();
  TextRecordFormat = saved_format;
}

namespace {

// The packet into the block buffer; false when it cannot be built.
bool FillAcquisitionPacket() {
  uint32_t bytes = PacketSize & ~1u;
  plat::MutexLock lock(RemoteBlockLock());
  uint8_t* out = RemoteBlockBuffer;
  uint32_t w = kPacketHeaderSize / 2;
  int32_t checksum = 0;
  if (PacketNumber == 0) {
    uint32_t c = 0;
    for (uint32_t ch = 0; ch < kInputChannels; ++ch)
      if (ChannelSetTest(CurrentBlock.BlockChannels.Set, static_cast<uint8_t>(ch))) ++c;
    if (CurrentBlock.BlockChannels.LogicChannelsOn) ++c;
    for (uint32_t ch = 0; ch < kInputChannels; ++ch) ApplyChannelChange(static_cast<uint8_t>(ch), 1);
    MemoryPlotState = 0;
    ComputeReplaySampleRange();
    const uint64_t samples = VisibleScans;
    const uint32_t h = BuildRecordHeader(g_header, 1, 0) & ~1u;
    // Packet 0 holds the whole record header: a packet too small for it grows
    // to hold it, and a header the block buffer cannot hold is refused.
    if (kPacketHeaderSize + 4 + h > kRemoteBlockSize) {
      SetRemoteError(kContextError);
      return false;
    }
    bytes = std::max(bytes, kPacketHeaderSize + 4 + h);
    std::memcpy(out + kPacketHeaderSize + 4, g_header, h);
    for (uint32_t i = 0; i < h; i += 2) {
      int16_t v;
      std::memcpy(&v, g_header + i, sizeof v);
      checksum += v;
    }
    PutAt<uint32_t>(out, kPacketHeaderSize, static_cast<uint32_t>(h + c * 2 * samples));
    w += 2 + h / 2;
    g.position = WindowFirstWord;
    g.remaining = c * samples;
  } else if (PacketNumber == g.last_packet) {
    g.position = g.packet_start;
    g.remaining += g.words_in_last;
  }
  g.packet_start = g.position;
  g.words_in_last = 0;
  while (w < bytes / 2 && g.remaining > 0) {
    if (SampleSource == 0 && FpgaMemorySize > 0 && g.position >= FpgaMemorySize) g.position = 0;
    const uint16_t v = FpgaReadAny(g.position++);
    PutAt<uint16_t>(out, w * 2, v);
    checksum += static_cast<int16_t>(v);
    --g.remaining;
    ++g.words_in_last;
    ++w;
  }
  // The rest of a short packet is zeros, so that a repeated packet is sent
  // byte for byte as before.
  std::memset(out + w * 2, 0, bytes - w * 2);
  g.last_packet = PacketNumber;
  PutAt<uint32_t>(out, 0, w * 2);
  PutAt<uint32_t>(out, 4, PacketNumber);
  PutAt<int32_t>(out, 8, checksum);
  RemoteBlockLength = bytes;
  return true;
}

}  // namespace

void ResetBinaryBlockState() {
  g = BinaryBlockState{};
  SetupReceiveCountdown = 0;
  RemoteReadMode = 0;
  PacketNumber = 0;
  PacketSize = 0;
}
