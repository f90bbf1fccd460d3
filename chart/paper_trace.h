// The traces on paper: for every channel the highest and lowest value since
// the last dot line and the direction of the last move, the last 16 printed
// values of every channel, and the routines that turn them into the dots of
// one line. Also the channels the paper annotates and their bands.
//
// The paper bands: the setup's grid layout (GridLayout) gives the band count
// and each channel's 1-based band; the bands share the head's 800 chart dots
// (100 bytes of 8 dots, one percent each) equally, in band order, below the
// logic lanes when the logic channels are shown. The logic lanes take two
// bytes each at the end of the chart dots; the head's last 32 dots are the
// margin (legend, line numbers).
//
// Threads: TrackTraceExtremes and the line routines run on the tick thread;
// the seeding runs on the caller's (UI or background) thread under
// ChannelSetupLock, which the tick thread holds for its frames.
#pragma once
#include <cstdint>

#include "acquisition/trace_ring.h"
#include "chart/print_annotations.h"

constexpr int kPaperHistoryRows = 16;
constexpr int kPaperChannelWords = kTraceRowWords;  // 244 channels and the logic word
constexpr int kPaperLogicWord = kTraceRowWords - 1;
constexpr int kPaperChartBytes = 100;  // 800 dots of bands and logic lanes
constexpr int kPaperLogicLaneBytes = 2;

struct PaperTraceState {
  uint16_t TrackedMax[kPaperChannelWords];
  uint16_t TrackedMin[kPaperChannelWords];
  uint8_t Rising[kPaperChannelWords];     // 1: the last move was upward
  uint8_t EventBits[kPaperChannelWords];  // bit 0 a rise, bit 1 a fall (the other tracking mode)
  uint16_t History[kPaperHistoryRows][kPaperChannelWords];
  uint8_t HistoryIndex;        // the newest history row
  uint16_t LineLogicWord;      // the logic word of the last line
  uint16_t ChangedLogicBits;   // bits that changed since
  uint16_t LogicComposerWord;  // the line logic word for the logic lanes
  uint16_t PreviousLogicWord;  // the logic lanes' word of the line before
};
extern PaperTraceState PaperTrace;

// The channels whose traces go on paper: AnnotationChannelList
// (print_annotations.h), which PrepareChannelTitleRows fills.

// The text the paper margin prints from a recording's start (empty during a
// memory run, else the legend mark 138), and how often the legend repeats.
constexpr int kPaperLegendSize = 128;
extern char PaperLegendText[kPaperLegendSize];
extern uint16_t PaperLegendRepeatCount;

// Fitted analog inputs, or the analysis channels of a viewed power-network record.
uint8_t GetPaperChannelCount();
// The channels on paper anew (the title rows of the print-out): the shown
// channels, at most ChannelTitleRowCount of them; an annotation bitmap being
// printed keeps its list.
void ListPaperChannels();
void SeedPaperTracePositions();
void SeedChannelTracePosition(uint8_t channel);
// Per frame while the drive runs.
void TrackTraceExtremes();
// The line composer's trace and logic-lane parts.
void PlotPaperTraceLine();
void PlotLogicTraceLine();
// The bands of the setup's grid layout into BandStartPercent / BandEndPercent.
void ComputePaperBands();
// The paper dots of channel ch's band: [*first, *end).
void PaperBandDots(uint8_t channel, int* first, int* end);
// The logic lanes printed (the chart's lanes while the logic channels are on).
uint8_t PaperLogicLaneCount();

// The paper traces empty (tests).
void ResetPaperTraceState();
