// The staged harmonic analysis with the analysis mode forced on and the FFT
// buffers filled as a filler would: the pass count of a cycle, the frequency
// limits, the window, the bit reversal, the spectrum against numpy's, and the
// harmonic levels of known signals.
#include "analysis/harmonic_analysis.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "analysis/network_quantities.h"
#include "core/setup_block.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Setup and the module states are globals shared by the whole test process, so they are reset
// before and after each test. The mode and the 50 Hz go in after the resets, which could otherwise
// undo them.
class HarmonicAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&::Setup, 0, sizeof ::Setup);
    ResetHarmonicAnalysisState();
    ResetNetworkQuantityState();
    ::Setup.NetworkAnalysisMode = 1;
    NetworkValues.Frequency = 50.0f;
  }
  void TearDown() override {
    ::Setup.NetworkAnalysisMode = 0;
    ResetHarmonicAnalysisState();
    ResetNetworkQuantityState();
  }
  // The last N samples of channel ch as the filler leaves them (raw word - 32768).
  template <class Signal>
  void Fill(int ch, Signal signal) {
    // Points are stored as pairs, the real part at 2i and the imaginary part at 2i + 1, with
    // sample i taken at i ms (1 kHz). Rounding happens on the raw word: a signal of 0.4 gives
    // 32768.4, then 32768, and is stored as 0. Nothing is clamped, so a signal must stay within
    // the 16-bit range.
    float* a = HarmonicAnalysis.FftBuffers[ch];
    for (uint32_t i = 0; i < kFftSize; ++i) {
      const double raw = std::round(32768.0 + signal(i / 1000.0));
      a[2 * i] = static_cast<float>(raw - 32768.0);
      a[2 * i + 1] = 0.0f;
    }
  }
  // The third harmonic is a fraction of the amplitude: FillAll(5000, 0.10) adds a wave of 500. The
  // frequency is read at the time of the call, so a test must set it before filling.
  void FillAll(double amplitude, double third = 0.0) {
    for (int ch = 0; ch < kFftChannels; ++ch)
      Fill(ch, [&](double t) {
        const double w = 2 * kPi * NetworkValues.Frequency * t;
        return amplitude * (std::sin(w) + third * std::sin(3 * w));
      });
  }
  // Passes until the results are published (at most limit).
  int RunCycle(int limit = 100) {
    // Starting at the window stage skips the filling, since Fill has already written the samples.
    // The channel is not set here: the cycle relies on finding it at 0, where a finished cycle
    // leaves it.
    HarmonicAnalysis.FftState = kFftWindow;
    HarmonicAnalysis.FftDone = 0;
    for (int pass = 1; pass <= limit; ++pass) {
      HarmonicAnalysisStep();
      if (HarmonicAnalysis.FftDone == 1) return pass;
    }
    // No pass number can be -1, so a cycle that never publishes fails the comparison with 17
    // instead of hanging the test.
    return -1;
  }
};

TEST_F(HarmonicAnalysisTest, ACycleFromTheWindowTakesSeventeenPasses) {
  FillAll(1000.0);
  // The count starts at 1 and includes the pass that publishes the results.
  EXPECT_EQ(RunCycle(), 17);
  EXPECT_EQ(HarmonicAnalysis.FftState, kFftIdle);
  EXPECT_EQ(HarmonicAnalysis.FftChannel, 0);
  EXPECT_EQ(HarmonicAnalysis.FftFillIndex, 0u);
  // Idle and filling wait for the filler.
  HarmonicAnalysis.FftDone = 0;
  // The done flag was cleared just before, so a step that published again from one of these states
  // would show.
  for (uint8_t state : {kFftIdle, kFftFilling}) {
    HarmonicAnalysis.FftState = state;
    HarmonicAnalysisStep();
    EXPECT_EQ(HarmonicAnalysis.FftState, state);
    EXPECT_EQ(HarmonicAnalysis.FftDone, 0);
  }
}

TEST_F(HarmonicAnalysisTest, NothingHappensOutsideTheModeOrTheFrequencyRange) {
  FillAll(1000.0);
  // A copy of the samples of channel 0, the channel a wrongly started stage would work on.
  const std::vector<float> before(HarmonicAnalysis.FftBuffers[0], HarmonicAnalysis.FftBuffers[0] + 2 * kFftSize);
  // The first two frequencies lie just outside the range; 500.0 Hz itself is accepted in a later
  // test. NaN has its own case because its comparisons are false: a test for "too low or too high"
  // would let it pass.
  struct Case {
    uint8_t mode;
    float frequency;
  } const cases[] = {{1, 9.9f}, {1, 500.1f}, {0, 50.0f}, {1, NAN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    ::Setup.NetworkAnalysisMode = c.mode;
    NetworkValues.Frequency = c.frequency;
    // Each working stage is tried by itself, because the check must hold in the middle of a cycle
    // too, when the mode or the frequency changes between two passes.
    for (uint8_t state = kFftWindow; state <= kFftFinished; ++state) {
      HarmonicAnalysis.FftState = state;
      HarmonicAnalysisStep();
      EXPECT_EQ(HarmonicAnalysis.FftState, state);
      EXPECT_EQ(HarmonicAnalysis.FftChannel, 0);
    }
    EXPECT_EQ(HarmonicAnalysis.FftDone, 0);
    // The comparison is by bytes, so even a changed sign of a zero would be noticed.
    EXPECT_EQ(std::memcmp(before.data(), HarmonicAnalysis.FftBuffers[0], before.size() * sizeof(float)), 0);
  }
}

TEST_F(HarmonicAnalysisTest, RoundHalfUpAndTheFundamentalIndex) {
  EXPECT_EQ(RoundHalfUp(51.2f), 51) << "50 Hz";
  // The index counts floats, not points: 50 Hz x 0.001 s x 512 is point 25.6, and two floats per
  // point make it 51.2, rounded to 51.
  EXPECT_EQ(RoundHalfUp(50.0f * 2.0f * 0.001f * 512.0f), 51);
  // A half goes up: rounding to the nearest even number would give 0 here.
  EXPECT_EQ(RoundHalfUp(0.5f), 1);
  EXPECT_EQ(RoundHalfUp(2.49f), 2);
  EXPECT_EQ(RoundHalfUp(0.0f), 0);
}

TEST_F(HarmonicAnalysisTest, TheWindowIsThePeriodicHannWindow) {
  float* a = HarmonicAnalysis.FftBuffers[2];
  // With ones as real parts the result is the window itself. The 3.0 in the imaginary parts shows
  // whether they are touched.
  for (uint32_t i = 0; i < kFftSize; ++i) {
    a[2 * i] = 1.0f;
    a[2 * i + 1] = 3.0f;
  }
  HarmonicAnalysis.FftChannel = 2;
  ApplyHannWindow();
  for (uint32_t i = 0; i < kFftSize; ++i) {
    // Periodic means dividing by N, not N - 1. At i = 511 this gives about 3.8e-5 where the
    // symmetric window gives 0, a difference the tolerance of 1e-6 can tell.
    const double hann = 0.5 - 0.5 * std::cos(2 * kPi * i / kFftSize);
    ASSERT_NEAR(a[2 * i], hann, 1e-6) << i;
    ASSERT_EQ(a[2 * i + 1], 3.0f) << "imaginary parts stay";
  }
}

TEST_F(HarmonicAnalysisTest, TheBitReversalIsAPermutation) {
  float* a = HarmonicAnalysis.FftBuffers[1];
  // Each point carries its own index, so its value afterwards tells where it came from.
  for (uint32_t i = 0; i < kFftSize; ++i) {
    a[2 * i] = static_cast<float>(i);
    a[2 * i + 1] = -static_cast<float>(i);
  }
  HarmonicAnalysis.FftChannel = 1;
  BitReverseFft();
  std::set<int> seen;
  for (uint32_t i = 0; i < kFftSize; ++i) {
    uint32_t reversed = 0;
    // Nine bits for 512 points: i = 1 becomes 256, and i = 6 (bits 1 and 2) becomes 128 + 64 =
    // 192.
    for (int b = 0; b < 9; ++b) reversed |= ((i >> b) & 1u) << (8 - b);
    EXPECT_EQ(a[2 * i], static_cast<float>(reversed)) << i;
    EXPECT_EQ(a[2 * i + 1], -a[2 * i]) << "a point moves whole";
    seen.insert(static_cast<int>(a[2 * i]));
  }
  // 512 different values mean that no point was lost or doubled.
  EXPECT_EQ(seen.size(), kFftSize);
}

TEST_F(HarmonicAnalysisTest, TheSpectrumMatchesNumpy) {
  // 47.3 Hz falls between two points (24.2), so the energy spreads over neighbouring points. With
  // the offset and the phase-shifted second wave, the comparison covers more than a few clean
  // lines.
  NetworkValues.Frequency = 47.3f;
  Fill(3,
       [](double t) { return 9000 * std::sin(2 * kPi * 47.3 * t) + 2500 * std::sin(2 * kPi * 141.9 * t + 0.4) + 300; });
  HarmonicAnalysis.FftChannel = 3;
  ApplyHannWindow();
  const float* a = HarmonicAnalysis.FftBuffers[3];
  // The process number keeps test processes running at the same time out of each other's files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qar-fft-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string in = (dir / "input.f32").string(), out = (dir / "output.f32").string();
  // The input is saved after the window and before the bit reversal, because the stages overwrite
  // the buffer. The unnamed stream closes at the end of the statement, so the data is on file
  // before the script reads it.
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(a), 2 * kFftSize * sizeof(float));
  BitReverseFft();
  ComputeFftButterflies();
  std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(a), 2 * kFftSize * sizeof(float));
  // numpy comes with the Debian interpreter (python3-numpy).
  const char* python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const std::string command =
      std::string(python) + " " + QAR_SOURCE_DIR "/tests/analysis/fft_against_numpy.py " + in + " " + out;
  // The script's exit status is the verdict. A missing interpreter also gives a nonzero status and
  // fails the test.
  const int status = std::system(command.c_str());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(status, 0) << command;
}

TEST_F(HarmonicAnalysisTest, APureSineHasNoDistortion) {
  FillAll(5000.0);
  ASSERT_EQ(RunCycle(), 17);
  for (int ch = 0; ch < kFftChannels; ++ch) {
    SCOPED_TRACE(ch);
    EXPECT_LT(HarmonicThd(ch), 1) << "below a tenth of a percent";
    // Harmonic h is at index h - 1. Index 0 holds an amplitude, the others tenths of a percent of
    // the fundamental.
    EXPECT_EQ(HarmonicLevel(ch, 0), 6000) << "the amplitude of the fundamental, capped at 600, x 10";
    for (int h = 2; h <= kHarmonicCount; ++h) EXPECT_LE(HarmonicLevel(ch, h - 1), 1) << h;
  }
}

TEST_F(HarmonicAnalysisTest, ATenPercentThirdHarmonicIsFound) {
  FillAll(5000.0, 0.10);
  ASSERT_EQ(RunCycle(), 17);
  for (int ch = 0; ch < kFftChannels; ++ch) {
    SCOPED_TRACE(ch);
    // 500 / 5000 is 10.0 %, thus 100. The tolerance is needed because 50 Hz and 150 Hz fall on
    // points 25.6 and 76.8. With a single harmonic the distortion equals its level.
    EXPECT_NEAR(HarmonicLevel(ch, 2), 100, 3) << "10.0 % in tenths";
    EXPECT_NEAR(HarmonicThd(ch), 100, 3);
  }
}

TEST_F(HarmonicAnalysisTest, ALevelAbove600PercentIsCappedButCountsWhole) {
  // A weak fundamental under a strong third harmonic: about 2000 %.
  FillAll(100.0, 20.0);
  ASSERT_EQ(RunCycle(), 17);
  // 2000 / 100 is 2000 %, or 20000 in tenths, which is cut to 6000. From the cut value the
  // distortion could not reach 15000.
  EXPECT_EQ(HarmonicLevel(0, 2), 6000);
  EXPECT_GT(HarmonicThd(0), 15000) << "the distortion uses the uncapped level";
}

TEST_F(HarmonicAnalysisTest, HarmonicsBeyondTheTransformedPointsAreAbsent) {
  // 500 Hz: k = 512, so already the second harmonic's window leaves the 2N
  // floats; channel 3's buffer is the last one.
  NetworkValues.Frequency = 500.0f;
  // The floats behind the transformed ones get a huge value, so reading them would give a large
  // level instead of 0.
  for (int ch = 0; ch < kFftChannels; ++ch)
    for (uint32_t i = kFftTransformedFloats; i < kFftBufferFloats; ++i) HarmonicAnalysis.FftBuffers[ch][i] = 1e6f;
  FillAll(5000.0);
  ASSERT_EQ(RunCycle(), 17);
  for (int ch = 0; ch < kFftChannels; ++ch) {
    SCOPED_TRACE(ch);
    for (int h = 2; h <= kHarmonicCount; ++h) ASSERT_EQ(HarmonicLevel(ch, h - 1), 0) << h;
    EXPECT_EQ(HarmonicThd(ch), 0);
  }
  // At 50 Hz harmonic 9 is the last whose window stays below half the sampling
  // rate (9 x 51 + 7 <= 513); harmonic 19 would see the fundamental's mirror
  // image (bins 481..488) and harmonics from 20 on floats past the spectrum.
  NetworkValues.Frequency = 50.0f;
  // The previous cycle transformed the buffers in place, so they must be filled again. Harmonic 10
  // is the first one out: 10 x 51 + 7 = 517 is above 513.
  FillAll(5000.0, 0.0);
  ASSERT_EQ(RunCycle(), 17);
  for (int h = 10; h <= kHarmonicCount; ++h) EXPECT_EQ(HarmonicLevel(0, h - 1), 0) << h;
  EXPECT_LT(HarmonicThd(0), 1);
  // At a low fundamental the high harmonics stay: 11.71875 Hz puts the
  // fundamental on point 6 (k = 12), harmonic 40 on point 240 (468.75 Hz).
  const double f = 12 / 1.024;
  NetworkValues.Frequency = static_cast<float>(f);
  // Channel 0 alone gets new samples. The other buffers still hold the last spectrum, so their
  // levels mean nothing in this cycle and are not checked.
  Fill(0, [f](double t) { return 5000 * (std::sin(2 * kPi * f * t) + 0.05 * std::sin(2 * kPi * 40 * f * t)); });
  ASSERT_EQ(RunCycle(), 17);
  // Harmonic 40 starts from 40 x 12 = 480, and 480 + 7 = 487 stays below 513.
  EXPECT_NEAR(HarmonicLevel(0, 39), 50, 3) << "5 % at harmonic 40";
  // 43 x 12 = 516 is already past the limit.
  EXPECT_EQ(HarmonicLevel(0, 42), 0) << "harmonic 43 reaches past point N/2";
}

TEST_F(HarmonicAnalysisTest, SamplesThatAreNotNumbersGiveDefinedLevels) {
  FillAll(5000.0);
  // Float 10 is the real part of sample 5. A transformed point is a sum over the samples, so one
  // bad sample spoils the whole spectrum.
  HarmonicAnalysis.FftBuffers[0][10] = NAN;
  HarmonicAnalysis.FftBuffers[1][10] = INFINITY;
  ASSERT_EQ(RunCycle(), 17);
  for (int ch : {0, 1}) {
    SCOPED_TRACE(ch);
    for (int h = 1; h <= kHarmonicCount; ++h) {
      const uint16_t v = HarmonicLevel(ch, h - 1);
      // Converting a NaN or a too large float to an integer is undefined in C++, so the level must
      // be bounded before the conversion.
      EXPECT_LE(v, 6000) << h;
    }
    // The distortion has to end at one of the two limits of its 16-bit word.
    EXPECT_TRUE(HarmonicThd(ch) == 0 || HarmonicThd(ch) == 65535);
  }
}

}  // namespace
