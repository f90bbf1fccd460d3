// The replay cursors and their readouts: two time cursors T1, T2 and two
// value cursors V1, V2 on one channel, shared by the trace pages, the record
// view and the paper print-out, and the texts of the trace page's cursor
// table (times, their difference and frequency, every shown channel's value
// at T1 and T2 with the difference, the logic inputs at the active cursor).
//
// One set of cursor variables serves every page. ActiveCursor counts all
// four cursors (0 T1, 1 T2, 2 V1, 3 V2); a page that moves one pair at a time
// reads its cursor of the shown pair as ActiveCursor & 1 and selects one with
// SelectCursorOfPair, which keeps the pair CursorMode says.
//
// Channel values at a cursor are sampled into the print annotation table
// (chart/print_annotations.h): entry c holds channel c's text at T1, entry
// 245 + c at T2.
//
// Threads: DrawCursorReadouts on the user-interface thread (the trace page's
// refresh); RedrawCursorsAndReadouts on its caller's thread. Both rebuild the
// one annotation table without a lock: the trace page holds MeasureMutex for
// its record-view stepping.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/setup_records.h"

// ---- the cursor state (not saved; kept between views) ----
// The pages move the cursors on the user-interface thread while the zoom
// steps posted to the background thread place the active one: each is atomic.
// Per mille of the trace width on the trace page; chart columns on the XY page.
extern std::atomic<uint16_t> TimeCursor[2];
// Per mille of CursorChannel's band, from its top unless ValueCursorsFromBottom.
extern std::atomic<uint16_t> ValueCursor[2];
extern std::atomic<uint8_t> ActiveCursor;   // 0 T1, 1 T2, 2 V1, 3 V2 (4, 5: scrolling, none)
extern std::atomic<uint8_t> CursorMode;     // 0 time cursors, 1 value cursors, 2 scrolling
extern uint8_t PreviousCursorMode;          // CursorMode at the last DrawAllCursors
extern std::atomic<uint8_t> CursorChannel;  // channel of the value cursors
extern std::atomic<uint8_t> ValueCursorsFromBottom;
// Set whenever readouts are composed; the run reset clears it.
extern std::atomic<uint8_t> CursorsShown;

// Selects cursor n (0 or 1) of the pair CursorMode shows.
void SelectCursorOfPair(uint8_t n);

// ---- the readout texts ----
constexpr int kReadoutCellSize = 32;
constexpr int kReadoutChannels = 244;
extern char CursorTimeText[2][128];
extern char CursorDeltaText[128];
extern char CursorLogicText[20];
extern char ReadoutNameCells[kReadoutChannels][kReadoutCellSize];
extern char ReadoutT1Cells[kReadoutChannels][kReadoutCellSize];
extern char ReadoutT2Cells[kReadoutChannels][kReadoutCellSize];
extern char ReadoutDiffCells[kReadoutChannels][kReadoutCellSize];
extern int16_t CursorRingRow;  // trace-ring row of the last sampled cursor
extern int16_t CursorT1Row;
extern int16_t CursorT2Row;
extern float CursorValueT1;
extern float CursorValueT2;
extern float CursorDeltaTime;  // microseconds

// The entry of the annotation table that holds channel c's text at T2.
constexpr int kT2ReadoutEntry = 245;

// The values of every shown channel at cursor 0 (the trigger), 1 (T1) or 2
// (T2), from the trace ring or, for the paper print-out of the record view,
// from the record; each value that exists becomes annotation *entry (+1 per
// channel 0..243). Returns the channels that have a readout.
ChannelSelection SampleCursorValues(uint8_t cursor, int16_t* entry, uint8_t* position);
void DrawCursorReadouts();
void RedrawCursorsIfShown();
void RedrawCursorsAndReadouts();
// Every cursor of the replay view (count 4 with an idle recorder, 2 otherwise);
// the lines draw nothing in this system.
void DrawAllCursors(uint8_t count);
// DrawAllCursors passes since the last reset.
extern uint32_t CursorDrawPasses;
// The drawing colour of the trace background (the fill is a legacy hook).
void FillTraceBackground();

// The time of cursor n (0 T1, 1 T2) relative to the trigger or as date and time.
void FormatCursorTimeText(char* out, uint8_t n);
// T2 - T1 in microseconds: the cursors' distance in columns (chart columns
// on the XY page, per mille of the trace width on the trace page, not cut to
// whole columns) times ColumnTime.
double CursorTimeDifference();
// T2 - T1 as a time text (" T=...") and a frequency text ("Fr=...").
void FormatCursorDeltaTime(char* time, char* freq);
// "V1=" or "V2=" and CursorChannel's value at value cursor n.
void FormatHorizontalCursorValue(char* out, uint8_t n);
// " V=", the sign and the value difference V2 - V1.
void FormatCursorValueDelta(char* out);
// The same for T2 - T1 read as value positions (XY page).
void FormatCursorValueDeltaPair(char* out);
// The cursor channel chosen among the channels of a set.
void SelectChannelInSet(uint8_t highest, const ChannelSelection& set);
// The trace colour of a channel in the replay of a power-network record.
uint32_t GetReplayTraceColor(uint8_t trace);
// The cursor and measurement block of the closing paper print, as annotations.
void PrintCursorMeasurements();

// ---- the cursors on a memory plot's paper ----
// Where the value cursors V1, V2 of CursorChannel fall across the head (a
// 16-dot word and a two-dot mask in it) and the plot lines of T1 and T2.
struct CursorPaperMark {
  uint8_t Word;   // 16-dot word of the print line
  uint16_t Mask;  // the cursor's dot and its neighbour
  uint32_t Line;  // plot line of the time cursor
};
extern CursorPaperMark CursorPaperMarks[2];
// 1 while the plot being printed carries the cursor marks: cleared as a
// memory plot starts and ends, set by ComputeCursorSampleIndexes when the
// cursors are printed with the chart (Prefs.PrintCursors).
extern std::atomic<uint8_t> CursorPrintFlag;
// From the cursors and the memory plot's line count (MemoryPlot.LineCount):
// a time cursor's line is its share of the trace width of the plot's lines.
void ComputeCursorSampleIndexes();
// The cursor marks of the plot line being composed (PrintLine): the whole
// line on a time cursor's line, else the two value cursors' dots when the
// paper print-out option (Setup.PaperOptions49DC[0]) has bit 2.
constexpr uint8_t kPrintValueCursorsBit = 0x04;
void MarkCursorsOnPaperLine();

// Tests: the cursors and texts as at start.
void ResetReplayCursorsState();
