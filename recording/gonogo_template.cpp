// The go/no-go template (see gonogo_template.h).
#include "recording/gonogo_template.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/module_bus.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/recorder_state.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "acquisition/trace_ring.h"
#include "chart/display_trigger.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "core/texts/recording_texts.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

static_assert(std::endian::native == std::endian::little, "GONOGO.bin holds little-endian words");

uint16_t GoNoGoTemplateImage[kTemplateLines][kTemplatePoints] = {};
uint8_t TemplateDeltaX = 1;
uint8_t TemplateDeltaY = 1;
uint8_t TemplateStart = 1;
uint8_t TemplateEnd = 99;
uint8_t TemplateChannel = 0;
std::atomic<uint8_t> TemplateActive = 0;
std::atomic<uint8_t> TemplateCheckState = 0;
std::atomic<uint8_t> TemplateFailed = 0;
std::atomic<int32_t> TemplatePointIndex = 0;
std::atomic<uint8_t> TemplateOverlayShown = 0;
std::atomic<uint8_t> TemplateViewActive = 0;
uint8_t BlockOverlayDrawn = 0;

namespace {

constexpr int N = kTraceRingRows;
static_assert(N == kTemplatePoints, "one template point per trace ring row");
constexpr uint16_t kDisplayUnitsPerPercent = 655;
constexpr uint16_t kFunnelLow = 32256;
constexpr uint16_t kFunnelHigh = 33280;

// The point of a line, shared between the tick thread's checks and the
// user-interface thread's load, build and save.
uint16_t Point(int line, int j) {
  // Relaxed order makes each point whole by itself but ties no two points together: a check
  // running during a rebuild may meet a new lower limit beside an old upper one.
  return std::atomic_ref<uint16_t>(GoNoGoTemplateImage[line][j]).load(std::memory_order_relaxed);
}
void SetPoint(int line, int j, uint16_t v) {
  std::atomic_ref<uint16_t>(GoNoGoTemplateImage[line][j]).store(v, std::memory_order_relaxed);
}

// A trace point outside the limits of template point j; points without
// limits never fail.
bool PointFails(uint16_t max, uint16_t min, int j) {
  // Touching a limit passes: with limits 30000 and 35000, a maximum of 35000 is inside and 35001
  // fails. The unchecked mark is looked for in the lower line alone, so that line must carry it.
  const uint16_t low = Point(kTemplateLowerLine, j);
  return low != kTemplateUnchecked && (max > Point(kTemplateUpperLine, j) || min < low);
}

void NormaliseMargins() {
  // A value above 200, such as the 255 a byte wraps to below 0, becomes 1 instead of the cap; a
  // TemplateDeltaX of 120 is cut to 50 further down.
  for (uint8_t* m : {&TemplateDeltaX, &TemplateDeltaY, &TemplateStart, &TemplateEnd})
    if (*m > 200) *m = 1;
  TemplateDeltaX = std::min<uint8_t>(TemplateDeltaX, 50);
  TemplateDeltaY = std::min<uint8_t>(TemplateDeltaY, 50);
  TemplateStart = std::min<uint8_t>(TemplateStart, 99);
  TemplateEnd = std::min<uint8_t>(TemplateEnd, 100);
}

// The limit lines from the trace ring's rows of TemplateChannel: each row
// widened by dy in value and spread over dx points before it and dx - 1 after.
void ComputeLimitLines() {
  // At most 50 * 655 = 32750, so the product fits 16 bits.
  const auto dy = static_cast<uint16_t>(TemplateDeltaY * kDisplayUnitsPerPercent);
  // A margin of 1 percent is 10 rows. The floor of 1 matters for a margin of 0: the spread loop
  // would otherwise be empty and every point would keep 65535, the unchecked mark.
  const int dx = std::max(1, TemplateDeltaX * N / 100);
  // The defaults 1 and 99 give points 10 to 990, both included. An end of 100 gives 1000, past the
  // last index, so the check runs to point 999.
  const int first = TemplateStart * N / 100;
  const int last = TemplateEnd * N / 100;
  uint16_t lower[N], upper[N];
  // Starting from the opposite extremes lets the first row that reaches a point set it. Since dx
  // is at least 1, row j always reaches point j, so no point keeps these values.
  std::fill(std::begin(lower), std::end(lower), uint16_t{65535});
  std::fill(std::begin(upper), std::end(upper), uint16_t{0});
  for (int r = 0; r < N; ++r) {
    const int v = RawToDisplayWordWithSource(TemplateChannel, TraceRing[r][TemplateChannel], 1);
    const auto low = static_cast<uint16_t>(std::max(0, v - dy));
    // The cap of 65534 keeps a real upper limit apart from the unchecked mark. The sums are done
    // in int, so the clamps see values below 0 or above 16 bits before the cast.
    const auto high = static_cast<uint16_t>(std::min(65534, v + dy));
    for (int j = std::max(0, r - dx); j < std::min(N, r + dx); ++j) {
      lower[j] = std::min(lower[j], low);
      upper[j] = std::max(upper[j], high);
    }
  }
  for (int j = 0; j < N; ++j) {
    // A start beyond the end leaves no point checked.
    const bool checked = j >= first && j <= last;
    SetPoint(kTemplateLowerLine, j, checked ? lower[j] : kTemplateUnchecked);
    SetPoint(kTemplateUpperLine, j, checked ? upper[j] : kTemplateUnchecked);
  }
}

// The trace view shows TemplateChannel alone.
void ShowTemplateChannelOnly() {
  ChannelSelection only = {};
  ChannelSetAdd(only.Set, TemplateChannel);
  DisplayedChannels[0] = DisplayedChannels[1] = only;
  // Setup.ValidChannels is narrowed only around the refresh and then put back, so the setup keeps
  // its own channel set.
  const ChannelSelection kept = Setup.ValidChannels;
  Setup.ValidChannels = only;
  RefreshTraceArea(1);
  Setup.ValidChannels = kept;
}

}  // namespace

// ---- the image and its file ----

void LoadGoNoGoTemplate() {
  for (int i = 0; i < N; ++i) {
    // The funnel opens by one unit per side and point: 32256 to 33280 at point 0, 31257 to 34279
    // at point 999. It is written before the file is read, so points the file does not hold keep
    // it.
    SetPoint(kTemplateLowerLine, i, static_cast<uint16_t>(kFunnelLow - i));
    SetPoint(kTemplateUpperLine, i, static_cast<uint16_t>(kFunnelHigh + i));
  }
  char path[kPathBufferSize];
  AppFilePath(path, kTemplateFileName);
  uint16_t image[kTemplateLines][kTemplatePoints];
  // The image buffer starts uninitialised, so only the first count bytes of it may be used; with
  // count 0 the funnel stands.
  uint32_t count = 0;
  ReadFileImage(path, true, image, kTemplateFileSize, &count);
  // A shorter file replaces only the points it holds (an odd last byte
  // replaces the low byte of its point).
  const auto* bytes = reinterpret_cast<const uint8_t*>(image);
  for (uint32_t b = 0; b < count && b < kTemplateFileSize; b += 2) {
    const int line = static_cast<int>(b / (2 * kTemplatePoints)), j = static_cast<int>(b / 2 % kTemplatePoints);
    uint16_t v = bytes[b];
    v |= b + 1 < count ? static_cast<uint16_t>(bytes[b + 1] << 8) : static_cast<uint16_t>(Point(line, j) & 0xFF00);
    SetPoint(line, j, v);
  }
  TemplateActive = 1;
}

uint32_t SaveGoNoGoTemplate() {
  uint16_t image[kTemplateLines][kTemplatePoints];
  // The write works on a private copy, so the tick thread can go on storing trace extremes
  // meanwhile.
  for (int line = 0; line < kTemplateLines; ++line)
    for (int j = 0; j < kTemplatePoints; ++j) image[line][j] = Point(line, j);
  char path[kPathBufferSize];
  AppFilePath(path, kTemplateFileName);
  const uint32_t error = WriteFileAtomically(path, image, kTemplateFileSize);
  if (error != 0) {
    // PostFileErrorText takes its text from RecordFileState, so the state is set first.
    RecordFileState = error == plat::kErrDiskFull ? kFileStateDiskFull : kFileStateDiskError;
    PostFileErrorText();
  }
  return error;
}

void ApplyGoNoGoTemplateSetting() {
  // Without memory mode the template is off whatever GoNoGoMode says.
  TemplateActive = Setup.MemoryMode == 0 ? 0 : Setup.GoNoGoMode;
  // The user's reference block stays overlaid: nothing is cleared.
  if (TemplateActive == 0 && BlockOverlay == 1) return;
  if (TemplateActive == 1) {
    // The template and the reference block exclude each other; loading the template drops the
    // block choice.
    BlockOverlay = 0;
    LoadGoNoGoTemplate();
  } else {
    ClearBlockOverlayFlags();
  }
}

// ---- building ----

void BuildGoNoGoTemplate() {
  // The order matters. The margins are brought into range before ComputeLimitLines multiplies
  // them, block 1 is opened before CurrentBlock is read, and the replay is redrawn before the
  // limits are taken from TraceRing. The view is narrowed to one channel last, when the ring has
  // been read.
  NormaliseMargins();
  OpenMemoryBlockView(1);
  const ChannelSelection kept = Setup.ValidChannels;
  // The block's own channels stand in for the setup's only while the channel is selected.
  Setup.ValidChannels = CurrentBlock.BlockChannels;
  SelectChannelInSet(static_cast<uint8_t>(AnalogChannelCount), CurrentBlock.BlockChannels);
  Setup.ValidChannels = kept;
  ResetZoomToWholeRecord();
  RedrawReplay();
  ComputeLimitLines();
  ShowTemplateChannelOnly();
}

void RebuildGoNoGoTemplate() { BuildGoNoGoTemplate(); }

// The legacy menu's value-changed flag of the original editor is read by
// nothing here, so a margin change rebuilds straight away.
void RebuildGoNoGoTemplateFromPage() { BuildGoNoGoTemplate(); }

// The file receives the limits as they stood before the call; those built afterwards for the
// cursor's channel stay in memory until the next save. The rebuild also runs after a failed save,
// whose error is still returned.
uint32_t SaveGoNoGoTemplateAndRebuild() {
  const uint32_t result = SaveGoNoGoTemplate();
  TemplateChannel = CursorChannel;
  RebuildGoNoGoTemplate();
  return result;
}

void ShowNoTemplateOrRebuild() {
  if (RecordLoaded != 0)
    BuildGoNoGoTemplate();
  else
    PostAppTextMessage(kMsgErrorText, GetLangText(TxtNoReplayData));
}

uint8_t EnterReplayView() {
  // A refusal comes before any state is touched.
  if (const uint8_t busy = PostWarnIfRunning()) return busy;
  ReplayViewComplete = 0;
  TraceRingNewest = 0;
  RunMeasurementFlag = 0;
  RecordViewActive = 1;
  TemplateViewActive = 1;
  LegacyScreenId = kLegacyTemplateScreen;
  ChannelSetClear(DisplayedChannels[0].Set);
  ResetTraceScreen(1);
  LegacyScreenId = kLegacyTemplateScreen;  // the reset makes it the trace screen
  PlotRunning = 1;
  TemplateOverlayShown = 1;
  ResetTraceColumnCount();
  TraceRingNewest = static_cast<int16_t>(N - 1);
  ChannelSetClear(DisplayedChannels[0].Set);
  ChannelSetClear(DisplayedChannels[1].Set);
  RefreshTraceArea(1);
  ViewedBlockNumber = static_cast<uint8_t>(MemoryBlockIndex + 1);
  TemplateChannel = 0;
  // A failed post returns 1 although the view has already been set up.
  return PostAppMessage(kMsgTimeBaseCaption) ? 0 : 1;
}

// ---- checks ----

void CheckTemplateWindow() {
  switch (TemplateCheckState.load()) {
    case 0: TemplateFailed = 0; break;
    case 1: {
      // Five rows per percent of pre-trigger, as the instrument counts them
      // (the ring has ten per percent of a block); a negative share checks
      // nothing here and starts the point index below 0.
      const int k = 5 * Setup.PreTriggerSetting;
      // A setting of 20 gives 100: points 0 to 99 are compared here, and CheckTemplateOnTrace goes
      // on from point 100.
      TemplatePointIndex = k;
      // The k rows before the newest one. With newest 50 and k 100, r is -50 and wraps to 950, so
      // rows 950 to 999 and then 0 to 49 meet points 0 to 99.
      int r = TraceRingNewest - k;
      if (r < 0) r += N;
      for (int j = 0; j < k; ++j) {
        if (PointFails(Point(kTemplateTraceMax, r), Point(kTemplateTraceMin, r), j)) TemplateFailed = 1;
        if (++r >= N) r = 0;
      }
      // From state 2 on, CheckTemplateOnTrace compares and advances the point index; this branch
      // does not run again until the state is set back to 1.
      TemplateCheckState = 2;
      break;
    }
    default: break;
  }
}

void CheckTemplateOnTrace() {
  const int row = TraceRingNewest;
  if (row < 0 || row >= N) return;
  // With no channel selected these start values stay, and such a row lies outside no limits.
  uint16_t max = 0, min = 65535;
  const ChannelSelection& channels = Setup.ChannelSelection4E9C;
  for (int c = 0; c < AnalogChannelCount && c < kInputChannelCount; ++c) {
    const auto ch = static_cast<uint8_t>(c);
    if (!ChannelSetTest(channels, ch) || !ChannelSetTest(Setup.ValidChannels, ch)) continue;
    const uint16_t v = RawToDisplayWordWithSource(ch, TraceRing[row][c], PlotRunning);
    max = std::max(max, v);
    min = std::min(min, v);
  }
  // Stored in every state, because CheckTemplateWindow needs the rows that came before the
  // trigger.
  SetPoint(kTemplateTraceMax, row, max);
  SetPoint(kTemplateTraceMin, row, min);
  if (TemplateCheckState != 2) return;
  // The index advances even when it is out of range: from -50, fifty rows pass unchecked before
  // point 0, and after point 999 nothing more is compared.
  const int p = TemplatePointIndex.fetch_add(1);
  if (p >= 0 && p < N && PointFails(max, min, p)) TemplateFailed = 1;
}

uint8_t CheckTemplateAtEnd() {
  if (TemplateCheckOn != 2) return 1;
  PlotRunning = 1;
  SetZoomWholeSpan();
  ResetZoomToWholeRecord();
  RedrawReplay();
  // Starts at 1 to match the loop below, so row r meets point r for rows 1 to 998.
  TemplatePointIndex = 1;
  TemplateCheckState = 2;
  // TraceRingNewest serves as the row cursor of CheckTemplateOnTrace during the loop and gets its
  // value back afterwards. TemplateFailed is not cleared first, so an earlier failure still
  // counts.
  const int16_t newest = TraceRingNewest;
  for (int row = 1; row <= N - 2; ++row) {
    TraceRingNewest = static_cast<int16_t>(row);
    CheckTemplateOnTrace();
  }
  TraceRingNewest = newest;
  PlotRunning = 0;
  return TemplateFailed;
}

// ---- reference-block overlay ----

void ClearBlockOverlayFlags() {
  BlockOverlayDrawn = 0;
  TemplateOverlayShown = 0;
}

void UpdateBlockOverlayFlags() {
  if (TemplateActive == 1) {
    TemplateOverlayShown = 1;
  } else if (BlockOverlay == 1 && RecordLoaded != 0 && SampleSource == 0) {
    BlockOverlayDrawn = 1;
  } else {
    ClearBlockOverlayFlags();
  }
}

void ClampSelectedBlockNumber() {
  // The highest index, not a number of blocks: block numbers run from 1 to count + 1.
  const int count = HighestBlockIndex;
  if (SelectedBlockNumber == 0) SelectedBlockNumber = 1;
  if (SelectedBlockNumber > count + 1) SelectedBlockNumber = static_cast<uint8_t>(count + 1);
  auto slot = static_cast<uint8_t>(SelectedBlockNumber - 1);
  if (BlockRingWrapped) {
    // In a wrapped ring block 1 is the oldest. With count 7 and MemoryBlockIndex 2, block 8 gives
    // 7 + 2 - 7 = slot 2, the current one.
    slot = static_cast<uint8_t>(slot + MemoryBlockIndex - count);
    // A result below 0 wraps as a byte and so lands past the table. In the same ring block 1 gives
    // 0 + 2 - 7, that is 251; adding 8 wraps it to slot 3, the one after the current slot.
    if (slot >= kBlockTableSize) slot = static_cast<uint8_t>(slot + count + 1);
  }
  // The descriptor table has 128 slots: a slot past it is a slot of the ring.
  OverlayBlockSlot = static_cast<uint8_t>(slot % kBlockTableSize);
}

void ResetGoNoGoTemplateState() {
  std::memset(GoNoGoTemplateImage, 0, sizeof GoNoGoTemplateImage);
  TemplateDeltaX = TemplateDeltaY = TemplateStart = 1;
  TemplateEnd = 99;
  TemplateChannel = 0;
  TemplateActive = TemplateCheckState = TemplateFailed = 0;
  TemplatePointIndex = 0;
  TemplateOverlayShown = TemplateViewActive = 0;
  BlockOverlayDrawn = 0;
}
