// Export of the shown data to a record file, and the text form of a record
// line (see text_export.h).
#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/channel_values.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_chain.h"
#include "acquisition/function_channels.h"
#include "acquisition/module_bus.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_range.h"
#include "acquisition/run_display.h"
#include "acquisition/text_markers.h"
#include "acquisition/trace_ring.h"
#include "analysis/network_view.h"
#include "chart/setup_summary.h"
#include "chart/text_print.h"
#include "core/background.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/measure_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/text_export.h"
#include "core/value_format.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/record_format.h"
#include "recording/record_header.h"
#include "recording/recording_services.h"
#include "recording/storage_volumes.h"
#include "settings/settings_services.h"

std::atomic<uint8_t> TextExportState = 0;
std::atomic<uint8_t> AbortRequested = 0;
std::atomic<uint8_t> ProgressPercent = 0;
uint8_t ExportFromMemory = 0;
uint8_t* ExportBuffer = nullptr;
uint64_t ExportChunkWords = 0;
uint64_t WindowScans = 0;
uint16_t ExportLineValues[244];

namespace {

constexpr uint8_t kNoSource = 255;

// The input channel whose word a recorded channel shows (255: none).
uint8_t SourceOf(unsigned ch) {
  if (Shared(Setup.NetworkAnalysisMode) != 1) return static_cast<uint8_t>(ch);
  const uint32_t param = Setup.EpaParamWords[ch < kNetworkQuantityCount ? ch : 0];
  return QuantityKind(param) == kQuantityKindChannel ? QuantityChannel(param) : kNoSource;
}

constexpr uint64_t kChunkWords = 200000;
constexpr size_t kChartFlushBytes = 2000000;

// The header length of the file being exported, and whether a write of it
// failed (the file is then cut back to whole scans at the end).
uint32_t ExportHeaderLength = 0;
uint8_t ExportFailed = 0;

void FreeExportBuffer() {
  delete[] ExportBuffer;
  ExportBuffer = nullptr;
}

// Writes n bytes of the buffer while the save is healthy; a full volume gets
// one more try with what it reports free (an even count).
void WriteChunk(const uint8_t* data, uint32_t n) {
  if (RecordFileState != kFileStateOpen || n == 0) return;
  WriteSaveFile(data, n);
  if (RecordFileState == kFileStateDiskFull) {
    RecordFileState = kFileStateOpen;
    const uint64_t free_bytes = GetVolumeFreeBytes(GetCurrentVolume()) & ~uint64_t{1};
    const uint32_t again = static_cast<uint32_t>(free_bytes < n ? free_bytes : n);
    if (again > 0) WriteSaveFile(data, again);
    // The retry wrote what the volume had room for and the rest of the chunk
    // is lost: the job ends there as a full disk (its file cut to whole
    // scans), not on through the memory as if the chunk had gone whole.
    if (RecordFileState == kFileStateOpen) RecordFileState = kFileStateDiskFull;
  }
  if (RecordFileState != kFileStateOpen) ExportFailed = 1;
}

// The words of one scan of the window at position pos into ExportBuffer.
void GatherScan(uint64_t pos, uint16_t* words, uint64_t& n) {
  const ChannelSelection& block = CurrentBlock.BlockChannels;
  const bool same = ChannelSetDiffers(RecordChannels.Set, block.Set) == 0;
  uint64_t at = pos;
  for (unsigned ch = 0; ch < kRecordInputChannelCount; ++ch) {
    if (!ChannelSetTest(block.Set, ch)) continue;
    const uint16_t w = FpgaReadAny(at++);
    if (same || ChannelSetTest(RecordChannels.Set, ch)) words[n++] = w;
  }
  if (RecordLogicOn) words[n++] = FpgaReadAny(at);
}

// One text record line at `line` for the words now in ExportLineValues: the
// time column, the values, the logic inputs (when with_logic) and CR LF;
// returns its length.
size_t FormatTextLine(char* line, bool with_logic, uint16_t logic_word) {
  line[0] = 0;
  FormatExportTimeColumn(line);
  FormatExportValues(line);
  if (with_logic) AppendTextRecordLogic(line, logic_word, RecordLogicCount);
  std::strcat(line, "\r\n");
  return std::strlen(line);
}

// The chart's trace ring, row by row, in one step.
void ExportChart() {
  const int head = TraceRingHead < 0 ? 0 : TraceRingHead;
  int rows = head;
  if (head == static_cast<int>(TraceColumnCount) - 1) rows = head + 1;
  if (rows < 1) rows = 1;
  if (rows > kTraceRingRows) rows = kTraceRingRows;
  DisplayWordsFrozen = 1;
  size_t used = 0;
  for (int row = 0; row < rows; ++row) {
    const uint16_t* words = TraceRing[row];
    if (TextRecordFormat) {
      for (unsigned ch = 0; ch < kRecordInputChannelCount; ++ch)
        if (ChannelSetTest(RecordChannels.Set, ch)) ExportLineValues[ch] = words[ch];
      used += FormatTextLine(reinterpret_cast<char*>(ExportBuffer) + used, RecordLogicOn, words[kTraceRowWords - 1]);
    } else {
      auto* out = reinterpret_cast<uint16_t*>(ExportBuffer + used);
      size_t n = 0;
      for (unsigned ch = 0; ch < kRecordInputChannelCount; ++ch)
        if (ChannelSetTest(RecordChannels.Set, ch)) out[n++] = words[ch];
      if (RecordLogicOn) out[n++] = words[kTraceRowWords - 1];
      used += 2 * n;
    }
    if (used > kChartFlushBytes) {
      WriteChunk(ExportBuffer, static_cast<uint32_t>(used));
      used = 0;
    }
  }
  DisplayWordsFrozen = 0;
  WriteChunk(ExportBuffer, static_cast<uint32_t>(used));
  TextExportState = 3;
}

bool FreeAndAllocExport() {
  FreeExportBuffer();
  ExportBuffer = new (std::nothrow) uint8_t[kExportBufferSize];
  return ExportBuffer != nullptr;
}

void PrepareExportRun() {
  if (!FreeAndAllocExport()) {
    RecordFileState = kFileStateDiskError;
    TextExportState = 3;
    return;
  }
  ExportFailed = 0;
  ExportHeaderLength = BuildRecordHeader(ExportBuffer, 1, 0);
  for (unsigned ch = 0; ch < FittedChannelCount && ch < kRecordInputChannelCount; ++ch)
    ApplyChannelChange(static_cast<uint8_t>(ch), 0);
  PostAppMessage(kMsgSaveProgress);
  WriteChunk(ExportBuffer, ExportHeaderLength);
  if (ExportFromMemory == 1) {
    ComputeReplaySampleRange();
    WindowScans = VisibleScans;
    TextExportState = 2;
    return;
  }
  ExportChart();
}

// The gathered scans of a text record as its lines (time column, values,
// logic inputs), written in pieces of about 2,000,000 bytes from the part of
// the buffer after the words.
void WriteTextLines(const uint16_t* words, uint64_t count) {
  char* text = reinterpret_cast<char*>(ExportBuffer) + 2 * kChunkWords + 2 * kRecordChannelCount;
  const size_t room = kExportBufferSize - (2 * kChunkWords + 2 * kRecordChannelCount);
  size_t used = 0;
  uint64_t i = 0;
  while (i < count && RecordFileState == kFileStateOpen) {
    for (unsigned ch = 0; ch < kRecordInputChannelCount && i < count; ++ch)
      if (ChannelSetTest(RecordChannels.Set, ch)) ExportLineValues[ch] = words[i++];
    const bool with_logic = RecordLogicOn && i < count;
    used += FormatTextLine(text + used, with_logic, with_logic ? words[i++] : 0);
    if (used > kChartFlushBytes || used + 12000 > room) {
      WriteChunk(reinterpret_cast<const uint8_t*>(text), static_cast<uint32_t>(used));
      used = 0;
    }
  }
  WriteChunk(reinterpret_cast<const uint8_t*>(text), static_cast<uint32_t>(used));
}

void WriteExportChunk() {
  ExportChunkWords = 0;
  DisplayWordsFrozen = 1;
  auto* words = reinterpret_cast<uint16_t*>(ExportBuffer);
  const uint64_t wps = WordsPerScan ? WordsPerScan : 1;
  const uint64_t start = BlockStartAddress;
  const uint64_t end = BlockEndAddress;
  while (VisibleScans > 0 && ExportChunkWords < kChunkWords && RecordFileState == kFileStateOpen) {
    // The block is a ring: past its end the scans go on from its start.
    if (end > start && WindowFirstWord >= end) WindowFirstWord = start + (WindowFirstWord - end);
    GatherScan(WindowFirstWord, words, ExportChunkWords);
    WindowFirstWord += wps;
    --VisibleScans;
  }
  if (ExportChunkWords >= kChunkWords || VisibleScans == 0) {
    if (TextRecordFormat)
      WriteTextLines(words, ExportChunkWords);
    else
      WriteChunk(ExportBuffer, static_cast<uint32_t>(2 * ExportChunkWords));
    if (RecordFileState == kFileStateOpen && WindowScans > 0)
      ProgressPercent = static_cast<uint8_t>(100 - VisibleScans * 100 / WindowScans);
  }
  if (VisibleScans == 0 || RecordFileState != kFileStateOpen) TextExportState = 3;
  DisplayWordsFrozen = 0;
  BackgroundRunNow = 1;
}

// A binary export that a failure cut short keeps whole scans only.
void CutExportToWholeScans() {
  if (!ExportFailed || TextRecordFormat) return;
  const plat::FileHandle h = plat::OpenFile(PathBuffer, plat::OpenMode::ReadWriteExisting);
  if (h == plat::kInvalidFile) return;
  const int64_t size = plat::FileSize(h);
  const int64_t scan = 2 * static_cast<int64_t>(RecordWordsPerScan ? RecordWordsPerScan : 1);
  if (size > ExportHeaderLength) {
    const int64_t keep = ExportHeaderLength + (size - ExportHeaderLength) / scan * scan;
    // A cut that fails leaves the part scan; the export is failed either way.
    if (keep < size && plat::SeekFile(h, keep, 0) == keep) static_cast<void>(plat::SetEndOfFile(h));
  }
  static_cast<void>(plat::CloseFile(h));
}

void FinishTextExport() {
  FileClose(&SaveFileHandle);
  CutExportToWholeScans();
  CloseSaveFiles();
  PlaceMenuItem(0, MenuRecord(kMiReturn));  // the legacy menu shows its return item again
  LegacyInputMode = kInputMenu;
  FreeExportBuffer();
  RecordFileState = 0;
  TextExportState = 0;
  if (EndOfAcquisitionState == 2) EndOfAcquisitionState = 3;
  PostAppMessage(kMsgRemoveTopPopup);
}

}  // namespace

void StartTextExport() { StartTextExportChecked(); }

void StartTextExportChecked() {
  ExportFromMemory = MemoryOutputActive;
  if (PostWarnIfRunning()) return;
  TextRecordFormat = 0;
  PrepareTextExport();
}

void PrepareTextExport() {
  if (TextExportState != 0) return;
  if (FileMissing(PathBuffer) == 1)
    CheckStorageFreeSpace(0);
  else
    RecordFileState = kFileStateExists;  // never replaced: the save window asks first
  if (RecordFileState != kFileStateOpen) {
    if (EndOfAcquisitionState == 2)
      EndOfAcquisitionState = 3;
    else if (RecordFileState == kFileStateExists)
      // The legacy menus' question; nothing shows or answers it here.
      AskMenuConfirmation([](uint32_t, uint32_t, uint32_t) { RequestAcquisitionStop(); }, kQuestionCancelValidate);
    PostFileErrorText();
    return;
  }
  TextExportState = 1;
}

void TextExportStep() {
  switch (TextExportState) {
    case 1: PrepareExportRun(); break;
    case 2: WriteExportChunk(); break;
    case 3: FinishTextExport(); break;
    default: break;
  }
}

void WriteTextExport(uint8_t style) {
  if (TextJobPending.load() != 0 || TextJobPrinting.load() != 0) return;
  ComposeSetupSummary(style);
}

void CancelExport() {
  AbortRequested = 1;
  // Only a running export ends: an idle one has no file to close.
  if (TextExportState != 0) TextExportState = 3;
}

void FormatExportTimeColumn(char* line) {
  if (!TextRecordFormat) return;
  AppendTextRecordTime(line, TextTimeCounter, CurrentBlock.BlockSamplePeriod, CurrentLanguage());
  ++TextTimeCounter;
}

void FormatExportValues(char* line) {
  const uint8_t flag = (Setup.MemoryMode == 0 && Shared(Prefs.RunTraceState) != 0) ? 0 : 1;
  // The words as positions in the display ranges.
  for (unsigned ch = 0; ch < kRecordInputChannelCount; ++ch) {
    if (!ChannelSetTest(RecordChannels.Set, ch)) continue;
    const uint8_t source = SourceOf(ch);
    if (source != kNoSource) ExportLineValues[ch] = RawToDisplayWordWithSource(source, ExportLineValues[ch], flag);
  }
  ComputeFunctionChannels(ExportLineValues);
  FormatSwitches sw;
  sw.unit_symbol_off = true;
  const size_t cap = 10000;  // the callers' line buffers hold this much
  for (unsigned ch = 0; ch < kRecordChannelCount; ++ch) {
    if (!ChannelSetTest(RecordChannels.Set, ch)) continue;
    const uint8_t source = ch < kRecordInputChannelCount ? SourceOf(ch) : static_cast<uint8_t>(ch);
    char text[kValueTextSize] = {};
    if (source == kNoSource) {
      // A power-network parameter: its sample times its scale in the record's
      // analysis block, in the parameter's number format and without unit.
      // The text has no mark in front: it goes whole.
      if (ch >= kNetworkQuantityCount) continue;
      const float value = float(int16_t(ExportLineValues[ch])) * NetworkBlock.Quantities[ch].Scale;
      FormatSwitches no_unit;
      no_unit.unit_text_off = true;
      FormatMeasureValueAndUnit(text, uint8_t(ch), value, 0, no_unit);
      LocaliseDecimalSeparator(text, CurrentLanguage());
      if (std::strlen(line) + std::strlen(text) + 2 < cap) {
        std::strcat(line, text);
        std::strcat(line, "\t");
      }
      continue;
    }
    FormatCounterValue(text, source, ExportLineValues[ch], 1, 1, sw);
    // The prefix m as an exponent; no blanks.
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == 'm' && n + 2 < sizeof text) std::strcpy(text + n - 1, "E-3");
    char* out = text;
    for (char* p = text; *p; ++p)
      if (*p != ' ') *out++ = *p;
    *out = 0;
    LocaliseDecimalSeparator(text, CurrentLanguage());
    // The first character (the mark or a blank) is left out.
    if (std::strlen(line) + std::strlen(text) + 2 < cap) {
      std::strcat(line, text[0] ? text + 1 : text);
      std::strcat(line, "\t");
    }
  }
}

void CloseSaveFiles() {
  WriteTextMarkersToFile();
  CloseHarmonicsExportFile();
}

void ResetShownDataExportState() {
  TextExportState = 0;
  AbortRequested = 0;
  ProgressPercent = 0;
  ExportFromMemory = 0;
}
