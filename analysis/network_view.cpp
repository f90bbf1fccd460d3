/*
 * Computes the phase angles of the network view, the harmonic series on screen with their largest
 * level, and the harmonics text file. DrawNetworkView is the periodic entry: it stops at either
 * view hold, consumes pending refresh requests and passes finished harmonic cycles to
 * ShowHarmonicResults. ComputePhaseOffsets has to run before ComputePhaseAngles, which adds its
 * offsets. CreateHarmonicsExportFile opens the file, writes header and first line, and only then
 * sets HarmonicsFileActive; WriteHarmonicsExportLine counts ticks while that flag is set, and
 * CloseHarmonicsExportFile clears it. These three share the handle, the flag and the countdown in
 * NetworkView under HarmonicsFileLock.
 */
#include "analysis/network_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "acquisition/channel_scales.h"
#include "acquisition/clock_time.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "analysis/harmonic_analysis.h"
#include "analysis/network_quantities.h"
#include "analysis/value_conversion.h"
#include "chart/display_trigger.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "core/texts/setup_texts.h"
#include "core/value_format.h"
#include "platform/os/process.h"
#include "platform/os/sync.h"
#include "recording/realtime_file.h"

std::atomic<uint8_t> NetworkViewRefreshRequest = 0;
NetworkViewState NetworkView;
uint16_t NetworkTraceWords[245] = {};

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr int kSeriesCount = 21;
// The length is checked once per series, so the buffer must hold 500 bytes plus one whole series.
// A tab and "12.3" take 5 bytes, so 49 levels add 245, well within the 2048 of LineBuffer.
constexpr size_t kLineFlush = 500;  // the line buffer is written beyond this
constexpr uint32_t kTickMicroseconds = 5000;

// The harmonics file is created and closed by the thread of the record files
// and written by the tick thread: its routines hold this lock (the tick only
// tries it, and a line that finds it held waits for the next tick).
plat::CriticalSection HarmonicsFileLock;
// Holds nest on one thread: CreateHarmonicsExportFile calls CloseHarmonicsExportFile while holding
// the lock, and a failed Flush closes the file as well. The lock must therefore let its owner
// enter again.
struct FileLockHold {
  FileLockHold() { HarmonicsFileLock.Enter(); }
  ~FileLockHold() { HarmonicsFileLock.Leave(); }
};

uint8_t NetworkType() { return Shared(Setup.NetworkSettings.NetworkType); }
bool DeltaList() { return Setup.NetworkSettings.DeltaFlag == 1; }
// A star network whose sensor rating is 0 does not measure its third current.
bool ThirdCurrentAbsent() { return NetworkType() == 2 && Setup.SecondaryValue[0] == 0.0f; }

// The line being written to the harmonics file.
struct LineBuffer {
  // Append copies no terminating zero, so length alone says where the text ends.
  char text[2048];
  size_t length = 0;
  // A piece that would not fit is left out whole; length stays below the size of the buffer.
  void Append(const char* s) {
    const size_t n = std::strlen(s);
    if (length + n < sizeof text) {
      std::memcpy(text + length, s, n);
      length += n;
    }
  }
};

void ReportHarmonicsFileError(const char* what, const char* path) {
  plat::DebugPrint("harmonics file: %s failed: %s\n", what, path);
  PostAppTextMessage(kMsgErrorText, GetLangText(TxtFileStateDiskError));
}

// Writes and empties the buffer; a failed write ends the file.
void Flush(LineBuffer& line) {
  // A missing handle is a normal case here: an earlier failed write closes the file while its
  // caller is still building the line.
  if (line.length == 0 || !NetworkView.HarmonicsFileHandle) {
    line.length = 0;  // the file has ended: nothing more goes out
    return;
  }
  uint32_t written = 0;
  // A short write counts as a failure too, even when the call itself succeeds.
  const bool ok =
      plat::WriteFile(NetworkView.HarmonicsFileHandle, line.text, static_cast<uint32_t>(line.length), &written) &&
      written == line.length;
  line.length = 0;
  if (!ok) {
    ReportHarmonicsFileError("write", RecordFilePath);
    // Closing sets the handle to 0, which is how the writers further up learn that the file has
    // ended.
    CloseHarmonicsExportFile();
  }
}

void FlushWhenLong(LineBuffer& line) {
  if (line.length > kLineFlush) Flush(line);
}

// The fundamental of series s in sample units (series beyond the measured
// inputs have none).
float SeriesFundamental(int s) { return s < 8 ? static_cast<float>(NetworkValues.Fundamental[s]) : 0.0f; }

// The level of harmonic h of series s: only the four analysed channels have one.
uint16_t SeriesLevel(int s, int h) { return s < kFftChannels ? HarmonicLevel(s, h - 1) : 0; }

// One tab-separated cell per harmonic of each selected series, in the same order as WriteDataLine,
// so the two loops must change together. Harmonic 1 is headed "fund", harmonic 5 "H05".
void WriteHeaderLine() {
  LineBuffer line;
  line.Append("Harmonique");
  for (int s = 0; s < kSeriesCount; ++s) {
    if (!NetworkView.HarmonicSeriesFlags[s]) continue;
    char name[8];
    FormatChannelId(name, static_cast<uint8_t>(s));
    for (int h = 1; h <= kHarmonicCount; ++h) {
      char cell[24];
      if (h == 1)
        std::snprintf(cell, sizeof cell, "\t%sfund", name);
      else
        std::snprintf(cell, sizeof cell, "\t%sH%02d", name, h);
      line.Append(cell);
    }
    FlushWhenLong(line);
  }
  line.Append("\r\n");
  Flush(line);
}

void WriteDataLine() {
  LineBuffer line;
  ClockTime now;
  GetSystemClockTime(&now);
  char time_text[kTimeTextSize + 8];
  char date_text[kDateTextSize];
  FormatDateTime(now, time_text, date_text, 1);
  // A milliseconds field of 65535 gets no fraction; otherwise 7 is appended as ".007". The 8 extra
  // bytes of time_text make room for it.
  if (now.ClockMilliseconds != 65535) {
    const size_t n = std::strlen(time_text);
    std::snprintf(time_text + n, sizeof time_text - n, ".%03u", static_cast<unsigned>(now.ClockMilliseconds % 1000));
  }
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%s %s", date_text, time_text);
  line.Append(stamp);
  // The stamp goes out at once, so a failing disk is noticed before the values are formatted.
  Flush(line);
  const uint8_t language = CurrentLanguage();
  // The handle is tested again for each series because FlushWhenLong may have closed the file.
  for (int s = 0; s < kSeriesCount && NetworkView.HarmonicsFileHandle; ++s) {
    if (!NetworkView.HarmonicSeriesFlags[s]) continue;
    // Levels are held in tenths: 123 is written as 12.3. The fundamental is a physical value
    // instead, without its unit.
    for (int h = 1; h <= kHarmonicCount; ++h) {
      char value[48];
      if (h == 1)
        FormatNetworkValue(value, static_cast<uint8_t>(s), SeriesFundamental(s), 0);
      else
        std::snprintf(value, sizeof value, "%4.1f", SeriesLevel(s, h) / 10.0);
      // The separator is changed in the value alone, before it joins the line.
      LocaliseDecimalSeparator(value, language);
      line.Append("\t");
      line.Append(value);
    }
    FlushWhenLong(line);
  }
  line.Append("\r\n");
  Flush(line);
}

// A line now, and the countdown to the next from the text print-out period.
void WriteDueLine() {
  // An index outside the table gives a period of 0 and so a countdown of 0, which makes a line due
  // at the next tick.
  const int32_t index = Setup.TextSpeedIndex;
  const float period = index >= 0 && index < kSamplePeriodCount ? SamplePeriodTable[index] : 0.0f;
  // The table's period is in microseconds: 1000000 / 5000 gives a countdown of 200 ticks. The
  // clamp keeps the conversion from float within range.
  NetworkView.HarmonicsLineCountdown = static_cast<uint32_t>(TruncateClamped(period, 0, INT32_MAX)) / kTickMicroseconds;
  WriteDataLine();
}

}  // namespace

void ResetNetworkViewState() {
  // Closing comes first: with the active flag at 0 the tick thread no longer uses the countdown
  // and series flags cleared below.
  CloseHarmonicsExportFile();
  NetworkView.HarmonicsLineCountdown = 0;
  std::memset(NetworkView.HarmonicSeriesFlags, 0, sizeof NetworkView.HarmonicSeriesFlags);
  std::memset(NetworkView.PhaseAngles, 0, sizeof NetworkView.PhaseAngles);
  std::memset(NetworkView.PhaseOffsets, 0, sizeof NetworkView.PhaseOffsets);
  std::memset(NetworkView.ShownSeries, 0, sizeof NetworkView.ShownSeries);
  NetworkView.ViewHold = 0;
  LegacyViewHold = 0;  // the view's only reader lets go of the legacy hold too
  NetworkView.LargestLevel = 0;
}

// The sample value is multiplied by the channel's full scale and divided by 1000 to the power of
// the range exponent: 100 with a scale of 2.5 and exponent 1 gives 250 / 1000 = 0.25. Channels
// from 8 up have no scale and print as 0. The caller's buffer needs 32 bytes plus room for the
// unit.
void FormatNetworkValue(char* text, uint8_t n, float value, uint8_t with_unit) {
  const MeasureRanges& r = MeasureRangeState;
  const bool voltage = n % 2 == 0;
  const MeasureRange& range = voltage ? r.voltage : r.current;
  const float full_scale = n < 8 ? ChannelScaleSlots[n] : 0.0f;
  const float v = value * full_scale / std::pow(10.0f, 3.0f * range.exponent);
  const int decimals = range.decimals < 0 ? 0 : range.decimals;
  std::snprintf(text, 32, "%-5.*f ", decimals, static_cast<double>(v));
  if (with_unit == 1) std::strcat(text, voltage ? r.voltage_unit : r.current_unit);
}

void ComputePhaseAngles() {
  // Network type 0 handles one phase, type 1 two and type 2 three.
  for (int p = 0; p <= NetworkType() && p < 3; ++p) {
    float pf = NetworkValues.PowerFactor[p];
    // Power factors above 0.9965, about 4.8 degrees, are taken as exactly 1. This also keeps a
    // value slightly over 1 from making acos return NaN.
    if (pf > 0.9965f) pf = 1.0f;
    float a = std::acos(pf);
    // acos only yields 0 to pi, so the side of the angle comes from the reactive sign: a factor of
    // 0.5 gives 1.047, or -1.047 when the sign is negative.
    if (NetworkValues.ReactiveSign[p] < 0) a = -a;
    // 0.5235988 is pi / 6, a shift of 30 degrees applied to a type 2 network with the delta flag
    // set.
    if (NetworkType() == 2 && DeltaList()) a -= 0.5235988f;
    a += NetworkView.PhaseOffsets[p];
    NetworkView.PhaseAngles[p] = a;
  }
}

void ComputePhaseOffsets() {
  NetworkValueTables& v = NetworkValues;
  // With fewer than three crossings the previous offsets stay in force.
  if (v.CrossingCount <= 2) return;
  float t[3];
  for (int k = 0; k < 3; ++k) {
    const float x = v.CrossingAbove[k], y = v.CrossingBelow[k];
    // Linear interpolation of where the signal passes the midpoint 32768, in seconds: x = 32868
    // and y = 32668 give 100 * 0.001 / 200 = 0.0005. Equal samples would divide by zero and count
    // as 0.
    t[k] = x != y ? (x - 32768.0f) * 0.001f / (x - y) : 0.0f;
  }
  const float f = v.Frequency;
  NetworkView.PhaseOffsets[0] = 0.0f;
  // The delay against phase 1 becomes a fraction of a turn, subtracted from a full one. At 50 Hz,
  // 5 ms with equal corrections is a quarter turn: 6.283 - 1.571 = 4.712 rad.
  NetworkView.PhaseOffsets[1] = kTwoPi - f * kTwoPi * ((v.CrossingOffsetMs[1] * 0.001f + t[0]) - t[1]);
  NetworkView.PhaseOffsets[2] = kTwoPi - f * kTwoPi * ((v.CrossingOffsetMs[2] * 0.001f + t[0]) - t[2]);
  // Consumes the set: later calls return early until three new crossings are counted.
  // DrawNetworkView and the power view's wave timer both call this, and whichever comes first uses
  // the set.
  v.CrossingCount = 0;
}

void ResetEnergyCounters() {
  for (float& e : NetworkValues.Energy) e = 0.0f;
  NetworkValues.EnergySampleCount = 0;
}

void DrawNetworkView() {
  // Returning before the exchange below leaves a refresh request pending while the view is held.
  if (LegacyViewHold.load() == 1 || NetworkView.ViewHold == 1) return;
  // The value table and the Fresnel diagram draw on the legacy layer, which
  // shows nothing; their state still follows.
  if (Shared(Setup.NetworkSettings.NetworkByte528B) == 1) ShowTriggeredSweep();  // the scope's sweep
  // Reading and clearing in one step means a request set during the redraw is kept for the next
  // call.
  if (NetworkViewRefreshRequest.exchange(0) != 0) {
    DrawMeasureTable();
    if (Shared(Setup.NetworkSettings.NetworkByte528C) == 1) {
      ComputePhaseOffsets();
      ComputePhaseAngles();
    }
  }
  if (Shared(Setup.NetworkSettings.HarmonicsDisplayOn) == 1) ShowHarmonicResults();
}

void ShowHarmonicResults() {
  // Takes the finished cycle exactly once; without a new one the shown series and the largest
  // level keep their values.
  if (HarmonicAnalysis.FftDone.exchange(0, std::memory_order_acq_rel) != 1) return;
  uint8_t* shown = NetworkView.ShownSeries;
  std::memset(shown, 0, 4);
  const uint8_t source = Shared(Setup.NetworkSettings.HarmonicSource);
  // Source 0 shows the even series (voltages), 1 the odd ones (currents), 2 both, and 3 the single
  // series of HarmonicsChannel, limited to index 3. Series 2 and 3 need a network type other than
  // 0.
  if (source == 0 || source == 2) {
    shown[0] = 1;
    shown[2] = NetworkType() != 0;
  }
  if (source == 1 || source == 2) {
    shown[1] = 1;
    shown[3] = NetworkType() != 0;
  }
  if (source == 3)
    shown[Shared(Setup.NetworkSettings.HarmonicsChannel) < 3 ? Shared(Setup.NetworkSettings.HarmonicsChannel) : 3] = 1;
  // The search starts at harmonic 2 so that the fundamental does not set the maximum.
  // HarmonicLevel counts from 0, hence h - 1.
  uint16_t largest = 0;
  for (int s = 0; s < 4; ++s)
    if (shown[s])
      for (int h = 2; h <= kHarmonicCount; ++h) largest = std::max(largest, HarmonicLevel(s, h - 1));
  NetworkView.LargestLevel = largest;
}

void RefreshHarmonicsDisplay() {
  ViewReloadState = 0;
  if (Shared(Setup.NetworkSettings.HarmonicsDisplayOn) == 1) {
    PlotRunning = 0;
    HarmonicAnalysis.FftState.store(kFftIdle, std::memory_order_relaxed);
  }
}

void ResetNetworkGraphType() {
  NetworkView.ViewHold = 0;
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    PlotRunning = 0;
    Shared(Setup.GraphType) = 0;
  }
}

float NetworkFundamentalHz() { return NetworkValues.Frequency; }

void EmptyNetworkHook() {}
uint8_t ConstantTrueHook() { return 1; }

// Unlike the four series on screen, the file can also take series 4 and 5 of a type 2 network.
// SeriesLevel returns 0 for series that are not analysed, so their columns hold a fundamental
// followed by 0.0 levels.
void SelectHarmonicSeries() {
  uint8_t* flags = NetworkView.HarmonicSeriesFlags;
  std::memset(flags, 0, kSeriesCount);
  const uint8_t source = Shared(Setup.NetworkSettings.HarmonicSource);
  if (source == 0 || source == 2) {
    flags[0] = 1;
    if (NetworkType() >= 1) flags[2] = 1;
    if (NetworkType() == 2) flags[4] = 1;
  }
  if (source == 1 || source == 2) {
    flags[1] = 1;
    if (NetworkType() >= 1) flags[3] = 1;
    if (NetworkType() == 2) flags[5] = 1;
    if (ThirdCurrentAbsent()) flags[5] = 0;
  }
  if (source == 3) {
    const uint8_t ch = Shared(Setup.NetworkSettings.HarmonicsChannel);
    // The channel is limited to the last flag, index 20, to stay inside the array.
    flags[ch < kSeriesCount - 1 ? ch : kSeriesCount - 1] = 1;
  }
}

bool HarmonicsFileName(const char* record_path, char* out, unsigned out_size) {
  const char* slash = std::strrchr(record_path, '\\');
  // The dot is searched only behind the last backslash, so "a.b\rec" has no extension and returns
  // false, while "a.b\rec.dat" becomes "a.b\rec.txt".
  const char* dot = std::strrchr(slash ? slash + 1 : record_path, '.');
  if (!dot) return false;
  const size_t stem = static_cast<size_t>(dot - record_path);
  // The 5 bytes are ".txt" and its terminating zero: a stem of 7 needs 12. On failure out is left
  // untouched.
  if (stem + 5 > out_size) return false;
  std::memcpy(out, record_path, stem);
  std::memcpy(out + stem, ".txt", 5);
  return true;
}

void CreateHarmonicsExportFile() {
  if (Setup.HarmonicsExportOn == 0) return;
  // Held until the first line is written, so the tick thread cannot write into a half-prepared
  // file.
  FileLockHold hold;
  CloseHarmonicsExportFile();  // a new record replaces the file of the last one
  char path[sizeof RecordFilePath];
  if (!HarmonicsFileName(RecordFilePath, path, sizeof path)) return;
  // One that cannot go fails the create below, which is told.
  if (plat::FileExists(path)) static_cast<void>(plat::DeleteFile(path));
  const plat::FileHandle h = plat::OpenFile(path, plat::OpenMode::CreateAlways);
  if (h == plat::kInvalidFile) {
    ReportHarmonicsFileError("create", path);
    return;
  }
  NetworkView.HarmonicsFileHandle = h;
  NetworkView.HarmonicsLineCountdown = 0;
  // The series must be chosen before the header, which reads the flags; the data lines then use
  // the same flags and their columns match.
  SelectHarmonicSeries();
  WriteHeaderLine();
  if (!NetworkView.HarmonicsFileHandle) return;
  WriteDueLine();
  // Set last, and only if the first line did not end the file. The release store pairs with the
  // acquire load in WriteHarmonicsExportLine.
  if (NetworkView.HarmonicsFileHandle) NetworkView.HarmonicsFileActive.store(1, std::memory_order_release);
}

void WriteHarmonicsExportLine() {
  // A cheap test without the lock for the usual case of no file.
  if (NetworkView.HarmonicsFileActive.load(std::memory_order_acquire) != 1) return;
  if (!HarmonicsFileLock.TryEnter()) return;
  // Checked again under the lock, since the file may have been closed between the first test and
  // TryEnter.
  if (NetworkView.HarmonicsFileActive.load(std::memory_order_relaxed) == 1) {
    if (NetworkView.HarmonicsLineCountdown != 0)
      --NetworkView.HarmonicsLineCountdown;
    else
      WriteDueLine();
  }
  HarmonicsFileLock.Leave();
}

void CloseHarmonicsExportFile() {
  FileLockHold hold;
  // Cleared before the handle is closed, so new ticks turn away early. Calling this with no file
  // open only resets fields that are already 0.
  NetworkView.HarmonicsFileActive.store(0, std::memory_order_release);
  // Each line reached the file, checked, when it was written: the close has
  // nothing more to write.
  if (NetworkView.HarmonicsFileHandle) static_cast<void>(plat::CloseFile(NetworkView.HarmonicsFileHandle));
  NetworkView.HarmonicsFileHandle = 0;
}
