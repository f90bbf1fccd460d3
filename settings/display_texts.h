// Display-side texts and the trace refresh: the texts of durations, time
// values and absolute times that the trace pages, the print-outs and the
// record texts share, the displayed channel set, the screen scale of
// power-network values, the display-trigger settings, the refresh of the
// trace area and the XY plotting step.
//
// Threads: the XY step (UpdateXyFromLiveValues, PlotXyPoints) runs on the
// tick thread: it computes the points and queues them under a short lock;
// DrawQueuedXyPoints draws them into the chart on the UI thread. The texts
// are pure.
#pragma once
#include <atomic>
#include <cstdint>

#include "settings/duration_text.h"  // FormatDurationText

constexpr int kXyChannels = 245;

// 1 while the legacy text entry is open: the refresh routines do nothing.
extern std::atomic<uint8_t> TextEntryActive;
// (The post-trigger view flag is PostTriggerViewOpen, recording/service_tick.h;
// the flag that keeps the XY step away while the run-display settings are
// applied or the acquisition toggled is RunToggleBusy, recorder_state.h.)
// 1 while the legacy plot-configuration page is open.
extern std::atomic<uint8_t> PlotConfigPageOpen;
// The screen point of the last XY step (XyLastX -1: none) and of the one
// before it, and the request for the chart to draw the segment between them.
extern int16_t XyLastX;
extern int16_t XyLastY[kXyChannels];
extern int16_t XyPreviousX;
extern int16_t XyPreviousY[kXyChannels];
extern std::atomic<uint8_t> XyDrawRequest;

// "%7.1E" from 10000 in magnitude, else "%4d" of the integer part; returns
// the characters written.
int FormatExponentValue(char* dst, float x);
// FormatDurationText, or FormatExponentValue for a replayed record without
// a time base (sampling period 0).
void FormatTimeValue(char* dst, float t);
// The date (dd/mm/yy by the date format) and time ("hh:mm:ss") of t seconds
// after the start of CurrentBlock.
void FormatAbsoluteTime(char* date, char* time, float t_s);
// A line of exactly width characters for the paper: the channel's low range
// text at the start, its high range text at the end and its tag and name
// centred between them (shortened, never the range texts, when it is too
// long). dst holds at least width + 1 bytes.
void FormatChannelScaleLine(char* dst, uint8_t channel, uint8_t width);
// True when a record view shows still data (idle, or the post-trigger view).
bool IsRecordViewStill();
// Screen value 0..65534 of a power-network quantity sample.
uint16_t ScaleToScreenU16(int16_t value, uint8_t q);

void RefreshTimeBaseLabel();

// ---- the legacy trace screen's labels (nothing calls them) ----
// What they compose for the legacy layer, which draws nothing: the time-base
// label, the X scale of an XY graph with its caption, and the XY value list.
constexpr int kXyScaleDivisions = 10;
constexpr int kXyScaleDivisionsFine = 15;  // with the division graticule
constexpr int kLegacyLabelSize = 64;
struct LegacyTraceLabels {
  char TimeBase[kLegacyLabelSize];
  uint8_t XScaleCount;  // labels: divisions + 1
  char XScale[kXyScaleDivisionsFine + 1][24];
  char XCaption[kLegacyLabelSize];
  uint16_t ValueLineCount;
  char ValueLines[kXyChannels][48];
};
extern LegacyTraceLabels LegacyLabels;
// "<time per division>/div" (FormatTimeValue of the major time step); with a
// row time of 0 (an external clock) the divisions the drawn columns make, as
// "<n> div"; "Papier" while a paper recording runs; then "Mode :" and the
// recorder mode ("DIRECT", " MEMOIRE", "GABARIT", "FICHIER").
void DrawTimeBaseLabel();
// The X channel's values at 10 divisions (15 with the division graticule),
// low to high, then "X:" and its name with its unit.
void DrawXyXAxisScale();
// On the legacy trace screen with an XY graph: one line per displayed channel,
// its short name and current value; no line otherwise.
void DrawXyValueList();
void SelectDisplayedChannels();
// The setup's four display-trigger bytes into the working copy, or zeros in
// live power-network analysis.
void LoadDisplayTriggerSettings();
void UpdateRecordWindowIndicator();
void PlotXyPoints();
void UpdateXyFromLiveValues();
// Draws the points the XY steps queued since the last call into the chart
// (the user-interface thread's share of the XY step; RedrawTraceWindow calls it).
void DrawQueuedXyPoints();
void RedrawTraceWindow();

// Tests: the XY step and the flags back to their start.
void ResetDisplayTextsState();
