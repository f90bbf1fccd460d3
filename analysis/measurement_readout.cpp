// The measurement readout: label and value texts of a slot, the slot texts
// that the remote value query and the CSV export read, the refresh of every
// slot and the end-of-run CSV line.
#include "analysis/measurement_readout.h"

#include <cstdio>
#include <cstring>

#include "acquisition/block_descriptor.h"
#include "acquisition/clock_time.h"
#include "acquisition/run_display.h"
#include "analysis/analysis_services.h"
#include "analysis/measurements.h"
#include "analysis/network_quantities.h"
#include "core/channel_set.h"
#include "core/file_access.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/analysis_texts.h"
#include "core/value_format.h"
#include "platform/os/files.h"
#include "recording/file_error_texts.h"
#include "recording/recording_services.h"
#include "recording/time_texts.h"
#include "recording/value_texts.h"
#include "settings/math_file.h"

// Turns the results of the slot measured last into a label and a value text, keeps the value text
// per slot and appends lines of them to a CSV file. Composition starts with the not-computable
// flag cleared; the formatting helpers then either write a text or set the flag, and a set flag
// replaces the value with dashes. One result record serves all slots, so a slot has to be
// dispatched and formatted under a single hold of the measurement lock before the next one is
// dispatched.
char MeasurementSlotTexts[5][kSlotTextSize];
// Cleared at the start of each slot's composition and set by whichever helper finds its result
// unusable; it describes only the slot composed last.
uint8_t MeasureNotComputable = 0;
uint8_t MeasureCsvSeparator = ';';
int16_t MeasureBoxPitch = 0;
int16_t MeasureTextWidth = 0;
int16_t MeasureBoxHeight = 0;

namespace {

// In network mode the low four bits of a parameter word hold the quantity code; this code means
// the samples are those of an input channel, with that channel's scale.
constexpr uint32_t kQuantityInputChannel = 7;
constexpr uint8_t kFunctionNone = 0;
constexpr uint8_t kFunctionTwoPoint = 1;
// The legacy readout bitmap: one box per measurement.
constexpr int16_t kReadoutBitmapWidth = 200;
constexpr int16_t kReadoutBitmapHeight = 22;
constexpr int16_t kReadoutTextMargin = 35;
constexpr size_t kCsvLineSize = 256;

bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) != 0; }
// Channels beyond the parameter table count as input channels, so the table is never read out of
// range.
uint32_t QuantityOf(uint8_t channel) {
  return channel < kAnalysisQuantityCount ? (LiveEpaParamWords[channel] & 15u) : kQuantityInputChannel;
}
bool NearlyZero(float v) { return v < 1e-20f && v > -1e-20f; }

void Percent(char* out, float v) { std::snprintf(out, kMeasureValueSize, " %5.2lf %%", static_cast<double>(v)); }

// Clamps to the 16-bit range the formatters take: -5 becomes 0 and 70000 becomes 65535, where a
// plain cast would wrap.
uint16_t Raw(int32_t v) { return static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

// Expects value to be empty on entry, because a case that only sets MeasureNotComputable writes no
// text of its own.
void ComposeValue(char* value, uint8_t channel, uint8_t kind) {
  const MeasureResultRecord& r = MeasureResults;
  const bool inverted = IsChannelScaleInverted(channel) != 0;
  switch (kind) {
    // On an inverted scale the largest raw word is the smallest physical value, so minimum and
    // maximum, and likewise low and high, swap their raw sources.
    case kMeasureMin: FormatRawAsPhysical(value, channel, inverted ? r.Max : r.Min); break;
    case kMeasureMax: FormatRawAsPhysical(value, channel, inverted ? r.Min : r.Max); break;
    case kMeasurePeakToPeak: FormatChannelRawDifference(value, channel, Raw(r.Min), Raw(r.Max), PlotRunning); break;
    case kMeasureLow: FormatRawAsPhysical(value, channel, inverted ? r.Top : r.Base); break;
    case kMeasureHigh: FormatRawAsPhysical(value, channel, inverted ? r.Base : r.Top); break;
    case kMeasureAmplitude: FormatChannelRawDifference(value, channel, Raw(r.Base), Raw(r.Top), PlotRunning); break;
    case kMeasurePositiveOvershoot:
    case kMeasureNegativeOvershoot: {
      const float v = kind == kMeasurePositiveOvershoot ? r.PositiveOvershoot : r.NegativeOvershoot;
      if (v >= 0.0f)
        Percent(value, v);
      else
        MeasureNotComputable = 1;
      break;
    }
    // A period of 0.02 s is shown as a frequency, 12 s as "< 0.1 Hz", and 0 or a negative period,
    // which mean too few crossings, as not computable.
    case kMeasureFrequency:
      value[0] = 0;
      if (IsTimeBaseMissing())
        break;
      else if (r.Period > 0.0f && r.Period <= 10.0f)
        FormatFrequencyText(value, r.Period);
      else if (r.Period > 10.0f)
        std::strcpy(value, "< 0.1 Hz");
      else
        MeasureNotComputable = 1;
      break;
    case kMeasurePeriod:
      if (IsTimeBaseMissing()) break;
      if (r.Period > 0.0f)
        FormatTimeSpan(value, r.Period, 1);
      else
        MeasureNotComputable = 1;
      break;
    case kMeasureRiseEdge:
    case kMeasureFallEdge:
      if (IsTimeBaseMissing()) break;
      FormatEdgeTimeText(kind == kMeasureRiseEdge ? r.RiseTime : r.FallTime, value);
      break;
    case kMeasurePositiveWidth:
    case kMeasureNegativeWidth: {
      if (IsTimeBaseMissing()) break;
      const float w = kind == kMeasurePositiveWidth ? r.PositiveWidth : r.NegativeWidth;
      if (w >= 0.0f)
        FormatTimeSpan(value, w, 1);
      else
        MeasureNotComputable = 1;
      break;
    }
    case kMeasurePositiveDuty:
    case kMeasureNegativeDuty: {
      if (IsTimeBaseMissing()) break;
      const float d = kind == kMeasurePositiveDuty ? r.PositiveDuty : r.NegativeDuty;
      if (d < 0.0f || d > 100.0f)
        MeasureNotComputable = 1;
      else
        Percent(value, d);
      break;
    }
    case kMeasureMean:
      // An empty span leaves NaN here. NaN fails this comparison, so it ends as not computable
      // just like the negative marker; turning the test round to "< 0" would let NaN through.
      if (r.Mean >= 0.0f)
        FormatRawAsPhysical(value, channel, static_cast<int32_t>(r.Mean));
      else
        MeasureNotComputable = 1;
      break;
    case kMeasureStdDev:
      if (r.StdDev >= 0.0f)
        FormatChannelValueAuto(value, r.StdDev, channel, 0, 1);
      else
        MeasureNotComputable = 1;
      break;
    default:
      if (IsTimeBaseMissing()) break;
      // The text was already formatted when the rms was computed, so it is only copied here.
      if (r.Rms >= 0.0f)
        std::snprintf(value, kMeasureValueSize, "%s", r.RmsText);
      else
        MeasureNotComputable = 1;
      break;
  }
}

// A value may be up to 63 characters long, but a slot keeps 19 and the terminator; longer texts
// are cut.
void KeepSlotText(uint8_t slot, const char* value) {
  std::snprintf(MeasurementSlotTexts[slot], kSlotTextSize, "%s", value);
}

// A slot text for the CSV line: trailing blanks removed, then the unit cut
// off (an empty result is "0").
void CsvField(char* out, const char* text) {
  FormatBoundedText(out, kSlotTextSize, "%s", text);
  // Characters are cut from the end until a blank or a digit is reached, so "12.5mV" becomes
  // "12.5".
  size_t n = std::strlen(out);
  while (n > 0 && out[n - 1] == ' ') out[--n] = 0;
  while (n > 0 && out[n - 1] != ' ' && !(out[n - 1] >= '0' && out[n - 1] <= '9')) out[--n] = 0;
  if (n == 0) std::strcpy(out, "0");
}

// A write that reports success but stores fewer bytes than asked counts as a failure too, as can
// happen on a full disk.
bool WriteAll(uint32_t handle, const char* text) {
  uint32_t count = 0;
  const uint32_t len = static_cast<uint32_t>(std::strlen(text));
  return FileWrite(handle, text, len, &count) == 0 && count == len;
}

void ReportCsvFailure(uint8_t state) {
  RecordFileState = state;
  PostFileErrorText();
}

}  // namespace

// Besides answering, this marks the slot as not computable, so callers just leave their case. It
// applies only while a record is viewed; a live trace always passes.
uint8_t IsTimeBaseMissing() {
  if (RecordViewActive.load() && NearlyZero(CurrentBlock.BlockSamplePeriod)) {
    MeasureNotComputable = 1;
    return 1;
  }
  return 0;
}

uint8_t IsChannelScaleInverted(uint8_t channel) {
  // Calculated network quantities do not pass through a channel's scaling function, so they are
  // never inverted.
  if (NetworkMode() && QuantityOf(channel) != kQuantityInputChannel) return 0;
  // Only the inputs have a scaling function.
  if (channel >= kInputChannelCount) return 0;
  const uint8_t code = Setup.ChannelFunction[channel];
  const float a = Setup.ChannelCoeffA[channel], b = Setup.ChannelCoeffB[channel];
  const float c = Setup.ChannelCoeffC[channel], d = Setup.ChannelCoeffD[channel];
  if (code == kFunctionNone) return 0;
  if (code == kFunctionTwoPoint) {
    const float dx = b - a;
    // With A and B nearly equal the division would blow up, so the tiny difference itself stands
    // in for the slope; only the sign is used.
    const float slope = NearlyZero(dx) ? dx : (c - d) / dx;
    return slope < 0.0f ? 1 : 0;
  }
  // For the remaining function codes the sign of coefficient A decides the direction.
  return a < 0.0f ? 1 : 0;
}

// Input samples are clamped to 16 bits before formatting, while network quantities are passed on
// as the full signed value because they can be negative.
void FormatRawAsPhysical(char* out, uint8_t channel, int32_t raw) {
  if (NetworkMode() && channel < kAnalysisQuantityCount) {
    // A parameter word of 0x1407 has 7 in its low four bits and 5 in the seven bits from bit 10,
    // so the value is formatted as channel 5.
    if (QuantityOf(channel) == kQuantityInputChannel) {
      // A power-analysis parameter on an input channel shows that channel.
      const auto source = static_cast<uint8_t>((LiveEpaParamWords[channel] >> 10) & 127u);
      FormatValueBySource(out, source, Raw(raw), PlotRunning);
      return;
    }
    FormatQuantitySampleValue(out, channel, raw);  // any other quantity
    return;
  }
  FormatValueBySource(out, channel, Raw(raw), PlotRunning);
}

// Zero is a valid result: both thresholds were crossed within the same column, so the edge is
// shorter than the columns can resolve. Only a negative time means that no edge was found.
void FormatEdgeTimeText(float value, char* out) {
  if (value < 0.0f)
    MeasureNotComputable = 1;
  else if (value == 0.0f)
    std::strcpy(out, " 0.00");
  else
    FormatTimeSpan(out, value, 1);
}

// An invalid slot returns before label or value is touched, so the caller's buffers keep what they
// held.
void FormatMeasurementText(char* label, char* value, uint8_t slot) {
  if (slot >= kMeasurementSlotCount) return;
  plat::MutexLock hold(MeasurementLock());
  const uint8_t channel = Setup.MeasurementSlots[slot][0];
  uint8_t kind = Setup.MeasurementSlots[slot][1];
  // Larger kinds share the last name, matching the default branches that treat them as rms.
  if (kind > 19) kind = 19;
  MeasureNotComputable = 0;
  label[0] = 0;
  value[0] = 0;
  // Outside network mode the label starts with the channel; in network mode it starts with the
  // colon.
  if (!NetworkMode()) {
    if (channel < kLabelledChannelCount)
      FormatChannelId(label, channel);
    else
      std::strcpy(label, "LOG");
  }
  std::strcat(label, ":");
  // The limit is the room left after the prefix and the terminator, so a long translated name is
  // cut instead of overrunning the label.
  std::strncat(label, GetLangTextItem(TxtMeasurementNames, kind), kMeasureLabelSize - std::strlen(label) - 1);

  if (channel >= kLabelledChannelCount) {
    // The logic word has no scale: nothing of it can be shown as a value.
    MeasureNotComputable = 1;
  } else if (RecordViewActive.load() && !ChannelSetTest(CurrentBlock.BlockChannels, channel)) {
    // This message is a value in its own right, so the function returns before the flag could
    // replace it with dashes.
    std::snprintf(value, kMeasureValueSize, "%s", GetLangText(TxtMeasureNotSaved));
    KeepSlotText(slot, value);
    return;
  } else {
    ComposeValue(value, channel, kind);
  }
  // Comes after all composition, so dashes also overwrite a text that was partly written.
  if (MeasureNotComputable) std::strcpy(value, kMeasureNotComputableText);
  KeepSlotText(slot, value);
}

// The lock spans both calls, so no other thread can replace the shared results between measuring
// and formatting.
void MeasureAndFormatSlot(uint8_t slot, uint8_t between_cursors, char* label, char* value) {
  plat::MutexLock hold(MeasurementLock());
  MeasureDispatch(slot, between_cursors);
  FormatMeasurementText(label, value, slot);
}

void DrawMeasurementReadout(uint8_t slot) {
  // The legacy drawing layer draws nothing: the lasting effect is the slot text.
  char label[kMeasureLabelSize], value[kMeasureValueSize];
  FormatMeasurementText(label, value, slot);
}

void MeasureStatusBitmap() {
  MeasureBoxPitch = kReadoutBitmapWidth;
  // 200 - 35 leaves 165 for the text.
  MeasureTextWidth = static_cast<int16_t>(kReadoutBitmapWidth - kReadoutTextMargin);
  MeasureBoxHeight = kReadoutBitmapHeight;
}

// Expects the count to be lowered already: after a removal that leaves two slots, the text at
// index 2 is cleared. Each remaining slot is measured over the whole span, without cursors, and
// formatted before the next dispatch overwrites the results.
void RefreshAllMeasurements(uint8_t removed) {
  plat::MutexLock hold(MeasurementLock());
  const uint8_t count =
      Shared(Setup.MeasurementCount) > kMeasurementSlotCount ? kMeasurementSlotCount : Shared(Setup.MeasurementCount);
  // The slot that has just left the list keeps no text.
  if (removed && count < kMeasurementSlotCount) MeasurementSlotTexts[count][0] = 0;
  for (uint8_t slot = 0; slot < count; ++slot) {
    MeasureDispatch(slot, 0);
    DrawMeasurementReadout(slot);
  }
}

// Edits MeasurementFileName in place: it forces a terminator, trims trailing blanks and empties a
// name that starts with a blank. On failure dst becomes an empty string.
bool BuildMeasurementCsvPath(char* dst) {
  MeasurementFileName[kMeasurementFileNameLength] = 0;
  TrimTrailingSpaces(MeasurementFileName);
  if (MeasurementFileName[0] == ' ') MeasurementFileName[0] = 0;
  if (!IsSafeFileName(MeasurementFileName)) {
    dst[0] = 0;
    return false;
  }
  std::snprintf(dst, kPathBufferSize, "\\SD card\\%s.csv", MeasurementFileName);
  return true;
}

void ExportMeasurementsCsv() {
  if (!Prefs.SaveMeasurementFile || !RunMeasurementFlag) return;
  plat::MutexLock hold(MeasurementLock());
  MeasureCsvSeparator = ';';
  char path[kPathBufferSize];
  if (!BuildMeasurementCsvPath(path)) return;
  // The separator as a string, so it can be appended with the same bounded calls as the labels and
  // values.
  const char sep[2] = {static_cast<char>(MeasureCsvSeparator), 0};
  const uint8_t count =
      Shared(Setup.MeasurementCount) > kMeasurementSlotCount ? kMeasurementSlotCount : Shared(Setup.MeasurementCount);

  uint32_t handle = kInvalidFileHandle;
  const bool exists = FileMissing(path) == 0;
  if (exists)
    FileOpen(path, 0, &handle);
  else
    FileCreate(path, 0, &handle);
  if (handle == kInvalidFileHandle) {
    ReportCsvFailure(kFileStateDiskError);
    return;
  }
  // The length before appending is what a failed write cuts the file back to.
  uint64_t kept = exists ? FileGetSize(handle) : 0;
  if (kept == ~uint64_t{0}) kept = 0;
  // Origin 2 is the end of the file, so earlier runs stay in front of the new line.
  bool ok = !exists || FileSeek(handle, 0, nullptr, 2) == 0;

  // Only a newly created file gets the header; its columns follow the slots configured at that
  // moment.
  if (ok && !exists) {
    char line[kCsvLineSize];
    std::snprintf(line, sizeof line, "date%s", sep);
    for (uint8_t slot = 0; slot < count; ++slot) {
      char label[kMeasureLabelSize], value[kMeasureValueSize];
      FormatMeasurementText(label, value, slot);
      // The 2 reserves room for the newline and the terminator. However long the labels are, the
      // line stops at 254 characters and the final strcat still fits in 256 bytes.
      std::strncat(line, label, sizeof line - std::strlen(line) - 2);
      std::strncat(line, sep, sizeof line - std::strlen(line) - 2);
    }
    std::strcat(line, "\n");
    ok = WriteAll(handle, line);
  }
  if (ok) {
    char line[kCsvLineSize];
    std::snprintf(line, sizeof line, "%s %s%s", DateText, TimeText, sep);
    for (uint8_t slot = 0; slot < count; ++slot) {
      char field[kSlotTextSize];
      CsvField(field, MeasurementSlotTexts[slot]);
      std::strncat(line, field, sizeof line - std::strlen(line) - 2);
      std::strncat(line, sep, sizeof line - std::strlen(line) - 2);
    }
    std::strcat(line, "\n");
    ok = WriteAll(handle, line);
  }
  if (!ok && exists) {
    // No half line stays: the file goes back to what it held.
    // A cut that fails too leaves the half line; the failure is told below.
    if (plat::SeekFile(handle, static_cast<int64_t>(kept), 0) >= 0) static_cast<void>(plat::SetEndOfFile(handle));
  }
  // Closed before the deletion below, because an open file may refuse to be deleted.
  FileClose(&handle);
  if (ok) return;
  // A new file that did not get its header whole is removed, so the next run
  // starts it again.
  if (!exists) FileDelete(path);
  ReportCsvFailure(kFileStateDiskFull);
}

void ResetMeasurementReadoutState() {
  std::memset(MeasurementSlotTexts, 0, sizeof MeasurementSlotTexts);
  MeasureNotComputable = 0;
  MeasureCsvSeparator = ';';
  std::memset(MeasurementFileName, 0, sizeof MeasurementFileName);
}
