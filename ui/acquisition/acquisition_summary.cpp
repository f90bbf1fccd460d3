// The acquisition page's summary: what will be recorded, for how long, and
// the warnings about the disk rate, the sampling period, the trigger channels
// and the template channels. FormatDuration and FormatPreTriggerHint serve
// the start-condition popup too.
#include "ui/acquisition/acquisition_summary.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "acquisition/fpga_port.h"
#include "acquisition/sample_periods.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/setup_modes.h"
#include "core/texts/acquisition_pages_texts.h"
#include "core/texts/acquisition_texts.h"
#include "core/texts/common_texts.h"
#include "core/texts/recording_texts.h"
#include "platform/os/codepage.h"
#include "settings/recording_capacity.h"
#include "ui/acquisition/page_trigger.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/value_text.h"
#include "ui/trace/recorded_channels_text.h"

namespace {

// Upper bound of the scan in StartUsesUnacquiredChannel; a trigger on a channel numbered 244 or
// more is never reported there.
constexpr uint8_t kTestedChannelCount = 244;  // channels 0..243 take part in conditions
constexpr uint8_t kTemplateChannelCount = 4;  // A1..A4 carry a template
constexpr size_t kSummaryTextSize = 400, kDurationTextSize = 100, kChannelListSize = 1000;
// Multiplied by the number of recorded words to get the shortest internal sampling period a save
// to file can follow: 10 words need at least 50 µs.
constexpr float kMicrosecondsPerRecordedWord = 5.0f;
constexpr uint8_t kFirstChannel = 0;

// Positions of the children in grdAcquisition_, so they must follow the order of the layout.
// ShowAcquisitionSummary hides 1 to 7 as a range, which ties kInhibitText to being the end of that
// range.
enum AcquisitionChild : int {
  kChannelsText = 0,
  kSamplesText = 1,
  kInhibitText = 7,
  kRateImage = 8,
  kRateText = 9,
  kTriggerImage = 10,
  kTriggerText = 11,
};
enum GabaritChild : int { kTemplateText = 0, kTemplateImage = 3, kTemplateWarning = 4 };

// The recorded channels: RecordedChannelCount (inputs 0..203) and the total
// with the logic word.
unsigned TakeRecordedChannels() {
  // Besides returning the total, this rewrites RecordedChannelCount, which ShowChannelSummary and
  // ShowRateWarnings read; it has to run before them whenever the selection has changed. The count
  // leaves the logic word out, the total includes it: 9 inputs with logic on give 9 and 10.
  ChannelSelection recorded{};
  uint8_t logic_on = 0;
  GetRecordedChannels(&recorded, &logic_on, kMaxRecordRate);
  const uint8_t n = ChannelSetCount(recorded);
  RecordedChannelCount = n;
  return unsigned(n) + (logic_on ? 1u : 0u);
}

float SamplingPeriodUs() { return GetSamplePeriod(Setup.MemorySamplingIndex); }

// Thousands of samples per channel and block (0 for no channel).
uint32_t KiloSamples(unsigned total) {
  // The memory is split into 2^MemoryBlockMode blocks, then among the recorded words. The 64-bit
  // product and the cap of 31 on the shift keep it from overflowing. With mode 3 and 4 words the
  // divisor is 8 * 4 * 1000 = 32000, so a memory of 64,000,000 would give 2000 k; fractions are
  // dropped. A total of 0 makes the divisor 0 and is caught on the next line.
  const uint64_t divisor = (uint64_t(1) << std::min<unsigned>(Shared(Setup.MemoryBlockMode), 31)) * total * 1000u;
  return divisor ? uint32_t(FpgaMemorySize / divisor) : 0;
}

struct BlockDurations {
  uint32_t kilo_samples;
  double acquisition_ms, trigger_ms;
  bool after_trigger;  // a negative pre-trigger share
};
BlockDurations BlockDurationsOf(unsigned total) {
  BlockDurations d{};
  d.kilo_samples = KiloSamples(total);
  // Thousands of samples times microseconds are already milliseconds, so no factor appears: 50 k
  // at 20 µs last 1000 ms.
  d.acquisition_ms = double(d.kilo_samples) * SamplingPeriodUs();
  const int percent = Setup.PreTriggerSetting;
  // Only the size is kept here and the sign goes to after_trigger: -25 % of 1000 ms gives 250 ms
  // and true.
  d.trigger_ms = std::abs(percent) * d.acquisition_ms / 100.0;
  d.after_trigger = percent < 0;
  return d;
}
// The product is used as milliseconds, so FilePreTrigger counts thousands of samples, the same
// scale as kilo_samples.
double FilePreTriggerMs() { return double(Setup.FilePreTrigger) * SamplingPeriodUs(); }

// BlocksMode and FileMode exclude each other, and both are false when MemoryMode is 0, which
// leaves the pre-trigger hint empty.
bool BlocksMode() { return Setup.MemoryMode == 1 && Setup.FileRecording == 0; }
bool FileMode() { return Setup.MemoryMode == 1 && Setup.FileRecording == 1; }

std::u16string Wide(const char* s) { return plat::Cp1252ToUtf16(s); }

}  // namespace

void FormatPreTriggerHint(char* out, size_t size) {
  // Called before the buffer is checked, so RecordedChannelCount is refreshed even when out is
  // null or size is 0.
  const unsigned total = TakeRecordedChannels();
  if (!out || size == 0) return;
  // Terminated first, so that each later path that formats nothing still hands back an empty text.
  out[0] = '\0';
  if (total == 0) return;  // no recorded channel: no duration to divide
  if (BlocksMode()) {
    // An automatic start has no trigger to measure from, and with an external clock the period
    // from the setup does not time the samples. The text is the unsigned duration: -25 % and 25 %
    // read the same.
    if (Shared(Setup.StartCondition.Mode) != kRunModeAutomatic && Shared(Setup.MemorySpeedExt) == 0)
      FormatDuration(BlockDurationsOf(total).trigger_ms, out, size);
  } else if (FileMode()) {
    FormatDuration(FilePreTriggerMs(), out, size);
  }
}

void Page_Trigger::ShowAcquisitionSummary() {
  // Taken first because the texts and warnings below depend on the fresh RecordedChannelCount.
  // After the channel line, the method splits three ways: no memory acquisition, acquisition into
  // blocks, acquisition into a file.
  const unsigned total = TakeRecordedChannels();
  if (total == 0) {
    // Nothing to record: A1 becomes valid and the page starts again (see
    // RequestReload).
    SetConfigBitLocked(&Setup.ValidChannels.Set, kFirstChannel, 1);
    PostBackgroundCall(CommitConfig);
    RequestReload();
    return;
  }
  ShowChannelSummary();
  plat::xaml::Grid* grid = grdAcquisition_.get();
  // Starts at 1 because child 0 holds the channel line just written.
  for (int i = 1; i <= kInhibitText; ++i) ShowChild(grid, i, 0);

  if (Setup.MemoryMode == 0) {
    if (Shared(Setup.SaveToFileOn) == 1) {
      // Without a memory acquisition the disk rate matters only while data is saved to a file;
      // otherwise the rate warning is hidden.
      ShowRateWarnings();
    } else {
      ShowChild(grid, kRateImage, 0);
      ShowChild(grid, kRateText, 0);
    }
    return;
  }
  char text[kSummaryTextSize];
  if (Setup.FileRecording == 0) {
    const BlockDurations d = BlockDurationsOf(total);
    const bool automatic = Shared(Setup.StartCondition.Mode) == kRunModeAutomatic;
    const bool internal_clock = Shared(Setup.MemorySpeedExt) == 0;
    char acquisition[kDurationTextSize], trigger[kDurationTextSize];
    FormatDuration(d.acquisition_ms, acquisition, sizeof acquisition);
    FormatDuration(d.trigger_ms, trigger, sizeof trigger);
    const char* samples = GetLangText(TxtSamplesWord);
    const char* per_channel = GetLangText(TxtPerChannelWord);
    // The text depends on what is known: an automatic start drops the trigger line, and an
    // external clock drops both durations. The minus sign is added here because trigger_ms is a
    // size without sign.
    if (automatic && internal_clock) {
      std::snprintf(text, sizeof text, "%u k %s%s\n%s %s", d.kilo_samples, samples, per_channel,
                    GetLangText(TxtAcquisitionTime), acquisition);
    } else if (internal_clock) {
      std::snprintf(text, sizeof text, "%u k %s%s\n%s %s\n%s %s %s", d.kilo_samples, samples, per_channel,
                    GetLangText(TxtAcquisitionTime), acquisition, GetLangText(TxtRecordTrigger),
                    d.after_trigger ? "-" : "", trigger);
    } else {
      // The two line breaks give this text as many lines as the one with both durations.
      std::snprintf(text, sizeof text, "%u k %s%s\n\n", d.kilo_samples, samples, per_channel);
    }
    SetChildText(grid, kSamplesText, text);
    // Filling the pre-trigger before accepting a trigger means nothing for an automatic start, so
    // the line is then blank.
    if (Shared(Setup.FillPreTriggerFirst) == 1 && !automatic)
      SetChildText(grid, kInhibitText, GetLangText(TxtInhibitPreTrigger), GetLangTextItem(TxtNoYes, 1));
    else
      SetChildText(grid, kInhibitText, "");
    // Blocks stay in memory unless saving is also on, so the rate is checked only then; the file
    // branch below checks it every time.
    if (Shared(Setup.SaveToFileOn) == 1) ShowRateWarnings();
    return;
  }
  if (Shared(Setup.FillPreTriggerFirst) == 1) {
    char pre[kDurationTextSize];
    FormatDuration(FilePreTriggerMs(), pre, sizeof pre);
    SetChildText(grid, kSamplesText, GetLangText(TxtRecordTrigger), pre);
  } else {
    SetChildText(grid, kSamplesText, "");
  }
  SetChildText(grid, kInhibitText, "");
  ShowRateWarnings();
}

void Page_Trigger::ShowChannelSummary(char16_t* list_copy, size_t list_size) {
  char list[kChannelListSize] = {};
  FormatRecordedChannelsText(list, sizeof list);
  const unsigned n = RecordedChannelCount;
  // Zero takes the singular too; it occurs when the logic word alone is recorded.
  const bool one = n < 2;
  char text[kSummaryTextSize];
  std::snprintf(text, sizeof text, "%u %s %s : %s", n, GetLangText(one ? TxtChannelOne : TxtChannelMany),
                GetLangText(one ? TxtActiveOne : TxtActiveMany), list);
  SetChildText(grdAcquisition_.get(), kChannelsText, text);
  // The copy is optional: a null pointer or zero size skips it. It is cut to list_size - 1 units
  // and always terminated, so a buffer of 40 holds at most 39 characters.
  if (list_copy && list_size) {
    const std::u16string wide = Wide(list);
    const size_t n_units = std::min(wide.size(), list_size - 1);
    std::memcpy(list_copy, wide.data(), n_units * sizeof(char16_t));
    list_copy[n_units] = u'\0';
  }
}

void Page_Trigger::ShowRateWarnings() {
  plat::xaml::Grid* grid = grdAcquisition_.get();
  const unsigned words = RecordedChannelCount + Shared(Setup.ValidChannels.LogicChannelsOn);
  // Tested first, so an impossible save hides the milder message that shares the same text
  // element. Nine inputs plus the logic word need 50 µs: a period of 20 µs warns, exactly 50 µs
  // does not. An external clock skips this test but not the next.
  if (Shared(Setup.MemorySpeedExt) == 0 && float(words) * kMicrosecondsPerRecordedWord > SamplingPeriodUs()) {
    ShowChild(grid, kRateImage, 1);
    ShowChild(grid, kRateText, 1);
    SetChildText(grid, kRateText, GetLangText(TxtSaveImpossible));
  } else if (Setup.MemorySamplingIndex < MinimumSamplingIndex) {
    ShowChild(grid, kRateImage, 1);
    ShowChild(grid, kRateText, 1);
    SetChildText(grid, kRateText, GetLangText(TxtSamplingTooFast));
  } else {
    ShowChild(grid, kRateImage, 0);
    ShowChild(grid, kRateText, 0);
  }
  // Independent of the rate result: both warnings can be on at once.
  const bool warn = StartUsesUnacquiredChannel();
  ShowChild(grid, kTriggerImage, warn ? 1 : 0);
  ShowChild(grid, kTriggerText, warn ? 1 : 0);
  if (warn) SetChildText(grid, kTriggerText, GetLangText(TxtTriggerChannelsOff));
}

bool Page_Trigger::StartUsesUnacquiredChannel() const {
  const RunCondition& start = Setup.StartCondition;
  // Only a trigger start with source 0 depends on channels; any other start cannot raise the
  // warning.
  if (start.Mode != kRunModeTrigger || start.Trigger.Source != 0) return false;
  const TriggerCondition& t = start.Trigger;
  const ChannelSelection valid = Setup.ValidChannels;
  for (unsigned c = 0; c < kTestedChannelCount; ++c) {
    if (ChannelSetHas(valid, uint8_t(c))) continue;
    // Kind 1 looks in both slot sets, and one unacquired channel in either is enough. Kind 0
    // compares the single channel: a trigger on 12 warns when 12 is missing from the valid set.
    if (t.Kind == 1 && (ChannelSetHas(t.SlotChannels[0], uint8_t(c)) || ChannelSetHas(t.SlotChannels[1], uint8_t(c))))
      return true;
    if (t.Kind == 0 && t.Channel == c) return true;
  }
  return false;
}

void Page_Trigger::ShowTemplateSummary() {
  char list[kSummaryTextSize] = {};
  unsigned count = 0;
  for (uint8_t c = 0; c < kTemplateChannelCount; ++c) {
    if (!ChannelSetTest(Setup.ChannelSelection4E9C.Set, c)) continue;
    ++count;
    // The bound passed to strncat excludes the terminator, hence the - 1; a list that is too long
    // is cut instead of overrunning the buffer.
    std::strncat(list, ChannelLabels[c], sizeof list - std::strlen(list) - 1);
    std::strncat(list, " ", sizeof list - std::strlen(list) - 1);
  }
  char text[kSummaryTextSize];
  if (count == 0)
    std::snprintf(text, sizeof text, "%s", GetLangText(TxtNoTemplateChannel));
  else
    std::snprintf(text, sizeof text, "%u %s : %s", count,
                  GetLangText(count == 1 ? TxtTemplateChannelOne : TxtTemplateChannelMany), list);
  SetChildText(grdGabarit_.get(), kTemplateText, text);
  // Run with each summary so that the warning follows the selection just listed.
  ShowTemplateWarning();
}

void Page_Trigger::ShowTemplateWarning() {
  bool unrecorded = false;
  // A template needs its channel recorded; one selected channel outside ValidChannels is enough to
  // warn.
  for (uint8_t c = 0; c < kTemplateChannelCount; ++c)
    if (ChannelSetTest(Setup.ChannelSelection4E9C.Set, c) && !ChannelSetHas(Setup.ValidChannels, c)) unrecorded = true;
  plat::xaml::Grid* gabarit = grdGabarit_.get();
  ShowChild(gabarit, kTemplateImage, unrecorded ? 1 : 0);
  ShowChild(gabarit, kTemplateWarning, unrecorded ? 1 : 0);
  if (!unrecorded) return;
  SetChildText(gabarit, kTemplateWarning, GetLangText(TxtTemplateNotRecorded));
  // ShowRateWarnings writes this same element, so when both have a message the later call decides
  // what it says.
  SetChildText(grdAcquisition_.get(), kRateText, GetLangText(TxtTemplateNotValid));
}
