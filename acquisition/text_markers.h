// Text markers: short texts a remote client attaches to the running file
// recording at the current position. They are kept in a list while the
// recording runs, appended to the record file as its trailer when it ends,
// read back with the record and drawn as lines on the replayed chart.
//
// The list is shared by the background thread (additions, the trailer), the
// user-interface thread (the run preparation empties it, the chart draws it)
// and the record loading: every use holds TextMarkerMutex.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/sync.h"
#include "recording/record_format.h"

constexpr uint32_t kMarkerTextLength = 124;

extern plat::Mutex TextMarkerMutex;
// The markers of the current recording or of the loaded record, in the order
// they were added (null when there are none).
extern TextMarker* TextMarkerList;
extern uint32_t TextMarkerCount;

// Appends a marker with the position counted for the record file and the
// first 124 characters of the preferences' next marker text; tone 7.
void AddTextMarker();
// Forgets every marker.
void FreeTextMarkers();
// At the end of a file recording (binary record, markers present): the list
// as the trailer of the record file named in PathBuffer.
void WriteTextMarkersToFile();
// The trailer of an open record file (its size from the header) into the list;
// a size that is no multiple of 152 loads the whole records only.
void ReadTextMarkers(uint32_t handle, uint32_t trailer_size);

// Where the markers of the replayed record are drawn: the replay window (first
// word, pre-trigger words of the record, words per scan, length in scans) and
// the chart (its size, and whether it scrolls vertically).
struct TextMarkerView {
  int64_t first_word = 0;
  int64_t pretrigger_words = 0;
  uint8_t words_per_scan = 1;
  double window_scans = 0;
  uint16_t chart_width = 0;
  uint16_t chart_height = 0;
  uint8_t vertical = 0;
};
extern TextMarkerView MarkerView;
// The place of a marker in the window, 0..1 (outside: the marker is not shown).
double MarkerFraction(const TextMarker& marker, const TextMarkerView& view);
// Draws every marker of the window as a line across the chart in the marker
// colour (after new chart columns of a replayed record).
void DrawTextMarkers();

// ---- the markers on paper ----
// The next marker the paper prints, in list order (65535: none left). A
// memory plot's start sets it to the first; a marker added while none is
// left becomes the next.
constexpr uint16_t kNoMarkerToPrint = 65535;
extern std::atomic<uint16_t> NextPrintedMarker;
void RewindPrintedMarkers();
// Per trace print line: when the paper has reached the next marker's place,
// its text goes on the paper as a merged text row (PrintMarkerText) and the
// marker after it becomes the next. The place is the marker's scan among the
// plot lines while a memory plot of a record prints, else its position in
// the record file against the words counted for the file so far. Markers
// before the plotted range are passed over.
void PrintTextMarkers();
