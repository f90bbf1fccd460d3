// The frame input: the FPGA's frame FIFO drained on every tick, each frame
// decoded and handed to the frame chain (acquisition/frame_chain.h), or five
// simulated frames per tick in simulation mode.
//
// FIFO frame: sync 0xDEBA (words before it are discarded), header, value low,
// value high, logic word, four special-input words. Header: bits 0..3 module
// + 1; bits 4..8 channel field; bits 9..12 range code; bit 13 flag C (no new
// value); bit 14 flag B (settling conversion); bit 15 flag A (lead
// measurement).
#pragma once
#include <atomic>
#include <cstdint>

constexpr int kMeasuredChannels = 204;

// The latest raw word of every channel: 0..203 inputs, 204..243 function
// channels, 244 the logic-input word. The frame chain writes them on the tick
// thread under ChannelSetupLock, which it holds for its frame input; another
// thread reads them under that lock.
extern uint16_t RawChannelWords[245];
// The logic-input word of the latest frame (bit n = logic input n + 1): entry
// 244 of RawChannelWords.
inline uint16_t& LogicInputWord = RawChannelWords[244];
// LogicInputWord for a page (user-interface thread), under ChannelSetupLock.
uint16_t LatestLogicInputWord();
// The last measured word of each input channel.
extern uint16_t MeasuredWords[kMeasuredChannels];
// The four special-input words of the latest frame.
extern uint16_t SpecialInputWords[4];
// Frames are read only while this is 1 (the channel set-up enables it).
extern std::atomic<uint8_t> AcquisitionEnabled;

// The frame input of one tick.
void PollFpgaFifo();
// Drains the FIFO: every frame waiting, or a FIFO reset on overflow.
void ReadFpgaFifoFrames();

// ---- decoding ----
// The channel of a header (may lie outside 0..203); with the 10-input model
// every frame counts for module 0.
int DecodeFrameChannel(uint16_t header, bool model_flag);
// The measured word of a value: (value / divisor of the range code) XOR
// 0xFFFF, low 16 bits.
uint16_t DecodeFrameWord(uint16_t low, uint16_t high, unsigned range_code);
// Where a frame's word goes.
enum class FrameRoute : uint8_t {
  Ignored,   // a channel outside 0..203, a settling conversion, or no new value
  Lead,      // the lead measurement of a three-wire probe
  Measured,  // a measured value
};
FrameRoute RouteFrame(int channel, uint16_t header);

// What the frame input did since start-up.
struct FrameInputCounters {
  uint64_t frames_read = 0;  // frames read from the FIFO
  uint64_t simulated_frames = 0;
  uint32_t fifo_resets = 0;      // overflow or fault: the FIFO was emptied
  uint32_t sync_give_ups = 0;    // sync searches that ended the pass
  uint64_t discarded_words = 0;  // words read before a sync word
  uint32_t pass_limit_hits = 0;  // passes ended by the frame bound
};
extern FrameInputCounters FrameInputStats;
// Non-sync words a search reads before it ends the pass.
constexpr int kSyncDiscardLimit = 10;
// Frames one pass reads at most (the FIFO holds fewer).
constexpr int kMaxFramesPerPass = 1024;
constexpr int kSimulatedFramesPerTick = 5;

// The raw channel words 0 (tests).
void ResetFrameInputState();
