/*
 * Turns buffered samples of the network channels into harmonic levels and a total distortion, in
 * small steps so that no single call does the whole job. Each working call of HarmonicAnalysisStep
 * runs one stage for one channel, and the stage advances once all channels have had it. Window,
 * bit reversal, butterflies and levels work in place on the channel's buffer, so each must run
 * once per filled buffer and in that order. HarmonicAnalysis holds the buffers, progress and
 * results, and the measured network frequency tells where the harmonics lie.
 */
#include "analysis/harmonic_analysis.h"

#include <cmath>
#include <cstring>

#include "analysis/network_quantities.h"
#include "analysis/value_conversion.h"
#include "core/setup_block.h"

HarmonicAnalysisState HarmonicAnalysis;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Applied before the factor of 10, so a stored level is at most 6000 and fits 16 bits.
constexpr float kLevelCap = 600.0f;
constexpr int kWindowHalfWidth = 6;                   // floats on each side of a harmonic's index
constexpr int32_t kLastSpectrumFloat = kFftSize + 1;  // imaginary part of point N/2

// The results are read by the user-interface and tick threads while a pass
// writes them.
void Publish(uint16_t& dst, uint16_t v) { std::atomic_ref<uint16_t>(dst).store(v, std::memory_order_relaxed); }

float* ChannelBuffer() { return HarmonicAnalysis.FftBuffers[HarmonicAnalysis.FftChannel & 3]; }

// The interleaved index of the fundamental at one sample per millisecond.
int32_t FundamentalIndex(float frequency) {
  // The factor 2 is there because each point takes two floats, real then imaginary. If kFftSize
  // were 1024, 50 Hz would give 102.4 and so index 102.
  return RoundHalfUp(frequency * 2.0f * 0.001f * static_cast<float>(kFftSize));
}

}  // namespace

void ResetHarmonicAnalysisState() {
  std::memset(HarmonicAnalysis.FftBuffers, 0, sizeof HarmonicAnalysis.FftBuffers);
  HarmonicAnalysis.FftState.store(kFftIdle, std::memory_order_relaxed);
  HarmonicAnalysis.FftChannel = 0;
  HarmonicAnalysis.FftFillIndex = 0;
  HarmonicAnalysis.FftDone.store(0, std::memory_order_relaxed);
  std::memset(HarmonicAnalysis.HarmonicLevels, 0, sizeof HarmonicAnalysis.HarmonicLevels);
  std::memset(HarmonicAnalysis.ThdTable, 0, sizeof HarmonicAnalysis.ThdTable);
}

int32_t RoundHalfUp(float x) {
  // The upper limit leaves room for t + 1 without overflowing int32_t.
  const int32_t t = TruncateClamped(x, 0, 0x7FFFFFFE);
  return x - static_cast<float>(t) >= 0.5f ? t + 1 : t;
}

void ApplyHannWindow() {
  float* a = ChannelBuffer();
  constexpr int n = kFftSize;
  for (int i = 0; i < n; ++i) {
    // The weight is 0 at i = 0, 0.5 at a quarter of the block and 1 in the middle, which fades the
    // block's ends and limits leakage between spectrum points.
    const double w = 0.5 + 0.5 * std::cos(2.0 * kPi * (i - n / 2) / n);
    a[2 * i] = static_cast<float>(a[2 * i] * w);
  }
}

void BitReverseFft() {
  float* a = ChannelBuffer() - 1;  // 1-based float indexes
  constexpr uint32_t n = kFftTransformedFloats;
  uint32_t j = 1;
  for (uint32_t i = 1; i < n; i += 2) {
    // Swapping only when j is ahead of i exchanges each pair once; without the test the second
    // visit would undo the swap.
    if (j > i) {
      std::swap(a[j], a[i]);
      std::swap(a[j + 1], a[i + 1]);
    }
    uint32_t m = n / 2;
    // Adds one to j with the carry running from the top bit down. With 16 floats, j goes 1, 9, 5,
    // so point 1 trades places with point 4 and point 2 stays.
    while (m >= 2 && j > m) {
      j -= m;
      m /= 2;
    }
    j += m;
  }
}

void ComputeFftButterflies() {
  float* a = ChannelBuffer() - 1;  // 1-based float indexes
  constexpr uint32_t n = kFftTransformedFloats;
  uint32_t mmax = 2;
  while (n > mmax) {
    const uint32_t istep = 2 * mmax;
    const double theta = 2.0 * kPi / mmax;
    const float s = static_cast<float>(std::sin(0.5 * theta));
    // This equals cos(theta) - 1, written with the half-angle sine because the direct subtraction
    // loses precision at small angles.
    const float wpr = -2.0f * s * s;
    const float wpi = static_cast<float>(std::sin(theta));
    float wr = 1.0f, wi = 0.0f;
    for (uint32_t m = 1; m < mmax; m += 2) {
      for (uint32_t i = m; i <= n; i += istep) {
        const uint32_t j = i + mmax;
        const float tr = wr * a[j] - wi * a[j + 1];
        const float ti = wr * a[j + 1] + wi * a[j];
        a[j] = a[i] - tr;
        a[j + 1] = a[i + 1] - ti;
        a[i] += tr;
        a[i + 1] += ti;
      }
      // The old wr is kept because the update of wi needs it after wr has changed.
      const float wt = wr;
      wr = wr + wr * wpr - wi * wpi;
      wi = wi + wi * wpr + wt * wpi;
    }
    mmax = istep;
  }
}

void ComputeHarmonicLevels() {
  const float* a = ChannelBuffer();
  const uint8_t ch = HarmonicAnalysis.FftChannel & 3;
  uint16_t* levels = HarmonicAnalysis.HarmonicLevels[ch];
  const int32_t k = FundamentalIndex(NetworkValues.Frequency);
  float base = 0.0f;
  float distortion = 0.0f;
  for (int h = 1; h <= kHarmonicCount; ++h) {
    const int32_t c = h * k;
    // The spectrum of the real samples ends at half the sampling rate (point
    // N/2, floats N and N + 1); beyond it lies its mirror image, and beyond 2N
    // floats no spectrum at all. A harmonic whose window reaches past point N/2
    // is absent (level 0, nothing to the distortion).
    if (c - kWindowHalfWidth < 0 || c + kWindowHalfWidth + 1 > kLastSpectrumFloat) {
      Publish(levels[h - 1], 0);
      continue;
    }
    float e = 0.0f;
    // The index moves by one float, so every float but the first and last enters twice. The
    // fundamental and the harmonics are weighted alike, which keeps their ratio meaningful.
    for (int32_t j = c - kWindowHalfWidth; j <= c + kWindowHalfWidth; ++j) e += a[j] * a[j] + a[j + 1] * a[j + 1];
    if (h == 1) {
      const float amplitude = std::sqrt(e);
      // Dividing by 100 makes later levels percentages: a fundamental of 200 gives base 2, and a
      // harmonic of 10 is then 5 %, stored as 50. The fundamental must come first for this.
      base = amplitude / 100.0f;
      Publish(levels[0], TruncateToU16(std::fmin(amplitude, kLevelCap) * 10.0f));
      continue;
    }
    float level = 0.0f;
    // When the fundamental was absent or practically zero, base cannot divide and the level stays
    // 0.
    if (e > 0.0f && std::fabs(base) > 1e-20f) level = std::sqrt(e) / base;
    distortion += level * level;
    Publish(levels[h - 1], TruncateToU16(std::fmin(level, kLevelCap) * 10.0f));
  }
  // Root of the summed squares, in tenths of a percent: harmonics of 3 % and 4 % give 5 %, stored
  // as 50.
  Publish(HarmonicAnalysis.ThdTable[ch], TruncateToU16(std::sqrt(std::fabs(distortion)) * 10.0f));
}

void HarmonicAnalysisStep() {
  if (Shared(Setup.NetworkAnalysisMode) != 1) return;
  const float f = NetworkValues.Frequency;
  // Written as a negated range so that a NaN frequency also stops here. The stage and channel are
  // kept, and the pass resumes once the frequency is back in range.
  if (!(f >= 10.0f && f <= 500.0f)) return;
  HarmonicAnalysisState& s = HarmonicAnalysis;
  const uint8_t state = s.FftState.load(std::memory_order_relaxed);
  switch (state) {
    case kFftWindow: ApplyHannWindow(); break;
    case kFftBitReversal: BitReverseFft(); break;
    case kFftButterflies: ComputeFftButterflies(); break;
    case kFftLevels: ComputeHarmonicLevels(); break;
    case kFftFinished:
      // The release order lets a thread that reads 1 here with acquire also see the levels and
      // distortion written before it.
      s.FftDone.store(1, std::memory_order_release);
      s.FftState.store(kFftIdle, std::memory_order_relaxed);
      s.FftFillIndex = 0;
      return;
    default: return;  // idle or filling
  }
  if (++s.FftChannel >= kFftChannels) {
    s.FftChannel = 0;
    // Relies on the stage codes being consecutive in running order. A pass takes 4 x kFftChannels
    // working calls and one more to finish.
    s.FftState.store(static_cast<uint8_t>(state + 1), std::memory_order_relaxed);
  }
}
