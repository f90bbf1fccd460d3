/*
 * Works out from the setup bytes what a coming recording will hold and turns the answers into the
 * acquisition page's text. The channel set is built afresh wherever it is needed, and its total
 * samples per second are compared with a limit; GetRecordedChannels thins the set until it fits.
 * DrawAcquisitionInfo gathers its text in the shared RecordInfo buffers, and each DrawRecord
 * handler fills a line of its own there. Sampling periods are in microseconds throughout.
 */
#include "settings/recording_capacity.h"

#include <cstdio>
#include <cstring>

#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/menu_texts.h"
#include "core/texts/settings_texts.h"
#include "recording/realtime_file.h"
#include "recording/record_naming.h"
#include "settings/duration_text.h"
#include "settings/legacy_menu.h"
#include "settings/paper_page.h"
#include "settings/settings_services.h"

namespace {
constexpr int32_t kBlockLimitSpeedIndex = 16;
constexpr float kMaxSamplesPerBlock = 1000.0f;  // in the limit's unit (millions)
constexpr uint8_t kUnitMillions = 1;

uint8_t RecordChannelCount() {
  ChannelSelection set;
  return BuildRecordChannelSet(&set);
}

// Ten channels at 10 us give 10 * 1e6 / 10 = 1,000,000 samples per second. A zero or negative
// period gives 0, which passes under every limit and avoids the division.
double RatePerSecond(uint32_t channels, float period_us) {
  return period_us > 0.0f ? static_cast<double>(channels) * 1e6 / period_us : 0.0;
}
}  // namespace

uint8_t GetRecordSaveState() {
  if (Setup.FileRecording != 1) return 0;
  if (Setup.MemorySamplingIndex > MinSamplingIndex || Shared(Setup.NetworkAnalysisMode) == 1) return 0;
  return Setup.RingSaveOn == 1 ? 2 : 1;
}

uint8_t IsBlockLimitReached() {
  if (Shared(Setup.DirectPlotOn) != 0 || static_cast<int32_t>(Setup.PaperSpeedIndex) < kBlockLimitSpeedIndex) return 0;
  MenuAfterPaintHook = nullptr;
  return 1;
}

// The bound of 32 covers the number alone. The unit, the channel word and the duration are
// appended without a bound, so the caller's buffer must have room for them all.
void FormatSamplesPerChannel(char* out) {
  // The setup names the two bytes by their file-length role: FileLengthUnit
  // (0x46d4) is the whole-memory flag, FileLengthMode (0x46d5) the limit's unit.
  const uint8_t whole_memory = Shared(Setup.FileLengthUnit);
  uint8_t unit = whole_memory == 1 ? kUnitMillions : Shared(Setup.FileLengthMode);
  out[0] = '\0';
  uint8_t n = RecordChannelCount();
  if (n == 0) n = 1;
  float v = GetPreTriggerLength();
  uint8_t k = kUnitMillions;
  if (whole_memory == 1) {
    // The whole memory is shared evenly: 8 channels get 1000 / 8 = 125 million samples each.
    v = kMaxSamplesPerBlock / n;
  } else {
    k = Shared(Setup.FileLengthMode);
    if (unit == kUnitMillions) {
      v = n * GetPreTriggerLength();
      if (v > kMaxSamplesPerBlock) {
        v = kMaxSamplesPerBlock;
        // Integer division keeps a whole number in the setup while the text keeps the fraction: 16
        // channels at 100 million make 1600, over the limit, so 62 is stored and 62.5 is shown.
        Setup.FileLength = static_cast<float>(1000 / n);
      }
      v = v / n;
    }
  }
  std::snprintf(out, 32, "%.3f", v);
  TrimDecimalZeros(out);
  // The unit list has two entries: thousands and millions.
  std::strcat(out, GetLangTextItem(TxtSampleUnits, k > kUnitMillions ? kUnitMillions : k));
  std::strcat(out, GetLangText(TxtPerChannelWord));
  // With the external clock there is no known sampling period, so the text ends without a
  // duration.
  if (Shared(Setup.MemorySpeedExt) == 1) return;
  float t = v * 1000.0f;
  if (unit == kUnitMillions) t *= 1000.0f;
  // The duration at the sampling period in force (microseconds), as the
  // instrument writes durations: "1.11J" is a day and 11 hours.
  char duration[64];
  FormatDurationText(duration, static_cast<double>(t) * GetSamplePeriod(ActivePeriodIndex()));
  KeepValueTogether(duration);  // a wrapping caption breaks around it, never inside it
  std::strcat(out, "  (");
  std::strcat(out, duration);
  std::strcat(out, ")");
}

// The count n is taken to include the logic inputs as one channel. With 40 channels, logic
// included, at 1 us and a limit of 37,000,000, 37 are allowed: the logic goes first, then two
// inputs.
void GetRecordedChannels(ChannelSelection* out, uint8_t* logic_on, uint32_t max_rate) {
  *logic_on = Shared(Setup.ValidChannels.LogicChannelsOn);
  *out = Setup.ValidChannels;
  int n = BuildRecordChannelSet(out);
  const float period = GetSamplePeriod(Setup.MemorySamplingIndex);
  if (RatePerSecond(n, period) <= max_rate) return;
  // Truncation rounds down, so the reduced set never exceeds the limit: 37,000,000 at 0.5 us
  // allows 18 channels, not 18.5. The period is above 0 here, since a rate of 0 has already
  // returned.
  const int allowed = static_cast<int>(static_cast<double>(max_rate) * period / 1e6);
  if (*logic_on == 1) {
    *logic_on = 0;
    --n;
  }
  // Only inputs are taken out; with none left the reduction stops there.
  int ch = kInputChannelCount - 1;
  while (n > allowed && ch >= 0) {
    if (ChannelSetTest(out->Set, static_cast<uint8_t>(ch))) {
      ChannelSetRemove(out->Set, static_cast<uint8_t>(ch));
      --n;
    }
    --ch;
  }
}

uint8_t FitsRecordRate(uint8_t period_index, uint32_t max_rate) {
  return RatePerSecond(RecordChannelCount(), GetSamplePeriod(period_index)) <= max_rate ? 1 : 0;
}

// ---- the legacy acquisition page's information ----
RecordInfoState RecordInfo;

namespace {

constexpr uint32_t kPointsPerK = 1000;
constexpr int kTimeBarWidth = 500;  // the time bar across the information area

// out must be a terminated text in a buffer of kRecordInfoTextSize bytes. A line that does not fit
// is cut, and the text stays terminated.
void AppendLine(char* out, const char* line) {
  const size_t n = std::strlen(out);
  std::snprintf(out + n, kRecordInfoTextSize - n, "%s\n", line);
}

// Two settings decide this: FileRecording when acquiring to memory, SaveToFileOn in direct mode.
// The answer selects which rate limit applies.
bool RecordsToFile() {
  return (Setup.MemoryMode != 0 && Setup.FileRecording == 1) ||
         (Setup.MemoryMode == 0 && Shared(Setup.SaveToFileOn) == 1);
}

}  // namespace

void ResetRecordInfoState() {
  RecordInfo = {};
  // Zero would be a valid position on the bar, so the absence of a mark needs its own value.
  RecordInfo.TriggerMarkX = -1;
}

void BuildRecordInfoText(char* out) {
  out[0] = '\0';
  const bool to_file = RecordsToFile();
  const uint32_t max_rate = to_file ? GetMaxFileSampleRate() : kMaxRecordRate;
  const bool internal_clock = Shared(Setup.MemorySpeedExt) == 0;
  const bool writes_file = Setup.FileRecording == 1 || Shared(Setup.SaveToFileOn) == 1;
  // True when a file is written at a rate the full channel set cannot keep under the limit. The
  // capacity, time and file pre-trigger lines are then left out.
  const bool fast =
      FitsRecordRate(static_cast<uint8_t>(Setup.MemorySamplingIndex), max_rate) == 0 && internal_clock && writes_file;
  ChannelSelection set;
  uint8_t logic = 0;
  GetRecordedChannels(&set, &logic, max_rate);
  uint32_t count = ChannelSetCountAll(set) + (logic ? 1 : 0);
  if (count == 0) count = 1;  // an empty set records channel 0
  const float period = GetSamplePeriod(ActivePeriodIndex());
  char line[kRecordInfoLineSize];
  char duration[64];
  if (!fast && Setup.FileRecording == 0 && (Setup.MemoryMode != 0 || Shared(Setup.SaveToFileOn) == 0)) {
    // The exponent is capped at 31 because shifting a 32-bit value further is undefined. With
    // 32,000,000 samples of memory, exponent 3 and 4 channels, each block gives 1,000,000 points
    // per channel, printed as 1000K.
    const uint8_t blocks = std::min<uint8_t>(Shared(Setup.MemoryBlockMode), 31);
    const uint32_t points = FpgaMemorySize / (1u << blocks) / count;
    std::snprintf(line, sizeof line, "%5uK%s", points / kPointsPerK, GetLangText(TxtInfoPointsPerChannel));
    AppendLine(out, line);
    if (internal_clock) {
      const double total = static_cast<double>(points) * period;
      FormatDurationText(duration, total);
      std::snprintf(line, sizeof line, "%s %s", GetLangText(TxtInfoAcquisitionTime), duration);
      AppendLine(out, line);
      if (Setup.MemoryMode == 0) {
        // The setting is a percentage of the block and may be negative. For a 20 s block, -10
        // gives -2 s; the duration is formatted from the absolute value and the sign printed
        // separately.
        const double pre = total * Setup.PreTriggerSetting / 100.0;
        FormatDurationText(duration, pre < 0 ? -pre : pre);
        std::snprintf(line, sizeof line, "%s %s%s", GetLangText(TxtInfoTrigger), pre < 0 ? "-" : "", duration);
        AppendLine(out, line);
      }
    }
  }
  const bool direct = Setup.MemoryMode == 0;
  const bool plain_memory = Setup.MemoryMode != 0 && Setup.FileRecording == 0 && Setup.GoNoGoMode == 0;
  if ((direct || plain_memory) && Setup.PreTriggerSetting >= 1) {
    std::snprintf(line, sizeof line, "%s %s", GetLangText(TxtInfoInhibit),
                  GetLangTextItem(TxtMenuNoYes, Shared(Setup.FillPreTriggerFirst) ? 1 : 0));
    AppendLine(out, line);
  }
  if (Setup.FileRecording == 1 && !fast && Setup.FileNameMode != 1) {
    // FilePreTrigger counts thousands of samples: 5 at a period of 10 us is 50,000 us, or 50 ms.
    FormatDurationText(duration, static_cast<double>(Setup.FilePreTrigger) * period * 1000.0);
    std::snprintf(line, sizeof line, "%s : %s", GetLangText(TxtInfoTrigger), duration);
    AppendLine(out, line);
  }
}

void DrawRecordInfoArea() { SetTextCursorX(static_cast<int16_t>(LegacyText.left_margin)); }

void ClearRecordInfoArea() {
  // The three item lines are left alone; their own draw handlers rewrite them.
  RecordInfo.Text[0] = '\0';
  RecordInfo.ChannelList[0] = '\0';
  RecordInfo.TriggerMarkX = -1;
}

// The result points into the shared RecordInfo.ChannelList, so the next call overwrites it. Use or
// copy it before listing another set.
const char* DrawRecordedChannelList(const ChannelSelection& set, uint8_t with_logic) {
  char* out = RecordInfo.ChannelList;
  out[0] = '\0';
  size_t n = 0;
  const int last = set.FunctionChannelsOn ? kLabelledChannelCount : kInputChannelCount;
  for (int ch = 0; ch < last; ++ch) {
    if (!ChannelSetTest(set.Set, static_cast<uint8_t>(ch))) continue;
    char id[kChannelLabelSize + 1];
    FormatChannelId(id, static_cast<uint8_t>(ch));
    n += std::snprintf(out + n, sizeof RecordInfo.ChannelList - n, "%s ", id);
    // snprintf returns the length it wanted, so n can pass the buffer size. Without this exit the
    // unsigned remaining size would wrap to a huge value.
    if (n >= sizeof RecordInfo.ChannelList) return out;
  }
  if (with_logic) std::snprintf(out + n, sizeof RecordInfo.ChannelList - n, "+%s", GetLangText(TxtInfoLogicShort));
  return out;
}

void DrawAcquisitionInfo() {
  DrawRecordInfoArea();
  ClearRecordInfoArea();
  char* out = RecordInfo.Text;
  BuildRecordInfoText(out);
  char line[kRecordInfoLineSize + kRecordChannelListSize];
  if (Setup.MemoryMode != 0 && Setup.GoNoGoMode == 1) {
    std::snprintf(line, sizeof line, "%s %s", GetLangText(TxtInfoTemplateChannels),
                  DrawRecordedChannelList(Setup.ChannelSelection4E9C, 0));
    AppendLine(out, line);
  }
  if (GetRecordSaveState() == 2) {
    std::snprintf(line, sizeof line, "%s %s", GetLangText(TxtInfoExtraChannels),
                  DrawRecordedChannelList(Setup.RingChannels, 0));
    AppendLine(out, line);
  }
  ChannelSelection set;
  uint8_t logic = 0;
  // The limit is chosen as in BuildRecordInfoText, so the list names the same channels that the
  // points per channel were divided among.
  GetRecordedChannels(&set, &logic, RecordsToFile() ? GetMaxFileSampleRate() : kMaxRecordRate);
  std::snprintf(line, sizeof line, "%s %s", GetLangText(TxtInfoRecordedChannels), DrawRecordedChannelList(set, logic));
  AppendLine(out, line);
  // The time bar: the trigger mark at the pre-trigger share of the block.
  int pre = Setup.PreTriggerSetting;
  // A negative pre-trigger has no place on the bar, so its mark stays at the left edge. A setting
  // of 25 puts the mark 125 units from the margin.
  if (pre < 0) pre = 0;
  if (pre > 100) pre = 100;
  RecordInfo.TriggerMarkX = static_cast<int16_t>(LegacyText.left_margin + kTimeBarWidth * pre / 100);
}

void DrawRecordSaveLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  char period[32];
  FormatSpeedValue(period, static_cast<uint8_t>(Setup.MemorySamplingIndex));
  int n = std::snprintf(RecordInfo.SaveLine, sizeof RecordInfo.SaveLine, "%s %s %s", GetLangText(TxtMenuStorage),
                        GetLangText(TxtMenuSamplePeriod), period);
  // n may exceed the line size after a cut text; each append is tried only while room remains,
  // which keeps the size passed to snprintf positive.
  if (Shared(Setup.NetworkAnalysisMode) == 1 && n < kRecordInfoLineSize) {
    char harmonic[32];
    FormatSpeedValue(harmonic, static_cast<uint8_t>(Setup.TextSpeedIndex));
    n += std::snprintf(RecordInfo.SaveLine + n, sizeof RecordInfo.SaveLine - n, "    (+%s %s)",
                       GetLangText(TxtInfoHarmonicFile), harmonic);
  }
  if (n < kRecordInfoLineSize) {
    // The setup stores a power of two: 3 prints 8 blocks, and the cap of 8 limits the text to 256.
    const uint8_t exponent = std::min<uint8_t>(Shared(Setup.MemoryBlockMode), 8);
    std::snprintf(RecordInfo.SaveLine + n, sizeof RecordInfo.SaveLine - n, " %s %d", GetLangText(TxtMenuBlocks),
                  1 << exponent);
  }
}

void DrawRecordPlotEndLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  const struct {
    uint8_t on;
    const LangText* text;
  } steps[] = {{Shared(Setup.SaveAfterAcquisition), &TxtInfoSaveFile},
               {Setup.ShowRecordAfterEndOn, &TxtInfoPlot},
               {Setup.SaveMemoryOn, &TxtInfoRestart}};
  char* out = RecordInfo.PlotEndLine;
  out[0] = '\0';
  size_t n = 0;
  for (const auto& step : steps) {
    // A step that is off leaves no trace, and the joining word appears only once something
    // precedes it: with saving and restart on but the plot off, the line reads save, then restart.
    if (!step.on) continue;
    n += std::snprintf(out + n, sizeof RecordInfo.PlotEndLine - n, "%s%s", n ? GetLangText(TxtInfoThen) : "",
                       GetLangText(*step.text));
    if (n >= sizeof RecordInfo.PlotEndLine) break;
  }
}

void DrawRecordAfterEndLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  // The clamp keeps the index inside the choices handled here; only the last one, 2, also shows
  // the setup count.
  const uint8_t choice = std::min<uint8_t>(Shared(Setup.RearmMode), 2);
  int n = std::snprintf(RecordInfo.AfterEndLine, sizeof RecordInfo.AfterEndLine, "%s",
                        GetLangTextItem(TxtMenuAfterEndChoices, choice));
  if (choice == 2)
    std::snprintf(RecordInfo.AfterEndLine + n, sizeof RecordInfo.AfterEndLine - n, ": %2d", Setup.RearmSetupCount);
}

namespace {
// The constructor runs during static initialisation, so the trigger mark is already -1 before a
// page has been drawn.
struct InfoStartValues {
  InfoStartValues() { ResetRecordInfoState(); }
} const kInfoStartValues;
}  // namespace
