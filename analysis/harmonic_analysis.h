// The harmonic analysis of the power-network mode: a 512-point complex FFT of
// up to four analysed channels, cut into stages that the background cycle runs
// one per pass (window, bit reversal, butterflies, harmonic levels), and the
// levels of harmonics 1..50 with the total harmonic distortion.
#pragma once
#include <atomic>
#include <cstdint>

constexpr uint32_t kFftSize = 512;                        // N complex points
constexpr uint32_t kFftBufferFloats = 16384;              // 64 KiB per channel
constexpr uint32_t kFftTransformedFloats = 2 * kFftSize;  // the points, interleaved (re, im)
constexpr int kFftChannels = 4;
constexpr int kHarmonicCount = 50;

enum FftStage : uint8_t {
  kFftIdle = 0,
  kFftFilling = 1,
  kFftWindow = 2,
  kFftBitReversal = 3,
  kFftButterflies = 4,
  kFftLevels = 5,
  kFftFinished = 6,
};

struct HarmonicAnalysisState {
  // Per channel the N complex points in the first 2N floats. A filler writes
  // each channel's last N samples (raw word - 32768) as real parts, 0.0 as
  // imaginary parts, then sets FftState to 2.
  float FftBuffers[kFftChannels][kFftBufferFloats];
  std::atomic<uint8_t> FftState;  // FftStage; the harmonics layout sets 0 (restart)
  uint8_t FftChannel;             // channel of the current stage, 0..3
  uint32_t FftFillIndex;          // float index at which filling continues
  std::atomic<uint8_t> FftDone;   // 1 = a complete set of results; the view clears it
  // Per channel: [0] the fundamental's amplitude (capped at 600.0) x 10, [h - 1]
  // harmonic h in tenths of a percent of the fundamental (at most 6000).
  uint16_t HarmonicLevels[kFftChannels][kHarmonicCount];
  uint16_t ThdTable[kFftChannels];  // total harmonic distortion, tenths of a percent
};
extern HarmonicAnalysisState HarmonicAnalysis;
void ResetHarmonicAnalysisState();

// The published results, read without a lock while a pass may write them:
// level entry (0 = fundamental, h - 1 = harmonic h) and THD of a channel.
inline uint16_t HarmonicLevel(int channel, int entry) {
  return std::atomic_ref<uint16_t>(HarmonicAnalysis.HarmonicLevels[channel & 3][entry]).load(std::memory_order_relaxed);
}
inline uint16_t HarmonicThd(int channel) {
  return std::atomic_ref<uint16_t>(HarmonicAnalysis.ThdTable[channel & 3]).load(std::memory_order_relaxed);
}

// x (not negative) truncated, plus 1 when its fraction is at least 0.5.
int32_t RoundHalfUp(float x);

// The stages, each on the buffer of FftChannel.
void ApplyHannWindow();
void BitReverseFft();
void ComputeFftButterflies();
void ComputeHarmonicLevels();
// One background pass: nothing unless the analysis mode is on and the
// fundamental lies within 10..500 Hz; states 2..5 run their stage on one
// channel, state 6 publishes the results and returns to idle.
void HarmonicAnalysisStep();
