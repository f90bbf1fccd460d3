// Peak tracking and the trace columns of the live chart: between two chart
// columns every input channel keeps its running maximum and minimum and the
// direction of the latest extreme, and the logic inputs keep the bits that
// changed; a column due writes one row of the trace ring with the older
// extreme of each channel and the logic word with every changed bit toggled,
// so that short peaks and short logic pulses stay visible.
//
// Threads: the tick thread (ProcessDisplaySamples, per frame); the replay
// reader (UpdatePeaksIfIdle, TrackChannelPeak) on the background thread. The
// envelopes and the column timing move with the trace ring: both sides use
// them under ChannelSetupLock (trace_ring.h).
#pragma once
#include <cstdint>

constexpr int kPeakChannels = 204;
constexpr int kLogicWordIndex = 244;

// Per input channel: the extremes of the column being built and the direction
// of the latest one (1 a new maximum, 0 a new minimum). In power-network
// analysis the words compare as signed 16-bit values.
extern uint16_t PeakMax[kPeakChannels];
extern uint16_t PeakMin[kPeakChannels];
extern uint8_t PeakDirection[kPeakChannels];
// The logic word of the last column and the bits that differed from it at any
// frame of the current one.
extern uint16_t LogicBaseline;
extern uint16_t LogicChangeMask;
// 0 none, 1..3: a mark to put once into bits 14..15 of the logic word.
extern uint8_t EdgeMarkRequest;

// Column timing: frames (f64) at which the next column is due, the columns of
// the current run, and the frame origin of the run's column clock.
extern double NextColumnTime;
extern uint32_t RunColumnCounter;
extern uint32_t TraceTimeBase;
// The 245-word record whose words are tracked (RawChannelWords, or the
// power-network trace words the trace-source selection chose).
extern const uint16_t* TraceValueSource;
// 1 once the trace-source selection has chosen the power-network words: the
// column step keeps them instead of taking RawChannelWords.
extern uint8_t NetworkTraceSource;
// Copy of the setup's go/no-go mode taken at the run start (0 after every
// setup check): the template is checked on every committed column.
extern uint8_t TemplateCheckOn;

void TrackChannelPeak(uint16_t word, uint8_t channel);
// TrackChannelPeak for count words, each stride words after the one before.
void TrackChannelPeaks(const uint16_t* words, int32_t count, uint32_t stride, uint8_t channel);
// The older extreme of the column; the newer one starts the next column.
uint16_t SwapPeakExtremes(uint8_t channel);
void InitChannelPeaks(const uint16_t* record);
void TrackSamplePeaks(const uint16_t* record);
void UpdateLogicInputWord(uint16_t word);
// Flips every bit that changed during the column into the baseline; returns it.
uint16_t SetLogicWordBaseline();
// One row of the trace ring at TraceRingHead.
void CommitTraceColumn();
// From the replay reader: a column unless a run owns the ring.
void UpdatePeaksIfIdle();
void ResetPeakTracking();

// The column interval (microseconds) of the idle chart at a time-base index
// (sub-mode 2: the chart's own column time). At index 24 it alternates
// between 0 and 1000 (alternation flips per call); 0 counts as 1000.
float IdleColumnInterval(int32_t time_base_index, uint8_t sub_mode, uint8_t* alternation);

// Tests: the peaks, the column clock and the network sweep back to their start.
void ResetPeakTrackingState();
