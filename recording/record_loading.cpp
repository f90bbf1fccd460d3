// Record loading and the sample cache of the replayed file.
#include "recording/record_loading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/text_markers.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "core/texts/acquisition_texts.h"
#include "core/texts/menu_texts.h"
#include "core/texts/recording_texts.h"
#include "platform/os/files.h"
#include "platform/os/sync.h"
#include "recording/realtime_file.h"
#include "recording/record_header.h"
#include "recording/record_reader.h"
#include "recording/recording_services.h"
#include "recording/replay_samples.h"
#include "recording/replay_zoom.h"
#include "settings/message_records.h"
#include "settings/recording_capacity.h"

int64_t RecordDataBytes = 0;
// Counts bytes after a full load but 16-bit samples after a header check; the callers of the check
// compare it with 0.
int64_t RecordDataCount = 0;
// Set by StartRecordReplay from the byte count, and needed by FinishRecordLoad, which makes it the
// block's data end.
int64_t RecordSampleCount = 0;
uint8_t RecordNetworkMark = 0;
// Once 1, ApplyRecordChannelSettings first takes names, units and coefficients from the image of
// the loaded file.
uint8_t RecordFromFile = 0;
uint8_t LoadWithConfiguration = 0;
uint8_t RecordLoadQuestion = kNoRecordQuestion;
ChannelSelection RecordChannelSelection = {};
char ReplayFileName[256] = {};

namespace {

// Must stay 2 to the power 14: the readers find the block with a shift by 14 and the place in it
// with a mask of kCacheWords - 1.
constexpr uint32_t kCacheWords = 16384;
constexpr uint32_t kCacheBytes = kCacheWords * 2;
// No real block reaches this value, since a sample number shifted right by 14 stays below 2 to the
// power 50.
constexpr uint64_t kNone = ~uint64_t{0};

// The file a replay reads its samples from: a checked record (the reader
// holds it), or the record being written, which the live record view follows
// through a handle of its own.
struct ReplayCache {
  uint32_t follow_handle = 0;
  // Byte position of sample 0 in the file, added to every block position.
  uint64_t data_offset = 0;
  uint64_t cached_block = kNone;
  uint64_t requested_block = kNone;
  uint64_t file_position = kNone;  // after the last read; unknown after anything else moved it
  bool valid = false;
  // Counts the attempts to move the file position; a block that directly follows the last read
  // adds none.
  uint64_t seeks = 0;
  uint16_t words[kCacheWords] = {};
};

struct RecordLoadingState {
  RecordFileReader reader;
  ReplayCache cache;
};

// The state and its lock: the cache is fetched from the drawing thread while
// a load on another thread may swap the file under it.
plat::Mutex g_cache_lock;
std::unique_ptr<RecordLoadingState> g_state = std::make_unique<RecordLoadingState>();

RecordLoadingState& St() { return *g_state; }

// Under the lock: closes whatever file the cache reads.
void CloseReplayFileLocked() {
  // Forgetting the cached block belongs to closing: otherwise the next file would be answered with
  // samples of this one.
  RecordLoadingState& s = St();
  s.reader.Close();
  if (s.cache.follow_handle != 0) FileClose(&s.cache.follow_handle);
  s.cache.follow_handle = 0;
  s.cache.valid = false;
  s.cache.cached_block = kNone;
  s.cache.file_position = kNone;
}

uint32_t ReplayHandleLocked() {
  RecordLoadingState& s = St();
  // An open checked record takes precedence over the followed file; 0 means that there is nothing
  // to read from.
  return s.reader.IsOpen() ? s.reader.Handle() : s.cache.follow_handle;
}

// Under the lock: block b of the sample data into the cache. Fewer bytes at
// the end of the file; the words after the last byte read are 0.
void LoadCacheBlockLocked(uint64_t block) {
  ReplayCache& c = St().cache;
  // The block is marked as cached before the read, so a failed read leaves a block of zeros that
  // is not tried again until another block is loaded or the cache is invalidated.
  c.cached_block = block;
  c.valid = true;
  const uint32_t h = ReplayHandleLocked();
  uint32_t got = 0;
  // Tested by division, because the product in the next line could wrap around for a huge block
  // number.
  if (h != 0 && block <= (kNone - c.data_offset) / kCacheBytes) {
    const uint64_t position = block * kCacheBytes + c.data_offset;
    // With data offset 1,000, block 2 starts at byte 66,536. A full read ends at 99,304, which is
    // where block 3 starts, so reading forward needs no seek.
    bool placed = position == c.file_position;
    if (!placed) {
      ++c.seeks;
      placed = position <= static_cast<uint64_t>(INT64_MAX) &&
               plat::SeekFile(h, static_cast<int64_t>(position), 0) == static_cast<int64_t>(position);
    }
    if (placed && FileRead(h, c.words, kCacheBytes, &got) == 0)
      c.file_position = position + got;
    else {
      // After a failure the real file position is unknown, so the next load must seek. Setting got
      // to 0 makes the line below clear the whole block.
      got = 0;
      c.file_position = kNone;
    }
  }
  std::memset(reinterpret_cast<uint8_t*>(c.words) + got, 0, kCacheBytes - got);
}

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) == 1; }

// The fixed-length text of a record into a setup field of size n (the last
// byte stays the terminator).
void CopyText(char* dst, size_t n, const char* src, size_t src_len) {
  // The source need not contain a NUL; one byte of the field is kept back, so the copy ends in
  // one. n must be at least 1.
  std::memset(dst, 0, n);
  std::memcpy(dst, src, src_len < n - 1 ? src_len : n - 1);
}

// The entries of the image into the block's per-channel arrays, in the order
// the reader found their channels.
void UnpackRecordChannelEntries(const RecordFileImage& im, BlockDescriptor& b) {
  for (uint32_t i = 0; i < im.entry_count; ++i) {
    const uint8_t ch = im.entry_channel[i];
    // The channel number is the index into the block's arrays, so an entry outside them is passed
    // over.
    if (ch >= kRecordChannelCount) continue;
    const RecordChannelEntry& e = im.entries[i];
    b.BlockChannelWords[ch] = e.ChannelWord;
    b.BlockWordGains[ch] = e.Gain;
    b.BlockWordOffsets[ch] = e.Offset;
    b.BlockDisplaySpans[ch] = e.DisplaySpan;
    b.BlockDisplayLevels[ch] = e.DisplayLevel;
    b.BlockScreenPositions[ch] = e.ScreenPosition;
  }
}

// Example: the word 0x5303 gives 3 for bits 0 to 2, 3 for bits 8 to 10, 2 for bits 11 to 13 and 1
// for bits 14 and 15.
uint16_t Bits(uint16_t word, int first, int count) {
  return static_cast<uint16_t>((word >> first) & ((1u << count) - 1));
}

}  // namespace

// ---- the sample cache ----

uint16_t ReadReplaySample(uint64_t n) {
  plat::MutexLock lock(g_cache_lock);
  ReplayCache& c = St().cache;
  // Sample 40,000 lies in block 2, which starts at sample 32,768, at index 7,232.
  const uint64_t block = n >> 14;
  c.requested_block = block;
  if (!c.valid || block != c.cached_block) LoadCacheBlockLocked(block);
  return c.words[n & (kCacheWords - 1)];
}

void ReadReplaySamples(uint64_t first, size_t count, uint16_t* out) {
  // The lock is held for the whole run, so a load on another thread cannot change the file halfway
  // through the samples.
  plat::MutexLock lock(g_cache_lock);
  ReplayCache& c = St().cache;
  while (count > 0) {
    const uint64_t block = first >> 14;
    c.requested_block = block;
    if (!c.valid || block != c.cached_block) LoadCacheBlockLocked(block);
    const size_t at = first & (kCacheWords - 1);
    // A run ends at the block boundary: 10 samples from 16,380 come as 4 from block 0 and 6 from
    // block 1.
    const size_t run = std::min<size_t>(count, kCacheWords - at);
    std::memcpy(out, &c.words[at], run * sizeof(uint16_t));
    out += run;
    first += run;
    count -= run;
  }
}

void ReopenReplayFile(const char* path, uint32_t data_offset) {
  plat::MutexLock lock(g_cache_lock);
  CloseReplayFileLocked();
  ReplayCache& c = St().cache;
  uint32_t h = 0;
  // When the open fails the handle stays 0 and samples read as 0; the caller is not told.
  if (FileOpen(path, 1, &h) == 0) c.follow_handle = h;
  c.data_offset = data_offset;
}

void ResetReplayCache() {
  // Also turns the replay off, so StartRecordReplay must select its source after this call and not
  // before. The file itself stays open.
  SampleSource = 0;
  plat::MutexLock lock(g_cache_lock);
  St().cache.valid = false;
}

void CloseRecordReadHandle() {
  plat::MutexLock lock(g_cache_lock);
  CloseReplayFileLocked();
}

void ClearReplaySelection() {
  // Clears only the selection; the file and the cache are left to CloseRecordReadHandle.
  SampleSource = 0;
  ReplayFileName[0] = 0;
  ReplayReloadFlag = 0;
  ReplayViewComplete = 0;  // the redraw hold of a left memory output
}

uint64_t ReplayCacheSeekCount() {
  plat::MutexLock lock(g_cache_lock);
  return St().cache.seeks;
}

RecordFileInfoPanel RecordFileInfo = {};

void DrawRecordFileInfo() {
  RecordFileInfoPanel& p = RecordFileInfo;
  p = {};
  // The lines come from the current block and RecordScanCount, so the record must already be
  // loaded.
  const ChannelSelection& saved = CurrentBlock.BlockChannels;
  std::snprintf(p.Lines[p.LineCount++], kRecordFileInfoLineSize, "%s %s", GetLangText(TxtSavedChannels),
                DrawRecordedChannelList(saved, saved.LogicChannelsOn != 0 ? 1 : 0));
  std::snprintf(p.Lines[p.LineCount++], kRecordFileInfoLineSize, "%lld %s", static_cast<long long>(RecordScanCount),
                GetLangText(TxtPointsPerChannel));
  // RecordNameText is padded with blanks and has no NUL, so it is copied into a buffer one byte
  // longer and trimmed there.
  char name[kRecordNameTextSize + 1] = {};
  std::memcpy(name, RecordNameText, kRecordNameTextSize);
  for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n) name[n - 1] = 0;
  std::snprintf(p.Lines[p.LineCount++], kRecordFileInfoLineSize, "%s %s", GetLangText(TxtMenuFileWord), name);
  // A write-protected record cannot be overwritten.
  const uint32_t attributes =
      ReplayFileName[0] != 0 ? plat::GetFileAttributes(std::string_view(ReplayFileName)) : plat::kAttrInvalid;
  if (attributes != plat::kAttrInvalid && (attributes & plat::kAttrReadOnly) != 0)
    std::snprintf(p.Lines[p.LineCount++], kRecordFileInfoLineSize, "%s", GetLangText(TxtFileSecured));
}

void ResetRecordLoadingState() {
  {
    plat::MutexLock lock(g_cache_lock);
    // The file must be closed before the cache is replaced, since the fresh cache has no handle
    // and the open one would be lost.
    CloseReplayFileLocked();
    St().cache = ReplayCache{};
  }
  RecordDataBytes = RecordDataCount = RecordSampleCount = 0;
  RecordNetworkMark = RecordFromFile = LoadWithConfiguration = RecordLoadQuestion = 0;
  RecordChannelSelection = {};
  ReplayFileName[0] = 0;
  RecordFileInfo = {};
}

// ---- loading ----

void ReadRecordFile(uint8_t full) {
  // Reads the file named in PathBuffer: full 1 loads it, any other value only checks the header.
  // Even a check overwrites header fields of CurrentBlock and sets WordsPerScan, which is why
  // CheckRecordFile and AskLoadRecordFile keep a copy of the block.
  RecordFileState = kRecordReadOk;
  WordsPerScan = 1;
  RecordLoadingState& s = St();
  uint8_t state;
  {
    plat::MutexLock lock(g_cache_lock);
    CloseReplayFileLocked();
    state = s.reader.Open(PathBuffer, NetworkMode());
    // Set under the same lock as the open, so the drawing thread never combines the new file with
    // the old offset.
    s.cache.data_offset = s.reader.IsOpen() ? s.reader.Image().data_offset : 0;
  }
  std::snprintf(ReplayFileName, sizeof ReplayFileName, "%.255s", PathBuffer);
  if (state != kRecordReadOk) {
    // A refused file leaves the current block as it was.
    RecordFileState = state;
    RecordDataBytes = RecordDataCount = 0;
    return;
  }
  const RecordFileImage& im = s.reader.Image();
  RecordDataBytes = static_cast<int64_t>(im.data_bytes);
  RecordDataCount = RecordDataBytes;
  ReadRecordHeader(im.header, &CurrentBlock);
  RecordNetworkMark = im.header.NetworkMark;
  WordsPerScan = im.words_per_scan;
  if (full == 1) {
    if (im.network_record) NetworkBlock = im.network;
    UnpackRecordChannelEntries(im, CurrentBlock);
    ApplyBlockChannelTable(1);
    if (im.network_record && im.entry_count > 0) ApplyRecordChannelTexts();
    {
      // The markers are read through the handle the cache uses, so the drawing thread must be kept
      // out. The read moves the file position, and the cache has to forget the one it remembers.
      plat::MutexLock lock(g_cache_lock);
      ReadTextMarkers(s.reader.Handle(), im.header.TrailerSize);
      s.cache.file_position = kNone;
    }
  } else {
    // A header check changes nothing of what the trace shows.
    RecordDataCount = RecordDataBytes / 2;
    // Leaves before the displayed channels are changed and before the trigger is converted.
    return;
  }
  RecordChannelSelection = CurrentBlock.BlockChannels;
  DisplayedChannels[0] = CurrentBlock.BlockChannels;
  // Turns units of two scans into words: a field of 500 with 4 words per scan becomes 4,000, the
  // reverse of the division in BuildRecordHeaderFrom.
  CurrentBlock.BlockTriggerPosition = static_cast<int64_t>(im.header.TriggerField) * 2 * WordsPerScan;
}

// Returns 0 for a readable record that holds samples, and 1 for a refused or an empty one;
// RecordFileState tells these two apart.
uint8_t CheckRecordFile() {
  ClearReplaySelection();
  const auto kept = std::make_unique<BlockDescriptor>(CurrentBlock);
  const uint8_t kept_wps = WordsPerScan;
  ReadRecordFile(0);
  uint8_t answer = 1;
  if (RecordFileState == kRecordReadOk) {
    plat::MutexLock lock(g_cache_lock);
    // The check needs only the counts, so the file is not kept open.
    CloseReplayFileLocked();
    answer = RecordDataCount == 0 ? 1 : 0;
  }
  // A check selects nothing: the replay stays cleared.
  CurrentBlock = *kept;
  WordsPerScan = kept_wps;
  ReplayFileName[0] = 0;
  return answer;
}

void AskLoadRecordFile() {
  ReplayReloadFlag = 0;
  ReplayViewComplete = 0;
  RecordLoadQuestion = kNoRecordQuestion;
  const auto kept = std::make_unique<BlockDescriptor>(CurrentBlock);
  const uint8_t kept_wps = WordsPerScan;
  // Only the header is checked here and the file is closed again; StartRecordReplay reads it in
  // full once the question is answered.
  ReadRecordFile(0);
  {
    plat::MutexLock lock(g_cache_lock);
    CloseReplayFileLocked();
  }
  if (RecordFileState != kRecordReadOk) {
    // With a failed state this call only shows the message that fits it.
    FinishRecordLoad();
    WordsPerScan = kept_wps;
  } else {
    RecordLoadQuestion = RecordDataCount == 0 ? kEmptyRecordItem : kLoadRecordQuestion;
    // The preference is the starting value; StartRecordReplay uses the flag and clears it.
    LoadWithConfiguration = Prefs.LoadRecordSetup;
  }
  CurrentBlock = *kept;
}

void FinishRecordLoad() {
  if (RecordFileState == kRecordReadOk) {
    // RecordSampleCount must be set by now. LoadedRecordBlock is copied afterwards, so that it
    // holds the new data end too.
    CurrentBlock.BlockDataEnd = static_cast<uint64_t>(RecordSampleCount);
    LoadedSampleCount = static_cast<uint64_t>(RecordSampleCount);
    LoadedRecordBlock = CurrentBlock;
    // In network mode the network settings follow the loaded record even when
    // LoadWithConfiguration is off.
    ApplyRecordNetworkSettings();
    return;
  }
  CurrentMessageBox = MessageRecord(RecordFileState == kRecordReadChecksum    ? kMsgRecChecksum
                                    : RecordFileState == kRecordReadWrongMode ? kMsgRecWrongMode
                                                                              : kMsgRecBadRecord);
  PostUnknownError();
}

void StartRecordReplay() {
  RecordFromFile = 1;
  // Both the last run's record (its view would load the file again) and the
  // redraw hold of a left memory output are forgotten.
  ReplayReloadFlag = 0;
  ReplayViewComplete = 0;
  ViewReloadState = 0;
  // Kept for the case that no record gets loaded: the view opened below then shows the counts it
  // had before.
  const int64_t kept_scans = RecordScanCount;
  const int64_t kept_samples = RecordSampleCount;
  const uint64_t kept_window = ScansPerBlock;
  bool loaded = false;
  // Expects the state left by an earlier header check. The file is read again in full, and that
  // second read can fail as well.
  if (RecordFileState == kRecordReadOk) {
    if (NetworkMode()) Shared(Setup.MemoryBlockMode) = 0;
    ReadRecordFile(1);
    if (RecordFileState != kRecordReadOk) {
      // Nothing of the file is shown: report and go back to the acquisition memory.
      FinishRecordLoad();
      ClearReplaySelection();
      return;
    }
    ResetReplayCache();
    // Must follow ResetReplayCache, which sets SampleSource to 0.
    SampleSource = 2;
    {
      plat::MutexLock lock(g_cache_lock);
      St().cache.cached_block = kNone;
    }
    ClearBlockOverlayFlags();
    loaded = true;
  }
  if (loaded) {
    // 80,000 data bytes are 40,000 samples; with 4 words per scan they make 10,000 scans.
    RecordSampleCount = RecordDataBytes / 2;
    RecordScanCount = RecordSampleCount / (WordsPerScan != 0 ? WordsPerScan : 1);
    ScansPerBlock = static_cast<uint64_t>(RecordScanCount);
  } else {
    RecordScanCount = kept_scans;
    RecordSampleCount = kept_samples;
    ScansPerBlock = kept_window;
  }

  std::memset(RecordNameText, ' ', kRecordNameTextSize);
  char stem[kPathBufferSize];
  GetFileStem(stem, PathBuffer);
  // The name has a fixed width without a NUL: a longer stem is cut, and DrawRecordFileInfo removes
  // the blanks again.
  std::memcpy(RecordNameText, stem, std::min(std::strlen(stem), static_cast<size_t>(kRecordNameTextSize)));

  CurrentBlock.BlockWrapped = 0;
  ClearBlockOverlayFlags();
  // Stands after the counts are set, because it copies RecordSampleCount into the block, and
  // reports the error when the state was bad from the start.
  FinishRecordLoad();
  if (loaded) {
    RecordLoaded = 1;
    RecordTypeWord = RecordNetworkMark == kNetworkRecordMark ? kRecordTypeNetwork : kRecordTypeMemory;
  }

  RecordViewActive = 0;
  ShownBlockIndex = 0;
  OpenMemoryBlockView(1);
  ResetZoomToWholeRecord();
  RecordViewPending = 0;
  if (LoadWithConfiguration) ApplyRecordChannelSettings();
  // Cleared after use, so the choice holds for this load only.
  LoadWithConfiguration = 0;
  RecordViewPending = 0;
  ShowRecordedDataView();
}

// ---- the stored configuration ----

void ApplyRecordChannelTexts() {
  // Reads the image held by the reader, so a record must have been opened before.
  const RecordFileImage& im = St().reader.Image();
  SetupBlock& s = Setup;
  s.ValidChannels = CurrentBlock.BlockChannels;
  // The flag is reduced to 0 or 1, whatever nonzero value the file holds.
  s.ValidChannels.LogicChannelsOn = CurrentBlock.BlockChannels.LogicChannelsOn != 0 ? 1 : 0;
  s.ValidChannels.LogicChannelCount = CurrentBlock.BlockChannels.LogicChannelCount;
  bool function_found = false;
  for (uint32_t i = 0; i < im.entry_count; ++i) {
    const uint8_t ch = im.entry_channel[i];
    const RecordChannelEntry& e = im.entries[i];
    if (ch >= kRecordChannelCount) continue;
    CopyText(s.ChannelNames[ch], sizeof s.ChannelNames[ch], e.Name, sizeof e.Name);
    CopyText(s.ChannelUserUnits[ch], sizeof s.ChannelUserUnits[ch], e.Unit, sizeof e.Unit);
    s.ChannelCoeffA[ch] = e.Coefficients[0];
    s.ChannelCoeffB[ch] = e.Coefficients[1];
    s.ChannelCoeffC[ch] = e.Coefficients[2];
    s.ChannelCoeffD[ch] = e.Coefficients[3];
    if (ch < kRecordInputChannelCount) {
      // For an input channel FunctionCode is the channel's own function; the parameter and the
      // sources below belong to function channels only.
      s.ChannelFunction[ch] = e.FunctionCode;
      continue;
    }
    if (im.network_record) continue;
    const unsigned n = ch - kFirstFunctionChannel;
    function_found = true;
    s.FunctionChannelOn[n] = e.FunctionCode;
    // Mirrors FillFunctionEntry. With a nonzero code the operator and the sources in the setup
    // stay as they are.
    if (e.FunctionCode != 0) {
      s.FunctionUnitMode[n] = e.FunctionParameter;
    } else {
      s.FunctionOperator[n] = e.FunctionParameter;
      s.FunctionSourceA[n] = e.SourceX;
      s.FunctionSourceB[n] = e.SourceY;
    }
  }
  // Function channels are only switched on here, when an entry for one was found.
  if (function_found) s.ValidChannels.FunctionChannelsOn = 1;
  if (im.header.Channels.LogicChannelsOn != 0)
    for (uint8_t i = 0; i < im.logic_count; ++i)
      CopyText(s.LogicChannelNames[i], sizeof s.LogicChannelNames[i], im.logic_names[i].Name,
               sizeof im.logic_names[i].Name);
}

void ApplyRecordChannelSettings() {
  // The texts come first, because the selection and the display values are then set again from the
  // block.
  if (RecordFromFile == 1) ApplyRecordChannelTexts();
  SetupBlock& s = Setup;
  const BlockDescriptor& b = CurrentBlock;
  s.ValidChannels = b.BlockChannels;
  s.ValidChannels.LogicChannelsOn = b.BlockChannels.LogicChannelsOn;
  ChannelSet set = b.BlockChannels.Set;
  if (NetworkMode()) {
    ApplyRecordNetworkSettings();
    // In network mode the block's selection numbers quantities, so the inputs to restore are taken
    // from the network block.
    set = NetworkBlock.InputChannels.Set;
  }
  for (unsigned ch = 0; ch < kRecordChannelCount; ++ch) {
    if (!ChannelSetTest(set, static_cast<uint8_t>(ch))) continue;
    if (ch < kRecordInputChannelCount) {
      // The packed configuration as the block stores it.
      const uint16_t w = b.BlockChannelWords[ch];
      // The low three bits give the input type, which decides how the upper bits are read. With
      // type 3, the word 0x5303 means thermocouple type 3, cold junction 2 and temperature unit 1.
      const uint8_t type = static_cast<uint8_t>(Bits(w, 0, 3));
      s.ChannelType[ch] = type;
      switch (type) {
        case 0:
        case 1: s.ChannelOption[ch] = static_cast<uint8_t>(Bits(w, 11, 3)); break;
        case 2:
        case 7:
          s.ChannelRtdWiring[ch] = static_cast<uint8_t>(Bits(w, 8, 3));
          s.ChannelTempUnit[ch] = static_cast<uint8_t>(Bits(w, 14, 2));
          break;
        case 3:
          s.ChannelThermoType[ch] = static_cast<uint8_t>(Bits(w, 8, 3));
          s.ChannelColdJunction[ch] = static_cast<uint8_t>(Bits(w, 11, 3));
          s.ChannelTempUnit[ch] = static_cast<uint8_t>(Bits(w, 14, 2));
          break;
        default: break;
      }
    }
    // Done for function channels too, since only the packed word is limited to inputs.
    s.ChannelDisplaySpan[ch] = b.BlockDisplaySpans[ch];
    s.ChannelDisplayLevel[ch] = b.BlockDisplayLevels[ch];
    s.ChannelScreenPosition[ch] = b.BlockScreenPositions[ch];
  }
  if (!NetworkMode()) s.ValidChannels = b.BlockChannels;
  // Comes last, when all fields of the setup are in place.
  ApplySetup();
}

void ApplyRecordNetworkSettings() {
  // FinishRecordLoad calls this for every loaded record, so outside network mode it must change
  // nothing.
  if (!NetworkMode()) return;
  const NetworkAnalysisBlock& nb = NetworkBlock;
  SetupBlock& s = Setup;
  s.NetworkSettings.NetworkType = nb.NetworkType;
  s.NetworkSettings.DeltaFlag = nb.NetworkByte2;
  s.NetworkVoltageUnit[0] = nb.NetworkByte5;
  s.NetworkCurrentUnit[0] = nb.NetworkByte6;
  s.NetworkNominalVoltage[0] = nb.NetworkValue8;
  s.NetworkNominalCurrent[0] = nb.NetworkValue10;
  // The count comes from the file and bounds the copy into EpaParamWords, so it is limited to the
  // size of the quantity table.
  const uint8_t count = nb.QuantityCount <= kNetworkQuantityCount ? nb.QuantityCount : kNetworkQuantityCount;
  s.NetworkSettings.NetworkChannelCount = count;
  for (uint8_t q = 0; q < count; ++q) s.EpaParamWords[q] = nb.Quantities[q].ParamWord;
  CheckSetup();
}
