// Resistance measurement: the calibrated resistance of a measured word, the
// correction of the tenfold range, the platinum-probe table (PT100; a PT1000
// is read in the tenfold range and uses the same table), the two- and
// three-wire probe conversions and the running lead-resistance measurement of
// three-wire probes. Tick thread.
#pragma once
#include <cstdint>

struct RtdTablePoint {
  float ohms;
  float celsius;
};
// (10.0, -219.415), the IEC 60751 PT100 resistances at -200 .. 850 degC, then
// (500.0, 850.0). Generated (rtd_table.cpp).
constexpr int kRtdTableSize = 39;
extern const RtdTablePoint RtdTable[kRtdTableSize];

// (measured, true) pairs of the tenfold range's correction.
struct ResistanceCorrectionPoint {
  float measured;
  float corrected;
};
constexpr int kResistanceCorrectionSize = 15;
extern const ResistanceCorrectionPoint ResistanceCorrectionTable[kResistanceCorrectionSize];

constexpr int kConversionChannels = 204;
// Resistance found by the last probe or resistance conversion of a channel.
extern float LastResistance[kConversionChannels];
// Lead resistance of a three-wire probe (0.0 after a reset), the running
// mean's accumulator (16 x the mean; -1.0 = restart) and the consecutive jumps.
extern float LeadResistance[kConversionChannels];
extern float LeadAccumulator[kConversionChannels];
extern uint8_t LeadJumpCount[kConversionChannels];

// The calibration points of the resistance measurement: the reference words
// of the calibration block, less the offsets the calibration file stores them
// with. These offsets are added when the reference words are written.
constexpr int16_t kReferenceWordOffsets[8] = {15000, 15000, 5000, -10000, 15000, 15000, 5000, -10000};

// Ohms of a measured word through the calibration points of the channel's
// resistance range (tenfold range: corrected, in units of 10 ohms).
float ResistanceFromRaw(uint8_t channel, uint16_t word);
// The tenfold range's correction of a measured resistance (0.1 .. 100000).
float CorrectResistance(float measured);
// Temperature of a PT100 resistance (limited to 10 .. 500 ohms).
float RtdTemperatureFromResistance(float ohms);

// Probe temperature in the channel's unit; resistance in ohms.
float ConvertRtdValue(uint8_t channel, uint16_t word);
float ConvertResistanceValue(uint8_t channel, uint16_t word);
// The lead measurement of a three-wire probe: the running lead resistance.
void ConvertFrameChannelValue(uint8_t channel, uint16_t word);
// Restarts the lead measurement (acquisition configuration).
void ResetChannelConversionState(uint8_t channel);

// degC in the unit of ChannelTempUnit (0 degC, 1 degF, 2 K).
float ToTemperatureUnit(uint8_t channel, float celsius);
