// The paper drive and the print head (see paper_drive.h).
#include "chart/paper_drive.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "acquisition/alarms.h"
#include "acquisition/block_descriptor.h"
#include "acquisition/fpga_port.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "acquisition/sample_periods.h"
#include "acquisition/tick.h"
#include "chart/memory_plot.h"
#include "chart/paper_line.h"
#include "chart/paper_trace.h"
#include "chart/print_out.h"
#include "chart/print_state.h"
#include "chart/text_print.h"
#include "core/engine_locks.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/os/clock.h"
#include "recording/end_of_acquisition.h"
#include "remote/remote_status.h"
#include "settings/paper_speed.h"

namespace hw = plat::hw;

// index: speed ticks, line ticks, step mode, drive, head fields low/high,
// continuous motor, high-speed head.
const PaperSpeedEntry PaperSpeedTable[kPaperSpeedCount] = {
    {36000, 360000, 5, 90, 13, 0, 1, 0},  // 0: 1 mm/h
    {18000, 180000, 5, 90, 13, 0, 1, 0},  // 1: 2 mm/h
    {7200, 72000, 5, 90, 13, 0, 1, 0},    // 2: 5 mm/h
    {3600, 36000, 5, 90, 13, 0, 1, 0},    // 3: 10 mm/h
    {1800, 18000, 5, 90, 13, 0, 1, 0},    // 4: 20 mm/h
    {600, 6000, 5, 90, 13, 0, 1, 0},      // 5: 1 mm/min
    {300, 3000, 5, 90, 13, 0, 1, 0},      // 6: 2 mm/min
    {120, 1200, 5, 90, 13, 0, 1, 0},      // 7: 5 mm/min
    {60, 600, 5, 90, 13, 0, 1, 0},        // 8: 10 mm/min
    {30, 300, 5, 90, 13, 0, 1, 0},        // 9: 20 mm/min
    {40, 100, 5, 90, 13, 0, 1, 0},        // 10: 1 mm/s
    {20, 50, 4, 90, 13, 0, 0, 0},         // 11: 2 mm/s
    {10, 20, 3, 90, 13, 0, 0, 1},         // 12: 5 mm/s
    {5, 10, 2, 90, 7, 1, 0, 1},           // 13: 10 mm/s
    {2, 5, 1, 80, 2, 2, 0, 1},            // 14: 20 mm/s
    {2, 4, 0, 75, 1, 3, 0, 1},            // 15: 25 mm/s
    {1, 4, 5, 90, 13, 0, 1, 0},           // 16: 50 mm/s
    {1, 2, 5, 90, 13, 0, 1, 0},           // 17: 100 mm/s
    {1, 1, 5, 90, 13, 0, 1, 0},           // 18: 200 mm/s
};
// Entry i belongs to speed index i + 10. Entry 5 is 8 ticks of 5 ms, so 40 ms per millimetre,
// which is the 25 mm/s of index 15.
const float FastSpeedTickTable[9] = {200, 100, 40, 20, 10, 8, 4, 2, 1};

namespace {

// An index without an entry (the external clock's 128, or anything above 18):
// the slow defaults, and the external clock's pulses start every line.
constexpr PaperSpeedEntry kUnlistedSpeed = {1, 1, 5, 90, 13, 0, 1, 0};

// PrintHeadTimingTable: thermistor threshold and the first timing column (the
// other two columns are not used).
struct HeadTimingRow {
  uint16_t threshold;
  uint16_t timing[3];
};
// The rows must stay in falling order of threshold: ComputeMotorTiming walks down while the next
// threshold is above the reading, then interpolates between the two rows where it stopped.
constexpr HeadTimingRow kHeadTimingTable[11] = {
    {10099, {721, 642, 589}}, {6057, {659, 586, 538}}, {3761, {597, 531, 487}}, {2411, {534, 476, 436}},
    {1589, {472, 420, 386}},  {1075, {410, 365, 335}}, {745, {348, 310, 284}},  {527, {286, 254, 233}},
    {380, {223, 199, 182}},   {279, {200, 160, 160}},  {209, {150, 140, 140}},
};
// Both limits lie inside the table's range of 10099 to 209, so a clamped reading has a row on
// either side.
constexpr uint16_t kThermistorMin = 300;
constexpr uint16_t kThermistorMax = 8000;
constexpr uint16_t kThermistorDefault = 3761;

constexpr uint32_t kFeedOutCalls = 2000;
constexpr uint16_t kHeadLineFirst = 10;
constexpr uint16_t kHeadLineLast = 800;
constexpr uint32_t kHeadEnableWaitMs = 10;
constexpr uint8_t kClearGhostIndex = 22;
constexpr uint8_t kThinIndex = 13;
constexpr uint8_t kAlternateGridIndex = 18;
// Indexes 0 to 15 send a composed line twice, in two successive line periods; from 16 up, each due
// period composes a new one.
constexpr uint8_t kRepeatBelowIndex = 16;
// Density is judged from the first 50 bytes, dots 0 to 399, though the mask is then applied to all
// 832 dots.
constexpr int kThinBytes = 50;

// ThinDenseLine: the masks by density level.
constexpr uint32_t kThinMasks[5] = {0xFFFFFFFFu, 0xEEEEEEEEu, 0x55555555u, 0x11111111u, 0x01010101u};
constexpr uint8_t kThinPhases[5] = {1, 2, 4, 8, 16};

struct DriveState {
  uint32_t feed_out_calls = 0;
  uint16_t head_line = kHeadLineFirst;
  uint8_t grid_phase = 0;
  uint8_t density[4] = {};
  uint8_t thin_phase = 0;
  uint8_t thin_setting = 0;  // the 2-bit density shift
  uint8_t paper_position = 0;
  // Owned array, replaced by LoadPrinterFont and freed in ResetPaperDriveState. While it is null
  // GlyphColumn returns blanks.
  uint8_t* font = nullptr;
  uint32_t font_size = 0;
};
DriveState D;

void StoreWord(int n, uint16_t v) { SetFpgaStatusWord(n, v); }

// The head-enable pause: never on the tick thread, which must not stall.
void HeadEnablePause() {
  if (!InTickStep()) plat::Sleep(kHeadEnableWaitMs);
}

}  // namespace

uint16_t MotorControlShadow = 0;
uint16_t HeadControlShadow = 0;
uint16_t HeadControl2Shadow = 0;
uint16_t HeadTimingValue = 0;
uint8_t HeadHighSpeedFlag = 0;
uint8_t MotorContinuousFlag = 0;
std::atomic<uint8_t> PaperSpeedChangePending{0};
uint16_t HeadThermistorValue = 0;
uint8_t MemoryPlotScreenTime = 0;
uint8_t PrintFirstLineFlag = 0;
uint8_t LegacyRedrawRequest = 0;
std::atomic<uint8_t> PaperDriveRunning{0};
uint8_t PaperSpeedIndex = 0;
std::atomic<uint32_t> PrintLineCount{0};
std::atomic<uint32_t> PeriodCountdown{0};
uint8_t LineNumberDigitCounter = 0;
uint64_t MemoryPlotSamplePosition = 0;
uint8_t PaperStartPosition = 0;
uint32_t PaperPulseCount = 0;
uint32_t PrintedLineCount = 0;
float PaperPulseRatio = 0.0f;
uint16_t ExternalLinePeriod = 0;
uint16_t ExternalLineCountdown = 0;
uint32_t PrintLine[kPrintLineWords32] = {};
uint32_t PrintLineBuffer[kPrintLineWords32] = {};
uint32_t PreviousPrintLine[kPrintLineWords32] = {};
uint32_t GridPatternWord = 0xFFFFFFFFu;
uint32_t TracePatternWord = 0xFFFFFFFFu;
uint8_t PrintLinePhase = 1;

namespace {
// The state before RequestPaperSpeedChange forced index 15, kept for ApplyPendingPaperSpeed to go
// back to.
uint8_t SavedPaperRunning = 0;
uint8_t SavedSpeedIndex = 0;
}  // namespace

const PaperSpeedEntry& PaperSpeedOf(uint8_t index) {
  return index < kPaperSpeedCount ? PaperSpeedTable[index] : kUnlistedSpeed;
}

// ---- font ----

uint8_t LoadPrinterFont() {
  char path[kPathBufferSize];
  AppFilePath(path, "police.bin");
  uint32_t handle = kInvalidFileHandle;
  // A file that cannot be opened, or whose size is refused below, leaves a font already in memory
  // as it was.
  if (FileOpen(path, 1, &handle) != 0) return 1;
  const uint64_t size = FileGetSize(handle);
  // A size the buffer cannot take counts as a file that cannot be read.
  if (size == ~0ull || size > (1u << 24)) {
    FileClose(&handle);
    return 1;
  }
  if (!FreeAndAlloc(D.font, static_cast<uint32_t>(size) + 10)) {
    FileClose(&handle);
    D.font_size = 0;
    return 1;
  }
  std::memset(D.font, 0, static_cast<size_t>(size) + 10);
  uint32_t got = 0;
  if (FileRead(handle, D.font, static_cast<uint32_t>(size), &got) != 0) got = 0;
  D.font_size = got;  // only what was read holds glyphs
  FileClose(&handle);
  return 0;
}

const uint8_t* PrinterFontData() { return D.font; }
uint32_t PrinterFontSize() { return D.font_size; }

// A glyph is 16 little-endian words, 64 bytes, counted from character 32. For 'A' (65) and k = 3
// the offset is (33 * 16 + 3) * 4 = 2124, and bytes 2124 to 2127 must have been read.
uint32_t GlyphColumn(uint8_t c, int k) {
  if (c < kFirstGlyphCode || k < 0 || k >= kGlyphWords || D.font == nullptr) return 0;
  const uint64_t offset = (static_cast<uint64_t>(c - kFirstGlyphCode) * kGlyphWords + k) * 4;
  if (offset + 4 > D.font_size) return 0;  // past the end of the file: blank
  const uint8_t* p = D.font + offset;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void InitPrinterDefaults() {
  // The printer timing bytes it presets are read by nothing; the head line
  // counter starts where the head expects it.
  D.head_line = kHeadLineFirst;
}

// ---- counters ----

void ResetPaperCounters() {
  PaperStartPosition = static_cast<uint8_t>(FpgaStatusWord(hw::kStatusPaperPosition));
  PaperPulseCount = 0;
  PrintedLineCount = 0;
  PaperPulseRatio = 0.0f;
}

void ResetPeriodCounters() {
  PrintLineCount = 0;
  LineNumberDigitCounter = 0;
  MemoryPlotSamplePosition = 0;
}

// Stores one less than the period, from where a single count makes a line due: a period of 10
// gives 9. Zero stays 0 instead of wrapping to the largest 32-bit number.
void ReloadPeriodCountdown() {
  const uint32_t ticks = PaperSpeedOf(PaperSpeedIndex).line_ticks;
  PeriodCountdown = ticks > 0 ? ticks - 1 : 0;
}

// The previous line is cleared along with the buffer; otherwise ClearGhostDots could drop dots
// from the next line because of what was printed before the reset.
void ResetGroupCounters() {
  std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  std::memset(PreviousPrintLine, 0, sizeof PreviousPrintLine);
  ClearPrintHeadControl();
}

// Phase 1 makes the next due period compose a fresh line. With a 0 left over, indexes below 16
// would first send the old buffer again.
void MarkPrintLineNew() {
  PrintLinePhase = 1;
  PrintFirstLineFlag = 1;
}

// Puts margin text, thinning and the feed-out count back to their start, so a new print does not
// pick them up midway. The font and the last paper position reading stay.
void ResetPaperPathCounters() {
  ValuePrintTicks = 0;
  D.head_line = kHeadLineFirst;
  D.grid_phase = 0;
  std::memset(D.density, 0, sizeof D.density);
  D.thin_phase = 0;
  D.feed_out_calls = 0;
  ResetPaperLineState();
  ResetPrintLineState();
}

void ResetPrintLineState() {
  ResetPaperPositionReport();
  RewindTextMarker();
}

// PaperRunning at 1 outranks the external clock, which outranks the setup's own speed. In the
// first case 8 words at a period of 20000 make 160000, above the limit, and give index 12 unless
// the screen-time option is on; 4 words make 80000 and give index 13.
uint8_t ChoosePaperSpeedIndex() {
  if (Shared(Prefs.PaperRunning) == 1) {
    const double period = std::trunc(GetSamplePeriod(Setup.MemorySamplingIndex));
    const double words = WordsPerScan;
    return MemoryPlotScreenTime == 0 && words * period > 100000.0 ? 12 : 13;
  }
  if (Setup.ExternalSpeedOn == 1) return 13;
  return static_cast<uint8_t>(Setup.PaperSpeedIndex);
}

// ---- head and motor ----

void ClearPrintHeadControl() {
  HeadControlShadow = 0;
  StoreWord(hw::kStatusPrintHeadControl2, 0);
}

void DisablePaperMotorAndHead() {
  StoreWord(hw::kStatusPrintHeadControl, 0);
  StoreWord(hw::kStatusPaperMotorControl, 0);
  WriteAlarmOutputs();
}

void EnablePrintHead() {
  HeadEnablePause();
  HeadControlShadow = static_cast<uint16_t>(kHeadEnable | (HeadHighSpeedFlag ? kHeadHighSpeed : 0));
  StoreWord(hw::kStatusPrintHeadControl, HeadControlShadow);
  WriteAlarmOutputs();
  HeadEnablePause();
}

// SelectPaperSpeed calls this with ChannelSetupLock already held, so the lock has to admit the
// same thread twice. The running flag falls first; ComposePrintLineStep tests it again after
// rendering, which lets a renderer end the job from inside the step.
void StopPaperDrive() {
  // Under the lock the tick thread composes in: no line is half sent meanwhile.
  CriticalSectionHold hold(ChannelSetupLock);
  PaperDriveRunning.store(0, std::memory_order_release);
  DisablePaperMotorAndHead();
  ClearPrintHeadControl();
  DelayOneMicrosecond();
  DelayOneMicrosecond();
}

// Interpolates the first timing column between the two rows around the reading, then scales by 5/2
// and 3/2, truncating each time. A reading of 3761 gives 597, then 1492, then 2238. A reading of 0
// counts as 300 and gives 205, 512 and 768. The index argument has no part in the result.
uint16_t ComputeMotorTiming(uint8_t) {
  const uint16_t v = std::clamp(HeadThermistorValue, kThermistorMin, kThermistorMax);
  // The clamped value replaces the global reading too, so later readers see it.
  HeadThermistorValue = v;
  int i = 0;
  while (i < 9 && kHeadTimingTable[i + 1].threshold > v) ++i;
  const int32_t thr0 = kHeadTimingTable[i].threshold, thr1 = kHeadTimingTable[i + 1].threshold;
  const int32_t t0 = kHeadTimingTable[i].timing[0], t1 = kHeadTimingTable[i + 1].timing[0];
  const int32_t divisor = thr1 - thr0 != 0 ? thr1 - thr0 : 1;
  int32_t t = t0 + (static_cast<int32_t>(v) - thr0) * (t1 - t0) / divisor;
  t = t * 5 / 2;
  t = t * 3 / 2;
  return static_cast<uint16_t>(t);
}

// During the paper feed-out, or while a speed change is pending, the timing word keeps its old
// value. The tick statistics are reset in either case.
void ApplyMotorTiming() {
  ResetTickStatistics();
  if (PaperFeedEnding != 0 || PaperSpeedChangePending != 0) return;
  HeadTimingValue = ComputeMotorTiming(PaperSpeedIndex);
  StoreWord(hw::kStatusPrintHeadTiming, HeadTimingValue);
}

// The caller sets PaperSpeedIndex first. The order matters: stop the drive, load the motor and
// head words, set the timing, enable the head, and hand the drive to the composer last.
void SelectPaperSpeed() {
  const uint8_t index = PaperSpeedIndex;
  {
    // The words are set under the lock the composer runs in; the head-enable
    // waits come after it, with the drive stopped.
    CriticalSectionHold hold(ChannelSetupLock);
    StopPaperDrive();
    const PaperSpeedEntry& e = PaperSpeedOf(index);
    ExternalLinePeriod = e.speed_ticks;
    ExternalLineCountdown = static_cast<uint16_t>(e.speed_ticks > 0 ? e.speed_ticks - 1 : 0);
    MotorContinuousFlag = e.continuous;
    HeadHighSpeedFlag = e.high_speed;
    // The motor word goes to 0 before the new one is stored. Index 13 then gives 0x07 | 2 << 4 =
    // 0x27; index 5, continuous with step mode 5, gives 0x5F.
    MotorControlShadow = 0;
    StoreWord(hw::kStatusPaperMotorControl, 0);
    MotorControlShadow =
        static_cast<uint16_t>(kMotorOn | (MotorContinuousFlag ? kMotorContinuous : 0) | ((e.step_mode & 0x7) << 4));
    StoreWord(hw::kStatusPaperMotorControl, MotorControlShadow);
    StoreWord(hw::kStatusPaperMotorDrive, e.motor_drive);
    // Bits 0 to 5 are replaced and the higher bits of the shadow kept. Index 13, with low 7 and
    // high 1, sets 0x17.
    HeadControl2Shadow =
        static_cast<uint16_t>((HeadControl2Shadow & ~0x003Fu) | (e.head_low & 0xF) | ((e.head_high & 0x3) << 4));
    StoreWord(hw::kStatusPrintHeadControl2, HeadControl2Shadow);
    // A high-speed head has its strobe bits raised and dropped once here, 0x000F then 0x0009,
    // because SendPrintLine leaves the control word alone for it.
    if (HeadHighSpeedFlag == 1) {
      StoreWord(hw::kStatusPrintHeadControl, 0x000F);
      StoreWord(hw::kStatusPrintHeadControl, kHeadEnable | kHeadHighSpeed);
      HeadControlShadow = kHeadEnable | kHeadHighSpeed;
    }
    ApplyMotorTiming();
  }
  // With this fault bit set the speed words are loaded, but the head is not enabled and the
  // running flag stays 0.
  if ((PaperFaultBits & 0x2) == 0) {
    EnablePrintHead();
    // The composer takes the drive once the head is on.
    PaperDriveRunning.store(1, std::memory_order_release);
  }
  if (index == 18) ResetAnnotationChannelList();
}

void ApplyPendingPaperSpeed() {
  if (PaperSpeedChangePending != 1 || LegacyRedrawRequest != 0) return;
  // Cleared before SelectPaperSpeed, since ApplyMotorTiming skips the timing word while a change
  // is pending.
  PaperSpeedChangePending = 0;
  if (SavedPaperRunning == 1) {
    PaperSpeedIndex = SavedSpeedIndex;
    SelectPaperSpeed();
  } else {
    StopPaperDrive();
  }
}

// Runs the drive at index 15 until ApplyPendingPaperSpeed ends the detour. A second request is
// refused meanwhile, as it would save 15 over the real index. A drive running at index 17 or above
// is left undisturbed.
void RequestPaperSpeedChange() {
  if (PaperSpeedChangePending != 0 || (PaperDriveRunning != 0 && PaperSpeedIndex >= 17)) return;
  SavedPaperRunning = PaperDriveRunning;
  SavedSpeedIndex = PaperSpeedIndex;
  PaperSpeedChangePending = 1;
  LegacyRedrawRequest = 1;
  PaperSpeedIndex = 15;
  SelectPaperSpeed();
}

// For arguments 1000 and 500, b is 250, r = 250 * 7000 / 750 = 2333, d = 5167, and the reading
// becomes 3386. If the first argument is 200 or less, or equals b, no division is tried and the
// default 3761 is used.
void DeriveHeadThermistorValue(uint16_t printer_volts, uint16_t head_temperature) {
  const int32_t a = printer_volts;
  const int32_t b = head_temperature / 2;
  if (a != b && a > 200) {
    const int32_t r = b * 7000 / (a - b);
    const int32_t d = 7500 - r;
    const int32_t v = d != 0 ? r * 7500 / d : kThermistorMax;
    HeadThermistorValue = static_cast<uint16_t>(std::clamp<int32_t>(v, 0, 65535));
  } else {
    HeadThermistorValue = kThermistorDefault;
  }
}

// ---- the lines ----

void SendPrintLine() {
  // Without the high-speed head, both strobe bits are raised before the data, bit 2 is dropped
  // ahead of it and bit 1 after it. The order of these stores is the sequence the head sees.
  if (!HeadHighSpeedFlag) {
    HeadControlShadow |= static_cast<uint16_t>(kHeadEnable | kHeadStrobes);
    StoreWord(hw::kStatusPrintHeadControl, HeadControlShadow);
    StoreWord(hw::kStatusPrintHeadControl, HeadControlShadow);
    HeadControlShadow &= static_cast<uint16_t>(~0x0004u);
    StoreWord(hw::kStatusPrintHeadControl, HeadControlShadow);
  }
  D.head_line = D.head_line >= kHeadLineLast ? kHeadLineFirst : static_cast<uint16_t>(D.head_line + 1);
  for (int w = 0; w < kPrintLineWords32; ++w) {
    // The low half of a word goes out before the high half, 52 data words in all, so dots leave in
    // rising order.
    StoreWord(hw::kStatusPrintHeadData, static_cast<uint16_t>(PrintLineBuffer[w]));
    StoreWord(hw::kStatusPrintHeadData, static_cast<uint16_t>(PrintLineBuffer[w] >> 16));
  }
  if (!HeadHighSpeedFlag) {
    HeadControlShadow &= static_cast<uint16_t>(~0x0002u);
    StoreWord(hw::kStatusPrintHeadControl, HeadControlShadow);
  }
}

// Masks out a share of the dots on dense lines. It runs on PrintLine before the margin text and
// threshold ticks are added, so those keep all their dots. With an unreduced count of 40 the level
// is 3 and one dot in four stays: 0x11111111, rotated to 0x88888888 at phase 3.
void ThinDenseLine() {
  const auto* bytes = reinterpret_cast<const uint8_t*>(PrintLine);
  uint32_t count = 0;
  for (int i = 0; i < kThinBytes; ++i) count += bytes[i] != 0;
  count >>= (D.thin_setting & 0x3);
  // After two sparse lines a dense one is thinned less: 40 becomes 10, level 1, and three dots in
  // four stay. The 10 is recorded, so another dense line right after it is counted in full.
  if (D.density[2] < 8 && D.density[3] < 8) count /= 4;
  const int level = count > 64 ? 4 : count > 32 ? 3 : count > 16 ? 2 : count > 8 ? 1 : 0;
  D.thin_phase = static_cast<uint8_t>((D.thin_phase + 1) % kThinPhases[level]);
  const unsigned shift = D.thin_phase & 31u;
  std::memmove(D.density, D.density + 1, 3);
  D.density[3] = static_cast<uint8_t>(std::min<uint32_t>(count, 255));
  const uint32_t mask = kThinMasks[level];
  // Shift 0 is handled apart because shifting a 32-bit value by 32 is undefined.
  const uint32_t rotated = shift == 0 ? mask : (mask << shift) | (mask >> (32 - shift));
  for (uint32_t& w : PrintLine) w &= rotated;
}

// A dot sent on the previous line is suppressed on this one. The thinned line is what is
// remembered, so a dot wanted on every line comes out as on, off, on.
void ClearGhostDots() {
  for (int w = 0; w < kPrintLineWords32; ++w) {
    PrintLineBuffer[w] &= ~PreviousPrintLine[w];
    PreviousPrintLine[w] = PrintLineBuffer[w];
  }
}

void ComposePrintDotLine() {
  for (int w = 0; w < kPrintLineWords32; ++w) PrintLineBuffer[w] |= PrintLine[w];
}

void CountPaperStopTicks() {
  if (++D.feed_out_calls < kFeedOutCalls) return;
  // Reset here so that the next feed-out counts its own 2000 calls.
  D.feed_out_calls = 0;
  PaperFeedEnding = 0;
  StopPaperDrive();
  RaiseServiceRequest(kServicePaperStop);
}

// A call that does not complete a line period only counts. One that does either composes a line
// for the print mode or repeats the last one, then sends the buffer. While the feed is ending, no
// line is composed or sent.
void ComposePrintLineStep() {
  if (PaperFeedEnding != 0) {
    CountPaperStopTicks();
    return;
  }
  const uint8_t index = PaperSpeedIndex;
  const uint32_t period = std::max<uint32_t>(PaperSpeedOf(index).line_ticks, 1);
  // On the external clock only StepExternalPaperClock starts lines.
  if (Setup.ExternalSpeedOn == 1 && PrintMode == 1 && Shared(Prefs.PaperRunning) == 0 && period >= 2)
    PeriodCountdown = period - 2;
  // The counter runs upwards in spite of its name. With a period of 10 the call that brings it to
  // 10 sets it back to 0 and makes a line due.
  const uint32_t count = PeriodCountdown.load(std::memory_order_relaxed) + 1;
  if (count < period) {
    PeriodCountdown.store(count, std::memory_order_relaxed);
    return;
  }
  PeriodCountdown.store(0, std::memory_order_relaxed);
  const bool repeats = index < kRepeatBelowIndex;
  const bool new_line = !repeats || PrintLinePhase == 1;
  if (new_line) {
    // At index 18 the grid pattern swaps between two opposite halves from line to line, so what is
    // masked with it prints as a checkerboard.
    if (index == kAlternateGridIndex) {
      D.grid_phase ^= 1;
      GridPatternWord = D.grid_phase ? 0xAAAAAAAAu : 0x55555555u;
    } else {
      GridPatternWord = 0xFFFFFFFFu;
    }
    TracePatternWord = 0xFFFFFFFFu;
    std::memset(PrintLine, 0, sizeof PrintLine);
    switch (PrintMode) {
      case 1:
        PlotPaperTraceLine();
        PlotLogicTraceLine();
        if (index > kThinIndex) ThinDenseLine();
        ComposePaperLine();
        ComposePrintDotLine();
        if (index > kClearGhostIndex) ClearGhostDots();
        break;
      case 2: CopyPrintBitmapLine(); break;
      case 3: RenderTextPrintLineReversed(); break;
      case 4: RenderTextPrintLine(); break;
      case 5: RenderAnnotationLine(); break;
      default: break;
    }
    // Repeated lines are not counted, so this is the number of lines composed.
    PrintLineCount.fetch_add(1, std::memory_order_relaxed);
  }
  const bool plot_line = new_line && (PrintMode == 1 || PrintMode == 2);
  if (repeats) PrintLinePhase = new_line ? 0 : 1;
  // A renderer may have ended the job (the drive stopped): nothing more goes out.
  if (PaperDriveRunning.load(std::memory_order_acquire) == 0) return;
  SendPrintLine();
  // A memory plot takes its next buffer line (or counts its bitmap line)
  // after each new line.
  if (plot_line) StepDivisionCounter();
}

// ---- the external paper clock ----

void CountPaperPositionPulses() {
  if (Setup.ExternalSpeedOn != 1 || Shared(Prefs.RunTraceState) != 1 || Shared(Prefs.PaperRunning) != 0) return;
  const uint8_t now = static_cast<uint8_t>(FpgaStatusWord(hw::kStatusPaperPosition));
  if (now == D.paper_position) return;
  // The 8-bit difference, 256 added when the counter wrapped.
  const uint32_t step = now > D.paper_position ? now - D.paper_position : now + 256u - D.paper_position;
  // Going from 250 to 5, the step is 5 + 256 - 250 = 11. A move of 256 pulses or more between two
  // calls looks like a smaller one, so calls must come more often than that.
  D.paper_position = now;
  PaperPulseCount += step;
  // The tenths are cut to whole pulses. A setting of 200 gives 20 per millimetre, and 40 pulses
  // then make 40 * 16 / 20 = 32 lines. A setting below 10 gives 0 and no line falls due.
  const uint32_t per_mm = Setup.PulsesPerMmTenths / 10u;
  PaperPulseRatio = per_mm != 0 ? static_cast<float>(PaperPulseCount) * 16.0f / static_cast<float>(per_mm) : 0.0f;
}

void StepExternalPaperClock() {
  CountPaperPositionPulses();
  if (Setup.ExternalSpeedOn != 1 || Shared(Prefs.RunTraceState) != 1 || Shared(Prefs.PaperRunning) != 0) return;
  // At most one line is counted per call, so when the paper has moved by several lines the count
  // catches up over later calls.
  if (static_cast<float>(PrintedLineCount) >= PaperPulseRatio) return;
  ++PrintedLineCount;
  if (PrintMode == 1) {
    ReloadPeriodCountdown();
    ExternalLineCountdown = static_cast<uint16_t>(ExternalLinePeriod > 0 ? ExternalLinePeriod - 1 : 0);
  }
}

void ResetPaperDriveState() {
  // Freed before D is overwritten, because the assignment sets the pointer to null and the array
  // could no longer be reached.
  delete[] D.font;
  D = DriveState{};
  MotorControlShadow = HeadControlShadow = HeadControl2Shadow = HeadTimingValue = 0;
  HeadHighSpeedFlag = MotorContinuousFlag = 0;
  PaperSpeedChangePending = 0;
  HeadThermistorValue = 0;
  MemoryPlotScreenTime = 0;
  PrintFirstLineFlag = 0;
  LegacyRedrawRequest = 0;
  PaperDriveRunning = 0;
  PaperSpeedIndex = 0;
  PrintLineCount = 0;
  PeriodCountdown = 0;
  LineNumberDigitCounter = 0;
  MemoryPlotSamplePosition = 0;
  PaperStartPosition = 0;
  PaperPulseCount = 0;
  PrintedLineCount = 0;
  PaperPulseRatio = 0.0f;
  ExternalLinePeriod = ExternalLineCountdown = 0;
  std::memset(PrintLine, 0, sizeof PrintLine);
  std::memset(PrintLineBuffer, 0, sizeof PrintLineBuffer);
  std::memset(PreviousPrintLine, 0, sizeof PreviousPrintLine);
  GridPatternWord = TracePatternWord = 0xFFFFFFFFu;
  PrintLinePhase = 1;
  SavedPaperRunning = SavedSpeedIndex = 0;
}
