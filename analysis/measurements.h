// The automatic waveform measurements: up to five slots of the setup, each a
// channel and a measurement kind, measured over the chart's recent columns
// (the trace ring). A caller dispatches one slot, which copies the channel's
// words into the one static working set, runs the level analysis and then the
// analysis of the slot's kind; the results stay in MeasureResults until the
// next dispatch.
//
// Threads: the time-domain page (user-interface thread) and the remote
// commands and the end-of-run export (background thread) share the working
// set. MeasurementLock() covers one dispatch and the formatting of that slot:
// hold it across both (MeasureAndFormatSlot does).
#pragma once
#include <cstdint>

#include "platform/os/sync.h"

constexpr int kMeasurementSlotCount = 5;
constexpr int kMeasureBufferSize = 1001;
constexpr int kLevelBinCount = 512;
constexpr int kCrossingListSize = 1000;
constexpr int kRmsTextSize = 40;
// The channel word of a chart row after the 244 channels: the logic word.
constexpr uint8_t kMeasureLogicChannel = 244;

enum MeasurementKind : uint8_t {
  kMeasureMin = 0,
  kMeasureMax = 1,
  kMeasurePeakToPeak = 2,
  kMeasureLow = 3,
  kMeasureHigh = 4,
  kMeasureAmplitude = 5,
  kMeasurePositiveOvershoot = 6,
  kMeasureNegativeOvershoot = 7,
  kMeasureFrequency = 8,
  kMeasurePeriod = 9,
  kMeasureRiseEdge = 10,
  kMeasureFallEdge = 11,
  kMeasurePositiveWidth = 12,
  kMeasureNegativeWidth = 13,
  kMeasurePositiveDuty = 14,
  kMeasureNegativeDuty = 15,
  kMeasureMean = 16,
  kMeasureRms = 17,
  kMeasureStdDev = 18,
};

struct MeasureResultRecord {
  int32_t Max, Min, Top, Base, Mid, Level10, Level90, TopLevel, BaseLevel;
  int32_t TopFound, BaseFound;
  float PositiveOvershoot, NegativeOvershoot, PositiveDuty, NegativeDuty;
  float Period, RiseTime, FallTime, PositiveWidth, NegativeWidth;
  float Mean;
  float Rms, StdDev;
  char RmsText[kRmsTextSize];
};

// ---- the working set ----
extern uint16_t MeasureSampleBuffer[kMeasureBufferSize];
extern int32_t MeasureRangeStart;
extern int32_t MeasureRangeEnd;
extern uint8_t MeasureBetweenCursors;
extern uint8_t MeasureUnsignedSamples;
extern uint16_t LevelHistogram[kLevelBinCount];
extern uint16_t RisingCrossings[kCrossingListSize];
extern uint16_t FallingCrossings[kCrossingListSize];
extern int32_t RisingCrossingCount;
extern int32_t FallingCrossingCount;
extern MeasureResultRecord MeasureResults;

// Covers one dispatch and the formatting of its slot (recursive).
plat::Mutex& MeasurementLock();

// Measures slot 0..4 over the prepared span, or between the time cursors.
void MeasureDispatch(uint8_t slot, uint8_t between_cursors);
// Copies the channel's words of the trace ring, oldest first, and sets the span.
void PrepareMeasurementColumns(uint8_t channel);
// Buffer entry index, unsigned or signed by MeasureUnsignedSamples.
int32_t ReadMeasureSample(int16_t index);

void MeasureLevels();
void MeasureOvershoot(uint8_t positive);
void MeasureFrequency();
void MeasureEdgeTime(uint8_t fall);
void MeasurePulseWidths();
void MeasureMean();
void MeasureRms(uint8_t channel);
void MeasureStdDev(uint8_t channel);
void MeasureMeanOverRange(int32_t a, int32_t b);
void MeasureRmsOverRange(uint8_t channel, int32_t a, int32_t b);
void MeasureStdDevOverRange(int32_t a, int32_t b, uint8_t channel);

// The working set cleared (tests).
void ResetMeasurementState();
