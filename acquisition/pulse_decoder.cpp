/*
 * Learns one period of an input channel's signal and then reports when later periods depart from
 * it. InitPulseDecoder must run first: it picks the channel and arms learning if the watched run
 * condition is a pulse trigger. Each StepPulseDecoder call then takes one 8-bit sample, moving
 * PulseDecoderMode from 1 (learning) to 2 (comparing), or to 3 when learning fails. PulseIndex is
 * shared by both phases, as the write position in the reference and later as the position
 * compared.
 */
#include "acquisition/pulse_decoder.h"

#include <cstdlib>

#include "acquisition/run_conditions.h"
#include "acquisition/tick.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"

uint8_t PulseDecoderMode = 0;
uint8_t PulseChannel = 0;
uint8_t PulseLearnStep = 0;
int16_t PulseTimeout = 0;
uint8_t PulseIndex = 0;
uint8_t PulsePeriodLength = 0;
uint8_t PulseReference[kPulseReferenceSize];
uint8_t PulseTolerance = 0;
uint8_t PulseCurrent = 0;
uint8_t PulsePrevious = 0;
uint8_t PulseBelow = 0;
uint8_t PulseRefreshCountdown = 0;
uint8_t PulseRefreshFlag = 0;
uint32_t PulsePeriodCount = 0;

namespace {

constexpr uint8_t kMidLevel = 128;

// Step 4 and mode 3 match no working branch, so the decoder rests until InitPulseDecoder arms it
// again.
void Fail() {
  PulseLearnStep = 4;
  PulseDecoderMode = 3;
}

// One learning step. The whole learning must end within kPulseLearnFrames
// frames, else the decoder gives up (mode 3).
void LearnStep(uint8_t c) {
  switch (PulseLearnStep) {
    case 1:
      if (c < kMidLevel) {
        PulseLearnStep = 2;
        PulseIndex = 0;
      }
      break;
    case 2:
      if (c > kMidLevel) {
        PulseLearnStep = 3;
        PulseReference[0] = c;
        PulseIndex = 1;
      }
      break;
    case 3: {
      PulseReference[PulseIndex] = c;
      ++PulseIndex;
      // The sample before must be at or below 128, so the high samples that follow the first edge
      // do not end the period.
      const bool rising = PulsePrevious <= kMidLevel && c >= kMidLevel + 1;
      if (!rising && PulseIndex < kPulseMaxPeriod) {
        if (--PulseTimeout <= 0) Fail();
        return;
      }
      // The period is complete.
      PulseLearnStep = 4;
      if (PulseIndex < 50) PulseIndex = kPulseMaxPeriod;
      PulseReference[PulseIndex + 1] = c;
      PulseReference[PulseIndex + 2] = c;
      PulsePeriodLength = PulseIndex;
      PulseIndex = 1;
      PulseTolerance = 10;
      PulseRefreshCountdown = 5;
      PulseRefreshFlag = 0;
      PulsePeriodCount = 0;
      PulseBelow = 0;
      PulseDecoderMode = 2;
      break;
    }
    default: return;
  }
  if (--PulseTimeout <= 0 || PulseIndex >= kPulseMaxPeriod) Fail();
}

// One comparing step; true when the signal departed from the learnt period.
bool CompareStep(uint8_t c) {
  if (PulseIndex >= kPulseReferenceSize) return true;
  const int d = static_cast<int>(c) - PulseReference[PulseIndex];
  const int length = PulsePeriodLength;
  int phase = PulseIndex;
  // The second half is folded onto the first, and the tolerance doubles near the half-period
  // boundaries, where the signal is steep. For a length of 200, index 110 gives phase 10 and
  // tolerance 20, while index 150 gives phase 50 and tolerance 10.
  if (phase > length / 2) phase -= length / 2;
  int tol = PulseTolerance;
  if (phase < length / 8 || phase > 3 * length / 8) tol *= 2;
  // Deviations are ignored until 11 periods have been counted.
  if (std::abs(d) > tol && PulsePeriodCount > 10) return true;
  if (PulseRefreshFlag) PulseReference[PulseIndex] = c;
  ++PulseIndex;
  if (c < kMidLevel) PulseBelow = 1;
  if (PulseBelow && c > kMidLevel) {
    ++PulsePeriodCount;
    PulseIndex = 0;
    // One period in five overwrites the reference, so that slow drift is followed instead of
    // reported.
    if (--PulseRefreshCountdown == 0) {
      PulseRefreshFlag = 1;
      PulseRefreshCountdown = 5;
    } else {
      PulseRefreshFlag = 0;
    }
    PulseBelow = 0;
    return false;
  }
  // A signal that stops crossing the middle level also counts as a departure.
  return PulseIndex > kPulseMaxPeriod - 1;
}

}  // namespace

void InitPulseDecoder() {
  PulseDecoderMode = 0;
  PulseChannel = Setup.StartCondition.Trigger.Channel;
  const bool stop_watched = (Setup.MemoryMode != 0 && Shared(Prefs.RecorderState) > 2) ||
                            (Setup.MemoryMode == 0 && Shared(Prefs.RunTraceState) == 1);
  const RunCondition& watched = stop_watched ? Setup.StopCondition : Setup.StartCondition;
  PulseLearnStep = 1;
  PulseIndex = 0;
  PulseTimeout = kPulseLearnFrames;
  // Only input channels have raw words: a pulse condition on a function
  // channel stays unmet.
  if (watched.Mode == kRunModeTrigger && watched.Trigger.Kind == 2 && PulseChannel < kInputChannelCount)
    PulseDecoderMode = 1;
}

void StepPulseDecoder() {
  if (Shared(Prefs.RecorderState) == 0) PulseDecoderMode = 0;
  if (PulseDecoderMode == 0) return;
  const uint8_t c = static_cast<uint8_t>(RawChannelWords[PulseChannel < kInputChannelCount ? PulseChannel : 0] >> 8);
  PulseCurrent = c;
  bool met = false;
  if (PulseDecoderMode == 1)
    LearnStep(c);
  else if (PulseDecoderMode == 2)
    met = CompareStep(c);
  // Stored after the step, because LearnStep needs the sample before this one to find the rising
  // edge.
  PulsePrevious = PulseCurrent;
  if (met) OnStartConditionMet();
}

void ResetPulseDecoderState() { PulseDecoderMode = 0; }
