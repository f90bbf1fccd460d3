// Setup rules, defaults and checks (see setup_rules.h).
#include "core/setup_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "acquisition/acquisition_config.h"
#include "acquisition/channel_scales.h"
#include "acquisition/clock_time.h"
#include "acquisition/module_bus.h"
#include "acquisition/trace_parameters.h"
#include "analysis/network_defaults.h"
#include "chart/chart_services.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/engine_locks.h"
#include "core/legacy_draw.h"
#include "core/measure_text.h"
#include "core/palette.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "core/texts/common_texts.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"
#include "recording/recording_services.h"
#include "settings/settings_services.h"

// Builds the default setup image and brings the live one back within its permitted ranges. Rule
// tables pair addresses inside the global Setup and Prefs with a count, limits and a default, and
// small walkers fill or clamp from them; fields whose limits depend on the hardware or on other
// fields have checks of their own. InitSetupDefaults writes the defaults and ends in ApplySetup,
// which takes the channel lock, runs CheckSetup and then refreshes what is derived from the setup.
// The order inside CheckSetup matters, because later steps compute with fields that earlier ones
// have bounded.
uint8_t LogicTraceHeightLimit = 250;

namespace {

// Gives a wider field as bytes, so that a byte rule can point at it. On a little-endian machine
// the first byte is the low one, which is the part the index rows clamp.
uint8_t* B(void* p) { return static_cast<uint8_t*>(p); }
// The bytes of the block from one field to the next (a run over several fields).
uint8_t* BlockBytes(size_t offset) { return reinterpret_cast<uint8_t*>(&Setup) + offset; }
uint16_t* W(void* p) { return static_cast<uint16_t*>(p); }

// An alias of the live block, not a copy. The table rows hold addresses inside it, so the walkers
// work on this block alone; a check for another image has to take a pointer, as
// CheckChannelFieldsIn does.
SetupBlock& S = Setup;

// ---- the rule tables ----

const ByteFieldRule kMainByteRules[] = {
    {B(&S.ScreenSpeedIndex), 1, 25, 38, 25},
    {B(&Prefs.Language), 1, 0, 5, 0},
    {S.ChannelThermoType, 204, 0, 9, 0},
    {S.ChannelTempUnit, 204, 0, 2, 0},
    {S.ChannelColdJunction, 204, 0, 1, 0},
    {S.ChannelRtdWiring, 204, 0, 2, 0},
    {S.ChannelFilterOn, 204, 0, 1, 0},
    {S.ChannelFlag3108, 204, 0, 1, 0},
    {S.ChannelRange, 204, 0, 18, 9},
    {B(&S.PeriodIndex4E88), 1, 17, 28, 17},
    {S.ChannelScaleMode, 244, 0, 2, 0},
    {&S.ValidChannels.LogicChannelCount, 1, 1, 16, 4},
    {S.ChannelFunction, 204, 0, 8, 0},
    {S.FunctionOperator, 40, 0, 3, 0},
    {S.FunctionChannelOn, 40, 0, 1, 0},
    {S.FunctionUnitMode, 40, 0, 2, 0},
    {&S.ValidChannels.FunctionChannelsOn, 1, 0, 1, 0},
    {&S.LogicGridOn, 1, 0, 1, 0},
    {&S.FileRecording, 1, 0, 1, 0},
    {&S.GoNoGoMode, 1, 0, 1, 0},
    {&S.SaveOnRunKey, 1, 0, 1, 0},
    {&Prefs.PaperRunning, 1, 0, 1, 0},
    {&S.NetworkModeRequest, 1, 0, 1, 0},
    {&S.SaveToFileOn, 1, 0, 1, 0},
    {&S.NetworkAnalysisMode, 1, 0, 1, 0},
    {&S.ShowRecordAfterEndOn, 1, 0, 1, 0},
    {&S.SaveAfterAcquisition, 1, 0, 1, 0},
    {&S.DirectPlotOn, 1, 0, 1, 0},
    {&S.ExternalSpeedOn, 1, 0, 1, 0},
    {&S.MemorySpeedExt, 1, 0, 1, 0},
    {&S.MemoryBlockMode, 1, 0, 7, 6},
    {B(&S.MemorySamplingIndex), 1, 19, 38, 19},
    {&S.PeakDetectOn, 1, 0, 1, 0},
    {&S.MemoryTriggerMode, 1, 0, 2, 2},
    {&S.SaveMemoryOn, 1, 0, 1, 0},
    {&S.OutputRecordMode, 1, 0, 12, 0},
    {&S.SetupByte4F6F, 1, 0, 1, 0},
    {&S.SetupByte4F70, 1, 0, 1, 0},
    {&S.XyOutput, 1, 0, 5, 0},
    {&S.XyFlag, 1, 0, 1, 0},
    {&S.XyFormat, 1, 0, 3, 1},
    {&S.PaperOption49DF, 1, 1, 7, 1},
    {&S.PaperSpacingMm, 1, 10, 50, 20},
    {&S.ValidChannels.LogicChannelsOn, 1, 0, 1, 0},
    {B(&S.TextSpeedIndex), 1, 28, 39, 28},
    {&S.GraticuleMode, 1, 0, 3, 2},
    {&S.GraticuleOn, 1, 0, 1, 1},
    {&S.SetupByte49EC, 1, 0, 1, 0},
    {&S.BinaryReadOption2, 1, 0, 1, 0},
    {&S.ChartBoundaryOn, 1, 0, 1, 0},
    {&S.BinaryReadOption, 1, 0, 1, 1},
    {&S.ChartDateOn, 1, 0, 1, 0},
    {&S.BinaryReadType, 1, 0, 4, 0},
    {&S.ScreenshotFormat, 1, 0, 1, 0},
    {&S.AlarmMode[0], 1, 0, 3, 0},
    {&S.AlarmMode[1], 1, 0, 3, 0},
    {&S.AlarmMode[2], 1, 0, 3, 0},
    {&S.AlarmMode[3], 1, 0, 3, 0},
    {&S.GraphType, 1, 0, 4, 0},
    {&S.RunDisplayMode, 1, 0, 1, 1},
    {&S.RunDisplayModeB, 1, 0, 1, 0},
    {&S.SetupByte4F40, 1, 0, 1, 1},
    {&S.TimeAxisMode, 1, 0, 1, 0},
    {&S.SetupByte4F41, 1, 0, 1, 1},
    {&S.ParameterTablesShown, 1, 0, 1, 1},
    {&S.ScaleLabelsShown, 1, 0, 1, 1},
    {&S.SetupByte4E81, 1, 0, 3, 1},
    {&S.DisplayTriggerEdge, 1, 0, 1, 0},
    {&S.DisplayTriggerPosition, 1, 0, 10, 0},
    {S.ChannelGridIndex, 244, 1, 8, 1},
    // The two threshold-flag rows run 244 bytes from +0x4300 and from +0x4301:
    // together the 245 bytes +0x4300..+0x43f4; the flags after them are kept.
    {&S.ChannelThresholdFlags[0][0], 244, 0, 1, 0},
    {&S.ChannelThresholdFlags[0][1], 244, 0, 1, 0},
    {&S.DateFormat, 1, 0, 2, 0},
    {&S.SetupByte4E87, 1, 0, 1, 0},
    {&S.FillPreTriggerFirst, 1, 0, 1, 1},
    {&S.SetupByte4E8F, 1, 0, 1, 0},
    {&S.NetworkSettings.NetworkType, 1, 0, 1, 1},
    {&S.NetworkSettings.NetworkType, 1, 0, 2, 2},
    {&S.NetworkSettings.DeltaFlag, 1, 0, 2, 2},
    {&S.NetworkSettings.NetworkChannelCount, 1, 1, 61, 4},
    {&S.NetworkSettings.HarmonicsRank, 1, 2, 50, 2},
    {&S.NetworkSettings.NetworkByte5289, 1, 1, 5, 4},
    {&S.NetworkSettings.NetworkByte528B, 1, 0, 1, 1},
    {&S.NetworkSettings.NetworkByte528C, 1, 0, 1, 1},
    {&S.NetworkSettings.HarmonicsDisplayOn, 1, 0, 1, 1},
    {&S.NetworkSettings.NetworkByte528D, 1, 0, 1, 1},
    {&S.HarmonicsExportOn, 1, 0, 1, 1},
    {&S.NetworkSettings.HarmonicsChannel, 1, kAnalogChannelRule, kAnalogChannelRule, 0},
    {&S.DisplayTriggerChannel, 1, kAnalogChannelRule, kAnalogChannelRule, 0},
    {&S.XyChannelX, 1, kAnyChannelRule, kAnyChannelRule, 0},
    {&S.XyChannelY, 1, kAnyChannelRule, kAnyChannelRule, 1},
};
// Pins the number of rows, so a row added or dropped by accident stops the build; change the
// number together with the table.
static_assert(std::size(kMainByteRules) == 91);

// The 32-bit index words whose low byte the main table clamps.
const ByteFieldRule kIndexWordRules[] = {
    {B(&S.ScreenSpeedIndex), 1, 25, 38, 25},
    {B(&S.PeriodIndex4E88), 1, 17, 28, 17},
    {B(&S.MemorySamplingIndex), 1, 19, 38, 19},
    {B(&S.TextSpeedIndex), 1, 28, 39, 28},
};

// Month bytes hold 1..12 (January = 1), as the date check writes them.
const ByteFieldRule kConditionByteRules[] = {
    {&S.StartCondition.Mode, 1, 0, 3, 3},
    {&S.StartCondition.TimeKind, 1, 0, 1, 0},
    {&S.StartCondition.Hour, 1, 0, 23, 0},
    {&S.StartCondition.Minute, 1, 0, 59, 0},
    {&S.StartCondition.Second, 1, 0, 59, 0},
    {&S.StartCondition.Day, 1, 1, 31, 1},
    {&S.StartCondition.Month, 1, 1, 12, 1},
    {&S.StopCondition.Mode, 1, 0, 3, 0},
    {&S.StopCondition.TimeKind, 1, 0, 1, 0},
    {&S.StopCondition.Hour, 1, 0, 23, 0},
    {&S.StopCondition.Minute, 1, 0, 59, 0},
    {&S.StopCondition.Second, 1, 0, 59, 0},
    {&S.StopCondition.Day, 1, 1, 31, 1},
    {&S.StopCondition.Month, 1, 1, 12, 1},
    {&S.StopCondition.LengthCount, 1, 1, 50, 1},
    {&S.RearmMode, 1, 0, 2, 0},
    {&S.RearmSetupCount, 1, 1, 15, 1},
    {&S.FileLengthMode, 1, 0, 2, 1},
    {&S.FileLengthUnit, 1, 0, 1, 1},
    {&S.PeriodicOn, 1, 0, 1, 0},
    {&S.PeriodicDay, 1, 0, 31, 0},
    {&S.PeriodicHour, 1, 0, 23, 0},
    {&S.PeriodicMinute, 1, 0, 59, 0},
};
static_assert(std::size(kConditionByteRules) == 23);

// CheckSetup clamps these rows, but InitSetupDefaults does not fill from them.
const ByteFieldRule kPrefsByteRules[] = {
    {&Prefs.InvertedBargraph, 1, 0, 1, 1},
    {&Prefs.BacklightAutoOff, 1, 0, 1, 1},
    {&Prefs.BacklightOffMinutes, 1, 1, 30, 10},
    {&Prefs.ChartImageOn, 1, 0, 1, 0},
};

// The 16-bit rows (the low halves of FilePreTrigger and SetupWord4E98).
const WordFieldRule kWordRules[] = {
    {&S.PulsesPerMmTenths, 1, 160, 50000, 160},
    {W(&S.FilePreTrigger), 1, 0, 100, 0},
    {W(&S.SetupWord4E98), 1, 0, 100, 0},
};

// ---- helpers ----

constexpr uint8_t kInputChannels = 204;
// The 204 inputs plus 40 function channels: inputs are 0..203, functions 204..243, and function
// slot n is channel 204 + n.
constexpr uint8_t kAllChannels = 244;
// 502 is the registered port of Modbus over TCP.
constexpr uint32_t kDefaultModbusPort = 502;

// Moves a value to the nearer limit, both limits included. Checks that fall back to a default
// instead of a limit do not use it.
template <typename T>
void Limit(T* v, T lo, T hi) {
  if (*v < lo) *v = lo;
  if (*v > hi) *v = hi;
}

// Today's date as the condition records hold it (day, month 1..12, years since 2000).
struct ConditionDate {
  int year, month, day;
};
// Of the instrument's clock, which the start and stop tests read too.
ConditionDate Today() {
  ClockTime t;
  GetSystemClockTime(&t);
  // The clock counts years from 1900 and months from 0, so a ClockYear of 124 with ClockMonth 2
  // becomes year 24, month 3, the form the condition records use.
  return {t.ClockYear - 100, t.ClockMonth + 1, t.ClockDay};
}

// Moves a date that has passed up to today and leaves today or a later date alone. Only the date
// counts: an hour already gone by today is kept.
void RaiseDateToToday(RunCondition* c, const ConditionDate& today) {
  // Packs the date into one number that sorts by year, then month, then day: 31 December of year
  // 24 gives 241231, which is below 250101. This needs day and month within two digits, so the
  // condition fields must be clamped first.
  const int stored = c->Year * 10000 + c->Month * 100 + c->Day;
  const int now = today.year * 10000 + today.month * 100 + today.day;
  if (stored < now) {
    c->Year = static_cast<uint8_t>(today.year);
    c->Month = static_cast<uint8_t>(today.month);
    c->Day = static_cast<uint8_t>(today.day);
  }
}

// A folder field: "\" or "\Name\" with file-name characters, else `fallback`.
void CheckVolumeFolder(char* field, size_t size, const char* fallback) {
  // The field may come from a stored image without a terminator, and the check below measures it
  // with strlen, so the last byte is closed first.
  field[size - 1] = 0;
  if (!IsSafeVolumeFolder(field)) {
    // Clearing the whole field removes the tail of a longer old text and supplies the terminator
    // that strncpy may leave out.
    std::memset(field, 0, size);
    std::strncpy(field, fallback, size - 1);
  }
}

// The four network floats that a wrong word rule would have clamped as 16-bit
// words: only a value that is not a number at all is replaced by its default.
void CheckNetworkFloats() {
  struct {
    float* value;
    float def;
  } const rows[] = {{&S.NetworkNominalVoltage[0], 240.0f},
                    {&S.NetworkNominalCurrent[0], 100.0f},
                    {&S.NetworkRatio[0], 1.0f},
                    {&S.PrimaryCurrent[0], 1.0f}};
  // NaN and the infinities are replaced; a finite value stays as it is, however large or small.
  for (const auto& r : rows)
    if (!std::isfinite(*r.value)) *r.value = r.def;
}

}  // namespace

// These accessors return views of the constant tables, not copies, so a span stays valid for the
// whole run. The fields its rows point to are writable even though the rows are not.
std::span<const ByteFieldRule> MainByteRules() { return kMainByteRules; }
std::span<const ByteFieldRule> IndexWordRules() { return kIndexWordRules; }
std::span<const ByteFieldRule> ConditionByteRules() { return kConditionByteRules; }
std::span<const ByteFieldRule> PrefsByteRules() { return kPrefsByteRules; }
std::span<const WordFieldRule> WordRules() { return kWordRules; }

// ---- table walkers ----

void FillByteDefaults(std::span<const ByteFieldRule> rules) {
  // Writes the default byte over the whole run of each row. The channel rows need no special case
  // here, since their defaults are plain channel numbers.
  for (const ByteFieldRule& r : rules) std::memset(r.field, r.def, r.count);
}

// Moves each byte of a run to the nearer limit, without using the row's default. For a wider field
// only the first byte is seen, so its other bytes need ClearRuleFieldBytes.
void ClampByteFields(std::span<const ByteFieldRule> rules) {
  for (const ByteFieldRule& r : rules) {
    uint8_t lo = r.min, hi = r.max;
    // Equal limits holding a marker value do not mean a fixed value: they ask for a range worked
    // out now. With 40 analog channels the analog rule becomes 0..39, so the result follows
    // AnalogChannelCount at the time of the call.
    if (lo == hi && lo == kAnalogChannelRule) {
      lo = 0;
      hi = static_cast<uint8_t>(AnalogChannelCount - 1);
    } else if (lo == hi && lo == kAnyChannelRule) {
      // A number beyond 244 falls back to channel 0 before the clamp, which would otherwise turn
      // it into the last function channel: 250 becomes 0, not 243.
      if (r.field[0] > kAllChannels) r.field[0] = 0;
      lo = 0;
      hi = kAllChannels - 1;
    }
    for (int i = 0; i < r.count; ++i) Limit<uint8_t>(&r.field[i], lo, hi);
  }
}

// Zeroes the upper three bytes of 32-bit index words, so each row must point at a field of four
// bytes. A stored 0x0000011E has the low byte 30, which passes a 25..38 rule; clearing the rest
// makes the whole word 30.
void ClearRuleFieldBytes(std::span<const ByteFieldRule> rules) {
  for (const ByteFieldRule& r : rules) std::memset(r.field + 1, 0, 3);
}

void FillWordDefaults() {
  for (const WordFieldRule& r : kWordRules) r.field[0] = r.def;
}

// Unlike the byte clamp, a word outside its range goes to its default and not to the nearer limit:
// a PulsesPerMmTenths of 60000 becomes 160, not 50000.
void ClampWordFields() {
  for (const WordFieldRule& r : kWordRules)
    for (int i = 0; i < r.count; ++i)
      if (r.field[i] < r.min || r.field[i] > r.max) r.field[i] = r.def;
}

void ClampConditionFields() { ClampByteFields(kConditionByteRules); }

// ---- whole image ----

void InitSetupDefaults() {
  // 1..3
  ResetSetupBlock();
  Prefs.SaveMeasurementFile = 0;
  S.PreTriggerSetting = 10;
  S.DisplayTriggerLevel = 0;
  S.FilePreTrigger = 0;
  // The language is saved here and put back after the table fill, because the main table has a row
  // for it and would reset it to 0. A user's language therefore outlives a return to defaults.
  uint8_t language = Prefs.Language;
  if (language > 6) language = 1;
  S.BenchMode = 0;
  S.NetworkAnalysisMode = 0;
  // 4, 5
  FillByteDefaults(kMainByteRules);
  FillByteDefaults(kConditionByteRules);
  Prefs.Language = language;
  FillWordDefaults();
  S.MemoryMode = 1;
  // Has to follow the table fill, whose default for this field is 0.
  S.FileRecording = 1;
  S.GoNoGoMode = 0;
  // 6: the free texts are blank-padded; the chart title keeps its terminator.
  std::memset(S.ChannelNames, ' ', sizeof S.ChannelNames);
  // Blanks only the units; the channel loop below then puts 'A' in the first position, so a
  // default unit is an 'A' followed by blanks.
  std::memset(S.ChannelUserUnits, ' ', sizeof S.ChannelUserUnits);
  std::memset(S.LogicChannelNames, ' ', 16 * sizeof S.LogicChannelNames[0]);
  // The fill runs two bytes past the title, so the terminator must be written after it.
  std::memset(BlockBytes(offsetof(SetupBlock, ChartTitle)), ' ', sizeof S.ChartTitle + 2);
  std::memset(Prefs.NextMarkerText, ' ', sizeof Prefs.NextMarkerText);
  S.ChartTitleTerminator = 0;
  // 7, 8
  S.LogicTraceHeight = 50;
  S.BackgroundColour = PaletteBlack;
  S.GridColour = PaletteWhite;
  S.CursorColour = PaletteCyan;
  S.MarkerColour[0] = PaletteGreen;
  // 9, 10: per channel.
  const char* channel_word = GetLangText(TxtMeasureChannel);
  for (int ch = 0; ch < kAllChannels; ++ch) {
    S.ChannelUserUnits[ch][0] = 'A';
    S.ChannelDisplaySpan[ch] = 10.0f;
    S.ChannelDisplayLevel[ch] = 0.0f;
    S.ChannelScreenPosition[ch] = 0;
    S.ChannelThresholds[ch][0] = 0.5f;
    S.ChannelThresholds[ch][1] = -0.5f;
    S.ChannelCoeffB[ch] = 0.0f;
    S.ChannelCoeffC[ch] = 0.0f;
    S.ChannelCoeffA[ch] = 1.0f;
    S.ChannelCoeffD[ch] = 1.0f;
    char prefix[32];
    int number;
    if (ch < kInputChannels) {
      S.ChannelType[ch] = 0;
      // Inputs are named by groups of twenty: channel 45 gets the letter C and number 6, and
      // channels 200..203 get K1 to K4. Functions go by groups of four: channel 211 is slot 7 and
      // becomes "Funct B4".
      std::snprintf(prefix, sizeof prefix, "%s %c", channel_word, 'A' + ch / 20);
      number = ch % 20 + 1;
    } else {
      std::snprintf(prefix, sizeof prefix, "Funct %c", 'A' + (ch - 204) / 4);
      number = (ch - 204) % 4 + 1;
    }
    char name[64];
    std::snprintf(name, sizeof name, "%s%d", prefix, number);
    // The channel word is translated and can be long, so the name is cut to leave room for its
    // terminator. Bytes after the terminator keep the blanks laid down above.
    const size_t n = std::min(std::strlen(name), sizeof S.ChannelNames[ch] - 1);
    std::memcpy(S.ChannelNames[ch], name, n);
    S.ChannelNames[ch][n] = 0;
  }
  const uint8_t special_types[4] = {4, 6, 6, 4};
  for (int i = 0; i < 4; ++i) {
    // Overrides the type 0 and position 0 that the loop gave channels 200..203. CheckChannelSetup
    // accepts only types 4, 6 and 9 on these four, so the values survive the check at the end.
    S.ChannelType[200 + i] = special_types[i];
    S.ChannelScreenPosition[200 + i] = -100;
  }
  // 11, 12: colours.
  for (int ch = 0; ch < kAllChannels; ++ch) S.ChannelColour[ch] = TracePalette[ch % 16];
  // Multiplying before dividing gives 170 in whole numbers; 2 / 3 on its own would be 0.
  S.ChartColour4E7C = MakeColour(0, 255 * 2 / 3, 255);
  for (int n = 0; n < 61; ++n) {
    S.EpaParamMin[n] = 0.0f;
    S.EpaParamMax[n] = 10000.0f;
  }
  // Replaces the earlier blanks with zeros, so nothing but zeros follows each generated name.
  std::memset(S.LogicChannelNames, 0, 16 * sizeof S.LogicChannelNames[0]);
  for (int i = 0; i < 16; ++i) {
    const int n = i + 1;
    // Numbers below ten are padded with a blank to keep the names equally long: 1 gives "Vlog  1"
    // and 12 gives "Vlog 12".
    std::snprintf(S.LogicChannelNames[i], sizeof S.LogicChannelNames[i], "Vlog %c%c", n < 10 ? ' ' : '0' + n / 10,
                  '0' + n % 10);
    S.LogicColours[i] = TracePalette[i];
  }
  for (uint8_t n = 0; n < 61; ++n) SetEpaParamColour(n, TracePalette[n % 16]);
  // 13, 14
  for (int i = 0; i < 5; ++i) {
    // Slot 3, for example, starts as the pair 3, 3. CheckSetup later holds the first number to 244
    // at most and the second to 19.
    S.MeasurementSlots[i][0] = static_cast<uint8_t>(i);
    S.MeasurementSlots[i][1] = static_cast<uint8_t>(i);
  }
  ChannelSetClear(S.ValidChannels.Set);
  ChannelSetAdd(S.ValidChannels.Set, 0);
  // Copies the whole record, not just the set, once channel 0 has been added and the tables have
  // filled its other fields; the copies therefore carry the default LogicChannelCount of 4 too.
  S.ChannelSelection4E9C = S.ValidChannels;
  S.RingChannels = S.ValidChannels;
  // 15: the condition records, each testing one channel.
  std::memset(&S.StartCondition.Trigger, 0, sizeof(TriggerCondition));
  std::memset(&S.StopCondition.Trigger, 0, sizeof(TriggerCondition));
  std::memset(&S.MemoryTriggerCondition, 0, sizeof(TriggerCondition));
  // Clears everything from AlarmMode up to, but not including, MeasurementPanelOn. A field moved
  // into or out of this run in SetupBlock changes what a reset clears.
  std::memset(BlockBytes(offsetof(SetupBlock, AlarmMode)), 0,
              offsetof(SetupBlock, MeasurementPanelOn) - offsetof(SetupBlock, AlarmMode));
  ChannelSetAdd(S.StartCondition.Trigger.SlotChannels[0].Set, 0);
  ChannelSetAdd(S.StopCondition.Trigger.SlotChannels[0].Set, 1);
  ChannelSetAdd(S.MemoryTriggerCondition.SlotChannels[0].Set, 2);
  // Must follow the clearing above. Alarm i watches channel i, while start, stop and memory
  // trigger watch channels 0, 1 and 2.
  for (unsigned i = 0; i < 6; ++i) ChannelSetAdd(S.AlarmConditions[i].SlotChannels[0].Set, static_cast<uint8_t>(i));
  // 16, 17
  ResetGridLayout(&S.GridLayout);
  ResetGridLayout(&S.NetworkGridLayout);
  std::memset(&S.NetworkShownSet, 0, sizeof S.NetworkShownSet);
  ChannelSetAdd(S.NetworkShownSet.Set, 0);
  ChannelSetAdd(S.NetworkShownSet.Set, 1);
  ResetNetworkAnalysisSettings();
  ApplySetupSamplingIndex();
  // 18: folders and names.
  // There already, or no card fitted: the defaults hold either way.
  static_cast<void>(plat::CreateDirectory("\\SD card\\FolderREC"));
  std::strcpy(S.RecordFolder, "\\FolderREC\\");
  std::memset(Prefs.FolderText57B, 0, sizeof Prefs.FolderText57B);
  std::strcpy(Prefs.FolderText57B, "\\FolderREC\\");
  // Thirteen bytes are the twelve characters and the terminator, the fixed form SanitiseName12
  // keeps.
  std::memcpy(S.RecordFileStem, "File_Record_", 13);
  S.RecordFileStemLength = 12;
  S.BaseSpeed = 13;
  S.PaperSpeedIndex = 12;
  // 19, 20
  ChannelGroupTable groups;
  // The table is a local one, built only to take its first two groups as the starting custom
  // groups.
  ResetChannelGroups(&groups);
  S.CustomGroup1 = groups.Groups[0];
  S.CustomGroup2 = groups.Groups[1];
  S.ModbusPort = kDefaultModbusPort;
  SetNetworkAnalysisDefaults();
  // 21
  ApplySetup();
}

void CheckSetup() {
  // 1..7: the fields every check forces.
  S.PeakDetectOn = 0;
  CheckEditionChannels();
  Shared(Prefs.KeyClickOn) = 1;
  S.ExternalSpeedOn = 0;
  Prefs.SaveMeasurementFile = 0;
  S.SetupVersion = kSetupVersion;
  S.SetupReserved02 = 0;
  // Cleared before printing so that no bytes of an older text remain behind the new one. The
  // serial number is padded to five digits, 42 giving 00042.
  std::memset(S.InstrumentIdText, 0, sizeof S.InstrumentIdText);
  std::snprintf(S.InstrumentIdText, sizeof S.InstrumentIdText, "QAR810_%05d", AppConfig.SerialNumber);
  // Clears the run that starts at SavedModuleCount, so the count and the model flag have to be
  // written after it. The run ends where SavedVersionText begins.
  std::memset(BlockBytes(offsetof(SetupBlock, SavedModuleCount)), 0,
              offsetof(SetupBlock, SavedVersionText) - offsetof(SetupBlock, SavedModuleCount));
  S.SavedModuleCount = ModuleCount;
  S.SavedModelFlag = ModelFlag ? 1 : 0;
  char version[128] = {};
  FormatFirmwareVersion(version);
  // Copies the full size of the field whatever the text's length. The buffer starts as zeros, so a
  // short text is followed by zeros, and the next line closes a text that fills the field.
  std::memcpy(S.SavedVersionText, version, sizeof S.SavedVersionText);
  S.SavedVersionText[sizeof S.SavedVersionText - 1] = 0;
  S.BenchMode = 0;
  S.NetworkAnalysisMode = 0;
  S.FileRecording = 1;
  S.GoNoGoMode = 0;
  S.DirectPlotOn = 0;
  // Overrides the table's default of 6, so a block fresh from InitSetupDefaults also ends at 0
  // here.
  S.MemoryBlockMode = 0;
  S.MemoryMode = 1;
  S.EditionLetter = 'E';
  S.SetupByte4F41 = 0;
  // 8: the rule tables.
  ClampByteFields(kMainByteRules);
  ClampByteFields(kPrefsByteRules);
  ClearRuleFieldBytes(kIndexWordRules);
  ClampConditionFields();
  ClampWordFields();
  CheckNetworkFloats();
  // 9: start and stop dates not before today.
  const ConditionDate today = Today();
  RaiseDateToToday(&S.StartCondition, today);
  RaiseDateToToday(&S.StopCondition, today);
  // 10..12: channels, conditions, floats.
  for (int ch = 0; ch < kInputChannels; ++ch) {
    CheckChannelSetup(static_cast<uint8_t>(ch));
    ClampFilterCutoff(static_cast<uint8_t>(ch));
  }
  for (int ch = kInputChannels; ch < kAllChannels; ++ch) {
    // A function channel's reference position has an input's limits: a
    // record carries it as it stands.
    Limit<int8_t>(&S.ChannelScreenPosition[ch], -100, 100);
    LoadChannelDisplayRange(static_cast<uint8_t>(ch));
    StoreChannelDisplayRange(static_cast<uint8_t>(ch));
  }
  CheckAlarmAndConditionRecords();
  for (int ch = 0; ch < kAllChannels; ++ch) {
    // Input coefficients were already clamped by CheckChannelSetup; a second pass does not alter
    // them. The function channels' coefficients and the thresholds of all 244 channels get their
    // clamp here.
    ClampFloatField(&S.ChannelThresholds[ch][0]);
    ClampFloatField(&S.ChannelThresholds[ch][1]);
    ClampFloatField(&S.ChannelCoeffA[ch]);
    ClampFloatField(&S.ChannelCoeffB[ch]);
    ClampFloatField(&S.ChannelCoeffC[ch]);
    ClampFloatField(&S.ChannelCoeffD[ch]);
  }
  // A Modbus port no TCP server can listen on would keep the Modbus server
  // off at every start: it goes back to the default, and the log says so.
  if (S.ModbusPort < 1 || S.ModbusPort > 65535) {
    std::fprintf(stderr, "Setup check: Modbus port %u is not a TCP port; set to %u\n",
                 static_cast<unsigned>(S.ModbusPort), static_cast<unsigned>(kDefaultModbusPort));
    S.ModbusPort = kDefaultModbusPort;
  }
  // 13: storage volumes.
  RefreshMediaPresence();
  for (uint8_t* v : {&Prefs.BrowseVolume, &Prefs.OtherVolume, &S.RecordingVolume}) {
    if (*v >= StorageMediaCount) *v = 0;
    // With no card present this overrides even a valid index, so all three choices go to volume 1.
    // The presence flag must have been refreshed just before.
    if (!SdCardPresent) *v = 1;
  }
  // 14, 15: grid layout and texts. The grid count limit of 10 is applied before
  // the channels' grids are bound to it, so that a second check changes nothing.
  if (S.GridLayout.GridCount > 10) S.GridLayout.GridCount = 1;
  CheckGridLayout(&S.GridLayout);
  SanitiseSetupTexts();
  S.ChartTitleTerminator = 0;
  // 16..19: function channels, replay window, channel sets, names, folders.
  for (uint8_t slot = 0; slot < 40; ++slot) {
    // The position was limited to -100..100 and the span and level went through the range check
    // above, so the scale is computed from checked values.
    CheckMathSourceChannels(slot);
    RefreshMathChannelScale(slot);
  }
  UpdateReplayWindow();
  RemoveUnavailableChannels(&S.ValidChannels.Set);
  RemoveUnavailableChannels(&S.ChannelSelection4E9C.Set);
  RemoveUnavailableChannels(&S.RingChannels.Set);
  SanitiseName12(S.RecordFileStem);
  SanitiseName12(S.RingFileStem);
  CheckVolumeFolder(S.RecordFolder, sizeof S.RecordFolder, "\\FolderREC\\");
  CheckVolumeFolder(S.PictureFolder, sizeof S.PictureFolder, "");
  // 20..22
  ChannelTitleRowCount = 244;
  if (S.LogicTraceHeight < 3) S.LogicTraceHeight = 3;
  if (S.LogicTraceHeight > LogicTraceHeightLimit) S.LogicTraceHeight = LogicTraceHeightLimit;
  ClearNetworkMode();
  BuildMeasureDisplayText();
  ApplySetupSamplingIndex();
  InitTraceHistory();
  // 23..26
  if (S.MeasurementCount > 5) S.MeasurementCount = 0;
  for (int i = 0; i < 5; ++i) {
    if (S.MeasurementSlots[i][0] > 244) S.MeasurementSlots[i][0] = 0;
    if (S.MeasurementSlots[i][1] > 19) S.MeasurementSlots[i][1] = 0;
  }
  // Values beyond the limits return to 0, not to the nearer limit: 150 becomes 0, while 99 stays.
  if (S.PreTriggerSetting < -99 || S.PreTriggerSetting > 99) S.PreTriggerSetting = 0;
  if (S.DisplayTriggerLevel < -99 || S.DisplayTriggerLevel > 99) S.DisplayTriggerLevel = 0;
  SetMinSamplingIndexDefault();
}

void ApplySetup() {
  // Held until the function returns, so that code taking the same lock cannot see a setup that is
  // checked but not yet applied. CheckSetup takes no lock itself.
  CriticalSectionHold hold(ChannelSetupLock);
  CheckSetup();
  UpdatePulsesPerMm();
  ApplyGoNoGoTemplateSetting();
  SetupTraceParameters();
  ApplyAllChannelSettings();
}

// ---- per-field checks ----

void CheckChannelSetup(uint8_t ch) {
  if (ch >= kInputChannels) return;
  S.ChannelOption[ch] = 0;
  ClampFloatField(&S.ChannelCoeffA[ch]);
  ClampFloatField(&S.ChannelCoeffB[ch]);
  ClampFloatField(&S.ChannelCoeffC[ch]);
  ClampFloatField(&S.ChannelCoeffD[ch]);
  Limit<int16_t>(&S.ChannelOffset[ch], -999, 999);
  uint8_t& type = S.ChannelType[ch];
  const bool special_type = type == 4 || type == 6 || type == 9;
  if (ch < 200) {
    float& lead = S.ChannelLeadResistance[ch];
    // The test for absurd values must come before the 3000 limit: 200000 is treated as garbage and
    // becomes 0, while 5000 is cut to 3000. The negated comparison below also turns NaN into 0.
    if (lead > 100000.0f) lead = 0.0f;
    if (!(lead > 0.0f)) lead = 0.0f;
    if (lead > 3000.0f) lead = 3000.0f;
    if (special_type) type = 0;
  } else if (!special_type) {
    type = 4;
  }
  Limit<int8_t>(&S.ChannelScreenPosition[ch], -100, 100);
  LoadChannelDisplayRange(ch);
  StoreChannelDisplayRange(ch);
  if (S.ChannelSamplePeriod[ch] >= 8) S.ChannelSamplePeriod[ch] = 0;
}

// A function channel has no input fields; its position, range and zero are
// checked as an input's, the range and zero within the function limits.
void CheckChannelFieldsIn(uint8_t ch, SetupBlock* image) {
  // Works on the image passed in, not on the live block, and leaves the channel's type, option and
  // coefficients untouched. Other channel numbers are ignored.
  if (ch >= kAllChannels) return;
  if (ch < kInputChannels) {
    Limit<int16_t>(&image->ChannelOffset[ch], -999, 999);
    if (ch < 200) {
      float& lead = image->ChannelLeadResistance[ch];
      if (lead > 100000.0f) lead = 0.0f;
      if (lead > 3000.0f) lead = 3000.0f;
    }
  }
  Limit<int8_t>(&image->ChannelScreenPosition[ch], -100, 100);
  LoadChannelDisplayRangeFrom(ch, image);
  StoreChannelDisplayRangeTo(ch, image);
}

void ClampFilterCutoff(uint8_t ch) {
  if (ch >= kInputChannels) return;
  float& f = S.ChannelFilterCutoff[ch];
  ClampFloatField(&f);
  // A cutoff that is too low returns to 1.0 rather than to the lower limit, whereas one too high
  // is cut to 10: 0.001 becomes 1, and 25 becomes 10.
  if (!(f >= 0.01f)) f = 1.0f;
  if (f > 10.0f) f = 10.0f;
}

// Keeps the sign and holds the magnitude between 1e-15 and 1e15: -2e20 becomes -1e15 and 1e-20
// becomes 0. NaN and infinities become 1, so a damaged coefficient does not spread through later
// sums.
void ClampFloatField(float* value) {
  double v = *value;
  if (!std::isfinite(v)) {
    *value = 1.0f;
    return;
  }
  const double sign = v < 0 ? -1.0 : 1.0;
  double m = std::fabs(v);
  if (m > 1e15) m = 1e15;
  if (m < 1e-15) {
    *value = 0.0f;  // a positive zero, so that a second check finds nothing to change
    return;
  }
  *value = static_cast<float>(sign * m);
}

void CheckGridLayout(GridLayout* layout) {
  // At least one grid is needed, as each channel must belong to one.
  if (layout->GridCount == 0) layout->GridCount = 1;
  const int limit = AnalogChannelCount + (S.ValidChannels.FunctionChannelsOn ? 40 : 0);
  if (layout->GridCount > limit) layout->GridCount = static_cast<uint8_t>(limit);
  for (uint8_t& g : layout->ChannelGrid) {
    // Done once the count is final: with three grids a channel on grid 7 moves to grid 3. Grid
    // numbers start at 1, so 0 becomes 1.
    if (g > layout->GridCount) g = layout->GridCount;
    if (g == 0) g = 1;
  }
  ResetAnnotationChannelList();
}

void ResetGridLayout(GridLayout* layout) {
  layout->GridCount = 1;
  // Puts every channel on grid 1. A byte fill works because each entry is a single byte.
  std::memset(layout->ChannelGrid, 1, sizeof layout->ChannelGrid);
  CheckGridLayout(layout);
}

void CheckCurrentGridLayout() { CheckGridLayout(S.NetworkAnalysisMode == 1 ? &S.NetworkGridLayout : &S.GridLayout); }

// ---- names ----

namespace {
constexpr char kFileNameForbidden[] = "\\/:*?\"<>|";  // the characters no file name holds
}  // namespace

void SanitiseFileNameChar(char* c) {
  // strchr also finds the terminating zero of the list, so a zero character has to be excluded or
  // it would be turned into '_'.
  if (std::strchr(kFileNameForbidden, *c) && *c != 0) *c = '_';
}

// Rewrites the buffer as exactly twelve characters and a terminator, so it must hold at least 13
// bytes. "AB C" becomes "AB_C________".
void SanitiseName12(char* name) {
  bool ended = false;
  for (int i = 0; i < 12; ++i) {
    // The flag is needed because the zero itself is overwritten by '_': without it, old bytes
    // behind the end would come back as part of the name.
    if (name[i] == 0) ended = true;
    if (ended || name[i] == ' ') name[i] = '_';
    SanitiseFileNameChar(&name[i]);
  }
  name[12] = 0;
}

bool IsSafeFileName(const char* name) {
  if (name == nullptr || name[0] == 0) return false;
  // Two dots in a row are refused anywhere, so "a..b" fails as well as a step to the parent
  // folder.
  if (std::strstr(name, "..") != nullptr) return false;
  for (const char* p = name; *p; ++p) {
    // Characters from 0x80 up would be negative where char is signed and would then fail the
    // control-code test below.
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || std::strchr(kFileNameForbidden, c)) return false;
  }
  return true;
}

bool IsSafeVolumeFolder(const char* folder) {
  if (folder[0] == 0) return false;
  if (std::strcmp(folder, "\\") == 0) return true;
  const size_t n = std::strlen(folder);
  // The shortest named folder is a single character between two backslashes, hence 3.
  if (n < 3 || folder[0] != '\\' || folder[n - 1] != '\\') return false;
  char inner[256] = {};
  if (n - 2 >= sizeof inner) return false;
  // The name without its outer backslashes has n - 2 characters, the last at n - 3: for
  // "\FolderREC\" n is 11, and the name takes places 0 to 8. The zeroed buffer supplies the
  // terminator. A further backslash inside is refused by IsSafeFileName, which limits the path to
  // one level.
  std::memcpy(inner, folder + 1, n - 2);
  if (inner[0] == ' ' || inner[n - 3] == ' ') return false;
  return IsSafeFileName(inner);
}

// ---- channel indexes ----

void RemoveUnavailableChannels(ChannelSet* set) {
  // Each module brings twenty channels, so with two modules 40..199 are removed; with ModelFlag
  // set only 0..9 remain of the first 200. Channels 200..243 are left in the set in either case.
  const unsigned first_missing = ModelFlag ? 10u : ModuleCount * 20u;
  for (unsigned c = first_missing; c < 200; ++c) ChannelSetRemove(*set, static_cast<uint8_t>(c));
  for (unsigned c = 244; c <= 254; ++c) ChannelSetRemove(*set, static_cast<uint8_t>(c));
}

void ClampChannelIndex(uint8_t* channel) {
  if (*channel > 244) *channel = 0;
  if (ModelFlag && *channel >= 10 && *channel <= 199) *channel = 0;
}

void ClampSourceChannel(uint8_t slot, uint8_t* source) {
  // A function may use inputs and functions of lower slots only, which rules out loops. For slot
  // 3, channel 210 becomes 206, the function just before it; slot 0 falls back to input 203.
  if (*source >= kInputChannels && *source - kInputChannels >= slot) *source = static_cast<uint8_t>(203 + slot);
}

void CheckMathSourceChannels(uint8_t slot) {
  if (slot >= 40) return;
  ClampSourceChannel(slot, &S.FunctionSourceA[slot]);
  ClampSourceChannel(slot, &S.FunctionSourceB[slot]);
}

void RefreshMathChannelScale(uint8_t slot) {
  if (slot >= 40) return;
  const int c = kInputChannels + slot;
  const float span = S.ChannelDisplaySpan[c];
  const float level = S.ChannelDisplayLevel[c];
  // The position says where the level sits within the span: -100 puts it at the lower end, 0 in
  // the middle and 100 at the upper end. Span 10, level 0 and position 0 give -5 to 5.
  const float min = level - span * (S.ChannelScreenPosition[c] + 100) / 200.0f;
  ChannelMinTable[c] = min;
  ChannelMaxTable[c] = min + span;
  UpdateChannelScaleRange(static_cast<uint8_t>(c));
}

// ---- condition records ----

void CheckConditionRecord(TriggerCondition* r, uint8_t limit) {
  // The masks drop higher bits rather than clamp, so a stored 2 becomes 0 and 3 becomes 1.
  r->Source &= 1;
  // The pulse-pattern kind (2) is accepted only by hardware edition 2.
  const uint8_t kind_limit = HardwareEdition == 2 ? limit : 1;
  if (r->Kind > kind_limit) r->Kind = kind_limit;
  r->Combination &= 3;
  // Two bits can hold 3, but only 0..2 are accepted, so 3 goes back to 0.
  if (r->Combination == 3) r->Combination = 0;
  ClampChannelIndex(&r->Channel);
  r->ThresholdSlot &= 1;
  r->Direction &= 1;
  r->LevelMode &= 1;
  Limit<int32_t>(&S.StartCondition.ConditionSamplingIndex, 22, 39);
  RemoveUnavailableChannels(&r->SlotChannels[0].Set);
  RemoveUnavailableChannels(&r->SlotChannels[1].Set);
}

void CheckAlarmAndConditionRecords() {
  CheckConditionRecord(&S.StartCondition.Trigger, 2);
  CheckConditionRecord(&S.StopCondition.Trigger, 2);
  CheckConditionRecord(&S.MemoryTriggerCondition, 2);
  for (TriggerCondition& alarm : S.AlarmConditions) {
    CheckConditionRecord(&alarm, 1);
    // Alarms are narrower than start and stop conditions: the level mode is fixed and only
    // combinations 0 and 1 remain. Both lines must follow the common check, which would let
    // LevelMode 0 and combination 2 through.
    alarm.LevelMode = 1;
    alarm.Combination &= 1;
  }
}

// ---- edition ----

void CheckEditionChannels() {
  MaxPaperSpeedIndex = 18;
  // Values 0..2 are kept; larger ones go back to 0.
  if (S.FileNameMode > 2) S.FileNameMode = 0;
  for (int ch = 0; ch < kInputChannels; ++ch)
    if (S.ChannelOption[ch] >= 4) S.ChannelOption[ch] = 0;
}

void SetChannelByteLimits() {
  // CheckSetup reads this limit when it bounds LogicTraceHeight, so a new value takes effect at
  // the next check.
  LogicTraceHeightLimit = 250;
  PrintRowLimit = 250;
}

const char* StrStr(const char* text, const char* pattern) { return std::strstr(text, pattern); }
