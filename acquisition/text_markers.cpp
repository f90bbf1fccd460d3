// The text markers of a file recording and a loaded record: the list, its
// trailer in the record file, the lines on the chart and the texts on paper.
#include "acquisition/text_markers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

#include "acquisition/buzzer.h"
#include "chart/channel_headers.h"
#include "chart/chart_lines.h"
#include "chart/memory_plot.h"
#include "chart/text_print.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/record_header.h"
#include "recording/record_run_state.h"

plat::Mutex TextMarkerMutex;
TextMarker* TextMarkerList = nullptr;
uint32_t TextMarkerCount = 0;
TextMarkerView MarkerView;
std::atomic<uint16_t> NextPrintedMarker = kNoMarkerToPrint;

namespace {

// Characters of a marker's text on paper: the 800 dots of the traces.
constexpr uint32_t kMarkerTextChars = 50;

void ReleaseList() {
  std::free(TextMarkerList);
  TextMarkerList = nullptr;
  TextMarkerCount = 0;
  NextPrintedMarker = kNoMarkerToPrint;
}

// Whether the paper has reached the marker; -1 when the marker lies before
// the plotted range (it is passed over), 0 not yet, 1 reached.
int MarkerReached(const TextMarker& marker) {
  if (MemoryPlotBuffer != nullptr && MemoryPlot.RecordView == 1 && MemoryPlot.SamplesPerLine > 0.0f) {
    const int64_t wps = MemoryPlot.WordsPerScan != 0 ? MemoryPlot.WordsPerScan : 1;
    const int64_t scan = (static_cast<int64_t>(marker.Position) - static_cast<int64_t>(MemoryPlot.StartWord)) / wps;
    if (scan < 0) return -1;
    const double line = static_cast<double>(scan) / MemoryPlot.SamplesPerLine;
    return static_cast<double>(MemoryPlotPrintedLines.load()) >= line ? 1 : 0;
  }
  return marker.Position <= FileSampleCount.load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

void AddTextMarker() {
  PendingToneSequence = kToneTextMarker;
  char text[kMarkerTextLength + 1] = {};
  for (uint32_t i = 0; i < kMarkerTextLength && Prefs.NextMarkerText[i] != 0; ++i) text[i] = Prefs.NextMarkerText[i];
  plat::MutexLock lock(TextMarkerMutex);
  const uint32_t count = TextMarkerCount + 1;
  auto* grown = static_cast<TextMarker*>(std::realloc(TextMarkerList, count * sizeof(TextMarker)));
  if (grown == nullptr) {
    ReleaseList();  // the recording goes on without markers
    return;
  }
  TextMarkerList = grown;
  TextMarkerCount = count;
  FillTextMarker(&TextMarkerList[count - 1], FileSampleCount.load(std::memory_order_relaxed), text);
  uint16_t none = kNoMarkerToPrint;
  if (count - 1 < kNoMarkerToPrint) NextPrintedMarker.compare_exchange_strong(none, static_cast<uint16_t>(count - 1));
}

void FreeTextMarkers() {
  plat::MutexLock lock(TextMarkerMutex);
  ReleaseList();
}

void WriteTextMarkersToFile() {
  if (Setup.FileRecording != 1 || TextRecordFormat) return;
  plat::MutexLock lock(TextMarkerMutex);
  if (TextMarkerCount == 0) return;
  // The trailer writer reports its own failure in RecordFileState; a record
  // left without markers is still a whole record.
  const uint8_t state = RecordFileState;
  WriteTextMarkerTrailer(PathBuffer, std::span<const TextMarker>(TextMarkerList, TextMarkerCount));
  RecordFileState = state;
}

void ReadTextMarkers(uint32_t handle, uint32_t trailer_size) {
  plat::MutexLock lock(TextMarkerMutex);
  ReleaseList();
  const uint32_t count = trailer_size / kTextMarkerSize;
  if (count == 0) return;
  auto* list = static_cast<TextMarker*>(std::malloc(count * sizeof(TextMarker)));
  if (list == nullptr) return;
  uint32_t got = 0;
  if (FileSeek(handle, -static_cast<int32_t>(trailer_size), nullptr, 2) != 0 ||
      FileRead(handle, list, count * kTextMarkerSize, &got) != 0 || got != count * kTextMarkerSize) {
    std::free(list);
    return;
  }
  for (uint32_t i = 0; i < count; ++i) list[i].Terminator = 0;  // every text stays terminated
  TextMarkerList = list;
  TextMarkerCount = count;
}

double MarkerFraction(const TextMarker& marker, const TextMarkerView& view) {
  if (!(view.window_scans > 0)) return -1.0;
  const int64_t wps = view.words_per_scan ? view.words_per_scan : 1;
  const int64_t s = (static_cast<int64_t>(marker.Position) - (view.first_word - view.pretrigger_words)) / wps;
  return static_cast<double>(static_cast<float>(s) / static_cast<float>(view.window_scans));
}

void DrawTextMarkers() {
  plat::MutexLock lock(TextMarkerMutex);
  const uint32_t colour = Setup.MarkerColour[0];
  for (uint32_t i = 0; i < TextMarkerCount; ++i) {
    const double f = MarkerFraction(TextMarkerList[i], MarkerView);
    if (!(f >= 0.0 && f <= 1.0)) continue;
    EmptyMarkerHook();
    if (!MarkerView.vertical) {
      const auto x = static_cast<uint16_t>(std::trunc(f * MarkerView.chart_width));
      DrawChartLine(x, 0, x, MarkerView.chart_height, colour);
    } else {
      ColumnPos = static_cast<uint16_t>(MarkerView.chart_height - std::trunc(f * MarkerView.chart_height));
      DrawChartColumnSegment(0, MarkerView.chart_width, colour);
    }
  }
}

void RewindPrintedMarkers() { NextPrintedMarker = 0; }

void PrintTextMarkers() {
  const uint16_t next = NextPrintedMarker.load();
  if (next == kNoMarkerToPrint) return;
  // One text at a time: a row still being merged, or a text job, goes first.
  if (GlyphLinesPending.load() != 0 || TextJobPrinting.load() != 0) return;
  char text[kMarkerTextLength + 1];
  {
    // The composer does not wait: a list being changed is looked at again
    // on the next line.
    plat::MutexLock lock(TextMarkerMutex, 0);
    if (!lock.held()) return;
    if (next >= TextMarkerCount) {
      NextPrintedMarker = kNoMarkerToPrint;
      return;
    }
    const TextMarker& marker = TextMarkerList[next];
    const int reached = MarkerReached(marker);
    if (reached == 0) return;
    NextPrintedMarker = next + 1u < TextMarkerCount ? static_cast<uint16_t>(next + 1) : kNoMarkerToPrint;
    if (reached < 0) return;
    std::memcpy(text, marker.Text, kMarkerTextLength);
    text[kMarkerTextLength] = '\0';
  }
  // The text keeps to the traces' dots: the margin's legend and line
  // numbers stay readable.
  const uint32_t length = std::min<uint32_t>(static_cast<uint32_t>(std::strlen(text)), kMarkerTextChars);
  PrintMarkerText(text, length + 1);
}
