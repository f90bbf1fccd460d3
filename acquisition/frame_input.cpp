// The frame input of the 5 ms tick.
#include "acquisition/frame_input.h"

#include <atomic>
#include <cstring>

#include "acquisition/fpga.h"
#include "acquisition/frame_chain.h"
#include "acquisition/recorder_state.h"
#include "acquisition/scan_plan.h"
#include "core/engine_locks.h"
#include "core/startup.h"
#include "platform/hw/fpga_window.h"
#include "recording/test_source.h"

// While acquisition is enabled, a tick either makes simulated frames or drains the FIFO frame by
// frame: find the sync word, decode header and value, route the word to its conversion. Every
// frame read, even an ignored one, then stores its logic and special words and steps the frame
// chain once. FIFO words are consumed in order, so one read more or less in ReadOneFrame shifts
// every later field.
uint16_t RawChannelWords[245] = {};
uint16_t MeasuredWords[kMeasuredChannels] = {};
uint16_t SpecialInputWords[4] = {};
std::atomic<uint8_t> AcquisitionEnabled = 0;
FrameInputCounters FrameInputStats;

uint16_t LatestLogicInputWord() {
  CriticalSectionHold hold(ChannelSetupLock);
  return LogicInputWord;
}

namespace {

namespace hw = plat::hw;

constexpr uint16_t kFifoEmpty = 0x0001;
constexpr uint16_t kFifoOverflow = 0x0006;

uint16_t NextWord() { return ReadFpgaRegister(RegFifoData); }

void ResetFifo() {
  WriteFpgaRegister(RegFifoReset, 1);
  DelayOneMicrosecond();
  WriteFpgaRegister(RegFifoReset, 0);
  ++FrameInputStats.fifo_resets;
}

// Reads up to the sync word; false when the bound was reached first.
bool FindSync() {
  for (int discarded = 0;;) {
    if (NextWord() == hw::kFrameSync) return true;
    ++FrameInputStats.discarded_words;
    // The tenth wrong word ends the pass, so a FIFO without sync words cannot hold up the tick.
    if (++discarded >= kSyncDiscardLimit) {
      ++FrameInputStats.sync_give_ups;
      return false;
    }
  }
}

void ReadOneFrame() {
  const uint16_t header = NextWord();
  const int channel = DecodeFrameChannel(header, ModelFlag != 0);
  const uint16_t low = NextWord();
  const uint16_t high = NextWord();
  uint16_t word = DecodeFrameWord(low, high, (header >> 9) & 0x0F);
  // Only the value is replaced; the header still picks channel and route.
  if (TestRecordLoaded != 0) word = TestSourceValue();
  switch (RouteFrame(channel, header)) {
    case FrameRoute::Lead: ConvertFrameChannelValue(static_cast<uint8_t>(channel), word); break;
    case FrameRoute::Measured:
      MeasuredWords[channel] = word;
      ConvertChannelByType(static_cast<uint8_t>(channel));
      break;
    case FrameRoute::Ignored: break;
  }
  LogicInputWord = NextWord();
  for (uint16_t& w : SpecialInputWords) w = NextWord();
  ++FrameInputStats.frames_read;
  OnMainTimerTick();
}

}  // namespace

// Header 0x0032 gives module 1 and c = 2, mirrored to 7, so channel 27.
int DecodeFrameChannel(uint16_t header, bool model_flag) {
  const int module = model_flag ? 0 : static_cast<int>(header & 0x0F) - 1;
  int c = static_cast<int>((header >> 4) & 0x1F) - 1;
  if (c <= 9)
    c = 9 - c;
  else if (c == 20)
    c = 0;
  return c + 20 * module;
}

uint16_t DecodeFrameWord(uint16_t low, uint16_t high, unsigned range_code) {
  // The XOR inverts the scale: quotient 0 gives 0xFFFF, 0x1234 gives 0xEDCB.
  const uint32_t value = (static_cast<uint32_t>(high) << 16 | low) / hw::RangeDivisor(range_code);
  return static_cast<uint16_t>((value & 0xFFFF) ^ 0xFFFF);
}

FrameRoute RouteFrame(int channel, uint16_t header) {
  // This range check protects the MeasuredWords index in ReadOneFrame. Flag A is tested before
  // flag C, so a frame with both is Lead.
  if (channel < 0 || channel >= kMeasuredChannels || (header & hw::kHeaderFlagB)) return FrameRoute::Ignored;
  if (header & hw::kHeaderFlagA) return FrameRoute::Lead;
  return (header & hw::kHeaderFlagC) ? FrameRoute::Ignored : FrameRoute::Measured;
}

void ReadFpgaFifoFrames() {
  ToggleBlinkState();
  for (int frames = 0;; ++frames) {
    if (frames >= kMaxFramesPerPass) {
      ++FrameInputStats.pass_limit_hits;
      return;
    }
    const uint16_t status = ReadFpgaRegister(RegFifoStatus);
    if (status & kFifoOverflow) {
      ResetFifo();  // the frames waiting are lost; the next tick reads again
      return;
    }
    if (status & kFifoEmpty) return;
    if (!FindSync()) return;
    ReadOneFrame();
  }
}

void PollFpgaFifo() {
  if (AcquisitionEnabled == 0) return;
  // A loaded test record takes the FIFO path even in simulation mode, because ReadOneFrame puts
  // its values in.
  if (SimulationMode == 1 && TestRecordLoaded == 0) {
    for (int i = 0; i < kSimulatedFramesPerTick; ++i) {
      GenerateSimulatedSignals();
      ++FrameInputStats.simulated_frames;
      OnMainTimerTick();
    }
    return;
  }
  ReadFpgaFifoFrames();
}

void ResetFrameInputState() {
  // This clears LogicInputWord too, as entry 244; MeasuredWords and the counters keep their
  // values.
  std::memset(RawChannelWords, 0, sizeof RawChannelWords);
  AcquisitionEnabled = 0;
}
