// Resistance and platinum-probe conversions.
#include "acquisition/rtd.h"

#include <cmath>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/startup.h"

// Holds the last probe resistance with the lead still in it, which is what
// ConvertFrameChannelValue needs; ConvertResistanceValue stores plain ohms.
float LastResistance[kConversionChannels];
float LeadResistance[kConversionChannels];
float LeadAccumulator[kConversionChannels];
uint8_t LeadJumpCount[kConversionChannels];

namespace {
// The lead measurement starts as after a reset.
struct LeadStateInit {
  LeadStateInit() {
    // LeadAccumulator has to start at -1.0: left at the 0.0 of static storage it would read as a
    // running mean of 0 ohm, and the first lead measurements would be averaged up from there.
    for (int ch = 0; ch < kConversionChannels; ++ch) ResetChannelConversionState(static_cast<uint8_t>(ch));
  }
} g_lead_state_init;
}  // namespace

const ResistanceCorrectionPoint ResistanceCorrectionTable[kResistanceCorrectionSize] = {
    {0.0f, 0.0f},       {17.0f, 20.0f},     {499.0f, 500.0f},   {1000.0f, 1000.0f},   {2000.0f, 2000.0f},
    {3004.0f, 3000.0f}, {4004.0f, 4000.0f}, {5000.0f, 5000.0f}, {6006.0f, 6000.0f},   {7008.0f, 7000.0f},
    {7509.0f, 7500.0f}, {8008.0f, 8000.0f}, {9006.0f, 9000.0f}, {10000.0f, 10000.0f}, {100000.0f, 100000.0f},
};

namespace {
constexpr float kLeadJumpOhms = 0.5f;

// Interpolation between two calibration points: (word - lo) / (hi - lo), the
// difference of the points taken as a signed 16-bit number. Equal points (no
// calibration) give no value.
float Fraction(uint16_t word, uint16_t lo, uint16_t hi) {
  const int16_t span = static_cast<int16_t>(static_cast<uint16_t>(hi - lo));
  if (span == 0) return NAN;
  return static_cast<float>(static_cast<int>(word) - static_cast<int>(lo)) / static_cast<float>(span);
}
}  // namespace

float ToTemperatureUnit(uint8_t channel, float celsius) {
  switch (Setup.ChannelTempUnit[channel]) {
    case 1: return celsius * 1.8f + 32.0f;
    case 2: return celsius + 273.15f;
    default: return celsius;
  }
}

// The four calibration words of a range stand for 100, 200, 500 and 1000, joined by straight
// lines: a word halfway between the second and third gives 0.5 x 300 + 200 = 350. Words outside
// the points extend the first or last line. A range above 1 leaves all points at zero, so the
// result is NaN.
float ResistanceFromRaw(uint8_t channel, uint16_t word) {
  const uint8_t range = ChannelResistanceRange[channel];
  uint16_t c[4] = {0, 0, 0, 0};
  if (range <= 1) {
    for (int i = 0; i < 4; ++i) {
      const int k = 4 * range + i;
      c[i] = static_cast<uint16_t>(CalibrationBlock.Reference[k] - kReferenceWordOffsets[k]);
    }
  }
  float r = Fraction(word, c[0], c[1]) * 100.0f + 100.0f;
  if (word > c[1]) {
    r = Fraction(word, c[1], c[2]) * 300.0f + 200.0f;
    if (word > c[2]) r = Fraction(word, c[2], c[3]) * 500.0f + 500.0f;
  }
  // The correction table is in ohms, so the value goes up by ten and back: 300.4 becomes 3004, is
  // corrected to 3000 and returns as 300.
  if (range == 1) return CorrectResistance(r * 10.0f) / 10.0f;
  return r;
}

float CorrectResistance(float m) {
  // The negated test also turns NaN into 0.1.
  if (!(m >= 0.1f)) m = 0.1f;
  if (m > 100000.0f) m = 100000.0f;
  const ResistanceCorrectionPoint* t = ResistanceCorrectionTable;
  // The search ends early enough to keep i + 1 in the table; 3504 falls between 3004 and 4004 and
  // gives 3000 + 500 x 1000 / 1000 = 3500.
  int i = 0;
  while (i < kResistanceCorrectionSize - 2 && t[i + 1].measured < m) ++i;
  return t[i].corrected +
         (m - t[i].measured) * (t[i + 1].corrected - t[i].corrected) / (t[i + 1].measured - t[i].measured);
}

float RtdTemperatureFromResistance(float rc) {
  if (std::isnan(rc)) return rc;
  if (rc < 10.0f) rc = 10.0f;
  if (rc > 500.0f) rc = 500.0f;
  int i = 0;
  while (i < kRtdTableSize - 2 && rc > RtdTable[i + 1].ohms) ++i;
  const RtdTablePoint& a = RtdTable[i];
  const RtdTablePoint& b = RtdTable[i + 1];
  return a.celsius + (rc - a.ohms) * (b.celsius - a.celsius) / (b.ohms - a.ohms);
}

float ConvertRtdValue(uint8_t channel, uint16_t word) {
  const float r = ResistanceFromRaw(channel, word);
  LastResistance[channel] = r;
  const uint8_t type = Setup.ChannelType[channel];
  float rc;
  if (Setup.ChannelRtdWiring[channel] != 0) {
    rc = r - LeadResistance[channel];
    if (BoardRevision == 1 && type == kInputPt100) rc += 0.2f;
  } else {
    // A setting of 50 gives 50 x 2 x 0.01 = 1.0 ohm, or 0.1 for a PT1000, whose r is in units of
    // 10 ohms.
    float lead = Setup.ChannelLeadResistance[channel] * 2.0f * 0.01f;
    if (type == kInputPt1000) lead /= 10.0f;
    rc = r - lead;
  }
  return ToTemperatureUnit(channel, RtdTemperatureFromResistance(rc));
}

float ConvertResistanceValue(uint8_t channel, uint16_t word) {
  float r = ResistanceFromRaw(channel, word);
  if (!(r > 0.0f)) r = 0.0f;
  if (ChannelResistanceRange[channel] == 1) r *= 10.0f;
  LastResistance[channel] = r;
  return r;
}

void ConvertFrameChannelValue(uint8_t channel, uint16_t word) {
  if (channel >= kConversionChannels) return;
  const float d = ResistanceFromRaw(channel, word) - LastResistance[channel];
  if (std::fabs(d - LeadResistance[channel]) > kLeadJumpOhms) {
    // A single deviation above 0.5 ohm is still averaged in; the second in a row drops the mean,
    // and the branch below restarts it from this d.
    if (++LeadJumpCount[channel] >= 2) {
      LeadAccumulator[channel] = -1.0f;
      LeadJumpCount[channel] = 0;
    }
  } else {
    LeadJumpCount[channel] = 0;
  }
  float lead;
  if (LeadAccumulator[channel] > -1.0f) {
    // The lead is the mean before d enters: an accumulator of 32 gives 2.0, and d = 2.4 leaves
    // 32.4, so the next mean is 2.025.
    const float q = LeadAccumulator[channel] / 16.0f;
    LeadAccumulator[channel] = LeadAccumulator[channel] - q + d;
    lead = q;
  } else {
    LeadAccumulator[channel] = d * 16.0f;
    lead = d;
  }
  if (Setup.ChannelType[channel] == kInputPt1000) lead /= 10.0f;
  LeadResistance[channel] = lead;
}

void ResetChannelConversionState(uint8_t channel) {
  if (channel >= kConversionChannels) return;
  LeadAccumulator[channel] = -1.0f;
  LeadResistance[channel] = 0.0f;
  LeadJumpCount[channel] = 0;
}
