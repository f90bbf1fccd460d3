#include "acquisition/text_markers.h"

#include <cmath>
#include <cstdlib>
#include <span>

#include "acquisition/buzzer.h"
#include "chart/chart_lines.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/record_header.h"
#include "recording/record_run_state.h"

plat::Mutex TextMarkerMutex;
TextMarker* TextMarkerList = nullptr;
uint32_t TextMarkerCount = 0;
TextMarkerView MarkerView;

namespace {

void ReleaseList() {
  std::free(TextMarkerList);
  TextMarkerList = nullptr;
  TextMarkerCount = 0;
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
    if (!MarkerView.vertical) {
      const auto x = static_cast<uint16_t>(std::trunc(f * MarkerView.chart_width));
      DrawChartLine(x, 0, x, MarkerView.chart_height, colour);
    } else {
      ColumnPos = static_cast<uint16_t>(MarkerView.chart_height - std::trunc(f * MarkerView.chart_height));
      DrawChartColumnSegment(0, MarkerView.chart_width, colour);
    }
  }
}
